#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// What UtilsLinux asks of the running desktop. The program uses X11Desktop;
// watcher and engine tests install a scripted desktop through
// UtilsLinux::setBackend. Window ids and process ids are the signed 32-bit
// values of UtilsLinux; a failure is an empty optional, never an exception.
class DesktopBackend
{
public:
    enum class KeyChord { CloseTab, NewTab, Home };

    struct ActiveWindow {
        int windowId = 0;  // 0: no active window
        int processId = 0; // 0: the active window has no readable process id
        QString title;
    };

    virtual ~DesktopBackend() = default;

    // The active window with its process id and title, in one go.
    virtual ActiveWindow activeWindow() = 0;
    // 0 when no window is active or the answer is unreadable.
    virtual int activeWindowId() = 0;
    virtual std::optional<int> windowProcessId(int windowId) = 0;
    // The title as the desktop holds it: cut at a NUL, not trimmed.
    virtual std::optional<QString> windowTitle(int windowId) = 0;
    // The class part of WM_CLASS.
    virtual std::optional<QString> windowClass(int windowId) = 0;
    // The window manager's client list, in its order.
    virtual QList<int> clientWindows() = 0;
    // Every window of the tree carrying this process id, in tree order.
    virtual QList<int> windowsOfProcess(int processId) = 0;
    virtual bool isMinimized(int windowId) = 0;
    // The pointer on the root window; empty when this desktop cannot tell.
    virtual std::optional<QPoint> pointerPosition() { return std::nullopt; }

    // The caller is about to read the titles (minimised states, process ids,
    // classes) of these windows one after the other: a desktop may ask for
    // all of them at once. An answer fetched so serves the next read of its
    // kind for its window, unless an action on the desktop came between;
    // dropPrefetched() forgets those not read.
    enum class Prefetch { Titles, States, ProcessIds, Classes };
    virtual void prefetch(Prefetch what, const QList<int> &windowIds)
    {
        (void)what;
        (void)windowIds;
    }
    virtual void dropPrefetched() {}

    virtual void activate(int windowId) = 0;
    virtual void close(int windowId) = 0;
    virtual void minimize(int windowId) = 0;
    // The chord goes to whichever window has the keyboard focus.
    virtual void sendKeyChord(KeyChord chord) = 0;

    // Calls `changed` on the calling (GUI) thread each time the desktop's
    // active window or its title changes, while `receiver` lives; a null `changed` stops
    // it. False when this desktop cannot tell (the caller keeps polling).
    virtual bool watchActiveWindow(QObject *receiver, std::function<void()> changed)
    {
        (void)receiver;
        (void)changed;
        return false;
    }
};
