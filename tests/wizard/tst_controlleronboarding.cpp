// The onboarding controller of a real main controller on a data folder of
// the test's own: the suggested categories, the starter plans' rules,
// protections, schedules and names, finish, skip and reset with setting 51
// in the settings file and their log lines, and the summary's rows.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "plans/list/PlanList.h"
#include "model/Plan.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "wizard/ControllerOnboarding.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using CO = ControllerOnboarding;

namespace {

SettingsManager *store() { return SettingsManager::instance(); }

// A weekly schedule's intervals, one "day:HH:MM-HH:MM" per interval.
QStringList weeklyIntervals(const Plan *plan)
{
    QStringList out;
    const QList<TimeLine *> &days = plan->schedule()->weeklyList()->items();
    for (int day = 0; day < days.size(); ++day)
        for (const TimeLineInterval *interval : days.at(day)->intervalList()->items())
            out << QStringLiteral("%1:%2-%3")
                       .arg(day)
                       .arg(QTime(0, 0).addSecs(interval->start()).toString(QStringLiteral("hh:mm")),
                            interval->end() == 86400 ? QStringLiteral("24:00")
                                                     : QTime(0, 0).addSecs(interval->end()).toString(QStringLiteral("hh:mm")));
    return out;
}

QStringList targets(const TargetListHandler *list, bool isBlock)
{
    QStringList out;
    for (int i = 0; i < list->getTargetListCount(isBlock); ++i)
        out << list->getTargetType(isBlock, i) + QLatin1Char('/') + list->getTargetName(isBlock, i) + QLatin1Char('/')
                   + QString::number(list->getMatchType(isBlock, i));
    return out;
}

} // namespace

class TestControllerOnboarding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void suggestedTargets_data();
    void suggestedTargets();
    void severityByUseCase_data();
    void severityByUseCase();
    void scheduleTypes_data();
    void scheduleTypes();
    void uniqueNamesCountOtherCaseAsTaken();
    void finishCommitsOnePlanPerGoal();
    void finishWithoutGoalOnlyCompletes();
    void customSitesJoinThePlansOrAPlanOfTheirOwn();
    void skipImportsTemplatesOnlyIntoAnEmptyList();
    void resetAsksAgainAndKeepsTheCustomHours();
    void summaryCountsAndOverrides();

private:
    CO *onboarding() const { return m_main->getControllerOnboarding(); }
    QList<Plan *> plans() const { return m_main->planList()->items(); }
    bool storedCompleted() const;
    Plan *createdFor(CO::UseCase useCase);

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestControllerOnboarding::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_controlleronboarding"));
    QVERIFY(m_data->isValid());
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QmlSetup::registerTypes();
    m_main = std::make_unique<WindowControllerMain>();
    QVERIFY(!onboarding()->completed());
}

void TestControllerOnboarding::init()
{
    while (m_main->planList()->planCount() > 0)
        m_main->planList()->removePlanAt(0);
    onboarding()->reset();
    onboarding()->resetCustomStartTime();
    onboarding()->resetCustomEndTime();
    onboarding()->resetCustomDays();
}

void TestControllerOnboarding::cleanupTestCase()
{
    m_main.reset();
}

bool TestControllerOnboarding::storedCompleted() const
{
    const QString path = SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName();
    if (!QFileInfo::exists(path))
        qWarning() << "no settings file at" << path;
    QSettings file(path, QSettings::IniFormat);
    return file.value(QStringLiteral("Onboarding/completed")).toBool();
}

Plan *TestControllerOnboarding::createdFor(CO::UseCase useCase)
{
    onboarding()->setSelectedUseCases(useCase);
    onboarding()->setSelectedTargetCategories(onboarding()->suggestedTargetsForUseCases(useCase));
    onboarding()->finish();
    return plans().isEmpty() ? nullptr : plans().constLast();
}

void TestControllerOnboarding::suggestedTargets_data()
{
    QTest::addColumn<int>("useCases");
    QTest::addColumn<int>("categories");
    QTest::newRow("focus at work") << int(CO::FocusWork) << 15;
    QTest::newRow("social media") << int(CO::LimitSocialMedia) << 1;
    QTest::newRow("adult content") << int(CO::BlockAdultContent) << 32;
    QTest::newRow("screen breaks") << int(CO::ScreenBreaks) << 0;
    QTest::newRow("digital detox") << int(CO::DigitalDetox) << 31;
    QTest::newRow("gaming") << int(CO::LimitGaming) << 16;
    QTest::newRow("focus and gaming") << int(CO::FocusWork | CO::LimitGaming) << 31;
    QTest::newRow("unknown bits") << 64 << 0;
}

