#include "bridge/ControllerAddonServer.h"

#include "bridge/BridgeProtocol.h"
#include "platform/base/SteadyClock.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kAnswerTimeoutMs = 1000;
constexpr int kManifestDelayMs = 5000;
constexpr int kSettingsCommand = 115;

// The connecting process must run as this user.
bool peerIsThisUser(QLocalSocket *socket, uid_t *peerUid)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) {
        *peerUid = uid_t(-1);
        return false;
    }
    *peerUid = cred.uid;
    return cred.uid == ::geteuid();
}

} // namespace

ControllerAddonServer::ControllerAddonServer(QObject *parent)
    : QObject(parent)
    , server(new QLocalServer(this))
{
    connect(server, &QLocalServer::newConnection, this, &ControllerAddonServer::onNewConnection);
}

ControllerAddonServer::~ControllerAddonServer()
{
    server->close(); // removes the socket file
}

void ControllerAddonServer::setDataFolder(const QString &folder) { m_dataFolder = folder; }

namespace {
// True when a live server answers on path: the socket of another running instance.
bool someoneListens(const QByteArray &path)
{
    QLocalSocket probe;
    probe.connectToServer(QString::fromLocal8Bit(path));
    const bool live = probe.waitForConnected(500);
    probe.abort();
    return live;
}
} // namespace

void ControllerAddonServer::init()
{
    QTimer::singleShot(kManifestDelayMs, this, &ControllerAddonServer::setupBrowserIntegration);

    std::string problem;
    const std::string folder = m_dataFolder.isEmpty() ? BridgeProtocol::dataFolderFromEnvironment()
                                                      : std::string(QFile::encodeName(m_dataFolder).constData());
    const QByteArray path = QByteArray::fromStdString(
        BridgeProtocol::socketPathFor(BridgeProtocol::kAddonSocket, folder, true, &problem));
    m_socketPath = QString::fromLocal8Bit(path);
    const auto refuse = [this](const QString &why) {
        qCritical().noquote() << "Addon controller cannot listen" << why;
        m_listenProblem = why;
    };
    if (path.isEmpty())
        return refuse(QString::fromLocal8Bit(problem.c_str()));
    struct stat st;
    if (::lstat(path.constData(), &st) == 0) {
        // Never take over or delete a path another user put there, nor the
        // socket of a live instance.
        if (st.st_uid != ::geteuid())
            return refuse(QStringLiteral("%1 belongs to uid %2").arg(m_socketPath).arg(st.st_uid));
        if (someoneListens(path))
            return refuse(QStringLiteral("%1 is in use by another running instance").arg(m_socketPath));
        ::unlink(path.constData()); // left by an earlier run
    }

    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(m_socketPath))
        qInfo().noquote() << "Addon controller listening on" << server->fullServerName();
    else
        refuse(QStringLiteral("%1: %2").arg(m_socketPath, server->errorString()));
}

void ControllerAddonServer::onNewConnection()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        uid_t peerUid;
        if (!peerIsThisUser(socket, &peerUid)) {
            qWarning().noquote() << "Refused addon connection from uid" << qlonglong(peerUid == uid_t(-1) ? -1 : peerUid);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (!m_connected)
            qInfo() << "Addon connected";
        m_connected = true;
        connect(socket, &QLocalSocket::disconnected, this, &ControllerAddonServer::onDisconnected);
        connect(socket, &QLocalSocket::errorOccurred, this, &ControllerAddonServer::onError);
        connect(socket, &QLocalSocket::readyRead, this, &ControllerAddonServer::onReadyRead);
        sockets.append(socket);
        m_readBuffers.insert(socket, QByteArray());
        if (socket->bytesAvailable() > 0)
            readFrames(socket);
    }
}

void ControllerAddonServer::onReadyRead()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket) {
        qCritical() << "Sender socket is NULL";
        return;
    }
    readFrames(socket);
}

