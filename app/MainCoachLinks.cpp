#include "app/MainCoachLinks.h"

#include "app/WindowControllerMain.h"

int MainCoachLinks::planCount() const { return m_main.planCount(); }

Plan *MainCoachLinks::getPlan(int index) const { return m_main.getPlan(index); }

Plan *MainCoachLinks::findPlanByName(const QString &nameOrUuid) const { return m_main.findPlanByName(nameOrUuid); }

void MainCoachLinks::commitPlanChange(Plan *plan) { m_main.commitPlanChange(plan); }

void MainCoachLinks::savePlanEvent(const QString &eventType, Plan *plan, const QString &detail)
{
    m_main.savePlanEvent(eventType, plan, detail);
}

QObject *MainCoachLinks::planParent() { return &m_main; }

bool MainCoachLinks::hasCloudClient() const { return m_main.controllerParseServer() != nullptr; }

QVariantList MainCoachLinks::partners() const
{
    const ControllerParseServer *cloud = m_main.controllerParseServer();
    return cloud ? cloud->partners() : QVariantList();
}
