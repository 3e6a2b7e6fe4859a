#pragma once

#include <QString>

class Plan;

// What the plan list reads of the settings controller, the edition and the
// onboarding. The defaults are a fresh non-enterprise install with no limits.
class PlanListSettings
{
public:
    virtual ~PlanListSettings() = default;
    virtual bool isParvenel() const { return false; }
    // 0 means no limit.
    virtual int maxNumPlans() const { return 0; }
    virtual QString parseServerUsername() const { return QString(); }
    virtual bool folderDeviceSync() const { return false; }
    // Both = 0, In = 1, Out = 2.
    virtual int folderDeviceSyncDirection() const { return 0; }
    virtual bool onboardingCompleted() const { return true; }
    virtual bool onboardingVisible() const { return false; }
    // Sets the onboarding controller visible and announces it.
    virtual void showOnboarding() {}
    virtual QString hostName() const;
};

// The parts of the plan collection that live elsewhere: the cloud merge and
// the cloud client, the folder sync and the predefined target groups. The
// defaults do nothing, as when no account is logged in.
class PlanCollectionHooks
{
public:
    virtual ~PlanCollectionHooks() = default;
    virtual void loadPendingCloudDeletes() {}
    // Upgrades the match types of every predefined website group, then every
    // application group, and announces both group lists.
    virtual void upgradePredefinedGroupMatchTypes() {}
    virtual void exportSettings(bool isManual) { Q_UNUSED(isManual) }
    virtual void handlePlanStatusChangedForParseServer(Plan *plan) { Q_UNUSED(plan) }
    virtual bool saveCloudPlan(Plan *plan) { Q_UNUSED(plan) return false; }
    virtual bool deleteCloudPlan(Plan *plan) { Q_UNUSED(plan) return false; }
    virtual bool submitToLibrary(Plan *plan) { Q_UNUSED(plan) return false; }
    virtual void savePlanNumToCloud(int index) { Q_UNUSED(index) }
};

// The plan wizard as the edits use it. The default is a wizard that is never
// open and opens nothing.
class PlanWizardAccess
{
public:
    virtual ~PlanWizardAccess() = default;
    virtual bool isHidden() const { return true; }
    // page: RULE = 0 ... DETAILS = 5.
    virtual void open(Plan *plan, int page, int subpage, bool creating)
    {
        Q_UNUSED(plan) Q_UNUSED(page) Q_UNUSED(subpage) Q_UNUSED(creating)
    }
    virtual QString planProtectionDiff() const { return QString(); }
};

// Where status notices go, and the break-screen state they consult. The
// default logs what would be shown.
class PlanNoticeSink
{
public:
    virtual ~PlanNoticeSink() = default;
    virtual void notify(bool show, const QString &title, const QString &message, const QString &sound, int displayMs,
                        const QString &action);
    virtual QString planBreakId() const { return QString(); }
    virtual bool planBreakPomodoro() const { return false; }
    virtual void hideBreakWindow() {}
};
