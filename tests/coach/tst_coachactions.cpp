// A report's suggested plan changes through the real main controller: the
// coach checks a request and asks, the main controller changes its plan list.
// Created and edited plans, the refusals, the challenge a protected plan asks
// before it is weakened, the previews, and the parsing of times.
#include "coach/CoachFixture.h"

#include "app/WindowControllerMain.h"
#include "coach/CoachPlanChanges.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetListHandler.h"
#include "support/TestClock.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {
// A catalogue for the preview's context that marks each text it is asked for.
class MarkingCatalogue : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "CoachPlanChanges") == 0 ? QStringLiteral("ja:") + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

QJsonObject edit(const QString &plan, const QJsonObject &changes)
{
    return {{"planName", plan}, {"action", "edit"}, {"summary", "change " + plan}, {"changes", changes}};
}
} // namespace

class TestCoachActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_main.reset(); }
    void sampleCreateAction();
    void refusals_data();
    void refusals();
    void editsCountOnlyWhatChanged();
    void protectedPlans();
    void scheduleChangesOfProtectedPlans_data();
    void scheduleChangesOfProtectedPlans();
    void previews();
    void previewsInChosenLanguage();
    void parsing();

private:
    AnonymousUploader *coach() const { return m_main->getAnonymousUploader(); }
    // The current report offers exactly these actions.
    void offer(const QJsonArray &actions)
    {
        CoachFixture::writeReports({QJsonObject{{"text", "Report"}, {"reportId", "rep-1"}, {"actions", actions}}},
                                   coach()->reportsFilePath());
        coach()->loadReports();
        QCOMPARE(coach()->currentActions(), actions);
    }
    // The outcome of applying action 0: the error, or empty when applied.
    QString apply(int index = 0, const QString &answer = QString())
    {
        QSignalSpy applied(coach(), &AnonymousUploader::actionApplied);
        QSignalSpy error(coach(), &AnonymousUploader::actionError);
        coach()->applyAction(index, answer);
        // Synchronous: one outcome before applyAction returns.
        [&] { QCOMPARE(applied.size() + error.size(), 1); }();
        return error.isEmpty() ? QString() : error.at(0).at(1).toString();
    }
    Plan *addPlan(const QString &name, PlanStatusEnum::Type status = PlanStatusEnum::Disabled)
    {
        auto *plan = new Plan(m_main.get());
        plan->setName(name);
        plan->startDisabled();
        m_main->commitPlanChange(plan);
        if (status != PlanStatusEnum::Disabled)
            plan->updatePlanStatus(status, false, QString());
        return plan;
    }
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestCoachActions::initTestCase()
{
    CoachFixture::setUpProcess(QStringLiteral("coachactions"));
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_PREFERENCE, 1);
    m_main = std::make_unique<WindowControllerMain>();
    QVERIFY(coach());
    offer({});
}

void TestCoachActions::sampleCreateAction()
{
    // Only in developer mode.
    coach()->testCreateAction();
    QVERIFY(coach()->currentActions().isEmpty());
    coach()->setDevMode(true);
    coach()->testCreateAction();
    coach()->setDevMode(false);
    QCOMPARE(coach()->currentActions().size(), 1);
    const int before = m_main->planCount();

    QCOMPARE(apply(), QString());
    QCOMPARE(m_main->planCount(), before + 1);
    Plan *plan = m_main->findPlanByName(QStringLiteral("test evening wind-down"));
    QVERIFY(plan);
    QCOMPARE(plan->parent(), m_main.get());
    QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
    QCOMPARE(plan->schedule()->style(), scheduleStyle::Weekly);
    for (int day = 0; day < 7; ++day) {
        const TimeLine *line = plan->schedule()->weeklyList()->items().at(day);
        QCOMPARE(line->intervalCount(), day >= 1 && day <= 5 ? 1 : 0);
        if (line->intervalCount())
            QCOMPARE(line->intervalList()->items().at(0)->start(), 21 * 3600);
    }
    QCOMPARE(plan->websitesHandler()->getTargetListCount(true), 3);
    QCOMPARE(plan->applicationsHandler()->getTargetListCount(true), 1);
    QCOMPARE(plan->protectionActive()->type(), protectionType::Random);
    QCOMPARE(plan->protectionActive()->randomLength(), 8);
    QCOMPARE(plan->protectionPause()->randomLength(), 4);
    QCOMPARE(plan->protectionSkipBreak()->type(), protectionType::Random);
    QCOMPARE(plan->protectionSkipBreak()->randomLength(), 4);
    QCOMPARE(plan->protectionAllowlist()->type(), protectionType::Enforced);

    // The plan event with the summary, and the applied mark kept in the report.
    bool recorded = false;
    for (const QJsonValue &event : coach()->activityAnalyzer()->getPlanEventBatch(0))
        recorded = recorded || (event.toObject().value("eventType").toString() == "coach_create"
                                && event.toObject().value("detail").toString() == "Block distracting sites 9-11pm on weeknights");
    QVERIFY(recorded);
    QVERIFY(coach()->isActionApplied(0));
    const QJsonObject stored = coach()->reports().at(0).toObject();
    QCOMPARE(stored.value("appliedActions").toArray(), QJsonArray{0});
    QCOMPARE(stored.value("appliedActionsSynced").toBool(true), false);
    QCOMPARE(apply(), QStringLiteral("Already applied"));
    // The mark survives a reload.
    coach()->loadReports();
    QVERIFY(coach()->isActionApplied(0));
}

