// The main controller's one-statement forwarders: each member QML or a
// neighbour calls here goes on to the subsystem that keeps it.
#include "app/WindowControllerMain.h"

#include "app/ControllerTabs.h"
#include "app/ControllerTranslations.h"
#include "app/ControllerUI.h"
#include "app/MainCloudLinks.h"
#include "app/MainCoachLinks.h"
#include "app/MainControllerLinks.h"
#include "app/MainNotifyLinks.h"
#include "app/MainPlanLinks.h"
#include "app/MainWiring.h"
#include "app/StoreSettingsAccess.h"
#include "app/commands/CliCommandHandler.h"
#include "app/commands/QuitHandler.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "approvals/EmergencyStopCodes.h"
#include "bridge/ControllerAddonServer.h"
#include "plans/list/PasswordAttempts.h"
#include "cloud/AccountPrompts.h"
#include "cloud/ControllerParseServer.h"
#include "coach/AnonymousUploader.h"
#include "engine/PlanEngine.h"
#include "engine/breaks/BreakScreens.h"
#include "engine/duties/PlanDuties.h"
#include "model/Plan.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "model/targets/TargetListHandler.h"
#include "notify/ControllerNotifications.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "notify/tray/DialogTrayIcon.h"
#include "plans/collection/CloudPlanMerge.h"
#include "plans/collection/FolderSync.h"
#include "plans/collection/HistoryTarget.h"
#include "plans/collection/PlanFiles.h"
#include "plans/collection/PlanTemplate.h"
#include "plans/collection/PlanTemplates.h"
#include "plans/collection/PredefinedGroups.h"
#include "plans/collection/RecentTargets.h"
#include "plans/list/PlanEdits.h"
#include "plans/list/PlanList.h"
#include "platform/admin/AdminCommands.h"
#include "platform/facade/ScreensManager.h"
#include "platform/geometry/CommonSettings.h"
#include "platform/session/SystemServices.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"
#include "stats/EventRecorder.h"
#include "store/controller/ControllerSettings.h"
#include "watcher/Watcher.h"
#include "watcher/WindowClassification.h"
#include "platform/geometry/WindowGeometry.h"
#include "platform/clock/TrustedClock.h"
#include "coach/CoachPlanChanges.h"
#include "store/settings/SettingsManager.h"

#include <QJsonObject>
#include <QQuickWindow>

QQmlObjectListModelBase *WindowControllerMain::plansModel() const
{
    return m_plans->model();
}

DialogTrayIcon *WindowControllerMain::helperDialog()
{
    return m_dialogTrayIcon.get();
}

ControllerUI *WindowControllerMain::getControllerUI() const
{
    return m_controllerUI.get();
}

ScreensManager *WindowControllerMain::screensManager() const
{
    return m_screensManager;
}

SteadyTimer *WindowControllerMain::planSaveTimer() const
{
    return m_plans->planSaveTimer();
}

bool WindowControllerMain::isControl() const
{
    return m_folderSync->isControl();
}

bool WindowControllerMain::folderDeviceSync() const
{
    return m_folderSync->folderDeviceSync();
}

void WindowControllerMain::setFolderDeviceSync(bool on)
{
    m_folderSync->setFolderDeviceSync(on);
}

FolderDeviceSyncDirectionEnum::Type WindowControllerMain::folderDeviceSyncDirection() const
{
    return m_folderSync->folderDeviceSyncDirection();
}

void WindowControllerMain::setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::Type direction)
{
    m_folderSync->setFolderDeviceSyncDirection(direction);
}

bool WindowControllerMain::syncButton() const
{
    return m_folderSync->syncButton();
}

void WindowControllerMain::setSyncButton(bool on)
{
    m_folderSync->setSyncButton(on);
}

bool WindowControllerMain::setupSync()
{
    return m_folderSync->setupSync();
}

void WindowControllerMain::setSyncDialogs(CollectionDialogs *dialogs)
{
    m_folderSync->setDialogs(dialogs);
}

int WindowControllerMain::syncPeriod() const
{
    return m_folderSync->syncPeriod();
}

QString WindowControllerMain::syncPath() const
{
    return m_folderSync->syncPath();
}

QStringList WindowControllerMain::excludedPlans() const
{
    return m_folderSync->excludedPlans();
}

QDate WindowControllerMain::lastScreenTimeAlertDay() const
{
    return m_planDuties->screenTimeAlertDay();
}

QList<PlanTemplate *> WindowControllerMain::planTemplates() const
{
    return m_templates->planTemplates();
}

