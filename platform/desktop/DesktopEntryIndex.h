#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;

// The installed applications' desktop entries (Name= and Exec=), read once
// and again whenever one of their folders changes. The reads after the first
// run on the thread pool: the lookup runs at every change of the front window
// and must not read hundreds of files on the GUI thread each time.
class DesktopEntryIndex : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QString path;
        QString baseName;
        QString name;
        QString program;
    };

    explicit DesktopEntryIndex(QObject *parent = nullptr);
    ~DesktopEntryIndex() override;

    // Starts reading the folders on the thread pool (nothing when they are
    // read or being read already).
    void prepare(const QStringList &folders);
    // The display name for a process name and window class; folders not read
    // yet (or other ones) are read here once.
    QString appName(const QStringList &folders, const QString &processName, const QString &windowClass);

    static QList<Entry> read(const QStringList &folders);
    static QString match(const QList<Entry> &entries, const QString &processName, const QString &windowClass);

signals:
    // A read of the thread pool has replaced the entries.
    void entriesRead();

private:
    void watch(const QStringList &folders);
    void readInBackground();

    QStringList m_folders;
    QList<Entry> m_entries;
    bool m_haveEntries = false;
    quint64 m_generation = 0;
    QFileSystemWatcher *m_watcher = nullptr;
};
