#pragma once

#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "model/PlanStrings.h"
#include "plans/list/PlanList.h"
#include "store/settings/SettingsManager.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

// A private settings folder for the store: <data home>/Zelmora/settings.ini.
struct PlanStoreEnv
{
    PlanStoreEnv()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraOrg"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
        const QString tmp = data.filePath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        QDir().mkpath(settingsDir());
    }
    // A fresh folder whose store holds no plans, already read by the store.
    static PlanStoreEnv *createEmpty()
    {
        auto *env = new PlanStoreEnv;
        env->writeStoredPlans({});
        SettingsManager::instance()->load(SettingsManager::PLANS);
        return env;
    }
    QString settingsDir() const { return data.dataHome() + QStringLiteral("/Zelmora"); }
    QString settingsFile() const { return settingsDir() + QStringLiteral("/settings.ini"); }
    QStringList storedPlans() const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Focus plan/Plans")).toStringList();
    }
    void writeStoredPlans(const QStringList &plans, bool migrated = true) const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
        settings.setValue(QStringLiteral("Focus plan/Plans"), plans);
        settings.setValue(QStringLiteral("Migration/ShortUrlMatch"), migrated);
        settings.sync();
    }

    TestDataDir data;
};

inline Plan *makePlan(QObject *parent, const QString &name, scheduleStyle::Type style = scheduleStyle::Weekly,
                      PlanStatusEnum::Type status = PlanStatusEnum::Disabled)
{
    auto *plan = new Plan(parent);
    plan->setName(name);
    plan->schedule()->setStyle(style);
    plan->updatePlanStatus(status, false, QString());
    return plan;
}

// Settings the tests set freely.
struct TestPlanListSettings : PlanListSettings
{
    bool isParvenel() const override { return parvenel; }
    int maxNumPlans() const override { return maxPlans; }
    QString parseServerUsername() const override { return username; }
    bool folderDeviceSync() const override { return folderSync; }
    int folderDeviceSyncDirection() const override { return direction; }
    bool onboardingCompleted() const override { return onboardingDone; }
    bool onboardingVisible() const override { return onboardingShown; }
    void showOnboarding() override { onboardingShown = true; }
    QString hostName() const override { return host; }

    bool parvenel = false;
    int maxPlans = 0;
    QString username;
    bool folderSync = false;
    int direction = 0;
    bool onboardingDone = true;
    bool onboardingShown = false;
    QString host = QStringLiteral("desk-1");
};

struct TestCollectionHooks : PlanCollectionHooks
{
    void exportSettings(bool isManual) override { exports.append(isManual); }
    void handlePlanStatusChangedForParseServer(Plan *plan) override { statusUploads.append(plan); }
    bool saveCloudPlan(Plan *plan) override { cloudSaves.append(plan); return false; }
    bool deleteCloudPlan(Plan *plan) override { cloudDeletes.append(plan->uuid()); return true; }
    void savePlanNumToCloud(int index) override { uploadsByIndex.append(index); }
    void upgradePredefinedGroupMatchTypes() override { ++groupUpgrades; }

    QList<bool> exports;
    QList<Plan *> statusUploads;
    QList<Plan *> cloudSaves;
    QStringList cloudDeletes;
    QList<int> uploadsByIndex;
    int groupUpgrades = 0;
};

// Keeps every recorded event as "name|plan name|detail".
struct EventLog : PlanEventRecorder
{
    EventLog() { PlanEventRecorder::install(this); }
    ~EventLog() override { PlanEventRecorder::install(nullptr); }
    void saveEvent(const QString &type, const QString &details, Plan *plan, const QString &, const QString &,
                   const QString &, const QString &) override
    {
        events << type + QLatin1Char('|') + (plan ? plan->name() : QString()) + QLatin1Char('|') + details;
    }
    void savePlanEvent(const QString &event, Plan *plan, const QString &reason) override
    {
        planEvents << event + QLatin1Char('|') + (plan ? plan->name() : QString()) + QLatin1Char('|') + reason;
    }
    QStringList events;
    QStringList planEvents;
};

inline QStringList namesOf(const PlanList &list)
{
    QStringList names;
    for (Plan *plan : list.items())
        names << plan->name();
    return names;
}
