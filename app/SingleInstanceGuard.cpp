#include "app/SingleInstanceGuard.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "Zelmora.Main.SingleInstanceGuard")

namespace {
QString userSuffix() { return QLatin1Char('_') + QString::number(geteuid()); }
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_memoryKey(key + QStringLiteral("_mem") + userSuffix())
    , m_serverName(key + QStringLiteral("_socket") + userSuffix())
    , m_sharedMemory(m_memoryKey)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    releaseMemory();
}

void SingleInstanceGuard::releaseMemory()
{
    if (m_sharedMemory.isAttached())
        m_sharedMemory.detach();
}

qint64 SingleInstanceGuard::peerUid(const QLocalSocket *socket)
{
    const qintptr fd = socket ? socket->socketDescriptor() : -1;
    if (fd < 0)
        return -1;
    struct ucred credentials;
    socklen_t length = sizeof credentials;
    if (getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return qint64(credentials.uid);
}

bool SingleInstanceGuard::serverReachable()
{
    QLocalSocket probe;
    probe.connectToServer(m_serverName, QIODevice::ReadWrite);
    // A server of another user under our name is no primary of ours.
    const bool reachable = probe.waitForConnected(1000) && peerUid(&probe) == qint64(geteuid());
    probe.abort();
    return reachable;
}

bool SingleInstanceGuard::isAnotherInstanceRunning()
{
    if (!m_sharedMemory.attach(QSharedMemory::ReadWrite))
        return false;
    qint64 pid = 0;
    m_sharedMemory.lock();
    std::memcpy(&pid, m_sharedMemory.constData(), sizeof pid);
    m_sharedMemory.unlock();
    // A pid of 0 or below would probe a whole process group: a broken block.
    // A live pid whose server cannot be reached was given to another process.
    if (pid > 0 && ::kill(pid_t(pid), 0) == 0 && serverReachable())
        return true;
    qCWarning(lcSingleInstance) << "Detected a stale lock from a crashed instance (PID" << pid << "). Taking over.";
    return false;
}

bool SingleInstanceGuard::tryToRun()
{
    if (isAnotherInstanceRunning()) {
        m_primary = false;
        return false;
    }
    releaseMemory();
    if (!m_sharedMemory.create(sizeof(qint64), QSharedMemory::ReadWrite)) {
        qCCritical(lcSingleInstance) << "Unable to create shared memory segment. Error:" << m_sharedMemory.errorString();
        return false;
    }
    const qint64 pid = qint64(::getpid());
    m_sharedMemory.lock();
    std::memcpy(m_sharedMemory.data(), &pid, sizeof pid);
    m_sharedMemory.unlock();

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::handleNewConnection);
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName))
        qCCritical(lcSingleInstance) << "Could not start local server for IPC, even as primary. Error:"
                                     << m_server->errorString();
    m_primary = true;
    return true;
}

void SingleInstanceGuard::handleNewConnection()
{
    QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    qCInfo(lcSingleInstance) << "IPC: New connection from secondary instance";
    const qint64 uid = peerUid(socket);
    if (uid != qint64(geteuid())) {
        qCWarning(lcSingleInstance) << "IPC: Refused a connection from another user, uid" << uid;
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readMessage(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0) {
        qCInfo(lcSingleInstance) << "IPC: Data already available on connection, processing immediately";
        readMessage(socket);
    }
}

void SingleInstanceGuard::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() <= 0)
        return;
    const QByteArray message = socket->readAll();
    qCInfo(lcSingleInstance) << "IPC: Received message from secondary instance:" << message.size();
    emit receivedMessage(message, socket);
}

bool SingleInstanceGuard::connectToPrimary(QLocalSocket &socket, int timeoutMs)
{
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // What goes out may hold a password: only to our own user's primary.
    const qint64 uid = peerUid(&socket);
    if (uid != qint64(geteuid())) {
        qCWarning(lcSingleInstance) << "Refused to talk to an instance of another user, uid" << uid;
        socket.abort();
        return false;
    }
    return true;
}

bool SingleInstanceGuard::sendMessageToPrimary(const QByteArray &message, int timeoutMs)
{
    if (m_primary)
        return false;
    QLocalSocket socket;
    if (!connectToPrimary(socket, timeoutMs)) {
        qCWarning(lcSingleInstance) << "Could not connect to primary instance:" << socket.errorString();
        return false;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        qCWarning(lcSingleInstance) << "Failed to write message to primary instance:" << socket.errorString();
        return false;
    }
    qCInfo(lcSingleInstance) << "Message sent to primary instance:" << message.size();
    socket.waitForDisconnected(500);
    return true;
}

QByteArray SingleInstanceGuard::sendMessageAndWaitForReply(const QByteArray &message, int timeoutMs)
{
    QLocalSocket socket;
    if (!connectToPrimary(socket, timeoutMs)) {
        qCWarning(lcSingleInstance) << "CLI: Could not connect to primary instance:" << socket.errorString();
        return QByteArray();
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        qCWarning(lcSingleInstance) << "CLI: Failed to send message to primary instance";
        return QByteArray();
    }
    if (!socket.waitForReadyRead(timeoutMs)) {
        qCWarning(lcSingleInstance) << "CLI: No response from primary instance (timeout)";
        return QByteArray();
    }
    const QByteArray reply = socket.readAll();
    socket.disconnectFromServer();
    return reply;
}
