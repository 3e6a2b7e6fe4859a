#include "platform/base/Heartbeat.h"
#include "platform/base/LocalZone.h"
#include "platform/base/SteadyClock.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <ctime>

// One namespace per test file: several are built as one compile.
namespace tst_heartbeat {

namespace {
// Where on the monotonic clock a running timer fires next, within its beat.
qint64 phaseOf(const QTimer &timer, int beat)
{
    return (Heartbeat::monotonicNowMs() + timer.remainingTime()) % beat;
}

// TZ as it was before the test, put back at its end.
struct KeepTz
{
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray value = qgetenv("TZ");
    ~KeepTz()
    {
        if (had)
            qputenv("TZ", value);
        else
            qunsetenv("TZ");
        tzset();
    }
};

// The distance of a phase from the beat, either side.
qint64 offBeat(qint64 phase, int beat)
{
    return qMin(phase, beat - phase);
}
} // namespace

class TestHeartbeat : public QObject
{
    Q_OBJECT

private slots:
    void firstWait_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("wait");
        QTest::newRow("second, just after a beat") << 1000 << qint64(5010) << 990;
        QTest::newRow("second, just before a beat") << 1000 << qint64(5990) << 1010;
        QTest::newRow("second, half way rounds later") << 1000 << qint64(5500) << 1500;
        QTest::newRow("second, on the beat") << 1000 << qint64(6000) << 1000;
        QTest::newRow("half second") << 500 << qint64(5100) << 400;
        QTest::newRow("half second, past the middle") << 500 << qint64(5300) << 700;
        QTest::newRow("fifteen seconds keep their length") << 15000 << qint64(5300) << 14700;
        QTest::newRow("one and a half seconds beat on the half") << 1500 << qint64(5100) << 1400;
        QTest::newRow("200 ms keep no beat") << 200 << qint64(5130) << 200;
        QTest::newRow("no interval") << 0 << qint64(5130) << 0;
    }
    void firstWait()
    {
        QFETCH(int, interval);
        QFETCH(qint64, now);
        QFETCH(int, wait);
        QCOMPARE(Heartbeat::firstWait(interval, now), wait);
    }

    // Repeating timers fire on the monotonic clock's whole seconds, each
    // after about its own interval; single shots wait their full time.
    void timersStartedApartShareTheBeat()
    {
        // Away from a beat, where a timer running from its start would show.
        if (offBeat(Heartbeat::monotonicNowMs() % 1000, 1000) < 100)
            QTest::qWait(200);
        QTimer plain;
        plain.setInterval(1000);
        Heartbeat::start(&plain);
        QVERIFY(plain.isActive());
        QVERIFY(qAbs(plain.remainingTime() - 1000) <= 500);

        SteadyTimer steady;
        steady.setInterval(1000);
        steady.start();
        auto *steadys = steady.findChild<QTimer *>();
        QVERIFY(steadys);
        QCOMPARE(steady.interval(), 1000);
        QVERIFY(offBeat(phaseOf(plain, 1000), 1000) <= 20);
        QVERIFY(offBeat(phaseOf(*steadys, 1000), 1000) <= 20);

        // After the first beat each repeats at its own interval, unless the
        // beat came late (a busy machine): then it waits for the next beat.
        qint64 firedAt = -1;
        connect(&steady, &SteadyTimer::timeout, this, [&] { firedAt = Heartbeat::monotonicNowMs(); });
        QSignalSpy fired(&steady, &SteadyTimer::timeout);
        QVERIFY(fired.wait(3000));
        if (offBeat(firedAt % 1000, 1000) <= 40) {
            QCOMPARE(steadys->interval(), 1000);
            QCOMPARE(plain.interval(), 1000);
        }
        QVERIFY(offBeat(phaseOf(*steadys, 1000), 1000) <= 20);

        SteadyTimer once;
        once.setSingleShot(true);
        once.start(1000);
        // Not put onto the beat; the event loop may round a coarse timer
        // started just after a beat down onto the whole second, a
        // twentieth at most.
        QVERIFY2(once.findChild<QTimer *>()->remainingTime() >= 940,
                 qPrintable(QString::number(once.findChild<QTimer *>()->remainingTime())));
    }

