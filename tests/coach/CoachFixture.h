#pragma once

// The coach on real files: a data folder of the test binary's own, the
// settings store's folders in it, the real activity store's database, the
// settings controller and the uploader. Each test case starts from empty
// coach files and an empty activity table.
#include "coach/ActivityAnalyzer.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "stats/ControllerStatistic.h"
#include "stats/StatsPaths.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class CoachFixture
{
public:
    // Once per test binary: the folders are decided by the settings store's first load.
    static void setUpProcess(const QString &name)
    {
        static std::unique_ptr<TestDataDir> data;
        data = std::make_unique<TestDataDir>(name);
        QDir(data->path()).mkpath(QStringLiteral("tmp"));
        qputenv("TMPDIR", data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_PREFERENCE);
        StatsPaths::setPaths(QDir::cleanPath(SettingsManager::SETTINGS_PATH),
                             QDir::cleanPath(SettingsManager::STATISTICS_PATH));
    }

    // preference: the stored consent, -1 for none.
    explicit CoachFixture(int preference = 1)
    {
        clearFiles();
        if (preference != -1)
            SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_PREFERENCE, preference);
        settings = std::make_unique<ControllerSettings>();
        statistic = std::make_unique<ControllerStatistic>();
    }

    ~CoachFixture()
    {
        coach.reset();
        statistic.reset();
        settings.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    AnonymousUploader *makeCoach()
    {
        coach = std::make_unique<AnonymousUploader>(settings.get());
        return coach.get();
    }

    static QString iniPath() { return CoachFiles::aiCoachIniPath(); }
    static QVariant ini(const QString &key) { return QSettings(iniPath(), QSettings::IniFormat).value(key); }
    static void setIni(const QString &key, const QVariant &value)
    {
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }

    // Activity rows written straight into the activity store's table, one
    // transaction; startedAt counts up from start by 60 s unless given.
    void addActivity(int count, qint64 start = 1800000000, const QString &app = QStringLiteral("editor"))
    {
        QSqlDatabase db = connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO activity (startedAt, username, appName, website, focusedTime, "
                                 "visibleTime, meetingTime, timeoutSec, endedAt, title, incognito, timeOffset, "
                                 "identifiable, \"groups\") VALUES (?, 'someone', ?, ?, 30, 40, 0, 5, ?, "
                                 "'secret title', 0, 3600, 1, '')"));
        for (int i = 0; i < count; ++i) {
            const qint64 started = start + 60 * qint64(i);
            q.addBindValue(started);
            q.addBindValue(app);
            q.addBindValue(QStringLiteral("site%1.example").arg(i));
            q.addBindValue(started + 30);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QVERIFY(db.commit());
    }

    QSqlDatabase connection()
    {
        const QString name = QStringLiteral("fixture");
        if (!QSqlDatabase::contains(name)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(CoachFiles::activityDatabasePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            db.open();
        }
        return QSqlDatabase::database(name);
    }

    bool exec(const QString &sql)
    {
        QSqlQuery q(connection());
        return q.exec(sql);
    }

    std::unique_ptr<ControllerSettings> settings;
    std::unique_ptr<ControllerStatistic> statistic;
    std::unique_ptr<AnonymousUploader> coach;

private:
    static void clearFiles()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        {
            QSettings ini(iniPath(), QSettings::IniFormat);
            ini.clear();
        }
        const QString db = CoachFiles::activityDatabasePath();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(db + suffix);
    }
};
