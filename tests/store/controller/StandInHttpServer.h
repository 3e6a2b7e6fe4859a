#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A scripted HTTP/1.1 server on 127.0.0.1: each path gets a status, a body,
// an optional delay and an optional redirect target; unknown paths are 404.
class StandInHttpServer : public QObject
{
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        QByteArray location;
    };

    StandInHttpServer() { m_server.listen(QHostAddress::LocalHost, 0); connect(&m_server, &QTcpServer::newConnection, this, &StandInHttpServer::accept); }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void set(const QString &path, Route route) { m_routes.insert(path, route); }
    void serve(const QString &path, const QByteArray &body, int delayMs = 0) { set(path, {200, body, delayMs, {}}); }
    void redirect(const QString &from, const QString &to) { set(from, {302, {}, 0, to.toUtf8()}); }
    void clear() { m_routes.clear(); m_requests.clear(); }
    QStringList requests() const { return m_requests; }
    int count(const QString &path) const { return m_requests.count(path); }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.remove(socket);
        const QString path = QString::fromUtf8(line.value(1));
        m_requests << path;
        const Route route = m_routes.value(path, Route{404, "not found", 0, {}});
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(route.delayMs, this, [guard, route] {
            if (!guard)
                return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
            reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n";
            if (!route.location.isEmpty())
                reply += "Location: " + route.location + "\r\n";
            reply += "\r\n" + route.body;
            guard->write(reply);
            guard->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_requests;
};
