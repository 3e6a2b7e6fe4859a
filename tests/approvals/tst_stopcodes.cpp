// The emergency stop codes on the controllable clock: today's three codes
// work once each, other days' codes never, the used codes survive a restart,
// a test account is refused, and the Stop Request Code names the machine and
// the day. The codes are those support derives from the test's own seed; a
// build without a seed has none.
#include "approvals/EmergencyStopCodes.h"
#include "approvals/StopCodeDerivation.h"
#include "approvals/StopCodeTable.h"
#include "store/settings/SettingsManager.h"
#include "support/TestClock.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"

#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <memory>

namespace {
const QByteArray kSeed = ZELMORA_TEST_STOP_CODE_SEED;

QStringList codesOf(const QDate &date)
{
    return StopCodeDerivation::codes(kSeed, date.month(), date.day());
}
} // namespace

class TestStopCodes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_data;
    std::shared_ptr<TestClock> m_clock;
    QStringList m_stops;
    QStringList m_events;
    bool m_queltPC = false;

    std::unique_ptr<EmergencyStopCodes> makeCodes()
    {
        auto codes = std::make_unique<EmergencyStopCodes>(EmergencyStopCodes::Hooks{
            [this](const QString &reason) { m_stops << reason; },
            [this](const QString &name) { m_events << name; },
            [this] { return m_queltPC; }});
        codes->loadEmergencyCodes();
        return codes;
    }
    void setToday(const QDate &date) { m_clock->setLocal(date, QTime(10, 0)); }
    static QVariant stored() { return SettingsManager::instance()->load(SettingsManager::COMMON_EMERGENCY_CODES); }

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("stopcodes"));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        // The build's own table: none without a seed, and then it says so.
        QCOMPARE(StopCodeTable::isSetUp(), ZELMORA_BUILD_HAS_STOP_CODES);
        QCOMPARE(EmergencyStopCodes::setUpNotice().isEmpty(), ZELMORA_BUILD_HAS_STOP_CODES);
        StopCodeTable::useSeed(kSeed);
        QVERIFY(StopCodeTable::isSetUp());
        QCOMPARE(EmergencyStopCodes::setUpNotice(), QString());
    }
    void init()
    {
        // The local zone is two hours ahead: the date is the local one.
        m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), 7200);
        SettingsManager::instance()->save(SettingsManager::COMMON_EMERGENCY_CODES, QVariant());
        m_stops.clear();
        m_events.clear();
        m_queltPC = false;
    }
    void cleanup() { TestClock::uninstall(); }

    void tableHoldsNoCodeInTheClear()
    {
        QSet<QString> all;
        for (int index = 0; index < StopCodeDerivation::kDays; ++index) {
            int month = 0;
            int day = 0;
            StopCodeDerivation::dayOf(index, month, day);
            const QStringList codes = StopCodeDerivation::codes(kSeed, month, day);
            QCOMPARE(codes.size(), 3);
            for (const QString &code : codes) {
                QCOMPARE(code.size(), 20);
                for (const QChar c : code)
                    QVERIFY2(QByteArray(StopCodeDerivation::kAlphabet).contains(char(c.unicode())), qPrintable(code));
                all.insert(code);
                QVERIFY(StopCodeTable::isCodeOf(month, day, code));
                const StopCodeTable::Entry &entry = *StopCodeTable::entry(index);
                for (const char *text : {entry.salt, entry.hashes[0], entry.hashes[1], entry.hashes[2]})
                    QVERIFY(!QByteArray(text).contains(code.toLatin1()));
            }
        }
        QCOMPARE(all.size(), 1098);
        QCOMPARE(StopCodeDerivation::dayIndex(2, 29), 59);
        QCOMPARE(StopCodeDerivation::dayIndex(12, 31), 365);
        QCOMPARE(StopCodeDerivation::dayIndex(2, 30), -1);
    }

    void eachOfTodaysCodesWorksOnce()
    {
        const QDate today(2026, 12, 15);
        // 23:30 UTC is already the 16th in the local zone.
        m_clock->setUtc(QDateTime(QDate(2026, 12, 15), QTime(23, 30), Qt::UTC));
        const QStringList codes = codesOf(today.addDays(1));
        auto stop = makeCodes();
        QCOMPARE(stop->emergencyStopPlans(codes[0].toLower()), 0);
        QCOMPARE(stop->emergencyStopPlans(codes[1]), 0);
        QCOMPARE(stop->emergencyStopPlans(codes[0]), 1);
        QCOMPARE(stop->emergencyStopPlans(codes[2]), 0);
        QCOMPARE(stop->emergencyStopPlans(codes[2].toLower()), 1);
        QCOMPARE(m_stops, QStringList(3, QStringLiteral("emergency_code")));
        QCOMPARE(m_events, QStringList(3, QStringLiteral("Used Stop Code")));
        const QVariantMap used = stop->usedEmergencyCodes();
        QCOMPARE(QSet<QString>(used.keyBegin(), used.keyEnd()), (QSet<QString>{codes[0], codes[1], codes[2]}));
        QCOMPARE(used.value(codes[0]).toDateTime(), QDateTime(QDate(2026, 12, 15), QTime(23, 30), Qt::UTC));
        QCOMPARE(used.value(codes[0]).toDateTime().timeSpec(), Qt::UTC);
        // The whole map is stored at once.
        QCOMPARE(stored().toMap().size(), 3);
    }

    void otherTextsAreNotCodes_data()
    {
        QTest::addColumn<QString>("text");
        const QDate today(2026, 12, 15);
        QTest::newRow("yesterday's") << codesOf(today.addDays(-1))[0];
        QTest::newRow("tomorrow's") << codesOf(today.addDays(1))[2];
        QTest::newRow("empty") << QString();
        QTest::newRow("leading space") << QLatin1Char(' ') + codesOf(today)[0];
        QTest::newRow("trailing space") << codesOf(today)[1] + QLatin1Char(' ');
        QTest::newRow("too short") << codesOf(today)[0].left(19);
    }
    void otherTextsAreNotCodes()
    {
        QFETCH(QString, text);
        setToday(QDate(2026, 12, 15));
        auto stop = makeCodes();
        QCOMPARE(stop->emergencyStopPlans(text), -1);
        QVERIFY(m_stops.isEmpty());
        QVERIFY(m_events.isEmpty());
        QVERIFY(stored().isNull());
    }

    void leapDayCodesOnlyOnTheLeapDay()
    {
        const QStringList leap = StopCodeDerivation::codes(kSeed, 2, 29);
        setToday(QDate(2027, 2, 28));
        auto stop = makeCodes();
        QCOMPARE(stop->emergencyStopPlans(leap[0]), -1);
        setToday(QDate(2027, 3, 1));
        QCOMPARE(stop->emergencyStopPlans(leap[0]), -1);
        setToday(QDate(2028, 2, 29));
        QCOMPARE(stop->emergencyStopPlans(leap[0]), 0);
    }

    // Used on this computer a year ago: the same (month, day) comes again.
    void codeUsedInAnEarlierYearStaysUsedAfterARestart()
    {
        const QString code = codesOf(QDate(2025, 12, 15))[1];
        setToday(QDate(2025, 12, 15));
        QCOMPARE(makeCodes()->emergencyStopPlans(code), 0);
        setToday(QDate(2026, 12, 15));
        m_stops.clear();
        auto restarted = makeCodes();
        QCOMPARE(restarted->emergencyStopPlans(code), 1);
        QVERIFY(m_stops.isEmpty());
        QCOMPARE(restarted->usedEmergencyCodes().value(code).toDateTime().date(), QDate(2025, 12, 15));
    }

    void unreadableRecordStartsEmpty()
    {
        SettingsManager::instance()->save(SettingsManager::COMMON_EMERGENCY_CODES, QStringLiteral("not a map"));
        setToday(QDate(2026, 12, 15));
        auto stop = makeCodes();
        QVERIFY(stop->usedEmergencyCodes().isEmpty());
        QCOMPARE(stop->emergencyStopPlans(codesOf(QDate(2026, 12, 15))[0]), 0);
    }

    void testAccountIsRefused()
    {
        m_queltPC = true;
        setToday(QDate(2026, 12, 15));
        auto stop = makeCodes();
        QCOMPARE(stop->emergencyStopPlans(codesOf(QDate(2026, 12, 15))[0]), 1);
        QVERIFY(m_stops.isEmpty());
        QVERIFY(m_events.isEmpty());
        QVERIFY(stop->usedEmergencyCodes().isEmpty());
        QVERIFY(stored().isNull());
    }

    // Without a seed no text is a code, today's codes of any seed neither.
    void withoutASeedNothingIsACode()
    {
        setToday(QDate(2026, 12, 15));
        StopCodeTable::useSeed(QByteArray());
        const auto restore = qScopeGuard([] { StopCodeTable::useSeed(kSeed); });
        QVERIFY(!StopCodeTable::isSetUp());
        QCOMPARE(EmergencyStopCodes::setUpNotice(),
                 QStringLiteral("Emergency stop codes are not set up for this installation."));
        auto stop = makeCodes();
        LogCapture log;
        for (const QString &code : codesOf(QDate(2026, 12, 15)))
            QCOMPARE(stop->emergencyStopPlans(code), -1);
        QVERIFY(log.contains(QStringLiteral("Emergency stop codes are not set up for this installation.")));
        QVERIFY(m_stops.isEmpty());
        QVERIFY(m_events.isEmpty());
        QVERIFY(stored().isNull());
    }

    void requestCodeNamesMachineAndDay_data()
    {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the 1st") << QByteArray("machine-a") << QDate(2026, 3, 1) << QStringLiteral("03");
        QTest::newRow("the 4th") << QByteArray("machine-a") << QDate(2026, 3, 4) << QStringLiteral("12");
        QTest::newRow("the 5th") << QByteArray("machine-a") << QDate(2026, 3, 5) << QStringLiteral("15");
        QTest::newRow("the 31st") << QByteArray("machine-a") << QDate(2026, 3, 31) << QStringLiteral("93");
        // MD5 of no bytes: d41d8cd98f00b204e9800998ecf8427e.
        QTest::newRow("no machine id") << QByteArray() << QDate(2026, 3, 9) << QStringLiteral("D41D8C27");
    }
    void requestCodeNamesMachineAndDay()
    {
        QFETCH(QByteArray, machine);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        const QString id = EmergencyStopCodes::requestIdFor(machine, date);
        QCOMPARE(id.size(), 8);
        QVERIFY(id.endsWith(expected));
        QCOMPARE(id.left(6), EmergencyStopCodes::hardwareIdFor(machine));
        QCOMPARE(id.left(6), id.left(6).toUpper());
    }

    void requestCodeFollowsTheSystemDate()
    {
        setToday(QDate(2026, 12, 31));
        const QString id = EmergencyStopCodes::generateEmergencyRequestId();
        QCOMPARE(id, EmergencyStopCodes::hardwareId() + QStringLiteral("93"));
    }
};

QTEST_GUILESS_MAIN(TestStopCodes)
#include "tst_stopcodes.moc"
