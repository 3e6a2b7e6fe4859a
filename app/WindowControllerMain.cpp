#include "app/WindowControllerMain.h"

#include "app/AppQml.h"
#include "app/QmlSetup.h"

#include "app/BuiltInData.h"
#include "app/MainCoachLinks.h"
#include "app/MainNotifyLinks.h"
#include "app/MainPlanLinks.h"
#include "app/commands/CliCommandHandler.h"
#include "app/commands/QuitHandler.h"
#include "bridge/ControllerAddonServer.h"
#include "coach/CoachPlanChanges.h"
#include "platform/base/DesktopServices.h"
#include "platform/desktop/X11DesktopServices.h"
#include "notify/NotificationSounds.h"
#include "model/PlanStrings.h"
#include "model/QmlEnumHolder.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/collection/CloudPlanClient.h"
#include "plans/collection/CollectionDialogs.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/clock/TrustedClock.h"
#include "platform/facade/ScreensManager.h"
#include "platform/geometry/WindowGeometry.h"
#include "stats/StatsPaths.h"

#include <QApplication>
#include <QDir>
#include <QHostInfo>
#include <QIcon>
#include <QLocalServer>
#include <QMessageBox>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSoundEffect>
#include <QTimer>
#include <QtQml>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWindowControllerMain, "zelmora.app.windowcontrollermain")

#ifndef ZELMORA_SUPPORT_ADDRESS
#define ZELMORA_SUPPORT_ADDRESS "support@zelmora.com"
#endif
#ifndef ZELMORA_LINK_SITE
#define ZELMORA_LINK_SITE "https://zelmora.com"
#endif
#ifndef ZELMORA_ENTERPRISE_SUPPORT_ADDRESS
#define ZELMORA_ENTERPRISE_SUPPORT_ADDRESS "support@parvenel.com"
#endif

ControllerAddonServer *WindowControllerMain::m_controllerAddon = nullptr;

namespace {
SettingsManager *store()
{
    return SettingsManager::instance();
}

QString signOnKey(int mode)
{
    const char *key = QMetaEnum::fromType<WindowControllerMain::SignOnMode>().valueToKey(mode);
    return QString::fromLatin1(key ? key : "?");
}
} // namespace

WindowControllerMain *WindowControllerMain::instance()
{
    static QPointer<WindowControllerMain> controller;
    if (!controller)
        controller = new WindowControllerMain();
    return controller;
}

void WindowControllerMain::registerQml()
{
    registerQmlEnumHolder(FolderDeviceSyncDirectionEnum::staticMetaObject, AppQml::windowControllerMainUri,
                          "folderDeviceSyncDirection");
}

WindowControllerMain::WindowControllerMain(QObject *parent)
    : MainBreakMembers(parent)
    , m_planLinks(std::make_unique<MainPlanLinks>(*this))
    , m_plans(new PlanList(m_planLinks.get(), m_planLinks.get(), m_planLinks.get(), this))
    , m_cliCommands(new CliCommandHandler(m_plans, m_plans->edits(), this))
    , m_quit(new QuitHandler(m_plans, m_planLinks.get(), this))
    , m_notifyLinks(std::make_unique<MainNotifyLinks>(*this))
    , m_dialogTrayIcon(m_notifyLinks.get())
    , m_watcher(new Watcher(this))
    , m_planEngine(new PlanEngine(*m_watcher, this))
    , m_breakScreens(new BreakScreens(*m_planEngine, *m_watcher, this))
    , m_planDuties(new PlanDuties(*m_planEngine, *m_watcher, *m_breakScreens, this))
    , m_predefinedGroups(new PredefinedGroups(this))
    , m_folderSync(new FolderSync(m_plans, CollectionDialogs::standard(), this))
    // The cloud client joins both once it exists (initializeControllers).
    , m_templates(new PlanTemplates(m_plans, CloudPlanClient::none(), this))
    , m_cloudMerge(new CloudPlanMerge(m_plans, CloudPlanClient::none(), this))
    , m_planFiles(std::make_unique<PlanFiles>(m_plans, CollectionDialogs::standard()))
    , m_recentTargets(new RecentTargets(this))
{
    DesktopServices::install(std::make_shared<X11DesktopServices>());
    forwardBreakScreens(m_breakScreens);
    connect(m_templates, &PlanTemplates::planTemplatesReady, this, &WindowControllerMain::planTemplatesReady);
    connect(m_templates, &PlanTemplates::planTemplatesChanged, this, &WindowControllerMain::planTemplatesChanged);
    connect(m_templates, &PlanTemplates::communityPlanTemplatesChanged, this,
            &WindowControllerMain::communityPlanTemplatesChanged);
    connect(m_recentTargets, &RecentTargets::recentTargetsStartMenuChanged, this,
            &WindowControllerMain::recentTargetsStartMenuChanged);
    connect(m_recentTargets, &RecentTargets::recentTargetsCurrentChanged, this,
            &WindowControllerMain::recentTargetsCurrentChanged);
    connect(m_recentTargets, &RecentTargets::recentTargetsActiveChanged, this,
            &WindowControllerMain::recentTargetsActiveChanged);
    connect(m_folderSync, &FolderSync::folderDeviceSyncDirectionChanged, this,
            &WindowControllerMain::folderDeviceSyncDirectionChanged);
    connect(m_folderSync, &FolderSync::syncButtonChanged, this, &WindowControllerMain::syncButtonChanged);
    connect(m_folderSync, &FolderSync::folderDeviceSyncChanged, this, &WindowControllerMain::folderDeviceSyncChanged);
    // The groups' own change signals are the main controller's.
    connect(m_predefinedGroups, &PredefinedGroups::predefinedAppsHandlersChanged, this,
            &WindowControllerMain::predefinedAppsHandlersChanged);
    connect(m_predefinedGroups, &PredefinedGroups::predefinedSitesHandlersChanged, this,
            &WindowControllerMain::predefinedSitesHandlersChanged);
    m_stopCodes = new EmergencyStopCodes({[this](const QString &reason) { stopPlans(reason); },
                                          [this](const QString &name) { saveEvent(name); },
                                          [this] { return m_watcher->queltPC(); }},
                                         this);
    m_deviceId = generateEmergencyRequestId();
    setObjectName(QStringLiteral("windowControllerMain"));
    setCurrentWindow(QStringLiteral("Loading"));

    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelmora"));
    m_applicationName = QStringLiteral("Zelmora");
    m_applicationInstalledName = QStringLiteral("Zelmora");

    const QVariant storedMode = store()->load(SettingsManager::COMMON_SIGN_ON_MODE);
    qCInfo(lcWindowControllerMain) << "SettingsManager: Loaded SignOnMode variant =" << storedMode.toString();
    int mode = MANUAL;
    if (storedMode.isValid() && !storedMode.isNull()) {
        mode = storedMode.toInt();
        qCInfo(lcWindowControllerMain).noquote()
            << "SettingsManager: SignOnMode set to" << mode << QStringLiteral("(%1)").arg(signOnKey(mode));
    } else {
        qCInfo(lcWindowControllerMain) << "SettingsManager: Zelmora default applied (MANUAL)";
    }
    if (store()->load(SettingsManager::COMMON_SINGLE_SIGN_ON).toBool()) {
        mode = USER;
        qCInfo(lcWindowControllerMain) << "SettingsManager: Backward compatibility override.";
    }
    if (mode != m_signOnMode) {
        m_signOnMode = mode;
        emit signOnModeChanged(mode);
    }

    initializeSettings();
    initializeControllers();
    connectSignals();
}

