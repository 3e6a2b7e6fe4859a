#include "app/MainWiring.h"

#include "app/WindowControllerMain.h"

#include "app/ControllerTabs.h"
#include "app/ControllerTranslations.h"
#include "app/ControllerUI.h"
#include "app/MainCloudLinks.h"
#include "app/MainCoachLinks.h"
#include "app/MainControllerLinks.h"
#include "app/MainNotifyLinks.h"
#include "app/MainPlanLinks.h"
#include "app/QmlSetup.h"
#include "app/StoreSettingsAccess.h"
#include "app/commands/CliCommandHandler.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "bridge/ControllerAddonServer.h"
#include "cloud/AccountPrompts.h"
#include "cloud/ControllerParseServer.h"
#include "coach/AnonymousUploader.h"
#include "engine/PlanEngine.h"
#include "engine/breaks/BreakScreens.h"
#include "engine/duties/PlanDuties.h"
#include "notify/ControllerNotifications.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "notify/tray/DialogTrayIcon.h"
#include "plans/collection/CloudPlanMerge.h"
#include "plans/collection/FolderSync.h"
#include "plans/collection/PlanTemplates.h"
#include "plans/collection/PredefinedGroups.h"
#include "plans/collection/RecentTargets.h"
#include "plans/list/PlanEdits.h"
#include "plans/list/PlanList.h"
#include "plans/list/PlanStatusNotices.h"
#include "platform/admin/AdminCommands.h"
#include "platform/base/PrivateFiles.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/clock/TrustedClock.h"
#include "platform/facade/ScreensManager.h"
#include "platform/geometry/CommonSettings.h"
#include "platform/session/SystemServices.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"
#include "stats/EventRecorder.h"
#include "stats/StatsPaths.h"
#include "store/controller/ControllerSettings.h"
#include "watcher/Watcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

void MainWiring::forwardSignals()
{
    WindowControllerMain *const hub = m_hub;
    QObject::connect(hub->m_planEngine, &PlanEngine::planEnabledChanged, hub, &WindowControllerMain::planEnabledChanged);
    QObject::connect(hub->m_templates, &PlanTemplates::planTemplatesReady, hub, &WindowControllerMain::planTemplatesReady);
    QObject::connect(hub->m_templates, &PlanTemplates::planTemplatesChanged, hub, &WindowControllerMain::planTemplatesChanged);
    QObject::connect(hub->m_templates, &PlanTemplates::communityPlanTemplatesChanged, hub,
                     &WindowControllerMain::communityPlanTemplatesChanged);
    QObject::connect(hub->m_recentTargets, &RecentTargets::recentTargetsStartMenuChanged, hub,
                     &WindowControllerMain::recentTargetsStartMenuChanged);
    QObject::connect(hub->m_recentTargets, &RecentTargets::recentTargetsCurrentChanged, hub,
                     &WindowControllerMain::recentTargetsCurrentChanged);
    QObject::connect(hub->m_recentTargets, &RecentTargets::recentTargetsActiveChanged, hub,
                     &WindowControllerMain::recentTargetsActiveChanged);
    QObject::connect(hub->m_folderSync, &FolderSync::folderDeviceSyncDirectionChanged, hub,
                     &WindowControllerMain::folderDeviceSyncDirectionChanged);
    QObject::connect(hub->m_folderSync, &FolderSync::syncButtonChanged, hub, &WindowControllerMain::syncButtonChanged);
    QObject::connect(hub->m_folderSync, &FolderSync::folderDeviceSyncChanged, hub, &WindowControllerMain::folderDeviceSyncChanged);
    QObject::connect(hub->m_predefinedGroups, &PredefinedGroups::predefinedAppsHandlersChanged, hub,
                     &WindowControllerMain::predefinedAppsHandlersChanged);
    QObject::connect(hub->m_predefinedGroups, &PredefinedGroups::predefinedSitesHandlersChanged, hub,
                     &WindowControllerMain::predefinedSitesHandlersChanged);
}

