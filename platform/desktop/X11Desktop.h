#pragma once

#include "DesktopBackend.h"

#include <memory>

// The desktop through Xlib on one display connection of its own, opened on
// first use and kept for the run: the EWMH and ICCCM properties answer the
// queries (read through the connection's XCB side, so that several can be
// asked before the first answer is awaited), client messages and XTest key
// events carry out the actions. An X error (a window gone between two calls)
// makes that call fail; it never ends the process.
class X11Desktop : public DesktopBackend
{
public:
    // An empty name means $DISPLAY.
    explicit X11Desktop(const QByteArray &displayName = {});
    ~X11Desktop() override;
    X11Desktop(const X11Desktop &) = delete;
    X11Desktop &operator=(const X11Desktop &) = delete;

    // Opens the connection if needed; false when no X server answers.
    bool isConnected();
    // The requests so far that waited for the server's answer.
    quint64 roundTrips() const;
    // The reads of the socket for reports that came meanwhile, so far.
    quint64 reportReads() const;

    ActiveWindow activeWindow() override;
    int activeWindowId() override;
    std::optional<int> windowProcessId(int windowId) override;
    std::optional<QString> windowTitle(int windowId) override;
    std::optional<QString> windowClass(int windowId) override;
    QList<int> clientWindows() override;
    QList<int> windowsOfProcess(int processId) override;
    bool isMinimized(int windowId) override;
    std::optional<QPoint> pointerPosition() override;
    void prefetch(Prefetch what, const QList<int> &windowIds) override;
    void dropPrefetched() override;

    void activate(int windowId) override;
    void close(int windowId) override;
    void minimize(int windowId) override;
    void sendKeyChord(KeyChord chord) override;
    // Through the root window's property changes on this same connection;
    // while it runs, the reads above answer from what the server reported.
    bool watchActiveWindow(QObject *receiver, std::function<void()> changed) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
