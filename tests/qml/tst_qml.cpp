// The Qt Quick Test runner of the screens. Every engine it makes is set up
// as the program's engines are (import path qrc:/QML/ and the context
// objects of a real main controller on a temporary data folder). With
// ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb with openbox, for the
// checks that need real effect layers; otherwise offscreen.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QApplication>
#include <QDir>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup()
    {
        if (qEnvironmentVariableIsSet("ZELMORA_QMLTEST_XVFB")) {
            m_xvfb = std::make_unique<XvfbSession>();
            if (!m_xvfb->start()) {
                std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(m_xvfb->errorString()));
                std::exit(1);
            }
            m_xvfb->exportToEnvironment();
        }
        m_data = std::make_unique<TestDataDir>(QStringLiteral("zelmora-qml"));
        QDir(m_data->path()).mkpath(QStringLiteral("tmp"));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        // The controllers need widgets (tray icon, message boxes): the runner
        // takes this application object instead of making its own.
        static int argc = 1;
        static char name[] = "tst_qml";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }

public slots:
    void applicationAvailable()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
    }

    void qmlEngineAvailable(QQmlEngine *engine) { QmlSetup::setUpEngine(*engine, m_main.get()); }

    void cleanupTestCase()
    {
        m_main.reset();
        TestClock::uninstall();
    }

private:
    std::unique_ptr<XvfbSession> m_xvfb;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<QApplication> m_app;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_qml, QmlTestSetup)

#include "tst_qml.moc"
