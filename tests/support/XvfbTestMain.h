#pragma once

#include "support/XvfbSession.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>

// The main() of a display test: starts a private X server, exports it for
// this process and its children, then runs the test object under a
// QGuiApplication (or the application class given). `session` points at the
// server while the tests run.
template <typename TestObject, typename Application = QGuiApplication>
int execOnXvfb(int argc, char **argv, XvfbSession *&session, const XvfbSession::Options &options = {})
{
    XvfbSession server(options);
    if (!server.start()) {
        std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    server.exportToEnvironment();
    session = &server;
    Application app(argc, argv);
    TestObject test;
    const int result = QTest::qExec(&test, argc, argv);
    session = nullptr;
    return result;
}