WindowControllerMain::~WindowControllerMain()
{
    qCDebug(lcWindowControllerMain) << "~WindowControllerMain()";
    if (PlanEventRecorder::instance() == this)
        PlanEventRecorder::install(nullptr);
    if (m_anonymousUploader)
        m_anonymousUploader->setPlanHost(nullptr);
    if (m_controllerAddon == m_addonServer)
        m_controllerAddon = nullptr;
    // The timer cards and the break windows bind to this controller: they go while it still exists.
    delete m_controllerTimerWindows;
    m_controllerTimerWindows = nullptr;
    m_breakScreens->deleteWindows();
    delete m_commonSettings;
}

void WindowControllerMain::initializeSettings()
{
    m_applicationInstalledName = QStringLiteral("Zelmora");
    m_isParvenel = false;
    qCInfo(lcWindowControllerMain) << "Build Mode: Zelmora";

    const bool enterprise = store()->load(SettingsManager::COMMON_ENTERPRISE_MODE).toBool();
    if (enterprise) {
        m_isParvenel = true;
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Parvenel"));
        m_supportInfo = QStringLiteral(ZELMORA_ENTERPRISE_SUPPORT_ADDRESS);
        qCInfo(lcWindowControllerMain) << "Legacy Zelmora binary running in Parvenel mode.";
    } else {
        m_supportInfo = QStringLiteral(ZELMORA_SUPPORT_ADDRESS);
    }

    m_controllerSettings = new ControllerSettings(this);
    created("ControllerSettings");
    m_controllerSettings->load(store()->load(SettingsManager::TOOLS).toString(), false);

    m_utilsFunctions = UtilsFunctions::instance();

    m_applicationName = QCoreApplication::applicationName();
    m_applicationDisplayName = QGuiApplication::applicationDisplayName();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/") + m_applicationName + QStringLiteral(".ico")));
    const QString displayName = store()->load(SettingsManager::COMMON_APP_DISPLAY_NAME).toString();
    if (!displayName.isEmpty())
        QGuiApplication::setApplicationDisplayName(displayName);
    m_applicationDisplayName = QGuiApplication::applicationDisplayName();

    m_commonSettings = new CommonSettings();
    created("CommonSettings");
    m_windowGeometry = new WindowGeometry(m_commonSettings, this);
    m_windowGeometry->setSettingsAccess(
        {[](int type, const QVariant &defaultValue) {
             return store()->load(SettingsManager::SETTINGS_SAVE_TYPE(type), defaultValue);
         },
         [](int type, const QVariant &value) {
             store()->save(SettingsManager::SETTINGS_SAVE_TYPE(type), value);
             return true;
         }});
    m_windowGeometry->setStartMinimizedSetting([this] { return m_controllerSettings && m_controllerSettings->startMinimized(); });
    loadWindowState();
    if (!m_commonSettings->loaded())
        m_commonSettings->setLoaded(true);

    // The one place of the recovery flag: the system services remove it there.
    if (SystemServices::readRecoverMasterPassword(QDir::cleanPath(SettingsManager::SETTINGS_PATH))
        && !m_controllerSettings->recoverMasterPassword())
        m_controllerSettings->setRecoverMasterPassword(true);

    loadEmergencyCodes();

    m_isNonAdmin = QCoreApplication::applicationDirPath().contains(m_applicationInstalledName + QStringLiteral("/Application"));
    m_localUser = localUsername();
    qCInfo(lcWindowControllerMain) << "System user name" << m_localUser;
    m_hostName = QHostInfo::localHostName();
    m_startTime = QDateTime::currentDateTime();
    qCInfo(lcWindowControllerMain) << "Hostname:" << m_hostName;
    qCInfo(lcWindowControllerMain) << "Started Time:" << m_startTime.toString(Qt::TextDate);
    qCInfo(lcWindowControllerMain) << "Local Username:" << m_localUser;
    qCInfo(lcWindowControllerMain) << "Hostname:" << m_hostName;

    // The plan day counts from the user's next-day hour, so it is set before
    // the first start's date is taken.
    m_utilsFunctions->setNextDayOffsetHours(m_controllerSettings->nextDayOffsetHours());
    if (store()->load(SettingsManager::STATISTIC_FIRST_USAGE).isNull())
        store()->save(SettingsManager::STATISTIC_FIRST_USAGE, m_utilsFunctions->getTodayWithOffset());

    setPredefinedAppsHandlers(SettingsManager::parsePredefinedGroupsFromStringList(
        store()->load(SettingsManager::PREDEFINED_APPS_HANDLERS).toList(), this));
    setPredefinedSitesHandlers(SettingsManager::parsePredefinedGroupsFromStringList(
        store()->load(SettingsManager::PREDEFINED_SITES_HANDLERS).toList(), this));

    m_instanceSignalServer = new QLocalServer(this);
    connect(m_instanceSignalServer, &QLocalServer::newConnection, this, &WindowControllerMain::secondaryInstanceDetected);
    m_instanceSignalServer->listen(m_applicationInstalledName + QStringLiteral(" instance signal")
                                   + QString::number(::getsid(0)));

    m_ignoredWindowTitles = BuiltInData::ignoredWindowTitles();
    m_ignoredProcessNames = BuiltInData::ignoredProcessNames();

    m_folderSyncMinute = int(QRandomGenerator::global()->generate() % 59);

    QList<PlanTemplate *> builtIn;
    const QList<BuiltInData::TemplateText> templates = BuiltInData::planTemplates();
    for (const BuiltInData::TemplateText &text : templates)
        builtIn.append(new PlanTemplate(text.name, text.description, text.data, this));
    m_templates->setPlanTemplates(builtIn);
}