void TestCoachActions::refusals_data()
{
    QTest::addColumn<QJsonObject>("action");
    QTest::addColumn<QString>("error");
    QTest::newRow("name taken in another case")
        << QJsonObject{{"planName", "READING"}, {"action", "create"}, {"changes", QJsonObject()}}
        << "A plan named \"READING\" already exists";
    QTest::newRow("no such plan") << edit("Nope", {{"pausesAllowed", 2}}) << "Plan \"Nope\" not found";
    QTest::newRow("no plan name") << edit("", {{"pausesAllowed", 2}}) << "Action has no plan name";
    QTest::newRow("unsupported") << QJsonObject{{"planName", "Reading"}, {"action", "delete"}}
                                 << "Unsupported action type: delete";
    QTest::newRow("unknown keys") << edit("Reading", {{"colour", "red"}, {"mood", 3}}) << "No valid changes to apply";
    QTest::newRow("already active") << edit("Running", {{"status", "Active"}}) << "No valid changes to apply";
    QTest::newRow("unknown rule") << edit("Reading", {{"ruleType", "Unknown"}}) << "No valid changes to apply";
    QTest::newRow("unknown days") << edit("Reading", {{"weeklySchedule", QJsonObject{{"Monday", QJsonArray{"09:00-10:00"}}}}})
                                  << "No valid changes to apply";
    QTest::newRow("negative seconds") << edit("Reading", {{"timeLimit.allowedSecs", -5}}) << "No valid changes to apply";
    QTest::newRow("fraction") << edit("Reading", {{"pausesAllowed", 1.5}}) << "No valid changes to apply";
    QTest::newRow("text for a number") << edit("Reading", {{"pausesAllowed", "3"}}) << "No valid changes to apply";
    QTest::newRow("unknown protection") << edit("Reading", {{"pauseProtection", "Strong"}}) << "No valid changes to apply";
    QTest::newRow("a password the coach cannot set") << edit("Reading", {{"pauseProtection", "Password"}})
                                                     << "No valid changes to apply";
}

void TestCoachActions::refusals()
{
    QFETCH(QJsonObject, action);
    QFETCH(QString, error);
    if (!m_main->findPlanByName("Reading"))
        addPlan(QStringLiteral("Reading"));
    if (!m_main->findPlanByName("Running"))
        addPlan(QStringLiteral("Running"), PlanStatusEnum::Active);
    const int plans = m_main->planCount();
    offer({action});
    if (error.startsWith("Plan \"Nope\""))
        QTest::ignoreMessage(QtWarningMsg, "AI Coach: Plan not found: Nope");
    QCOMPARE(apply(), error);
    QCOMPARE(m_main->planCount(), plans);
    QVERIFY(!coach()->isActionApplied(0));
    QCOMPARE(apply(1), QStringLiteral("Invalid action index"));
}

