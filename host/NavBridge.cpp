#include "NavBridge.h"

#include "HostLog.h"
#include "bridge/BridgeProtocol.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kConnectAttempts = 10;
constexpr int kReconnectAttempts = 3;
constexpr int kPieceWaitMs = 10;

void sleepFor(long seconds, long nanoseconds)
{
    timespec left{seconds, nanoseconds};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
void sleepOneSecond() { sleepFor(1, 0); }

sockaddr_un socketAddress()
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    strlcpy(addr.sun_path, socketPath(), sizeof addr.sun_path);
    return addr;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

// Writes all of buf, looping over short writes; false with errno on failure.
bool writeAll(int fd, const char *buf, std::size_t count, bool isSocket, std::size_t *written)
{
    *written = 0;
    while (*written < count) {
        const ssize_t n = isSocket ? ::send(fd, buf + *written, count - *written, MSG_NOSIGNAL)
                                   : ::write(fd, buf + *written, count - *written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        *written += std::size_t(n);
    }
    return true;
}

} // namespace

std::size_t strlcpy(char *dst, const char *src, std::size_t size)
{
    const std::size_t len = std::strlen(src);
    if (size != 0) {
        const std::size_t n = len < size - 1 ? len : size - 1;
        std::memcpy(dst, src, n);
        dst[n] = '\0';
    }
    return len;
}

NavBridge::NavBridge(char *fromApp, char *fromAddon)
    : fromAppBuffer(fromApp)
    , fromAddonBuffer(fromAddon)
{
}

NavBridge::~NavBridge()
{
    log("NavBridge destructor called. Cleaning up resources.");
    const int fd = socketFd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
    for (int old : retiredFds)
        ::close(old);
    retiredFds.clear();
    log("NavBridge resources cleaned up.");
    delete[] fromAppBuffer;
    delete[] fromAddonBuffer;
}

bool NavBridge::connectChecked(int fd, const char **error, bool *spent)
{
    *spent = false;
    const char *path = socketPath();
    if (!*path) {
        *error = "no folder of this user's own for the socket (XDG_RUNTIME_DIR or /tmp/zelmora-<uid>)";
        return false;
    }
    const uid_t me = ::geteuid();
    struct stat st;
    if (::lstat(path, &st) == 0 && (!S_ISSOCK(st.st_mode) || st.st_uid != me)) {
        log("Refusing socket %s: not a socket owned by uid %u (owner %u)", path, unsigned(me), unsigned(st.st_uid));
        *error = "socket path is not owned by this user";
        return false;
    }
    const sockaddr_un addr = socketAddress();
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    // The path could have been swapped between the check and the connect.
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != me) {
        log("Refusing socket %s: peer runs as uid %u, not %u", path, unsigned(cred.uid), unsigned(me));
        *error = "peer is not this user";
        *spent = true;
        return false;
    }
    return true;
}

bool NavBridge::init()
{
    log("NavBridge starting (Process ID: %lu)", static_cast<unsigned long>(::getpid()));
    log("Connecting to UNIX socket %s", socketPath());

    int fd = newSocket();
    if (fd < 0) {
        log("socket error: %s", std::strerror(errno));
        return false;
    }
    const char *error = "";
    bool spent = false;
    for (int attempt = 1; attempt <= kConnectAttempts; ++attempt) {
        if (connectChecked(fd, &error, &spent)) {
            socketFd.store(fd);
            log("Successfully connected to UNIX socket.");
            return true;
        }
        log("Connect attempt %d failed: %s. Retrying in 1 second...", attempt, error);
        sleepOneSecond();
        if (spent) { // a refused peer left it connected; it cannot be reused
            ::close(fd);
            fd = newSocket();
            if (fd < 0) {
                log("socket error: %s", std::strerror(errno));
                return false;
            }
        }
    }
    log("Failed to connect to UNIX socket after %d attempts. Last error: %s", kConnectAttempts, error);
    ::close(fd);
    socketFd.store(-1);
    return false;
}