QList<PlanTemplate *> WindowControllerMain::communityPlanTemplates() const
{
    return m_templates->communityPlanTemplates();
}

QQmlListProperty<PlanTemplate> WindowControllerMain::planTemplatesProperty()
{
    return m_templates->planTemplatesProperty();
}

QQmlListProperty<PlanTemplate> WindowControllerMain::communityPlanTemplatesProperty()
{
    return m_templates->communityPlanTemplatesProperty();
}

void WindowControllerMain::requestTemplates()
{
    m_templates->requestTemplates();
}

void WindowControllerMain::importTemplate(int index, bool isCommunity)
{
    m_templates->importTemplate(index, isCommunity);
}

void WindowControllerMain::importAllDefaultTemplates()
{
    m_templates->importAllDefaultTemplates();
}

void WindowControllerMain::exportPlan(int index)
{
    m_planFiles->exportPlan(index);
}

void WindowControllerMain::importPlan()
{
    m_planFiles->importPlan();
}

void WindowControllerMain::updateHistoryTargets(bool isApp, int type)
{
    m_recentTargets->updateHistoryTargets(isApp, type);
}

QList<HistoryTarget *> WindowControllerMain::recentTargetsStartMenu() const
{
    return m_recentTargets->recentTargetsStartMenu();
}

QList<HistoryTarget *> WindowControllerMain::recentTargetsCurrent() const
{
    return m_recentTargets->recentTargetsCurrent();
}

QList<HistoryTarget *> WindowControllerMain::recentTargetsActive() const
{
    return m_recentTargets->recentTargetsActive();
}

QQmlListProperty<HistoryTarget> WindowControllerMain::recentTargetsStartMenuProperty()
{
    return m_recentTargets->startMenuProperty();
}

QQmlListProperty<HistoryTarget> WindowControllerMain::recentTargetsCurrentProperty()
{
    return m_recentTargets->currentProperty();
}

QQmlListProperty<HistoryTarget> WindowControllerMain::recentTargetsActiveProperty()
{
    return m_recentTargets->activeProperty();
}

const WindowInfoData &WindowControllerMain::targetWindow() const
{
    return m_watcher->state().targetWindowInfo;
}

const QHash<int, WindowInfoData> &WindowControllerMain::windowTable() const
{
    return m_watcher->state().appWindows;
}

quint64 WindowControllerMain::watcherTicks() const
{
    return m_watcher->timerTicks();
}

bool WindowControllerMain::isStatsAppBrowser(const QString &name) const
{
    return WindowClassification::isStatsAppBrowser(name);
}

QQuickWindow *WindowControllerMain::mainWindow() const
{
    return m_mainWindow;
}

bool WindowControllerMain::loggingActive() const
{
    return m_systemServices->loggingActive();
}

void WindowControllerMain::disableLogging()
{
    m_systemServices->disableLogging();
}

QString WindowControllerMain::localUserPrincipalName() const
{
    return m_systemServices->localUserPrincipalName();
}

void WindowControllerMain::disableRecoverMasterPassword()
{
    m_systemServices->disableRecoverMasterPassword();
}

bool WindowControllerMain::setAutostart(bool enable, bool minimized, bool allUsers)
{
    return m_systemServices->setAutostart(enable, minimized, allUsers);
}

void WindowControllerMain::removeStartup()
{
    m_systemServices->removeStartup();
}

void WindowControllerMain::setUninstallProtectionState(bool enable)
{
    m_adminCommands->setUninstallProtectionState(enable);
}

int WindowControllerMain::emergencyStopPlans(const QString &code)
{
    return m_stopCodes->emergencyStopPlans(code);
}

bool WindowControllerMain::queltPC() const
{
    return m_watcher->queltPC();
}

bool WindowControllerMain::supportStopRequestsDisabled() const
{
    return m_stopCodes->supportStopRequestsDisabled();
}

QString WindowControllerMain::emergencyStopCodesNotice() const
{
    return EmergencyStopCodes::setUpNotice();
}

QString WindowControllerMain::generateEmergencyRequestId() const
{
    return EmergencyStopCodes::generateEmergencyRequestId();
}

void WindowControllerMain::loadEmergencyCodes()
{
    m_stopCodes->loadEmergencyCodes();
}

void WindowControllerMain::saveEmergencyCodes()
{
    m_stopCodes->saveEmergencyCodes();
}

