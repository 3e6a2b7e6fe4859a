#include "app/SingleInstanceGuard.h"

#include "bridge/BridgeProtocol.h"

#include "platform/base/PrivateFiles.h"
#include "store/settings/SettingsFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "zelmora.app.singleinstanceguard")

namespace {
// The user and the data folder: another data folder runs an instance of its own.
QString instanceSuffix(const QString &dataFolder)
{
    return QLatin1Char('_') + QString::number(geteuid()) + QLatin1Char('_') + SettingsFiles::folderKey(dataFolder);
}

// In the user's own runtime folder, whatever the temporary folder: short
// enough for a socket address and closed to other users. Without such a
// folder, a name in the temporary folder.
QString instanceSocketPath(const QString &key, const QString &dataFolder)
{
    std::string problem;
    const std::string path = BridgeProtocol::socketPathFor(BridgeProtocol::kInstanceSocket,
                                                           QFile::encodeName(dataFolder).toStdString(), true, &problem);
    if (!path.empty())
        return QFile::decodeName(path.c_str());
    qCWarning(lcSingleInstance).noquote() << "No private runtime folder for the instance socket:" << QString::fromLocal8Bit(problem.c_str());
    return key + QStringLiteral("_socket") + instanceSuffix(dataFolder);
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key, QObject *parent)
    : SingleInstanceGuard(key, defaultDataFolder(), parent)
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString &key, const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_memoryKey(key + QStringLiteral("_mem") + instanceSuffix(dataFolder))
    , m_serverName(instanceSocketPath(key, dataFolder))
    , m_sharedMemory(m_memoryKey)
    , m_folderLockPath(dataFolder + QLatin1Char('/') + key + QStringLiteral(".instance"))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    releaseMemory();
    releaseFolderLock();
}

QString SingleInstanceGuard::defaultDataFolder()
{
    // The settings folder, named before the application has its own names.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zelmora");
}

