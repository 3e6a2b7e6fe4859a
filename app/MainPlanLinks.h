#pragma once

#include "app/commands/QuitHandler.h"
#include "plans/list/PlanListInterfaces.h"
#include "wizard/WizardHost.h"

class WindowControllerMain;

// The main controller as the plan list and the quit see it: edition, limits,
// account, onboarding, the predefined groups, the folder sync and the break
// screens for the list; names, start time, the coach, timers, settings and
// windows for the teardown; the plan list for the onboarding.
class MainPlanLinks : public PlanListSettings,
                      public PlanCollectionHooks,
                      public PlanNoticeSink,
                      public QuitEnvironment,
                      public WizardHost
{
public:
    explicit MainPlanLinks(WindowControllerMain &main) : m_main(main) {}

    // Both sides ask this.
    bool isParvenel() const override;

    // The plan list's.
    int maxNumPlans() const override;
    QString parseServerUsername() const override;
    bool folderDeviceSync() const override;
    int folderDeviceSyncDirection() const override;
    bool onboardingCompleted() const override;
    bool onboardingVisible() const override;
    void showOnboarding() override;
    QString hostName() const override;
    void upgradePredefinedGroupMatchTypes() override;
    void exportSettings(bool isManual) override;
    // The cloud merge and the cloud client.
    void loadPendingCloudDeletes() override;
    void handlePlanStatusChangedForParseServer(Plan *plan) override;
    bool saveCloudPlan(Plan *plan) override;
    bool deleteCloudPlan(Plan *plan) override;
    bool submitToLibrary(Plan *plan) override;
    void savePlanNumToCloud(int index) override;
    // The notices go to the notification controller; the break-screen state is the break screens'.
    void notify(bool show, const QString &title, const QString &message, const QString &sound, int displayMs,
                const QString &action) override;
    QString planBreakId() const override;
    bool planBreakPomodoro() const override;
    void hideBreakWindow() override;

    // The quit's.
    QString appDisplayName() const override;
    bool lockedMode() const override;
    QDateTime startTime() const override;
    bool hasCloudClient() const override;
    void saveUpdatedAtMap() override;
    bool hasCoachUploader() const override;
    void saveAppEvent(const QString &type, const QString &detail) override;
    void uploadOnShutdown() override;
    void closeActivitySessions(const QString &reason) override;
    void stopTimers() override;
    void hideTrayIcon() override;
    void saveSettings() override;
    void clearTimerWindows() override;
    void closeTopLevelWindows() override;

    // The onboarding's.
    void commitPlanChange(Plan *plan) override;
    void importAllDefaultTemplates() override;
    bool isPlanNameTaken(const QString &name, const QString &excludeUuid) const override;
    int planCount() const override;

private:
    WindowControllerMain &m_main;
};
