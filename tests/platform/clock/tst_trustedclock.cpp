// The trusted clock check: the internal clock against the system clock, the
// daylight-saving windows, the NTP path against a stand-in on 127.0.0.1, and
// the clock keys of the sync file.
#include "platform/clock/NtpStandIn.h"
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/clock/TrustedClock.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_trustedclock {

namespace {

// A system clock whose instant, offset and zone text the test sets.
class ZoneClock : public ClockSource
{
public:
    QDateTime utc;
    int offset = 3600;
    QString zone = QStringLiteral("CET");

    QDateTime systemUtc() const override { return utc; }
    QDateTime systemLocal() const override { return utc.toOffsetFromUtc(offset); }
    int systemOffsetFromUtc() const override { return offset; }
    QString systemTimeZoneAbbreviation() const override { return zone; }
    int milliSecsIdle() override { return 0; }
    bool autoTick() const override { return false; }
};

const QDateTime kStart(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
// Logged the moment the check decides to ask the server.
const QString kSendingNtp = QStringLiteral("Sending NTP request");

} // namespace

class TestTrustedClock : public QObject
{
    Q_OBJECT

    std::shared_ptr<ZoneClock> m_system;
    std::unique_ptr<TrustedClock> m_check;
    int m_plansEnabled = 1;
    bool m_internalSetting = true;

    UtilsFunctions *clock() { return UtilsFunctions::instance(); }

    // The internal clock at the given instant, zone and offset.
    void setInternal(const QDateTime &utc, int offset = 3600, const QString &zone = QStringLiteral("CET"))
    {
        clock()->setOffsetFromUtc(offset);
        clock()->setCurrentDateTimeUtc(utc);
        clock()->setCurrentTimeZone(zone);
    }

private slots:
    void init()
    {
        m_system = std::make_shared<ZoneClock>();
        m_system->utc = kStart;
        UtilsFunctions::instance()->installClockSource(m_system);
        clock()->setInternalClock(true);
        setInternal(kStart);
        m_plansEnabled = 1;
        m_internalSetting = true;
        m_check = std::make_unique<TrustedClock>();
        m_check->setPlansEnabledCount([this] { return m_plansEnabled; });
        m_check->setInternalClockSetting([this] { return m_internalSetting; });
    }
    void cleanup()
    {
        m_check.reset();
        UtilsFunctions::instance()->installClockSource(nullptr);
        clock()->setInternalClock(false);
    }

    void defaults()
    {
        TrustedClock check;
        QCOMPARE(check.ntpHost(), QStringLiteral("pool.ntp.org"));
        QVERIFY(!check.lastNtpSync().isValid());
        QVERIFY(!check.daylightShiftApplied());
    }

    void inSync()
    {
        QTest::ignoreMessage(QtDebugMsg, "System clock is in sync.");
        m_check->clockTimerCheck();
        QCOMPARE(clock()->getCurrentDateTimeUtc(), kStart);
    }

    void systemDifferenceAsksTheServerOnlyPastThreeMinutes_data()
    {
        QTest::addColumn<int>("systemShift");
        QTest::addColumn<bool>("takesSystem");
        QTest::newRow("+1") << 1 << true;
        QTest::newRow("+180") << 180 << true;
        QTest::newRow("-180") << -180 << true;
        QTest::newRow("+181") << 181 << false;
        QTest::newRow("-181") << -181 << false;
        QTest::newRow("-600") << -600 << false;
    }
    void systemDifferenceAsksTheServerOnlyPastThreeMinutes()
    {
        QFETCH(int, systemShift);
        QFETCH(bool, takesSystem);
        NtpStandIn server;
        m_check->setNtpServer(QStringLiteral("127.0.0.1"), server.port());
        m_system->utc = kStart.addSecs(systemShift);
        if (takesSystem) {
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Synced with system clock \\(%1\\) ").arg(systemShift)));
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^System clock is out by %1s\\. Check time using NTP\\. ")
                                                                      .arg(systemShift)));
        }
        LogCapture log;
        m_check->clockTimerCheck();
        // The check decides at once whether to ask; the request itself goes
        // out only after the host lookup.
        QCOMPARE(log.count(kSendingNtp), takesSystem ? 0 : 1);
        if (takesSystem) {
            QCOMPARE(clock()->getCurrentDateTimeUtc(), m_system->utc);
            QCoreApplication::processEvents();
            QCOMPARE(server.requests.size(), 0);
        } else {
            QCOMPARE(clock()->getCurrentDateTimeUtc(), kStart);
            QTRY_COMPARE(server.requests.size(), 1);
        }
    }

    void systemSetBackAsksNtpThenSkipsForFiveMinutes()
    {
        // The system clock goes back 10 minutes while plans run; the NTP
        // server knows the true time.
        NtpStandIn server;
        qint64 trueOffsetMs = 600000;
        server.responder = [&](const QByteArray &request) {
            const qint64 now = m_system->utc.toMSecsSinceEpoch() + trueOffsetMs;
            return NtpStandIn::answer(request, now, now);
        };
        m_check->setNtpServer(QStringLiteral("127.0.0.1"), server.port());
        m_system->utc = kStart.addSecs(-600);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^System clock is out by -600s\\.")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Synced internal clock with NTP")));
        LogCapture log;
        m_check->clockTimerCheck();
        QCOMPARE(log.count(kSendingNtp), 1);
        QTRY_VERIFY(m_check->lastNtpSync().isValid());
        QCOMPARE(clock()->getCurrentDateTimeUtc(), kStart);
        QCOMPARE(m_check->lastNtpSync(), m_system->systemLocal());

        // 299 s later (system still 10 minutes behind): skipped.
        m_system->utc = m_system->utc.addSecs(299);
        setInternal(kStart.addSecs(299));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^System clock is out by -600s\\.")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Skipping internal clock check, last sync was within 5 minutes: ")));
        m_check->clockTimerCheck();
        QCOMPARE(log.count(kSendingNtp), 1);
        QCoreApplication::processEvents();
        QCOMPARE(server.requests.size(), 1);

        // 300 s after the sync: asked again.
        m_system->utc = m_system->utc.addSecs(1);
        setInternal(kStart.addSecs(300));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^System clock is out by -600s\\.")));
        m_check->clockTimerCheck();
        QTRY_COMPARE(server.requests.size(), 2);
    }

    void unansweredNtpAsksAgainAtEveryCheck()
    {
        NtpStandIn server; // never answers
        m_check->setNtpServer(QStringLiteral("127.0.0.1"), server.port());
        m_system->utc = kStart.addSecs(-600);
        for (int i = 1; i <= 3; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^System clock is out by")));
            m_check->clockTimerCheck();
            QTRY_COMPARE(server.requests.size(), i);
        }
        QCOMPARE(clock()->getCurrentDateTimeUtc(), kStart);
    }

    void systemSetForwardIsFollowedByTheTick()
    {
        m_system->utc = kStart.addSecs(600);
        clock()->clockTimerTick();
        QCOMPARE(clock()->getCurrentDateTimeUtc(), m_system->utc);
        QTest::ignoreMessage(QtDebugMsg, "System clock is in sync.");
        m_check->clockTimerCheck();
    }

    void noPlansFollowsTheSystemEvenAcrossZones()
    {
        m_plansEnabled = 0;
        m_system->utc = kStart.addSecs(-5000);
        m_system->offset = -18000;
        m_system->zone = QStringLiteral("EST");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^No plans enabled so synced time with system clock \\(-5000\\) ")));
        m_check->clockTimerCheck();
        QCOMPARE(clock()->getCurrentDateTimeUtc(), m_system->utc);
        QCOMPARE(clock()->getOffsetFromUtc(), -18000);
        QCOMPARE(clock()->getCurrentTimeZone(), QStringLiteral("EST"));
    }

    void zoneChange_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("offsetShift");
        QTest::addColumn<QString>("newZone");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward on day 67") << QDate(2027, 3, 8) << 3600 << "CEST" << 1;
        QTest::newRow("forward on day 97") << QDate(2027, 4, 7) << 3600 << "CEST" << 1;
        QTest::newRow("forward on day 66") << QDate(2027, 3, 7) << 3600 << "CEST" << 0;
        QTest::newRow("forward on day 98") << QDate(2027, 4, 8) << 3600 << "CEST" << 0;
        QTest::newRow("back on day 298") << QDate(2027, 10, 25) << -3600 << "CEST" << 1;
        QTest::newRow("back on day 318") << QDate(2027, 11, 14) << -3600 << "CEST" << 1;
        QTest::newRow("back on day 297") << QDate(2027, 10, 24) << -3600 << "CEST" << 0;
        QTest::newRow("back on day 319") << QDate(2027, 11, 15) << -3600 << "CEST" << 0;
        QTest::newRow("back in spring") << QDate(2027, 3, 20) << -3600 << "CEST" << 0;
        QTest::newRow("offsets differ, same zone text") << QDate(2027, 3, 20) << 3600 << "CET" << 0;
        QTest::newRow("same offset, new zone text") << QDate(2027, 3, 20) << 0 << "WAT" << 0;
        QTest::newRow("two hours") << QDate(2027, 3, 20) << 7200 << "EET" << 0;
    }
    void zoneChange()
    {
        QFETCH(QDate, date);
        QFETCH(int, offsetShift);
        QFETCH(QString, newZone);
        QFETCH(int, expected);
        const QDateTime at(date, QTime(12, 0), Qt::UTC);
        m_system->utc = at;
        setInternal(at);
        m_system->offset = 3600 + offsetShift;
        m_system->zone = newZone;
        QCOMPARE(m_check->timeZoneChangeDetected(), expected);
        QCOMPARE(m_check->daylightShiftApplied(), expected == 1);
        QCOMPARE(clock()->getOffsetFromUtc(), expected == 1 ? 3600 + offsetShift : 3600);
        QCOMPARE(clock()->getCurrentTimeZone(), expected == 1 ? newZone : QStringLiteral("CET"));
    }

    void secondShiftInOneRunIsAZoneChangeAndAsksNoServer()
    {
        const QDateTime spring(QDate(2027, 3, 28), QTime(1, 0), Qt::UTC);
        m_system->utc = spring.addSecs(5);
        setInternal(spring);
        m_system->offset = 7200;
        m_system->zone = QStringLiteral("CEST");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Daylight Saving Time begins - clocks turned forwards 1 hour")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Synced with system clock \\(5\\)")));
        m_check->clockTimerCheck();
        QCOMPARE(clock()->getOffsetFromUtc(), 7200);
        QCOMPARE(clock()->getCurrentDateTimeUtc(), m_system->utc);
        QVERIFY(m_check->daylightShiftApplied());

        // The same run, later: another offset and zone text.
        const QDateTime later = m_system->utc.addSecs(100);
        setInternal(later, 7200, QStringLiteral("CEST"));
        m_system->utc = later.addSecs(10);
        m_system->offset = 10800;
        m_system->zone = QStringLiteral("MSK");
        QTest::ignoreMessage(QtWarningMsg, "Clock time zone has been changed from \"CEST\" to \"MSK\"");
        QTest::ignoreMessage(QtWarningMsg, "Aborting system clock sync - time zone was changed");
        m_check->clockTimerCheck();
        QCOMPARE(clock()->getCurrentDateTimeUtc(), later);

        NtpStandIn server;
        m_check->setNtpServer(QStringLiteral("127.0.0.1"), server.port());
        m_system->utc = later.addSecs(-1000);
        QTest::ignoreMessage(QtWarningMsg, "Clock time zone has been changed from \"CEST\" to \"MSK\"");
        QTest::ignoreMessage(QtWarningMsg, "Aborting NTP sync - time zone was changed");
        LogCapture log;
        m_check->clockTimerCheck();
        QCOMPARE(log.count(kSendingNtp), 0);
        QCoreApplication::processEvents();
        QCOMPARE(server.requests.size(), 0);
    }

    void internalClockOffRemovesTheStoredClock()
    {
        TestDataDir dir;
        QSettings sync(dir.filePath(QStringLiteral("sync.ini")), QSettings::IniFormat);
        sync.setValue(QStringLiteral("ClockDateTimeUtc"), QStringLiteral("20261215100000"));
        sync.setValue(QStringLiteral("TimeZone"), QStringLiteral("CET"));
        sync.setValue(QStringLiteral("OffsetFromUtc"), 3600);
        m_check->setSyncSettings(&sync);
        m_internalSetting = false;
        m_system->utc = kStart.addSecs(-5000);
        QTest::ignoreMessage(QtInfoMsg, "Internal clock setting was changed: false");
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_check->clockTimerCheck();
        QVERIFY(!clock()->getInternalClock());
        QVERIFY(!sync.contains(QStringLiteral("ClockDateTimeUtc")));
        QVERIFY(!sync.contains(QStringLiteral("TimeZone")));
        QCOMPARE(sync.value(QStringLiteral("OffsetFromUtc")).toInt(), 3600);
    }

    void storedClockAtStartUp_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("expectedUtc");
        QTest::addColumn<int>("expectedOffset");
        QTest::addColumn<QString>("expectedZone");
        const QDateTime stored(QDate(2026, 12, 14), QTime(23, 30, 15), Qt::UTC);
        QTest::newRow("all keys") << "20261214233015" << -18000 << "EST" << stored << -18000 << "EST";
        QTest::newRow("zone empty: system zone and offset") << "20261214233015" << -18000 << "" << stored << 3600
                                                           << "CET";
        QTest::newRow("unreadable time") << "2026-12-14" << 0 << "EST" << kStart << 3600 << "EST";
    }
    void storedClockAtStartUp()
    {
        QFETCH(QString, stored);
        QFETCH(int, offset);
        QFETCH(QString, zone);
        QFETCH(QDateTime, expectedUtc);
        QFETCH(int, expectedOffset);
        QFETCH(QString, expectedZone);
        TestDataDir dir;
        QSettings sync(dir.filePath(QStringLiteral("sync.ini")), QSettings::IniFormat);
        sync.setValue(QStringLiteral("ClockDateTimeUtc"), stored);
        if (offset)
            sync.setValue(QStringLiteral("OffsetFromUtc"), offset);
        sync.setValue(QStringLiteral("TimeZone"), zone);
        clock()->setInternalClock(false);
        m_check->setSyncSettings(&sync);
        m_check->loadStoredClock();
        QVERIFY(clock()->getInternalClock());
        QCOMPARE(clock()->getCurrentDateTimeUtc(), expectedUtc);
        QCOMPARE(clock()->getOffsetFromUtc(), expectedOffset);
        QCOMPARE(clock()->getCurrentTimeZone(), expectedZone);
    }

    void storedClockIgnoredWhenSettingOff()
    {
        TestDataDir dir;
        QSettings sync(dir.filePath(QStringLiteral("sync.ini")), QSettings::IniFormat);
        sync.setValue(QStringLiteral("ClockDateTimeUtc"), QStringLiteral("20200101000000"));
        clock()->setInternalClock(false);
        m_internalSetting = false;
        m_check->setSyncSettings(&sync);
        m_check->loadStoredClock();
        QVERIFY(!clock()->getInternalClock());
        QCOMPARE(clock()->getCurrentDateTimeUtc(), kStart);
    }

    void emptyOrUnresolvableNtp()
    {
        QTest::ignoreMessage(QtWarningMsg, "Empty NTP reply");
        m_check->onNtpReplyReceived(QHostAddress::LocalHost, 123, NtpReply());
        QVERIFY(!m_check->lastNtpSync().isValid());

        // The lookup may take its time: the log line is awaited.
        LogCapture log(LogCapture::Silent);
        m_check->setNtpServer(QStringLiteral("no-such-host.invalid"));
        QVERIFY(m_check->getNtpTime());
        const QRegularExpression any(QStringLiteral("."));
        QVERIFY(QTest::qWaitFor([&] { return log.count(any, QtCriticalMsg) > 0; }, 10000));
        QStringList criticals;
        for (const LogCapture::Line &line : log.entries())
            if (line.type == QtCriticalMsg)
                criticals << line.text;
        QCOMPARE(criticals, QStringList{QStringLiteral("Cannot resolve host \"no-such-host.invalid\"")});
    }
};

} // namespace tst_trustedclock

QTEST_GUILESS_MAIN(tst_trustedclock::TestTrustedClock)
#include "tst_trustedclock.moc"
