#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QString>

#include <functional>

class QObject;

// The desktop as the watcher sees it: the queries of UtilsLinux, the process
// listing of /proc, the pointer and a blocking pause. The program uses
// UtilsLinuxDesktop; tests script one of their own. Window and process ids
// keep UtilsLinux's meaning (window 0 none, process -1 unknown, 0 none).
class WatcherDesktop
{
public:
    virtual ~WatcherDesktop() = default;

    virtual int getWindowId() = 0;
    virtual void getActiveWindowInfo(int &processId, QString &title, int &windowId) = 0;
    // getWindowId() then getActiveWindowInfo(); a desktop may answer both with one reading.
    virtual void readActiveWindow(int &processId, QString &title, int &windowId)
    {
        windowId = getWindowId();
        getActiveWindowInfo(processId, title, windowId);
    }
    virtual QString getWindowTitle(int windowId) = 0;
    virtual QString getWindowClass(int windowId) = 0;
    virtual int getWindowProcessId(int windowId) = 0;
    virtual bool isWindowMinimized(int windowId) = 0;
    // The titles (or minimised states) of these windows are read next: a
    // desktop may ask for them all at once, until dropPrefetched().
    virtual void prefetchTitles(const QList<int> &windowIds) { (void)windowIds; }
    virtual void prefetchStates(const QList<int> &windowIds) { (void)windowIds; }
    virtual void prefetchProcessIds(const QList<int> &windowIds) { (void)windowIds; }
    virtual void dropPrefetched() {}
    virtual QList<int> windowIdList() = 0;
    virtual QString getProcessName(int processId) = 0;
    virtual QString getProcessPath(int processId) = 0;
    virtual QString getAppNameTemporary(int windowId) = 0;
    // Gets the application names ready ahead of the first lookup.
    virtual void prepareAppNames() {}
    // Process id to short name of every process, ascending.
    virtual QMap<int, QString> listProcesses() = 0;
    // listProcesses() and getProcessPath() may run on a worker thread, so the
    // watcher reads its process table off the GUI thread.
    virtual bool scansOnAnyThread() const { return false; }
    virtual QPoint cursorPos() = 0;
    // Calls `changed` whenever the active window changes, while `receiver`
    // lives; false when the desktop cannot tell.
    virtual bool watchActiveWindow(QObject *receiver, std::function<void()> changed)
    {
        (void)receiver;
        (void)changed;
        return false;
    }
};

// The scan of a /proc-like folder: numeric entries with a readable comm, less
// kernel threads, kernel workers and the system's session helpers. Every scan
// reads each entry's comm (exec and prctl rename a process), and a process's
// stat only when its entry is new or its name changed: an entry keeps its
// inode for the life of its process, and a new process under a reused pid
// has a new one. Scans may come from any thread, one at a time.
class ProcessTableScanner
{
public:
    QMap<int, QString> scan(const QString &procRoot = QStringLiteral("/proc/"));

private:
    struct Seen
    {
        quint64 inode = 0;
        QByteArray comm;
        bool kernelThread = false;
    };
    QMutex m_mutex;
    QString m_root;
    QHash<int, Seen> m_seen;
};

// The real desktop: UtilsLinux's in-process X11 queries and /proc.
class UtilsLinuxDesktop : public WatcherDesktop
{
public:
    int getWindowId() override;
    void getActiveWindowInfo(int &processId, QString &title, int &windowId) override;
    void readActiveWindow(int &processId, QString &title, int &windowId) override;
    QString getWindowTitle(int windowId) override;
    QString getWindowClass(int windowId) override;
    int getWindowProcessId(int windowId) override;
    bool isWindowMinimized(int windowId) override;
    void prefetchTitles(const QList<int> &windowIds) override;
    void prefetchStates(const QList<int> &windowIds) override;
    void prefetchProcessIds(const QList<int> &windowIds) override;
    void dropPrefetched() override;
    QList<int> windowIdList() override;
    QString getProcessName(int processId) override;
    QString getProcessPath(int processId) override;
    QString getAppNameTemporary(int windowId) override;
    void prepareAppNames() override;
    QMap<int, QString> listProcesses() override;
    bool scansOnAnyThread() const override { return true; }
    // Read on the desktop's own X connection, not the GUI's.
    QPoint cursorPos() override;
    bool watchActiveWindow(QObject *receiver, std::function<void()> changed) override;

    // One scan of a /proc-like folder, with nothing known before.
    static QMap<int, QString> scanProcesses(const QString &procRoot = QStringLiteral("/proc/"));
    // A name the scan lists: not a kernel worker nor a session helper.
    static bool isListedName(const QString &name);

private:
    ProcessTableScanner m_processes;
};
