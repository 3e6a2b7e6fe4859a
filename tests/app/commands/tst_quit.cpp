#include "app/commands/QuitHandler.h"
#include "plans/list/PlanTestKit.h"
#include "support/TestClock.h"

#include <QApplication>
#include <QTest>
#include <QThreadPool>

// One namespace per test file: several are built as one compile.
namespace tst_quit {

namespace {
struct StepLog : QuitEnvironment
{
    QDateTime startTime() const override { return QDateTime::currentDateTimeUtc().addSecs(-secondsRunning); }
    bool isParvenel() const override { return parvenel; }
    bool lockedMode() const override { return locked; }
    bool hasCoachUploader() const override { return coach; }
    void saveAppEvent(const QString &type, const QString &detail) override { steps << type + QLatin1Char(':') + detail; }
    void uploadOnShutdown() override { steps << QStringLiteral("upload"); }
    bool hasCloudClient() const override { return cloud; }
    void saveUpdatedAtMap() override { steps << QStringLiteral("updatedAtMap"); }
    void closeActivitySessions(const QString &reason) override { steps << QStringLiteral("sessions:") + reason; }
    void stopTimers() override { steps << QStringLiteral("timers"); }
    void hideTrayIcon() override { steps << QStringLiteral("tray"); }
    void saveSettings() override { steps << QStringLiteral("settings"); }
    void clearTimerWindows() override { steps << QStringLiteral("timerWindows"); }
    void closeTopLevelWindows() override { steps << QStringLiteral("windows"); }
    void showRefusal(const QString &message) override { refusals << message; }

    qint64 secondsRunning = 60;
    bool parvenel = false;
    bool locked = false;
    bool coach = true;
    bool cloud = false;
    QStringList steps;
    QStringList refusals;
};
} // namespace

class TestQuit : public QObject
{
    Q_OBJECT

    PlanStoreEnv *m_env = nullptr;
    StepLog *m_steps = nullptr;
    PlanList *m_list = nullptr;
    QuitHandler *m_quit = nullptr;
    QStringList m_storedAtServiceStop;

private slots:
    void initTestCase()
    {
        m_env = PlanStoreEnv::createEmpty();
        QCOMPARE(QuitHandler::serviceStopArguments(),
                 (QStringList{"--user", "--no-block", "stop", "zelmora.service"}));
    }
    void cleanupTestCase() { delete m_env; }
    void init()
    {
        TestClock::install();
        m_steps = new StepLog;
        m_list = new PlanList;
        m_quit = new QuitHandler(m_list, m_steps);
        m_storedAtServiceStop.clear();
        m_quit->setServiceStop([this] {
            m_steps->steps << QStringLiteral("service");
            m_storedAtServiceStop = m_env->storedPlans();
        });
        m_list->appendPlan(makePlan(m_list, QStringLiteral("Saved at quit")));
    }
    void cleanup()
    {
        delete m_quit;
        delete m_list;
        delete m_steps;
        QThreadPool::globalInstance()->waitForDone(5000);
        TestClock::uninstall();
    }

    void refusals_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("refusal");
        const int off = PlanStatusEnum::Disabled;
        QTest::newRow("still loading") << 4 << false << off << false << "Cannot shutdown Zelmora as it's still loading.";
        QTest::newRow("loaded at 5 s") << 5 << false << off << false << "";
        QTest::newRow("locked enterprise") << 60 << true << off << false << "You are not allowed to shutdown Zelmora.";
        QTest::newRow("paused plan") << 60 << false << int(PlanStatusEnum::Paused) << false
                                     << "Cannot shutdown Zelmora unless all plans are disabled.";
        QTest::newRow("break plan") << 60 << false << int(PlanStatusEnum::Break) << false
                                    << "Cannot shutdown Zelmora unless all plans are disabled.";
        QTest::newRow("expired plan") << 60 << false << int(PlanStatusEnum::Expired) << false << "";
        QTest::newRow("forced through everything") << 0 << true << int(PlanStatusEnum::Active) << true << "";
    }
    void refusals()
    {
        QFETCH(int, seconds);
        QFETCH(bool, locked);
        QFETCH(int, status);
        QFETCH(bool, forced);
        QFETCH(QString, refusal);
        m_steps->secondsRunning = seconds;
        m_steps->parvenel = locked;
        m_steps->locked = locked;
        Plan *plan = makePlan(m_list, QStringLiteral("State"));
        if (status != PlanStatusEnum::Disabled) {
            plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
            plan->updatePlanStatus(PlanStatusEnum::Type(status), false, QString());
        }
        m_list->appendPlan(plan);
        m_quit->requestShutdownApp(QStringLiteral("User chose Quit from sidebar."), forced);
        if (refusal.isEmpty()) {
            QVERIFY(m_steps->refusals.isEmpty());
            QVERIFY(m_steps->steps.contains(QStringLiteral("windows")));
        } else {
            QCOMPARE(m_steps->refusals, QStringList{refusal});
            QVERIFY(m_steps->steps.isEmpty()); // a refusal changes nothing
        }
    }

    void teardownOrderWithTheServiceStopLast()
    {
        m_quit->requestShutdownApp(QStringLiteral("User chose Quit from tray"), false);
        QCOMPARE(m_steps->steps,
                 (QStringList{"app_stop:user_exit", "sessions:shutdown: User chose Quit from tray", "timers", "tray",
                              "settings", "timerWindows", "service", "windows"}));
        // The plans were on disk before the service was told to stop.
        QCOMPARE(m_storedAtServiceStop.size(), 1);
        QVERIFY(m_storedAtServiceStop.first().contains(QStringLiteral("Saved at quit")));
        QVERIFY(m_quit->appStopRecorded());

        // The end of the event loop afterwards records no second stop.
        m_steps->steps.clear();
        m_quit->onAboutToQuit();
        QCOMPARE(m_steps->steps, QStringList{QStringLiteral("upload")});
    }

    void updateReasons_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("serviceStopped");
        QTest::newRow("update started") << "Update started" << "update" << false;
        QTest::newRow("other letter case") << "update started" << "update" << true;
        QTest::newRow("tray") << "User chose Quit from tray" << "user_exit" << true;
    }
    void updateReasons()
    {
        QFETCH(QString, reason);
        QFETCH(QString, detail);
        QFETCH(bool, serviceStopped);
        m_quit->requestShutdownApp(reason, true);
        QCOMPARE(m_steps->steps.first(), QStringLiteral("app_stop:") + detail);
        QCOMPARE(m_steps->steps.contains(QStringLiteral("service")), serviceStopped);
    }

    void sessionEndWithoutAQuitRequest()
    {
        m_steps->cloud = true;
        m_quit->onAboutToQuit();
        QCOMPARE(m_steps->steps,
                 (QStringList{"updatedAtMap", "sessions:about to quit", "app_stop:system_shutdown", "upload"}));
    }

    void noCoachNoStopEvent()
    {
        m_steps->coach = false;
        m_quit->requestShutdownApp(QString(), true);
        m_quit->onAboutToQuit();
        for (const QString &step : std::as_const(m_steps->steps))
            QVERIFY(!step.startsWith(QLatin1String("app_stop")) && step != QLatin1String("upload"));
    }
};

} // namespace tst_quit

QTEST_MAIN(tst_quit::TestQuit)
#include "tst_quit.moc"
