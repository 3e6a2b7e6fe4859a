#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QScopeGuard>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_datetexts {

class TestDateTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestClock::uninstall(); }

    void secsToHMS_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("3725") << 3725 << false << true << "1h 2m 5s";
        QTest::newRow("59") << 59 << false << true << "59s";
        QTest::newRow("0") << 0 << false << true << "0s";
        QTest::newRow("90061") << 90061 << false << true << "1d 1h 1m 1s";
        QTest::newRow("90061 no days") << 90061 << false << false << "25h 1m 1s";
        QTest::newRow("86400") << 86400 << false << true << "1d 0h 0m 0s";
        QTest::newRow("-65") << -65 << false << true << "-1m 5s";
        QTest::newRow("-3600") << -3600 << false << true << "-1h 0m 0s";
        QTest::newRow("full") << 3725 << true << true << "1 hours 2 mins 5 secs";
    }
    void secsToHMS()
    {
        QFETCH(int, value);
        QFETCH(bool, full);
        QFETCH(bool, days);
        QFETCH(QString, text);
        QCOMPARE(UtilsFunctions::secsToHMS(value, full, days), text);
    }

    void secsToHM_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3725") << 3725 << "1h 2m";
        QTest::newRow("120") << 120 << "2m";
        QTest::newRow("86400") << 86400 << "1d 0h 0m";
        QTest::newRow("59") << 59 << "";
        QTest::newRow("-59") << -59 << "";
        QTest::newRow("60") << 60 << "1m";
    }
    void secsToHM()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(UtilsFunctions::secsToHM(value), text);
    }

    void clockDurations_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("3661") << 3661 << "1:01:01";
        QTest::newRow("36000") << 36000 << "10:00:00";
    }
    void clockDurations()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(UtilsFunctions::getDurationAsStringHMS(value), text);
    }

    void wordedDurations()
    {
        QCOMPARE(UtilsFunctions::convertMinutesToString(0), QStringLiteral("0 minute "));
        QCOMPARE(UtilsFunctions::convertMinutesToString(60), QStringLiteral("1 hour 0 minute "));
        QCOMPARE(UtilsFunctions::convertMinutesToString(1441), QStringLiteral("1 day 0 hour 1 minute "));
        QCOMPARE(UtilsFunctions::convertMinutesToString(2880), QStringLiteral("2 days 0 hour 0 minute "));
        QCOMPARE(UtilsFunctions::convertMinutesToString(185), QStringLiteral("3 hours 5 minutes "));
        QCOMPARE(UtilsFunctions::convertDaysToString(10), QStringLiteral("1 week(s) 3 day(s)"));
        QCOMPARE(UtilsFunctions::convertDaysToString(3), QStringLiteral("3 day(s)"));
        QCOMPARE(UtilsFunctions::convertDaysToString(7), QStringLiteral("1 week(s) 0 day(s)"));
    }

    void timeOfDay_data()
    {
        QTest::addColumn<int>("secs");
        QTest::addColumn<bool>("military");
        QTest::addColumn<bool>("midnight");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 12h") << 0 << false << false << "12:00 AM";
        QTest::newRow("0 24h") << 0 << true << false << "00:00";
        QTest::newRow("43199") << 43199 << false << false << "11:59 AM";
        QTest::newRow("43200") << 43200 << false << false << "12:00 PM";
        QTest::newRow("46799") << 46799 << false << false << "12:59 PM";
        QTest::newRow("46800") << 46800 << false << false << "1:00 PM";
        QTest::newRow("46860 12h") << 46860 << false << false << "1:01 PM";
        QTest::newRow("46860 24h") << 46860 << true << false << "13:01";
        QTest::newRow("-1") << -1 << false << false << "12:00 AM";
        QTest::newRow("86400 midnight") << 86400 << false << true << "midnight";
        QTest::newRow("86400 24h midnight") << 86400 << true << true << "midnight";
        QTest::newRow("0 midnight") << 0 << true << true << "midnight";
    }
    void timeOfDay()
    {
        QFETCH(int, secs);
        QFETCH(bool, military);
        QFETCH(bool, midnight);
        QFETCH(QString, text);
        QCOMPARE(UtilsFunctions::getTimeAsString(secs, military, midnight), text);
    }

    // Without the 24-hour switch a time takes the chosen language's own
    // clock; English keeps its day halves and the screens' own forms.
    void timeOfDayInALanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("secs");
        QTest::addColumn<bool>("military");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clock");
        QTest::newRow("en") << "en" << 75900 << false << "9:05 PM" << "09:05 pm";
        QTest::newRow("de") << "de" << 75900 << false << "21:05" << "21:05";
        QTest::newRow("ja") << "ja" << 32400 << false << "9:00" << "9:00";
        QTest::newRow("ko") << "ko" << 75900 << false << "오후 9:05" << "오후 9:05";
        QTest::newRow("de 24h") << "de" << 32400 << true << "09:00" << "09:00";
        QTest::newRow("de out of the day") << "de" << -1 << false << "00:00" << "23:59";
    }
    void timeOfDayInALanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, secs);
        QFETCH(bool, military);
        QFETCH(QString, text);
        QFETCH(QString, clock);
        UtilsFunctions::setClockLocale(QLocale(language));
        const auto english = qScopeGuard([] { UtilsFunctions::setClockLocale(QLocale(QLocale::English, QLocale::UnitedStates)); });
        QCOMPARE(UtilsFunctions::getTimeAsString(secs, military), text);
        QCOMPARE(UtilsFunctions::getClockText(secs, military, QStringLiteral("hh:mm a")), clock);
        // The screens compare against the fixed word; a language keeps it.
        QCOMPARE(UtilsFunctions::getTimeAsString(0, military, true), QStringLiteral("midnight"));
    }

    void typedDurations_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("validated");
        QTest::addColumn<int>("seconds");
        QTest::newRow("90") << "90" << "01:30" << 5400;
        QTest::newRow("130") << "130" << "01:30" << 5400;
        QTest::newRow("0130") << "0130" << "01:30" << 5400;
        QTest::newRow("1:30") << "1:30" << "01:30" << 5400;
        QTest::newRow("1:5") << "1:5" << "01:05" << 3900;
        QTest::newRow("2400") << "2400" << "24:00" << 86400;
        QTest::newRow("100") << "100" << "01:00" << 3600;
        QTest::newRow("99") << "99" << "01:39" << 5940;
        QTest::newRow("25:00") << "25:00" << "00:00" << 0;
        QTest::newRow("abc") << "abc" << "00:00" << 0;
        QTest::newRow("12345") << "12345" << "00:00" << 0;
        QTest::newRow("0") << "0" << "00:00" << 0;
        QTest::newRow("empty") << "" << "00:00" << 0;
        QTest::newRow("24:59") << "24:59" << "24:59" << 89940;
        QTest::newRow("25:30") << "25:30" << "00:30" << 1800;
        QTest::newRow("1:75") << "1:75" << "01:00" << 3600;
    }
    void typedDurations()
    {
        QFETCH(QString, typed);
        QFETCH(QString, validated);
        QFETCH(int, seconds);
        QCOMPARE(UtilsFunctions::validateTimeText(typed), validated);
        QCOMPARE(UtilsFunctions::timeFromText(typed), seconds);
    }

    void dayNames()
    {
        QCOMPARE(UtilsFunctions::getDayName(0), QStringLiteral("Sunday"));
        QCOMPARE(UtilsFunctions::getDayName(6), QStringLiteral("Saturday"));
        QCOMPARE(UtilsFunctions::getDayName(7), QString());
        QCOMPARE(UtilsFunctions::getDayName(-1), QString());
        QCOMPARE(UtilsFunctions::getDisplayDayIndex(6, 1), 0);
        QCOMPARE(UtilsFunctions::getDisplayDayName(0, 1), QStringLiteral("Monday"));
    }

    void weekStart_data()
    {
        QTest::addColumn<QDate>("planDay");
        QTest::addColumn<int>("startOfWeek");
        QTest::addColumn<QDate>("weekStart");
        QTest::newRow("Wednesday, Monday weeks") << QDate(2026, 12, 16) << 1 << QDate(2026, 12, 14);
        QTest::newRow("Wednesday, Sunday weeks") << QDate(2026, 12, 16) << 0 << QDate(2026, 12, 13);
        QTest::newRow("Sunday, Sunday weeks") << QDate(2026, 12, 13) << 0 << QDate(2026, 12, 13);
        QTest::newRow("Sunday, Monday weeks") << QDate(2026, 12, 13) << 1 << QDate(2026, 12, 7);
        QTest::newRow("Monday, Monday weeks") << QDate(2026, 12, 14) << 1 << QDate(2026, 12, 14);
    }
    void weekStart()
    {
        QFETCH(QDate, planDay);
        QFETCH(int, startOfWeek);
        QFETCH(QDate, weekStart);
        auto clock = TestClock::install();
        clock->setDayStartHour(4);
        clock->setLocal(planDay.addDays(1), QTime(3, 0)); // still the plan day before
        auto *uf = UtilsFunctions::instance();
        QCOMPARE(uf->getWeekStartDate(startOfWeek), weekStart);
        QCOMPARE(uf->getLastWeekStartDate(startOfWeek), weekStart.addDays(-7));
        QCOMPARE(uf->getLastWeekEndDate(startOfWeek), weekStart.addDays(-1));
    }

    void datesAndSpans()
    {
        QCOMPARE(UtilsFunctions::getStringFromDate(QDate(2026, 3, 7)), QStringLiteral("20260307"));
        QCOMPARE(UtilsFunctions::getDateFromString(QStringLiteral("20260307")), QDate(2026, 3, 7));
        QVERIFY(!UtilsFunctions::getDateFromString(QStringLiteral("2026-03-07")).isValid());
        const QDateTime noon = UtilsFunctions::getNoonFromDateString(QStringLiteral("20260307"));
        QCOMPARE(QDate(2026, 3, 7).startOfDay().secsTo(noon), qint64(43200));
        QCOMPARE(UtilsFunctions::getMonthsBetween(QDateTime(QDate(2026, 1, 31), QTime()), QDateTime(QDate(2026, 2, 1), QTime())), 1);
        QCOMPARE(UtilsFunctions::getWeeksBetween(QDateTime(QDate(2026, 1, 1), QTime()), QDateTime(QDate(2026, 1, 14), QTime())), 1);
        const QDateTime a(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(UtilsFunctions::getMinsBetween(a, a.addSecs(119)), 1);
        QCOMPARE(UtilsFunctions::getMinsBetween(a, a.addSecs(-119)), -1);
        QCOMPARE(UtilsFunctions::getHoursBetween(a, a.addSecs(7199)), 1);
        QCOMPARE(UtilsFunctions::getMonthFromDate(QDateTime()), 0);
        QCOMPARE(UtilsFunctions::getWeekFromDate(QDateTime(QDate(2026, 1, 1), QTime())), 1);
    }

    // A path is shown with this system's separators: unchanged here.
    void normalizePath()
    {
        auto *uf = UtilsFunctions::instance();
        QCOMPARE(uf->normalizePath(QStringLiteral("/usr/lib/x86_64-linux-gnu/editor")), QStringLiteral("/usr/lib/x86_64-linux-gnu/editor"));
        QCOMPARE(uf->normalizePath(QStringLiteral("/opt/my games/run me")), QStringLiteral("/opt/my games/run me"));
    }

    void currentTimeString()
    {
        auto clock = TestClock::install();
        clock->setLocal(QDate(2026, 12, 15), QTime(13, 5));
        QCOMPARE(UtilsFunctions::instance()->getCurrentTimeString(true), QStringLiteral("13:05"));
        QCOMPARE(UtilsFunctions::instance()->getCurrentTimeString(false), QStringLiteral("1:05 PM"));
    }
};

} // namespace tst_datetexts

QTEST_GUILESS_MAIN(tst_datetexts::TestDateTexts)
#include "tst_datetexts.moc"
