#pragma once

#include "platform/base/SteadyClock.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUdpSocket>
#include <QtEndian>

#include <functional>

// A scripted NTP server on 127.0.0.1: it records each request and answers
// it with whatever the test's responder builds (nothing when empty).
class NtpStandIn : public QObject
{
public:
    struct Request {
        QByteArray bytes;
        QHostAddress from;
        quint16 port = 0;
    };
    // Builds the answer to a request; an empty result sends nothing.
    using Responder = std::function<QByteArray(const QByteArray &request)>;

    NtpStandIn()
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] {
            while (m_socket.hasPendingDatagrams()) {
                Request r;
                r.bytes.resize(int(m_socket.pendingDatagramSize()));
                m_socket.readDatagram(r.bytes.data(), r.bytes.size(), &r.from, &r.port);
                requests.append(r);
                if (!responder)
                    continue;
                const QByteArray answer = responder(r.bytes);
                if (answer.isEmpty())
                    continue;
                if (delayMs > 0)
                    SteadyTimer::singleShot(delayMs, this, [this, answer, r] { m_socket.writeDatagram(answer, r.from, r.port); });
                else
                    m_socket.writeDatagram(answer, r.from, r.port);
            }
        });
    }

    quint16 port() const { return m_socket.localPort(); }
    void sendTo(const QByteArray &bytes, const QHostAddress &to, quint16 port) { m_socket.writeDatagram(bytes, to, port); }

    // A normal server answer: mode 4, stratum 2, the request's transmit time
    // echoed as originate, and the given receive and transmit times (ms
    // since 1970).
    static QByteArray answer(const QByteArray &request, qint64 receiveMs, qint64 transmitMs, int stratum = 2,
                             int mode = 4)
    {
        QByteArray a(48, '\0');
        a[0] = char((0 << 6) | (4 << 3) | mode);
        a[1] = char(stratum);
        a[2] = char(6);
        a[3] = char(-20);
        a.replace(24, 8, request.mid(40, 8));
        put(a, 32, receiveMs);
        put(a, 40, transmitMs);
        put(a, 16, receiveMs - 60000);
        return a;
    }
    static void put(QByteArray &packet, int at, qint64 msecsSince1970)
    {
        const quint64 v = quint64(msecsSince1970 + 2208988800000LL);
        qToBigEndian(quint32(v / 1000), packet.data() + at);
        // Rounded up, so that reading it back at millisecond resolution
        // gives the same millisecond.
        qToBigEndian(quint32((((v % 1000) << 32) + 999) / 1000), packet.data() + at + 4);
    }

    QList<Request> requests;
    Responder responder;
    // Answers are held this long on the steady clock (a test clock holds
    // them until the test moves it).
    int delayMs = 0;

private:
    QUdpSocket m_socket;
};
