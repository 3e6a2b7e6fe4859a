#include "model/PlanRuleHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "store/base/Separators.h"
#include "support/TestClock.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

static const bool g_utcZone = (qputenv("TZ", "UTC"), true);

namespace {

QString joinFields(const QStringList &fields)
{
    return Separators::joinBetween(fields, Separators::LVL_1);
}

// A rule with every stored value away from its default.
void fillRule(PlanRuleHandler &rule)
{
    rule.setType(RuleTypeEnum::LaunchLimit);
    rule.resetDailyCounts(); // the plan day is known
    rule.setLaunchesAllowed(4);
    rule.setLaunchTimeAllowed(600);
    rule.setLaunchBreakMin(120);
    rule.setLimitUnits(LimitUnitsEnum::PerWeek);
    rule.setLimitPeriod(1209600);
    rule.setLimitAllowed(7200);
    rule.setLaunchTimeOut(90);
    rule.setPauseCount(3);
    rule.setPauseLength(600);
    rule.setDeviceTimeAllowed(3000);
    rule.setDeviceBreakLength(240);
    rule.setDeviceBreakMinLength(60);
    rule.setActiveDelayLength(30);
    rule.setInactiveDelayLength(40);
    rule.setSkipCount(2);
    // counters after the allowances, which would restart them
    rule.setLaunchesUsed(2);
    rule.setLaunchTimeUsed(33);
    rule.setLaunchBreakLeft(17);
    rule.setLimitUsed(555);
    rule.setLaunchStarted(true);
    rule.setLastResetAt(QDateTime(QDate(2026, 12, 14), QTime(8, 0, 1)));
    rule.setLastCheckedAt(QDateTime(QDate(2026, 12, 15), QTime(9, 59, 59)));
    rule.setPauseCountUsed(1);
    rule.setPauseLengthUsed(77);
    rule.setDeviceTimeUsed(1234);
    rule.setDeviceBreakTimeUsed(12);
    rule.setDeviceBreakActivated(true);
    rule.setBreakStartedAt(QDateTime(QDate(2026, 12, 15), QTime(9, 58, 30), Qt::UTC));
    rule.setActiveDelayLengthLeft(9);
    rule.setInactiveDelayLengthLeft(8);
    rule.setSkipCountUsed(1);
}

// Every stored property; the names double as the table of what a copy must keep.
const QList<QByteArray> &storedProperties()
{
    static const QList<QByteArray> names{
        "type", "launchesAllowed", "launchTimeAllowed", "launchBreakMin", "limitUnits", "limitAllowed", "launchesUsed",
        "launchTimeUsed", "launchBreakLeft", "limitUsed", "launchTimeOut", "launchStarted", "limitPeriod", "lastResetAt",
        "lastCheckedAt", "pauseCount", "pauseLength", "pauseCountUsed", "pauseLengthUsed", "deviceTimeAllowed",
        "deviceBreakLength", "deviceTimeUsed", "deviceBreakTimeUsed", "deviceBreakActivated", "breakStartedAt",
        "activeDelayLength", "activeDelayLengthLeft", "inactiveDelayLength", "inactiveDelayLengthLeft",
        "deviceBreakMinLength", "skipCount", "skipCountUsed"};
    return names;
}

} // namespace

class TestPlanRuleModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0), Qt::UTC)); }
    void cleanup() { TestClock::uninstall(); }

    void defaults()
    {
        PlanRuleHandler rule;
        QCOMPARE(rule.type(), RuleTypeEnum::Undefined);
        QCOMPARE(rule.limitUnits(), LimitUnitsEnum::PerHourMin);
        QCOMPARE(rule.limitPeriod(), 3600);
        QCOMPARE(rule.limitAllowed(), 300);
        QCOMPARE(rule.launchTimeOut(), 300);
        QCOMPARE(rule.pauseLength(), 900);
        QCOMPARE(rule.property("minimalLimitPeriod").toInt(), 60);
        QCOMPARE(rule.property("minimalLimitAllowed").toInt(), 60);
        QVERIFY(!rule.lastResetAt().isValid());
        // Resetting through the property system restores the default.
        rule.setPauseLength(60);
        const QMetaProperty p = rule.metaObject()->property(rule.metaObject()->indexOfProperty("pauseLength"));
        QVERIFY(p.reset(&rule));
        QCOMPARE(rule.pauseLength(), 900);
    }

    void roundTrip()
    {
        PlanRuleHandler rule;
        fillRule(rule);
        const QString text = rule.saveData();
        const QStringList fields = Separators::split(text, Separators::LVL_1);
        QCOMPARE(fields.size(), 34);
        QCOMPARE(fields.at(0), QStringLiteral("Launches"));
        QCOMPARE(fields.at(4), QStringLiteral("Per Week"));
        QCOMPARE(fields.at(10), QStringLiteral("0"));
        QCOMPARE(fields.at(20), QStringLiteral("20261215"));
        QVERIFY(!text.endsWith(Separators::LVL_1));

        PlanRuleHandler back;
        back.loadData(text);
        for (const QByteArray &name : storedProperties())
            QVERIFY2(back.property(name) == rule.property(name), name.constData());
        QCOMPARE(back.lastCountsCheckedDate(), QDate(2026, 12, 15));
        QCOMPARE(back.lastResetAt().timeSpec(), Qt::LocalTime);
        QCOMPARE(back.saveData(), text);
    }

    void typeAndUnitWords_data()
    {
        QTest::addColumn<QString>("typeWord");
        QTest::addColumn<QString>("unitWord");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("expectedPeriod");
        QTest::newRow("per, lower case") << "per" << "Per Hour" << 3600 << int(RuleTypeEnum::TimeLimit) << 0 << 3600;
        QTest::newRow("unknown type word") << "Limit" << "Per Hour" << 3600 << int(RuleTypeEnum::Undefined) << 0 << 3600;
        QTest::newRow("empty type word") << "" << "" << 900 << int(RuleTypeEnum::Undefined) << 0 << 900;
        QTest::newRow("week in capitals raises the period") << "GOAL" << "PER WEEK" << 3600 << int(RuleTypeEnum::TimeGoal) << 2 << 604800;
        QTest::newRow("two weeks kept") << "Block" << "Per Week" << 1209600 << int(RuleTypeEnum::JustBlock) << 2 << 1209600;
        QTest::newRow("day") << "Break" << "per day" << 60 << int(RuleTypeEnum::ScreenBreak) << 1 << 86400;
        QTest::newRow("month") << "Launches" << "Per Month" << 3600 << int(RuleTypeEnum::LaunchLimit) << 3 << 2592000;
        QTest::newRow("unknown unit") << "Per" << "Per Fortnight" << 7200 << int(RuleTypeEnum::TimeLimit) << 0 << 7200;
    }
    void typeAndUnitWords()
    {
        QFETCH(QString, typeWord);
        QFETCH(QString, unitWord);
        QFETCH(int, period);
        QFETCH(int, type);
        QFETCH(int, units);
        QFETCH(int, expectedPeriod);
        QStringList fields(34, QStringLiteral("0"));
        fields[0] = typeWord;
        fields[4] = unitWord;
        fields[13] = QString::number(period);
        fields[14] = fields[15] = fields[20] = fields[26] = QString();
        PlanRuleHandler rule;
        rule.loadData(joinFields(fields));
        QCOMPARE(int(rule.type()), type);
        QCOMPARE(int(rule.limitUnits()), units);
        QCOMPARE(rule.limitPeriod(), expectedPeriod);
        if (type == RuleTypeEnum::Undefined)
            QCOMPARE(Separators::split(rule.saveData(), Separators::LVL_1).at(0), QString());
    }

    void olderLayouts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expect"); // "name=value ..."; "now" for the internal clock's now
        const QString sep = Separators::LVL_1;
        QTest::newRow("three fields: nothing read") << QStringList{"Per", "5", "6"}.join(sep) << "type=-1 launchesAllowed=0";
        QTest::newRow("five fields: missing fields read as empty")
            << QStringList{"Per", "5", "6", "7", "Per Day"}.join(sep)
            << "type=1 launchesAllowed=5 launchBreakMin=7 limitUnits=1 limitPeriod=86400 limitAllowed=300 launchTimeOut=300";
        QTest::newRow("twelve fields")
            << QStringList{"Launches", "3", "60", "30", "Per Hour", "59", "1", "2", "3", "4", "0", "45"}.join(sep)
            << "type=2 limitAllowed=300 launchesUsed=1 limitUsed=4 launchTimeOut=45 launchStarted=0 lastResetAt=now";
        QTest::newRow("fifteen fields")
            << QStringList{"Per", "0", "0", "0", "Per Hour", "600", "0", "0", "0", "100", "0", "120", "1", "1800", "x"}.join(sep)
            << "limitAllowed=600 limitUsed=100 launchTimeOut=120 launchStarted=1 limitPeriod=1800 lastResetAt=now lastCheckedAt=now";
        const QStringList base{"Break", "0", "0", "0", "Per Hour", "300", "0", "0", "0", "0", "0", "300", "0", "3600",
                               "Tue Dec 15 09:00:00 2026", "Tue Dec 15 09:30:00 2026"};
        QTest::newRow("21 fields: pauses and the check date")
            << (base + QStringList{"2", "600", "1", "45", "20261215"}).join(sep)
            << "type=3 pauseCount=2 pauseLength=600 pauseCountUsed=1 pauseLengthUsed=45 deviceTimeAllowed=0 skipCount=0";
        QTest::newRow("27 fields: screen break and its start")
            << (base + QStringList{"0", "900", "0", "0", "20261215", "3000", "240", "100", "5", "1", "Tue Dec 15 09:58:00 2026 GMT"})
                   .join(sep)
            << "deviceTimeAllowed=3000 deviceBreakLength=240 deviceTimeUsed=100 deviceBreakTimeUsed=5 deviceBreakActivated=1 "
               "activeDelayLength=0 deviceBreakMinLength=0";
        QTest::newRow("started flag must be exactly 1")
            << QStringList{"Per", "0", "0", "0", "Per Hour", "60", "0", "0", "0", "0", "0", "120", "true", "3600"}.join(sep)
            << "limitAllowed=60 launchStarted=0";
        QTest::newRow("allowance not a number")
            << QStringList{"Per", "a", "0", "0", "Per Hour", "abc", "0", "0", "0", "99999999999", "0", "120", "1", ""}.join(sep)
            << "limitAllowed=300 launchesAllowed=0 limitUsed=0 limitPeriod=3600";
    }
    void olderLayouts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expect);
        PlanRuleHandler rule;
        QSignalSpy changed(&rule, &PlanRuleHandler::changed);
        rule.loadData(text);
        const bool tooShort = Separators::split(text, Separators::LVL_1).size() <= 3;
        // The pause values emit through their own signals too; the load itself emits once.
        if (tooShort)
            QCOMPARE(changed.count(), 0);
        else
            QVERIFY(changed.count() >= 1);
        const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeLocal();
        for (const QString &check : expect.split(QLatin1Char(' '))) {
            const QStringList kv = check.split(QLatin1Char('='));
            const QVariant v = rule.property(qPrintable(kv.at(0)));
            if (kv.at(1) == u"now")
                QVERIFY2(v.toDateTime() == now, qPrintable(check));
            else
                QVERIFY2(v.toInt() == kv.at(1).toInt(), qPrintable(QStringLiteral("%1 is %2").arg(check, v.toString())));
        }
        // A string without the check date leaves the daily state unknown, so the next tick runs the daily reset.
        const qsizetype n = Separators::split(text, Separators::LVL_1).size();
        QCOMPARE(rule.lastCountsCheckedDate().isValid(), n > 20);
        if (n > 15)
            QCOMPARE(rule.lastResetAt(), QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        if (n > 26)
            QCOMPARE(rule.breakStartedAt(), QDateTime(QDate(2026, 12, 15), QTime(9, 58), Qt::UTC));
    }

    void allowanceMinimum_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("allowed");
        QTest::newRow("59") << "59" << 300;
        QTest::newRow("60") << "60" << 60;
        QTest::newRow("empty") << "" << 300;
        QTest::newRow("word") << "five" << 300;
    }
    void allowanceMinimum()
    {
        QFETCH(QString, field);
        QFETCH(int, allowed);
        PlanRuleHandler source;
        QStringList fields = Separators::split(source.saveData(), Separators::LVL_1);
        fields[5] = field;
        PlanRuleHandler rule;
        rule.loadData(joinFields(fields));
        QCOMPARE(rule.limitAllowed(), allowed);
    }

    void loadSignalsOnlyPausesSkipsAndLaunch()
    {
        PlanRuleHandler source;
        fillRule(source);
        PlanRuleHandler rule;
        rule.setLimitUsed(10);
        QSignalSpy allowed(&rule, &PlanRuleHandler::limitAllowedChanged);
        QSignalSpy type(&rule, &PlanRuleHandler::typeChanged);
        QSignalSpy pause(&rule, &PlanRuleHandler::pauseCountChanged);
        QSignalSpy skip(&rule, &PlanRuleHandler::skipCountUsedChanged);
        QSignalSpy started(&rule, &PlanRuleHandler::launchStartedChanged);
        rule.loadData(source.saveData());
        QCOMPARE(allowed.count(), 0);
        QCOMPARE(type.count(), 0);
        QCOMPARE(pause.count(), 1);
        QCOMPARE(skip.count(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(rule.limitUsed(), 555); // not restarted by the allowance it read
    }

    void allowanceRestartsCounter()
    {
        PlanRuleHandler rule;
        rule.setLimitUsed(120);
        rule.setLaunchesUsed(2);
        QSignalSpy used(&rule, &PlanRuleHandler::limitUsedChanged);
        QSignalSpy changed(&rule, &PlanRuleHandler::changed);
        rule.setLimitAllowed(600);
        QCOMPARE(rule.limitUsed(), 0);
        QCOMPARE(used.count(), 1);
        QCOMPARE(used.at(0).at(0).toInt(), 0);
        QCOMPARE(changed.count(), 1);
        rule.setLaunchesAllowed(3);
        QCOMPARE(rule.launchesUsed(), 0);
        QCOMPARE(changed.count(), 3); // the allowance and the counter
        rule.setLimitUsed(5); // counters alone are not a change of the plan
        QCOMPARE(changed.count(), 3);
    }

    void copyKeepsValues()
    {
        PlanRuleHandler source;
        fillRule(source);
        m_clock->advance(3600);
        PlanRuleHandler copy(&source, nullptr);
        for (const QByteArray &name : storedProperties())
            QVERIFY2(copy.property(name) == source.property(name), name.constData());
        QVERIFY(!copy.lastCountsCheckedDate().isValid());
        QSignalSpy changed(&copy, &PlanRuleHandler::changed);
        copy.setLimitAllowed(900); // the copy is wired like any rule
        QCOMPARE(copy.limitUsed(), 0);
        QCOMPARE(changed.count(), 1);

        PlanRuleHandler fresh;
        PlanRuleHandler copyOfFresh(&fresh, nullptr);
        QCOMPARE(copyOfFresh.lastResetAt(), UtilsFunctions::instance()->getCurrentDateTimeLocal());
    }

    void updateFrom()
    {
        PlanRuleHandler rule;
        QSignalSpy changed(&rule, &PlanRuleHandler::changed);
        rule.updateFrom(nullptr, false);
        rule.updateFrom(&rule, false);
        QCOMPARE(changed.count(), 0);

        PlanRuleHandler other;
        fillRule(other);
        rule.updateFrom(&other, false);
        QCOMPARE(changed.count(), 1);
        for (const QByteArray &name : storedProperties()) {
            if (name != "skipCount")
                QVERIFY2(rule.property(name) == other.property(name), name.constData());
        }
        QCOMPARE(rule.skipCount(), 0); // a merge without edit keeps our skip allowance
    }

    void updateFromPreservingCounters()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::TimeLimit);
        rule.setLimitUsed(200);
        rule.setPauseCountUsed(1);
        PlanRuleHandler edited;
        edited.setType(RuleTypeEnum::TimeLimit);
        edited.setLimitAllowed(600);
        edited.setSkipCount(3);
        QSignalSpy changed(&rule, &PlanRuleHandler::changed);
        rule.updateFrom(&edited, true);
        QCOMPARE(rule.limitAllowed(), 600);
        QCOMPARE(rule.limitUsed(), 200);
        QCOMPARE(rule.pauseCountUsed(), 1);
        QCOMPARE(rule.skipCount(), 3);
        QCOMPARE(changed.count(), 1);
    }

    void resetTime()
    {
        PlanRuleHandler rule;
        fillRule(rule);
        m_clock->setSystemUtc(QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC)); // only the system clock moves
        rule.resetTime();
        QCOMPARE(rule.limitUsed(), 0);
        QCOMPARE(rule.launchesUsed(), 0);
        QCOMPARE(rule.launchStarted(), false);
        QCOMPARE(rule.deviceBreakActivated(), false);
        QCOMPARE(rule.activeDelayLengthLeft(), 0);
        QVERIFY(!rule.breakStartedAt().isValid());
        QCOMPARE(rule.skipCountUsed(), 1);
        QCOMPARE(rule.skipCount(), 2);
        QCOMPARE(rule.limitAllowed(), 7200);
        QCOMPARE(rule.lastResetAt(), UtilsFunctions::instance()->getCurrentDateTimeLocal());
        QCOMPARE(rule.lastCheckedAt(), rule.lastResetAt());
        QVERIFY(!rule.lastCountsCheckedDate().isValid());
        QCOMPARE(rule.tick(false, false, false), QStringLiteral("ResetDailyCounts"));
    }

    void words_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("action");
        QTest::newRow("undefined") << int(RuleTypeEnum::Undefined) << "Session" << "" << "";
        QTest::newRow("block") << int(RuleTypeEnum::JustBlock) << "Focus session" << "Blacklist" << "Block";
        QTest::newRow("time limit") << int(RuleTypeEnum::TimeLimit) << "Session" << "Limit List" << "Time Limit";
        QTest::newRow("launch limit") << int(RuleTypeEnum::LaunchLimit) << "Session" << "Limit List" << "Launch Limit";
        QTest::newRow("screen break") << int(RuleTypeEnum::ScreenBreak) << "Session" << "Break" << "Screen Break";
        QTest::newRow("goal") << int(RuleTypeEnum::TimeGoal) << "Session" << "Goal List" << "Goal";
    }
    void words()
    {
        QFETCH(int, type);
        QFETCH(QString, session);
        QFETCH(QString, list);
        QFETCH(QString, action);
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::Type(type));
        QCOMPARE(rule.sessionWord(), session);
        QCOMPARE(rule.blackListName(), list);
        QCOMPARE(rule.actionWord(), action);
    }

    void cloudRoundTrip()
    {
        PlanRuleHandler rule;
        fillRule(rule);
        QJsonObject object{{"ruleType", "stale"}, {"name", "kept"}};
        rule.saveDataParseServer(object);
        QCOMPARE(object.value("ruleType").toString(), QStringLiteral("Launches"));
        QCOMPARE(object.value("focusTimeType").toString(), QStringLiteral("Launches"));
        QCOMPARE(object.value("focusTimeTimePeriod").toString(), QStringLiteral("Per Week"));
        QCOMPARE(object.value("name").toString(), QStringLiteral("kept"));
        QCOMPARE(object.value("version").toInt(), 2);
        QVERIFY(object.value("launchStarted").isBool());
        QCOMPARE(object.value("lastCountsCheckedDate").toString(), QStringLiteral("20261215"));
        QVERIFY(!object.contains("pauseCount"));

        // Through text, as the cloud sends it.
        const QJsonObject received = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
        PlanRuleHandler back;
        QSignalSpy changed(&back, &PlanRuleHandler::changed);
        back.loadDataParseServer(received);
        QCOMPARE(changed.count(), 1);
        const QList<QByteArray> cloudKeys{"type", "limitUnits", "launchesAllowed", "launchTimeAllowed", "launchTimeOut",
                                          "launchStarted", "launchBreakMin", "launchesUsed", "launchTimeUsed", "launchBreakLeft",
                                          "limitAllowed", "limitUsed", "limitPeriod", "deviceTimeAllowed", "deviceBreakLength",
                                          "deviceTimeUsed", "deviceBreakTimeUsed", "deviceBreakActivated", "deviceBreakMinLength",
                                          "breakStartedAt", "lastResetAt", "lastCheckedAt"};
        for (const QByteArray &name : cloudKeys)
            QVERIFY2(back.property(name) == rule.property(name), name.constData());
        QCOMPARE(back.lastCountsCheckedDate(), QDate(2026, 12, 15));
        QCOMPARE(back.lastResetAt().timeSpec(), Qt::LocalTime);
        QCOMPARE(back.lastResetAt().time(), QTime(8, 0, 1));
        QCOMPARE(back.pauseCount(), 0); // not among the cloud keys
    }

    void cloudReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expect");
        QTest::newRow("word cases and raised period")
            << QByteArray(R"({"focusTimeType":"per","focusTimeTimePeriod":"PER DAY","limitPeriod":3600})")
            << "type=1 limitUnits=1 limitPeriod=86400";
        QTest::newRow("rule type key is not read")
            << QByteArray(R"({"ruleType":"Block"})") << "type=-1 limitUnits=0 limitPeriod=0 limitAllowed=0 launchTimeOut=0";
        QTest::newRow("numbers that are not whole")
            << QByteArray(R"({"focusTimeType":"Goal","limitAllowed":300.5,"limitUsed":"12","launchesUsed":3e10,"launchStarted":1})")
            << "type=4 limitAllowed=0 limitUsed=0 launchesUsed=0 launchStarted=0";
        QTest::newRow("month") << QByteArray(R"({"focusTimeType":"Break","focusTimeTimePeriod":"Per month","limitPeriod":5184000})")
                               << "type=3 limitUnits=3 limitPeriod=5184000";
    }
    void cloudReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expect);
        PlanRuleHandler rule;
        rule.loadDataParseServer(QJsonDocument::fromJson(json).object());
        for (const QString &check : expect.split(QLatin1Char(' '))) {
            const QStringList kv = check.split(QLatin1Char('='));
            const int v = rule.property(qPrintable(kv.at(0))).toInt();
            QVERIFY2(v == kv.at(1).toInt(), qPrintable(QStringLiteral("%1 is %2").arg(check).arg(v)));
        }
    }

    void cloudDatesAndDailyReset()
    {
        // A plan received from the cloud is built fresh.
        PlanRuleHandler rule;
        const QDateTime before(QDate(2026, 12, 14), QTime(7, 0));
        rule.setLastResetAt(before);

        rule.loadDataParseServer(QJsonDocument::fromJson(R"({"focusTimeType":"Launches"})").object());
        QCOMPARE(rule.lastResetAt(), before); // missing key: kept
        QCOMPARE(rule.lastCountsCheckedDate(), QDate(2026, 12, 14));
        QCOMPARE(rule.tick(false, false, false), QStringLiteral("ResetDailyCounts"));

        rule.loadDataParseServer(QJsonDocument::fromJson(R"({"focusTimeType":"Per","lastResetAt":"","limitUsed":5})").object());
        QVERIFY(!rule.lastResetAt().isValid());
        QTest::failOnWarning(QRegularExpression("^Last reset not valid")); // a repair, not a fault
        QCOMPARE(rule.resetIfNewPeriod(), 0);
        QCOMPARE(rule.lastResetAt(), QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

QTEST_GUILESS_MAIN(TestPlanRuleModel)
#include "tst_planrulemodel.moc"