void MainWiring::createControllers()
{
    WindowControllerMain *const hub = m_hub;
    hub->m_screensManager = new ScreensManager(hub);
    hub->created("ScreensManager");
    hub->m_languageController = new ControllerTranslations(*hub->m_settingsAccess, hub);
    hub->created("ControllerTranslations");

    qCInfo(lcWindowControllerMain) << "Allocating ControllerUI";
    // Owned by the shared pointer alone: the notifications and timers may outlive the main controller.
    hub->m_controllerUI = std::shared_ptr<ControllerUI>(new ControllerUI(), [](ControllerUI *ui) { ui->deleteLater(); });
    hub->created("ControllerUI");
    hub->m_controllerUI->loadSettings(*hub->m_settingsAccess);

    qCInfo(lcWindowControllerMain) << "Allocating ControllerTabs";
    hub->m_controllerTabs = new ControllerTabs(hub);
    hub->created("ControllerTabs");
    qCInfo(lcWindowControllerMain) << "Allocating ControllerPlanWizard";
    hub->m_controllerPlanWizard = new ControllerPlanWizard(hub);
    hub->m_controllerPlanWizard->setDocumentationSite(QUrl(hub->linkDocs()));
    hub->m_plans->edits()->setWizard(hub->m_controllerPlanWizard);
    hub->m_controllerPlanWizard->setPlanLookup([hub](const QString &uuid) { return hub->m_plans->findPlanByName(uuid); });
    hub->m_controllerPlanWizard->loadProposedEdits();
    hub->created("ControllerPlanWizard");
    hub->m_controllerOnboarding = new ControllerOnboarding(hub->m_planLinks.get(), hub);
    hub->created("ControllerOnboarding");

    // The plan list made its 2000 ms single-shot save timer and started the save clock.
    hub->created("planSaveTimer");

    qCInfo(lcWindowControllerMain) << "Allocating ControllerTrayIcon";
    hub->m_controllerTrayIcon = new ControllerTrayIcon(hub);
    hub->created("ControllerTrayIcon");
    hub->m_controllerTrayIcon->setShouldDisplayAction(hub->m_commonSettings->shouldShowWatcherInfo());
    hub->m_controllerTrayIcon->enableWindowInfoAction(false);

    qCInfo(lcWindowControllerMain) << "Allocating ControllerNotifications";
    qCInfo(lcWindowControllerMain) << "--> About to construct ControllerNotifications...";
    // Its engine is set up as every engine of the program, before the window loads.
    hub->m_controllerNotifications = new ControllerNotifications(hub->m_controllerUI, hub, [hub](QQmlEngine &engine) {
        QmlSetup::setUpEngine(engine, hub);
    });
    hub->created("ControllerNotifications");
    qCInfo(lcWindowControllerMain) << "--> ControllerNotifications constructed. About to load settings...";
    hub->m_controllerNotifications->load(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString());
    qCInfo(lcWindowControllerMain) << "--> Notification settings loaded.";

    qCInfo(lcWindowControllerMain) << "Allocating ControllerTimerWindows";
    hub->m_controllerTimerWindows = new ControllerTimerWindows(hub->m_controllerUI, hub->m_screensManager, hub->m_notifyLinks.get(), hub,
                                                          [hub](QQmlEngine &engine) { QmlSetup::setUpEngine(engine, hub); });
    hub->created("ControllerTimerWindows");

    hub->m_controllerParseServer = new ControllerParseServer(hub);
    hub->created("ControllerParseServer");
    emit hub->controllerParseServerChanged(hub->m_controllerParseServer);
    hub->m_controllerParseServer->setLoggedIn(ControllerParseServer::LoggedOut);
    hub->m_controllerParseServer->setUserObjectId(hub->m_controllerSettings->parseServerUserObjectId());
    hub->m_controllerParseServer->setDeviceObjectId(hub->m_controllerSettings->parseServerDeviceObjectId());
    hub->m_controllerParseServer->setWorkingDaysOfWeek(hub->m_controllerSettings->parseServerWorkingDaysOfWeek());
    hub->m_controllerParseServer->setWorkingStartTime(hub->m_controllerSettings->parseServerWorkingStartTime());
    hub->m_controllerParseServer->setWorkingEndTime(hub->m_controllerSettings->parseServerWorkingEndTime());
    hub->m_isWorkingTime = hub->m_isParvenel ? hub->m_controllerParseServer->isWorkingTime() : true;
    hub->m_templates->setClient(hub->m_controllerParseServer);
    hub->m_cloudMerge->setClient(hub->m_controllerParseServer);
    hub->m_cloudMerge->setEnterprise(hub->m_isParvenel);
    hub->m_cloudMerge->setStartMinimizedHook([hub] { hub->m_controllerSettings->setStartMinimized(true); });
    hub->m_cloudLinks = std::make_unique<MainCloudLinks>(hub->m_controllerParseServer, hub->m_cloudMerge);
    setUpAccountPrompts();

    qCInfo(lcWindowControllerMain).noquote()
        << "SignOn: Checking m_signOnMode to determine login strategy. Value:" << hub->m_signOnMode
        << QStringLiteral("(%1)").arg(WindowControllerMain::signOnKey(hub->m_signOnMode));
    startLoginStrategy();

    // The activity store opens its database in the settings store's folders.
    StatsPaths::setPaths(QDir::cleanPath(SettingsManager::SETTINGS_PATH), QDir::cleanPath(SettingsManager::STATISTICS_PATH));
    qCInfo(lcWindowControllerMain) << "Allocating ControllerStatistic";
    // The repairs of old sessions wait until the main window is shown.
    hub->m_controllerStatistic = new ControllerStatistic(hub, ControllerStatistic::Cleanup::Later);
    hub->created("ControllerStatistic");
    hub->m_activitySessions = new ActivitySessions(hub->m_watcher, hub->m_controllerStatistic, hub);
    hub->m_activitySessions->setEnterprise(hub->m_isParvenel);
    hub->m_activitySessions->setWorkingTimeProvider([hub] { return hub->m_isWorkingTime; });
    hub->m_activitySessions->setCacheWebsitesProvider([hub] { return hub->m_controllerSettings->cacheWebsites(); });
    hub->m_activitySessions->setOverrideAddressProvider([hub] { return hub->m_watcher->webAddressFinder().lastUrlOverridden(); });

    // The add-target pages' lists: the watcher's processes, the activity store's websites.
    RecentTargets::Sources sources = RecentTargets::defaultSources();
    sources.processes = [hub] { return hub->m_watcher->getProcesses(); };
    sources.processPath = [hub](int pid) { return hub->m_watcher->getProcessPath(pid); };
    sources.recentWebsites = [hub] { return hub->m_controllerStatistic->readRecentWebsites(); };
    sources.ignoredProcessNames = hub->m_ignoredProcessNames;
    hub->m_recentTargets->setSources(sources);
    hub->m_recentTargets->setApplicationInstalledName(hub->m_applicationInstalledName);
    hub->m_activitySessions->setCloud(hub->m_cloudLinks.get());

    if (!hub->m_isParvenel && !hub->m_isKalvoren) {
        qCInfo(lcWindowControllerMain) << "Allocating AnonymousUploader";
        hub->m_anonymousUploader = new AnonymousUploader(hub->m_controllerSettings, hub);
        hub->created("AnonymousUploader");
        hub->m_anonymousUploader->setParseCredentials(hub->m_controllerParseServer->serverAddress(),
                                                 hub->m_controllerParseServer->applicationId(),
                                                 hub->m_controllerParseServer->restKey());
        hub->m_anonymousUploader->setDevMode(hub->isDevPC());
        hub->m_anonymousUploader->setSupportsActions(true);
        hub->m_coachLinks = std::make_unique<MainCoachLinks>(*hub);
        hub->m_anonymousUploader->setPlanHost(hub->m_coachLinks.get());
        QObject::connect(hub->m_anonymousUploader, &AnonymousUploader::applyActionRequested, hub,
                         &WindowControllerMain::applyCoachAction);
        hub->m_coachHooks = new MainCoachHooks(*hub, hub->m_anonymousUploader);
        hub->m_coachHooks->connectCoach();
        if (hub->m_anonymousUploader->lastAppEventType() == QLatin1String("app_start"))
            hub->m_anonymousUploader->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("crash_inferred"));
        const QString how = QCoreApplication::instance() && QCoreApplication::instance()->property("fromUpdater").toBool() ? QStringLiteral("update")
                            : hub->m_controllerSettings->startMinimized()   ? QStringLiteral("boot")
                                                                       : QStringLiteral("manual");
        hub->m_anonymousUploader->saveAppEvent(QStringLiteral("app_start"), how);
        startEmailSubscriptionCheck();
    }

    const QString folder = SettingsManager::SETTINGS_PATH;
    // The settings layer keeps the access rights of a file it rewrites: made
    // private here, these stay private.
    if (!folder.isEmpty()) {
        PrivateFiles::createPrivateFile(folder + SettingsManager::getSyncFileName());
        PrivateFiles::createPrivateFile(folder + SettingsManager::getLocalFileName());
    }
    hub->m_clockSettings = new QSettings(folder + SettingsManager::getSyncFileName(), QSettings::IniFormat, hub);
    hub->m_syncSettings = new QSettings(folder + SettingsManager::getSyncFileName(), QSettings::IniFormat, hub);
    hub->m_localSettings = new QSettings(folder + SettingsManager::getLocalFileName(), QSettings::IniFormat, hub);

    hub->m_trustedClock = new TrustedClock(hub);
    hub->created("TrustedClock");
    hub->m_trustedClock->setInternalClockSetting([hub] { return hub->m_controllerSettings->internalClock(); });
    // Counted from the plans themselves: the tick's own count is 0 until a
    // tick has run through them, and the check may come first.
    hub->m_trustedClock->setPlansEnabledCount(
        [hub] { return hub->m_planEngine ? hub->m_planEngine->countEnabledPlans() : hub->m_plansEnabledCount; });
    hub->m_trustedClock->setSyncSettings(hub->m_clockSettings);
    if (hub->m_controllerSettings->internalClock())
        hub->m_trustedClock->loadStoredClock();

    hub->m_folderSync->setCloudUserNameSource([hub] { return hub->m_controllerSettings->parseServerUsername(); });
    hub->m_folderSync->setApplicationName(hub->m_applicationName);
    hub->m_folderSync->setApplicationDisplayName(hub->m_applicationDisplayName);
    hub->m_folderSync->setErrorHook([hub](const QString &message, const QString &title) { emit hub->showError(message, title); });
    hub->m_folderSync->setFolderSyncMinute(hub->m_folderSyncMinute);
    if (!hub->m_isParvenel && hub->m_controllerSettings->parseServerUsername().isEmpty())
        readFolderSyncSettings();

    // The break screens' own engine, made for the first break and set up as
    // every engine of the program: their window reads the break properties
    // the main controller forwards.
    hub->m_breakScreens->setEngineSetup([hub](QQmlEngine &engine) { QmlSetup::setUpEngine(engine, hub); });

    hub->m_dialogTrayIcon->setThemeEngineSetup([hub](QQmlEngine &engine) { QmlSetup::setUpEngine(engine, hub); });
    hub->m_dialogTrayIcon->setup();
    // Ours, so its socket file goes when the controller does.
    hub->m_addonServer = new ControllerAddonServer(hub);
    hub->m_controllerAddon = hub->m_addonServer;
    hub->m_addonServer->setDataFolder(SettingsManager::appDataPath());
    hub->m_addonServer->init();
    hub->created("ControllerAddonServer");
    hub->m_utilsFunctions->setNextDayOffsetHours(hub->m_controllerSettings->nextDayOffsetHours());
    hub->m_utilsFunctions->setDeviceIdProvider([] { return SettingsManager::instance()->load(SettingsManager::COMMON_DEVICE_ID).toString(); });

    hub->m_systemServices = new SystemServices(hub);
    hub->m_systemServices->setSettingsFolder(QDir::cleanPath(SettingsManager::SETTINGS_PATH));
    hub->m_systemServices->setCloudUsername([hub] { return hub->m_controllerParseServer->userName(); });
    hub->m_systemServices->setEventRecorder([hub](const QString &name, const QString &data) { hub->saveEvent(name, data); });
    QObject::connect(hub->m_systemServices, &SystemServices::loggingActiveChanged, hub, &WindowControllerMain::loggingActiveChanged);
    hub->m_adminCommands = new AdminCommands(hub);
    hub->m_adminCommands->setProtectUninstallSetting([hub] { return hub->m_controllerSettings->protectUninstall(); });
    QObject::connect(hub->m_adminCommands, &AdminCommands::uninstallProtectionStateDone, hub,
                     &WindowControllerMain::uninstallProtectionStateDone);
    linkWatcherAndEngine();
}

