#include "support/StandInHttpServer.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

StandInHttpServer::StandInHttpServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &StandInHttpServer::accept);
}

StandInHttpServer::~StandInHttpServer()
{
    // The sockets go first, while the tables their handlers use still exist.
    const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

QString StandInHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void StandInHttpServer::clear()
{
    m_routes.clear();
    m_received.clear();
}

void StandInHttpServer::releaseHeld()
{
    const auto held = std::exchange(m_held, {});
    for (auto [socket, route] : held) {
        route.behaviour = Behaviour::Answer;
        if (socket)
            answer(socket, route);
    }
}

QStringList StandInHttpServer::requests() const
{
    QStringList targets;
    for (const Request &request : m_received)
        targets << request.target;
    return targets;
}

int StandInHttpServer::count(const QString &path) const
{
    int n = 0;
    for (const Request &request : m_received)
        if (request.target == path || request.path == path)
            ++n;
    return n;
}

bool StandInHttpServer::waitForRequests(int total, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QSignalSpy spy(this, &StandInHttpServer::requestReceived);
    while (m_received.size() < total) {
        if (deadline.hasExpired())
            return false;
        spy.wait(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

void StandInHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void StandInHttpServer::read(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = QString::fromUtf8(first.value(1));
    request.path = request.target.section(QLatin1Char('?'), 0, 0);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int length = request.header("content-length").toInt();
    if (buffer.size() < headerEnd + 4 + length)
        return; // the body is still coming
    request.body = buffer.mid(headerEnd + 4, length);
    m_buffers.remove(socket);

    m_received << request;
    const Route route = routeFor(request);
    emit requestReceived(request);
    answer(socket, route);
}

StandInHttpServer::Route StandInHttpServer::routeFor(const Request &request)
{
    auto it = m_routes.find(request.target);
    if (it == m_routes.end())
        it = m_routes.find(request.path);
    if (it == m_routes.end() || it->isEmpty())
        return Route{404, "not found", 0, {}, Behaviour::Answer, "text/plain"};
    return it->size() > 1 ? it->takeFirst() : it->constFirst();
}

void StandInHttpServer::answer(QTcpSocket *socket, const Route &route)
{
    if (route.behaviour == Behaviour::Hang)
        return;
    if (route.behaviour == Behaviour::Hold) {
        m_held.append({socket, route});
        return;
    }
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(route.delayMs, this, [guard, route] {
        if (!guard)
            return;
        if (route.behaviour == Behaviour::Drop) {
            guard->abort();
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
        reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n";
        if (!route.contentType.isEmpty())
            reply += "Content-Type: " + route.contentType + "\r\n";
        if (!route.location.isEmpty())
            reply += "Location: " + route.location + "\r\n";
        reply += "\r\n" + route.body;
        guard->write(reply);
        guard->disconnectFromHost();
    });
}
