// The notice sounds played for real into a private PulseAudio null sink:
// the clips of the resources, the queue's order without overlap, and how it
// goes on past a clip that fails or stalls.
#include "notify/NotificationSounds.h"
#include "support/LogCapture.h"
#include "support/PulseNullSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cstdio>

namespace {
PulseNullSink *g_sink = nullptr;

struct Event {
    QString clip;
    QMediaPlayer::MediaStatus status;
    qint64 atMs;
};

// What the player did, clip by clip, with the time of each status. The
// player lives on the sound thread: its reports come here queued, in order.
class PlayerTimeline : public QObject
{
public:
    explicit PlayerTimeline(QMediaPlayer *player)
    {
        m_clock.start();
        connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            m_events.append({m_source, status, m_clock.elapsed()});
        });
        connect(player, &QMediaPlayer::sourceChanged, this, [this](const QUrl &url) {
            m_source = url.fileName();
            m_starts.append({m_source, QMediaPlayer::NoMedia, m_clock.elapsed()});
        });
    }
    QStringList startedClips() const
    {
        QStringList clips;
        for (const Event &e : m_starts)
            clips << e.clip;
        return clips;
    }
    QList<Event> starts() const { return m_starts; }
    QList<Event> ends() const
    {
        QList<Event> found;
        for (const Event &e : m_events)
            if (e.status == QMediaPlayer::EndOfMedia)
                found << e;
        return found;
    }

private:
    QString m_source;
    QElapsedTimer m_clock;
    QList<Event> m_events;
    QList<Event> m_starts;
};

// The player's clip, read on the player's own thread.
QString sourceOf(QMediaPlayer *player)
{
    QString name;
    QMetaObject::invokeMethod(player, [&] { name = player->source().fileName(); }, Qt::BlockingQueuedConnection);
    return name;
}

bool waitUntilIdle(NotificationSounds &sounds, int timeoutMs)
{
    return QTest::qWaitFor([&] { return !sounds.isPlaying(); }, timeoutMs);
}
} // namespace

class TestNotificationSounds : public QObject
{
    Q_OBJECT

private slots:
    void clipsAreShortWavFilesOfTheirLength_data();
    void clipsAreShortWavFilesOfTheirLength();
    void queuePlaysEachClipToItsEndInOrder();
    void invalidClipMovesTheQueueOn();
    void stalledClipMovesOnAfterItsLengthAndMargin();
    void queueIsBounded();
    void soundAskedBeforeThePlayerIsMadePlays();
};

void TestNotificationSounds::clipsAreShortWavFilesOfTheirLength_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("lengthMs");
    QTest::newRow("notify") << "notify.wav" << 1470;
    QTest::newRow("blocked") << "blocked.wav" << 1010;
    QTest::newRow("start") << "start.wav" << 1920;
    QTest::newRow("stop") << "stop.wav" << 2740;
    QTest::newRow("pomodoro-start") << "pomodoro-start.wav" << 8260;
    QTest::newRow("pomodoro-pause") << "pomodoro-pause.wav" << 4030;
    QTest::newRow("pomodoro-stop") << "pomodoro-stop.wav" << 3000;
    QTest::newRow("goal-start") << "goal-start.wav" << 1470;
    QTest::newRow("goal-finish") << "goal-finish.wav" << 3000;
    QTest::newRow("error") << "error.wav" << 1010;
    QTest::newRow("breaks") << "breaks.wav" << 1770;
}

void TestNotificationSounds::clipsAreShortWavFilesOfTheirLength()
{
    QFETCH(QString, clip);
    QFETCH(int, lengthMs);
    QCOMPARE(NotificationSounds::clipLengthMs(QUrl(NotificationSounds::folder() + clip)), lengthMs);
    QFile file(QStringLiteral(":/resources/sounds/") + clip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(36);
    QCOMPARE(head.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 22), quint16(2)); // stereo
    QCOMPARE(qFromLittleEndian<quint32>(head.constData() + 24), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 34), quint16(16));
}