bool SingleInstanceGuard::takeFolderLock()
{
    if (m_folderLockFd >= 0)
        return true;
    PrivateFiles::makePrivateFolder(QFileInfo(m_folderLockPath).absolutePath());
    const int fd = ::open(QFile::encodeName(m_folderLockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // A folder that cannot hold the lock leaves the decision to the shared block.
        qCWarning(lcSingleInstance) << "Could not open the instance lock" << m_folderLockPath << ":" << strerror(errno);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        readFolderLockOwner(fd);
        ::close(fd);
        return false;
    }
    m_folderLockFd = fd;
    return true;
}

bool SingleInstanceGuard::folderLockHeldByOther()
{
    if (m_folderLockFd >= 0)
        return false;
    const int fd = ::open(QFile::encodeName(m_folderLockPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool held = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        readFolderLockOwner(fd);
        held = true;
    } else {
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return held;
}

void SingleInstanceGuard::readFolderLockOwner(int fd)
{
    char buffer[4096];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    const QStringList lines = QString::fromUtf8(buffer, n > 0 ? int(n) : 0).split(QLatin1Char('\n'));
    const QString pid = lines.value(0).trimmed();
    const QString socket = lines.value(1).trimmed();
    qCInfo(lcSingleInstance).noquote()
        << QStringLiteral("Another instance (PID %1) runs on the data folder %2")
               .arg(pid, QFileInfo(m_folderLockPath).absolutePath());
    // Its socket may be in another temporary folder than ours.
    if (socket.startsWith(QLatin1Char('/')))
        m_serverName = socket;
}

void SingleInstanceGuard::releaseFolderLock()
{
    if (m_folderLockFd < 0)
        return;
    ::close(m_folderLockFd); // the lock goes with the descriptor
    m_folderLockFd = -1;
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
    if (folderLockHeldByOther())
        return true;
    if (!m_sharedMemory.attach(QSharedMemory::ReadWrite))
        return false;
    if (m_sharedMemory.size() < qsizetype(sizeof(qint64))) {
        // Not a block of ours: too small to hold a pid.
        releaseMemory();
        return false;
    }
    return attachedBlockNamesLivePrimary();
}

bool SingleInstanceGuard::attachedBlockNamesLivePrimary()
{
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

bool SingleInstanceGuard::claimMemory()
{
    // A stale block stays ours: dropping it and making a new one would take a
    // new system key, which can meet a block another crashed process left.
    if (m_sharedMemory.isAttached())
        return true;
    if (m_sharedMemory.create(sizeof(qint64), QSharedMemory::ReadWrite))
        return true;
    if (m_sharedMemory.error() == QSharedMemory::AlreadyExists && m_sharedMemory.attach(QSharedMemory::ReadWrite)
        && m_sharedMemory.size() >= qsizetype(sizeof(qint64)))
        return !attachedBlockNamesLivePrimary();
    qCCritical(lcSingleInstance) << "Unable to create shared memory segment. Error:" << m_sharedMemory.errorString();
    releaseMemory();
    return false;
}

bool SingleInstanceGuard::tryToRun()
{
    if (!takeFolderLock() || isAnotherInstanceRunning()) {
        releaseFolderLock();
        m_primary = false;
        return false;
    }
    if (!claimMemory()) {
        releaseFolderLock();
        return false;
    }
    const qint64 pid = qint64(::getpid());
    m_sharedMemory.lock();
    std::memcpy(m_sharedMemory.data(), &pid, sizeof pid);
    m_sharedMemory.unlock();

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::handleNewConnection);
    // A socket still answering is another instance's: it stays.
    if (!serverReachable())
        QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        m_listenProblem = QStringLiteral("%1: %2").arg(m_serverName, m_server->errorString());
        qCCritical(lcSingleInstance).noquote() << "Could not start local server for IPC, even as primary. Error:"
                                               << m_listenProblem;
    }
    if (m_folderLockFd >= 0) {
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n'
            + QFile::encodeName(m_server->fullServerName()) + '\n';
        if (::ftruncate(m_folderLockFd, 0) != 0 || ::pwrite(m_folderLockFd, owner.constData(), size_t(owner.size()), 0) < 0)
            qCWarning(lcSingleInstance) << "Could not write the instance lock:" << strerror(errno);
    }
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

namespace {
// A command is a JSON object and may come in pieces; anything else is a plain
// second start, whose words nobody reads.
bool messageComplete(const QByteArray &message)
{
    if (!message.trimmed().startsWith('{') || message.endsWith('\n'))
        return true;
    QJsonParseError error;
    QJsonDocument::fromJson(message, &error);
    return error.error == QJsonParseError::NoError;
}
} // namespace

void SingleInstanceGuard::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() <= 0)
        return;
    const bool first = !m_partialMessages.contains(socket);
    QByteArray &message = m_partialMessages[socket];
    message += socket->readAll();
    if (!messageComplete(message)) {
        if (first) {
            QTimer::singleShot(kMessageTimeoutMs, socket, [this, socket] {
                if (!m_partialMessages.contains(socket))
                    return;
                qCWarning(lcSingleInstance) << "IPC: Dropped an incomplete command of" << m_partialMessages.take(socket).size()
                                            << "bytes after" << kMessageTimeoutMs << "ms";
                socket->abort();
            });
            connect(socket, &QObject::destroyed, this, [this, socket] { m_partialMessages.remove(socket); });
        }
        return;
    }
    const QByteArray whole = m_partialMessages.take(socket);
    qCInfo(lcSingleInstance) << "IPC: Received message from secondary instance:" << whole.size();
    emit receivedMessage(whole, socket);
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

bool SingleInstanceGuard::waitForPrimary(qint64 pid, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (serverReachable())
            return true;
        // An instance that ended found another primary, or failed: the
        // folder lock names the socket of whichever start became the primary.
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return folderLockHeldByOther() && serverReachable();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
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
