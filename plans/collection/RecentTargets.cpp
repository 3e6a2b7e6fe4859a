#include "RecentTargets.h"

#include "DesktopIcons.h"

#include "platform/desktop/UtilsLinux.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRecentTargets, "zelmora.plans.collection.recenttargets")

RecentTargets::Sources RecentTargets::defaultSources()
{
    Sources s;
    s.processes = [] { return QMap<int, QString>(); };
    s.processPath = [](int pid) { return UtilsLinux::getProcessPath(pid); };
    s.windowIds = [] { return UtilsLinux::windowIdList(); };
    s.windowTitle = [](int id) { return UtilsLinux::getWindowTitle(id); };
    s.windowProcessId = [](int id) { return UtilsLinux::getWindowProcessId(id); };
    s.windowClass = [](int id) { return UtilsLinux::getWindowClass(id); };
    s.processName = [](int pid) { return UtilsLinux::getProcessName(pid); };
    s.appName = [](int id) { return UtilsLinux::getAppNameTemporary(id); };
    s.recentWebsites = [] { return QStringList(); };
    return s;
}

RecentTargets::RecentTargets(QObject *parent) : QObject(parent), m_sources(defaultSources()) {}

RecentTargets::~RecentTargets() = default;

void RecentTargets::setSources(const Sources &sources)
{
    const Sources defaults = defaultSources();
    m_sources = sources;
    const auto keep = [](auto &query, const auto &fallback) {
        if (!query)
            query = fallback;
    };
    keep(m_sources.processes, defaults.processes);
    keep(m_sources.processPath, defaults.processPath);
    keep(m_sources.windowIds, defaults.windowIds);
    keep(m_sources.windowTitle, defaults.windowTitle);
    keep(m_sources.windowProcessId, defaults.windowProcessId);
    keep(m_sources.windowClass, defaults.windowClass);
    keep(m_sources.processName, defaults.processName);
    keep(m_sources.appName, defaults.appName);
    keep(m_sources.recentWebsites, defaults.recentWebsites);
}

void RecentTargets::clearRows(QList<HistoryTarget *> &rows)
{
    qDeleteAll(rows);
    rows.clear();
}

void RecentTargets::sortRows(QList<HistoryTarget *> &rows)
{
    std::sort(rows.begin(), rows.end(),
              [](const HistoryTarget *a, const HistoryTarget *b) { return a->name().toLower() < b->name().toLower(); });
}

HistoryTarget *RecentTargets::row(const QString &icon, const QString &name, const QString &path, const QString &process,
                                  const QString &className, const QString &title)
{
    return new HistoryTarget(icon, name, path, process, className, title, parent() ? parent() : this);
}

QString RecentTargets::iconFor(const QString &path, DesktopIconFinder &finder)
{
    auto known = m_iconIds.constFind(path);
    if (known == m_iconIds.constEnd()) {
        const QImage icon = finder.iconFor(path);
        if (icon.isNull())
            return QString(); // searched again at the next scan
        known = m_iconIds.insert(path, PixmapTable::insert(icon));
    }
    return QStringLiteral("image://pixmap/") + QString::number(known.value());
}

void RecentTargets::updateHistoryTargets(bool isApp, int type)
{
    qCDebug(lcRecentTargets) << "updateHistoryTargets" << isApp << type;
    if (isApp != (type != WEBSITES) || type < INSTALLED || type > WEBSITES)
        return;

    const QString home = m_sources.home.isEmpty() ? QDir::homePath() : m_sources.home;
    DesktopIconFinder finder(
        m_sources.entryFolders.isEmpty() ? DesktopIconFinder::defaultEntryFolders(home) : m_sources.entryFolders,
        m_sources.iconFolders.isEmpty() ? DesktopIconFinder::defaultIconFolders(home) : m_sources.iconFolders);

    switch (type) {
    case INSTALLED: {
        clearRows(m_startMenu);
        const QString ownSuffix = m_installedName + QStringLiteral(".app");
        QSet<QString> seen;
        const QDir folder(m_sources.installedFolder);
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
        for (const QString &name : names) {
            const QString path = folder.filePath(name);
            if (path.endsWith(ownSuffix) || seen.contains(path))
                continue;
            seen.insert(path);
            const QString icon = iconFor(path, finder);
            if (icon.isEmpty())
                continue;
            const QString fileName = QFileInfo(path).fileName();
            m_startMenu.append(row(icon, fileName, path, fileName, QString(), QString()));
        }
        sortRows(m_startMenu);
        break;
    }
    case CURRENT: {
        clearRows(m_current);
        QSet<QString> names;
        const QMap<int, QString> processes = m_sources.processes ? m_sources.processes() : QMap<int, QString>();
        for (auto it = processes.constBegin(); it != processes.constEnd(); ++it) {
            if (m_sources.ignoredProcessNames.contains(it.value()))
                continue;
            const QString path = m_sources.processPath ? m_sources.processPath(it.key()) : QString();
            if (path.isEmpty())
                continue;
            const QString fileName = QFileInfo(path).fileName();
            if (names.contains(fileName))
                continue;
            names.insert(fileName);
            m_current.append(row(iconFor(path, finder), fileName, path, it.value(), QString(), QString()));
        }
        sortRows(m_current);
        break;
    }
    case WINDOWS: {
        clearRows(m_active);
        const QList<int> windows = m_sources.windowIds ? m_sources.windowIds() : QList<int>();
        for (int id : windows) {
            const QString title = m_sources.windowTitle(id);
            const int pid = m_sources.windowProcessId(id);
            const QString path = pid > 0 ? m_sources.processPath(pid) : QString();
            if (path.isEmpty() || path.contains(m_installedName) || title.isEmpty())
                continue;
            const QString process = m_sources.processName(pid);
            const QString appName = m_sources.appName(id);
            const QString icon = iconFor(path, finder);
            m_active.append(row(icon, appName, QString(), process, m_sources.windowClass(id), title));
        }
        sortRows(m_active);
        break;
    }
    case WEBSITES: {
        clearRows(m_active);
        const QStringList websites = m_sources.recentWebsites ? m_sources.recentWebsites() : QStringList();
        for (const QString &website : websites)
            m_active.append(row(QString(), website, QString(), QString(), QString(), QString()));
        break;
    }
    }
    m_lastScanEntriesRead = finder.entriesRead();
    // The rows before are deleted: whatever reads the list must read it again.
    switch (type) {
    case INSTALLED:
        emit recentTargetsStartMenuChanged();
        break;
    case CURRENT:
        emit recentTargetsCurrentChanged();
        break;
    default:
        emit recentTargetsActiveChanged();
        break;
    }
}
