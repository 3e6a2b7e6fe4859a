#include "watcher/WatcherDesktop.h"

#include "platform/desktop/UtilsLinux.h"

#include <QCursor>
#include <QFile>
#include <QMutexLocker>

#include <cerrno>
#include <cstring>
#include <optional>

#include <dirent.h>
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
    return m_processes.scan();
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
// flags are the ninth field of stat, after the name in parentheses. Empty
// when the stat cannot be read or has no flags.
std::optional<bool> isKernelThread(const QString &statPath)
{
    constexpr qulonglong kernelThreadFlag = 0x00200000; // PF_KTHREAD
    char buffer[1024];
    const qsizetype got = readStart(statPath, buffer, sizeof(buffer));
    if (got < 0)
        return std::nullopt;
    const QByteArray line = QByteArray::fromRawData(buffer, got);
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    bool ok = false;
    const qulonglong flags = fields.value(6).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return (flags & kernelThreadFlag) != 0;
}

bool isNumber(const char *name)
{
    if (!*name)
        return false;
    for (; *name; ++name) {
        if (*name < '0' || *name > '9')
            return false;
    }
    return true;
}
} // namespace

bool UtilsLinuxDesktop::isListedName(const QString &name)
{
    return !name.startsWith(QLatin1String("kworker")) && !name.startsWith(QLatin1String("gsd-"))
        && !name.startsWith(QLatin1String("xdg-")) && !name.startsWith(QLatin1String("systemd"));
}

QMap<int, QString> UtilsLinuxDesktop::scanProcesses(const QString &procRoot)
{
    return ProcessTableScanner().scan(procRoot);
}

QMap<int, QString> ProcessTableScanner::scan(const QString &procRoot)
{
    QMutexLocker lock(&m_mutex);
    if (procRoot != m_root) {
        m_seen.clear();
        m_root = procRoot;
    }
    QMap<int, QString> result;
    QHash<int, Seen> seen;
    seen.reserve(m_seen.size());
    const QString root = procRoot.endsWith(QLatin1Char('/')) ? procRoot : procRoot + QLatin1Char('/');
    DIR *dir = ::opendir(QFile::encodeName(root).constData());
    if (!dir)
        return result;
    while (const dirent *entry = ::readdir(dir)) {
        if ((entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) || !isNumber(entry->d_name))
            continue;
        bool ok = false;
        const int pid = QByteArray::fromRawData(entry->d_name, qsizetype(strlen(entry->d_name))).toInt(&ok);
        if (!ok)
            continue;
        const QString folder = root + QLatin1String(entry->d_name);
        char comm[256];
        const qsizetype got = readStart(folder + QStringLiteral("/comm"), comm, sizeof(comm));
        if (got < 0)
            continue; // the process has just ended
        const QString name = QString::fromUtf8(comm, got).trimmed();
        if (!UtilsLinuxDesktop::isListedName(name))
            continue;
        Seen now{quint64(entry->d_ino), QByteArray(comm, got), false};
        const auto before = m_seen.constFind(pid);
        if (before != m_seen.cend() && before->inode == now.inode && before->comm == now.comm) {
            now.kernelThread = before->kernelThread;
            seen.insert(pid, now);
        } else if (const std::optional<bool> kernel = isKernelThread(folder + QStringLiteral("/stat"))) {
            now.kernelThread = *kernel;
            seen.insert(pid, now);
        } // an unreadable stat is read again next time
        if (!now.kernelThread)
            result.insert(pid, name);
    }
    ::closedir(dir);
    m_seen = std::move(seen);
    return result;
}
