#include "UtilsLinux.h"

#include "DesktopBackend.h"
#include "DesktopEntryIndex.h"
#include "WaylandAccessibility.h"
#include "X11Desktop.h"
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

std::shared_ptr<DesktopBackend> &backendSlot()
{
    static std::shared_ptr<DesktopBackend> desktop;
    // The display connection ends with the application, while its X server
    // is still there; closed at process exit it may outlive the server and
    // end the process with an X I/O error.
    static const bool releasedWithApplication = [] {
        qAddPostRoutine([] { desktop.reset(); });
        return true;
    }();
    (void)releasedWithApplication;
    return desktop;
}

// -1 not yet decided, 0 not Wayland, 1 Wayland.
int g_sessionKind = -1;
bool g_warnedOnce = false;
// The window without a process id last warned about.
int g_warnedNoPidWindow = -1;
// No window in front is a normal state (a block closed the last one, the
// desktop shows nothing): said once when it begins, not on every read.
bool g_noActiveWindow = false;

// True when the state is new, and so worth a line.
bool noteActiveWindow(int windowId)
{
    const bool none = windowId == 0;
    const bool changed = none != g_noActiveWindow;
    g_noActiveWindow = none;
    return none && changed;
}

void logAction(const char *signature)
{
    const QDateTime now = UtilsFunctions::instance()->systemLocal();
    qDebug().noquote() << now.time().toString(QStringLiteral("hh:mm:ss,zzz")) << "+" << signature;
}

} // namespace

namespace UtilsLinux {

DesktopBackend *backend()
{
    auto &slot = backendSlot();
    if (!slot)
        slot = std::make_shared<X11Desktop>();
    return slot.get();
}

void setBackend(std::shared_ptr<DesktopBackend> desktop)
{
    backendSlot() = std::move(desktop);
}

QString runProcess(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        qDebug() << "runProcess: cannot start" << program << process.errorString();
        return {};
    }
    process.closeWriteChannel();
    // Blocks in the system's wait for the pipes and the child, without
    // spinning and without running other events meanwhile.
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << "runProcess:" << program << arguments << "did not end within" << timeoutMs
                   << "ms; killed";
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    const QString error = QString::fromUtf8(process.readAllStandardError());
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (!error.isEmpty())
        qCritical().noquote() << error << output;
    return output;
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid)) {
        qWarning() << "Cannot start" << program << arguments;
        return false;
    }
    return true;
}

int getWindowId()
{
    const int id = backend()->activeWindowId();
    if (noteActiveWindow(id))
        qDebug() << "Cannot get window ID";
    return id;
}

int getWindowProcessId(int windowId)
{
    if (windowId == 0)
        return -1; // no window, no process: nothing to warn about
    const auto pid = backend()->windowProcessId(windowId);
    if (!pid) {
        qWarning() << "Cannot convert to PID" << QString();
        return -1;
    }
    return *pid;
}

QString getWindowTitle(int windowId)
{
    if (windowId == 0)
        return {};
    const QString title = backend()->windowTitle(windowId).value_or(QString()).trimmed();
    if (title.isEmpty())
        qWarning() << "Could not get window title for window ID:" << windowId;
    return title;
}

QString getWindowClass(int windowId)
{
    if (windowId == 0)
        return {};
    const QString windowClass = backend()->windowClass(windowId).value_or(QString()).trimmed();
    if (windowClass.isEmpty())
        qWarning() << "Could not get window class for window ID:" << windowId;
    return windowClass;
}

QList<int> windowIdList()
{
    return backend()->clientWindows();
}

QList<int> getAllWindowIds(int processId)
{
    const QList<int> found = backend()->windowsOfProcess(processId);
    return QList<int>(found.crbegin(), found.crend());
}

bool isWindowMinimized(int windowId)
{
    if (windowId == 0)
        return false;
    return backend()->isMinimized(windowId);
}

QString getProcessPath(int processId)
{
    const QByteArray link = "/proc/" + QByteArray::number(processId) + "/exe";
    char buffer[4096];
    const ssize_t n = readlink(link.constData(), buffer, sizeof(buffer) - 1);
    if (n < 0) {
        const int error = errno;
        // A process that ended since it was listed is no fault, nor is one of another user.
        if (error == ENOENT || error == ESRCH)
            qDebug().noquote() << "Cannot get process path for PID:" << processId << ", Error:" << strerror(error);
        else if (error != EACCES && error != EPERM)
            qWarning().noquote() << "Cannot get process path for PID:" << processId << ", Error:" << strerror(error);
        return {};
    }
    return QString::fromUtf8(buffer, int(n));
}

QString getProcessName(int processId)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(processId));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString getAppNameTemporary(int windowId)
{
    // The class is asked for with the process id.
    backend()->prefetch(DesktopBackend::Prefetch::Classes, {windowId});
    const QString processName = getProcessName(getWindowProcessId(windowId));
    const QString windowClass = getWindowClass(windowId);
    if (DesktopEntryIndex *index = desktopEntries())
        return index->appName(detail::desktopEntryFolders(), processName, windowClass);
    return detail::appNameFromDesktopEntries(detail::desktopEntryFolders(), processName, windowClass);
}

