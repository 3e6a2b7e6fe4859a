#pragma once

#include "HistoryTarget.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QQmlListProperty>
#include <QSet>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcRecentTargets)

class DesktopIconFinder;

// The ready-made targets of the add-target pages: installed applications,
// running processes, open windows and recent websites, with their icons.
// Icons found stay for the run, each under one pixmap id. GUI thread only.
class RecentTargets : public QObject
{
    Q_OBJECT

public:
    enum HistoryType { INSTALLED = 0, CURRENT = 1, WINDOWS = 2, WEBSITES = 3 };
    Q_ENUM(HistoryType)

    // Where the lists come from; the main controller fills in what it owns.
    struct Sources
    {
        std::function<QMap<int, QString>()> processes; // pid -> name, ascending
        std::function<QString(int)> processPath;
        std::function<QList<int>()> windowIds;
        std::function<QString(int)> windowTitle;
        std::function<int(int)> windowProcessId;
        std::function<QString(int)> windowClass;
        std::function<QString(int)> processName;
        std::function<QString(int)> appName; // display name through the window
        std::function<QStringList()> recentWebsites;
        QSet<QString> ignoredProcessNames;
        QString installedFolder = QStringLiteral("/usr/bin");
        QString home; // empty: the user's home folder
        // Empty: the desktop's own folders under home.
        QStringList entryFolders;
        QStringList iconFolders;
    };

    // The desktop queries, no processes and no websites until set.
    static Sources defaultSources();

    explicit RecentTargets(QObject *parent = nullptr);
    ~RecentTargets() override;

    // Queries left unset keep the desktop's own.
    void setSources(const Sources &sources);
    void setApplicationInstalledName(const QString &name) { m_installedName = name; }

    Q_INVOKABLE void updateHistoryTargets(bool isApp, int type);

    const QList<HistoryTarget *> &recentTargetsStartMenu() const { return m_startMenu; }
    const QList<HistoryTarget *> &recentTargetsCurrent() const { return m_current; }
    const QList<HistoryTarget *> &recentTargetsActive() const { return m_active; }
    QQmlListProperty<HistoryTarget> startMenuProperty() { return {this, &m_startMenu}; }
    QQmlListProperty<HistoryTarget> currentProperty() { return {this, &m_current}; }
    QQmlListProperty<HistoryTarget> activeProperty() { return {this, &m_active}; }

    // Desktop entries read by the last scan (each at most once).
    int lastScanEntriesRead() const { return m_lastScanEntriesRead; }

signals:
    void recentTargetsStartMenuChanged();
    void recentTargetsCurrentChanged();
    void recentTargetsActiveChanged();

private:
    QString iconFor(const QString &path, DesktopIconFinder &finder);
    HistoryTarget *row(const QString &icon, const QString &name, const QString &path, const QString &process,
                       const QString &className, const QString &title);
    static void clearRows(QList<HistoryTarget *> &rows);
    static void sortRows(QList<HistoryTarget *> &rows);

    Sources m_sources;
    QString m_installedName = QStringLiteral("Zelmora");
    QList<HistoryTarget *> m_startMenu;
    QList<HistoryTarget *> m_current;
    QList<HistoryTarget *> m_active;
    QHash<QString, int> m_iconIds; // executable path -> pixmap id
    int m_lastScanEntriesRead = 0;
};