void MainWiring::linkWatcherAndEngine()
{
    WindowControllerMain *const hub = m_hub;
    hub->m_eventRecorder->setEnterprise(hub->m_isParvenel);
    hub->m_eventRecorder->setShareEventsProvider([hub] { return hub->m_controllerSettings->shareEvents(); });
    hub->m_eventRecorder->setCloud(hub->m_cloudLinks.get());
    hub->m_eventRecorder->setPlanEventSink(hub->m_anonymousUploader);
    PlanEventRecorder::install(hub);

    hub->m_settingsLinks = std::make_unique<MainSettingsLinks>(*hub);
    hub->m_controllerLinks = std::make_unique<MainControllerLinks>(*hub);
    hub->m_addonBridge = std::make_unique<AddonServerBridge>(hub->m_addonServer);

    hub->m_watcher->setIgnoredLists(hub->m_ignoredWindowTitles, hub->m_ignoredProcessNames);
    hub->m_watcher->setStartTime(hub->m_startTime);
    hub->m_watcher->setSettings(hub->m_settingsLinks.get());
    hub->m_watcher->setControllerSettings(hub->m_controllerSettings);
    hub->m_watcher->setActivity(hub->m_controllerLinks.get());
    hub->m_watcher->setController(hub->m_controllerLinks.get());
    hub->m_watcher->setAddonBridge(hub->m_addonBridge.get());
    hub->m_watcher->setEngine(hub->m_planEngine);
    hub->m_watcher->setNotices(hub->m_controllerLinks.get());
    hub->m_watcher->setCloud(hub->m_cloudLinks.get());

    hub->m_planEngine->setSettings(hub->m_settingsLinks.get());
    hub->m_planEngine->setControllerSettings(hub->m_controllerSettings);
    hub->m_planEngine->setPlans(hub->m_controllerLinks.get());
    hub->m_planEngine->setEvents(hub->m_controllerLinks.get());
    hub->m_planEngine->setDuties(hub->m_planDuties);
    hub->m_planEngine->setAddonBridge(hub->m_addonBridge.get());
    hub->m_planEngine->setNotices(hub->m_controllerLinks.get());
    hub->m_planEngine->setCloud(hub->m_cloudLinks.get());

    hub->m_breakScreens->setPlans(hub->m_controllerLinks.get());
    hub->m_breakScreens->setEvents(hub->m_controllerLinks.get());
    hub->m_breakScreens->setActivity(hub->m_controllerLinks.get());
    hub->m_breakScreens->setScreensManager(hub->m_screensManager.data());

    hub->m_planDuties->setSettings(hub->m_settingsLinks.get());
    hub->m_planDuties->setControllerSettings(hub->m_controllerSettings);
    hub->m_planDuties->setPlans(hub->m_controllerLinks.get());
    hub->m_planDuties->setEvents(hub->m_controllerLinks.get());
    hub->m_planDuties->setAddon(hub->m_addonBridge.get());
    hub->m_planDuties->setStatistics(hub->m_controllerLinks.get());
    hub->m_planDuties->setTrustedClock(hub->m_trustedClock);
    hub->m_planDuties->setSyncSettings(hub->m_clockSettings);
    hub->m_planDuties->setNotices(hub->m_controllerLinks.get());
    hub->m_planDuties->setCloud(hub->m_cloudLinks.get());
    hub->m_planDuties->setTimerWindows(hub->m_controllerTimerWindows);
}