QList<TargetListHandler *> WindowControllerMain::predefinedAppsHandlers() const
{
    return m_predefinedGroups->predefinedAppsHandlers();
}

QList<TargetListHandler *> WindowControllerMain::predefinedSitesHandlers() const
{
    return m_predefinedGroups->predefinedSitesHandlers();
}

QQmlListProperty<TargetListHandler> WindowControllerMain::predefinedAppsHandlersProperty()
{
    return m_predefinedGroups->appsProperty();
}

QQmlListProperty<TargetListHandler> WindowControllerMain::predefinedSitesHandlersProperty()
{
    return m_predefinedGroups->sitesProperty();
}

bool WindowControllerMain::appendPredefinedHandler(bool isApps, const QString &name)
{
    return m_predefinedGroups->appendPredefinedHandler(isApps, name);
}

void WindowControllerMain::removePredefinedHandler(bool isApps, int index)
{
    m_predefinedGroups->removePredefinedHandler(isApps, index);
}

void WindowControllerMain::loadPlans()
{
    m_plans->loadPlans();
}

void WindowControllerMain::clearPlans()
{
    m_plans->clearPlans();
}

void WindowControllerMain::savePlansAfterDelay()
{
    m_plans->savePlansAfterDelay();
}

void WindowControllerMain::saveAllPlansToFile(bool isManual)
{
    m_plans->saveAllPlansToFile(isManual);
}

int WindowControllerMain::planCount() const
{
    return m_plans->planCount();
}

Plan *WindowControllerMain::getPlan(int index) const
{
    return m_plans->getPlan(index);
}

int WindowControllerMain::planIndexById(const QString &planId) const
{
    return m_plans->planIndexById(planId);
}

int WindowControllerMain::passwordWaitSeconds(const QString &planId) const
{
    return m_plans->passwordAttempts()->secondsToWait(planId);
}

int WindowControllerMain::passwordRefused(const QString &planId)
{
    const int index = m_plans->planIndexById(planId);
    const Plan *plan = index >= 0 ? m_plans->items().at(index) : nullptr;
    return m_plans->passwordAttempts()->refused(planId, plan ? plan->name() : planId);
}

void WindowControllerMain::passwordAccepted(const QString &planId)
{
    m_plans->passwordAttempts()->accepted(planId);
}

Plan *WindowControllerMain::findPlanByName(const QString &nameOrUuid) const
{
    return m_plans->findPlanByName(nameOrUuid);
}

bool WindowControllerMain::isPlanNameTaken(const QString &name, const QString &excludeUuid) const
{
    return m_plans->isPlanNameTaken(name, excludeUuid);
}

void WindowControllerMain::setPlanEditing(bool editing)
{
    if (editing != m_planEditing) {
        m_planEditing = editing;
        emit planEditingChanged();
    }
}

bool WindowControllerMain::planEnabled() const
{
    return m_planEngine->planEnabled();
}

bool WindowControllerMain::isPlanEnabled() const
{
    return m_plans->isPlanEnabled();
}

bool WindowControllerMain::canAddPlan()
{
    return m_plans->canAddPlan();
}

QString WindowControllerMain::listStoppedPlans() const
{
    return m_plans->listStoppedPlans();
}

void WindowControllerMain::openPlan(Plan *plan, int page, int subpage, bool creating)
{
    m_plans->edits()->openPlan(plan, page, subpage, creating);
}

void WindowControllerMain::editPlan(int index, int page, int subpage)
{
    m_plans->edits()->editPlan(index, page, subpage);
}

void WindowControllerMain::createPlan(Plan *plan, int page, int subpage)
{
    m_plans->edits()->createPlan(plan, page, subpage);
}

void WindowControllerMain::duplicatePlan(int index)
{
    m_plans->edits()->duplicatePlan(index);
}

void WindowControllerMain::handleDuplicatePlan(QPointer<Plan> plan)
{
    m_plans->handleDuplicatePlan(plan);
}

void WindowControllerMain::movePlan(int index, bool isUp)
{
    m_plans->edits()->movePlan(index, isUp);
}

void WindowControllerMain::planMoved()
{
    m_plans->edits()->planMoved();
}

void WindowControllerMain::deletePlan(int index, bool deleteFromServer)
{
    m_plans->edits()->deletePlan(index, deleteFromServer);
}

void WindowControllerMain::deleteAllPlans()
{
    m_plans->edits()->deleteAllPlans();
}

void WindowControllerMain::deleteSelectedPlans(const QVariantList &indices)
{
    m_plans->edits()->deleteSelectedPlans(indices);
}

