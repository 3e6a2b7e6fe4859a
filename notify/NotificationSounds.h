#pragma once

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

class QAudioOutput;
class QThread;
class QTimer;
class SoundPlayerHost;

Q_DECLARE_LOGGING_CATEGORY(lcNotificationSounds)

// The notices' sounds: one media player plays the queued clips of the
// resources one after another, so sounds of notices raised close together
// never overlap. A clip that ends, fails to load or reports an error moves
// the queue on, and so does one that has not ended after its own length plus
// a margin (a stalled or silent audio device), so one bad clip never silences
// the notices after it. The player is made on first use or by prepare(), and
// lives on a thread of its own: opening the audio device takes up to a
// second (longer without a sound server), which must hold up neither the
// start nor the block that asked for the sound. The queue itself is kept on
// the GUI thread; call it from there only.
class NotificationSounds : public QObject
{
    Q_OBJECT

public:
    // Clips waiting beyond this many are dropped: a burst of notices can not
    // keep the speaker busy for minutes.
    static constexpr int MaxQueued = 10;
    // Time a clip gets beyond its length before the queue moves on without it.
    static constexpr int EndMarginMs = 3000;
    // Used as a clip's length when its file does not give one.
    static constexpr int UnknownLengthMs = 10000;

    static QString folder() { return QStringLiteral("qrc:/resources/sounds/"); }

    explicit NotificationSounds(QObject *parent = nullptr);
    ~NotificationSounds() override;

    // Queues the clip of that file name; plays it at once when nothing plays.
    void playSound(const QString &soundclip);

    bool isPlaying() const { return m_playing; }
    int queuedCount() const { return int(m_soundQueue.size()); }
    // Starts making the player and its audio output on the sound thread
    // unless started already; returns at once.
    void prepare();
    bool isPrepared() const { return m_host != nullptr; }
    // The player, once made (waits for it): it lives on the sound thread, so
    // talk to it through queued calls.
    QMediaPlayer *player();
    QAudioOutput *audioOutput();

    // Length in ms of a PCM WAV clip of the resources; -1 when it can not be read.
    static int clipLengthMs(const QUrl &clip);

private:
    friend class SoundPlayerHost;
    void playNextSound();
    // Reports of the clip played as the serial-th: a late one of an earlier
    // clip (queued from the sound thread) is ignored.
    void handlePlayerStateChanged(quint64 serial, QMediaPlayer::MediaStatus status);
    void handlePlayerError(quint64 serial, QMediaPlayer::Error error, const QString &errorString);
    // Moves on from the current clip in the next turn of the event loop (the
    // player may still be inside its own call); once per clip.
    void finishCurrent();

    QList<QUrl> m_soundQueue;
    bool m_playing = false;
    bool m_finishing = false;
    QUrl m_current;
    quint64 m_serial = 0;
    QThread *m_thread = nullptr;
    SoundPlayerHost *m_host = nullptr;
    QTimer *m_endGuard = nullptr;
    QHash<QUrl, int> m_lengths;
};
