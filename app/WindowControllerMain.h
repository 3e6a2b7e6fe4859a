#pragma once

// The main controller's surface: what QML and the other controllers see.
// It names the subsystems' classes only, so that a change in one of them
// does not rebuild every file that includes this one. The controllers are
// made and connected in MainWiring, the one-statement forwarders are in
// MainForwarders.cpp; the types QML meets are complete in the moc file.
#include "app/MainBreakMembers.h"
#include "model/PlanEventRecorder.h"
#include "plans/collection/FolderSyncDirection.h"
#include "watcher/WindowInfoData.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQmlListProperty>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <memory>

Q_MOC_INCLUDE("cloud/ControllerParseServer.h")
Q_MOC_INCLUDE("app/ControllerTranslations.h")
Q_MOC_INCLUDE("model/Plan.h")
Q_MOC_INCLUDE("model/schedule/QQmlObjectListModel.h")
Q_MOC_INCLUDE("model/targets/TargetListHandler.h")
Q_MOC_INCLUDE("plans/collection/HistoryTarget.h")
Q_MOC_INCLUDE("plans/collection/PlanTemplate.h")
Q_MOC_INCLUDE("platform/geometry/CommonSettings.h")
Q_MOC_INCLUDE("store/controller/ControllerSettings.h")
Q_MOC_INCLUDE(<QQuickWindow>)

Q_DECLARE_LOGGING_CATEGORY(lcWindowControllerMain)

class AccountPrompts;
class ActivitySessions;
class AddonServerBridge;
class AdminCommands;
class AnonymousUploader;
class BreakScreens;
class CliCommandHandler;
class CloudPlanMerge;
class CollectionDialogs;
class CommonSettings;
class ControllerAddonServer;
class ControllerNotifications;
class ControllerOnboarding;
class ControllerParseServer;
class ControllerPlanWizard;
class ControllerSettings;
class ControllerStatistic;
class ControllerTabs;
class ControllerTimerWindows;
class ControllerTranslations;
class ControllerTrayIcon;
class ControllerUI;
class DialogTrayIcon;
class EmergencyStopCodes;
class EventRecorder;
class FolderSync;
class HistoryTarget;
class MainCloudLinks;
class MainCoachHooks;
class MainCoachLinks;
class MainControllerLinks;
class MainNotifyLinks;
class MainPlanLinks;
class MainSettingsLinks;
class MainWiring;
class Plan;
class PlanDuties;
class PlanEngine;
class PlanFiles;
class PlanList;
class PlanTemplate;
class PlanTemplates;
class PredefinedGroups;
class QJsonObject;
class QLocalServer;
class QQmlEngine;
class QQmlObjectListModelBase;
class QQuickWindow;
class QSettings;
class QSoundEffect;
class QuitHandler;
class RecentTargets;
class ScreensManager;
class SteadyTimer;
class StoreSettingsAccess;
class SystemServices;
class TargetListHandler;
class TrustedClock;
class UtilsFunctions;
class Watcher;
class WindowGeometry;

