#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "store/base/Separators.h"
#include "support/TestClock.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_planstring {

using S = PlanStatusEnum;

namespace {

const QDateTime kStart(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);

QString protectionText(const PlanProtectionHandler *p)
{
    return QStringLiteral("%1|%2|%3|%4").arg(int(p->type())).arg(p->password()).arg(p->randomLength()).arg(p->perfectPassword());
}

QString dateTimeText(const QDateTime &value)
{
    // Stored to the second.
    return value.isValid() ? QString::number(value.toSecsSinceEpoch()) : QStringLiteral("invalid");
}

// Every value the plan string carries, keyed by its first field.
QMap<int, QString> snapshot(const Plan &plan)
{
    QMap<int, QString> m;
    m[0] = plan.uuid();
    m[1] = plan.name();
    m[2] = protectionText(plan.protectionStandby());
    m[5] = protectionText(plan.protectionActive());
    m[8] = protectionText(plan.protectionPause());
    m[17] = plan.applicationsHandler()->saveData();
    m[18] = plan.websitesHandler()->saveData();
    m[19] = plan.rule()->saveData();
    m[20] = plan.schedule()->saveData();
    m[21] = QString::number(int(plan.planStatus()));
    m[23] = plan.statusChangeDate().toString(Qt::ISODate);
    m[24] = QString::number(plan.showTimer());
    m[25] = protectionText(plan.protectionAllowlist());
    m[28] = QString::number(plan.timerX());
    m[29] = QString::number(plan.timerY());
    m[30] = QString::number(int(plan.websiteBlockAction()));
    m[31] = QString::number(int(plan.appBlockAction()));
    m[32] = QString::number(int(plan.blockingType()));
    m[33] = plan.timerScreenName();
    m[34] = QString::number(plan.savedToCloud());
    m[35] = QString::number(plan.webPunisherEnabled());
    m[36] = QString::number(plan.punisherMaxBlocks());
    m[37] = QString::number(plan.punisherRecentBlocks());
    m[38] = QString::number(plan.punisherTimeout());
    m[39] = QString::number(plan.punisherDuration());
    m[40] = dateTimeText(plan.punisherBlockedAt());
    m[41] = QString::number(plan.punisherActive());
    m[42] = QString::number(plan.notifyStatus());
    m[43] = QString::number(plan.notifyUsage());
    m[44] = QString::number(plan.notifyStarting());
    m[45] = QString::number(plan.notifyEnding());
    m[46] = QString::number(plan.notifyIntervals());
    m[47] = plan.description();
    m[49] = QString::number(plan.appPunisherEnabled());
    m[50] = dateTimeText(plan.statusChangedAt());
    m[51] = QString::number(plan.idleTimeout());
    m[52] = QString::fromUtf8(QJsonDocument::fromVariant(plan.syncDevices()).toJson(QJsonDocument::Compact));
    m[53] = dateTimeText(plan.createdAt());
    m[54] = dateTimeText(plan.firstEnabledAt());
    m[55] = dateTimeText(plan.enabledAt());
    m[56] = protectionText(plan.protectionSkipBreak());
    m[59] = protectionText(plan.protectionDisabled());
    const PlanProtectionHandler *overrides[] = {plan.protectionStandby(),   plan.protectionActive(),
                                                plan.protectionPause(),     plan.protectionAllowlist(),
                                                plan.protectionSkipBreak(), plan.protectionDisabled()};
    for (int i = 0; i < 6; ++i)
        m[62 + i] = QString::number(overrides[i]->allowPartnerOverride());
    return m;
}

int lastFieldOf(int first)
{
    switch (first) {
    case 2: case 5: case 8: case 25: case 56: case 59: return first + 2;
    default: return first;
    }
}

// The fewest fields from which the reader takes a value (by its first field):
// a field added by a later layout is taken only from that layout on, even
// where a shorter string already reaches it. From 27 fields the allowlist
// protection is taken without its length.
int fewestFieldsToRead(int first)
{
    static const QMap<int, int> later{{24, 25}, {25, 27}, {28, 30}, {29, 30}, {30, 32}, {31, 32}, {32, 33},
                                      {33, 34}, {34, 35}, {35, 42}, {36, 42}, {37, 42}, {38, 42}, {39, 42},
                                      {40, 42}, {41, 42}, {42, 47}, {43, 47}, {44, 47}, {45, 47}, {46, 47},
                                      {47, 48}, {49, 50}, {50, 51}, {51, 52}};
    return later.value(first, lastFieldOf(first) + 1);
}

// A plan whose every stored value differs from the default.
void fillRich(Plan &plan)
{
    plan.setName(QStringLiteral("Deep work"));
    plan.setDescription(QStringLiteral("No distractions, please"));
    plan.protectionStandby()->setType(protectionType::Password);
    plan.protectionStandby()->setPassword(QStringLiteral("standby-pw"));
    plan.protectionActive()->setRandomLength(10);
    plan.protectionActive()->setPerfectPassword(true);
    plan.protectionPause()->setType(protectionType::Enforced);
    plan.protectionAllowlist()->setType(protectionType::Password);
    plan.protectionAllowlist()->setPassword(QStringLiteral("allow"));
    plan.protectionSkipBreak()->setType(protectionType::Random);
    plan.protectionSkipBreak()->setRandomLength(6);
    plan.protectionDisabled()->setType(protectionType::Password);
    plan.protectionDisabled()->setPassword(QStringLiteral("off"));
    for (PlanProtectionHandler *p : {plan.protectionStandby(), plan.protectionActive(), plan.protectionPause(),
                                     plan.protectionAllowlist(), plan.protectionSkipBreak(), plan.protectionDisabled()})
        p->setAllowPartnerOverride(false);
    plan.applicationsHandler()->setName(QStringLiteral("apps"));
    plan.applicationsHandler()->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("game"));
    plan.websitesHandler()->appendTarget(true, QStringLiteral("URL"), QStringLiteral("example.org"));
    plan.websitesHandler()->appendTarget(false, QStringLiteral("URL"), QStringLiteral("docs.example.org"));
    plan.rule()->setType(RuleTypeEnum::TimeLimit);
    plan.rule()->setLimitAllowed(1200);
    plan.schedule()->setStyle(scheduleStyle::Pomodoro);
    plan.schedule()->setPomodoroDuration(1000);
    plan.updatePlanStatus(S::Break);
    plan.setShowTimer(true);
    plan.setTimerX(120);
    plan.setTimerY(240);
    plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseWindow);
    plan.setAppBlockAction(ApplicationBlockActionEnum::Hide);
    plan.setBlockingType(BlockingTypeEnum::BlockComputer);
    plan.setTimerScreenName(QStringLiteral("HDMI-1"));
    plan.setSavedToCloud(true);
    plan.setWebPunisherEnabled(true);
    plan.setPunisherMaxBlocks(5);
    plan.setPunisherRecentBlocks(2);
    plan.setPunisherTimeout(120);
    plan.setPunisherDuration(900);
    plan.setPunisherBlockedAt(kStart.addSecs(-30));
    plan.setPunisherActive(true);
    plan.setNotifyStatus(false);
    plan.setNotifyUsage(false);
    plan.setNotifyEnding(false);
    plan.setNotifyIntervals(true);
    plan.setAppPunisherEnabled(true);
    plan.setIdleTimeout(false);
    plan.setSyncDevices({{QStringLiteral("laptop"), true}, {QStringLiteral("desk"), false}});
    plan.setCreatedAt(kStart.addDays(-30));
    plan.setFirstEnabledAt(kStart.addDays(-29));
    plan.setEnabledAt(kStart.addDays(-1));
}