void TestControllerOnboarding::suggestedTargets()
{
    QFETCH(int, useCases);
    QFETCH(int, categories);
    QCOMPARE(onboarding()->suggestedTargetsForUseCases(useCases), categories);
}

void TestControllerOnboarding::severityByUseCase_data()
{
    QTest::addColumn<int>("useCase");
    QTest::addColumn<int>("severity");
    // rule type, blocking type, limit, pauses, pause length; then active, pause, allowlist, skip break as type/length.
    QTest::addColumn<QList<int>>("rule");
    QTest::addColumn<QStringList>("protections");
    QTest::addColumn<QList<int>>("breaks");
    QTest::newRow("social, gentle") << int(CO::LimitSocialMedia) << 0 << QList<int>{1, 0, 3600, 0, 900}
                                    << QStringList{"0/8", "0/0", "0/0", "0/0"} << QList<int>{0, 0, 0};
    QTest::newRow("social, firm") << int(CO::LimitSocialMedia) << 1 << QList<int>{1, 0, 1800, 3, 300}
                                  << QStringList{"2/5", "2/4", "0/0", "0/0"} << QList<int>{0, 0, 0};
    QTest::newRow("focus, lock down") << int(CO::FocusWork) << 2 << QList<int>{0, 0, 300, 0, 900}
                                      << QStringList{"2/8", "2/4", "3/0", "0/0"} << QList<int>{0, 0, 0};
    QTest::newRow("adult, gentle") << int(CO::BlockAdultContent) << 0 << QList<int>{0, 0, 300, 0, 900}
                                   << QStringList{"2/8", "3/0", "3/0", "0/0"} << QList<int>{0, 0, 0};
    QTest::newRow("breaks, gentle") << int(CO::ScreenBreaks) << 0 << QList<int>{3, 1, 300, 0, 900}
                                    << QStringList{"2/8", "0/0", "0/0", "2/4"} << QList<int>{3300, 300, 60};
    QTest::newRow("breaks, firm") << int(CO::ScreenBreaks) << 1 << QList<int>{3, 1, 300, 0, 900}
                                  << QStringList{"2/8", "0/0", "0/0", "2/4"} << QList<int>{2700, 300, 120};
    QTest::newRow("breaks, lock down") << int(CO::ScreenBreaks) << 2 << QList<int>{3, 1, 300, 0, 900}
                                       << QStringList{"2/8", "0/0", "0/0", "2/4"} << QList<int>{1500, 300, 300};
}

void TestControllerOnboarding::severityByUseCase()
{
    QFETCH(int, useCase);
    QFETCH(int, severity);
    QFETCH(QList<int>, rule);
    QFETCH(QStringList, protections);
    QFETCH(QList<int>, breaks);
    onboarding()->setSeverity(severity);
    Plan *plan = createdFor(CO::UseCase(useCase));
    QVERIFY(plan);
    PlanRuleHandler *r = plan->rule();
    QCOMPARE((QList<int>{int(r->type()), int(plan->blockingType()), r->limitAllowed(), r->pauseCount(), r->pauseLength()}),
             rule);
    if (r->type() == RuleTypeEnum::TimeLimit) {
        QCOMPARE(r->limitUnits(), LimitUnitsEnum::PerDay);
        QCOMPARE(r->limitPeriod(), 86400);
    }
    QStringList got;
    for (PlanProtectionHandler *p : {plan->protectionActive(), plan->protectionPause(), plan->protectionAllowlist(),
                                     plan->protectionSkipBreak()})
        got << QStringLiteral("%1/%2").arg(int(p->type())).arg(p->randomLength());
    QCOMPARE(got, protections);
    QCOMPARE((QList<int>{r->deviceTimeAllowed(), r->deviceBreakLength(), r->deviceBreakMinLength()}), breaks);
}