// The hub the screens and every controller see: it loads the settings,
// creates the controllers in their fixed order and wires them in one place.
// Each subsystem's share lives in its own class; this one keeps the names.
class WindowControllerMain : public MainBreakMembers, public PlanEventRecorder
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase *plans READ plansModel CONSTANT)
    Q_PROPERTY(CommonSettings *commonSettings READ commonSettings NOTIFY commonSettingsChanged)
    Q_PROPERTY(ControllerSettings *controllerSettings READ controllerSettings NOTIFY controllerSettingsChanged)
    Q_PROPERTY(ControllerTranslations *languageController READ languageController CONSTANT)
    Q_PROPERTY(ControllerParseServer *controllerParseServer READ controllerParseServer NOTIFY controllerParseServerChanged)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString applicationName READ applicationName NOTIFY applicationNameChanged)
    Q_PROPERTY(QString applicationInstalledName READ applicationInstalledName NOTIFY applicationInstalledNameChanged)
    Q_PROPERTY(QString applicationDisplayName READ applicationDisplayName NOTIFY applicationDisplayNameChanged)
    Q_PROPERTY(int signOnMode READ signOnMode NOTIFY signOnModeChanged)
    Q_PROPERTY(bool createPlans READ createPlans NOTIFY createPlansChanged)
    Q_PROPERTY(bool saveActivityLocal READ saveActivityLocal NOTIFY saveActivityLocalChanged)
    Q_PROPERTY(bool isZelmora READ isZelmora CONSTANT)
    Q_PROPERTY(bool isKalvoren READ isKalvoren CONSTANT)
    Q_PROPERTY(bool isParvenel READ isParvenel CONSTANT)
    Q_PROPERTY(bool isControl READ isControl CONSTANT)
    Q_PROPERTY(bool isNonAdmin READ isNonAdmin CONSTANT)
    Q_PROPERTY(bool isDevPC READ isDevPC CONSTANT)
    Q_PROPERTY(bool largeTargetListProtection READ largeTargetListProtection CONSTANT)
    Q_PROPERTY(QString supportInfo READ supportInfo NOTIFY supportInfoChanged)
    Q_PROPERTY(QString linkHomepage READ linkHomepage NOTIFY linkHomepageChanged)
    Q_PROPERTY(QString linkContact READ linkContact NOTIFY linkContactChanged)
    Q_PROPERTY(QString linkDocs READ linkDocs NOTIFY linkDocsChanged)
    Q_PROPERTY(QString linkTos READ linkTos NOTIFY linkTosChanged)
    Q_PROPERTY(QString linkPrivacy READ linkPrivacy NOTIFY linkPrivacyChanged)
    Q_PROPERTY(QString linkRegister READ linkRegister NOTIFY linkRegisterChanged)
    Q_PROPERTY(QString linkResetPw READ linkResetPw NOTIFY linkResetPwChanged)
    Q_PROPERTY(QString linkAccessibilityAccess READ linkAccessibilityAccess NOTIFY linkAccessibilityAccessChanged)
    Q_PROPERTY(bool interactiveLogin READ interactiveLogin WRITE setInteractiveLogin NOTIFY interactiveLoginChanged)
    Q_PROPERTY(bool showAnonymousConsent READ showAnonymousConsent WRITE setShowAnonymousConsent NOTIFY showAnonymousConsentChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    // A test account's: stop codes and support stop requests are refused. Read when asked.
    Q_PROPERTY(bool queltPC READ queltPC CONSTANT)
    // The break screen's stop-code dialog refuses support requests while it is set; read once at start.
    Q_PROPERTY(bool supportStopRequestsDisabled READ supportStopRequestsDisabled CONSTANT)
    Q_PROPERTY(int appsOpen READ appsOpen WRITE setAppsOpen NOTIFY appsOpenChanged)
    Q_PROPERTY(int plansEnabledCount READ plansEnabledCount WRITE setPlansEnabledCount NOTIFY plansEnabledCountChanged)
    Q_PROPERTY(int plansActiveCount READ plansActiveCount WRITE setPlansActiveCount NOTIFY plansActiveCountChanged)
    Q_PROPERTY(bool protectSignOut READ protectSignOut WRITE setProtectSignOut NOTIFY protectSignOutChanged)
    Q_PROPERTY(bool folderDeviceSync READ folderDeviceSync WRITE setFolderDeviceSync NOTIFY folderDeviceSyncChanged)
    Q_PROPERTY(FolderDeviceSyncDirectionEnum::Type folderDeviceSyncDirection READ folderDeviceSyncDirection WRITE setFolderDeviceSyncDirection NOTIFY folderDeviceSyncDirectionChanged)
    Q_PROPERTY(bool syncButton READ syncButton WRITE setSyncButton NOTIFY syncButtonChanged)
    Q_PROPERTY(QString currentWindow READ currentWindow WRITE setCurrentWindow NOTIFY currentWindowChanged)
    Q_PROPERTY(QQmlListProperty<PlanTemplate> planTemplates READ planTemplatesProperty NOTIFY planTemplatesChanged)
    Q_PROPERTY(QQmlListProperty<PlanTemplate> communityPlanTemplates READ communityPlanTemplatesProperty NOTIFY communityPlanTemplatesChanged)
    Q_PROPERTY(QQmlListProperty<HistoryTarget> recentTargetsStartMenu READ recentTargetsStartMenuProperty NOTIFY recentTargetsStartMenuChanged)
    Q_PROPERTY(QQmlListProperty<HistoryTarget> recentTargetsCurrent READ recentTargetsCurrentProperty NOTIFY recentTargetsCurrentChanged)
    Q_PROPERTY(QQmlListProperty<HistoryTarget> recentTargetsActive READ recentTargetsActiveProperty NOTIFY recentTargetsActiveChanged)
    Q_PROPERTY(QQmlListProperty<TargetListHandler> predefinedAppsHandlers READ predefinedAppsHandlersProperty NOTIFY predefinedAppsHandlersChanged)
    Q_PROPERTY(QQmlListProperty<TargetListHandler> predefinedSitesHandlers READ predefinedSitesHandlersProperty NOTIFY predefinedSitesHandlersChanged)
    Q_PROPERTY(bool loggingActive READ loggingActive NOTIFY loggingActiveChanged)
    Q_PROPERTY(int emailSubscriptionStatus READ emailSubscriptionStatus WRITE setEmailSubscriptionStatus NOTIFY emailSubscriptionStatusChanged)
    Q_PROPERTY(bool emailSubGettingStarted READ emailSubGettingStarted WRITE setEmailSubGettingStarted NOTIFY emailSubGettingStartedChanged)
    Q_PROPERTY(bool emailSubProductUpdates READ emailSubProductUpdates WRITE setEmailSubProductUpdates NOTIFY emailSubProductUpdatesChanged)
    Q_PROPERTY(bool emailSubBlogPosts READ emailSubBlogPosts WRITE setEmailSubBlogPosts NOTIFY emailSubBlogPostsChanged)
    Q_PROPERTY(bool emailSubBetaTester READ emailSubBetaTester WRITE setEmailSubBetaTester NOTIFY emailSubBetaTesterChanged)
    Q_PROPERTY(bool planEditing READ planEditing WRITE setPlanEditing NOTIFY planEditingChanged)
    Q_PROPERTY(bool planEnabled READ planEnabled NOTIFY planEnabledChanged)

public:
    using WindowInfoData = ::WindowInfoData;
    using ProcessType = WindowInfoData::ProcessType;
    enum SignOnMode { DISABLE = -1, MANUAL = 0, USER = 1, COMPUTER = 2 };
    Q_ENUM(SignOnMode)

    static WindowControllerMain *instance();
    static void registerQml();
    // The add-on server of the running controller (made at start-up, owned by it).
    static ControllerAddonServer *m_controllerAddon;

    explicit WindowControllerMain(QObject *parent = nullptr);
    ~WindowControllerMain() override;

    // Owned objects, for main() and the tests.
    QQmlObjectListModelBase *plansModel() const;
    PlanList *planList() const { return m_plans; }
    CliCommandHandler *cliCommands() const { return m_cliCommands; }
    QuitHandler *quitHandler() const { return m_quit; }
    CommonSettings *commonSettings() const { return m_commonSettings; }
    ControllerSettings *controllerSettings() const { return m_controllerSettings; }
    ControllerTranslations *languageController() const { return m_languageController; }
    ControllerParseServer *controllerParseServer() const { return m_controllerParseServer; }
    // The plan list's side of the cloud account: merge, uploads, the stored cloud-delete queue.
    CloudPlanMerge *cloudPlanMerge() const { return m_cloudMerge; }
    ControllerTrayIcon *getControllerTrayIcon() const { return m_controllerTrayIcon; }
    ControllerTabs *getControllerTabs() const { return m_controllerTabs; }
    ControllerPlanWizard *getControllerPlanWizard() const { return m_controllerPlanWizard; }
    UtilsFunctions *getUtilsFunctionsObject() const { return m_utilsFunctions; }
    ControllerStatistic *getControllerStatistic() const { return m_controllerStatistic; }
    ActivitySessions *activitySessions() const { return m_activitySessions; }
    AnonymousUploader *getAnonymousUploader() const { return m_anonymousUploader; }
    MainCoachHooks *coachHooks() const { return m_coachHooks; }
    ControllerNotifications *getControllerNotifications() const { return m_controllerNotifications; }
    ControllerTimerWindows *getControllerTimerWindows() const { return m_controllerTimerWindows; }
    DialogTrayIcon *helperDialog();
    ControllerUI *getControllerUI() const;
    ControllerOnboarding *getControllerOnboarding() const { return m_controllerOnboarding; }
    ScreensManager *screensManager() const;
    TrustedClock *trustedClock() const { return m_trustedClock; }
    QQmlEngine *breakScreenEngine() const;
    SteadyTimer *planSaveTimer() const;
    AdminCommands *adminCommands() const { return m_adminCommands; }
    SystemServices *systemServices() const { return m_systemServices; }
    QSettings *syncSettings() const { return m_syncSettings; }
    QSettings *localSettings() const { return m_localSettings; }
    // The names of the controllers in the order they were created.
    QStringList creationOrder() const { return m_creationOrder; }

    QString appVersion() const { return QStringLiteral("7.7.2.3"); }
    QString applicationName() const { return m_applicationName; }
    QString applicationInstalledName() const { return m_applicationInstalledName; }
    QString applicationDisplayName() const { return m_applicationDisplayName; }
    int signOnMode() const { return m_signOnMode; }
    bool createPlans() const { return true; }
    bool saveActivityLocal() const { return true; }
    bool isZelmora() const { return !m_isKalvoren && !m_isParvenel; }
    bool isKalvoren() const { return m_isKalvoren; }
    bool isParvenel() const { return m_isParvenel; }
    bool isControl() const;
    bool isNonAdmin() const { return m_isNonAdmin; }
    bool isDevPC() const { return false; }
    bool largeTargetListProtection() const { return false; }
    // Plans may be opened in the plan wizard.
    bool planEditing() const { return m_planEditing; }
    void setPlanEditing(bool editing);
    // At least one plan is enabled, as the last plan tick found.
    bool planEnabled() const;
    QString supportInfo() const { return m_supportInfo; }
    // Pages of the product's site, opened by the cloud screens.
    QString linkHomepage() const;
    QString linkContact() const;
    QString linkDocs() const;
    QString linkTos() const;
    QString linkPrivacy() const;
    QString linkRegister() const;
    QString linkResetPw() const;
    QString linkAccessibilityAccess() const;
    // Set by the login dialog once its login request is sent.
    bool interactiveLogin() const { return m_interactiveLogin; }
    void setInteractiveLogin(bool on);
    bool showAnonymousConsent() const { return m_showAnonymousConsent; }
    void setShowAnonymousConsent(bool show);
    QString deviceId() const { return m_deviceId; }
    bool queltPC() const;
    bool supportStopRequestsDisabled() const;
    int appsOpen() const { return m_appsOpen; }
    void setAppsOpen(int value);
    int plansEnabledCount() const { return m_plansEnabledCount; }
    void setPlansEnabledCount(int value);
    int plansActiveCount() const { return m_plansActiveCount; }
    void setPlansActiveCount(int value);
    bool protectSignOut() const { return m_protectSignOut; }
    void setProtectSignOut(bool value);
    // The shared-folder sync keeps these; the main controller forwards them.
    FolderSync *folderSync() const { return m_folderSync; }
    bool folderDeviceSync() const;
    void setFolderDeviceSync(bool on);
    FolderDeviceSyncDirectionEnum::Type folderDeviceSyncDirection() const;
    void setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::Type direction);
    bool syncButton() const;
    void setSyncButton(bool on);
    Q_INVOKABLE bool setupSync();
    // The set-up's message boxes and folder chooser; null: the desktop's own.
    // Tests answer them through it.
    void setSyncDialogs(CollectionDialogs *dialogs);
    int syncPeriod() const;
    QString syncPath() const;
    QStringList excludedPlans() const;
    int folderSyncMinute() const { return m_folderSyncMinute; }
    QString localUser() const { return m_localUser; }
    QString hostName() const { return m_hostName; }
    QDateTime startTime() const { return m_startTime; }
    // The day of the last screen-time alert, kept by the tick's duties.
    QDate lastScreenTimeAlertDay() const;

    const QSet<QString> &ignoredWindowTitles() const { return m_ignoredWindowTitles; }
    const QSet<QString> &ignoredProcessNames() const { return m_ignoredProcessNames; }
    // The template library, plan files and recent targets keep these; the main controller forwards them.
    PlanTemplates *templates() const { return m_templates; }
    RecentTargets *recentTargets() const { return m_recentTargets; }
    QList<PlanTemplate *> planTemplates() const;
    QList<PlanTemplate *> communityPlanTemplates() const;
    QQmlListProperty<PlanTemplate> planTemplatesProperty();
    QQmlListProperty<PlanTemplate> communityPlanTemplatesProperty();
    Q_INVOKABLE void requestTemplates();
    Q_INVOKABLE void importTemplate(int index, bool isCommunity = false);
    Q_INVOKABLE void importAllDefaultTemplates();
    Q_INVOKABLE void exportPlan(int index);
    Q_INVOKABLE void importPlan();
    Q_INVOKABLE void updateHistoryTargets(bool isApp, int type);
    QList<HistoryTarget *> recentTargetsStartMenu() const;
    QList<HistoryTarget *> recentTargetsCurrent() const;
    QList<HistoryTarget *> recentTargetsActive() const;
    QQmlListProperty<HistoryTarget> recentTargetsStartMenuProperty();
    QQmlListProperty<HistoryTarget> recentTargetsCurrentProperty();
    QQmlListProperty<HistoryTarget> recentTargetsActiveProperty();

    // The watcher holds the window records and the window table; the plan
    // tick is the engine's.
    Watcher *watcher() const { return m_watcher; }
    PlanEngine *planEngine() const { return m_planEngine; }
    BreakScreens *breakScreens() const { return m_breakScreens; }
    PlanDuties *planDuties() const { return m_planDuties; }
    const WindowInfoData &targetWindow() const;
    const QHash<int, WindowInfoData> &windowTable() const;
    quint64 watcherTicks() const;
    // A target name of the statistics that is one of the known browsers (exact, case included).
    Q_INVOKABLE bool isStatsAppBrowser(const QString &name) const;
    quint64 planTicks() const { return m_planTicks; }

    QString currentWindow() const { return m_currentWindow; }
    void setCurrentWindow(const QString &page);
    void setMainWindow(QQuickWindow *window);
    QQuickWindow *mainWindow() const;
    bool shouldStartMinimized() const;
    void loadWindowState();
    Q_INVOKABLE void saveWindowState();
    Q_INVOKABLE QPoint validateWindowPosition(int x, int y, int width, int height);
    Q_INVOKABLE void showAndPositionWindow();
    Q_INVOKABLE void setWindowIcon(QQuickWindow *window, const QString &iconSource, const QString &overlaySource);
    Q_INVOKABLE void setWindowIcon(QQuickWindow *window, const QString &iconSource);
    Q_INVOKABLE void placeOverParent(QQuickWindow *window);
    Q_INVOKABLE void keepWindowOnScreen(QQuickWindow *window, int height = -1);
    Q_INVOKABLE QString localUsername() const;
    // The operating-system services: uninstall page, logging switch, user
    // identity, the recovery flag and the start-up hooks.
    bool loggingActive() const;
    Q_INVOKABLE void disableLogging();
    Q_INVOKABLE QString localUserPrincipalName() const;
    Q_INVOKABLE void disableRecoverMasterPassword();
    Q_INVOKABLE bool setAutostart(bool enable, bool minimized, bool allUsers);
    Q_INVOKABLE void removeStartup();
    // The screens' uninstall-protection switch; the result follows as uninstallProtectionStateDone.
    Q_INVOKABLE void setUninstallProtectionState(bool enable);
    // The emergency stop codes (their own class): the code check, the used
    // codes and the Stop Request Code.
    EmergencyStopCodes *stopCodes() const { return m_stopCodes; }
    Q_INVOKABLE int emergencyStopPlans(const QString &code);
    // What the screens show where a stop code is asked for: empty, or that this installation has none.
    Q_INVOKABLE QString emergencyStopCodesNotice() const;
    Q_INVOKABLE QString generateEmergencyRequestId() const;
    void loadEmergencyCodes();
    void saveEmergencyCodes();
    void setPredefinedAppsHandlers(const QList<TargetListHandler *> &handlers);
    void setPredefinedSitesHandlers(const QList<TargetListHandler *> &handlers);
    QList<TargetListHandler *> predefinedAppsHandlers() const;
    QList<TargetListHandler *> predefinedSitesHandlers() const;
    QQmlListProperty<TargetListHandler> predefinedAppsHandlersProperty();
    QQmlListProperty<TargetListHandler> predefinedSitesHandlersProperty();
    Q_INVOKABLE bool appendPredefinedHandler(bool isApps, const QString &name);
    Q_INVOKABLE void removePredefinedHandler(bool isApps, int index);

    // The plan list, its edits and lookups as QML and the other controllers call them.
    void loadPlans();
    void clearPlans();
    Q_INVOKABLE void savePlansAfterDelay();
    Q_INVOKABLE void saveAllPlansToFile(bool isManual = false);
    Q_INVOKABLE int planCount() const;
    Q_INVOKABLE Plan *getPlan(int index) const;
    Q_INVOKABLE int planIndexById(const QString &planId) const;
    // Wrong passwords of a plan's protection, as the challenge meets them:
    // the seconds until one is judged again, a wrong one (returns the new
    // wait), and the right one.
    Q_INVOKABLE int passwordWaitSeconds(const QString &planId) const;
    Q_INVOKABLE int passwordRefused(const QString &planId);
    Q_INVOKABLE void passwordAccepted(const QString &planId);
    Plan *findPlanByName(const QString &nameOrUuid) const;
    Q_INVOKABLE bool isPlanNameTaken(const QString &name, const QString &excludeUuid = QString()) const;
    Q_INVOKABLE bool isPlanEnabled() const;
    Q_INVOKABLE bool canAddPlan();
    Q_INVOKABLE QString listStoppedPlans() const;
    Q_INVOKABLE void openPlan(Plan *plan = nullptr, int page = 0, int subpage = 0, bool creating = false);
    Q_INVOKABLE void editPlan(int index, int page = 0, int subpage = 0);
    Q_INVOKABLE void createPlan(Plan *plan = nullptr, int page = 0, int subpage = 0);
    Q_INVOKABLE void duplicatePlan(int index);
    void handleDuplicatePlan(QPointer<Plan> plan);
    Q_INVOKABLE void movePlan(int index, bool isUp);
    Q_INVOKABLE void planMoved();
    Q_INVOKABLE void deletePlan(int index, bool deleteFromServer = true);
    Q_INVOKABLE void deleteAllPlans();
    Q_INVOKABLE void deleteSelectedPlans(const QVariantList &indices);
    Q_INVOKABLE bool submitToLibrary(int index);
    Q_INVOKABLE void commitPlanChange(Plan *plan);
    // A coaching report's suggested plan change: its preview, and applying it
    // (the coach's applyActionRequested leads here).
    QString getCoachActionPreview(const QJsonObject &action) const;
    void applyCoachAction(int actionIndex, const QJsonObject &action);
    // The command line's handler and its two stop operations.
    QJsonObject handleCliCommand(const QJsonObject &command);
    Q_INVOKABLE void stopPlans(const QString &reason = QString());
    Q_INVOKABLE void stopPlansByName(const QStringList &names, const QString &reason = QString());
    // The watcher and plan timers the teardown stops; the update check keeps running.
    void stopTeardownTimers();
    // Every record of the window table closed into the activity store.
    void closeActivitySessions(const QString &reason);
    // The quit takes the tray icon away for good.
    void hideTrayIcon();

    // The account's e-mail subscription, the update prompt and the site's
    // pages; the account prompts keep them.
    AccountPrompts *accountPrompts() const { return m_accountPrompts; }
    int emailSubscriptionStatus() const;
    void setEmailSubscriptionStatus(int status);
    bool emailSubGettingStarted() const;
    void setEmailSubGettingStarted(bool on);
    bool emailSubProductUpdates() const;
    void setEmailSubProductUpdates(bool on);
    bool emailSubBlogPosts() const;
    void setEmailSubBlogPosts(bool on);
    bool emailSubBetaTester() const;
    void setEmailSubBetaTester(bool on);
    Q_INVOKABLE void checkEmailSubscription();
    Q_INVOKABLE void subscribeToUpdates(const QString &email, bool gettingStarted, bool productUpdates, bool blogPosts,
                                        bool betaTester);
    Q_INVOKABLE void enableBetaTester();
    Q_INVOKABLE void dismissEmailSubscribe();
    Q_INVOKABLE bool isEmailSubscribeDismissed() const;
    Q_INVOKABLE QString getSubscriptionEmail() const;
    Q_INVOKABLE void requestShowSubscribe();
    Q_INVOKABLE void downloadUpdate();
    Q_INVOKABLE void skipUpdateVersion();
    Q_INVOKABLE void openSupport();
    Q_INVOKABLE void openContactUs();

    Q_INVOKABLE void showMessage(const QString &message);
    Q_INVOKABLE void showWarning(const QString &message);
    Q_INVOKABLE void playSound(const QString &soundclip);
    // The effect playSound plays through; none before its first call.
    QSoundEffect *soundEffect() const { return m_soundEffect; }
    Q_INVOKABLE bool isDebug() const { return false; }
    Q_INVOKABLE quintptr getTargetWindowIDNative() const;
    // Copies of the records of every window the watcher tracks.
    QList<WindowInfoData> getOpenWindows() const;
    // The plans page's requests for a plan's floating timer.
    Q_INVOKABLE void requestPlanTimerResetPosition(const QString &planId);
    Q_INVOKABLE void requestPlanTimerWindowVisibilityChange(const QString &planId, bool visible);
    void shouldDisplayAction(bool shouldDisplay);
    Q_INVOKABLE void requestShutdownApp(const QString &reason = QString(), bool forced = false);
    EventRecorder *eventRecorder();
    void recordEvent(const QString &name, const QString &data, const Plan *plan, const QString &appName = QString(),
                     const QString &processName = QString(), const QString &title = QString(),
                     const QString &website = QString());
    void recordPlanEvent(const QString &type, const Plan *plan, const QString &detail);

