#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1 for the faults a real service
// cannot make on demand. Each path (with or without its query) gets a
// reply, or a script of replies taken one per request, the last repeating;
// unknown paths are 404. A reply can also hang (never answer), drop the
// connection, or be held until the test releases it. Every request is
// recorded with its headers and body.
class StandInHttpServer : public QObject
{
    Q_OBJECT

public:
    enum class Behaviour { Answer, Hang, Drop, Hold };

    struct Route
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        QByteArray location;
        Behaviour behaviour = Behaviour::Answer;
        QByteArray contentType = "application/json";
    };

    struct Request
    {
        QByteArray method;
        QString target; // path and query, as sent
        QString path;   // without the query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    StandInHttpServer();
    ~StandInHttpServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>", without a slash at the end.
    QString base() const;

    void set(const QString &path, Route route) { m_routes.insert(path, {route}); }
    void script(const QString &path, const QList<Route> &replies) { m_routes.insert(path, replies); }
    void serve(const QString &path, const QByteArray &body, int delayMs = 0) { set(path, {200, body, delayMs, {}}); }
    void redirect(const QString &from, const QString &to) { set(from, {302, {}, 0, to.toUtf8()}); }
    void clear();
    // Sends the held replies, each as its route would have answered.
    void releaseHeld();

    // Targets of the requests so far, in order.
    QStringList requests() const;
    int count(const QString &path) const;
    const QList<Request> &received() const { return m_received; }
    // Waits (event loop) until `total` requests have arrived; false after timeoutMs.
    bool waitForRequests(int total, int timeoutMs = 10000);

signals:
    void requestReceived(const StandInHttpServer::Request &request);

private:
    void accept();
    void read(QTcpSocket *socket);
    Route routeFor(const Request &request);
    void answer(QTcpSocket *socket, const Route &route);

    QTcpServer m_server;
    QHash<QString, QList<Route>> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_received;
    QList<QPair<QPointer<QTcpSocket>, Route>> m_held;
};
