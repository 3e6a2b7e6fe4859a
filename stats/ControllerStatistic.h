#pragma once

#include "stats/ActivityRecords.h"
#include "stats/ActivityTotals.h"
#include "stats/StatisticTarget.h"

#include <QDate>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QQmlListProperty>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcStatistic)

// Owner of activity.db (sessions per application and website) and the model
// of the statistics page: totals per target and per plan day of a range.
class QThread;
class StatisticsWorker;

class ControllerStatistic : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<StatisticTarget> allTargets READ allTargetsProperty NOTIFY historyTargetsChanged)
    Q_PROPERTY(QQmlListProperty<StatisticTarget> historyAllTargets READ historyAllTargetsProperty NOTIFY historyTargetsChanged)
    Q_PROPERTY(QStringList historyExclusions READ historyExclusions NOTIFY historyExclusionsChanged)
    Q_PROPERTY(QString historyFrom READ historyFrom WRITE setHistoryFrom NOTIFY historyDatesChanged)
    Q_PROPERTY(QString historyTo READ historyTo WRITE setHistoryTo NOTIFY historyDatesChanged)
    Q_PROPERTY(QString historyText READ historyText WRITE setHistoryText NOTIFY historyDatesChanged)
    Q_PROPERTY(qlonglong firstActivityTimestamp READ firstActivityTimestamp NOTIFY historyDatesChanged)
    Q_PROPERTY(qlonglong lastActivityTimestamp READ lastActivityTimestamp NOTIFY historyDatesChanged)
    Q_PROPERTY(QVariantList dailyTotals READ dailyTotals NOTIFY dailyTotalsChanged)

public:
    // The start-up repairs of stored sessions: at construction, or later, in
    // batches on the statistics' own thread (startCleanup).
    enum class Cleanup { AtConstruction, Later };

    explicit ControllerStatistic(QObject *parent = nullptr, Cleanup cleanup = Cleanup::AtConstruction);
    ~ControllerStatistic() override;

    // Where activity.db lies: the statistics folder followed by "/activity.db".
    static QString databasePath();

    QQmlListProperty<StatisticTarget> allTargetsProperty();
    QQmlListProperty<StatisticTarget> historyAllTargetsProperty();
    const QList<StatisticTarget *> &allTargets() const { return m_allTargets; }
    const QList<StatisticTarget *> &historyAllTargets() const { return m_historyAllTargets; }
    QStringList historyExclusions() const { return m_historyExclusions; }
    QString historyFrom() const { return m_historyFrom; }
    void setHistoryFrom(const QString &value);
    QString historyTo() const { return m_historyTo; }
    void setHistoryTo(const QString &value);
    QString historyText() const { return m_historyText; }
    void setHistoryText(const QString &value);
    qlonglong firstActivityTimestamp() const { return m_firstActivityTimestamp; }
    qlonglong lastActivityTimestamp() const { return m_lastActivityTimestamp; }
    QVariantList dailyTotals() const { return m_dailyTotals; }

    QSqlDatabase store() const { return m_store; }
    // Where the start kept activity.db when it found it damaged and began a
    // new one; empty when it was whole.
    QString damagedStoreKeptAs() const { return m_damagedStoreKeptAs; }
    bool isHistoryTimerRunning() const { return m_historyTimer && m_historyTimer->isActive(); }
    int activeViewCount() const { return m_activeViewCount; }

    // Database side
    bool saveLocalActivity(const ActivityInfo &info);
    int getTodayFocusedSeconds();
    QStringList readRecentWebsites();
    bool loadExclusions();
    bool saveExclusions();
    bool saveHistory();
    bool isSavingLocked() const { return m_savingLocked.load(); }

    // View side
    Q_INVOKABLE void registerStatisticsView();
    Q_INVOKABLE void unregisterStatisticsView();
    Q_INVOKABLE void setUiGloballyVisible(bool visible);
    Q_INVOKABLE void refreshHistory();
    Q_INVOKABLE void removeFromHistory(const QString &nameToRemove);
    Q_INVOKABLE void clearHistory();
    Q_INVOKABLE void addExclusion(const QString &name);
    Q_INVOKABLE void removeExclusion(const QString &name);
    // The refresh on the calling thread, through the program's connection.
    void updateHistoryTargets();
    // The same on the statistics' own thread: the figures come to this
    // thread when ready, and a refresh asked for meanwhile follows.
    void requestHistoryRefresh();
    bool isRefreshing() const { return m_refreshInFlight; }
    // The start-up repairs, in batches on the statistics' own thread; then cleanupFinished.
    void startCleanup();
    void incBlocks(const QString &name);
    bool loadHistory();

public slots:
    bool deleteHistory(const QString &name);
    bool clearStoreTable(const QString &tableName);
    void lockSaving();
    void unlockSaving();
    void setCooldown();
    void unsetCooldown();

signals:
    void historyTargetsChanged();
    void historyDatesChanged();
    void historyExclusionsChanged();
    void dailyTotalsChanged();
    void changed();
    void cleanupFinished();

private slots:
    void setupStore();
    void cleanupActivityData();
    QString extractProcessName(const QString &path);
    int formattedDateToSec(const QString &date);
    bool loadHistory(QList<StatisticTarget *> &data, const QString &from, const QString &to);
    bool loadHistory(QList<StatisticTarget *> &data, int from, int to);

private:
    // The range text of the plan day given: "Today: " and the day in English.
    static QString todayText(const QDate &day);
    void updateTimerState();
    // The day rollover of a refresh, then its range.
    ActivityTotals::Range refreshRange();
    void applyFigures(const ActivityTotals::Range &range, const ActivityTotals::Figures &figures);
    StatisticsWorker *worker();
    bool ensureActivityTable();
    // What the database's quick check found; empty when it is whole.
    static QString damageOf(const QSqlDatabase &store);
    // Moves the damaged file (and its journal) aside and opens a new one.
    void replaceDamagedStore(const QString &damage);
    void fixZombieEndedAt();
    QSqlQuery *savedQuery(std::unique_ptr<QSqlQuery> &slot, const char *sql);

    QList<StatisticTarget *> m_allTargets;
    std::atomic<bool> m_savingLocked{false};
    QTimer *m_cooldownTimer = nullptr;
    QTimer *m_historyTimer = nullptr;
    int m_activeViewCount = 0;
    bool m_uiVisible = true;
    QList<StatisticTarget *> m_historyAllTargets;
    QStringList m_historyExclusions;
    QString m_historyFrom;
    QString m_historyTo;
    QString m_historyText;
    QSqlDatabase m_store;
    QDate m_lastSeenPlanDay;
    qint64 m_firstActivityTimestamp = -1;
    // The range's first activity as last told: the figures are read again
    // every second while the view is open, the line is written on a change.
    QString m_firstActivityLine;
    qint64 m_lastActivityTimestamp = -1;
    QVariantList m_dailyTotals;

    // Statements of the hot paths, prepared once.
    std::unique_ptr<QSqlQuery> m_updateQuery;
    std::unique_ptr<QSqlQuery> m_insertQuery;
    std::unique_ptr<QSqlQuery> m_todayQuery;
    QString m_lastPrepareError;

    // The statistics' own thread, started at its first use.
    QThread *m_workerThread = nullptr;
    StatisticsWorker *m_worker = nullptr;
    bool m_refreshInFlight = false;
    bool m_refreshAgain = false;
    bool m_cleanupLater = false;
    QString m_damagedStoreKeptAs;
};
