#pragma once

#include <QJsonArray>
#include <QLoggingCategory>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcActivityAnalyzer)

// The coach's access to activity.db: its own connection on the activity
// store's file, the three event tables it owns, the batches above the upload
// watermarks and the watermarks themselves (kept in aicoach.ini).
//
// The watermarks are row ids, not times: a session written after a later one
// started, or a row written anew, still lies above the mark. Each batch row
// carries its id in the internal member "_rowId", which the upload removes.
// GUI thread only.
class ActivityAnalyzer : public QObject
{
    Q_OBJECT

public:
    // The rows above the four watermarks, read in one go.
    struct Pending
    {
        QJsonArray activities;
        QJsonArray planEvents;
        QJsonArray blockEvents;
        QJsonArray appEvents;
        bool isEmpty() const
        {
            return activities.isEmpty() && planEvents.isEmpty() && blockEvents.isEmpty() && appEvents.isEmpty();
        }
    };

    static constexpr const char *kConnectionName = "activity_analyzer";
    // Internal members of batch rows; never sent.
    static inline const QString kRowIdMember = QStringLiteral("_rowId");
    static inline const QString kHashedMember = QStringLiteral("_hashed");

    explicit ActivityAnalyzer(QObject *parent = nullptr);
    ~ActivityAnalyzer() override;

    bool openDatabase();
    QString databasePath() const { return m_path; }

    void savePlanEvent(const QString &eventType, const QString &planUuid, const QString &scheduleStyle,
                       const QString &detail);
    void saveBlockEvent(qint64 timestamp, const QString &planUuid, const QString &target, const QString &type,
                        const QString &action);
    void saveAppEvent(const QString &eventType, const QString &detail);

    // Every row with an id above sinceRowId, in id order.
    QJsonArray getActivityBatch(qint64 sinceRowId);
    QJsonArray getPlanEventBatch(qint64 sinceRowId);
    QJsonArray getBlockEventBatch(qint64 sinceRowId);
    QJsonArray getAppEventBatch(qint64 sinceRowId);
    // The four batches above the watermarks. A mark whose row is gone, or
    // holds another row (the table was emptied or made anew), falls back to
    // 0 first: everything is sent again, which the server takes in once.
    Pending readPending();

    int pendingRowCount();
    qint64 oldestActivityTimestamp();
    QString lastAppEventType();

    qint64 lastUploadRowId() const { return m_marks[ActivityMark].rowId; }
    qint64 lastPlanEventUploadRowId() const { return m_marks[PlanMark].rowId; }
    qint64 lastBlockEventUploadRowId() const { return m_marks[BlockMark].rowId; }
    qint64 lastAppEventUploadRowId() const { return m_marks[AppMark].rowId; }
    void setLastUploadRowId(qint64 value) { storeMark(ActivityMark, value); }
    void setLastPlanEventUploadRowId(qint64 value) { storeMark(PlanMark, value); }
    void setLastBlockEventUploadRowId(qint64 value) { storeMark(BlockMark, value); }
    void setLastAppEventUploadRowId(qint64 value) { storeMark(AppMark, value); }

    // The id of a batch row; 0 when it has none.
    static qint64 rowIdOf(const QJsonValue &row);

signals:
    void error(const QString &message);

private:
    enum Table { PlanEvents, BlockEvents, AppEvents };
    enum MarkIndex { ActivityMark, PlanMark, BlockMark, AppMark };
    // A mark remembers the time of its row too: ids start again after the
    // table was emptied, and a row at the mark with another time is not the
    // row that was sent.
    struct Mark
    {
        qint64 rowId = 0;
        qint64 rowTime = -1; // -1: not known
    };
    void prepareTable(Table table);
    // An event table's rows: "timestamp" as a number, "hashed" as "_hashed", an empty "detail" left out.
    QJsonArray readEvents(const char *table, const QStringList &columns, qint64 sinceRowId);
    void storeMark(MarkIndex index, qint64 rowId);
    // Sets a mark back to 0 when the row it names is gone or another.
    void checkMark(MarkIndex index);
    bool rowTime(MarkIndex index, qint64 rowId, qint64 *time, bool *found);

    QSqlDatabase m_db;
    QString m_path;
    bool m_addedConnection = false;
    bool m_prepared[3] = {false, false, false};
    Mark m_marks[4];
};
