#include "NtpClient.h"

#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"

#include <QLoggingCategory>
#include <QUdpSocket>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcNtp, "zelmora.platform.clock.ntpclient")

NtpClient::NtpClient(QObject *parent)
    : QObject(parent)
{
    init(QHostAddress::Any, 0);
}

NtpClient::NtpClient(const QHostAddress &bindAddress, quint16 bindPort, QObject *parent)
    : QObject(parent)
{
    init(bindAddress, bindPort);
}

NtpClient::~NtpClient()
{
    qCDebug(lcNtp) << "~NtpClient()";
}

void NtpClient::init(const QHostAddress &bindAddress, quint16 bindPort)
{
    qRegisterMetaType<NtpReply>();
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(bindAddress, bindPort)) {
        qCCritical(lcNtp) << "Cannot init NTP client" << m_socket->errorString();
        return;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &NtpClient::readPendingDatagrams);
    connect(m_socket, &QUdpSocket::disconnected, this, [] { qCWarning(lcNtp) << "NTP client disconnected"; });
    connect(m_socket, &QUdpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        qCWarning(lcNtp) << "NTP client error" << error << m_socket->errorString();
    });
    qCInfo(lcNtp) << "Init NTP client";
}

bool NtpClient::sendRequest(const QHostAddress &address, quint16 port)
{
    if (m_socket->state() != QAbstractSocket::BoundState) {
        qCCritical(lcNtp) << "NTP socket not bind";
        return false;
    }
    QByteArray packet(NtpReply::headerSize, '\0');
    packet[0] = char(0x23); // leap 0, version 4, mode 3 (client)
    quint32 seconds = 0;
    quint32 fraction = 0;
    NtpReply::msecsToTimestamp(UtilsFunctions::instance()->systemUtc().toMSecsSinceEpoch(), seconds, fraction);
    qToBigEndian(seconds, packet.data() + 40);
    qToBigEndian(fraction, packet.data() + 44);
    m_address = address;
    m_port = port;
    m_transmitTimestamp = packet.mid(40, 8);
    if (m_socket->writeDatagram(packet, address, port) <= 0) {
        qCCritical(lcNtp) << "Cannot send NTP datagram" << m_socket->errorString();
        return false;
    }
    return true;
}

bool NtpClient::acceptable(const NtpReply &reply) const
{
    // The replies a client must ignore: anything but a server's answer, a
    // kiss-o'-death (stratum 0) and an answer without a transmit time.
    if (reply.mode() != 4) {
        qCWarning(lcNtp) << "NTP reply ignored: mode" << reply.mode();
        return false;
    }
    const QByteArray packet = reply.packet();
    if (reply.stratum() == 0) {
        qCWarning(lcNtp) << "NTP reply ignored: kiss-o'-death" << packet.mid(12, 4);
        return false;
    }
    if (packet.mid(40, 8) == QByteArray(8, '\0')) {
        qCWarning(lcNtp) << "NTP reply ignored: no transmit time";
        return false;
    }
    return true;
}

void NtpClient::readPendingDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        QByteArray buffer(NtpReply::packetSize, '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 size = m_socket->readDatagram(buffer.data(), buffer.size(), &sender, &senderPort);
        if (size < 0) {
            qCWarning(lcNtp) << m_socket->errorString();
            continue;
        }
        if (size < NtpReply::headerSize)
            continue;
        if (!sender.isEqual(m_address, QHostAddress::TolerantConversion) || senderPort != m_port
            || buffer.mid(24, 8) != m_transmitTimestamp)
            continue;
        const NtpReply reply(buffer, UtilsFunctions::instance()->systemLocal());
        if (!acceptable(reply))
            continue;
        emit replyReceived(sender, senderPort, reply);
    }
}