void ControllerAddonServer::readFrames(QLocalSocket *socket)
{
    auto it = m_readBuffers.find(socket);
    if (it == m_readBuffers.end())
        return; // already refused or gone
    it->append(socket->readAll());

    // Every complete frame that is waiting; a partial one stays for the next read.
    for (;;) {
        QByteArray &buffer = *it;
        if (buffer.size() < BridgeProtocol::kLengthBytes)
            return;
        qint32 length;
        std::memcpy(&length, buffer.constData(), sizeof length);
        if (length < 0 || length > BridgeProtocol::kMaxPayload) {
            qCritical().noquote() << "Invalid frame length" << length << "- closing the addon connection";
            buffer.clear();
            socket->abort(); // disconnected() follows at once and forgets this buffer
            return;
        }
        if (buffer.size() < BridgeProtocol::kLengthBytes + length)
            return;
        const QByteArray payload = buffer.mid(BridgeProtocol::kLengthBytes, length);
        buffer.remove(0, BridgeProtocol::kLengthBytes + length);
        handlePayload(payload);
        it = m_readBuffers.find(socket);
        if (it == m_readBuffers.end())
            return;
    }
}

void ControllerAddonServer::handlePayload(const QByteArray &payload)
{
    qDebug() << "RX" << payload;

    const QJsonDocument doc = QJsonDocument::fromJson(payload);
    const QJsonObject object = doc.object();
    const QJsonValue idValue = object.value(QStringLiteral("id"));
    if (!doc.isObject() || !idValue.isString()) {
        // Reports carry addresses and titles: their text stays at debug level.
        qWarning().noquote() << "Rx JSON object does not have the expected format" << QStringLiteral("(%1 bytes)").arg(payload.size());
        return;
    }

    const QString id = idValue.toString();
    if (id == QLatin1String("currentUrl")) {
        const QJsonValue url = object.value(QStringLiteral("url"));
        if (url.isString()) {
            m_currentWebAddress = UrlFromUserInput(url.toString()).toString();
            if (m_currentWebAddress.endsWith(QLatin1Char('/')))
                m_currentWebAddress.chop(1);
        } else {
            m_currentWebAddress.clear();
            qWarning() << "Cannot find current URL";
        }
        const QJsonValue title = object.value(QStringLiteral("title"));
        if (title.isString()) {
            m_currentTitle = title.toString();
        } else {
            m_currentTitle.clear();
            qWarning() << "Cannot find current title";
        }
    } else if (id == QLatin1String("closeTab") || id == QLatin1String("homeTab") || id == QLatin1String("newTab")
               || id == QLatin1String("blockedTab")) {
        const QJsonValue uuid = object.value(QStringLiteral("uuid"));
        if (uuid.isString()) {
            qInfo().noquote() << "Received reply" << uuid.toString();
            pendingRequests.remove(uuid.toString());
        } else {
            qWarning() << "Cannot find reply UUID";
        }
    } else {
        qInfo().noquote() << "Unknown ID" << id;
        qDebug() << "Unknown ID" << doc;
    }
    m_connected = true;
}

QUrl ControllerAddonServer::UrlFromUserInput(const QString &text)
{
    QString input = text;
    const QByteArray utf8 = text.toUtf8();
    if (text.toLatin1() == utf8)
        input = QUrl::fromPercentEncoding(utf8);
    return QUrl::fromUserInput(input);
}

bool ControllerAddonServer::writeFrame(QLocalSocket *socket, const QByteArray &payload)
{
    if (payload.size() > BridgeProtocol::kMaxPayload) {
        // The host would end its connection on it.
        qWarning().noquote() << "Frame of" << payload.size() << "bytes is over the host's limit, not sent";
        return false;
    }
    const qint32 length = qint32(payload.size());
    QByteArray frame(BridgeProtocol::kLengthBytes + payload.size(), Qt::Uninitialized);
    std::memcpy(frame.data(), &length, sizeof length);
    std::memcpy(frame.data() + BridgeProtocol::kLengthBytes, payload.constData(), size_t(payload.size()));
    socket->write(frame);
    socket->flush(); // the time-out counts from the write, not from the next event-loop turn
    return true;
}

