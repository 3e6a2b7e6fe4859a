#pragma once

#include "stats/ActivityRecords.h"
#include "stats/StatsPaths.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <ctime>
#include <memory>

// A data folder of its own, the statistics paths inside it, a test clock and
// the UTC zone, so that plan days fall where the tests expect.
struct StatsFixture
{
    StatsFixture()
    {
        qputenv("TZ", "UTC");
        tzset();
        dir = std::make_unique<TestDataDir>();
        folder = dir->dataHome() + QStringLiteral("/Zelmora");
        QDir().mkpath(folder);
        StatsPaths::setPaths(folder, folder);
        clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), 0);
    }
    ~StatsFixture()
    {
        TestClock::uninstall();
        StatsPaths::setPaths(QString(), QString());
    }
    QString dbPath() const { return folder + QStringLiteral("/activity.db"); }
    QString marker(const char *name) const { return folder + QLatin1Char('/') + QLatin1String(name); }

    std::unique_ptr<TestDataDir> dir;
    QString folder;
    std::shared_ptr<TestClock> clock;
};

inline ActivityInfo makeActivity(const QDateTime &start, const QString &app, const QString &site, int focused,
                                 int visible = 0)
{
    ActivityInfo a;
    a.startedAt = start;
    a.endedAt = start.addSecs(focused);
    a.appName = app;
    a.website = site;
    a.title = QStringLiteral("title");
    a.focusedTime = focused;
    a.visibleTime = visible;
    a.timeOffset = QStringLiteral("0");
    return a;
}

// A second connection to the same file, as the coach's reader has.
class SideConnection
{
public:
    explicit SideConnection(const QString &path, const QString &name = QStringLiteral("side"))
        : m_name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
    }
    ~SideConnection()
    {
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }

private:
    QString m_name;
};
