#include "app/ControllerTabs.h"

ControllerTabs::ControllerTabs(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("controllerTabs"));
    setCurrentTab(QStringLiteral("Groups"));
}

void ControllerTabs::setCurrentTab(const QString &tab)
{
    if (m_currentTab == tab)
        return;
    m_currentTab = tab;
    emit currentTabChanged();
}