void WindowControllerMain::initializeControllers()
{
    m_screensManager = new ScreensManager(this);
    created("ScreensManager");
    m_languageController = new ControllerTranslations(m_settingsAccess, this);
    created("ControllerTranslations");

    qCInfo(lcWindowControllerMain) << "Allocating ControllerUI";
    // Owned by the shared pointer alone: the notifications and timers may outlive this.
    m_controllerUI = std::shared_ptr<ControllerUI>(new ControllerUI(), [](ControllerUI *ui) { ui->deleteLater(); });
    created("ControllerUI");
    m_controllerUI->loadSettings(m_settingsAccess);

    qCInfo(lcWindowControllerMain) << "Allocating ControllerTabs";
    m_controllerTabs = new ControllerTabs(this);
    created("ControllerTabs");
    qCInfo(lcWindowControllerMain) << "Allocating ControllerPlanWizard";
    m_controllerPlanWizard = new ControllerPlanWizard(this);
    m_controllerPlanWizard->setDocumentationSite(QUrl(linkDocs()));
    m_plans->edits()->setWizard(m_controllerPlanWizard);
    created("ControllerPlanWizard");
    m_controllerOnboarding = new ControllerOnboarding(m_planLinks.get(), this);
    created("ControllerOnboarding");

    // The plan list made its 2000 ms single-shot save timer and started the save clock.
    created("planSaveTimer");

    qCInfo(lcWindowControllerMain) << "Allocating ControllerTrayIcon";
    m_controllerTrayIcon = new ControllerTrayIcon(this);
    created("ControllerTrayIcon");
    m_controllerTrayIcon->setShouldDisplayAction(m_commonSettings->shouldShowWatcherInfo());
    m_controllerTrayIcon->enableWindowInfoAction(false);

    qCInfo(lcWindowControllerMain) << "Allocating ControllerNotifications";
    qCInfo(lcWindowControllerMain) << "--> About to construct ControllerNotifications...";
    // Its engine is set up as every engine of the program, before the window loads.
    m_controllerNotifications = new ControllerNotifications(m_controllerUI, this, [this](QQmlEngine &engine) {
        QmlSetup::setUpEngine(engine, this);
    });
    created("ControllerNotifications");
    qCInfo(lcWindowControllerMain) << "--> ControllerNotifications constructed. About to load settings...";
    m_controllerNotifications->load(store()->load(SettingsManager::NOTIFICATIONS).toString());
    qCInfo(lcWindowControllerMain) << "--> Notification settings loaded.";

    qCInfo(lcWindowControllerMain) << "Allocating ControllerTimerWindows";
    m_controllerTimerWindows = new ControllerTimerWindows(m_controllerUI, m_screensManager, m_notifyLinks.get(), this,
                                                          [this](QQmlEngine &engine) { QmlSetup::setUpEngine(engine, this); });
    created("ControllerTimerWindows");

    m_controllerParseServer = new ControllerParseServer(this);
    created("ControllerParseServer");
    emit controllerParseServerChanged(m_controllerParseServer);
    m_controllerParseServer->setLoggedIn(ControllerParseServer::LoggedOut);
    m_controllerParseServer->setUserObjectId(m_controllerSettings->parseServerUserObjectId());
    m_controllerParseServer->setDeviceObjectId(m_controllerSettings->parseServerDeviceObjectId());
    m_controllerParseServer->setWorkingDaysOfWeek(m_controllerSettings->parseServerWorkingDaysOfWeek());
    m_controllerParseServer->setWorkingStartTime(m_controllerSettings->parseServerWorkingStartTime());
    m_controllerParseServer->setWorkingEndTime(m_controllerSettings->parseServerWorkingEndTime());
    m_isWorkingTime = m_isParvenel ? m_controllerParseServer->isWorkingTime() : true;
    m_templates->setClient(m_controllerParseServer);
    m_cloudMerge->setClient(m_controllerParseServer);
    m_cloudMerge->setEnterprise(m_isParvenel);
    m_cloudMerge->setStartMinimizedHook([this] { m_controllerSettings->setStartMinimized(true); });
    m_cloudLinks = std::make_unique<MainCloudLinks>(m_controllerParseServer, m_cloudMerge);
    setUpAccountPrompts();

    qCInfo(lcWindowControllerMain).noquote()
        << "SignOn: Checking m_signOnMode to determine login strategy. Value:" << m_signOnMode
        << QStringLiteral("(%1)").arg(signOnKey(m_signOnMode));
    startLoginStrategy();

    // The activity store opens its database in the settings store's folders.
    StatsPaths::setPaths(QDir::cleanPath(SettingsManager::SETTINGS_PATH), QDir::cleanPath(SettingsManager::STATISTICS_PATH));
    qCInfo(lcWindowControllerMain) << "Allocating ControllerStatistic";
    // The repairs of old sessions wait until the main window is shown.
    m_controllerStatistic = new ControllerStatistic(this, ControllerStatistic::Cleanup::Later);
    created("ControllerStatistic");
    m_activitySessions = new ActivitySessions(m_watcher, m_controllerStatistic, this);
    m_activitySessions->setEnterprise(m_isParvenel);
    m_activitySessions->setWorkingTimeProvider([this] { return m_isWorkingTime; });
    m_activitySessions->setCacheWebsitesProvider([this] { return m_controllerSettings->cacheWebsites(); });
    m_activitySessions->setOverrideAddressProvider([this] { return m_watcher->webAddressFinder().lastUrlOverridden(); });

    // The add-target pages' lists: the watcher's processes, the activity store's websites.
    RecentTargets::Sources sources = RecentTargets::defaultSources();
    sources.processes = [this] { return m_watcher->getProcesses(); };
    sources.processPath = [this](int pid) { return m_watcher->getProcessPath(pid); };
    sources.recentWebsites = [this] { return m_controllerStatistic->readRecentWebsites(); };
    sources.ignoredProcessNames = m_ignoredProcessNames;
    m_recentTargets->setSources(sources);
    m_recentTargets->setApplicationInstalledName(m_applicationInstalledName);
    m_activitySessions->setCloud(m_cloudLinks.get());

    if (!m_isParvenel && !m_isKalvoren) {
        qCInfo(lcWindowControllerMain) << "Allocating AnonymousUploader";
        m_anonymousUploader = new AnonymousUploader(m_controllerSettings, this);
        created("AnonymousUploader");
        m_anonymousUploader->setParseCredentials(m_controllerParseServer->serverAddress(),
                                                 m_controllerParseServer->applicationId(),
                                                 m_controllerParseServer->restKey());
        m_anonymousUploader->setDevMode(isDevPC());
        m_anonymousUploader->setSupportsActions(true);
        m_coachLinks = std::make_unique<MainCoachLinks>(*this);
        m_anonymousUploader->setPlanHost(m_coachLinks.get());
        connect(m_anonymousUploader, &AnonymousUploader::applyActionRequested, this,
                &WindowControllerMain::applyCoachAction);
        m_coachHooks = new MainCoachHooks(*this, m_anonymousUploader);
        m_coachHooks->connectCoach();
        if (m_anonymousUploader->lastAppEventType() == QLatin1String("app_start"))
            m_anonymousUploader->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("crash_inferred"));
        const QString how = QCoreApplication::instance() && QCoreApplication::instance()->property("fromUpdater").toBool() ? QStringLiteral("update")
                            : m_controllerSettings->startMinimized()   ? QStringLiteral("boot")
                                                                       : QStringLiteral("manual");
        m_anonymousUploader->saveAppEvent(QStringLiteral("app_start"), how);
        startEmailSubscriptionCheck();
    }

    const QString folder = SettingsManager::SETTINGS_PATH;
    m_clockSettings = new QSettings(folder + SettingsManager::getSyncFileName(), QSettings::IniFormat, this);
    m_syncSettings = new QSettings(folder + SettingsManager::getSyncFileName(), QSettings::IniFormat, this);
    m_localSettings = new QSettings(folder + SettingsManager::getLocalFileName(), QSettings::IniFormat, this);

    m_trustedClock = new TrustedClock(this);
    created("TrustedClock");
    m_trustedClock->setInternalClockSetting([this] { return m_controllerSettings->internalClock(); });
    // Counted from the plans themselves: the tick's own count is 0 until a
    // tick has run through them, and the check may come first.
    m_trustedClock->setPlansEnabledCount(
        [this] { return m_planEngine ? m_planEngine->countEnabledPlans() : m_plansEnabledCount; });
    m_trustedClock->setSyncSettings(m_clockSettings);
    if (m_controllerSettings->internalClock())
        m_trustedClock->loadStoredClock();

    m_folderSync->setCloudUserNameSource([this] { return m_controllerSettings->parseServerUsername(); });
    m_folderSync->setApplicationName(m_applicationName);
    m_folderSync->setApplicationDisplayName(m_applicationDisplayName);
    m_folderSync->setErrorHook([this](const QString &message, const QString &title) { emit showError(message, title); });
    m_folderSync->setFolderSyncMinute(m_folderSyncMinute);
    if (!m_isParvenel && m_controllerSettings->parseServerUsername().isEmpty())
        readFolderSyncSettings();

    // The break screens' own engine, set up as every engine of the program:
    // their window reads the break properties this controller forwards.
    m_breakScreenEngine = m_breakScreens->breakScreenEngine();
    created("breakScreenEngine");
    QmlSetup::setUpEngine(*m_breakScreenEngine, this);

    m_dialogTrayIcon.setup();
    // Ours, so its socket file goes when the controller does.
    m_addonServer = new ControllerAddonServer(this);
    m_controllerAddon = m_addonServer;
    m_addonServer->init();
    created("ControllerAddonServer");
    m_utilsFunctions->setNextDayOffsetHours(m_controllerSettings->nextDayOffsetHours());
    m_utilsFunctions->setDeviceIdProvider([] { return store()->load(SettingsManager::COMMON_DEVICE_ID).toString(); });

    m_systemServices = new SystemServices(this);
    m_systemServices->setSettingsFolder(QDir::cleanPath(SettingsManager::SETTINGS_PATH));
    m_systemServices->setCloudUsername([this] { return m_controllerParseServer->userName(); });
    m_systemServices->setEventRecorder([this](const QString &name, const QString &data) { saveEvent(name, data); });
    connect(m_systemServices, &SystemServices::loggingActiveChanged, this, &WindowControllerMain::loggingActiveChanged);
    m_adminCommands = new AdminCommands(this);
    m_adminCommands->setProtectUninstallSetting([this] { return m_controllerSettings->protectUninstall(); });
    connect(m_adminCommands, &AdminCommands::uninstallProtectionStateDone, this,
            &WindowControllerMain::uninstallProtectionStateDone);
    linkWatcherAndEngine();
}