void TestCoachActions::editsCountOnlyWhatChanged()
{
    Plan *plan = addPlan(QStringLiteral("Focus"));
    plan->rule()->setType(RuleTypeEnum::TimeLimit);
    plan->rule()->setLimitAllowed(3600);
    offer({edit("Focus", {{"status", "Active"}}),
           edit("focus", {{"timeLimit.allowedSecs", 1800}, {"blockedWebsites", QJsonArray{"a.example", "b.example"}},
                          {"weeklySchedule", QJsonObject{{"Tue", QJsonArray{"09:00-17:00", "9-17", "18:00"}}}},
                          {"schedule.style", "Weekly"}, {"activeProtection", "enforced"}, {"colour", "red"}}),
           edit(plan->uuid(), {{"blockedWebsites", QJsonArray{"a.example"}}})});
    QCOMPARE(apply(0), QString());
    QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);

    QTest::ignoreMessage(QtWarningMsg, "AI Coach: Unknown change key: colour");
    QCOMPARE(apply(1), QString());
    QCOMPARE(plan->rule()->limitAllowed(), 1800);
    QCOMPARE(plan->websitesHandler()->getTargetListCount(true), 2);
    QCOMPARE(plan->schedule()->style(), scheduleStyle::Weekly);
    const TimeLine *tuesday = plan->schedule()->weeklyList()->items().at(2);
    QCOMPARE(tuesday->intervalCount(), 1);
    QCOMPARE(tuesday->intervalList()->items().at(0)->end(), 61200);
    QCOMPARE(plan->protectionActive()->type(), protectionType::Enforced);
    QVERIFY(coach()->isActionApplied(0) && coach()->isActionApplied(1));
    QCOMPARE(coach()->reports().at(0).toObject().value("appliedActions").toArray(), (QJsonArray{0, 1}));

    // Found by its uuid; the site is there already: nothing changed, nothing applied.
    QCOMPARE(apply(2), QStringLiteral("No valid changes to apply"));
    QCOMPARE(plan->websitesHandler()->getTargetListCount(true), 2);
}

void TestCoachActions::protectedPlans()
{
    Plan *plan = addPlan(QStringLiteral("Guarded"), PlanStatusEnum::Active);
    plan->rule()->setType(RuleTypeEnum::TimeLimit);
    plan->rule()->setLimitAllowed(1800);
    plan->protectionActive()->setType(protectionType::Password);
    plan->protectionActive()->setPassword(QStringLiteral("open sesame"));
    const QString refused = QStringLiteral("\"Guarded\" is protected: meet its protection to apply this change");
    offer({edit("Guarded", {{"timeLimit.allowedSecs", 3600}}),  // more time: weaker
           edit("Guarded", {{"timeLimit.allowedSecs", 900}}),   // less time: stronger
           edit("Guarded", {{"status", "Disabled"}}),           // a stop
           edit("Guarded", {{"activeProtection", "Unprotected"}})});

    QCOMPARE(coach()->getActionChallenge(1).value("type").toString(), QString());
    QCOMPARE(apply(1), QString());
    QCOMPARE(plan->rule()->limitAllowed(), 900);

    QCOMPARE(coach()->getActionChallenge(0).value("type").toString(), QStringLiteral("Password"));
    QVERIFY(!coach()->getActionChallenge(0).contains("challenge"));
    QTest::ignoreMessage(QtWarningMsg, "AI Coach: Refused to weaken protected plan Guarded");
    QCOMPARE(apply(0), refused);
    QTest::ignoreMessage(QtWarningMsg, "AI Coach: Refused to weaken protected plan Guarded");
    QCOMPARE(apply(0, QStringLiteral("wrong")), refused);
    QCOMPARE(plan->rule()->limitAllowed(), 900);
    QCOMPARE(apply(0, QStringLiteral("open sesame")), QString());
    QCOMPARE(plan->rule()->limitAllowed(), 3600);

    // A random text: only the one issued for this action, once.
    plan->protectionActive()->setType(protectionType::Random);
    plan->protectionActive()->setRandomLength(12);
    const QVariantMap challenge = coach()->getActionChallenge(2);
    QCOMPARE(challenge.value("type").toString(), QStringLiteral("Random"));
    const QString text = challenge.value("challenge").toString();
    QCOMPARE(text.size(), 12);
    QTest::ignoreMessage(QtWarningMsg, "AI Coach: Refused to weaken protected plan Guarded");
    QCOMPARE(apply(3, text), refused);
    QCOMPARE(apply(2, text), QString());
    QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);

    // Enforced asks what nobody can give; a stopped plan's own protection guards it then.
    plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
    plan->protectionActive()->setType(protectionType::Enforced);
    QCOMPARE(coach()->getActionChallenge(3).value("type").toString(), QStringLiteral("Enforced"));
    QTest::ignoreMessage(QtWarningMsg, "AI Coach: Refused to weaken protected plan Guarded");
    QCOMPARE(apply(3, QStringLiteral("Enforced")), refused);
    QCOMPARE(plan->protectionActive()->type(), protectionType::Enforced);
}

