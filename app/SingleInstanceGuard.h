#pragma once

#include <QByteArray>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;
class QLocalSocket;

Q_DECLARE_LOGGING_CATEGORY(lcSingleInstance)

// One primary instance per user and data folder: a small shared block holds
// the primary's pid, and the primary listens on a local socket for the later
// starts. Both names carry the user id and a key of the data folder, so other
// users' instances, and those of another data folder, never meet this one.
// The socket lives in the user's private runtime folder, the block in the
// temporary folder, which a start may have of its own: the primary also
// holds a lock in the data folder, naming its pid and socket, so that one
// data folder never has two primaries.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceGuard(const QString &key, QObject *parent = nullptr);
    // dataFolder: where the folder lock lives; by default the user's data
    // folder of the program ("<data home>/Zelmora").
    SingleInstanceGuard(const QString &key, const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    QString key() const { return m_key; }
    QString memoryKey() const { return m_memoryKey; }
    QString serverName() const { return m_serverName; }
    QString folderLockPath() const { return m_folderLockPath; }
    static QString defaultDataFolder();

    bool isAnotherInstanceRunning();
    bool tryToRun();
    bool isPrimary() const { return m_primary; }
    // Why the primary cannot be reached by later starts: the socket path tried
    // and the error; empty while it listens.
    QString listenProblem() const { return m_listenProblem; }
    void releaseMemory();

    // Waits until a primary of this data folder listens, for an instance
    // this process started (pid): false once the time is up, or once that
    // instance has ended with no primary to be reached.
    bool waitForPrimary(qint64 pid, int timeoutMs);

    bool sendMessageToPrimary(const QByteArray &message, int timeoutMs);
    QByteArray sendMessageAndWaitForReply(const QByteArray &message, int timeoutMs);

    // The uid of the process at the other end of a connected local socket, -1 when unknown.
    static qint64 peerUid(const QLocalSocket *socket);

signals:
    void receivedMessage(const QByteArray &message, QLocalSocket *socket);

public slots:
    void handleNewConnection();

private:
    // The folder lock: taken (true), or held by another process, whose
    // socket then becomes the one to talk to.
    bool takeFolderLock();
    bool folderLockHeldByOther();
    void readFolderLockOwner(int fd);
    void releaseFolderLock();
    void readMessage(QLocalSocket *socket);
    bool serverReachable();
    bool attachedBlockNamesLivePrimary();
    bool claimMemory();
    bool connectToPrimary(QLocalSocket &socket, int timeoutMs);

    QString m_key;
    QString m_memoryKey;
    QString m_serverName;
    QSharedMemory m_sharedMemory;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
    QString m_listenProblem;
    QString m_folderLockPath;
    int m_folderLockFd = -1;
    // What came so far of each connection's command.
    QHash<QLocalSocket *, QByteArray> m_partialMessages;
    static constexpr int kMessageTimeoutMs = 5000;
};
