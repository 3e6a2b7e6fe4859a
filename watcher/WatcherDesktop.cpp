#include "watcher/WatcherDesktop.h"

#include "platform/desktop/UtilsLinux.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

int UtilsLinuxDesktop::getWindowId()
{
    return UtilsLinux::getWindowId();
}

bool UtilsLinuxDesktop::watchActiveWindow(QObject *receiver, std::function<void()> changed)
{
    return UtilsLinux::watchActiveWindow(receiver, std::move(changed));
}

void UtilsLinuxDesktop::getActiveWindowInfo(int &processId, QString &title, int &windowId)
{
    UtilsLinux::getActiveWindowInfo(processId, title, windowId);
}

void UtilsLinuxDesktop::readActiveWindow(int &processId, QString &title, int &windowId)
{
    UtilsLinux::readActiveWindow(processId, title, windowId);
}

QString UtilsLinuxDesktop::getWindowTitle(int windowId)
{
    return UtilsLinux::getWindowTitle(windowId);
}

QString UtilsLinuxDesktop::getWindowClass(int windowId)
{
    return UtilsLinux::getWindowClass(windowId);
}

int UtilsLinuxDesktop::getWindowProcessId(int windowId)
{
    return UtilsLinux::getWindowProcessId(windowId);
}

bool UtilsLinuxDesktop::isWindowMinimized(int windowId)
{
    return UtilsLinux::isWindowMinimized(windowId);
}

void UtilsLinuxDesktop::prefetchTitles(const QList<int> &windowIds)
{
    UtilsLinux::prefetchWindowTitles(windowIds);
}

void UtilsLinuxDesktop::prefetchStates(const QList<int> &windowIds)
{
    UtilsLinux::prefetchWindowStates(windowIds);
}

void UtilsLinuxDesktop::prefetchProcessIds(const QList<int> &windowIds)
{
    UtilsLinux::prefetchWindowProcessIds(windowIds);
}

void UtilsLinuxDesktop::dropPrefetched()
{
    UtilsLinux::dropPrefetched();
}

QList<int> UtilsLinuxDesktop::windowIdList()
{
    return UtilsLinux::windowIdList();
}

QString UtilsLinuxDesktop::getProcessName(int processId)
{
    return UtilsLinux::getProcessName(processId);
}

QString UtilsLinuxDesktop::getProcessPath(int processId)
{
    return UtilsLinux::getProcessPath(processId);
}

QString UtilsLinuxDesktop::getAppNameTemporary(int windowId)
{
    return UtilsLinux::getAppNameTemporary(windowId);
}

void UtilsLinuxDesktop::prepareAppNames()
{
    UtilsLinux::prepareDesktopEntries();
}

QMap<int, QString> UtilsLinuxDesktop::listProcesses()
{
    return scanProcesses();
}

QPoint UtilsLinuxDesktop::cursorPos()
{
    // QCursor asks through the GUI's own connection, behind whatever it has queued.
    if (const auto pos = UtilsLinux::pointerPosition())
        return *pos;
    return QCursor::pos();
}

namespace {
// The start of a small /proc file, read with one call (a scan reads two per
// process every 30 s; a QFile adds a stat and a buffer to each); -1 when the
// file cannot be opened.
qsizetype readStart(const QString &path, char *buffer, size_t size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    ssize_t got;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    return got < 0 ? 0 : got;
}

// A kernel thread has no program file: asking for its path only fails. The
// flags are the ninth field of stat, after the name in parentheses.
bool isKernelThread(const QString &statPath)
{
    constexpr qulonglong kernelThreadFlag = 0x00200000; // PF_KTHREAD
    char buffer[1024];
    const qsizetype got = readStart(statPath, buffer, sizeof(buffer));
    if (got < 0)
        return false;
    const QByteArray line = QByteArray::fromRawData(buffer, got);
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return false;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    bool ok = false;
    const qulonglong flags = fields.value(6).toULongLong(&ok);
    return ok && (flags & kernelThreadFlag) != 0;
}
} // namespace

bool UtilsLinuxDesktop::isListedName(const QString &name)
{
    return !name.startsWith(QLatin1String("kworker")) && !name.startsWith(QLatin1String("gsd-"))
        && !name.startsWith(QLatin1String("xdg-")) && !name.startsWith(QLatin1String("systemd"));
}

QMap<int, QString> UtilsLinuxDesktop::scanProcesses(const QString &procRoot)
{
    static const QRegularExpression numeric(QStringLiteral("\\b\\d+\\b"));
    QMap<int, QString> result;
    const QDir dir(procRoot);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (!entry.contains(numeric))
            continue;
        char comm[256];
        const qsizetype got = readStart(dir.filePath(entry) + QStringLiteral("/comm"), comm, sizeof(comm));
        if (got < 0)
            continue; // the process has just ended
        const QString name = QString::fromUtf8(comm, got).trimmed();
        if (!isListedName(name))
            continue;
        if (isKernelThread(dir.filePath(entry) + QStringLiteral("/stat")))
            continue;
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (ok)
            result.insert(pid, name);
    }
    return result;
}
