#include "model/schedule/PlanScheduleHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using Pairs = QList<QPair<int, int>>;

static const QString F = QStringLiteral("|A^S^D|");
static const QString D = QStringLiteral("|F^G^H|");
static const QString Z = QStringLiteral("|Z^X^C|");

static Pairs pairsOf(const TimeLine *tl)
{
    Pairs out;
    for (const TimeLineInterval *iv : tl->intervalList()->items())
        out.append({iv->start(), iv->end()});
    return out;
}

static QList<Pairs> daysOf(const PlanScheduleHandler &s)
{
    QList<Pairs> out;
    for (const DayScheduleItem *d : s.dayList()->items())
        out.append(pairsOf(d->timeline()));
    return out;
}

static QList<Pairs> weekOf(const PlanScheduleHandler &s)
{
    QList<Pairs> out;
    for (const TimeLine *tl : s.weeklyList()->items())
        out.append(pairsOf(tl));
    return out;
}

// The stored properties of the string, by name.
static const QList<QByteArray> kStored = {
    "style", "quickTimeTotal", "quickTimeLeft", "quickBreakEnabled", "quickBreakTime", "quickBreakLeft",
    "scheduleEndDateEnabled", "scheduleEndDate", "pomodoroCount", "pomodoroDuration", "pomodoroShortBreak",
    "pomodoroLongBreak", "pomodoroCurrentTime", "quickReshow", "autoEnable", "quickPrompt", "pomodoroBreakScreen",
    "pomodoroWaitForUser", "scheduledStart", "scheduledStartDays", "scheduledStartTime", "planStartedDateTimeUtc",
    "quickDelayEnabled", "quickDelayTime", "quickDelayLeft", "countdownWhenOff", "pomodoroLongBreakEvery",
    "activeProtectionRunUpMins"};

static QString withField(const QString &text, int field, const QString &value)
{
    QStringList parts = text.split(F);
    parts[field] = value;
    return parts.join(F);
}

// The first `fields` fields of a string, each with its separator.
static QString firstFields(const QString &text, int fields)
{
    return QStringList(text.split(F).mid(0, fields)).join(F) + F;
}

class TestScheduleString : public QObject
{
    Q_OBJECT

    // Every stored value away from its default, so a field read from the wrong place shows.
    static void fillSample(PlanScheduleHandler &s)
    {
        s.setStyle(scheduleStyle::DaySequence);
        s.setQuickTimeTotal(7200);
        s.setQuickTimeLeft(7000);
        s.setQuickBreakEnabled(true);
        s.setQuickBreakTime(420);
        s.setQuickBreakLeft(410);
        s.setScheduleEndDateEnabled(true);
        s.setScheduleEndDate(QDateTime(QDate(2025, 3, 17), QTime(18, 30), Qt::OffsetFromUTC, 3600));
        s.setPomodoroCount(6);
        s.setPomodoroDuration(1800);
        s.setPomodoroShortBreak(240);
        s.setPomodoroLongBreak(900);
        s.setPomodoroCurrentTime(77);
        s.setQuickReshow(true);
        s.setAutoEnable(true);
        s.setQuickPrompt(false);
        s.setPomodoroBreakScreen(true);
        s.setPomodoroWaitForUser(true);
        s.setScheduledStart(true);
        s.setScheduledStartDays(65);
        s.setScheduledStartTime(615);
        s.setPlanStartedDateTimeUtc(QDateTime(QDate(2021, 8, 11), QTime(19, 15, 51), Qt::UTC));
        s.setQuickDelayEnabled(true);
        s.setQuickDelayTime(120);
        s.setQuickDelayLeft(60);
        s.setCountdownWhenOff(false);
        s.setPomodoroLongBreakEvery(3);
        s.setActiveProtectionRunUpMins(45);
        s.setOfficeHoursPreset();
        s.weeklyList()->itemAt(6)->setIntervals({{3600, 7230}}); // seconds are not kept
        s.updateDaySequenceCount(3);
        s.dayList()->itemAt(0)->timeline()->createInterval(0, 86400);
        s.dayList()->itemAt(2)->timeline()->createInterval(600, 1200);
        s.dayList()->itemAt(2)->timeline()->createInterval(3600, 4200);
        s.dayList()->itemAt(1)->setSelected(true);
    }

