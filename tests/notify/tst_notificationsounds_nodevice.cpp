// Without any sound server the notices' queue still goes on, clip by clip.
#include "notify/NotificationSounds.h"

#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QTest>
#include <QThread>

// One namespace per test file: several are built as one compile.
namespace tst_notificationsounds_nodevice {

class TestNotificationSoundsNoDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // CTest points every test at a server that does not exist.
        const QByteArray server = qgetenv("PULSE_SERVER");
        QVERIFY2(!server.isEmpty(), "PULSE_SERVER must name a missing server");
    }

    // Opening the audio device takes the longest without a server: it is
    // done on a thread of its own, so a block that asks for a sound and the
    // first frames of the start go on meanwhile.
    void playerIsMadeOffTheGuiThread()
    {
        NotificationSounds sounds;
        sounds.prepare();
        QVERIFY(sounds.isPrepared());
        QThread *soundThread = sounds.player()->thread();
        QVERIFY(soundThread != QThread::currentThread());
        QCOMPARE(sounds.audioOutput()->thread(), soundThread);
    }

    void queueDrainsWithoutAudioDevice()
    {
        NotificationSounds sounds;
        QStringList started;
        connect(sounds.player(), &QMediaPlayer::sourceChanged, this,
                [&](const QUrl &url) { started << url.fileName(); });
        sounds.playSound(QStringLiteral("notify.wav"));
        sounds.playSound(QStringLiteral("blocked.wav"));
        sounds.playSound(QStringLiteral("start.wav"));
        const int bound = 1470 + 1010 + 1920 + 3 * NotificationSounds::EndMarginMs + 3000;
        QVERIFY(QTest::qWaitFor([&] { return !sounds.isPlaying(); }, bound));
        QCOMPARE(started, QStringList({"notify.wav", "blocked.wav", "start.wav"}));
        QCOMPARE(sounds.queuedCount(), 0);
    }
};

} // namespace tst_notificationsounds_nodevice

QTEST_MAIN(tst_notificationsounds_nodevice::TestNotificationSoundsNoDevice)
#include "tst_notificationsounds_nodevice.moc"