public slots:
    // The screens, the plan status machine and the controllers record here.
    void saveEvent(const QString &type, const QString &details = QString(), Plan *plan = nullptr,
                   const QString &appName = QString(), const QString &processName = QString(),
                   const QString &title = QString(), const QString &website = QString()) override;
    void savePlanEvent(const QString &event, Plan *plan, const QString &reason = QString()) override;
    void writeUninstallUrl();
    void openUninstallUrl();
    void showHelper(bool shouldDisplay = true);
    void toggleHelper();
    void checkWins();
    void checkPlans();
    void openHelp();
    void openTOS();
    void openWebsite();
    void openPrivacy();
    void openRegister();
    void openResetPw();
    void openAccessibilityHelp();
    void enableStartMinimized() {}
    void mouseTimerTick();
    void getRunningProcesses();
    void clockTimerCheck();
    void runLaunchAgent() {}
    void onProtectUninstallChanged();
    void onScreenConfigurationChanged();
    void adjustPlanBreakScreens();
    // The engine hears the add-on's time-outs through its bridge link.
    void blockWebsiteTimeout(const QString &, char) {}
    void onAboutToQuit();

signals:
    void applicationReady();
    // The loaded main window (or null); every QML engine publishes it as appWindow.
    void mainWindowChanged(QQuickWindow *window);
    void secondaryInstanceDetected();
    void showError(const QString &message, const QString &title = QString());
    void showMainWindow();
    // Declared for the root window's handlers; nothing emits them on Linux.
    void showMainForm();
    void requestAccessibilityAccess();
    void commonSettingsChanged();
    void controllerSettingsChanged();
    void controllerParseServerChanged(ControllerParseServer *server);
    void applicationNameChanged();
    void applicationInstalledNameChanged();
    void applicationDisplayNameChanged();
    void signOnModeChanged(int mode);
    void createPlansChanged();
    void saveActivityLocalChanged();
    void supportInfoChanged();
    void linkHomepageChanged();
    void linkContactChanged();
    void linkDocsChanged();
    void linkTosChanged();
    void linkPrivacyChanged();
    void linkRegisterChanged();
    void linkResetPwChanged();
    void linkAccessibilityAccessChanged();
    void interactiveLoginChanged();
    void showAnonymousConsentChanged();
    // A coach notice was clicked: the main window opens the coach window.
    void showAICoachWindow();
    // Declared for QML; the Stop Request Code is made once at start.
    void deviceIdChanged(const QString &deviceId);
    void appsOpenChanged();
    void plansEnabledCountChanged();
    void planEditingChanged();
    void planEnabledChanged();
    void plansActiveCountChanged();
    void protectSignOutChanged();
    void folderDeviceSyncChanged();
    void loggingActiveChanged();
    void uninstallProtectionStateDone(bool enable, bool ok);
    void folderDeviceSyncDirectionChanged();
    void syncButtonChanged();
    void currentWindowChanged();
    void userIsActiveChanged(bool active);
    void predefinedAppsHandlersChanged();
    void predefinedSitesHandlersChanged();
    void plansListChanged();
    void planTemplatesReady();
    void planTemplatesChanged();
    void communityPlanTemplatesChanged();
    void recentTargetsStartMenuChanged();
    void recentTargetsCurrentChanged();
    void recentTargetsActiveChanged();
    void planDataUpdated(int index);
    void hideQuickScheduleWindowForPlan(int planIndex);
    void showStartQuickScheduleWindow(int planIndex, const QString &planName);
    void showExtendQuickScheduleWindow(int planIndex, const QString &planName);
    void emailSubscriptionStatusChanged(int status);
    void emailSubGettingStartedChanged(bool on);
    void emailSubProductUpdatesChanged(bool on);
    void emailSubBlogPostsChanged(bool on);
    void emailSubBetaTesterChanged(bool on);
    void showSubscribeRequested();