void TestNotificationSounds::queuePlaysEachClipToItsEndInOrder()
{
    NotificationSounds sounds;
    PlayerTimeline timeline(sounds.player());
    LogCapture log;
    sounds.playSound(QStringLiteral("notify.wav"));
    sounds.playSound(QStringLiteral("blocked.wav"));
    sounds.playSound(QStringLiteral("notify.wav")); // the same clip twice plays twice
    QVERIFY(sounds.isPlaying());
    QCOMPARE(sounds.queuedCount(), 2);
    QVERIFY(waitUntilIdle(sounds, 20000));

    QCOMPARE(timeline.startedClips(), QStringList({"notify.wav", "blocked.wav", "notify.wav"}));
    // Every clip reached its end on the sink, none was cut short by the guard.
    const QList<Event> ends = timeline.ends();
    QCOMPARE(ends.size(), 3);
    QVERIFY(!log.contains(QStringLiteral("did not finish in time")));
    const QList<Event> starts = timeline.starts();
    const QList<int> lengths = {1470, 1010, 1470};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(ends.at(i).clip, starts.at(i).clip);
        // A clip plays about its length; the next one starts only after its end.
        QVERIFY2(ends.at(i).atMs - starts.at(i).atMs >= lengths.at(i) - 100,
                 qPrintable(QStringLiteral("clip %1 ended after %2 ms").arg(i).arg(ends.at(i).atMs - starts.at(i).atMs)));
        if (i + 1 < 3)
            QVERIFY(starts.at(i + 1).atMs >= ends.at(i).atMs);
    }
    QCOMPARE(log.count(QStringLiteral("Finished playing sound. Checking queue for next sound...")), 3);
    QVERIFY(log.contains(QStringLiteral("Sound queue empty, playback stopped.")));
}

void TestNotificationSounds::invalidClipMovesTheQueueOn()
{
    NotificationSounds sounds;
    PlayerTimeline timeline(sounds.player());
    LogCapture log;
    sounds.playSound(QStringLiteral("missing.wav"));
    sounds.playSound(QStringLiteral("blocked.wav"));
    QVERIFY(waitUntilIdle(sounds, 10000));
    QCOMPARE(timeline.startedClips(), QStringList({"missing.wav", "blocked.wav"}));
    QCOMPARE(timeline.ends().size(), 1);
    QCOMPARE(timeline.ends().at(0).clip, QStringLiteral("blocked.wav"));
    QVERIFY(log.contains(QStringLiteral("missing.wav")));
    QVERIFY(!log.contains(QStringLiteral("did not finish in time")));
}

void TestNotificationSounds::stalledClipMovesOnAfterItsLengthAndMargin()
{
    NotificationSounds sounds;
    PlayerTimeline timeline(sounds.player());
    LogCapture log;
    // A player that never reports the end, as with a stalled audio device;
    // paused on its own thread.
    QMediaPlayer *player = sounds.player();
    connect(player, &QMediaPlayer::playbackStateChanged, player, [player](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState && player->source().fileName() == QLatin1String("blocked.wav"))
            player->pause();
    });
    QElapsedTimer clock;
    clock.start();
    sounds.playSound(QStringLiteral("blocked.wav"));
    sounds.playSound(QStringLiteral("error.wav"));
    QVERIFY(QTest::qWaitFor([&] { return timeline.startedClips().size() == 2; }, 1010 + NotificationSounds::EndMarginMs + 3000));
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 1010 + NotificationSounds::EndMarginMs - 50, qPrintable(QString::number(waited)));
    QVERIFY(log.contains(QStringLiteral("Sound did not finish in time, going on: blocked.wav")));
    QVERIFY(waitUntilIdle(sounds, 10000));
    QCOMPARE(timeline.ends().size(), 1);
    QCOMPARE(timeline.ends().at(0).clip, QStringLiteral("error.wav"));
}

void TestNotificationSounds::queueIsBounded()
{
    NotificationSounds sounds;
    LogCapture log;
    for (int i = 0; i < NotificationSounds::MaxQueued + 5; ++i)
        sounds.playSound(QStringLiteral("blocked.wav"));
    // One plays, MaxQueued wait, the rest are dropped.
    QCOMPARE(sounds.queuedCount(), NotificationSounds::MaxQueued);
    QCOMPARE(log.count(QStringLiteral("Sound queue full, clip dropped: blocked.wav")), 4);
    QMetaObject::invokeMethod(sounds.player(), &QMediaPlayer::stop);
}

void TestNotificationSounds::soundAskedBeforeThePlayerIsMadePlays()
{
    // As right at the start, before the audio device was opened.
    NotificationSounds sounds;
    QVERIFY(!sounds.isPrepared());
    LogCapture log;
    sounds.playSound(QStringLiteral("blocked.wav"));
    sounds.playSound(QStringLiteral("notify.wav"));
    QVERIFY(sounds.isPrepared());
    QCOMPARE(sourceOf(sounds.player()), QStringLiteral("blocked.wav"));
    QVERIFY(waitUntilIdle(sounds, 10000));
    QCOMPARE(log.count(QStringLiteral("Finished playing sound. Checking queue for next sound...")), 2);
    QVERIFY(!log.contains(QStringLiteral("did not finish in time")));
}

int main(int argc, char **argv)
{
    // The server must be there before the first audio object asks for it.
    PulseNullSink sink;
    if (!sink.start()) {
        std::fprintf(stderr, "cannot start the sound server: %s\n", qPrintable(sink.errorString()));
        return 1;
    }
    sink.exportToEnvironment();
    g_sink = &sink;
    QGuiApplication app(argc, argv);
    TestNotificationSounds test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notificationsounds.moc"