void WindowControllerMain::linkWatcherAndEngine()
{
    m_eventRecorder.setEnterprise(m_isParvenel);
    m_eventRecorder.setShareEventsProvider([this] { return m_controllerSettings->shareEvents(); });
    m_eventRecorder.setCloud(m_cloudLinks.get());
    m_eventRecorder.setPlanEventSink(m_anonymousUploader);
    PlanEventRecorder::install(this);

    m_settingsLinks = std::make_unique<MainSettingsLinks>(*this);
    m_controllerLinks = std::make_unique<MainControllerLinks>(*this);
    m_addonBridge = std::make_unique<AddonServerBridge>(m_addonServer);

    m_watcher->setIgnoredLists(m_ignoredWindowTitles, m_ignoredProcessNames);
    m_watcher->setStartTime(m_startTime);
    m_watcher->setSettings(m_settingsLinks.get());
    m_watcher->setActivity(m_controllerLinks.get());
    m_watcher->setController(m_controllerLinks.get());
    m_watcher->setAddonBridge(m_addonBridge.get());
    m_watcher->setEngine(m_planEngine);
    m_watcher->setNotices(m_controllerLinks.get());
    m_watcher->setCloud(m_cloudLinks.get());

    m_planEngine->setSettings(m_settingsLinks.get());
    m_planEngine->setPlans(m_controllerLinks.get());
    m_planEngine->setEvents(m_controllerLinks.get());
    m_planEngine->setDuties(m_planDuties);
    m_planEngine->setAddonBridge(m_addonBridge.get());
    m_planEngine->setNotices(m_controllerLinks.get());
    m_planEngine->setCloud(m_cloudLinks.get());

    m_breakScreens->setPlans(m_controllerLinks.get());
    m_breakScreens->setEvents(m_controllerLinks.get());
    m_breakScreens->setActivity(m_controllerLinks.get());
    m_breakScreens->setScreensManager(m_screensManager.data());

    m_planDuties->setSettings(m_settingsLinks.get());
    m_planDuties->setPlans(m_controllerLinks.get());
    m_planDuties->setEvents(m_controllerLinks.get());
    m_planDuties->setAddon(m_addonBridge.get());
    m_planDuties->setStatistics(m_controllerLinks.get());
    m_planDuties->setTrustedClock(m_trustedClock);
    m_planDuties->setSyncSettings(m_clockSettings);
    m_planDuties->setNotices(m_controllerLinks.get());
    m_planDuties->setCloud(m_cloudLinks.get());
    m_planDuties->setTimerWindows(m_controllerTimerWindows);
}

