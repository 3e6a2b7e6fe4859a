#include "notify/NotificationSounds.h"

#include <QAudioOutput>
#include <QFile>
#include <QSignalBlocker>
#include <QTimer>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcNotificationSounds, "zelmora.notify.notificationsounds")

NotificationSounds::NotificationSounds(QObject *parent)
    : QObject(parent)
    , m_endGuard(new QTimer(this))
{
    m_endGuard->setSingleShot(true);
    // A coarse timer may fire 5 % early, cutting a long clip's end.
    m_endGuard->setTimerType(Qt::PreciseTimer);
    connect(m_endGuard, &QTimer::timeout, this, [this] {
        qCWarning(lcNotificationSounds).noquote()
            << "Sound did not finish in time, going on:" << m_player->source().fileName();
        // The stalled clip is unloaded: the next one, loaded over it,
        // failed now and then as a stream of the wrong type.
        {
            const QSignalBlocker quiet(m_player);
            m_player->stop();
            m_player->setSource(QUrl());
        }
        finishCurrent();
    });
}

void NotificationSounds::prepare()
{
    if (m_player)
        return;
    m_audioOutput = new QAudioOutput(this);
    m_audioOutput->setVolume(1.0);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_audioOutput);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &NotificationSounds::handlePlayerStateChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &NotificationSounds::handlePlayerError);
}

NotificationSounds::~NotificationSounds()
{
    if (!m_player)
        return;
    // The player's pipeline is taken down while the player is whole: torn
    // down inside its destructor, a loaded clip's decoder calls back into
    // the half-destroyed player. Its listeners may be gone already.
    const QSignalBlocker quiet(m_player);
    m_player->stop();
    m_player->setSource(QUrl());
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
    const QUrl next = m_soundQueue.takeFirst();
    qCDebug(lcNotificationSounds).noquote() << "Playing queued sound:" << next.fileName();
    auto known = m_lengths.constFind(next);
    if (known == m_lengths.constEnd())
        known = m_lengths.insert(next, clipLengthMs(next));
    m_endGuard->start((*known > 0 ? *known : UnknownLengthMs) + EndMarginMs);
    prepare();
    m_player->setSource(next);
    m_player->play();
}

void NotificationSounds::handlePlayerStateChanged(QMediaPlayer::MediaStatus status)
{
    if (!m_playing)
        return;
    if (status == QMediaPlayer::EndOfMedia) {
        qCDebug(lcNotificationSounds) << "Finished playing sound. Checking queue for next sound...";
        finishCurrent();
    } else if (status == QMediaPlayer::InvalidMedia) {
        qCWarning(lcNotificationSounds).noquote() << "Sound could not be played:" << m_player->source().fileName();
        finishCurrent();
    }
}

void NotificationSounds::handlePlayerError(QMediaPlayer::Error error, const QString &errorString)
{
    if (!m_playing || error == QMediaPlayer::NoError)
        return;
    qCWarning(lcNotificationSounds).noquote()
        << "Sound playback error:" << m_player->source().fileName() << "-" << errorString;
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