QStringList fieldsOf(const QString &planString)
{
    QStringList items = Separators::split(planString, Separators::SUB);
    items.removeLast(); // the empty item after the last separator
    return items;
}

QString join(const QStringList &fields)
{
    return Separators::joinTerminated(fields, Separators::SUB);
}

QString withField(const QString &planString, int field, const QString &value)
{
    QStringList fields = fieldsOf(planString);
    fields[field] = value;
    return join(fields);
}

// A 34-field template as the built-in templates carry them.
const char *const kTemplate = "{0b6c3f1e-5a7d-4c2b-9e8f-1a2b3c4d5e6f}|R^T^Y|Study|R^T^Y|"
                              "UNDEFINED|R^T^Y||R^T^Y|0|R^T^Y|RANDOM|R^T^Y||R^T^Y|8|R^T^Y|UNDEFINED|R^T^Y||R^T^Y|0|R^T^Y|"
                              "|R^T^Y||R^T^Y||R^T^Y||R^T^Y||R^T^Y||R^T^Y|"
                              "|R^T^Y||R^T^Y||R^T^Y||R^T^Y|"
                              "Inactive|R^T^Y|1|R^T^Y|2024.03.01|R^T^Y|1|R^T^Y|FORCED|R^T^Y||R^T^Y|0|R^T^Y|"
                              "10|R^T^Y|20|R^T^Y|1|R^T^Y|2|R^T^Y|0|R^T^Y|eDP-1|R^T^Y|";

} // namespace