    // A thread held past a whole interval fires late, and a repeating timer
    // would keep that phase from then on; it comes back onto the beat.
    void lateFiringComesBackOntoTheBeat()
    {
        QTimer timer;
        timer.setInterval(500);
        // The first firing is held longer than an interval, as a busy thread holds it.
        connect(&timer, &QTimer::timeout, this, [] { QThread::msleep(650); }, Qt::SingleShotConnection);
        Heartbeat::start(&timer);
        QSignalSpy fired(&timer, &QTimer::timeout);
        QVERIFY(fired.wait(3000));
        QVERIFY(timer.isActive());
        QVERIFY2(offBeat(phaseOf(timer, 500), 500) <= 25, qPrintable(QString::number(phaseOf(timer, 500))));
        // And stays there, on its own interval or on a wait for the beat.
        QVERIFY(fired.wait(3000));
        QVERIFY2(offBeat(phaseOf(timer, 500), 500) <= 25, qPrintable(QString::number(phaseOf(timer, 500))));
    }

    // The same interval set again counts from then, onto the beat, as a
    // restart does; from the timer's own firing that is the beat it waits
    // for already (and its system timer is kept).
    void sameIntervalCountsFromThen_data()
    {
        QTest::addColumn<int>("after");
        QTest::newRow("from its own firing") << 0;
        QTest::newRow("half way to the next beat") << 500;
    }
    void sameIntervalCountsFromThen()
    {
        QFETCH(int, after);
        SteadyTimer steady;
        steady.setInterval(1000);
        steady.start();
        auto *system = steady.findChild<QTimer *>();
        QSignalSpy fired(&steady, &SteadyTimer::timeout);
        QVERIFY(fired.wait(3000));
        qint64 setAt = -1;
        qint64 next = -1;
        QTimer::singleShot(after, Qt::PreciseTimer, this, [&] {
            setAt = Heartbeat::monotonicNowMs();
            steady.setInterval(1000);
            next = setAt + system->remainingTime();
        });
        QTRY_VERIFY(next >= 0);
        // The beat nearest to a second from then.
        QVERIFY2(qAbs(next - (setAt + 1000)) <= 525, qPrintable(QString::number(next - setAt)));
        QVERIFY2(offBeat(next % 1000, 1000) <= 25, qPrintable(QString::number(next % 1000)));
    }

    // The first beat held a little: a precise timer (as the screens' timers
    // are) would keep that phase and wake the thread apart from the beat.
    void firstBeatHeldALittleComesBackOntoTheBeat()
    {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1000);
        Heartbeat::start(&timer);
        QTimer::singleShot(qMax(0, timer.remainingTime() - 5), Qt::PreciseTimer, this, [] { QThread::msleep(80); });
        QSignalSpy fired(&timer, &QTimer::timeout);
        QVERIFY(fired.wait(3000));
        QVERIFY2(offBeat(phaseOf(timer, 1000), 1000) <= 25, qPrintable(QString::number(phaseOf(timer, 1000))));
    }

    // The zone file named in TZ is read again once it is replaced.
    void zoneFollowsItsFileWhenHeld()
    {
        const KeepTz keep;
        qunsetenv("TZ");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString zone = dir.filePath(QStringLiteral("localtime"));
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), zone));
        QObject owner;
        LocalZone::hold(&owner, zone);
        QCOMPARE(qgetenv("TZ"), ":" + zone.toLocal8Bit());
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(winter.toLocalTime().offsetFromUtc(), 3600);

        // Replaced as the system's tools do: a new link renamed over it.
        const QString next = dir.filePath(QStringLiteral("localtime.new"));
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), next));
        QVERIFY(::rename(next.toLocal8Bit().constData(), zone.toLocal8Bit().constData()) == 0);
        QTRY_COMPARE(winter.toLocalTime().offsetFromUtc(), 9 * 3600);
    }

    void zoneSetByTzIsLeftAlone()
    {
        const KeepTz keep;
        qputenv("TZ", "Asia/Tokyo");
        QObject owner;
        LocalZone::hold(&owner, QStringLiteral("/nonexistent/localtime"));
        QCOMPARE(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
        QVERIFY(owner.children().isEmpty());
    }
};

} // namespace tst_heartbeat

QTEST_GUILESS_MAIN(tst_heartbeat::TestHeartbeat)
#include "tst_heartbeat.moc"
