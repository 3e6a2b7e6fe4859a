// A restart after a run whose clock was put forward, the system clock having
// been put back since: the main controller believes the stored clock, and its
// clock check sees the enabled plans before any plan tick has counted them.
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/clock/TrustedClock.h"
#include "plans/list/PlanList.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_clockstart {

namespace {
const QDateTime kSystem(QDate(2026, 12, 15), QTime(10, 0, 10), Qt::UTC);
const QDateTime kStored = kSystem.addSecs(7200);

} // namespace

class TestClockStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_data;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<LogCapture> m_log;

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("clockstart"));
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        m_clock = TestClock::install(kSystem);

        // An enforced ten-minute timer started a minute before the last run ended.
        const QString folder = m_data->dataHome() + QStringLiteral("/Zelmora");
        QVERIFY(QDir().mkpath(folder));
        QString planString;
        {
            Plan plan;
            plan.setName(QStringLiteral("Focus"));
            plan.protectionActive()->setType(protectionType::Enforced);
            PlanScheduleHandler *schedule = plan.schedule();
            schedule->setStyle(scheduleStyle::Quick);
            schedule->setQuickDelayEnabled(false);
            schedule->setCountdownWhenOff(true);
            schedule->setQuickTimeTotal(600);
            schedule->setQuickTimeLeft(540);
            plan.updatePlanStatus(PlanStatusEnum::Active, true, QString());
            plan.setStatusChangedAt(kStored.addSecs(-60));
            schedule->setPlanStartedDateTimeUtc(kStored.addSecs(-60));
            planString = plan.planData(true);
        }
        {
            QSettings settings(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
            settings.setValue(QStringLiteral("Focus plan/Plans"), QStringList{planString});
            settings.setValue(QStringLiteral("Migration/ShortUrlMatch"), true);
        }
        {
            QSettings clock(folder + QStringLiteral("/sync.ini"), QSettings::IniFormat);
            clock.setValue(QStringLiteral("ClockDateTimeUtc"), kStored.toString(QStringLiteral("yyyyMMddhhmmss")));
            clock.setValue(QStringLiteral("TimeZone"), QStringLiteral("TST"));
        }
        m_log = std::make_unique<LogCapture>(LogCapture::Silent);
        m_main = std::make_unique<WindowControllerMain>();
        // No NTP server out there: a port on this machine that does not answer.
        m_main->trustedClock()->setNtpServer(QStringLiteral("127.0.0.1"), 9);
    }
    void cleanupTestCase()
    {
        m_main.reset();
        m_log.reset();
        TestClock::uninstall();
    }

    void firstCheckSeesTheEnabledPlan()
    {
        UtilsFunctions *clock = UtilsFunctions::instance();
        QCOMPARE(clock->getCurrentDateTimeUtc(), kStored);
        m_main->loadPlans();
        QCOMPARE(m_main->planList()->planCount(), 1);

        // Before the first plan tick.
        m_main->clockTimerCheck();
        QVERIFY(!m_log->contains(QStringLiteral("No plans enabled so synced time with system clock")));
        QVERIFY(m_log->contains(QStringLiteral("System clock is out by -7200s. Check time using NTP.")));
        QCOMPARE(clock->getCurrentDateTimeUtc(), kStored);

        // The first tick finds the timer where it stood.
        m_main->checkPlans();
        const PlanScheduleHandler *schedule = m_main->planList()->getPlan(0)->schedule();
        QCOMPARE(m_main->planList()->getPlan(0)->planStatus(), PlanStatusEnum::Active);
        QVERIFY2(schedule->quickTimeLeft() <= 540, qPrintable(QString::number(schedule->quickTimeLeft())));
    }
};

} // namespace tst_clockstart

QTEST_MAIN(tst_clockstart::TestClockStart)
#include "tst_clockstart.moc"