class TestPlanString : public QObject
{
    Q_OBJECT

public:
    // The zone is pinned before the application starts: times are read and written in UTC.
    static void initMain() { qputenv("TZ", "UTC"); }

private slots:
    void init() { m_clock = TestClock::install(kStart); }
    void cleanup()
    {
        PlanStrings::s_migrateProtectionToEnforced = false;
        TestClock::uninstall();
    }

    void writerLayout()
    {
        Plan plan;
        fillRich(plan);
        const QString full = plan.planData(true);
        QCOMPARE(Separators::split(full, Separators::SUB).size(), 69);
        QVERIFY(full.endsWith(Separators::SUB));
        const QStringList fields = fieldsOf(full);
        QCOMPARE(fields.at(0), plan.uuid());
        QCOMPARE(fields.at(21), QStringLiteral("Break"));
        QCOMPARE(fields.at(22), QStringLiteral("1"));
        QCOMPARE(fields.at(23), QStringLiteral("2026.12.15"));
        QCOMPARE(fields.at(48), QStringLiteral("1"));
        for (int i = 11; i <= 16; ++i)
            QVERIFY(fields.at(i).isEmpty());
        QVERIFY(!full.contains(QStringLiteral("standby-pw")));

        // Without the uuid the name comes first and 67 fields remain.
        const QString noId = plan.planData();
        QVERIFY(noId.startsWith(QStringLiteral("Deep work") + Separators::SUB));
        QCOMPARE(Separators::split(noId, Separators::SUB).size(), 68);

        // An invalid status date is written as today's plan day; an empty map as flag 0.
        Plan fresh;
        m_clock->setDayStartHour(12);
        const QStringList freshFields = fieldsOf(fresh.planData(true));
        QCOMPARE(freshFields.at(23), QStringLiteral("2026.12.14"));
        QCOMPARE(freshFields.at(21), QStringLiteral("Undefined"));
        QCOMPARE(freshFields.at(48), QStringLiteral("0"));
        QCOMPARE(freshFields.at(52), QStringLiteral("{}"));
    }

    void roundTrip()
    {
        Plan plan;
        fillRich(plan);
        const QString full = plan.planData(true);
        m_clock->advance(86400); // a read on another day keeps the stored date

        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(full, &parent, false);
        QVERIFY(read);
        QCOMPARE(read->parent(), &parent);
        QVERIFY(!read->planLoading());
        QCOMPARE(snapshot(*read), snapshot(plan));
        QCOMPARE(read->planStatus(), S::Break);
        // Written again, the same string but for the random byte of each password.
        const QStringList a = fieldsOf(read->planData(true));
        const QStringList b = fieldsOf(full);
        for (int i = 0; i < a.size(); ++i) {
            if (i == 3 || i == 26 || i == 60)
                continue;
            QCOMPARE(a.at(i), b.at(i));
        }
    }

    void hostAddedToAnEmptyDeviceMap()
    {
        Plan plan;
        const QString full = plan.planData(true);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(full, &parent, false);
        QVERIFY(read);
        const QString host = QHostInfo::localHostName();
        if (host.isEmpty())
            QSKIP("no host name");
        QCOMPARE(read->syncDevices(), (QVariantMap{{host, true}}));

        QPointer<Plan> imported = PlanStrings::createPlanFromString(full, &parent, true);
        QVERIFY(imported->syncDevices().isEmpty());

        // An array of device names reads as names mapped to true.
        QPointer<Plan> array = PlanStrings::createPlanFromString(
            withField(full, 52, QStringLiteral("[\"a\",\"b\"]")), &parent, false);
        QCOMPARE(array->syncDevices(), (QVariantMap{{QStringLiteral("a"), true}, {QStringLiteral("b"), true}}));
        // JSON that is no object or array changes nothing, and the default rule applies.
        QPointer<Plan> junk = PlanStrings::createPlanFromString(withField(full, 52, QStringLiteral("{oops")), &parent,
                                                                false);
        QCOMPARE(junk->syncDevices(), (QVariantMap{{host, true}}));
    }

