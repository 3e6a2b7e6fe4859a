#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DesktopBackend;
class DesktopEntryIndex;
class QObject;
class QWindow;

// The program's only contact with the windows and processes of the running
// desktop. Window ids and process ids are signed 32-bit values: window id 0
// is no window, process id -1 unknown and 0 none. GUI thread only.
namespace UtilsLinux {

// The desktop that answers (an X11Desktop on $DISPLAY unless one was set).
DesktopBackend *backend();
void setBackend(std::shared_ptr<DesktopBackend> desktop);

// Runs a program to its end (at most runProcessTimeoutMs) and returns its
// standard output; standard error is logged. A child still running at the
// time-out is killed and reaped, and the result is empty. Its standard input
// is closed at once, so a child that reads it sees the end.
inline constexpr int runProcessTimeoutMs = 5000;
QString runProcess(const QString &program, const QStringList &arguments, int timeoutMs = runProcessTimeoutMs);
// Starts a program that is meant to keep running (a browser) on its own.
bool startDetached(const QString &program, const QStringList &arguments);

int getWindowId();
int getWindowProcessId(int windowId);
QString getWindowTitle(int windowId);
QString getWindowClass(int windowId);
QList<int> windowIdList();
QList<int> getAllWindowIds(int processId);
bool isWindowMinimized(int windowId);
QString getProcessPath(int processId);
QString getProcessName(int processId);
// The application's display name from the desktop entries, which are read
// once (see prepareDesktopEntries) and again when their folders change.
QString getAppNameTemporary(int windowId);
DesktopEntryIndex *desktopEntries();
// Reads the desktop entries on the thread pool, ahead of the first lookup.
void prepareDesktopEntries();
void getActiveWindowInfo(int &processId, QString &title, int &windowId);
// getWindowId() then getActiveWindowInfo(), answered by one read of the desktop.
void readActiveWindow(int &processId, QString &title, int &windowId);
// The titles or minimised states of these windows are read next, one after
// the other: they are asked for at once. Any action on the desktop, or
// dropPrefetched(), makes the reads ask again.
void prefetchWindowTitles(const QList<int> &windowIds);
void prefetchWindowStates(const QList<int> &windowIds);
void prefetchWindowProcessIds(const QList<int> &windowIds);
void dropPrefetched();
// The pointer on the root window, through the desktop's own connection;
// empty where that cannot tell (a Wayland session).
std::optional<QPoint> pointerPosition();
// Calls `changed` whenever the active window or its title changes, while `receiver` lives;
// false where the desktop cannot tell (a Wayland session).
bool watchActiveWindow(QObject *receiver, std::function<void()> changed);
bool isWaylandSession();

void activateWindow(int windowId);
void closeWindow(int windowId);
void minimizeWindow(int windowId);
void closeTab();
void newTab();
void sendHome();

namespace detail {
// Forgets the session kind and the once-per-run warning (tests only).
void resetRunState();
// The folders searched for desktop entries, in order.
QStringList desktopEntryFolders();
// The display name for a process name and window class from the entries
// in the given folders.
QString appNameFromDesktopEntries(const QStringList &folders, const QString &processName, const QString &windowClass);
} // namespace detail

} // namespace UtilsLinux

namespace PlatformUtils {
// Asks the window manager to show the window on every virtual desktop.
void setWindowVisibleOnAllDesktops(QWindow *window);
// Nothing to do on this platform.
void activateApp(QWindow *window);
} // namespace PlatformUtils