void WindowControllerMain::startLoginStrategy()
{
    const QString user = m_controllerSettings->parseServerUsername();
    const bool noLogin = m_signOnMode == DISABLE || (m_isParvenel && (m_signOnMode == USER || m_signOnMode == COMPUTER));
    if (noLogin)
        return;
    if (!user.isEmpty()) {
        m_controllerParseServer->setShowDialog(false);
        // The saved password comes from the secret service when it answers.
        const auto login = [this, user] {
            qCInfo(lcWindowControllerMain) << "Login with saved credentials";
            m_controllerParseServer->setLoginInfo(user, m_controllerSettings->parseServerPassword(), QStringLiteral("Saved"));
            m_controllerParseServer->setLockedMode(m_controllerSettings->parseServerLockedMode());
            m_controllerParseServer->startLoginTimer();
        };
        if (m_controllerSettings->parseServerPasswordPending())
            connect(m_controllerSettings, &ControllerSettings::parseServerPasswordLoaded, this, login,
                    Qt::SingleShotConnection);
        else
            login();
    } else if (m_isParvenel) {
        qCInfo(lcWindowControllerMain) << "Enterprise mode and no credentials saved so show sign in dialog";
        m_controllerParseServer->setShowDialog(true);
    } else {
        qCInfo(lcWindowControllerMain) << "Login as guest";
        m_controllerParseServer->startLoginTimer();
    }
}

void WindowControllerMain::readFolderSyncSettings()
{
    // The shared settings are imported at once when the direction takes them in.
    if (m_folderSync->readSettings())
        m_folderSync->importSettings(false);
}

