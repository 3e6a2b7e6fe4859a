#pragma once

#include "support/TestDataDir.h"
#include "support/TestSourcePath.h"
#include "support/XvfbSession.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The start of a Qt Quick Test runner of the screens: a private Xvfb with
// openbox when ZELMORA_QMLTEST_XVFB is set (offscreen otherwise), a data
// folder of its own with the temporary folder inside it, and the widgets
// application that the controllers need (tray icon, message boxes), which
// the runner takes instead of making its own.
class QuickTestStart
{
public:
    // dataName names the data folder, program the application.
    QuickTestStart(const QString &dataName, const char *program)
        : m_name(program)
    {
        if (qEnvironmentVariableIsSet("ZELMORA_QMLTEST_XVFB")) {
            m_xvfb = std::make_unique<XvfbSession>();
            if (!m_xvfb->start()) {
                std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(m_xvfb->errorString()));
                std::exit(1);
            }
            m_xvfb->exportToEnvironment();
        }
        m_data = std::make_unique<TestDataDir>(dataName);
        QDir(m_data->path()).mkpath(QStringLiteral("tmp"));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        m_argv[0] = m_name.data();
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }

    TestDataDir &data() { return *m_data; }
    // The private display, or null offscreen.
    XvfbSession *xvfb() const { return m_xvfb.get(); }

private:
    QByteArray m_name;
    int m_argc = 1;
    char *m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<XvfbSession> m_xvfb;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<QApplication> m_app;
};
