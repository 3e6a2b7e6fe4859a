#pragma once

#include <QProcessEnvironment>
#include <QString>

class TestDataDir;
class XvfbSession;

// The environment of a real Zelmora that a test starts on `display`: the
// HOME and XDG folders of `data`, a temporary and a runtime folder of its own
// there, a session bus address that leads nowhere (the secret service is
// simply absent, and none is autolaunched), a user of its own (the add-on
// socket is named after the user: "<userStem>-<test's pid>") and no log rules
// of the test's. Empty when a folder cannot be made.
QProcessEnvironment childEnvironment(const XvfbSession &display, const TestDataDir &data, const QString &userStem);