void WindowControllerMain::connectSignals()
{
    // Group 1: the user interface objects.
    connect(m_controllerUI.get(), &ControllerUI::fontScaleLevelChanged, m_commonSettings,
            [](FontScaleLevelEnum::Type level) { store()->save(SettingsManager::COMMON_FONT_SCALE, int(level)); });
    connect(m_controllerUI.get(), &ControllerUI::nightModeChanged, m_commonSettings,
            [](int mode) { store()->save(SettingsManager::COMMON_NIGHT_MODE, mode); });
    connect(m_controllerTabs, &ControllerTabs::showError, this,
            [this](const QString &message) { emit showError(message, QString()); });
    connect(m_controllerPlanWizard, &ControllerPlanWizard::currentPlanSaved, this, &WindowControllerMain::commitPlanChange);
    // The plan list saves on its own timer; its signals are the main controller's.
    connect(m_plans, &PlanList::plansListChanged, this, &WindowControllerMain::plansListChanged);
    connect(m_plans, &PlanList::planDataUpdated, this, &WindowControllerMain::planDataUpdated);
    connect(m_plans, &PlanList::showError, this, &WindowControllerMain::showError);
    connect(m_plans->notices(), &PlanStatusNotices::hideQuickScheduleWindowForPlan, this,
            &WindowControllerMain::hideQuickScheduleWindowForPlan);
    connect(m_plans->notices(), &PlanStatusNotices::showStartQuickScheduleWindow, this,
            &WindowControllerMain::showStartQuickScheduleWindow);
    connect(m_cliCommands, &CliCommandHandler::secondaryInstanceDetected, this, &WindowControllerMain::secondaryInstanceDetected);

    // Group 2: the tray icon.
    connect(m_controllerTrayIcon, &ControllerTrayIcon::requestShutdownApp, this,
            [this](const QString &reason) { requestShutdownApp(reason, false); });
    connect(m_controllerTrayIcon, &ControllerTrayIcon::showApplication, this, &WindowControllerMain::showMainWindow);
    connect(m_controllerTrayIcon, &ControllerTrayIcon::displayWatcherInfo, this, &WindowControllerMain::showHelper);
    // Once the main window is up, the Helper entry works and the Helper window is as the user left it.
    connect(m_controllerTrayIcon, &ControllerTrayIcon::appReady, this, [this] {
        if (m_controllerTrayIcon)
            m_controllerTrayIcon->enableWindowInfoAction(true);
        if (m_commonSettings->shouldShowWatcherInfo())
            m_dialogTrayIcon.show();
        else
            m_dialogTrayIcon.hide();
    });

    // Group 3: the settings controller.
    qCInfo(lcWindowControllerMain) << "ControllerSettings connections";
    ControllerSettings *settings = m_controllerSettings;
    connect(settings, &ControllerSettings::nextDayOffsetHoursChanged, this,
            [this] { m_utilsFunctions->setNextDayOffsetHours(m_controllerSettings->nextDayOffsetHours()); });
    qCInfo(lcWindowControllerMain) << "Initializing ProtectSettings in SettingsManager to:" << settings->protectSettings();
    SettingsManager::setProtectSettings(settings->protectSettings());
    if (!connect(settings, &ControllerSettings::protectSettingsChanged, this, [settings] {
            qCInfo(lcWindowControllerMain).noquote()
                << "Signal received: protectSettingsChanged. Updating SettingsManager with new value:"
                << (settings->protectSettings() ? "true" : "false");
            SettingsManager::setProtectSettings(settings->protectSettings());
        }))
        qCWarning(lcWindowControllerMain) << "Failed to connect protectSettingsChanged signal!";
    qCInfo(lcWindowControllerMain).noquote() << "Initializing DailyBackupSettings in SettingsManager with value:"
                                             << (settings->backupSettingsDaily() ? "true" : "false");
    SettingsManager::setDailyBackupSettings(settings->backupSettingsDaily());
    if (!connect(settings, &ControllerSettings::backupSettingsDailyChanged, this, [settings] {
            qCInfo(lcWindowControllerMain).noquote()
                << "Signal received: backupSettingsDailyChanged. Updating SettingsManager with new value:"
                << (settings->backupSettingsDaily() ? "true" : "false");
            SettingsManager::setDailyBackupSettings(settings->backupSettingsDaily());
        }))
        qCWarning(lcWindowControllerMain) << "Failed to connect backupSettingsDailyChanged signal!";
    connect(settings, &ControllerSettings::error, this,
            [this](const QString &message) { emit showError(message, QStringLiteral("Update Error")); });
    const auto clearAlertDay = [this] { m_planDuties->screenTimeAlertSettingsChanged(); };
    connect(settings, &ControllerSettings::screenTimeAlertEnabledChanged, this, clearAlertDay);
    connect(settings, &ControllerSettings::screenTimeAlertWeekdayHoursChanged, this, clearAlertDay);
    connect(settings, &ControllerSettings::screenTimeAlertWeekendHoursChanged, this, clearAlertDay);
    connect(settings, &ControllerSettings::startUpdate, this, [this] {
        qCInfo(lcWindowControllerMain) << "startUpdate()";
        const QString path = SettingsManager::updatePath();
        // Answered once the administrator prompt was; every tick goes on meanwhile.
        m_controllerSettings->installUpdate([this, path](bool started, const QString &error) {
            if (started) {
                if (!path.endsWith(QLatin1String(".pkg")))
                    requestShutdownApp(QStringLiteral("Update started"), true);
            } else {
                QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                                     error + QLatin1Char('\n') + tr("Please install update manually!"));
            }
        });
    });
    connect(settings, &ControllerSettings::protectProcessChanged, this, &WindowControllerMain::runLaunchAgent);
    connect(settings, &ControllerSettings::forceBrowserActivationChanged, this, &WindowControllerMain::runLaunchAgent);
    connect(settings, &ControllerSettings::alwaysProtectStartupChanged, this, &WindowControllerMain::runLaunchAgent);
    connect(settings, &ControllerSettings::protectSuspendingChanged, this, &WindowControllerMain::runLaunchAgent);
    connect(settings, &ControllerSettings::protectTerminalCommandsChanged, this, &WindowControllerMain::runLaunchAgent);
    connect(settings, &ControllerSettings::startWithSystemPolicyChanged, this, &WindowControllerMain::runLaunchAgent);
    connect(settings, &ControllerSettings::protectUninstallChanged, this, &WindowControllerMain::onProtectUninstallChanged);
    onProtectUninstallChanged();

    connectCloudSignals();

    // What the watcher's tick finds shows in the controller's own properties.
    connect(m_watcher, &Watcher::appsOpenChanged, this, &WindowControllerMain::setAppsOpen);
    connect(m_watcher, &Watcher::protectSignOutChanged, this, &WindowControllerMain::setProtectSignOut);
    connect(m_watcher, &Watcher::userIsActiveChanged, this, &WindowControllerMain::userIsActiveChanged);

    // Group 5: statistics and the main controller's own lists.
    connect(m_controllerStatistic, &ControllerStatistic::changed, this, [this] {
        if (m_controllerStatistic->isSavingLocked())
            return;
        m_controllerStatistic->saveHistory();
        m_controllerStatistic->saveExclusions();
    });
    connect(this, &WindowControllerMain::predefinedAppsHandlersChanged, m_predefinedGroups, &PredefinedGroups::saveAppsHandlers);
    connect(this, &WindowControllerMain::predefinedSitesHandlersChanged, m_predefinedGroups, &PredefinedGroups::saveSitesHandlers);
    connect(this, &WindowControllerMain::folderDeviceSyncDirectionChanged, this,
            [this] { m_syncSettings->setValue(QStringLiteral("Direction"), int(folderDeviceSyncDirection())); });

    // Group 6: clock, screens and the add-on server.
    // The trusted clock hears its own NTP client's replies.
    connect(m_screensManager, &ScreensManager::screenAdded, this, &WindowControllerMain::onScreenConfigurationChanged);
    connect(m_screensManager, &ScreensManager::screenRemoved, this, &WindowControllerMain::onScreenConfigurationChanged);
    if (connect(m_screensManager, &ScreensManager::screensCountChanged, this, &WindowControllerMain::adjustPlanBreakScreens))
        qCDebug(lcWindowControllerMain) << "PlanBreaksScreens: Successfully connected to screensCountChanged signal.";
    else
        qCWarning(lcWindowControllerMain) << "PlanBreaksScreens: Failed to connect to screensCountChanged signal.";
    if (m_screensManager) {
        for (QScreen *screen : m_screensManager->screens()) {
            if (connect(screen, &QScreen::virtualGeometryChanged, this, &WindowControllerMain::adjustPlanBreakScreens))
                qCDebug(lcWindowControllerMain) << "PlanBreaksScreens: Successfully connected to virtualGeometryChanged signal for screen:" << screen->name();
            else
                qCWarning(lcWindowControllerMain) << "PlanBreaksScreens: Failed to connect to virtualGeometryChanged signal for screen:" << screen->name();
            if (connect(screen, &QScreen::orientationChanged, this, &WindowControllerMain::adjustPlanBreakScreens))
                qCDebug(lcWindowControllerMain) << "PlanBreaksScreens: Successfully connected to orientationChanged signal for screen:" << screen->name();
            else
                qCWarning(lcWindowControllerMain) << "PlanBreaksScreens: Failed to connect to orientationChanged signal for screen:" << screen->name();
        }
    }
    connect(m_addonServer, &ControllerAddonServer::blockWebAddressTimeout, this,
            &WindowControllerMain::blockWebsiteTimeout);
}