int NavBridge::exec()
{
    if (!init()) {
        log("NavBridge initialization failed, exiting.");
        return 1;
    }

    exitFlag.store(false);
    std::thread appToAddon([this] { appToAddonLoop(); });

    log("Listening for messages from addon (Addon -> App direction)");
    while (!exitFlag.load()) {
        if (!recvFromAddon() || !sendToApp()) {
            log("Critical error in Addon -> App direction, signalling exit.");
            exitFlag.exchange(true);
            break;
        }
    }

    log("Main thread detected exit condition, waiting for other thread.");
    // Wakes the other thread if it is still waiting for the desktop program.
    shutDownSockets();
    appToAddon.join();

    const int fd = socketFd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
    for (int old : retiredFds)
        ::close(old);
    retiredFds.clear();
    log("NavBridge terminated cleanly.");
    return 1;
}

void NavBridge::shutDownSockets()
{
    const int fd = socketFd.load();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
    for (int old : retiredFds)
        ::shutdown(old, SHUT_RDWR);
}

void NavBridge::appToAddonLoop()
{
    log("Listening for messages from server (App -> Addon direction)");
    while (!exitFlag.load()) {
        if (!recvFromApp() || !sendToAddon()) {
            log("Critical error in App -> Addon direction, signalling exit.");
            exitFlag.exchange(true);
            break;
        }
    }
    log("App -> Addon thread terminated.");
}

bool NavBridge::safeRecvFromAddon(char *buffer, int count)
{
    int pos = 0;
    while (pos < count) {
        const ssize_t n = ::read(STDIN_FILENO, buffer + pos, std::size_t(count - pos));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            log("safeRecvFromAddon: Read error from stdin: %s", std::strerror(errno));
            return false;
        }
        if (n == 0) {
            log("safeRecvFromAddon: EOF or no data from stdin, current pos %d, expected %d", pos, count);
            return false;
        }
        pos += int(n);
    }
    return true;
}

NavBridge::FrameRead NavBridge::readFrame(bool (NavBridge::*receive)(char *, int), char *buffer, int &length)
{
    length = 0;
    if (!(this->*receive)(reinterpret_cast<char *>(&length), BridgeProtocol::kLengthBytes))
        return FrameRead::LengthFailed;
    if (static_cast<unsigned>(length) > static_cast<unsigned>(BridgeProtocol::kMaxPayload))
        return FrameRead::TooLong;
    if (!(this->*receive)(buffer + BridgeProtocol::kLengthBytes, length))
        return FrameRead::PayloadFailed;
    // Relayed as it came: the length in front of the payload.
    std::memcpy(buffer, &length, BridgeProtocol::kLengthBytes);
    return FrameRead::Ok;
}

bool NavBridge::recvFromAddon()
{
    switch (readFrame(&NavBridge::safeRecvFromAddon, fromAddonBuffer, fromAddonLength)) {
    case FrameRead::Ok:
        return true;
    case FrameRead::LengthFailed:
        log("recvFromAddon: Failed to receive payload length from addon. Attempting recovery...");
        if (recoverAddonConnection())
            log("recvFromAddon: Recovery successful, retrying payload length read.");
        else
            log("recvFromAddon: Recovery failed after payload length reception error. Cannot continue.");
        return false;
    case FrameRead::TooLong:
        log("recvFromAddon: Buffer safety check failed - payload length %d is invalid or exceeds buffer capacity %d",
            fromAddonLength, BridgeProtocol::kMaxPayload);
        return false;
    case FrameRead::PayloadFailed:
        log("recvFromAddon: Failed to receive payload from addon. Attempting recovery...");
        if (recoverAddonConnection())
            log("recvFromAddon: Recovery successful, retrying payload read.");
        else
            log("recvFromAddon: Recovery failed after payload reception error. Cannot continue.");
        return false;
    }
    return false;
}