    // Only layouts that store the flag "no devices" (field 48) add this
    // computer to an empty device map, and only for stored plans.
    void hostEntryNeedsTheDeviceFlag_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("importMode");
        QTest::addColumn<bool>("hostAdded");
        QTest::newRow("48 fields") << 48 << false << false;
        QTest::newRow("49 fields") << 49 << false << true;
        QTest::newRow("52 fields") << 52 << false << true;
        QTest::newRow("49 fields, import") << 49 << true << false;
    }
    void hostEntryNeedsTheDeviceFlag()
    {
        QFETCH(int, fields);
        QFETCH(bool, importMode);
        QFETCH(bool, hostAdded);
        const QString host = QHostInfo::localHostName();
        if (host.isEmpty())
            QSKIP("no host name");
        Plan plan;
        QObject parent;
        QPointer<Plan> read =
            PlanStrings::createPlanFromString(join(fieldsOf(plan.planData(true)).mid(0, fields)), &parent, importMode);
        QVERIFY(read);
        QCOMPARE(read->syncDevices(), hostAdded ? (QVariantMap{{host, true}}) : QVariantMap());
    }

    void importMode()
    {
        Plan plan;
        fillRich(plan);
        const QString full = plan.planData(true);
        m_clock->advance(86400);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(full, &parent, true);
        QVERIFY(read);
        QCOMPARE(read->planStatus(), S::Disabled);
        QCOMPARE(read->statusChangeDate(), QDate(2026, 12, 16));
        QCOMPARE(read->timerX(), -1);
        QCOMPARE(read->timerY(), -1);
        QCOMPARE(read->timerScreenName(), QString());
        QVERIFY(!read->savedToCloud());
        QVERIFY(!read->statusChangedAt().isValid());
        // Everything else is taken.
        QCOMPARE(read->uuid(), plan.uuid());
        QCOMPARE(read->syncDevices(), plan.syncDevices());
        QCOMPARE(read->websiteBlockAction(), WebsiteBlockActionEnum::CloseWindow);
        QCOMPARE(read->punisherMaxBlocks(), 5);
        QCOMPARE(read->description(), plan.description());
        QVERIFY(!read->idleTimeout());
        QCOMPARE(read->protectionDisabled()->password(), QStringLiteral("off"));
        QVERIFY(!read->protectionDisabled()->allowPartnerOverride());
    }

    // Every older layout is a leading part of the current one.
    void olderLayouts_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("importMode");
        for (bool importMode : {false, true}) {
            // Every field count, so that each field is seen on both sides of
            // the first layout that has it; but for strings that end inside
            // one of the last two protections.
            for (int f = 24; f <= 68; ++f) {
                if (f == 58 || f == 61)
                    continue;
                const QByteArray tag = QByteArray::number(f) + (importMode ? " fields, import" : " fields");
                QTest::newRow(tag.constData()) << f << importMode;
            }
        }
    }

    void olderLayouts()
    {
        QFETCH(int, fields);
        QFETCH(bool, importMode);
        Plan plan;
        fillRich(plan);
        const QString data = join(fieldsOf(plan.planData(true)).mid(0, fields));
        m_clock->advance(86400);

        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(data, &parent, importMode);
        QVERIFY(read);

        const QMap<int, QString> original = snapshot(plan);
        Plan fresh;
        QMap<int, QString> defaults = snapshot(fresh);
        // Without a skip-break protection of its own, skipping is guarded as the active plan is.
        defaults[56] = original.value(5);
        QMap<int, QString> expected;
        for (auto it = original.cbegin(); it != original.cend(); ++it)
            expected[it.key()] = fields >= fewestFieldsToRead(it.key()) ? it.value() : defaults.value(it.key());
        expected[0] = original.value(0);
        if (importMode) {
            expected[21] = QString::number(int(S::Disabled));
            expected[23] = QDate(2026, 12, 16).toString(Qt::ISODate);
            for (int ignored : {28, 29, 33, 34, 50})
                expected[ignored] = defaults.value(ignored);
        }
        const QMap<int, QString> actual = snapshot(*read);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(actual.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("field %1: %2, expected %3").arg(it.key()).arg(actual.value(it.key()), it.value())));
    }

    void templateFixture_data()
    {
        QTest::addColumn<bool>("importMode");
        QTest::newRow("normal") << false;
        QTest::newRow("import") << true;
    }

    void templateFixture()
    {
        QFETCH(bool, importMode);
        const QString data = QString::fromLatin1(kTemplate);
        QCOMPARE(Separators::split(data, Separators::SUB).size(), 35);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(data, &parent, importMode);
        QVERIFY(read);
        QCOMPARE(read->uuid(), QStringLiteral("{0b6c3f1e-5a7d-4c2b-9e8f-1a2b3c4d5e6f}"));
        QCOMPARE(read->name(), QStringLiteral("Study"));
        QCOMPARE(read->protectionActive()->type(), protectionType::Random);
        QCOMPARE(read->protectionActive()->randomLength(), 8);
        QCOMPARE(read->protectionAllowlist()->type(), protectionType::Enforced);
        // The skip-break protection follows the active one.
        QCOMPARE(read->protectionSkipBreak()->type(), protectionType::Random);
        QCOMPARE(read->protectionSkipBreak()->randomLength(), 8);
        QVERIFY(read->showTimer());
        QCOMPARE(read->websiteBlockAction(), WebsiteBlockActionEnum::SendHome);
        QCOMPARE(read->appBlockAction(), ApplicationBlockActionEnum::Kill);
        QCOMPARE(read->blockingType(), BlockingTypeEnum::BlockTargets);
        QVERIFY(read->notifyStatus() && read->notifyUsage() && read->notifyStarting() && read->notifyEnding());
        QVERIFY(!read->notifyIntervals());
        QCOMPARE(read->punisherMaxBlocks(), 3);
        QCOMPARE(read->punisherTimeout(), 300);
        QCOMPARE(read->punisherDuration(), 600);
        // The empty last item counts as the device map: no host entry is added.
        QVERIFY(read->syncDevices().isEmpty());
        if (importMode) {
            QCOMPARE(read->planStatus(), S::Disabled);
            QCOMPARE(read->statusChangeDate(), QDate(2026, 12, 15));
            QCOMPARE(read->timerX(), -1);
            QCOMPARE(read->timerScreenName(), QString());
        } else {
            QCOMPARE(read->planStatus(), S::Standby);
            QCOMPARE(read->statusChangeDate(), QDate(2024, 3, 1));
            QCOMPARE(read->timerX(), 10);
            QCOMPARE(read->timerY(), 20);
            QCOMPARE(read->timerScreenName(), QStringLiteral("eDP-1"));
        }
    }

    void olderLayoutsNotifyWhateverField22Holds_data()
    {
        QTest::addColumn<bool>("importMode");
        QTest::addColumn<QString>("field22");
        for (bool importMode : {false, true}) {
            const char *mode = importMode ? "import" : "normal";
            QTest::addRow("%s, 1", mode) << importMode << QStringLiteral("1");
            QTest::addRow("%s, 0", mode) << importMode << QStringLiteral("0");
            QTest::addRow("%s, empty", mode) << importMode << QString();
        }
    }

    void olderLayoutsNotifyWhateverField22Holds()
    {
        // Field 22 is reserved: layouts without their own notification
        // flags notify of everything but the intervals.
        QFETCH(bool, importMode);
        QFETCH(QString, field22);
        QObject parent;
        QPointer<Plan> read =
            PlanStrings::createPlanFromString(withField(QString::fromLatin1(kTemplate), 22, field22), &parent, importMode);
        QVERIFY(read);
        QVERIFY(read->notifyStatus());
        QVERIFY(read->notifyUsage());
        QVERIFY(read->notifyStarting());
        QVERIFY(read->notifyEnding());
        QVERIFY(!read->notifyIntervals());
    }

    void currentLayoutKeepsItsNotificationFlags()
    {
        Plan plan;
        plan.setNotifyStatus(false);
        plan.setNotifyUsage(true);
        plan.setNotifyStarting(false);
        plan.setNotifyEnding(true);
        plan.setNotifyIntervals(true);
        // Field 22 of the full layout does not override the flags of their own fields.
        const QString data = withField(plan.planData(true), 22, QStringLiteral("0"));
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(data, &parent, false);
        QVERIFY(read);
        QVERIFY(!read->notifyStatus());
        QVERIFY(read->notifyUsage());
        QVERIFY(!read->notifyStarting());
        QVERIFY(read->notifyEnding());
        QVERIFY(read->notifyIntervals());
    }

    void shortStrings()
    {
        Plan plan;
        fillRich(plan);
        const QStringList fields = fieldsOf(plan.planData(true));
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(join(fields.mid(0, 24)), &parent, false);
        QVERIFY(read);
        QCOMPARE(read->planStatus(), S::Break);
        QCOMPARE(read->statusChangeDate(), QDate(2026, 12, 15));
        QVERIFY(!read->showTimer());

        QTest::ignoreMessage(QtWarningMsg, "Invalid plan data");
        QVERIFY(!PlanStrings::createPlanFromString(join(fields.mid(0, 23)), &parent, false));
        QVERIFY(!PlanStrings::createPlanFromString(QString(), &parent, false));
        QCOMPARE(parent.findChildren<Plan *>(Qt::FindDirectChildrenOnly).size(), 1);
    }

    void statusWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("status");
        QTest::newRow("STOPPED") << "STOPPED" << int(S::Disabled);
        QTest::newRow("disabled") << "disabled" << int(S::Disabled);
        QTest::newRow("starting") << "Starting" << int(S::Active);
        QTest::newRow("standby") << "Standby" << int(S::Standby);
        QTest::newRow("inactive") << "inactive" << int(S::Standby);
        QTest::newRow("idle") << "IDLE" << int(S::Idle);
        QTest::newRow("expired") << "Expired" << int(S::Expired);
        QTest::newRow("paused") << "paused" << int(S::Paused);
        QTest::newRow("undefined") << "Undefined" << int(S::Undefined);
        QTest::newRow("empty") << "" << int(S::Undefined);
        QTest::newRow("unknown") << "Running" << int(S::Undefined);
    }

    void statusWords()
    {
        QFETCH(QString, word);
        Plan plan;
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(withField(plan.planData(true), 21, word), &parent, false);
        QVERIFY(read);
        QTEST(int(read->planStatus()), "status");
    }

    void readingRecordsNoStatusChange()
    {
        Plan plan;
        plan.updatePlanStatus(S::Active);
        plan.rule()->setLimitUsed(40);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(plan.planData(true), &parent, false);
        QCOMPARE(read->planStatus(), S::Active);
        QCOMPARE(read->rule()->limitUsed(), 40);
        QVERIFY(!read->enabledAt().isValid());
    }

    void punisherFloor_data()
    {
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("timeoutRead");
        QTest::addColumn<int>("durationRead");
        QTest::newRow("below the floor") << "30" << "59" << 300 << 600;
        QTest::newRow("at the floor") << "60" << "60" << 60 << 60;
        QTest::newRow("too large for an int") << "99999999999" << "-5" << 300 << 600;
    }

    void punisherFloor()
    {
        QFETCH(QString, timeout);
        QFETCH(QString, duration);
        Plan plan;
        const QString data = withField(withField(plan.planData(true), 38, timeout), 39, duration);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(data, &parent, false);
        QVERIFY(read);
        QTEST(read->punisherTimeout(), "timeoutRead");
        QTEST(read->punisherDuration(), "durationRead");
    }

    // A string that lost or gained a field somewhere is not read: read
    // shifted, an enforced plan came back stopped and unprotected.
    void shiftedStringsAreNotRead_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("removed");
        for (int field = 0; field < 68; ++field)
            QTest::addRow("field %d removed", field) << field << true;
        // A stray field in an older layout of 50 fields (in the current
        // layout the count alone gives it away).
        for (int field = 0; field < 50; ++field)
            QTest::addRow("stray field before %d", field) << field << false;
    }
    void shiftedStringsAreNotRead()
    {
        QFETCH(int, field);
        QFETCH(bool, removed);
        Plan plan;
        fillRich(plan);
        plan.protectionActive()->setType(protectionType::Enforced);
        plan.updatePlanStatus(S::Active);
        QStringList fields = fieldsOf(plan.planData(true));
        if (removed) {
            fields.removeAt(field);
        } else {
            fields = fields.mid(0, 50);
            fields.insert(field, QStringLiteral("stray"));
        }
        QObject parent;
        QLoggingCategory::setFilterRules(QStringLiteral("zelmora.model.planstrings.warning=false"));
        QPointer<Plan> read = PlanStrings::createPlanFromString(join(fields), &parent, false);
        QLoggingCategory::setFilterRules(QString());

        // One partner-override flag fewer is a shorter layout; the text and
        // number of the last protection cannot be told from those flags.
        const bool readable = removed && field >= 60;
        if (!readable) {
            QVERIFY2(!read, "a shifted string was read");
            return;
        }
        if (field >= 62)
            QVERIFY(read);
        if (!read)
            return;
        // What is read keeps the status and every protection.
        QCOMPARE(read->planStatus(), S::Active);
        const std::pair<PlanProtectionHandler *, PlanProtectionHandler *> pairs[] = {
            {read->protectionStandby(), plan.protectionStandby()},     {read->protectionActive(), plan.protectionActive()},
            {read->protectionPause(), plan.protectionPause()},         {read->protectionAllowlist(), plan.protectionAllowlist()},
            {read->protectionSkipBreak(), plan.protectionSkipBreak()}, {read->protectionDisabled(), plan.protectionDisabled()}};
        for (const auto &[ours, theirs] : pairs)
            QCOMPARE(ours->type(), theirs->type());
        QCOMPARE(read->protectionStandby()->password(), plan.protectionStandby()->password());
    }

    void mismatchIsLoggedWithoutContent()
    {
        Plan plan;
        plan.setName(QStringLiteral("Secret name"));
        plan.protectionActive()->setType(protectionType::Password);
        plan.protectionActive()->setPassword(QStringLiteral("hunter2"));
        QStringList fields = fieldsOf(plan.planData(true));
        fields.removeAt(21);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plan data matches no known layout: field 21 of 67 ")));
        QObject parent;
        QVERIFY(!PlanStrings::createPlanFromString(join(fields), &parent, true));
        QVERIFY(parent.children().isEmpty());

        // A string of a later layout, with more fields than this one knows.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plan data matches no known layout: field 68 ")));
        QVERIFY(!PlanStrings::createPlanFromString(plan.planData(true) + QStringLiteral("1") + Separators::SUB, &parent,
                                                   false));
        // An unknown protection word would read as no protection at all.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plan data matches no known layout: field 5 ")));
        QVERIFY(!PlanStrings::createPlanFromString(withField(plan.planData(true), 5, QStringLiteral("PASSWRD")), &parent,
                                                   false));
    }

    void screenBreakBlocksTheComputer()
    {
        Plan plan;
        plan.rule()->setType(RuleTypeEnum::ScreenBreak);
        plan.setBlockingType(BlockingTypeEnum::BlockTargets);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(plan.planData(true), &parent, false);
        QCOMPARE(read->blockingType(), BlockingTypeEnum::BlockComputer);
    }

    void migrationToEnforced()
    {
        PlanStrings::s_migrateProtectionToEnforced = true;
        QObject parent;

        Plan open;
        open.protectionActive()->setType(protectionType::Unprotected);
        QPointer<Plan> read = PlanStrings::createPlanFromString(open.planData(true), &parent, false);
        QCOMPARE(read->protectionPause()->type(), protectionType::Enforced);
        QCOMPARE(read->protectionAllowlist()->type(), protectionType::Enforced);
        QCOMPARE(read->protectionSkipBreak()->type(), protectionType::Enforced);
        QCOMPARE(read->protectionStandby()->type(), protectionType::Unprotected);
        QCOMPARE(read->protectionDisabled()->type(), protectionType::Unprotected);

        // A skip-break protection copied from the active one is not raised.
        Plan guarded;
        guarded.protectionActive()->setType(protectionType::Password);
        guarded.protectionActive()->setPassword(QStringLiteral("pw"));
        read = PlanStrings::createPlanFromString(guarded.planData(true), &parent, true);
        QCOMPARE(read->protectionSkipBreak()->type(), protectionType::Password);
        QCOMPARE(read->protectionSkipBreak()->password(), QStringLiteral("pw"));
        QCOMPARE(read->protectionPause()->type(), protectionType::Enforced);
    }

    void separatorInAFieldIsStrippedBeforeWriting()
    {
        Plan plan;
        plan.setName(QStringLiteral("a|R^T^Y|b"));
        plan.setDescription(QStringLiteral("c|R^T^Y|d"));
        plan.setTimerScreenName(QStringLiteral("e|R^T^Y|f"));
        plan.setTimerX(33);
        QObject parent;
        QPointer<Plan> read = PlanStrings::createPlanFromString(plan.planData(true), &parent, false);
        QCOMPARE(read->name(), QStringLiteral("ab"));
        QCOMPARE(read->description(), QStringLiteral("cd"));
        QCOMPARE(read->timerScreenName(), QStringLiteral("ef"));
        QCOMPARE(read->timerX(), 33);
    }

    // Whatever arrives, the reader returns a plan or nothing, and never hangs.
    void randomMutations()
    {
        Plan rich;
        fillRich(rich);
        QStringList bases{rich.planData(true), QString::fromLatin1(kTemplate), Plan().planData(true),
                          join(fieldsOf(rich.planData(true)).mid(0, 50))};
        const QStringList separators = Separators::all();
        const QStringList strays{QStringLiteral("Active"), QStringLiteral("1"), QStringLiteral("-2147483649"),
                                 QStringLiteral("{\"a\":1}"), QStringLiteral("[1,[2]]"), QStringLiteral("RANDOMPERFECT"),
                                 QStringLiteral("|R^T"), QStringLiteral("^Y|"), QStringLiteral("2026.13.45"),
                                 QStringLiteral("Tue Dec 15 10:00:00 2026 GMT"), QStringLiteral("\xC3\xA9\xF0\x9F\x98\x80"),
                                 QString(5000, QLatin1Char('9'))};

        const QString savedRules = QStringLiteral("*.debug=false\n*.info=false\n*.warning=false");
        QLoggingCategory::setFilterRules(savedRules);
        QRandomGenerator random(20261215);
        QObject parent;
        QElapsedTimer timer;
        timer.start();
        int plans = 0;
        const int rounds = 3000;
        for (int round = 0; round < rounds; ++round) {
            QString data = bases.at(random.bounded(int(bases.size())));
            const int mutations = 1 + random.bounded(4);
            for (int m = 0; m < mutations; ++m) {
                switch (random.bounded(6)) {
                case 0: // truncate anywhere, separators cut in half included
                    data.truncate(random.bounded(int(data.size()) + 1));
                    break;
                case 1: { // double a separator
                    const QString &sep = separators.at(random.bounded(int(separators.size())));
                    const qsizetype at = data.indexOf(sep, random.bounded(int(data.size()) + 1));
                    if (at >= 0)
                        data.insert(at, sep);
                    break;
                }
                case 2: { // a stray word between fields
                    QStringList fields = Separators::split(data, Separators::SUB);
                    fields.insert(random.bounded(int(fields.size()) + 1), strays.at(random.bounded(int(strays.size()))));
                    data = fields.join(Separators::SUB);
                    break;
                }
                case 3: { // a field replaced
                    QStringList fields = Separators::split(data, Separators::SUB);
                    fields[random.bounded(int(fields.size()))] = strays.at(random.bounded(int(strays.size())));
                    data = fields.join(Separators::SUB);
                    break;
                }
                case 4: { // a field dropped
                    QStringList fields = Separators::split(data, Separators::SUB);
                    fields.removeAt(random.bounded(int(fields.size())));
                    data = fields.join(Separators::SUB);
                    break;
                }
                default: // a stray character anywhere
                    data.insert(random.bounded(int(data.size()) + 1), QChar(u"|^ZXM0\n"[random.bounded(7)]));
                    break;
                }
            }
            QPointer<Plan> plan = PlanStrings::createPlanFromString(data, &parent, random.bounded(2) == 1);
            if (plan) {
                ++plans;
                QVERIFY(!plan->planLoading());
                QVERIFY(!plan->planData(true).isEmpty());
                delete plan.data();
            }
        }
        QLoggingCategory::setFilterRules(QString());
        qInfo() << rounds << "mutations," << plans << "read as plans, in" << timer.elapsed() << "ms";
        QVERIFY(plans > 0);
        QVERIFY(plans < rounds);
        QVERIFY(parent.children().isEmpty());
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

} // namespace tst_planstring

QTEST_GUILESS_MAIN(tst_planstring::TestPlanString)
#include "tst_planstring.moc"
