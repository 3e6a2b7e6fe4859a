#pragma once

// The coach on real files: a data folder of the test binary's own, the
// settings store's folders in it, the real activity store's database, the
// settings controller and the uploader. Each test case starts from empty
// coach files and an empty activity table.
#include "coach/ActivityAnalyzer.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "coach/CoachPlanHost.h"
#include "model/Plan.h"
#include "stats/ControllerStatistic.h"
#include "stats/StatsPaths.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// A plan list of the test's own, for the coach's reading of plans below
// the main controller (the wiring tests use the real one).
class TestPlanHost : public CoachPlanHost
{
public:
    ~TestPlanHost() override { qDeleteAll(plans); }
    Plan *add(const QString &name, PlanStatusEnum::Type status = PlanStatusEnum::Active)
    {
        auto *plan = new Plan;
        plan->setName(name);
        if (status != PlanStatusEnum::Undefined)
            plan->updatePlanStatus(status, true);
        plans << plan;
        return plan;
    }
    int planCount() const override { return int(plans.size()); }
    Plan *getPlan(int index) const override { return plans.value(index); }
    Plan *findPlanByName(const QString &text) const override
    {
        for (Plan *plan : plans)
            if (plan->uuid().compare(text, Qt::CaseInsensitive) == 0)
                return plan;
        for (Plan *plan : plans)
            if (plan->name().compare(text, Qt::CaseInsensitive) == 0)
                return plan;
        return nullptr;
    }
    void commitPlanChange(Plan *plan) override
    {
        if (!plans.contains(plan))
            plans << plan;
        ++commits;
    }
    void savePlanEvent(const QString &type, Plan *, const QString &detail) override { events << type + ':' + detail; }
    QObject *planParent() override { return nullptr; }
    bool hasCloudClient() const override { return cloud; }
    QVariantList partners() const override { return partnerList; }

    QList<Plan *> plans;
    QStringList events;
    int commits = 0;
    bool cloud = false;
    QVariantList partnerList;
};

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
    // What the test cloud's coach functions recorded for a token, oldest
    // first: objects with "function", "number", "failed" and "params".
    static QJsonArray recordedCalls(const TestCloudServer &cloud, const QString &token)
    {
        const TestCloudServer::Reply reply =
            cloud.master("POST", QStringLiteral("functions/testAnonymousCalls"), {{"anonymousToken", token}});
        [&] { QVERIFY2(reply.ok(), reply.raw.constData()); }();
        return reply.body.value("result").toArray();
    }
    // The parameters of each recorded call to one cloud function, oldest first.
    static QList<QJsonObject> recordedCallsTo(const TestCloudServer &cloud, const QString &token, const QString &function)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &call : recordedCalls(cloud, token))
            if (call.toObject().value("function").toString() == function)
                out << call.toObject().value("params").toObject();
        return out;
    }
    // The answers the test server gives this token's next insight start and polls.
    static void scriptInsight(const TestCloudServer &cloud, const QString &token, const QJsonObject &start,
                              const QJsonArray &polls = QJsonArray())
    {
        QJsonObject body{{"anonymousToken", token}, {"start", start}};
        if (!polls.isEmpty())
            body.insert("polls", polls);
        QVERIFY(cloud.master("POST", QStringLiteral("functions/testScriptCoachInsight"), body).ok());
    }
    static QString reportsPath()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/ai_coach_reports.json");
    }
    // Stored reports, written as the report store keeps them.
    static void writeReports(const QJsonArray &reports, const QString &path = reportsPath())
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(reports).toJson(QJsonDocument::Compact));
    }
    static QVariant ini(const QString &key) { return QSettings(iniPath(), QSettings::IniFormat).value(key); }
    static void setIni(const QString &key, const QVariant &value)
    {
        QSettings settings(iniPath(), QSettings::IniFormat);
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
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
        QFile::remove(reportsPath());
        const QString db = CoachFiles::activityDatabasePath();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(db + suffix);
    }
};
