// The Qt Quick Test runner of the screens. Every engine it makes is set up
// as the program's engines are (import path qrc:/QML/ and the context
// objects of a real main controller on a temporary data folder). With
// ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb with openbox, for the
// checks that need real effect layers; otherwise offscreen.
#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "support/TestClock.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup()
        : m_start(QStringLiteral("zelmora-qml"), "tst_qml")
    {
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
    QuickTestStart m_start;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_qml, QmlTestSetup)

#include "tst_qml.moc"