bool ControllerAddonServer::blockWebAddress(QString url, int kind, const QString &dest)
{
    if (url.startsWith(QLatin1String("https://")))
        url.remove(0, 8);
    else if (url.startsWith(QLatin1String("http://")))
        url.remove(0, 7);
    if (url.startsWith(QLatin1String("www.")))
        url.remove(0, 4);
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);

    int cmd;
    switch (kind) {
    case 1: cmd = 104; break; // SendHome
    case 2: cmd = 110; break; // NewTab
    case 3: cmd = 98; break; // BlockPage
    default: cmd = 99; break; // CloseTab and the rest
    }
    const char code = char(cmd);

    QJsonObject command{{QStringLiteral("url"), url}, {QStringLiteral("dest"), dest}, {QStringLiteral("cmd"), cmd}};
    qInfo().noquote() << "blockWebAddress" << kind << QString(QLatin1Char(code));

    bool sent = false;
    const QList<QLocalSocket *> targets = sockets;
    for (QLocalSocket *socket : targets) {
        if (!socket || socket->state() != QLocalSocket::ConnectedState)
            continue;
        const QString uuid = QUuid::createUuid().toString();
        command.insert(QStringLiteral("uuid"), uuid);
        const QByteArray payload = QJsonDocument(command).toJson(QJsonDocument::Compact);
        if (!writeFrame(socket, payload))
            continue;
        qInfo().noquote() << "Sending" << uuid << "cmd" << cmd;
        qDebug() << "Sending" << payload;
        pendingRequests.insert(uuid, Request{url, code, dest});
        SteadyTimer::singleShot(kAnswerTimeoutMs, this, [this, uuid] { onRequestTimeout(uuid); });
        sent = true;
    }
    return sent;
}

void ControllerAddonServer::readWaitingAnswers()
{
    const QList<QLocalSocket *> targets = sockets;
    for (QLocalSocket *s : targets) {
        QPointer<QLocalSocket> socket(s);
        if (!socket || !sockets.contains(socket) || socket->state() != QLocalSocket::ConnectedState)
            continue;
        if (socket->bytesAvailable() == 0)
            socket->waitForReadyRead(0); // takes in what the kernel holds; readyRead reads the frames
        if (socket && sockets.contains(socket) && socket->bytesAvailable() > 0)
            readFrames(socket);
    }
}

void ControllerAddonServer::onRequestTimeout(const QString &uuid)
{
    // An answer may sit unread when this timer wins the race with its socket.
    if (pendingRequests.contains(uuid))
        readWaitingAnswers();

    qWarning().noquote() << "Timeout expired" << uuid;
    const auto it = pendingRequests.find(uuid);
    if (it != pendingRequests.end()) {
        const Request request = it.value();
        pendingRequests.erase(it);
        emit blockWebAddressTimeout(request.url, request.code);
    } else {
        qWarning().noquote() << "Cannot find" << uuid;
    }
}

bool ControllerAddonServer::enforceDistractionBlocking(bool shorts, bool reels)
{
    QJsonObject command{{QStringLiteral("cmd"), kSettingsCommand},
                        {QStringLiteral("settings"),
                         QJsonObject{{QStringLiteral("zm_forced_shorts"), shorts}, {QStringLiteral("zm_forced_reels"), reels}}}};
    qInfo().noquote() << "enforceDistractionBlocking Shorts:" << (shorts ? "true" : "false") << "Reels:"
                      << (reels ? "true" : "false");

    bool sent = false;
    const QList<QLocalSocket *> targets = sockets;
    for (QLocalSocket *socket : targets) {
        if (!socket || socket->state() != QLocalSocket::ConnectedState)
            continue;
        command.insert(QStringLiteral("uuid"), QUuid::createUuid().toString());
        const QByteArray payload = QJsonDocument(command).toJson(QJsonDocument::Compact);
        if (!writeFrame(socket, payload))
            continue;
        qInfo().noquote() << "Sending Settings Update:" << payload;
        sent = true;
    }
    return sent;
}

void ControllerAddonServer::onDisconnected()
{
    qInfo() << "Disconnected from Addon";
    if (auto *socket = qobject_cast<QLocalSocket *>(sender())) {
        if (socket->bytesAvailable() > 0)
            readFrames(socket); // frames that came in just before the close
        const auto it = m_readBuffers.constFind(socket);
        if (it != m_readBuffers.constEnd() && !it->isEmpty()) {
            if (it->size() < BridgeProtocol::kLengthBytes)
                qCritical() << "Cannot read data length";
            else
                qCritical() << "Cannot receive payload";
        }
        m_readBuffers.remove(socket);
        sockets.removeAll(socket);
        socket->deleteLater();
    }
    // Another browser's host may still be there.
    m_connected = !sockets.isEmpty();
    m_currentWebAddress.clear();
    m_currentTitle.clear();
}

void ControllerAddonServer::onError(QLocalSocket::LocalSocketError socketError)
{
    if (auto *socket = qobject_cast<QLocalSocket *>(sender()))
        qWarning().noquote() << "Error on local socket" << socket->errorString();
    else
        qWarning().noquote() << "Error on local socket" << int(socketError);
}