void TestCoachActions::scheduleChangesOfProtectedPlans_data()
{
    // Tuesday 10:00; the plan blocks 09:00-17:00 from Monday to Friday.
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<bool>("loosens");
    const auto week = [](const QJsonObject &days) { return QJsonObject{{"weeklySchedule", days}}; };
    QTest::newRow("today down to a minute") << week({{"Tue", QJsonArray{"09:00-09:01"}}}) << true;
    QTest::newRow("a later start tomorrow") << week({{"Wed", QJsonArray{"10:00-17:00"}}}) << true;
    QTest::newRow("an earlier end on Friday") << week({{"Fri", QJsonArray{"09:00-16:00"}}}) << true;
    QTest::newRow("a day left free") << week({{"Thu", QJsonArray{}}}) << true;
    QTest::newRow("a day split in two") << week({{"Mon", QJsonArray{"09:00-12:00", "13:00-17:00"}}}) << true;
    QTest::newRow("another style") << QJsonObject{{"schedule.style", "Quick"}} << true;
    QTest::newRow("another style as an object") << QJsonObject{{"schedule", QJsonObject{{"style", "DaySequence"}}}} << true;
    QTest::newRow("a longer day") << week({{"Wed", QJsonArray{"08:00-18:00"}}}) << false;
    QTest::newRow("a day added") << week({{"Sat", QJsonArray{"09:00-12:00"}}}) << false;
    QTest::newRow("only the past of today cut") << week({{"Tue", QJsonArray{"09:45-17:00"}}}) << false;
    QTest::newRow("an evening added") << week({{"Thu", QJsonArray{"09:00-17:00", "19:00-22:00"}}}) << false;
}

