#include "app/MainControllerLinks.h"

#include "app/WindowControllerMain.h"
#include "plans/collection/CloudPlanMerge.h"
#include "bridge/ControllerAddonServer.h"
#include "coach/AnonymousUploader.h"
#include "notify/ControllerNotifications.h"
#include "plans/collection/FolderSync.h"
#include "plans/list/PlanList.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"

// ---- settings ----

MainSettingsLinks::MainSettingsLinks(WindowControllerMain &main)
    : m_main(main)
    // Read once from the edition's manifest; the watcher asks for it per page.
    , m_ownAddonExtensionId(ControllerAddonServer::ownChromiumExtensionId(main.applicationName()))
{
}

bool MainSettingsLinks::isParvenel() const { return m_main.isParvenel(); }
bool MainSettingsLinks::saveActivityLocal() const { return m_main.saveActivityLocal(); }
QString MainSettingsLinks::applicationDisplayName() const { return m_main.applicationDisplayName(); }

bool MainSettingsLinks::isControl() const { return m_main.isControl(); }
bool MainSettingsLinks::folderDeviceSync() const { return m_main.folderDeviceSync(); }
int MainSettingsLinks::folderSyncPeriod() const { return m_main.syncPeriod(); }
int MainSettingsLinks::folderSyncMinute() const { return m_main.folderSyncMinute(); }
QStringList MainSettingsLinks::syncExcludedPlans() const { return m_main.excludedPlans(); }
QString MainSettingsLinks::hostName() const { return m_main.hostName(); }

QString MainSettingsLinks::applicationInstalledName() const { return m_main.applicationInstalledName(); }

QString MainSettingsLinks::ownAddonExtensionId() const { return m_ownAddonExtensionId; }

// ---- the main controller ----

void MainControllerLinks::runLaunchAgent() { m_main.runLaunchAgent(); }
void MainControllerLinks::loadPlans() { m_main.loadPlans(); }
void MainControllerLinks::checkPlans() { m_main.checkPlans(); }
void MainControllerLinks::enableStartMinimized() { m_main.enableStartMinimized(); }
void MainControllerLinks::clockTimerCheck() { m_main.clockTimerCheck(); }

void MainControllerLinks::saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud,
                                       const QString &reason)
{
    if (ActivitySessions *sessions = m_main.activitySessions())
        sessions->saveActivity(info, purge, savePrev, toCloud, reason);
    else
        WatcherActivity::saveActivity(info, purge, savePrev, toCloud, reason);
}

void MainControllerLinks::saveCachedSite(const WindowInfoData &info, bool force)
{
    if (ActivitySessions *sessions = m_main.activitySessions())
        sessions->saveCachedSite(info, force);
}

QList<QPair<QString, QString>> MainControllerLinks::siteCache() const
{
    if (ActivitySessions *sessions = m_main.activitySessions())
        return sessions->siteCache();
    return {};
}

void MainControllerLinks::loadExclusions()
{
    if (ControllerStatistic *statistic = m_main.getControllerStatistic())
        statistic->loadExclusions();
}

int MainControllerLinks::count() const { return m_main.planList()->planCount(); }

Plan *MainControllerLinks::at(int index) const
{
    return m_main.planList()->getPlan(index);
}

void MainControllerLinks::remove(int index)
{
    // The list deletes the plan later: it may still be on the current event's stack.
    m_main.planList()->removePlanAt(index);
}

void MainControllerLinks::plansListChanged() { m_main.planList()->announcePlansListChanged(); }
void MainControllerLinks::savePlansAfterDelay() { m_main.savePlansAfterDelay(); }
void MainControllerLinks::savePlanNumToCloud(int index)
{
    m_main.cloudPlanMerge()->savePlanNumToCloud(index);
}

void MainControllerLinks::importSettings(bool forced) { m_main.folderSync()->importSettings(forced); }

void MainControllerLinks::saveEvent(const QString &name, const QString &data, const Plan *plan, const QString &appName,
                                    const QString &processName, const QString &title, const QString &website)
{
    m_main.recordEvent(name, data, plan, appName, processName, title, website);
}

void MainControllerLinks::savePlanEvent(const QString &type, const Plan *plan, const QString &detail)
{
    m_main.recordPlanEvent(type, plan, detail);
}

void MainControllerLinks::saveBlockEvent(const QString &planUuid, const QString &target, const QString &type,
                                         const QString &action)
{
    if (AnonymousUploader *coach = m_main.getAnonymousUploader())
        coach->saveBlockEvent(planUuid, target, type, action);
}

bool MainControllerLinks::hasStatistics() const { return m_main.getControllerStatistic() != nullptr; }

void MainControllerLinks::incBlocks(const QString &name)
{
    if (ControllerStatistic *statistic = m_main.getControllerStatistic())
        statistic->incBlocks(name);
}

int MainControllerLinks::getTodayFocusedSeconds() const
{
    ControllerStatistic *statistic = m_main.getControllerStatistic();
    return statistic ? statistic->getTodayFocusedSeconds() : 0;
}

void MainControllerLinks::notify(bool show, const QString &title, const QString &message, const QString &sound, int ms,
                                 const QString &action)
{
    if (ControllerNotifications *notices = m_main.getControllerNotifications())
        notices->notify(show, title, message, sound, ms, action);
}

bool MainControllerLinks::notifyBlock() const
{
    ControllerNotifications *notices = m_main.getControllerNotifications();
    return notices ? notices->notifyBlock() : WatcherNotices::notifyBlock();
}

// ---- the add-on server ----

AddonServerBridge::AddonServerBridge(ControllerAddonServer *server, QObject *parent)
    : AddonBridge(parent), m_server(server)
{
    connect(server, &ControllerAddonServer::blockWebAddressTimeout, this,
            [this](const QString &url, char code) { emit blockWebAddressTimeout(url, int(code)); });
}

bool AddonServerBridge::connected() const { return m_server->connected(); }
QString AddonServerBridge::currentWebAddress() const { return m_server->currentWebAddress(); }
QString AddonServerBridge::currentTitle() const { return m_server->currentTitle(); }

bool AddonServerBridge::blockWebAddress(const QString &webAddress, int command, const QString &destination)
{
    return m_server->blockWebAddress(webAddress, command, destination);
}

void AddonServerBridge::enforceDistractionBlocking(bool shorts, bool reels)
{
    m_server->enforceDistractionBlocking(shorts, reels);
}