bool WindowControllerMain::submitToLibrary(int index)
{
    return m_plans->edits()->submitToLibrary(index);
}

int WindowControllerMain::emailSubscriptionStatus() const
{
    return m_accountPrompts->emailSubscriptionStatus();
}

void WindowControllerMain::setEmailSubscriptionStatus(int status)
{
    m_accountPrompts->setEmailSubscriptionStatus(status);
}

bool WindowControllerMain::emailSubGettingStarted() const
{
    return m_accountPrompts->emailSubGettingStarted();
}

void WindowControllerMain::setEmailSubGettingStarted(bool on)
{
    m_accountPrompts->setEmailSubGettingStarted(on);
}

bool WindowControllerMain::emailSubProductUpdates() const
{
    return m_accountPrompts->emailSubProductUpdates();
}

void WindowControllerMain::setEmailSubProductUpdates(bool on)
{
    m_accountPrompts->setEmailSubProductUpdates(on);
}

bool WindowControllerMain::emailSubBlogPosts() const
{
    return m_accountPrompts->emailSubBlogPosts();
}

void WindowControllerMain::setEmailSubBlogPosts(bool on)
{
    m_accountPrompts->setEmailSubBlogPosts(on);
}

bool WindowControllerMain::emailSubBetaTester() const
{
    return m_accountPrompts->emailSubBetaTester();
}

void WindowControllerMain::setEmailSubBetaTester(bool on)
{
    m_accountPrompts->setEmailSubBetaTester(on);
}

void WindowControllerMain::checkEmailSubscription()
{
    m_accountPrompts->checkEmailSubscription();
}

void WindowControllerMain::subscribeToUpdates(const QString &email, bool gettingStarted, bool productUpdates, bool blogPosts, bool betaTester)
{
    m_accountPrompts->subscribeToUpdates(email, gettingStarted, productUpdates, blogPosts, betaTester);
}

void WindowControllerMain::enableBetaTester()
{
    m_accountPrompts->enableBetaTester();
}

void WindowControllerMain::dismissEmailSubscribe()
{
    m_accountPrompts->dismissEmailSubscribe();
}

bool WindowControllerMain::isEmailSubscribeDismissed() const
{
    return m_accountPrompts->isEmailSubscribeDismissed();
}

QString WindowControllerMain::getSubscriptionEmail() const
{
    return m_accountPrompts->getSubscriptionEmail();
}

void WindowControllerMain::requestShowSubscribe()
{
    m_accountPrompts->requestShowSubscribe();
}

void WindowControllerMain::downloadUpdate()
{
    m_accountPrompts->downloadUpdate();
}

void WindowControllerMain::skipUpdateVersion()
{
    m_accountPrompts->skipUpdateVersion();
}

QList<WindowInfoData> WindowControllerMain::getOpenWindows() const
{
    return m_watcher->state().appWindows.values();
}

EventRecorder *WindowControllerMain::eventRecorder()
{
    return m_eventRecorder.get();
}

void WindowControllerMain::writeUninstallUrl()
{
    m_systemServices->writeUninstallUrl();
}

void WindowControllerMain::openUninstallUrl()
{
    m_systemServices->openUninstallUrl();
}

void WindowControllerMain::openHelp()
{
    m_accountPrompts->openLink(linkDocs(), QStringLiteral("Open Documentation"));
}

void WindowControllerMain::openTOS()
{
    m_accountPrompts->openLink(linkTos(), QStringLiteral("Open ToS"));
}

void WindowControllerMain::openWebsite()
{
    m_accountPrompts->openLink(linkHomepage(), QStringLiteral("Open Zelmora Homepage"));
}

void WindowControllerMain::openPrivacy()
{
    m_accountPrompts->openLink(linkPrivacy(), QStringLiteral("Open Privacy Policy"));
}

void WindowControllerMain::openRegister()
{
    m_accountPrompts->openLink(linkRegister(), QStringLiteral("Open Register Account"));
}

void WindowControllerMain::openResetPw()
{
    m_accountPrompts->openLink(linkResetPw(), QStringLiteral("Open Reset Password"));
}

void WindowControllerMain::openAccessibilityHelp()
{
    m_accountPrompts->openLink(linkAccessibilityAccess(), QString());
}

void WindowControllerMain::onProtectUninstallChanged()
{
    m_adminCommands->onProtectUninstallChanged();
}


void WindowControllerMain::checkWins()
{
    m_watcher->checkWins();
}

