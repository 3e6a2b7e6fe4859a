#pragma once

#include "coach/CoachPlanHost.h"

class WindowControllerMain;

// The main controller's plan list as the coach reads and changes it.
class MainCoachLinks : public CoachPlanHost
{
public:
    explicit MainCoachLinks(WindowControllerMain &main) : m_main(main) {}

    int planCount() const override;
    Plan *getPlan(int index) const override;
    Plan *findPlanByName(const QString &nameOrUuid) const override;
    void commitPlanChange(Plan *plan) override;
    void savePlanEvent(const QString &eventType, Plan *plan, const QString &detail) override;
    QObject *planParent() override;
    bool hasCloudClient() const override;
    // The account's partners as the cloud client last fetched them; empty until then.
    QVariantList partners() const override;

private:
    WindowControllerMain &m_main;
};