void TestCoachActions::scheduleChangesOfProtectedPlans()
{
    QFETCH(QJsonObject, changes);
    QFETCH(bool, loosens);
    TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC));
    const auto restore = qScopeGuard([] { TestClock::uninstall(); });
    QCOMPARE(QDate(2026, 12, 15).dayOfWeek(), 2);

    Plan *plan = addPlan(QStringLiteral("Office %1").arg(QTest::currentDataTag()));
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    for (int day = 1; day <= 5; ++day)
        plan->schedule()->weeklyList()->itemAt(day)->setIntervals({{9 * 3600, 17 * 3600}});
    plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
    plan->protectionActive()->setType(protectionType::Random);
    plan->protectionActive()->setRandomLength(8);
    const QString before = plan->schedule()->saveData();
    offer({edit(plan->name(), changes)});

    const QVariantMap challenge = coach()->getActionChallenge(0);
    if (!loosens) {
        QCOMPARE(challenge.value("type").toString(), QString());
        QCOMPARE(apply(), QString());
        QVERIFY(plan->schedule()->saveData() != before);
        return;
    }
    QCOMPARE(challenge.value("type").toString(), QStringLiteral("Random"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("AI Coach: Refused to weaken protected plan " + plan->name()));
    QCOMPARE(apply(), QStringLiteral("\"%1\" is protected: meet its protection to apply this change").arg(plan->name()));
    QCOMPARE(plan->schedule()->saveData(), before);

    // An Enforced plan is never loosened, whatever is typed.
    plan->protectionActive()->setType(protectionType::Enforced);
    QCOMPARE(coach()->getActionChallenge(0).value("type").toString(), QStringLiteral("Enforced"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("AI Coach: Refused to weaken protected plan " + plan->name()));
    QVERIFY(!apply(0, challenge.value("challenge").toString()).isEmpty());
    QCOMPARE(plan->schedule()->saveData(), before);

    // The plan's own challenge lets the change through.
    plan->protectionActive()->setType(protectionType::Random);
    const QString text = coach()->getActionChallenge(0).value("challenge").toString();
    QCOMPARE(text.size(), 8);
    QCOMPARE(apply(0, text), QString());
    QVERIFY(plan->schedule()->saveData() != before);
}

void TestCoachActions::previews()
{
    Plan *plan = addPlan(QStringLiteral("Week <plan>"));
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->schedule()->weeklyList()->items().at(1)->setIntervals({{32400, 61200}});
    plan->schedule()->weeklyList()->items().at(2)->setIntervals({{32400, 61200}});
    plan->rule()->setPauseCount(0);
    const QJsonObject editAction =
        edit(plan->name(), {{"weeklySchedule", QJsonObject{{"Mon", QJsonArray{"10:00-16:00"}}, {"Tue", QJsonArray{"09:00-17:00"}},
                                                           {"Wed", QJsonArray{"08:00-09:30"}}}},
                            {"pausesAllowed", 2},
                            {"screenBreak.workDurationSecs", 5400},
                            {"activeProtection", "Enforced"},
                            {"blockedApps", QJsonArray{"Steam", "Game"}}});
    const QJsonObject createAction{{"planName", "New & shiny"}, {"action", "create"},
                                   {"changes", QJsonObject{{"blockedWebsites", QJsonArray{"a.example"}},
                                                           {"timeLimit.allowedSecs", 3600},
                                                           {"weeklySchedule", QJsonObject{{"Sun", QJsonArray{"20:00-24:00"}},
                                                                                          {"Mon", QJsonArray{"21:00-23:00"}}}}}}};
    offer({editAction, createAction, edit("Missing", {})});

    QCOMPARE(coach()->getActionPreview(0),
             QStringLiteral("<b>Week &lt;plan&gt;</b>\n"
                            "  Active protection: Random -> Enforced\n"
                            "  Blocked apps: Steam, Game\n"
                            "  Pause limit: unlimited -> 2\n"
                            "  Work duration: 0s -> 90 min\n"
                            "  Mon: 09:00-17:00 -> 10:00-16:00\n"
                            "  Wed: none -> 08:00-09:30"));
    QCOMPARE(coach()->getActionPreview(1),
             QStringLiteral("<b>Create new plan: \"New &amp; shiny\"</b>\n"
                            "  Status: Disabled (you can enable it after review)\n"
                            "  Blocked websites: a.example\n"
                            "  Time limit: 1h\n"
                            "  Schedule:\n"
                            "    Mon: 21:00-23:00\n"
                            "    Sun: 20:00-24:00\n"
                            "  Protection: Random (default)"));
    QCOMPARE(coach()->getActionPreview(2), QStringLiteral("Plan \"Missing\" not found"));
    QCOMPARE(coach()->getActionPreview(3), QString());
    QCOMPARE(m_main->getCoachActionPreview(editAction), coach()->getActionPreview(0));
}

// Every fixed word of a preview goes through the chosen language.
void TestCoachActions::previewsInChosenLanguage()
{
    Plan *plan = addPlan(QStringLiteral("Evenings"));
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->rule()->setPauseCount(0);
    const QJsonObject createAction{{"planName", "Fresh"}, {"action", "create"},
                                   {"changes", QJsonObject{{"timeLimit.allowedSecs", 3600},
                                                           {"weeklySchedule", QJsonObject{{"Mon", QJsonArray{"21:00-23:00"}}}}}}};
    offer({edit(plan->name(), {{"pausesAllowed", 2}, {"weeklySchedule", QJsonObject{{"Tue", QJsonArray{"08:00-09:00"}}}}}),
           createAction});

    MarkingCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    QCOMPARE(coach()->getActionPreview(0), QStringLiteral("<b>Evenings</b>\n"
                                                          "  ja:Pause limit: ja:unlimited -> 2\n"
                                                          "  Tue: ja:none -> 08:00-09:00"));
    QCOMPARE(coach()->getActionPreview(1), QStringLiteral("<b>ja:Create new plan: \"Fresh\"</b>\n"
                                                          "  ja:Status: Disabled (you can enable it after review)\n"
                                                          "  ja:Time limit: 1h\n"
                                                          "  ja:Schedule:\n"
                                                          "    Mon: 21:00-23:00\n"
                                                          "  ja:Protection: Random (default)"));
}

void TestCoachActions::parsing()
{
    using namespace CoachPlanChanges;
    QCOMPARE(parseTimeToSecs("09:30"), 34200);
    QCOMPARE(parseTimeToSecs("9"), -1);
    QCOMPARE(parseIntervals({"09:00-17:00", "9-17", "9:00", "20:00-24:00", "17:00-09:00"}),
             (QList<QPair<int, int>>{{32400, 61200}, {72000, 86400}}));
    QCOMPARE(dayNameToIndex("Sun"), 0);
    QCOMPARE(dayNameToIndex("Sat"), 6);
    QCOMPARE(dayNameToIndex("sat"), -1);
    QCOMPARE(secondsText(45), QStringLiteral("45s"));
    QCOMPARE(secondsText(90), QStringLiteral("1 min"));
    QCOMPARE(secondsText(3600), QStringLiteral("1h"));
    QCOMPARE(secondsText(5400), QStringLiteral("90 min"));
    QCOMPARE(labelForKey("skipBreakLimitPerDay"), QStringLiteral("Skip break limit"));
    QCOMPARE(labelForKey("mood"), QStringLiteral("mood"));
}

ZELMORA_TEST_MAIN(argc, argv)
{
    // A socket name of this test's own for the add-on server.
    qputenv("USER", QByteArray("zelmora-coachactions-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    QApplication app(argc, argv);
    TestCoachActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coachactions.moc"