void MainWiring::startLoginStrategy()
{
    WindowControllerMain *const hub = m_hub;
    const QString user = hub->m_controllerSettings->parseServerUsername();
    const bool noLogin = hub->m_signOnMode == WindowControllerMain::DISABLE || (hub->m_isParvenel && (hub->m_signOnMode == WindowControllerMain::USER || hub->m_signOnMode == WindowControllerMain::COMPUTER));
    if (noLogin)
        return;
    if (!user.isEmpty()) {
        hub->m_controllerParseServer->setShowDialog(false);
        // The saved password comes from the secret service when it answers.
        const auto login = [hub, user] {
            qCInfo(lcWindowControllerMain) << "Login with saved credentials";
            hub->m_controllerParseServer->setLoginInfo(user, hub->m_controllerSettings->parseServerPassword(), QStringLiteral("Saved"));
            hub->m_controllerParseServer->setLockedMode(hub->m_controllerSettings->parseServerLockedMode());
            hub->m_controllerParseServer->startLoginTimer();
        };
        if (hub->m_controllerSettings->parseServerPasswordPending())
            QObject::connect(hub->m_controllerSettings, &ControllerSettings::parseServerPasswordLoaded, hub, login,
                             Qt::SingleShotConnection);
        else
            login();
    } else if (hub->m_isParvenel) {
        qCInfo(lcWindowControllerMain) << "Enterprise mode and no credentials saved so show sign in dialog";
        hub->m_controllerParseServer->setShowDialog(true);
    } else {
        qCInfo(lcWindowControllerMain) << "Login as guest";
        hub->m_controllerParseServer->startLoginTimer();
    }
}