    static void compareStored(const PlanScheduleHandler &a, const PlanScheduleHandler &b, const QList<QByteArray> &except = {})
    {
        for (const QByteArray &name : kStored) {
            if (except.contains(name))
                continue;
            const QVariant va = a.property(name.constData());
            const QVariant vb = b.property(name.constData());
            if (va != vb)
                QFAIL(qPrintable(QStringLiteral("%1: %2 != %3").arg(QLatin1String(name), va.toString(), vb.toString())));
        }
    }

private slots:
    void init() { m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), 3600); }
    void cleanup()
    {
        TestClock::uninstall();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A run with a length of its own keeps the plan's own length beside it,
    // through a save and a load, until the run ends; a string without that
    // field has none.
    void runLengthOfItsOwn()
    {
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Quick);
        s.setQuickTimeTotal(1500);
        s.setQuickTimeForRun(300);
        s.setQuickTimeForRun(600); // an extension keeps the plan's own length
        QCOMPARE(s.quickTimeTotal(), 600);
        PlanScheduleHandler back;
        back.loadData(s.saveData());
        QCOMPARE(back.quickTimeTotal(), 600);
        QCOMPARE(back.quickTimeOwn(), 1500);
        back.endRunTime();
        QCOMPARE(back.quickTimeTotal(), 1500);
        QCOMPARE(back.quickTimeOwn(), 0);

        PlanScheduleHandler older;
        older.loadData(firstFields(s.saveData(), 32));
        QCOMPARE(older.quickTimeTotal(), 600);
        QCOMPARE(older.quickTimeOwn(), 0);
    }

    void roundTrip()
    {
        PlanScheduleHandler src;
        fillSample(src);
        const QString text = src.saveData();
        QCOMPARE(text.split(F).size(), 34);
        QVERIFY(text.endsWith(F));

        PlanScheduleHandler back;
        QSignalSpy changed(&back, &PlanScheduleHandler::changed);
        QSignalSpy styleSignal(&back, &PlanScheduleHandler::styleChanged);
        back.loadData(text);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(styleSignal.count(), 0); // stored directly
        compareStored(src, back);
        QList<Pairs> week = weekOf(src);
        week[6] = Pairs{{3600, 7200}};
        QCOMPARE(weekOf(back), week);
        QCOMPARE(daysOf(back), daysOf(src));
        QCOMPARE(back.daySequenceDaysCount(), 3);
        for (const DayScheduleItem *d : back.dayList()->items()) {
            QVERIFY(!d->selected());
            QCOMPARE(d->parent(), &back);
        }
        PlanScheduleHandler again;
        again.loadData(back.saveData());
        QCOMPARE(again.saveData(), back.saveData());
    }

    void fieldForms()
    {
        PlanScheduleHandler s;
        fillSample(s);
        const QStringList f = s.saveData().split(F);
        QCOMPARE(f.at(0), QStringLiteral("DaySequence"));
        QCOMPARE(f.at(3), QStringLiteral("1"));
        QCOMPARE(f.at(6), D + "32400:61200" + Z + D + "32400:61200" + Z + D + "32400:61200" + Z + D + "32400:61200" + Z
                              + D + "32400:61200" + Z + D + "3600:7230" + Z + D);
        QCOMPARE(f.at(18), QStringLiteral("0"));
        QCOMPARE(f.at(23), QStringLiteral("Wed Aug 11 19:15:51 2021 GMT"));
        QCOMPARE(f.at(27), QStringLiteral("3"));
        QCOMPARE(f.at(28), "0:86400" + Z + D + D + "600:1200" + Z + "3600:4200" + Z + D);
        QCOMPARE(f.at(29), QStringLiteral("0"));
        QCOMPARE(f.at(31), QStringLiteral("45"));
        s.setStyle(scheduleStyle::Type(0));
        QCOMPARE(s.saveData().split(F).at(0), QString());
    }

    // The shape of the built-in templates: 31 fields, local text dates.
    void templateString()
    {
        const QString week = "0:86400" + Z + D + "0:86400" + Z + D + D + D + D + D + D;
        QString days;
        for (int i = 0; i < 30; ++i)
            days += D;
        const QString text = "Weekly" + F + "300" + F + "300" + F + "0" + F + "0" + F + "0" + F + week + F + "0" + F
            + "Sun Apr 7 13:50:44 2019" + F + "4" + F + "1500" + F + "300" + F + "86400" + F + "0" + F + "0" + F + "1" + F
            + "1" + F + "0" + F + "0" + F + "0" + F + "0" + F + "62" + F + "540" + F + "Sun Apr 7 13:50:44 2019" + F + "0" + F
            + "300" + F + "0" + F + "30" + F + days + F + "1" + F + "4" + F;
        PlanScheduleHandler s;
        s.setActiveProtectionRunUpMins(5);
        s.loadData(text);
        QCOMPARE(s.style(), scheduleStyle::Weekly);
        QCOMPARE(s.quickBreakTime(), 300); // 0 stands for the default
        QCOMPARE(pairsOf(s.weeklyList()->itemAt(0)), (Pairs{{0, 86400}}));
        QCOMPARE(pairsOf(s.weeklyList()->itemAt(1)), (Pairs{{0, 86400}}));
        QCOMPARE(pairsOf(s.weeklyList()->itemAt(2)), Pairs{});
        QCOMPARE(s.scheduleEndDate(), QDateTime(QDate(2019, 4, 7), QTime(13, 50, 44)));
        QCOMPARE(s.pomodoroLongBreak(), 86400);
        QVERIFY(s.autoEnable());
        QVERIFY(s.quickPrompt());
        QCOMPARE(s.daySequenceDaysCount(), 30);
        QCOMPARE(s.daySequence()->count(), 30);
        QVERIFY(s.countdownWhenOff());
        QCOMPARE(s.pomodoroLongBreakEvery(), 4);
        QCOMPARE(s.activeProtectionRunUpMins(), 5); // field 31 absent
    }

    void olderStrings_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<QList<QByteArray>>("kept"); // keep the target's value
        QTest::addColumn<int>("days");
        const QList<QByteArray> defaults = {"autoEnable", "quickPrompt", "pomodoroBreakScreen", "pomodoroWaitForUser",
                                            "scheduledStart", "scheduledStartDays", "scheduledStartTime", "planStartedDateTimeUtc"};
        QTest::newRow("31 fields") << 31 << QList<QByteArray>{"activeProtectionRunUpMins"} << 3;
        QTest::newRow("30 fields") << 30 << QList<QByteArray>{"activeProtectionRunUpMins", "pomodoroLongBreakEvery"} << 3;
        QTest::newRow("29 fields") << 29 << QList<QByteArray>{"activeProtectionRunUpMins", "pomodoroLongBreakEvery", "countdownWhenOff"} << 3;
        QTest::newRow("15 fields") << 15
                                   << (QList<QByteArray>{"activeProtectionRunUpMins", "pomodoroLongBreakEvery", "countdownWhenOff",
                                                         "quickDelayEnabled", "quickDelayTime", "quickDelayLeft"} + defaults)
                                   << 30;
        QTest::newRow("12 fields") << 12
                                   << (QList<QByteArray>{"activeProtectionRunUpMins", "pomodoroLongBreakEvery", "countdownWhenOff",
                                                         "quickDelayEnabled", "quickDelayTime", "quickDelayLeft", "pomodoroCurrentTime",
                                                         "quickReshow", "pomodoroLongBreak"} + defaults)
                                   << 30;
    }
    void olderStrings()
    {
        QFETCH(int, fields);
        QFETCH(QList<QByteArray>, kept);
        QFETCH(int, days);
        PlanScheduleHandler src;
        fillSample(src);
        PlanScheduleHandler s;
        s.loadData(firstFields(src.saveData(), fields));
        compareStored(src, s, kept);
        QCOMPARE(s.daySequence()->count(), days);
        if (kept.contains("scheduledStart")) {
            QVERIFY(!s.autoEnable());
            QVERIFY(s.quickPrompt());
            QCOMPARE(s.scheduledStartDays(), 62);
            QCOMPARE(s.scheduledStartTime(), 540);
            QCOMPARE(s.planStartedDateTimeUtc(), UtilsFunctions::instance()->getCurrentDateTimeUtc());
        }
        if (fields == 12)
            QCOMPARE(s.pomodoroLongBreak(), 60); // field 12 missing reads 0, raised to the minimum
        PlanScheduleHandler untouched;
        const QString before = untouched.saveData();
        untouched.loadData(firstFields(src.saveData(), 10)); // 11 parts: ignored
        QCOMPARE(untouched.saveData(), before);
    }

    // Earlier layouts put the day list straight after the last field they had.
    void shortLayoutDayList()
    {
        PlanScheduleHandler src;
        fillSample(src);
        const QStringList f = src.saveData().split(F);
        const QString text = QStringList(f.mid(0, 23)).join(F) + F + f.at(28); // 24 parts
        PlanScheduleHandler s;
        m_clock->advance(90);
        s.loadData(text);
        QCOMPARE(s.planStartedDateTimeUtc(), UtilsFunctions::instance()->getCurrentDateTimeUtc());
        QCOMPARE(daysOf(s), daysOf(src));
        QCOMPARE(s.scheduledStartTime(), 615);
    }

    void fieldEdgeCases_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("duration 30") << 10 << "30" << QByteArray("pomodoroDuration") << QVariant(60);
        QTest::newRow("short break 30") << 11 << "30" << QByteArray("pomodoroShortBreak") << QVariant(60);
        QTest::newRow("long break 30") << 12 << "30" << QByteArray("pomodoroLongBreak") << QVariant(60);
        QTest::newRow("break time 0") << 4 << "0" << QByteArray("quickBreakTime") << QVariant(300);
        QTest::newRow("break time abc") << 4 << "abc" << QByteArray("quickBreakTime") << QVariant(300);
        QTest::newRow("delay time 0") << 25 << "0" << QByteArray("quickDelayTime") << QVariant(300);
        QTest::newRow("total too big") << 1 << "99999999999" << QByteArray("quickTimeTotal") << QVariant(0);
        QTest::newRow("clock 1") << 29 << "1" << QByteArray("countdownWhenOff") << QVariant(true);
        QTest::newRow("clock x") << 29 << "x" << QByteArray("countdownWhenOff") << QVariant(true);
        QTest::newRow("clock empty") << 29 << "" << QByteArray("countdownWhenOff") << QVariant(true);
        QTest::newRow("clock 0") << 29 << "0" << QByteArray("countdownWhenOff") << QVariant(false);
        QTest::newRow("reshow 2") << 14 << "2" << QByteArray("quickReshow") << QVariant(true);
        QTest::newRow("break enabled 2") << 3 << "2" << QByteArray("quickBreakEnabled") << QVariant(false);
        QTest::newRow("style wrong case") << 0 << "weekly" << QByteArray("style") << QVariant::fromValue(scheduleStyle::Undefined);
        QTest::newRow("style empty") << 0 << "" << QByteArray("style") << QVariant::fromValue(scheduleStyle::Undefined);
        QTest::newRow("style Pomodoro") << 0 << "Pomodoro" << QByteArray("style") << QVariant::fromValue(scheduleStyle::Pomodoro);
        QTest::newRow("end date unreadable") << 8 << "soon" << QByteArray("scheduleEndDate") << QVariant(QDateTime());
    }
    void fieldEdgeCases()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        PlanScheduleHandler src;
        fillSample(src);
        PlanScheduleHandler s;
        s.loadData(withField(src.saveData(), field, value));
        QCOMPARE(s.property(property.constData()), expected);
    }

    void startStampUnreadableIsNow()
    {
        PlanScheduleHandler src;
        fillSample(src);
        PlanScheduleHandler s;
        m_clock->advance(30);
        s.loadData(withField(src.saveData(), 23, "yesterday"));
        QCOMPARE(s.planStartedDateTimeUtc(), UtilsFunctions::instance()->getCurrentDateTimeUtc());
    }

    void dayListField()
    {
        PlanScheduleHandler src;
        fillSample(src);
        PlanScheduleHandler s;
        s.loadData(withField(src.saveData(), 28, D));
        QCOMPARE(daysOf(s), QList<Pairs>{Pairs{}});
        QCOMPARE(s.daySequenceDaysCount(), 1);

        PlanScheduleHandler keeps;
        keeps.loadData(withField(withField(src.saveData(), 28, QString()), 27, "12"));
        QCOMPARE(keeps.daySequence()->count(), 30);
        QCOMPARE(keeps.daySequenceDaysCount(), 12); // as read; the list did not change
    }

    void readingAppendsIntervals()
    {
        PlanScheduleHandler src;
        fillSample(src);
        PlanScheduleHandler s;
        s.weeklyList()->itemAt(1)->createInterval(0, 600);
        s.loadData(src.saveData());
        QCOMPARE(pairsOf(s.weeklyList()->itemAt(1)), (Pairs{{0, 600}, {32400, 61200}}));
    }

    void emptyTextChangesNothing()
    {
        PlanScheduleHandler s;
        QSignalSpy changed(&s, &PlanScheduleHandler::changed);
        const QString before = s.saveData();
        s.loadData(QString());
        s.loadData(QStringLiteral("Quick|A^S^D|900|A^S^D|"));
        QCOMPARE(s.saveData(), before);
        QCOMPARE(changed.count(), 0);
    }

    // ---- cloud JSON

    void jsonRoundTrip()
    {
        PlanScheduleHandler src;
        fillSample(src);
        QJsonObject json{{"name", "Focus"}, {"quickTimeTotal", "stale"}};
        src.saveDataParseServer(json);
        QCOMPARE(json.size(), 32); // 31 keys plus the plan's own
        QCOMPARE(json.value("name").toString(), QStringLiteral("Focus"));
        QCOMPARE(json.value("quickTimeTotal").toInt(), 7200);
        QCOMPARE(json.value("scheduleType").toString(), QStringLiteral("DaySequence"));
        QCOMPARE(json.value("scheduleEndDate").toString(), QStringLiteral("20250317"));
        QCOMPARE(json.value("startedDateTime").toString(), QStringLiteral("2021-08-11T19:15:51Z"));
        QCOMPARE(json.value("quickUseClock").toBool(), false);
        QCOMPARE(json.value("daySequence").toString(), src.saveData().split(F).at(28));

        // Through text, as the cloud sends it.
        const QJsonObject received = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
        PlanScheduleHandler back;
        QSignalSpy changed(&back, &PlanScheduleHandler::changed);
        QTest::ignoreMessage(QtInfoMsg, "loadDataParseServer");
        back.loadDataParseServer(received);
        QCOMPARE(changed.count(), 0);
        compareStored(src, back, {"scheduleEndDate", "pomodoroCurrentTime"});
        QCOMPARE(back.pomodoroCurrentTime(), 77);
        QCOMPARE(back.scheduleEndDate(), QDateTime(QDate(2025, 3, 17), QTime(0, 0)));
        QCOMPARE(back.scheduleEndDate().timeSpec(), Qt::LocalTime);
        QCOMPARE(weekOf(back), (weekOf(src).mid(0, 6) + QList<Pairs>{Pairs{{3600, 7200}}}));
        QCOMPARE(daysOf(back), daysOf(src));
        QCOMPARE(back.daySequenceDaysCount(), 3);
    }

    void jsonMissingKeys()
    {
        PlanScheduleHandler s;
        fillSample(s);
        const QDateTime started = s.planStartedDateTimeUtc();
        QTest::ignoreMessage(QtInfoMsg, "loadDataParseServer");
        QTest::ignoreMessage(QtWarningMsg, "Cannot parse weeklyTimeLines \"\"");
        s.loadDataParseServer(QJsonObject());
        QCOMPARE(s.style(), scheduleStyle::Undefined);
        QVERIFY(!s.quickPrompt()); // the string reader's default would be true
        QVERIFY(s.countdownWhenOff());
        QCOMPARE(s.daySequence()->count(), 0);
        QCOMPARE(s.daySequenceDaysCount(), 0);
        QCOMPARE(s.quickTimeTotal(), 0);
        QCOMPARE(s.quickDelayTime(), 300);
        QCOMPARE(s.quickBreakTime(), 300);
        QCOMPARE(s.pomodoroDuration(), 0); // no minimum here
        QCOMPARE(s.scheduledStartDays(), 62);
        QCOMPARE(s.scheduledStartTime(), 540);
        QVERIFY(!s.scheduleEndDate().isValid());
        QCOMPARE(s.planStartedDateTimeUtc(), started);
        QCOMPARE(s.activeProtectionRunUpMins(), 45);
        QCOMPARE(pairsOf(s.weeklyList()->itemAt(1)), (Pairs{{32400, 61200}})); // kept
    }

    void jsonBadValues()
    {
        PlanScheduleHandler s;
        const QString threeDays = "0:600" + Z + D + D + D;
        const QJsonObject json{{"weeklyTimeLines", threeDays},
                               {"quickTimeTotal", 12.5},
                               {"quickTimeLeft", "600"},
                               {"quickBreakEnabled", 1},
                               {"startedDateTime", "not a date"},
                               {"scheduleType", "Quick"},
                               {"daySequence", "0:60" + Z + D + D}};
        const QDateTime started = s.planStartedDateTimeUtc();
        QTest::ignoreMessage(QtInfoMsg, "loadDataParseServer");
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Cannot parse weeklyTimeLines \"" + threeDays + "\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable startedDateTime"));
        s.loadDataParseServer(json);
        QCOMPARE(s.style(), scheduleStyle::Quick);
        QCOMPARE(s.quickTimeTotal(), 0);
        QCOMPARE(s.quickTimeLeft(), 0);
        QVERIFY(!s.quickBreakEnabled());
        QCOMPARE(s.planStartedDateTimeUtc(), started);
        for (const TimeLine *tl : s.weeklyList()->items())
            QCOMPARE(tl->intervalCount(), 0);
        QCOMPARE(daysOf(s), (QList<Pairs>{Pairs{{0, 60}}, Pairs{}}));
        QCOMPARE(s.daySequenceDaysCount(), 2);
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

QTEST_GUILESS_MAIN(TestScheduleString)
#include "tst_schedulestring.moc"