void TestControllerOnboarding::scheduleTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("intervals");
    const int h = 3600;
    QStringList always;
    for (int d = 0; d < 7; ++d)
        always << QStringLiteral("%1:00:00-24:00").arg(d);
    QTest::newRow("always on") << 0 << 9 * h << 17 * h << 62 << 3 << always;
    QTest::newRow("weekdays 9-5") << 1 << 0 << 0 << 0 << 3
                                  << QStringList{"1:09:00-17:00", "2:09:00-17:00", "3:09:00-17:00", "4:09:00-17:00",
                                                 "5:09:00-17:00"};
    QTest::newRow("custom, Sat and Sun") << 2 << 10 * h << 12 * h + 1830 << 65 << 3
                                         << QStringList{"0:10:00-12:30", "6:10:00-12:30"};
    QTest::newRow("custom, no day") << 2 << 9 * h << 17 * h << 0 << 3 << QStringList();
    QTest::newRow("custom overnight, Fri and Sat") << 2 << 22 * h << 6 * h << 96 << 3
                                                   << QStringList{"0:00:00-06:00", "5:22:00-24:00", "6:00:00-06:00",
                                                                  "6:22:00-24:00"};
    QTest::newRow("custom to midnight") << 2 << 20 * h << 0 << 2 << 3 << QStringList{"1:20:00-24:00"};
    QTest::newRow("custom, equal hours") << 2 << 8 * h << 8 * h << 4 << 3 << QStringList{"2:00:00-24:00"};
    QTest::newRow("on demand") << 3 << 0 << 0 << 0 << 1 << QStringList();
}

void TestControllerOnboarding::scheduleTypes()
{
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, days);
    QFETCH(int, style);
    QFETCH(QStringList, intervals);
    onboarding()->setScheduleType(type);
    onboarding()->setCustomStartTime(start);
    onboarding()->setCustomEndTime(end);
    onboarding()->setCustomDays(days);
    Plan *plan = createdFor(CO::LimitSocialMedia);
    QVERIFY(plan);
    QCOMPARE(int(plan->schedule()->style()), style);
    QCOMPARE(weeklyIntervals(plan), intervals);
    if (type == 3)
        QCOMPARE(plan->schedule()->quickTimeTotal(), 3600);
    // The answers stay as chosen.
    QCOMPARE(onboarding()->customStartTime(), start);
    QCOMPARE(onboarding()->customEndTime(), end);
}

void TestControllerOnboarding::uniqueNamesCountOtherCaseAsTaken()
{
    QCOMPARE(createdFor(CO::FocusWork)->name(), QStringLiteral("Focus at Work"));
    plans().constFirst()->setName(QStringLiteral("FOCUS AT WORK"));
    onboarding()->reset();
    QCOMPARE(createdFor(CO::FocusWork)->name(), QStringLiteral("Focus at Work 2"));
    onboarding()->reset();
    QCOMPARE(createdFor(CO::FocusWork)->name(), QStringLiteral("Focus at Work 3"));
    QCOMPARE(onboarding()->uniquePlanName(QStringLiteral("focus at work 3")), QStringLiteral("focus at work 3 2"));
    QCOMPARE(onboarding()->uniquePlanName(QStringLiteral("Limit Gaming")), QStringLiteral("Limit Gaming"));
}

void TestControllerOnboarding::finishCommitsOnePlanPerGoal()
{
    LogCapture log;
    QSignalSpy created(onboarding(), &CO::plansCreated);
    QSignalSpy finished(onboarding(), &CO::wizardFinished);
    onboarding()->setSelectedUseCases(CO::FocusWork | CO::LimitGaming);
    onboarding()->setSelectedTargetCategories(onboarding()->suggestedTargetsForUseCases(CO::FocusWork | CO::LimitGaming));
    onboarding()->setPlanEnabled(CO::LimitGaming, true);
    onboarding()->finish();

    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).toInt(), 2);
    QCOMPARE(finished.count(), 1);
    QVERIFY(log.contains(QStringLiteral("Onboarding wizard created 2 plan(s)")));
    QVERIFY(onboarding()->completed());
    QVERIFY(!onboarding()->visible());
    QTRY_VERIFY(storedCompleted());

    QCOMPARE(plans().size(), 2);
    Plan *focus = plans().at(0);
    Plan *gaming = plans().at(1);
    QCOMPARE(focus->name(), QStringLiteral("Focus at Work"));
    QCOMPARE(focus->description(), QStringLiteral("Block distractions during work hours"));
    const QStringList sites = targets(focus->websitesHandler(), true);
    // A site in two lists is held once; the retired domain of X is X, which the list names already.
    QCOMPARE(sites.size(), 32);
    QCOMPARE(sites.filter(QStringLiteral("youtube.com")).size(), 1);
    QCOMPARE(sites.count(QStringLiteral("URL/x.com/0")), 1);
    QVERIFY(sites.filter(QStringLiteral("twitter.com")).isEmpty());
    QCOMPARE(sites.first(), QStringLiteral("URL/facebook.com/0"));
    QVERIFY(targets(focus->applicationsHandler(), true).isEmpty());
    QCOMPARE(focus->planStatus(), PlanStatusEnum::Disabled);

    QCOMPARE(gaming->name(), QStringLiteral("Limit Gaming"));
    QCOMPARE(targets(gaming->websitesHandler(), true).size(), 5);
    QCOMPARE(targets(gaming->applicationsHandler(), true), QStringList{QStringLiteral("Application Name/Steam/0")});
    QCOMPARE(gaming->planStatus(), PlanStatusEnum::Active);
}