void MainWiring::readFolderSyncSettings()
{
    WindowControllerMain *const hub = m_hub;
    // The shared settings are imported at once when the direction takes them in.
    if (hub->m_folderSync->readSettings())
        hub->m_folderSync->importSettings(false);
}

void MainWiring::connectSignals()
{
    WindowControllerMain *const hub = m_hub;
    // Group 1: the user interface objects.
    QObject::connect(hub->m_controllerUI.get(), &ControllerUI::fontScaleLevelChanged, hub->m_commonSettings,
                     [](FontScaleLevelEnum::Type level) { SettingsManager::instance()->save(SettingsManager::COMMON_FONT_SCALE, int(level)); });
    QObject::connect(hub->m_controllerUI.get(), &ControllerUI::nightModeChanged, hub->m_commonSettings,
                     [](int mode) { SettingsManager::instance()->save(SettingsManager::COMMON_NIGHT_MODE, mode); });
    QObject::connect(hub->m_controllerTabs, &ControllerTabs::showError, hub,
                     [hub](const QString &message) { emit hub->showError(message, QString()); });
    QObject::connect(hub->m_controllerPlanWizard, &ControllerPlanWizard::currentPlanSaved, hub, &WindowControllerMain::commitPlanChange);
    // An edit that waited for a partner is saved by its approval or valid code, and dropped by a denial.
    QObject::connect(hub->m_controllerParseServer, &ControllerParseServer::approvalRequestApproved, hub->m_controllerPlanWizard,
                     [hub](const QString &requestId) { hub->m_controllerPlanWizard->applyProposedEdit(requestId); });
    QObject::connect(hub->m_controllerParseServer, &ControllerParseServer::approvalCodeValidated, hub->m_controllerPlanWizard,
                     [hub](const QString &requestId, bool valid) {
                         if (valid)
                             hub->m_controllerPlanWizard->applyProposedEdit(requestId);
                     });
    QObject::connect(hub->m_controllerParseServer, &ControllerParseServer::approvalRequestDenied, hub->m_controllerPlanWizard,
                     [hub](const QString &requestId) { hub->m_controllerPlanWizard->dropProposedEdit(requestId); });
    // The plan list saves on its own timer; its signals are the main controller's.
    QObject::connect(hub->m_plans, &PlanList::plansListChanged, hub, &WindowControllerMain::plansListChanged);
    QObject::connect(hub->m_plans, &PlanList::planDataUpdated, hub, &WindowControllerMain::planDataUpdated);
    QObject::connect(hub->m_plans, &PlanList::showError, hub, &WindowControllerMain::showError);
    // Found at start, told once the main window can show it.
    QObject::connect(hub, &WindowControllerMain::applicationReady, hub, [hub] {
        const QString kept = hub->m_controllerStatistic->damagedStoreKeptAs();
        if (kept.isEmpty())
            return;
        QMetaObject::invokeMethod(hub, [hub, kept] {
            emit hub->showError(WindowControllerMain::tr("The activity history was damaged. It is kept as %1, and a new, "
                                                         "empty one was started.")
                                    .arg(QDir::toNativeSeparators(kept)),
                                WindowControllerMain::tr("Damaged activity history"));
        }, Qt::QueuedConnection);
    });
    QObject::connect(hub, &WindowControllerMain::applicationReady, hub, [hub] {
        const QString problem = hub->m_addonServer->listenProblem();
        if (problem.isEmpty())
            return;
        QMetaObject::invokeMethod(hub, [hub, problem] {
            emit hub->showError(WindowControllerMain::tr("Browsers cannot reach Zelmora: the browser link cannot listen "
                                                         "(%1). Websites are known only by their window titles until "
                                                         "Zelmora is started again.")
                                    .arg(problem),
                                WindowControllerMain::tr("Browser link unavailable"));
        }, Qt::QueuedConnection);
    });
    QObject::connect(hub->m_plans, &PlanList::plansSaveFailed, hub, [hub] {
        emit hub->showError(WindowControllerMain::tr("Your plans could not be saved: %1 cannot be written. Is the disk full? "
                                                     "The changes are kept while Zelmora runs and saved as soon as the file "
                                                     "can be written again.")
                                .arg(QDir::toNativeSeparators(SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName())),
                            WindowControllerMain::tr("Saving failed"));
    });
    QObject::connect(hub->m_plans->notices(), &PlanStatusNotices::hideQuickScheduleWindowForPlan, hub,
                     &WindowControllerMain::hideQuickScheduleWindowForPlan);
    QObject::connect(hub->m_plans->notices(), &PlanStatusNotices::showStartQuickScheduleWindow, hub,
                     &WindowControllerMain::showStartQuickScheduleWindow);
    QObject::connect(hub->m_cliCommands, &CliCommandHandler::secondaryInstanceDetected, hub, &WindowControllerMain::secondaryInstanceDetected);

    // Group 2: the tray icon.
    QObject::connect(hub->m_controllerTrayIcon, &ControllerTrayIcon::requestShutdownApp, hub,
                     [hub](const QString &reason) { hub->requestShutdownApp(reason, false); });
    QObject::connect(hub->m_controllerTrayIcon, &ControllerTrayIcon::showApplication, hub, &WindowControllerMain::showMainWindow);
    QObject::connect(hub->m_controllerTrayIcon, &ControllerTrayIcon::displayWatcherInfo, hub, &WindowControllerMain::showHelper);
    // Once the main window is up, the Helper entry works and the Helper window is as the user left it.
    QObject::connect(hub->m_controllerTrayIcon, &ControllerTrayIcon::appReady, hub, [hub] {
        if (hub->m_controllerTrayIcon)
            hub->m_controllerTrayIcon->enableWindowInfoAction(true);
        if (hub->m_commonSettings->shouldShowWatcherInfo())
            hub->m_dialogTrayIcon->show();
        else
            hub->m_dialogTrayIcon->hide();
    });

    // Group 3: the settings controller.
    qCInfo(lcWindowControllerMain) << "ControllerSettings connections";
    ControllerSettings *settings = hub->m_controllerSettings;
    QObject::connect(settings, &ControllerSettings::nextDayOffsetHoursChanged, hub,
                     [hub] { hub->m_utilsFunctions->setNextDayOffsetHours(hub->m_controllerSettings->nextDayOffsetHours()); });
    qCInfo(lcWindowControllerMain) << "Initializing ProtectSettings in SettingsManager to:" << settings->protectSettings();
    SettingsManager::setProtectSettings(settings->protectSettings());
    if (!QObject::connect(settings, &ControllerSettings::protectSettingsChanged, hub, [settings] {
            qCInfo(lcWindowControllerMain).noquote()
                << "Signal received: protectSettingsChanged. Updating SettingsManager with new value:"
                << (settings->protectSettings() ? "true" : "false");
            SettingsManager::setProtectSettings(settings->protectSettings());
        }))
        qCWarning(lcWindowControllerMain) << "Failed to connect protectSettingsChanged signal!";
    qCInfo(lcWindowControllerMain).noquote() << "Initializing DailyBackupSettings in SettingsManager with value:"
                                             << (settings->backupSettingsDaily() ? "true" : "false");
    SettingsManager::setDailyBackupSettings(settings->backupSettingsDaily());
    if (!QObject::connect(settings, &ControllerSettings::backupSettingsDailyChanged, hub, [settings] {
            qCInfo(lcWindowControllerMain).noquote()
                << "Signal received: backupSettingsDailyChanged. Updating SettingsManager with new value:"
                << (settings->backupSettingsDaily() ? "true" : "false");
            SettingsManager::setDailyBackupSettings(settings->backupSettingsDaily());
        }))
        qCWarning(lcWindowControllerMain) << "Failed to connect backupSettingsDailyChanged signal!";
    QObject::connect(settings, &ControllerSettings::error, hub,
                     [hub](const QString &message) { emit hub->showError(message, QStringLiteral("Update Error")); });
    const auto clearAlertDay = [hub] { hub->m_planDuties->screenTimeAlertSettingsChanged(); };
    QObject::connect(settings, &ControllerSettings::screenTimeAlertEnabledChanged, hub, clearAlertDay);
    QObject::connect(settings, &ControllerSettings::screenTimeAlertWeekdayHoursChanged, hub, clearAlertDay);
    QObject::connect(settings, &ControllerSettings::screenTimeAlertWeekendHoursChanged, hub, clearAlertDay);
    QObject::connect(settings, &ControllerSettings::startUpdate, hub, [hub] {
        qCInfo(lcWindowControllerMain) << "startUpdate()";
        const QString path = SettingsManager::updatePath();
        // Answered once the administrator prompt was; every tick goes on meanwhile.
        hub->m_controllerSettings->installUpdate([hub, path](bool started, const QString &error) {
            if (started) {
                if (!path.endsWith(QLatin1String(".pkg")))
                    hub->requestShutdownApp(QStringLiteral("Update started"), true);
            } else {
                QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                                     error + QLatin1Char('\n') + WindowControllerMain::tr("Please install update manually!"));
            }
        });
    });
    QObject::connect(settings, &ControllerSettings::protectProcessChanged, hub, &WindowControllerMain::runLaunchAgent);
    QObject::connect(settings, &ControllerSettings::forceBrowserActivationChanged, hub, &WindowControllerMain::runLaunchAgent);
    QObject::connect(settings, &ControllerSettings::alwaysProtectStartupChanged, hub, &WindowControllerMain::runLaunchAgent);
    QObject::connect(settings, &ControllerSettings::protectSuspendingChanged, hub, &WindowControllerMain::runLaunchAgent);
    QObject::connect(settings, &ControllerSettings::protectTerminalCommandsChanged, hub, &WindowControllerMain::runLaunchAgent);
    QObject::connect(settings, &ControllerSettings::startWithSystemPolicyChanged, hub, &WindowControllerMain::runLaunchAgent);
    QObject::connect(settings, &ControllerSettings::protectUninstallChanged, hub, &WindowControllerMain::onProtectUninstallChanged);
    hub->onProtectUninstallChanged();

    connectCloudSignals();

    // What the watcher's tick finds shows in the controller's own properties.
    QObject::connect(hub->m_watcher, &Watcher::appsOpenChanged, hub, &WindowControllerMain::setAppsOpen);
    QObject::connect(hub->m_watcher, &Watcher::protectSignOutChanged, hub, &WindowControllerMain::setProtectSignOut);
    QObject::connect(hub->m_watcher, &Watcher::userIsActiveChanged, hub, &WindowControllerMain::userIsActiveChanged);

    // Group 5: statistics and the main controller's own lists.
    QObject::connect(hub->m_controllerStatistic, &ControllerStatistic::changed, hub, [hub] {
        if (hub->m_controllerStatistic->isSavingLocked())
            return;
        hub->m_controllerStatistic->saveHistory();
        hub->m_controllerStatistic->saveExclusions();
    });
    QObject::connect(hub, &WindowControllerMain::predefinedAppsHandlersChanged, hub->m_predefinedGroups, &PredefinedGroups::saveAppsHandlers);
    QObject::connect(hub, &WindowControllerMain::predefinedSitesHandlersChanged, hub->m_predefinedGroups, &PredefinedGroups::saveSitesHandlers);
    QObject::connect(hub, &WindowControllerMain::folderDeviceSyncDirectionChanged, hub,
                     [hub] { hub->m_syncSettings->setValue(QStringLiteral("Direction"), int(hub->folderDeviceSyncDirection())); });

    // Group 6: clock, screens and the add-on server.
    // The trusted clock hears its own NTP client's replies.
    QObject::connect(hub->m_screensManager, &ScreensManager::screenAdded, hub, &WindowControllerMain::onScreenConfigurationChanged);
    QObject::connect(hub->m_screensManager, &ScreensManager::screenRemoved, hub, &WindowControllerMain::onScreenConfigurationChanged);
    if (QObject::connect(hub->m_screensManager, &ScreensManager::screensCountChanged, hub, &WindowControllerMain::adjustPlanBreakScreens))
        qCDebug(lcWindowControllerMain) << "PlanBreaksScreens: Successfully connected to screensCountChanged signal.";
    else
        qCWarning(lcWindowControllerMain) << "PlanBreaksScreens: Failed to connect to screensCountChanged signal.";
    if (hub->m_screensManager) {
        for (QScreen *screen : hub->m_screensManager->screens()) {
            if (QObject::connect(screen, &QScreen::virtualGeometryChanged, hub, &WindowControllerMain::adjustPlanBreakScreens))
                qCDebug(lcWindowControllerMain) << "PlanBreaksScreens: Successfully connected to virtualGeometryChanged signal for screen:" << screen->name();
            else
                qCWarning(lcWindowControllerMain) << "PlanBreaksScreens: Failed to connect to virtualGeometryChanged signal for screen:" << screen->name();
            if (QObject::connect(screen, &QScreen::orientationChanged, hub, &WindowControllerMain::adjustPlanBreakScreens))
                qCDebug(lcWindowControllerMain) << "PlanBreaksScreens: Successfully connected to orientationChanged signal for screen:" << screen->name();
            else
                qCWarning(lcWindowControllerMain) << "PlanBreaksScreens: Failed to connect to orientationChanged signal for screen:" << screen->name();
        }
    }
    QObject::connect(hub->m_addonServer, &ControllerAddonServer::blockWebAddressTimeout, hub,
                     &WindowControllerMain::blockWebsiteTimeout);
}