private:
    // The wiring makes the controllers into these members.
    friend class MainWiring;
    static QString signOnKey(int mode);
    void initializeSettings();
    void onCloudLoggedIn(int state);
    void created(const char *name) { m_creationOrder << QString::fromLatin1(name); }

    QStringList m_creationOrder;
    std::unique_ptr<MainWiring> m_wiring;
    std::unique_ptr<MainPlanLinks> m_planLinks;
    std::unique_ptr<MainCoachLinks> m_coachLinks;
    MainCoachHooks *m_coachHooks = nullptr;
    PlanList *m_plans = nullptr;
    CliCommandHandler *m_cliCommands = nullptr;
    QuitHandler *m_quit = nullptr;
    std::unique_ptr<StoreSettingsAccess> m_settingsAccess;
    ControllerSettings *m_controllerSettings = nullptr;
    CommonSettings *m_commonSettings = nullptr;
    UtilsFunctions *m_utilsFunctions = nullptr;
    WindowGeometry *m_windowGeometry = nullptr;
    QPointer<ScreensManager> m_screensManager;
    ControllerTranslations *m_languageController = nullptr;
    std::shared_ptr<ControllerUI> m_controllerUI;
    ControllerTabs *m_controllerTabs = nullptr;
    ControllerPlanWizard *m_controllerPlanWizard = nullptr;
    ControllerOnboarding *m_controllerOnboarding = nullptr;
    ControllerTrayIcon *m_controllerTrayIcon = nullptr;
    ControllerNotifications *m_controllerNotifications = nullptr;
    QSoundEffect *m_soundEffect = nullptr;
    ControllerTimerWindows *m_controllerTimerWindows = nullptr;
    ControllerParseServer *m_controllerParseServer = nullptr;
    AccountPrompts *m_accountPrompts = nullptr;
    ControllerStatistic *m_controllerStatistic = nullptr;
    ActivitySessions *m_activitySessions = nullptr;
    AnonymousUploader *m_anonymousUploader = nullptr;
    TrustedClock *m_trustedClock = nullptr;
    QSettings *m_clockSettings = nullptr;
    QSettings *m_syncSettings = nullptr;
    QSettings *m_localSettings = nullptr;
    QLocalServer *m_instanceSignalServer = nullptr;
    ControllerAddonServer *m_addonServer = nullptr;
    std::unique_ptr<MainNotifyLinks> m_notifyLinks;
    std::unique_ptr<DialogTrayIcon> m_dialogTrayIcon;

    // The watcher owns the records and the timers of the first main page;
    // the engine runs the plan tick over them.
    Watcher *m_watcher = nullptr;
    PlanEngine *m_planEngine = nullptr;
    BreakScreens *m_breakScreens = nullptr;
    PlanDuties *m_planDuties = nullptr;
    PredefinedGroups *m_predefinedGroups = nullptr;
    FolderSync *m_folderSync = nullptr;
    PlanTemplates *m_templates = nullptr;
    CloudPlanMerge *m_cloudMerge = nullptr;
    std::unique_ptr<MainCloudLinks> m_cloudLinks;
    std::unique_ptr<PlanFiles> m_planFiles;
    RecentTargets *m_recentTargets = nullptr;
    std::unique_ptr<EventRecorder> m_eventRecorder;
    std::unique_ptr<MainSettingsLinks> m_settingsLinks;
    std::unique_ptr<MainControllerLinks> m_controllerLinks;
    std::unique_ptr<AddonServerBridge> m_addonBridge;
    AdminCommands *m_adminCommands = nullptr;
    SystemServices *m_systemServices = nullptr;

    QPointer<QQuickWindow> m_mainWindow;
    QString m_currentWindow;
    QString m_applicationName;
    QString m_applicationInstalledName;
    QString m_applicationDisplayName;
    QString m_supportInfo;
    QString m_deviceId;
    QString m_localUser;
    QString m_hostName;
    QDateTime m_startTime;
    int m_signOnMode = MANUAL;
    bool m_isParvenel = false;
    bool m_planEditing = true;
    bool m_isKalvoren = false;
    bool m_isNonAdmin = false;
    bool m_isWorkingTime = true;
    int m_folderSyncMinute = 0;
    int m_appsOpen = 0;
    int m_plansEnabledCount = 0;
    int m_plansActiveCount = 0;
    bool m_protectSignOut = false;
    bool m_showAnonymousConsent = false;
    bool m_interactiveLogin = false;
    EmergencyStopCodes *m_stopCodes = nullptr;
    QSet<QString> m_ignoredWindowTitles;
    QSet<QString> m_ignoredProcessNames;

    quint64 m_planTicks = 0;
};