void WindowControllerMain::connectCloudSignals()
{
    // Group 4: the cloud client and the account fields.
    ControllerParseServer *cloud = m_controllerParseServer;
    ControllerSettings *settings = m_controllerSettings;
    connect(cloud, &ControllerParseServer::requestSuccess, this,
            [this](ControllerParseServer::RequestType type) { m_cloudMerge->onRequestSuccess(int(type)); });
    connect(cloud, &ControllerParseServer::deviceRenamed, m_cloudMerge, &CloudPlanMerge::onDeviceRenamed);
    connect(cloud, &ControllerParseServer::planDataReady, m_cloudMerge, &CloudPlanMerge::onPlanDataReady);
    connect(cloud, &ControllerParseServer::templateDataReady, m_templates, &PlanTemplates::onTemplateDataReady);
    connect(this, &WindowControllerMain::userIsActiveChanged, cloud, &ControllerParseServer::setUserIsActive);
    connect(cloud, &ControllerParseServer::loggedInChanged, this, &WindowControllerMain::onCloudLoggedIn);
    // The account's user id, consent and report limit, in every edition.
    if (!m_coachHooks)
        m_coachHooks = new MainCoachHooks(*this, nullptr);
    m_coachHooks->connectCloud();
    connect(cloud, &ControllerParseServer::deviceObjectIdChanged, this,
            [this] { m_controllerSettings->setParseServerDeviceObjectId(m_controllerParseServer->deviceObjectId()); });
    connect(cloud, &ControllerParseServer::workingDaysOfWeekChanged, this,
            [this] { m_controllerSettings->setParseServerWorkingDaysOfWeek(m_controllerParseServer->workingDaysOfWeek()); });
    connect(cloud, &ControllerParseServer::workingStartTimeChanged, this,
            [this] { m_controllerSettings->setParseServerWorkingStartTime(m_controllerParseServer->workingStartTime()); });
    connect(cloud, &ControllerParseServer::workingEndTimeChanged, this,
            [this] { m_controllerSettings->setParseServerWorkingEndTime(m_controllerParseServer->workingEndTime()); });
    connect(cloud, &ControllerParseServer::lockedModeChanged, this,
            [this] { m_controllerSettings->setParseServerLockedMode(m_controllerParseServer->lockedMode()); });
    connect(settings, &ControllerSettings::parseServerLockedModeChanged, this,
            [this] { m_controllerParseServer->setLockedMode(m_controllerSettings->parseServerLockedMode()); });
    connect(cloud, &ControllerParseServer::activityObjectCreated, m_activitySessions,
            &ActivitySessions::onActivityObjectCreated);
}

void WindowControllerMain::onCloudLoggedIn(int state)
{
    const QString user = m_controllerParseServer->userName();
    if (state != ControllerParseServer::LoggedIn || user.isEmpty())
        return;
    saveEvent(QStringLiteral("User login") + (m_interactiveLogin ? QStringLiteral(" interactively") : QString()), user);
    if (m_interactiveLogin) {
        for (Plan *plan : m_plans->items())
            if (plan->savedToCloud())
                plan->setSavedToCloud(false);
        // The queued deletes belong to the account they were made in.
        const QString previous = m_controllerSettings->parseServerUsername();
        const int queued = int(m_cloudMerge->pendingCloudDeletes().size());
        if (queued > 0 && previous.compare(user, Qt::CaseInsensitive) != 0) {
            qCInfo(lcWindowControllerMain) << "Clearing" << queued << "pending cloud deletes - account changed from"
                                           << previous << "to" << user;
            m_cloudMerge->clearPendingCloudDeletes();
        }
    }
    m_interactiveLogin = false;
}

void WindowControllerMain::setCurrentWindow(const QString &page)
{
    const bool firstMainForm = page == QLatin1String("MainForm") && !m_watcher->ticksStarted();
    // The first main page loads the plans and starts the watcher's timers.
    m_watcher->setCurrentWindow(page);
    if (firstMainForm && m_watcher->ticksStarted())
        m_controllerStatistic->startCleanup();
    if (page != m_currentWindow) {
        m_currentWindow = page;
        emit currentWindowChanged();
    }
}

void WindowControllerMain::checkWins()
{
    m_watcher->checkWins();
}

void WindowControllerMain::checkPlans()
{
    ++m_planTicks;
    m_planEngine->checkPlans();
    setPlansEnabledCount(m_planEngine->plansEnabledCount());
    setPlansActiveCount(m_planEngine->plansActiveCount());
}