void TestControllerOnboarding::finishWithoutGoalOnlyCompletes()
{
    LogCapture log;
    QSignalSpy created(onboarding(), &CO::plansCreated);
    onboarding()->setVisible(true);
    onboarding()->finish();
    QCOMPARE(created.count(), 0);
    QVERIFY(plans().isEmpty());
    QVERIFY(!log.contains(QStringLiteral("Onboarding wizard created")));
    QVERIFY(onboarding()->completed());
    QVERIFY(!onboarding()->visible());
    QTRY_VERIFY(storedCompleted());
}

void TestControllerOnboarding::customSitesJoinThePlansOrAPlanOfTheirOwn()
{
    // Typed sites go into every starter plan; a space separates them too.
    onboarding()->setSelectedUseCases(CO::FocusWork);
    onboarding()->setCustomUrls(QStringLiteral(" a.example b.example "));
    onboarding()->finish();
    QCOMPARE(plans().size(), 1);
    QCOMPARE(plans().at(0)->name(), QStringLiteral("Focus at Work"));
    QCOMPARE(targets(plans().at(0)->websitesHandler(), true),
             (QStringList{QStringLiteral("URL/a.example/0"), QStringLiteral("URL/b.example/0")}));

    // Without a goal of the table they make a plan of their own.
    onboarding()->reset();
    QSignalSpy created(onboarding(), &CO::plansCreated);
    onboarding()->setSelectedUseCases(64);
    onboarding()->setScheduleType(3);
    onboarding()->setCustomUrls(QStringLiteral("c.example,\n d.example"));
    onboarding()->finish();
    QCOMPARE(plans().size(), 2);
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).toInt(), 1);
    Plan *custom = plans().at(1);
    QCOMPARE(custom->name(), QStringLiteral("Custom Blocks"));
    QCOMPARE(custom->description(), QStringLiteral("Custom sites added during setup"));
    QCOMPARE(targets(custom->websitesHandler(), true),
             (QStringList{QStringLiteral("URL/c.example/0"), QStringLiteral("URL/d.example/0")}));
    QCOMPARE(custom->rule()->type(), RuleTypeEnum::TimeLimit);
    QCOMPARE(custom->schedule()->style(), scheduleStyle::Quick);
    QCOMPARE(custom->planStatus(), PlanStatusEnum::Disabled);
}

void TestControllerOnboarding::skipImportsTemplatesOnlyIntoAnEmptyList()
{
    {
        LogCapture log;
        onboarding()->setSelectedUseCases(CO::FocusWork);
        onboarding()->skip();
        QVERIFY(log.contains(QStringLiteral("Onboarding wizard skipped, imported default templates")));
        QVERIFY(!plans().isEmpty());
        for (Plan *plan : plans())
            QVERIFY(plan->name() != QStringLiteral("Focus at Work"));
        QVERIFY(onboarding()->completed());
        QTRY_VERIFY(storedCompleted());
    }
    const int count = plans().size();
    onboarding()->reset();
    LogCapture log;
    onboarding()->skip();
    QVERIFY(log.contains(QStringLiteral("Onboarding wizard skipped, plans already exist")));
    QCOMPARE(plans().size(), count);
}

