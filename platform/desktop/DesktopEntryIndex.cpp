#include "DesktopEntryIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QTextStream>
#include <QThreadPool>

DesktopEntryIndex::DesktopEntryIndex(QObject *parent)
    : QObject(parent)
{
}

DesktopEntryIndex::~DesktopEntryIndex() = default;

void DesktopEntryIndex::prepare(const QStringList &folders)
{
    if (folders == m_folders)
        return;
    watch(folders);
    readInBackground();
}

QString DesktopEntryIndex::appName(const QStringList &folders, const QString &processName, const QString &windowClass)
{
    if (folders != m_folders)
        watch(folders);
    if (!m_haveEntries) {
        ++m_generation; // a read still on its way is older than this one
        m_entries = read(m_folders);
        m_haveEntries = true;
    }
    return match(m_entries, processName, windowClass);
}

void DesktopEntryIndex::watch(const QStringList &folders)
{
    m_folders = folders;
    m_haveEntries = false;
    m_entries.clear();
    delete m_watcher;
    m_watcher = new QFileSystemWatcher(this);
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DesktopEntryIndex::readInBackground);
}

void DesktopEntryIndex::readInBackground()
{
    const quint64 generation = ++m_generation;
    const QStringList folders = m_folders;
    QPointer<DesktopEntryIndex> self(this);
    QThreadPool::globalInstance()->start([self, folders, generation] {
        QList<Entry> entries = read(folders);
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, folders, generation, entries = std::move(entries)]() mutable {
                // Only the latest read counts, and only for the folders it read.
                if (!self || generation != self->m_generation || folders != self->m_folders)
                    return;
                self->m_entries = std::move(entries);
                self->m_haveEntries = true;
                emit self->entriesRead();
            },
            Qt::QueuedConnection);
    });
}

QList<DesktopEntryIndex::Entry> DesktopEntryIndex::read(const QStringList &folders)
{
    QList<Entry> entries;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        // Filtered by hand: a name filter is a pattern compiled at every call.
        const QStringList files = dir.entryList(QDir::Files | QDir::Readable, QDir::Unsorted);
        for (const QString &fileName : files) {
            if (!fileName.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
                continue;
            const QString path = dir.filePath(fileName);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream in(&file);
            in.setEncoding(QStringConverter::Utf8);
            QString name;
            QString command;
            bool haveName = false;
            bool haveCommand = false;
            while (!in.atEnd() && !(haveName && haveCommand)) {
                const QString line = in.readLine().trimmed();
                if (!haveName && line.startsWith(QLatin1String("Name="))) {
                    name = line.mid(5);
                    haveName = true;
                } else if (!haveCommand && line.startsWith(QLatin1String("Exec="))) {
                    command = line.mid(5);
                    haveCommand = true;
                }
            }
            if (name.isEmpty())
                continue;
            const QString program = command.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), -1).trimmed();
            entries.append({path, QFileInfo(fileName).completeBaseName(), name, program});
        }
    }
    return entries;
}

QString DesktopEntryIndex::match(const QList<Entry> &entries, const QString &processName, const QString &windowClass)
{
    for (const Entry &entry : entries) {
        // An empty process name would match every entry: only the window
        // class can then name the application.
        const bool byProcess = !processName.isEmpty()
            && (entry.program == processName || entry.baseName.compare(processName, Qt::CaseInsensitive) == 0
                || entry.path.contains(processName, Qt::CaseInsensitive));
        const bool byClass = !windowClass.isEmpty() && entry.baseName.compare(windowClass, Qt::CaseInsensitive) == 0;
        if (byProcess || byClass)
            return entry.name;
    }
    return windowClass;
}
