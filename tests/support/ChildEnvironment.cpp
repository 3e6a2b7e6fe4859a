#include "support/ChildEnvironment.h"

#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QProcessEnvironment childEnvironment(const XvfbSession &display, const TestDataDir &data, const QString &userStem)
{
    const QString tmp = data.filePath(QStringLiteral("tmp"));
    const QString runtime = data.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(tmp) || !QDir().mkpath(runtime))
        return QProcessEnvironment();
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The display's environment starts from this process's own, where the
    // data folder has put HOME and the XDG folders.
    QProcessEnvironment env = display.environment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + tmp + QStringLiteral("/no-bus"));
    env.insert(QStringLiteral("USER"), QStringLiteral("%1-%2").arg(userStem).arg(QCoreApplication::applicationPid()));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}
