#include "app/WindowControllerMain.h"

#include "app/AppQml.h"
#include "app/BuiltInData.h"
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
#include "cloud/AccountPrompts.h"
#include "cloud/ControllerParseServer.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachPlanChanges.h"
#include "engine/PlanEngine.h"
#include "engine/breaks/BreakScreens.h"
#include "engine/duties/PlanDuties.h"
#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "model/QmlEnumHolder.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "model/targets/TargetListHandler.h"
#include "notify/ControllerNotifications.h"
#include "notify/NotificationSounds.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "notify/tray/DialogTrayIcon.h"
#include "plans/collection/CloudPlanClient.h"
#include "plans/collection/CloudPlanMerge.h"
#include "plans/collection/CollectionDialogs.h"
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
#include "platform/base/DesktopServices.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/clock/TrustedClock.h"
#include "platform/desktop/X11DesktopServices.h"
#include "platform/facade/ScreensManager.h"
#include "platform/geometry/CommonSettings.h"
#include "platform/geometry/WindowGeometry.h"
#include "platform/session/SystemServices.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"
#include "stats/EventRecorder.h"
#include "store/controller/ControllerSettings.h"
#include "watcher/Watcher.h"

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

} // namespace

QString WindowControllerMain::signOnKey(int mode)
{
    const char *key = QMetaEnum::fromType<SignOnMode>().valueToKey(mode);
    return QString::fromLatin1(key ? key : "?");
}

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
    , m_wiring(std::make_unique<MainWiring>(*this))
    , m_planLinks(std::make_unique<MainPlanLinks>(*this))
    , m_plans(new PlanList(m_planLinks.get(), m_planLinks.get(), m_planLinks.get(), this))
    , m_cliCommands(new CliCommandHandler(m_plans, m_plans->edits(), this))
    , m_quit(new QuitHandler(m_plans, m_planLinks.get(), this))
    , m_settingsAccess(std::make_unique<StoreSettingsAccess>())
    , m_notifyLinks(std::make_unique<MainNotifyLinks>(*this))
    , m_dialogTrayIcon(std::make_unique<DialogTrayIcon>(m_notifyLinks.get()))
    , m_watcher(new Watcher(this))
    , m_planEngine(new PlanEngine(*m_watcher, this))
    , m_breakScreens(new BreakScreens(*m_planEngine, *m_watcher, this))
    , m_planDuties(new PlanDuties(*m_planEngine, *m_watcher, *m_breakScreens, this))
    , m_predefinedGroups(new PredefinedGroups(this))
    , m_folderSync(new FolderSync(m_plans, CollectionDialogs::standard(), this))
    // The cloud client joins both once it exists (the wiring's createControllers).
    , m_templates(new PlanTemplates(m_plans, CloudPlanClient::none(), this))
    , m_cloudMerge(new CloudPlanMerge(m_plans, CloudPlanClient::none(), this))
    , m_planFiles(std::make_unique<PlanFiles>(m_plans, CollectionDialogs::standard()))
    , m_recentTargets(new RecentTargets(this))
    , m_eventRecorder(std::make_unique<EventRecorder>())
{
    DesktopServices::install(std::make_shared<X11DesktopServices>());
    forwardBreakScreens(m_breakScreens);
    m_wiring->forwardSignals();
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
    m_wiring->createControllers();
    m_wiring->connectSignals();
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
    m_stopCodes->loadSupportStopRequestsDisabled();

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

void WindowControllerMain::checkPlans()
{
    ++m_planTicks;
    m_planEngine->checkPlans();
    setPlansEnabledCount(m_planEngine->plansEnabledCount());
    setPlansActiveCount(m_planEngine->plansActiveCount());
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

void WindowControllerMain::setInteractiveLogin(bool on)
{
    if (on != m_interactiveLogin) {
        m_interactiveLogin = on;
        emit interactiveLoginChanged();
    }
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

void WindowControllerMain::showHelper(bool shouldDisplay)
{
    m_commonSettings->setShouldShowWatcherInfo(shouldDisplay);
    if (shouldDisplay) {
        m_dialogTrayIcon->show();
        saveEvent(QStringLiteral("Show Helper"));
    } else {
        m_dialogTrayIcon->hide();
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
    m_eventRecorder->saveEvent(name, data, planEventInfo(plan), appName, processName, title, website);
}

void WindowControllerMain::recordPlanEvent(const QString &type, const Plan *plan, const QString &detail)
{
    m_eventRecorder->savePlanEvent(type, planEventInfo(plan), detail);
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