void MainWiring::connectCloudSignals()
{
    WindowControllerMain *const hub = m_hub;
    // Group 4: the cloud client and the account fields.
    ControllerParseServer *cloud = hub->m_controllerParseServer;
    ControllerSettings *settings = hub->m_controllerSettings;
    QObject::connect(cloud, &ControllerParseServer::requestSuccess, hub,
                     [hub](ControllerParseServer::RequestType type) { hub->m_cloudMerge->onRequestSuccess(int(type)); });
    QObject::connect(cloud, &ControllerParseServer::deviceRenamed, hub->m_cloudMerge, &CloudPlanMerge::onDeviceRenamed);
    QObject::connect(cloud, &ControllerParseServer::planDataReady, hub->m_cloudMerge, &CloudPlanMerge::onPlanDataReady);
    QObject::connect(cloud, &ControllerParseServer::templateDataReady, hub->m_templates, &PlanTemplates::onTemplateDataReady);
    QObject::connect(hub, &WindowControllerMain::userIsActiveChanged, cloud, &ControllerParseServer::setUserIsActive);
    QObject::connect(cloud, &ControllerParseServer::loggedInChanged, hub, &WindowControllerMain::onCloudLoggedIn);
    // The account's user id, consent and report limit, in every edition.
    if (!hub->m_coachHooks)
        hub->m_coachHooks = new MainCoachHooks(*hub, nullptr);
    hub->m_coachHooks->connectCloud();
    QObject::connect(cloud, &ControllerParseServer::deviceObjectIdChanged, hub,
                     [hub] { hub->m_controllerSettings->setParseServerDeviceObjectId(hub->m_controllerParseServer->deviceObjectId()); });
    QObject::connect(cloud, &ControllerParseServer::workingDaysOfWeekChanged, hub,
                     [hub] { hub->m_controllerSettings->setParseServerWorkingDaysOfWeek(hub->m_controllerParseServer->workingDaysOfWeek()); });
    QObject::connect(cloud, &ControllerParseServer::workingStartTimeChanged, hub,
                     [hub] { hub->m_controllerSettings->setParseServerWorkingStartTime(hub->m_controllerParseServer->workingStartTime()); });
    QObject::connect(cloud, &ControllerParseServer::workingEndTimeChanged, hub,
                     [hub] { hub->m_controllerSettings->setParseServerWorkingEndTime(hub->m_controllerParseServer->workingEndTime()); });
    QObject::connect(cloud, &ControllerParseServer::lockedModeChanged, hub,
                     [hub] { hub->m_controllerSettings->setParseServerLockedMode(hub->m_controllerParseServer->lockedMode()); });
    QObject::connect(settings, &ControllerSettings::parseServerLockedModeChanged, hub,
                     [hub] { hub->m_controllerParseServer->setLockedMode(hub->m_controllerSettings->parseServerLockedMode()); });
    QObject::connect(cloud, &ControllerParseServer::activityObjectCreated, hub->m_activitySessions,
                     &ActivitySessions::onActivityObjectCreated);
}