void WindowControllerMain::adjustPlanBreakScreens()
{
    m_breakScreens->adjustPlanBreakScreens();
}

QQmlEngine *WindowControllerMain::breakScreenEngine() const
{
    return m_breakScreens->breakScreenEngine();
}

void WindowControllerMain::mouseTimerTick()
{
    m_watcher->mouseTimerTick();
}

void WindowControllerMain::getRunningProcesses()
{
    m_watcher->getRunningProcesses();
}

void WindowControllerMain::clockTimerCheck()
{
    m_trustedClock->clockTimerCheck();
}

void WindowControllerMain::onScreenConfigurationChanged()
{
    m_windowGeometry->onScreenConfigurationChanged();
}

void WindowControllerMain::loadWindowState()
{
    m_windowGeometry->loadWindowState();
}

void WindowControllerMain::saveWindowState()
{
    m_windowGeometry->saveWindowState();
}

QPoint WindowControllerMain::validateWindowPosition(int x, int y, int width, int height)
{
    return m_windowGeometry->validateWindowPosition(x, y, width, height);
}

void WindowControllerMain::showAndPositionWindow()
{
    m_windowGeometry->showAndPositionWindow();
}

void WindowControllerMain::setWindowIcon(QQuickWindow *window, const QString &iconSource, const QString &overlaySource)
{
    m_windowGeometry->setWindowIcon(window, iconSource, overlaySource);
}

void WindowControllerMain::setWindowIcon(QQuickWindow *window, const QString &iconSource)
{
    m_windowGeometry->setWindowIcon(window, iconSource);
}

void WindowControllerMain::placeOverParent(QQuickWindow *window)
{
    m_windowGeometry->placeOverParent(window);
}

void WindowControllerMain::keepWindowOnScreen(QQuickWindow *window, int height)
{
    m_windowGeometry->keepWindowOnScreen(window, height);
}

QString WindowControllerMain::localUsername() const
{
    return SettingsManager::userName();
}

void WindowControllerMain::setPredefinedAppsHandlers(const QList<TargetListHandler *> &handlers)
{
    m_predefinedGroups->setPredefinedAppsHandlers(handlers);
}

void WindowControllerMain::setPredefinedSitesHandlers(const QList<TargetListHandler *> &handlers)
{
    m_predefinedGroups->setPredefinedSitesHandlers(handlers);
}

void WindowControllerMain::commitPlanChange(Plan *plan)
{
    m_plans->commitPlanChange(plan);
}

QString WindowControllerMain::getCoachActionPreview(const QJsonObject &action) const
{
    return m_coachLinks ? CoachPlanChanges::preview(*m_coachLinks, action) : QString();
}

void WindowControllerMain::applyCoachAction(int actionIndex, const QJsonObject &action)
{
    if (m_anonymousUploader && m_coachLinks)
        CoachPlanChanges::apply(*m_coachLinks, *m_anonymousUploader, actionIndex, action);
}

QJsonObject WindowControllerMain::handleCliCommand(const QJsonObject &command)
{
    return m_cliCommands->handleCliCommand(command);
}

void WindowControllerMain::stopPlans(const QString &reason)
{
    m_cliCommands->stopPlans(reason);
}

void WindowControllerMain::stopPlansByName(const QStringList &names, const QString &reason)
{
    m_cliCommands->stopPlansByName(names, reason);
}

quintptr WindowControllerMain::getTargetWindowIDNative() const
{
    return quintptr(qintptr(m_watcher->state().targetWindowInfo.windowID));
}

void WindowControllerMain::requestPlanTimerResetPosition(const QString &planId)
{
    m_controllerTimerWindows->resetTimerPosition(planId);
}

void WindowControllerMain::requestPlanTimerWindowVisibilityChange(const QString &planId, bool visible)
{
    if (visible)
        m_controllerTimerWindows->showTimer(planId);
    else
        m_controllerTimerWindows->hideTimer(planId);
}

void WindowControllerMain::requestShutdownApp(const QString &reason, bool forced)
{
    m_quit->requestShutdownApp(reason, forced);
}

void WindowControllerMain::openSupport()
{
    if (m_supportInfo.contains(QLatin1String("https")))
        m_accountPrompts->openLink(m_supportInfo, QStringLiteral("Open Support"));
}

void WindowControllerMain::openContactUs()
{
    if (m_supportInfo.contains(QLatin1String("https")))
        m_accountPrompts->openLink(linkContact(), QStringLiteral("Open ContactUs"));
}
