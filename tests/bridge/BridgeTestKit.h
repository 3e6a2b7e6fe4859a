#pragma once

// Small helpers shared by the add-on link and host tests: raw frame peers on
// POSIX sockets, a capture of the program's log lines, the host's log file.

#include "bridge/BridgeProtocol.h"
#include "support/LogCapture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace BridgeTestKit {

inline QByteArray lengthBytes(qint32 length)
{
    QByteArray b(4, Qt::Uninitialized);
    std::memcpy(b.data(), &length, 4);
    return b;
}

inline QByteArray frame(const QByteArray &payload) { return lengthBytes(qint32(payload.size())) + payload; }

// Sets USER to a name of this test process alone, so parallel tests never
// share a socket path. Must run before the first socketPath() call.
inline void useOwnUser(const char *tag)
{
    qputenv("USER", QByteArray("zmtest-") + tag + '-' + QByteArray::number(QCoreApplication::applicationPid()));
}

inline void pump(int ms = 0)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

inline bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads exactly n bytes from fd within the deadline, running Qt events meanwhile
// (the program side may live on this thread). Empty optional on EOF or time-out.
inline std::optional<QByteArray> readExactly(int fd, int n, int timeoutMs, bool *eof = nullptr)
{
    QByteArray out;
    QDeadlineTimer deadline(timeoutMs);
    if (eof)
        *eof = false;
    while (out.size() < n) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 5);
        if (ready > 0) {
            char buf[65536];
            const ssize_t got = ::recv(fd, buf, size_t(qMin<qsizetype>(sizeof buf, n - out.size())), 0);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
                if (eof)
                    *eof = true;
                return std::nullopt;
            }
            if (got > 0)
                out.append(buf, got);
            continue;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        pump();
    }
    return out;
}

inline std::optional<QByteArray> readFrame(int fd, int timeoutMs, bool *eof = nullptr)
{
    const auto head = readExactly(fd, 4, timeoutMs, eof);
    if (!head)
        return std::nullopt;
    qint32 length;
    std::memcpy(&length, head->constData(), 4);
    if (length < 0)
        return std::nullopt;
    return readExactly(fd, length, timeoutMs, eof);
}

// True once the peer has closed, within the deadline (data before the close is dropped).
inline bool waitForEof(int fd, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5) > 0) {
            char buf[4096];
            const ssize_t got = ::recv(fd, buf, sizeof buf, 0);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
                return true;
            continue;
        }
        pump();
    }
    return false;
}

inline sockaddr_un address(const char *path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path, sizeof addr.sun_path - 1);
    return addr;
}

// A host stand-in connected to the program's socket.
class RawClient
{
public:
    RawClient() = default;
    ~RawClient() { close(); }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connectTo(const char *path = socketPath())
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un addr = address(path);
        return fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
    }
    bool send(const QByteArray &bytes) { return writeAll(fd, bytes); }
    bool sendFrame(const QByteArray &payload) { return send(frame(payload)); }
    std::optional<QByteArray> readFrame(int timeoutMs = 2000) { return BridgeTestKit::readFrame(fd, timeoutMs); }
    bool waitForEof(int timeoutMs = 2000) { return BridgeTestKit::waitForEof(fd, timeoutMs); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    int fd = -1;
};

// A program stand-in listening on the socket path, for the host's side.
class RawServer
{
public:
    RawServer() = default;
    ~RawServer()
    {
        closeClient();
        if (listenFd >= 0) {
            ::close(listenFd);
            ::unlink(path.constData());
        }
    }
    RawServer(const RawServer &) = delete;
    RawServer &operator=(const RawServer &) = delete;

    bool listen(const char *where = socketPath())
    {
        path = where;
        ::unlink(where);
        listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un addr = address(where);
        return listenFd >= 0 && ::bind(listenFd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0
            && ::listen(listenFd, 8) == 0;
    }
    // Takes the next host connection; the previous one stays open in `older`.
    bool accept(int timeoutMs = 5000)
    {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        const int c = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            return false;
        if (clientFd >= 0)
            older.append(clientFd);
        clientFd = c;
        return true;
    }
    bool send(const QByteArray &bytes) { return writeAll(clientFd, bytes); }
    bool sendFrame(const QByteArray &payload) { return send(frame(payload)); }
    std::optional<QByteArray> readFrame(int timeoutMs = 2000) { return BridgeTestKit::readFrame(clientFd, timeoutMs); }
    bool waitForEof(int timeoutMs = 2000) { return BridgeTestKit::waitForEof(clientFd, timeoutMs); }
    void closeClient()
    {
        for (int fd : older)
            ::close(fd);
        older.clear();
        if (clientFd >= 0)
            ::close(clientFd);
        clientFd = -1;
    }

    QByteArray path;
    int listenFd = -1;
    int clientFd = -1;
    QList<int> older;
};

// The host's log lines without their "[time] navbridge " prefix.
inline QStringList hostLogLines(const QString &dataHome)
{
    QFile f(dataHome + "/navbridge.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    static const QRegularExpression prefix("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] navbridge ");
    for (const QByteArray &raw : f.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.isEmpty())
            continue;
        const auto m = prefix.match(line);
        out.append(m.hasMatch() ? line.mid(m.capturedLength()) : QStringLiteral("<no prefix> ") + line);
    }
    return out;
}

// Whether `wanted` appear in this order (not necessarily next to each other).
inline bool inOrder(const QStringList &lines, const QStringList &wanted, QString *missing = nullptr)
{
    int at = 0;
    for (const QString &w : wanted) {
        while (at < lines.size() && !lines.at(at).startsWith(w))
            ++at;
        if (at == lines.size()) {
            if (missing)
                *missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace BridgeTestKit

#include <grp.h>
#include <sys/wait.h>

namespace BridgeTestKit {

constexpr uid_t kNobody = 65534;

// fork() whose child runs as nobody. The child must keep to plain system
// calls (no allocation: other threads may hold locks) and end with _exit.
inline pid_t forkAsNobody()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(99);
    }
    return pid;
}

// Waits for a child while running Qt events; its exit code, or -1.
inline int waitChild(pid_t pid, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pump(5);
        QThread::msleep(2);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

} // namespace BridgeTestKit