DesktopEntryIndex *desktopEntries()
{
    // A QObject of the GUI thread: it goes with the application.
    static DesktopEntryIndex *index = [] {
        auto *made = new DesktopEntryIndex;
        qAddPostRoutine([] { delete index; index = nullptr; });
        return made;
    }();
    return index;
}

void prepareDesktopEntries()
{
    if (DesktopEntryIndex *index = desktopEntries())
        index->prepare(detail::desktopEntryFolders());
}

bool isWaylandSession()
{
    if (g_sessionKind < 0) {
        const bool wayland = !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()
            || qEnvironmentVariable("XDG_SESSION_TYPE").toLower() == QLatin1String("wayland");
        g_sessionKind = wayland ? 1 : 0;
        if (wayland)
            qInfo() << "Wayland session detected. Using AT-SPI2 fallback for active window detection.";
    }
    return g_sessionKind == 1;
}

bool watchActiveWindow(QObject *receiver, std::function<void()> changed)
{
    if (isWaylandSession())
        return false;
    return backend()->watchActiveWindow(receiver, std::move(changed));
}

namespace {

void takeActiveWindow(const DesktopBackend::ActiveWindow &active, int &processId, QString &title, int &windowId)
{
    if (active.processId > 0) {
        processId = active.processId;
        title = active.title.trimmed();
        windowId = active.windowId;
        if (windowId == 0)
            qWarning() << "Cannot get window ID";
        g_warnedNoPidWindow = -1;
        return;
    }
    processId = 0;
    if (!isWaylandSession()) {
        // A window without a process the desktop can name is still a window:
        // it keeps its id and title, so it is matched by class and title and
        // acted on by its id. Such a window stays so: one warning while it is
        // in front. No window at all is said once, as the read saw it.
        if (active.windowId == 0) {
            if (g_warnedNoPidWindow != 0)
                qDebug() << "Cannot get process ID for active window";
        } else if (g_warnedNoPidWindow != active.windowId) {
            qWarning() << "Cannot get process ID for active window";
        }
        g_warnedNoPidWindow = active.windowId;
        windowId = active.windowId;
        if (windowId != 0)
            title = active.title.trimmed();
        return;
    }
    processId = -1;
    title.clear();
    windowId = 0;
    if (!detail::accessibleActiveApplication(processId, title) || processId <= 0) {
        if (!g_warnedOnce) {
            qWarning() << "Wayland: AT-SPI2 active window detection unavailable on this session";
            g_warnedOnce = true;
        }
    }
}

} // namespace

void getActiveWindowInfo(int &processId, QString &title, int &windowId)
{
    takeActiveWindow(backend()->activeWindow(), processId, title, windowId);
}

void readActiveWindow(int &processId, QString &title, int &windowId)
{
    if (isWaylandSession()) {
        windowId = getWindowId();
        getActiveWindowInfo(processId, title, windowId);
        return;
    }
    const DesktopBackend::ActiveWindow active = backend()->activeWindow();
    if (noteActiveWindow(active.windowId))
        qDebug() << "Cannot get window ID";
    takeActiveWindow(active, processId, title, windowId);
}

void prefetchWindowTitles(const QList<int> &windowIds)
{
    backend()->prefetch(DesktopBackend::Prefetch::Titles, windowIds);
}

void prefetchWindowStates(const QList<int> &windowIds)
{
    backend()->prefetch(DesktopBackend::Prefetch::States, windowIds);
}

void prefetchWindowProcessIds(const QList<int> &windowIds)
{
    backend()->prefetch(DesktopBackend::Prefetch::ProcessIds, windowIds);
}

void dropPrefetched()
{
    backend()->dropPrefetched();
}

std::optional<QPoint> pointerPosition()
{
    if (isWaylandSession())
        return std::nullopt;
    return backend()->pointerPosition();
}

void activateWindow(int windowId)
{
    logAction(Q_FUNC_INFO);
    backend()->activate(windowId);
}

void closeWindow(int windowId)
{
    logAction(Q_FUNC_INFO);
    backend()->close(windowId);
}

void minimizeWindow(int windowId)
{
    logAction(Q_FUNC_INFO);
    backend()->minimize(windowId);
}

void closeTab()
{
    logAction(Q_FUNC_INFO);
    backend()->sendKeyChord(DesktopBackend::KeyChord::CloseTab);
}

void newTab()
{
    logAction(Q_FUNC_INFO);
    backend()->sendKeyChord(DesktopBackend::KeyChord::NewTab);
}

void sendHome()
{
    logAction(Q_FUNC_INFO);
    backend()->sendKeyChord(DesktopBackend::KeyChord::Home);
}

namespace detail {

void resetRunState()
{
    g_sessionKind = -1;
    g_warnedOnce = false;
    g_warnedNoPidWindow = -1;
    g_noActiveWindow = false;
}

QStringList desktopEntryFolders()
{
    const QString home = QDir::homePath();
    return {home + QStringLiteral("/.local/share/applications"), QStringLiteral("/usr/share/applications"),
            QStringLiteral("/usr/local/share/applications"), QStringLiteral("/var/lib/snapd/desktop/applications"),
            home + QStringLiteral("/snap/firefox/current/usr/share/applications")};
}

QString appNameFromDesktopEntries(const QStringList &folders, const QString &processName, const QString &windowClass)
{
    return DesktopEntryIndex::match(DesktopEntryIndex::read(folders), processName, windowClass);
}

} // namespace detail

} // namespace UtilsLinux