void TestControllerOnboarding::resetAsksAgainAndKeepsTheCustomHours()
{
    onboarding()->finish();
    QTRY_VERIFY(storedCompleted());
    onboarding()->setCurrentStep(3);
    onboarding()->setSelectedUseCases(CO::DigitalDetox);
    onboarding()->setSelectedTargetCategories(31);
    onboarding()->setSeverity(2);
    onboarding()->setScheduleType(2);
    onboarding()->setCustomStartTime(7200);
    onboarding()->setCustomDays(1);
    onboarding()->setCustomUrls(QStringLiteral("example.org"));
    onboarding()->setPlanEnabled(CO::DigitalDetox, true);
    onboarding()->setPlanScheduleOverride(CO::DigitalDetox, 0);

    LogCapture log;
    QSignalSpy visible(onboarding(), &CO::visibleChanged);
    onboarding()->reset();
    QVERIFY(log.contains(QStringLiteral("Onboarding wizard reset for testing")));
    QCOMPARE(visible.count(), 1);
    QVERIFY(onboarding()->visible());
    QVERIFY(!onboarding()->completed());
    QTRY_VERIFY(!storedCompleted());
    QCOMPARE(store()->load(SettingsManager::ONBOARDING_COMPLETED).toBool(), false);
    QCOMPARE(onboarding()->currentStep(), 0);
    QCOMPARE(onboarding()->selectedUseCases(), 0);
    QCOMPARE(onboarding()->selectedTargetCategories(), 0);
    QCOMPARE(onboarding()->severity(), 1);
    QCOMPARE(onboarding()->scheduleType(), 0);
    QVERIFY(onboarding()->customUrls().isEmpty());
    QVERIFY(!onboarding()->isPlanEnabled(CO::DigitalDetox));
    QCOMPARE(onboarding()->planScheduleType(CO::DigitalDetox), 0);
    QCOMPARE(onboarding()->customStartTime(), 7200);
    QCOMPARE(onboarding()->customDays(), 1);
}

void TestControllerOnboarding::summaryCountsAndOverrides()
{
    onboarding()->setSelectedUseCases(CO::FocusWork | CO::ScreenBreaks | CO::LimitGaming);
    onboarding()->setSelectedTargetCategories(onboarding()->suggestedTargetsForUseCases(onboarding()->selectedUseCases()));
    onboarding()->setSeverity(0);
    onboarding()->setPlanScheduleOverride(CO::LimitGaming, 3);
    onboarding()->setPlanEnabled(CO::FocusWork, true);
    QVariantList rows = onboarding()->planSummary();
    QCOMPARE(rows.size(), 3);
    const auto row = [&rows](int i) { return rows.at(i).toMap(); };
    // The count is what the plan will hold: the site in two lists once, the
    // retired domain of X as X, which the list names already.
    const auto made = [this](CO::UseCase useCase) {
        std::unique_ptr<Plan> plan(onboarding()->createPlanForUseCase(useCase));
        return plan->websitesHandler()->getTargetListCount(true) + plan->applicationsHandler()->getTargetListCount(true);
    };
    QCOMPARE(row(0).value("name").toString(), QStringLiteral("Focus at Work"));
    QCOMPARE(row(0).value("targets").toInt(), 32);
    QCOMPARE(made(CO::FocusWork), 32);
    QCOMPARE(row(0).value("severity").toString(), QStringLiteral("Gentle reminders"));
    QCOMPARE(row(0).value("schedule").toString(), QStringLiteral("Always on (24/7)"));
    QCOMPARE(row(0).value("enabled").toBool(), true);
    QCOMPARE(row(1).value("useCase").toInt(), int(CO::ScreenBreaks));
    QCOMPARE(row(1).value("targets").toInt(), 0);
    QCOMPARE(row(1).value("severity").toString(), QStringLiteral("Screen break"));
    QCOMPARE(row(2).value("targets").toInt(), 6);
    QCOMPARE(row(2).value("scheduleType").toInt(), 3);
    QCOMPARE(row(2).value("schedule").toString(), QStringLiteral("On demand"));
    QCOMPARE(row(2).value("enabled").toBool(), false);

    // An override equal to the schedule step's type is dropped; the row then follows the step.
    onboarding()->setPlanScheduleOverride(CO::LimitGaming, 0);
    onboarding()->setScheduleType(1);
    QCOMPARE(onboarding()->planSummary().at(2).toMap().value("schedule").toString(), QStringLiteral("Weekdays 9-5"));

    // Custom sites go into every plan, split as the plans split them; one the list holds counts once.
    onboarding()->setCustomUrls(QStringLiteral("a.example b.example\nc.example,youtube.com"));
    rows = onboarding()->planSummary();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(row(0).value("targets").toInt(), 35);
    QCOMPARE(made(CO::FocusWork), 35);
    QCOMPARE(row(2).value("targets").toInt(), made(CO::LimitGaming));
    QCOMPARE(row(3).value("name").toString(), QStringLiteral("Custom Blocks"));
    QCOMPARE(row(3).value("targets").toInt(), 4);
    QCOMPARE(row(3).value("useCase").toInt(), -1);
    QVERIFY(!row(3).contains("enabled"));
}

ZELMORA_TEST_MAIN(argc, argv)
{
    QApplication app(argc, argv);
    TestControllerOnboarding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlleronboarding.moc"
