// The Qt Quick Test runner of the Activity view: a real main controller on a
// temporary data folder with its statistics controller over a real
// activity.db, its settings controller and the controllable clock. The
// cases write sessions and refresh through the context object
// `activityRig`. With ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb
// with openbox, for the cases that click and read pixels.
#include "ActivityRig.h"
#include "QuickTestStart.h"
#include "app/QmlSetup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Local time is UTC, so that the cases' session times are their texts.
static const bool g_utcZone = (qputenv("TZ", "UTC"), true);

class ActivityViewSetup : public QObject
{
    Q_OBJECT

public:
    ActivityViewSetup()
        : m_start(QStringLiteral("zelmora-activityview"), "tst_activityview")
    {
    }

public slots:
    void applicationAvailable()
    {
        // Wednesday 16 December 2026, 09:30.
        m_clock = TestClock::install(QDateTime(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC));
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        m_rig = std::make_unique<ActivityRig>(m_main.get(), m_clock);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(QStringLiteral("activityRig"), m_rig.get());
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        m_main.reset();
        TestClock::uninstall();
    }

private:
    QuickTestStart m_start;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<ActivityRig> m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_activityview, ActivityViewSetup)

#include "tst_activityview.moc"
