#include "notify/NotificationSounds.h"

#include <QAudioOutput>
#include <QFile>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcNotificationSounds, "zelmora.notify.notificationsounds")

// The player and its audio output, made and driven on the sound thread; what
// the player reports goes to the queue on the GUI thread, tagged with the
// clip it was playing.
class SoundPlayerHost : public QObject
{
public:
    explicit SoundPlayerHost(NotificationSounds *owner)
        : m_owner(owner)
    {
    }

    QMediaPlayer *player() const { return m_player; }
    QAudioOutput *output() const { return m_output; }

    void make()
    {
        if (m_player)
            return;
        m_output = new QAudioOutput(this);
        m_output->setVolume(1.0);
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(m_output);
        NotificationSounds *owner = m_owner;
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this, owner](QMediaPlayer::MediaStatus status) {
            QMetaObject::invokeMethod(owner, [owner, serial = m_serial, status] { owner->handlePlayerStateChanged(serial, status); },
                                      Qt::QueuedConnection);
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this, owner](QMediaPlayer::Error error, const QString &text) {
            QMetaObject::invokeMethod(owner, [owner, serial = m_serial, error, text] { owner->handlePlayerError(serial, error, text); },
                                      Qt::QueuedConnection);
        });
    }

    void play(quint64 serial, const QUrl &clip)
    {
        make();
        m_serial = serial;
        m_player->setSource(clip);
        m_player->play();
    }

    // The stalled clip is unloaded: the next one, loaded over it, failed now
    // and then as a stream of the wrong type. Also the pipeline is taken down
    // while the player is whole: torn down inside its destructor, a loaded
    // clip's decoder calls back into the half-destroyed player.
    void unload()
    {
        if (!m_player)
            return;
        const QSignalBlocker quiet(m_player);
        m_player->stop();
        m_player->setSource(QUrl());
    }

private:
    NotificationSounds *m_owner;
    QAudioOutput *m_output = nullptr;
    QMediaPlayer *m_player = nullptr;
    quint64 m_serial = 0;
};

NotificationSounds::NotificationSounds(QObject *parent)
    : QObject(parent)
    , m_endGuard(new QTimer(this))
{
    m_endGuard->setSingleShot(true);
    // A coarse timer may fire 5 % early, cutting a long clip's end.
    m_endGuard->setTimerType(Qt::PreciseTimer);
    connect(m_endGuard, &QTimer::timeout, this, [this] {
        qCWarning(lcNotificationSounds).noquote() << "Sound did not finish in time, going on:" << m_current.fileName();
        ++m_serial; // what the stalled clip may still report is stale
        QMetaObject::invokeMethod(m_host, [host = m_host] { host->unload(); }, Qt::QueuedConnection);
        finishCurrent();
    });
}

void NotificationSounds::prepare()
{
    if (m_host)
        return;
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("sounds"));
    m_host = new SoundPlayerHost(this);
    m_host->moveToThread(m_thread);
    // Gone with the thread, on the thread, as its player must be.
    connect(m_thread, &QThread::finished, m_host, &QObject::deleteLater);
    m_thread->start();
    QMetaObject::invokeMethod(m_host, [host = m_host] { host->make(); }, Qt::QueuedConnection);
}

QMediaPlayer *NotificationSounds::player()
{
    prepare();
    QMetaObject::invokeMethod(m_host, [host = m_host] { host->make(); }, Qt::BlockingQueuedConnection);
    return m_host->player();
}

QAudioOutput *NotificationSounds::audioOutput()
{
    player();
    return m_host->output();
}

NotificationSounds::~NotificationSounds()
{
    if (!m_host)
        return;
    QMetaObject::invokeMethod(m_host, [host = m_host] { host->unload(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

void NotificationSounds::playSound(const QString &soundclip)
{
    const QUrl url(folder() + soundclip, QUrl::TolerantMode);
    if (!url.isValid()) {
        qCWarning(lcNotificationSounds).noquote() << "Invalid sound URL for clip:" << soundclip;
        return;
    }
    if (m_soundQueue.size() >= MaxQueued) {
        qCWarning(lcNotificationSounds).noquote() << "Sound queue full, clip dropped:" << soundclip;
        return;
    }
    m_soundQueue.append(url);
    qCDebug(lcNotificationSounds).noquote() << "Sound queued:" << soundclip << "| Queue size now:" << m_soundQueue.size();
    if (!m_playing)
        playNextSound();
}

void NotificationSounds::playNextSound()
{
    if (m_soundQueue.isEmpty()) {
        m_playing = false;
        m_endGuard->stop();
        qCDebug(lcNotificationSounds) << "Sound queue empty, playback stopped.";
        return;
    }
    m_playing = true;
    m_current = m_soundQueue.takeFirst();
    qCDebug(lcNotificationSounds).noquote() << "Playing queued sound:" << m_current.fileName();
    auto known = m_lengths.constFind(m_current);
    if (known == m_lengths.constEnd())
        known = m_lengths.insert(m_current, clipLengthMs(m_current));
    m_endGuard->start((*known > 0 ? *known : UnknownLengthMs) + EndMarginMs);
    prepare();
    QMetaObject::invokeMethod(m_host, [host = m_host, serial = ++m_serial, clip = m_current] { host->play(serial, clip); },
                              Qt::QueuedConnection);
}

void NotificationSounds::handlePlayerStateChanged(quint64 serial, QMediaPlayer::MediaStatus status)
{
    if (!m_playing || serial != m_serial)
        return;
    if (status == QMediaPlayer::EndOfMedia) {
        qCDebug(lcNotificationSounds) << "Finished playing sound. Checking queue for next sound...";
        finishCurrent();
    } else if (status == QMediaPlayer::InvalidMedia) {
        qCWarning(lcNotificationSounds).noquote() << "Sound could not be played:" << m_current.fileName();
        finishCurrent();
    }
}

void NotificationSounds::handlePlayerError(quint64 serial, QMediaPlayer::Error error, const QString &errorString)
{
    if (!m_playing || serial != m_serial || error == QMediaPlayer::NoError)
        return;
    qCWarning(lcNotificationSounds).noquote() << "Sound playback error:" << m_current.fileName() << "-" << errorString;
    finishCurrent();
}

void NotificationSounds::finishCurrent()
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_endGuard->stop();
    QTimer::singleShot(0, this, [this] {
        m_finishing = false;
        playNextSound();
    });
}

int NotificationSounds::clipLengthMs(const QUrl &clip)
{
    // qrc:/a/b.wav is the resource file :/a/b.wav.
    const QString path = clip.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + clip.path() : clip.toLocalFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return -1;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (format.size() < 12)
                return -1;
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
            if (size % 2)
                file.read(1);
        } else if (chunk.startsWith("data")) {
            return byteRate ? int(qint64(size) * 1000 / byteRate) : -1;
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return -1;
        }
    }
    return -1;
}
