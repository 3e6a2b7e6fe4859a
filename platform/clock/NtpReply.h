#pragma once

#include <QDateTime>
#include <QSharedDataPointer>

class NtpReplyData;

// One answer of an SNTP server: the 48-byte header (and the optional key id
// and digest) with the local time at which it was read. Copies share the
// data, which nothing changes after the client filled it.
class NtpReply
{
public:
    static constexpr int packetSize = 68;
    static constexpr int headerSize = 48;

    NtpReply();
    NtpReply(const QByteArray &packet, const QDateTime &destinationTime);
    NtpReply(const NtpReply &other);
    NtpReply &operator=(const NtpReply &other);
    ~NtpReply();

    int leapIndicator() const;
    int versionNumber() const;
    int mode() const;
    int stratum() const;
    double pollInterval() const;
    double precision() const;
    QDateTime referenceTime() const;
    QDateTime originTime() const;
    QDateTime receiveTime() const;
    QDateTime transmitTime() const;
    QDateTime destinationTime() const;
    qint64 roundTripDelay() const;
    qint64 localClockOffset() const;
    bool isNull() const;

    // The raw packet, always packetSize bytes.
    QByteArray packet() const;

    // Seconds and fraction since 1900 to a local date-time, at millisecond
    // resolution; and back, for the request.
    static QDateTime timestampToDateTime(quint32 seconds, quint32 fraction);
    static void msecsToTimestamp(qint64 msecsSince1970, quint32 &seconds, quint32 &fraction);

private:
    QSharedDataPointer<NtpReplyData> d;
};

Q_DECLARE_METATYPE(NtpReply)
