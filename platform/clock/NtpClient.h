#pragma once

#include "NtpReply.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class QUdpSocket;

// Sends single SNTP requests (version 4, client mode) over UDP and turns
// each fitting answer into an NtpReply. When and how often to ask is the
// caller's business: no timers, retries or server list here.
class NtpClient : public QObject
{
    Q_OBJECT

public:
    explicit NtpClient(QObject *parent = nullptr);
    NtpClient(const QHostAddress &bindAddress, quint16 bindPort, QObject *parent = nullptr);
    ~NtpClient() override;

    bool sendRequest(const QHostAddress &address, quint16 port);

signals:
    void replyReceived(const QHostAddress &address, quint16 port, const NtpReply &reply);

public slots:
    void readPendingDatagrams();

private:
    void init(const QHostAddress &bindAddress, quint16 bindPort);
    bool acceptable(const NtpReply &reply) const;

    QUdpSocket *m_socket = nullptr;
    QHostAddress m_address;
    quint16 m_port = 0;
    QByteArray m_transmitTimestamp; // bytes 40-47 of the latest request
};