void MainWiring::setUpAccountPrompts()
{
    WindowControllerMain *const hub = m_hub;
    hub->m_accountPrompts = new AccountPrompts(hub->m_controllerParseServer, hub->m_controllerSettings, hub);
    hub->m_accountPrompts->setConfig(CloudConfig::load());
    AccountPrompts::Hooks hooks;
    hooks.showPlansTab = [hub] { hub->m_controllerTabs->setCurrentTab(WindowControllerMain::tr("Plans")); };
    hooks.saveEvent = [hub](const QString &name, const QString &data) { hub->saveEvent(name, data); };
    hooks.enableCoachActions = [hub] {
        if (hub->m_anonymousUploader)
            hub->m_anonymousUploader->setSupportsActions(true);
    };
    hub->m_accountPrompts->setHooks(std::move(hooks));
    QObject::connect(hub->m_accountPrompts, &AccountPrompts::emailSubscriptionStatusChanged, hub,
                     &WindowControllerMain::emailSubscriptionStatusChanged);
    QObject::connect(hub->m_accountPrompts, &AccountPrompts::emailSubGettingStartedChanged, hub,
                     &WindowControllerMain::emailSubGettingStartedChanged);
    QObject::connect(hub->m_accountPrompts, &AccountPrompts::emailSubProductUpdatesChanged, hub,
                     &WindowControllerMain::emailSubProductUpdatesChanged);
    QObject::connect(hub->m_accountPrompts, &AccountPrompts::emailSubBlogPostsChanged, hub,
                     &WindowControllerMain::emailSubBlogPostsChanged);
    QObject::connect(hub->m_accountPrompts, &AccountPrompts::emailSubBetaTesterChanged, hub,
                     &WindowControllerMain::emailSubBetaTesterChanged);
    QObject::connect(hub->m_accountPrompts, &AccountPrompts::showSubscribeRequested, hub,
                     &WindowControllerMain::showSubscribeRequested);
}

void MainWiring::startEmailSubscriptionCheck()
{
    WindowControllerMain *const hub = m_hub;
    // The account's name is set with its saved password, which the secret
    // service may still be fetching.
    if (hub->m_controllerSettings->parseServerPasswordPending())
        QObject::connect(hub->m_controllerSettings, &ControllerSettings::parseServerPasswordLoaded, hub,
                         &WindowControllerMain::checkEmailSubscription, Qt::SingleShotConnection);
    else
        hub->checkEmailSubscription();
}

