#include "app/MainPlanLinks.h"

#include "app/WindowControllerMain.h"
#include "cloud/ControllerParseServer.h"
#include "model/targets/TargetListHandler.h"
#include "plans/collection/CloudPlanMerge.h"
#include "plans/collection/FolderSync.h"
#include "plans/list/PlanList.h"
#include "store/controller/ControllerSettings.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "coach/AnonymousUploader.h"
#include "engine/breaks/BreakScreens.h"
#include "notify/ControllerNotifications.h"
#include "notify/timers/ControllerTimerWindows.h"

#include <QGuiApplication>
#include <QWindow>

bool MainPlanLinks::isParvenel() const
{
    return m_main.isParvenel();
}

int MainPlanLinks::maxNumPlans() const
{
    return m_main.controllerSettings() ? m_main.controllerSettings()->maxNumPlans() : 0;
}

QString MainPlanLinks::parseServerUsername() const
{
    return m_main.controllerSettings() ? m_main.controllerSettings()->parseServerUsername() : QString();
}

bool MainPlanLinks::folderDeviceSync() const
{
    return m_main.folderDeviceSync();
}

int MainPlanLinks::folderDeviceSyncDirection() const
{
    return int(m_main.folderDeviceSyncDirection());
}

bool MainPlanLinks::onboardingCompleted() const
{
    return !m_main.getControllerOnboarding() || m_main.getControllerOnboarding()->completed();
}

bool MainPlanLinks::onboardingVisible() const
{
    return m_main.getControllerOnboarding() && m_main.getControllerOnboarding()->visible();
}

void MainPlanLinks::showOnboarding()
{
    if (m_main.getControllerOnboarding())
        m_main.getControllerOnboarding()->setVisible(true);
}

QString MainPlanLinks::hostName() const
{
    return m_main.hostName().isEmpty() ? PlanListSettings::hostName() : m_main.hostName();
}

void MainPlanLinks::upgradePredefinedGroupMatchTypes()
{
    for (TargetListHandler *group : m_main.predefinedSitesHandlers())
        TargetListHandler::upgradeDefaultMatchTypes(group);
    for (TargetListHandler *group : m_main.predefinedAppsHandlers())
        TargetListHandler::upgradeDefaultMatchTypes(group);
    emit m_main.predefinedSitesHandlersChanged();
    emit m_main.predefinedAppsHandlersChanged();
}

void MainPlanLinks::exportSettings(bool isManual)
{
    if (m_main.folderSync())
        m_main.folderSync()->exportSettings(isManual);
}

void MainPlanLinks::notify(bool show, const QString &title, const QString &message, const QString &sound, int displayMs,
                           const QString &action)
{
    // The plan list exists before the notification controller does.
    if (ControllerNotifications *notices = m_main.getControllerNotifications())
        notices->notify(show, title, message, sound, displayMs, action);
    else
        PlanNoticeSink::notify(show, title, message, sound, displayMs, action);
}

void MainPlanLinks::loadPendingCloudDeletes()
{
    m_main.cloudPlanMerge()->loadPendingCloudDeletes();
}

void MainPlanLinks::handlePlanStatusChangedForParseServer(Plan *plan)
{
    m_main.cloudPlanMerge()->handlePlanStatusChanged(plan);
}

bool MainPlanLinks::saveCloudPlan(Plan *plan)
{
    return m_main.controllerParseServer() && m_main.controllerParseServer()->saveCloudPlan(plan);
}

bool MainPlanLinks::deleteCloudPlan(Plan *plan)
{
    return m_main.controllerParseServer() && m_main.controllerParseServer()->deleteCloudPlan(plan);
}

bool MainPlanLinks::submitToLibrary(Plan *plan)
{
    return m_main.controllerParseServer() && m_main.controllerParseServer()->submitToLibrary(plan);
}

void MainPlanLinks::savePlanNumToCloud(int index)
{
    m_main.cloudPlanMerge()->savePlanNumToCloud(index);
}

QString MainPlanLinks::planBreakId() const
{
    return m_main.breakScreens() ? m_main.breakScreens()->planBreakId() : QString();
}

bool MainPlanLinks::planBreakPomodoro() const
{
    return m_main.breakScreens() && m_main.breakScreens()->planBreakPomodoro();
}

void MainPlanLinks::hideBreakWindow()
{
    if (m_main.breakScreens())
        m_main.breakScreens()->hideBreakWindow();
}

QString MainPlanLinks::appDisplayName() const
{
    return m_main.applicationDisplayName();
}

bool MainPlanLinks::lockedMode() const
{
    return m_main.controllerParseServer() && m_main.controllerParseServer()->lockedMode();
}

QDateTime MainPlanLinks::startTime() const
{
    return m_main.startTime();
}

bool MainPlanLinks::hasCloudClient() const
{
    return m_main.controllerParseServer() != nullptr;
}

void MainPlanLinks::saveUpdatedAtMap()
{
    m_main.controllerParseServer()->saveUpdatedAtMap();
}

bool MainPlanLinks::hasCoachUploader() const
{
    return m_main.getAnonymousUploader() != nullptr;
}

void MainPlanLinks::saveAppEvent(const QString &type, const QString &detail)
{
    if (AnonymousUploader *coach = m_main.getAnonymousUploader())
        coach->saveAppEvent(type, detail);
}

void MainPlanLinks::uploadOnShutdown()
{
    if (AnonymousUploader *coach = m_main.getAnonymousUploader())
        coach->uploadOnShutdown();
}

void MainPlanLinks::closeActivitySessions(const QString &reason)
{
    m_main.closeActivitySessions(reason);
}

void MainPlanLinks::stopTimers()
{
    m_main.stopTeardownTimers();
}

void MainPlanLinks::hideTrayIcon()
{
    m_main.hideTrayIcon();
}

void MainPlanLinks::saveSettings()
{
    if (m_main.controllerSettings())
        m_main.controllerSettings()->saveToSettings();
}

void MainPlanLinks::clearTimerWindows()
{
    if (m_main.getControllerTimerWindows())
        m_main.getControllerTimerWindows()->clear();
}

void MainPlanLinks::closeTopLevelWindows()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->close();
}

void MainPlanLinks::commitPlanChange(Plan *plan)
{
    m_main.commitPlanChange(plan);
}

void MainPlanLinks::importAllDefaultTemplates()
{
    m_main.importAllDefaultTemplates();
}

bool MainPlanLinks::isPlanNameTaken(const QString &name, const QString &excludeUuid) const
{
    return m_main.isPlanNameTaken(name, excludeUuid);
}

int MainPlanLinks::planCount() const
{
    return m_main.planList()->planCount();
}
