#include "stats/StatisticsWorker.h"

#include "stats/ActivityCleanup.h"

#include <QFile>
#include <QLoggingCategory>

#include <sqlite3.h>

Q_DECLARE_LOGGING_CATEGORY(lcStatistic)

StatisticsWorker::StatisticsWorker(const QString &path)
    : m_path(path)
{
}

StatisticsWorker::~StatisticsWorker()
{
    m_open = nullptr;
    if (m_db)
        sqlite3_close_v2(m_db);
}

sqlite3 *StatisticsWorker::connection()
{
    if (m_db || m_failed)
        return m_db;
    const QByteArray file = QFile::encodeName(m_path);
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        qCCritical(lcStatistic) << "Cannot open database" << (m_db ? sqlite3_errmsg(m_db) : "") << "for the statistics";
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_failed = true;
        return nullptr;
    }
    // The program's own connection writes sessions meanwhile: wait for it, never fail.
    sqlite3_busy_timeout(m_db, 5000);
    m_open = m_db;
    return m_db;
}

void StatisticsWorker::cleanup(const int *backfillMinutes, const std::function<void()> &backfillDone)
{
    if (sqlite3 *db = connection())
        ActivityCleanup::run(db, backfillMinutes, backfillDone);
}

ActivityTotals::Figures StatisticsWorker::refresh(const ActivityTotals::Range &range)
{
    sqlite3 *db = connection();
    if (!db) {
        ActivityTotals::Figures none;
        none.firstError = none.lastError = none.passError = QStringLiteral("Database is not open");
        return none;
    }
    prepareTotals(range.hour);
    return ActivityTotals::compute(db, range, true);
}

void StatisticsWorker::prepareTotals(int hour)
{
    sqlite3 *db = connection();
    if (!db || ActivityTotals::isCurrent(db, hour))
        return;
    QString error;
    if (ActivityTotals::rebuild(db, hour, &error))
        qCInfo(lcStatistic) << "Built the day totals of the activity table";
    else
        qCCritical(lcStatistic) << "Cannot build the day totals:" << error;
}

void StatisticsWorker::interrupt()
{
    if (sqlite3 *db = m_open.load())
        sqlite3_interrupt(db);
}