void WindowControllerMain::adjustPlanBreakScreens()
{
    m_breakScreens->adjustPlanBreakScreens();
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

void WindowControllerMain::setMainWindow(QQuickWindow *window)
{
    m_mainWindow = window;
    m_windowGeometry->setMainWindow(window);
    m_breakScreens->setMainWindow(window);
    emit mainWindowChanged(window);
    adjustPlanBreakScreens();
    if (m_isParvenel && window) {
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            m_controllerParseServer->setRefreshPlanInterval(visible ? 15000 : 120000);
        });
    }
}

bool WindowControllerMain::shouldStartMinimized() const
{
    return m_controllerSettings && m_controllerSettings->startMinimized();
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


void WindowControllerMain::setAppsOpen(int value)
{
    if (value != m_appsOpen) {
        m_appsOpen = value;
        emit appsOpenChanged();
    }
}

void WindowControllerMain::setPlansEnabledCount(int value)
{
    if (value != m_plansEnabledCount) {
        m_plansEnabledCount = value;
        emit plansEnabledCountChanged();
    }
}

void WindowControllerMain::setPlansActiveCount(int value)
{
    if (value != m_plansActiveCount) {
        m_plansActiveCount = value;
        emit plansActiveCountChanged();
    }
}

QString WindowControllerMain::linkHomepage() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "");
}

QString WindowControllerMain::linkContact() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/contact");
}

QString WindowControllerMain::linkDocs() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/docs");
}

QString WindowControllerMain::linkTos() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/terms");
}

QString WindowControllerMain::linkPrivacy() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/privacy");
}

QString WindowControllerMain::linkRegister() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/register");
}

QString WindowControllerMain::linkResetPw() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/reset-password");
}

QString WindowControllerMain::linkAccessibilityAccess() const
{
    return QStringLiteral(ZELMORA_LINK_SITE "/docs/accessibility");
}

void WindowControllerMain::setShowAnonymousConsent(bool show)
{
    if (show != m_showAnonymousConsent) {
        m_showAnonymousConsent = show;
        emit showAnonymousConsentChanged();
    }
}

void WindowControllerMain::setProtectSignOut(bool value)
{
    if (value != m_protectSignOut) {
        m_protectSignOut = value;
        emit protectSignOutChanged();
    }
}

void WindowControllerMain::showMessage(const QString &message)
{
    QMessageBox::information(nullptr, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok);
}

void WindowControllerMain::showWarning(const QString &message)
{
    QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok);
}

void WindowControllerMain::playSound(const QString &soundclip)
{
    // One effect of the controller's own, outside the notices' queue: a new
    // clip replaces one still playing.
    if (!m_soundEffect)
        m_soundEffect = new QSoundEffect(this);
    m_soundEffect->setSource(QUrl(NotificationSounds::folder() + soundclip));
    m_soundEffect->setVolume(1.0);
    m_soundEffect->play();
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

void WindowControllerMain::showHelper(bool shouldDisplay)
{
    m_commonSettings->setShouldShowWatcherInfo(shouldDisplay);
    if (shouldDisplay) {
        m_dialogTrayIcon.show();
        saveEvent(QStringLiteral("Show Helper"));
    } else {
        m_dialogTrayIcon.hide();
        saveEvent(QStringLiteral("Hide Helper"));
    }
}

void WindowControllerMain::toggleHelper()
{
    showHelper(!m_commonSettings->shouldShowWatcherInfo());
}

void WindowControllerMain::shouldDisplayAction(bool shouldDisplay)
{
    if (m_controllerTrayIcon)
        m_controllerTrayIcon->setShouldDisplayAction(shouldDisplay);
    showHelper(shouldDisplay);
}

void WindowControllerMain::requestShutdownApp(const QString &reason, bool forced)
{
    m_quit->requestShutdownApp(reason, forced);
}

void WindowControllerMain::stopTeardownTimers()
{
    m_watcher->pauseTicks(Watcher::WindowTick | Watcher::PlanTick | Watcher::PointerTick | Watcher::ClockCheckTick
                          | Watcher::ProcessTick | Watcher::StartMinimizedTick);
}

void WindowControllerMain::closeActivitySessions(const QString &reason)
{
    if (!m_activitySessions)
        return;
    m_watcher->endSessions(reason, false);
}

void WindowControllerMain::hideTrayIcon()
{
    if (!m_controllerTrayIcon)
        return;
    m_controllerTrayIcon->hide();
    m_controllerTrayIcon->deleteLater();
    m_controllerTrayIcon = nullptr;
}

void WindowControllerMain::onAboutToQuit()
{
    m_quit->onAboutToQuit();
    m_planDuties->storeClock();
    // The controller outlives the event loop; its socket file must not.
    if (m_instanceSignalServer)
        m_instanceSignalServer->close();
    stopTeardownTimers();
    m_watcher->pauseTicks(Watcher::UpdateCheckTick);
}

namespace {
std::optional<PlanEventInfo> planEventInfo(const Plan *plan)
{
    if (!plan)
        return std::nullopt;
    PlanEventInfo info;
    info.uuid = plan->uuid();
    info.planDataWithoutId = plan->planData(false);
    info.scheduleStyleWord = PlanScheduleHandler::scheduleStyleToString(plan->schedule()->style());
    return info;
}
} // namespace

void WindowControllerMain::recordEvent(const QString &name, const QString &data, const Plan *plan, const QString &appName,
                                       const QString &processName, const QString &title, const QString &website)
{
    m_eventRecorder.saveEvent(name, data, planEventInfo(plan), appName, processName, title, website);
}

void WindowControllerMain::recordPlanEvent(const QString &type, const Plan *plan, const QString &detail)
{
    m_eventRecorder.savePlanEvent(type, planEventInfo(plan), detail);
}

void WindowControllerMain::saveEvent(const QString &type, const QString &details, Plan *plan, const QString &appName,
                                     const QString &processName, const QString &title, const QString &website)
{
    recordEvent(type, details, plan, appName, processName, title, website);
}

void WindowControllerMain::savePlanEvent(const QString &event, Plan *plan, const QString &reason)
{
    recordPlanEvent(event, plan, reason);
}
