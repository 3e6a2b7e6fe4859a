#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

// Relays frames between the browser add-on (standard input and output) and
// the desktop program (its per-user UNIX socket) on two threads.
class NavBridge
{
public:
    static constexpr int kBufferBytes = 32783; // length + largest payload + spare

    NavBridge(char *fromAppBuffer, char *fromAddonBuffer);
    ~NavBridge();
    NavBridge(const NavBridge &) = delete;
    NavBridge &operator=(const NavBridge &) = delete;

    int exec();
    bool init();

    bool recvFromAddon();
    bool sendToApp();
    bool recvFromApp();
    bool sendToAddon();
    bool safeRecvFromAddon(char *buffer, int count);
    bool safeRecvFromApp(char *buffer, int count);
    bool recoverAddonConnection();

private:
    enum class FrameRead { Ok, LengthFailed, TooLong, PayloadFailed };
    // One frame through receive: its length, checked against the buffer,
    // then its payload, left in buffer after the length as it came.
    FrameRead readFrame(bool (NavBridge::*receive)(char *, int), char *buffer, int &length);
    void appToAddonLoop();
    // Connects fd to the socket path; refuses a path or peer of another user.
    bool connectChecked(int fd, const char **error, bool *spent);
    void shutDownSockets();

    std::atomic<int> socketFd{-1};
    int fromAppLength = 0;
    char *fromAppBuffer;
    int fromAddonLength = 0;
    char *fromAddonBuffer;

    std::atomic<bool> exitFlag{false};
    // Sockets replaced by a recovery: shut down at once but closed only once
    // the other thread has been joined, so it never receives on a closed
    // (and possibly reused) descriptor.
    std::vector<int> retiredFds;
};

// Bounded copy that always terminates dst when size is not 0; returns strlen(src).
std::size_t strlcpy(char *dst, const char *src, std::size_t size);