bool NavBridge::sendToApp()
{
    if (fromAddonLength <= 0)
        return true;
    const std::size_t expected = std::size_t(fromAddonLength) + BridgeProtocol::kLengthBytes;
    std::size_t written = 0;
    if (!writeAll(socketFd.load(), fromAddonBuffer, expected, true, &written)) {
        log("send error to app: Wrote %zd bytes, expected %zu. Error: %s", ssize_t(written), expected,
            std::strerror(errno));
        return false;
    }
    return true;
}

bool NavBridge::safeRecvFromApp(char *buffer, int count)
{
    if (count <= 0)
        return true;
    int got = 0;
    while (got < count) {
        const int fd = socketFd.load();
        const ssize_t n = ::recv(fd, buffer + got, std::size_t(count - got), 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            log("safeRecvFromApp: recv error %s", std::strerror(errno));
            return false;
        }
        if (n == 0) {
            log("safeRecvFromApp: Peer closed socket (EOF). Expected %d, got %d.", count, got);
            return false;
        }
        got += int(n);
        if (got < count) {
            pollfd p{fd, POLLIN, 0};
            int ready;
            do {
                ready = ::poll(&p, 1, kPieceWaitMs);
            } while (ready < 0 && errno == EINTR);
            if (ready < 0) {
                log("safeRecvFromApp: select error %s", std::strerror(errno));
                return false;
            }
            if (ready == 0) {
                log("safeRecvFromApp: Select timed out. Incomplete read. Expected %d, got %d.", count, got);
                return false;
            }
        }
    }
    return true;
}

bool NavBridge::recvFromApp()
{
    switch (readFrame(&NavBridge::safeRecvFromApp, fromAppBuffer, fromAppLength)) {
    case FrameRead::Ok:
        return true;
    case FrameRead::LengthFailed:
        log("recvFromApp: safeRecvFromApp signaled exit while reading length.");
        return false;
    case FrameRead::TooLong:
        log("recvFromApp: Received data length %d bytes is invalid or exceeds buffer capacity %d", fromAppLength,
            BridgeProtocol::kMaxPayload);
        return false;
    case FrameRead::PayloadFailed:
        log("recvFromApp: safeRecvFromApp signaled exit while reading payload.");
        return false;
    }
    return false;
}

bool NavBridge::sendToAddon()
{
    if (fromAppLength <= 0)
        return true;
    const std::size_t expected = std::size_t(fromAppLength) + BridgeProtocol::kLengthBytes;
    std::size_t written = 0;
    if (!writeAll(STDOUT_FILENO, fromAppBuffer, expected, false, &written)) {
        log("Cannot write %zu bytes to addon, actual %zu. Error: %s", expected, written, std::strerror(errno));
        return false;
    }
    fromAppLength = 0;
    return true;
}

bool NavBridge::recoverAddonConnection()
{
    log("Attempting to recover connection with addon...");
    sleepOneSecond();
    // Not closed here: the other thread may be receiving on it right now.
    const int old = socketFd.exchange(-1);
    if (old >= 0) {
        ::shutdown(old, SHUT_RDWR);
        retiredFds.push_back(old);
    }

    for (int attempt = 1; attempt <= kReconnectAttempts; ++attempt) {
        const int fd = newSocket();
        if (fd < 0) {
            log("Socket error on retry %d: %s", attempt, std::strerror(errno));
            sleepOneSecond();
            continue;
        }
        const char *error = "";
        bool spent = false;
        if (connectChecked(fd, &error, &spent)) {
            socketFd.store(fd);
            log("Successfully reconnected to UNIX socket at %s", socketPath());
            return true;
        }
        log("Reconnect attempt %d failed: %s", attempt, error);
        ::close(fd);
        sleepOneSecond();
    }
    log("Failed to reconnect after %d attempts.", kReconnectAttempts);
    return false;
}
