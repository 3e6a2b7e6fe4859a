#pragma once

// What the settings tabs' QML cases drive and read back on a real main
// controller: the stored settings, one plan in a chosen status, the plan
// tick, the activity store's rows, the update-service stand-in and the
// folder sync set-up's boxes and folder chooser. The runners publish it as
// the context object `settingsRig`.
#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "plans/collection/CollectionFakes.h"
#include "stats/ControllerStatistic.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/OpenRequests.h"
#include "support/StandInHttpServer.h"
#include "support/TestClock.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class SettingsRig : public QObject
{
    Q_OBJECT

public:
    // service: the update service's stand-in, where a runner has one.
    SettingsRig(WindowControllerMain *main, StandInHttpServer *service) : m_main(main), m_service(service)
    {
        m_main->setSyncDialogs(&m_syncDialogs);
    }
    ~SettingsRig() override
    {
        m_main->setSyncDialogs(nullptr);
        QSqlDatabase::removeDatabase(QStringLiteral("settingsRig"));
    }

    static QString filePath() { return SettingsManager::appDataPath() + QStringLiteral("/settings.ini"); }

    // Every stored setting but the plans, as the file holds it now.
    Q_INVOKABLE QVariantMap snapshot() const
    {
        QSettings file(filePath(), QSettings::IniFormat);
        QVariantMap values;
        for (const QString &key : file.allKeys()) {
            if (!key.startsWith(QLatin1String("Focus plan/")))
                values.insert(key, file.value(key));
        }
        return values;
    }
    Q_INVOKABLE QVariant stored(const QString &key) const
    {
        return QSettings(filePath(), QSettings::IniFormat).value(key);
    }
    // A key of the coach's own settings file.
    Q_INVOKABLE QVariant storedCoach(const QString &key) const
    {
        return QSettings(CoachFiles::aiCoachIniPath(), QSettings::IniFormat).value(key);
    }
    // The settings string in the file, and the one the controller would write now.
    Q_INVOKABLE QString storedTools() const { return stored(QStringLiteral("Tools/Common")).toString(); }
    Q_INVOKABLE QString liveTools() const { return m_main->controllerSettings()->save(); }
    // The master password as the file's settings string holds it.
    Q_INVOKABLE QVariantMap storedAccess() const
    {
        const QStringList fields = storedTools().split(SettingsManager::SEPARATOR_LVL_1);
        PlanProtectionHandler access;
        access.load(fields.value(27));
        return {{QStringLiteral("type"), int(access.type())},
                {QStringLiteral("password"), access.password()},
                {QStringLiteral("randomLength"), access.randomLength()}};
    }
    // The settings string as a load reads it (an import, a synced file), with
    // the two recording switches as given.
    Q_INVOKABLE void loadRecordingSettings(bool trackApps, bool trackWeb)
    {
        QStringList fields = liveTools().split(SettingsManager::SEPARATOR_LVL_1);
        fields[28] = trackApps ? QStringLiteral("1") : QStringLiteral("0");
        fields[29] = trackWeb ? QStringLiteral("1") : QStringLiteral("0");
        m_main->controllerSettings()->load(fields.join(SettingsManager::SEPARATOR_LVL_1));
    }

    // One plan of the list in the given status (created on first use), or none.
    Q_INVOKABLE void setPlanStatus(int status)
    {
        if (!m_plan) {
            auto *plan = new Plan();
            plan->setName(QStringLiteral("Settings probe"));
            for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(),
                                                      plan->protectionPause(), plan->protectionAllowlist(),
                                                      plan->protectionSkipBreak(), plan->protectionDisabled()})
                protection->setType(protectionType::Unprotected);
            plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
            m_main->commitPlanChange(plan);
            m_plan = plan;
        }
        m_plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
    }
    Q_INVOKABLE void clearPlans()
    {
        m_main->clearPlans();
        m_plan = nullptr;
    }
    // One plan tick, as its 1 s timer would run it.
    Q_INVOKABLE void tick() { m_main->checkPlans(); }

    // The version the update service announces; the installer is never there.
    Q_INVOKABLE void setServiceVersion(const QString &version)
    {
        m_service->serve(QStringLiteral("/download/version_linux.txt"), version.toUtf8());
        m_service->serve(QStringLiteral("/download/fast/version_linux.txt"), version.toUtf8());
    }
    Q_INVOKABLE int serviceRequests(const QString &path) const { return m_service->count(path); }
    // The settings controller's requests under way, by path: a request made is there at once.
    Q_INVOKABLE QStringList openServiceRequests() const { return openRequests(*m_main->controllerSettings()); }
    Q_INVOKABLE QString runningVersion() const { return SettingsManager::buildVersionString(); }

    // Sessions written straight into the activity store's table, and their count.
    Q_INVOKABLE bool addActivityRows(int count)
    {
        QSqlDatabase db = activityStore();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO activity (startedAt, username, appName, website, focusedTime, visibleTime, "
                                 "meetingTime, timeoutSec, endedAt, title, incognito, timeOffset, identifiable, \"groups\") "
                                 "VALUES (?, 'someone', 'editor', ?, 30, 40, 0, 5, ?, 'a title', 0, 3600, 1, '')"));
        for (int i = 0; i < count; ++i) {
            const qint64 started = 1772600000 + 60 * qint64(m_rowsAdded++);
            q.addBindValue(started);
            q.addBindValue(QStringLiteral("site%1.example").arg(m_rowsAdded));
            q.addBindValue(started + 30);
            if (!q.exec()) {
                qWarning() << "activity row not written:" << q.lastError().text();
                return false;
            }
        }
        return true;
    }
    Q_INVOKABLE int activityRows()
    {
        QSqlQuery q(activityStore());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM activity")) && q.next() ? q.value(0).toInt() : -1;
    }

    // The system locale as the coach reads it (its consent region).
    Q_INVOKABLE void setCoachLocale(const QString &name)
    {
        const QLocale locale(name);
        m_main->getAnonymousUploader()->setSystemLocaleSource([locale] { return locale; });
    }
    // An upload of the coach's own timer, as its four-hour period starts one.
    Q_INVOKABLE bool timedUpload() { return QMetaObject::invokeMethod(m_main->getAnonymousUploader(), "onScheduledUpload"); }

    // The set-up's answers: the folder the chooser gives (empty: closed
    // without one) and Yes (true) or Cancel in the import question.
    Q_INVOKABLE void answerSyncSetup(const QString &folder, bool importYes)
    {
        m_syncDialogs = ScriptedDialogs();
        m_syncDialogs.folderAnswer = folder;
        m_syncDialogs.confirmAnswer = importYes;
    }
    // What the set-up showed: {"titles": chooser and question, "infos": boxes, "confirms": questions}.
    Q_INVOKABLE QVariantMap syncSetupShown() const
    {
        return {{QStringLiteral("titles"), m_syncDialogs.titles},
                {QStringLiteral("infos"), m_syncDialogs.infos},
                {QStringLiteral("confirms"), m_syncDialogs.confirms}};
    }
    // A new folder, empty or with a settings file of another computer: this
    // one's file and a key of its own ("Shared/marker").
    Q_INVOKABLE QString newSyncFolder(bool withSettings)
    {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        const QString path = m_folders.back()->path();
        if (withSettings) {
            QFile::copy(filePath(), path + QStringLiteral("/settings.ini"));
            QSettings shared(path + QStringLiteral("/settings.ini"), QSettings::IniFormat);
            shared.setValue(QStringLiteral("Shared/marker"), path);
        }
        return path;
    }
    // A key of the sync file ("Enable", "Path", "Direction").
    Q_INVOKABLE QVariant storedSync(const QString &key) const
    {
        return QSettings(SettingsManager::SETTINGS_PATH + SettingsManager::getSyncFileName(), QSettings::IniFormat).value(key);
    }
    Q_INVOKABLE QString nativePath(const QString &path) const { return QDir::toNativeSeparators(path); }

private:
    QSqlDatabase activityStore()
    {
        const QString name = QStringLiteral("settingsRig");
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(ControllerStatistic::databasePath());
        db.open();
        return db;
    }

protected:
    WindowControllerMain *m_main;

private:
    StandInHttpServer *m_service;
    QPointer<Plan> m_plan;
    ScriptedDialogs m_syncDialogs;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
    int m_rowsAdded = 0;
};

// The part of a settings runner's set-up that every runner shares: the
// start, and the engine's context with the rig. A runner makes the clock,
// the main controller and its rig in its applicationAvailable.
class SettingsRunnerSetup : public QObject
{
    Q_OBJECT

public:
    SettingsRunnerSetup(const QString &dataName, const char *program) : m_start(dataName, program) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(QStringLiteral("settingsRig"), m_rig.get());
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        m_main.reset();
        TestClock::uninstall();
    }

protected:
    QuickTestStart m_start;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<SettingsRig> m_rig;
};
