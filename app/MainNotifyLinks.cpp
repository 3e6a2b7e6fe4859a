#include "app/MainNotifyLinks.h"

#include "app/WindowControllerMain.h"
#include "plans/list/PlanList.h"
#include "watcher/Watcher.h"

QList<Plan *> MainNotifyLinks::timerPlans() const
{
    return m_main.planList()->items();
}

int MainNotifyLinks::planIndexById(const QString &planId) const
{
    return m_main.planIndexById(planId);
}

QList<WindowInfoData> MainNotifyLinks::getOpenWindows() const
{
    return m_main.getOpenWindows();
}

quintptr MainNotifyLinks::getTargetWindowIDNative() const
{
    return m_main.getTargetWindowIDNative();
}

WindowInfoData MainNotifyLinks::targetWindowInfo() const
{
    return m_main.watcher()->state().targetWindowInfo;
}

WindowInfoData MainNotifyLinks::browserWindowInfo() const
{
    return m_main.watcher()->state().browserWindowInfo;
}

QString MainNotifyLinks::appVersion() const
{
    return m_main.appVersion();
}

void MainNotifyLinks::shouldDisplayAction(bool display)
{
    m_main.shouldDisplayAction(display);
}
