#include "NtpReply.h"

#include <QLoggingCategory>
#include <QSharedData>
#include <QtEndian>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcNtp)

namespace {
constexpr qint64 kMsecsFrom1900To1970 = 2208988800000LL;
}

class NtpReplyData : public QSharedData
{
public:
    QByteArray packet = QByteArray(NtpReply::packetSize, '\0');
    QDateTime destinationTime;
};

NtpReply::NtpReply()
    : d(new NtpReplyData)
{
}

NtpReply::NtpReply(const QByteArray &packet, const QDateTime &destinationTime)
    : d(new NtpReplyData)
{
    d->packet = packet.left(packetSize);
    if (d->packet.size() < packetSize)
        d->packet.append(QByteArray(packetSize - d->packet.size(), '\0'));
    d->destinationTime = destinationTime;
}

NtpReply::NtpReply(const NtpReply &other) = default;
NtpReply &NtpReply::operator=(const NtpReply &other) = default;

NtpReply::~NtpReply()
{
    qCDebug(lcNtp) << "~NtpReply()";
}

namespace {
quint8 byteAt(const QByteArray &p, int i)
{
    return static_cast<quint8>(p.at(i));
}

quint32 wordAt(const QByteArray &p, int i)
{
    return qFromBigEndian<quint32>(p.constData() + i);
}

QDateTime timestampAt(const QByteArray &p, int i)
{
    return NtpReply::timestampToDateTime(wordAt(p, i), wordAt(p, i + 4));
}
} // namespace

int NtpReply::leapIndicator() const
{
    return (byteAt(d->packet, 0) >> 6) & 0x3;
}

int NtpReply::versionNumber() const
{
    return (byteAt(d->packet, 0) >> 3) & 0x7;
}

int NtpReply::mode() const
{
    return byteAt(d->packet, 0) & 0x7;
}

int NtpReply::stratum() const
{
    return byteAt(d->packet, 1);
}

double NtpReply::pollInterval() const
{
    return std::pow(2.0, static_cast<qint8>(byteAt(d->packet, 2)));
}

double NtpReply::precision() const
{
    return std::pow(2.0, static_cast<qint8>(byteAt(d->packet, 3)));
}

QDateTime NtpReply::referenceTime() const
{
    return timestampAt(d->packet, 16);
}

QDateTime NtpReply::originTime() const
{
    return timestampAt(d->packet, 24);
}

QDateTime NtpReply::receiveTime() const
{
    return timestampAt(d->packet, 32);
}

QDateTime NtpReply::transmitTime() const
{
    return timestampAt(d->packet, 40);
}

QDateTime NtpReply::destinationTime() const
{
    return d->destinationTime;
}

qint64 NtpReply::roundTripDelay() const
{
    // (T4 - T1) - (T3 - T2)
    return originTime().msecsTo(destinationTime()) - receiveTime().msecsTo(transmitTime());
}

qint64 NtpReply::localClockOffset() const
{
    // ((T2 - T1) + (T3 - T4)) / 2, truncated toward zero
    return (originTime().msecsTo(receiveTime()) + destinationTime().msecsTo(transmitTime())) / 2;
}

bool NtpReply::isNull() const
{
    return d->destinationTime.isNull();
}

QByteArray NtpReply::packet() const
{
    return d->packet;
}

QDateTime NtpReply::timestampToDateTime(quint32 seconds, quint32 fraction)
{
    const qint64 ms = qint64(seconds) * 1000 + qint64((quint64(fraction) * 1000) >> 32) - kMsecsFrom1900To1970;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

void NtpReply::msecsToTimestamp(qint64 msecsSince1970, quint32 &seconds, quint32 &fraction)
{
    const quint64 v = quint64(msecsSince1970 + kMsecsFrom1900To1970);
    seconds = quint32(v / 1000);
    fraction = quint32(((v % 1000) << 32) / 1000);
}
