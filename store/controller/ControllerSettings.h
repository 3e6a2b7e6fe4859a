#pragma once

#include "store/controller/AdminLauncher.h"
#include "store/controller/Controller.h"
#include "store/controller/ControllerProperty.h"
#include "model/PlanProtectionHandler.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcControllerSettings)
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)

class AccountPasswordStore;
class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class SteadyTimer;

// The settings page's object: every switch is a property, stored together as
// the versioned settings string under TOOLS, a few under setting types of
// their own; it also keeps the saved cloud login and runs the updater.
class ControllerSettings : public Controller
{
    Q_OBJECT

    // Start, window and access
    ZC_SETTING(StartWithSystemPolicy::Type, startWithSystemPolicy, StartWithSystemPolicy, StartWithSystemPolicy::CurrentUser)
    ZC_PLAIN(bool, isApplyForAllUsers, IsApplyForAllUsers, true)
    ZC_SETTING(bool, startMinimized, StartMinimized, false)
    Q_PROPERTY(PlanProtectionHandler *accessProtection READ accessProtection WRITE setAccessProtection NOTIFY accessProtectionChanged)
    ZC_SETTING(bool, recoverMasterPassword, RecoverMasterPassword, false)
    ZC_SETTING(bool, militaryTime, MilitaryTime, false)
    ZC_SETTING(int, startOfWeek, StartOfWeek, -1)
    Q_PROPERTY(bool startOfWeekUserSet READ startOfWeekUserSet NOTIFY startOfWeekUserSetChanged)
    ZC_SETTING(int, nextDayOffsetHours, NextDayOffsetHours, 4)
    ZC_SETTING(int, maxNumPlans, MaxNumPlans, 0)
    ZC_SETTING(bool, importExport, ImportExport, true)

    // Notification thresholds (seconds)
    ZC_PLAIN(int, notificationsSeparator, NotificationsSeparator, 600)
    ZC_PLAIN(int, notificationsSeparatorAbove, NotificationsSeparatorAbove, 1800)
    ZC_PLAIN(int, notificationsSeparatorBelow, NotificationsSeparatorBelow, 300)

    // Browsers and website detection
    ZC_SETTING(bool, allowTimeToTypeUrl, AllowTimeToTypeUrl, true)
    ZC_SETTING(bool, checkSecondaryBrowser, CheckSecondaryBrowser, true)
    ZC_SETTING(bool, checkMinimizedBrowser, CheckMinimizedBrowser, false)
    ZC_PLAIN(bool, forceBrowserActivation, ForceBrowserActivation, false)
    ZC_SETTING(bool, overrideUrls, OverrideUrls, true)
    ZC_SETTING(bool, assumeWebsitesWithNoUrl, AssumeWebsitesWithNoUrl, false)
    ZC_SETTING(bool, cacheWebsites, CacheWebsites, true)
    ZC_SETTING(bool, includeBlankUrl, IncludeBlankUrl, false)
    ZC_SETTING(bool, blockBrowsersWithNoUrl, BlockBrowsersWithNoUrl, false)
    ZC_SETTING(bool, reloadBrowsersWithNoUrl, ReloadBrowsersWithNoUrl, false)
    ZC_SETTING(bool, blockBrowserIfNoAddon, BlockBrowserIfNoAddon, false)
    ZC_SETTING(bool, blockBrowserIfNoAccessibility, BlockBrowserIfNoAccessibility, false)
    ZC_SETTING(bool, blockBrowsersSecondary, BlockBrowsersSecondary, false)
    ZC_SETTING(bool, blockBrowsersAsFallback, BlockBrowsersAsFallback, false)
    ZC_SETTING(bool, blockRenamedBrowserWindow, BlockRenamedBrowserWindow, false)

    // Protection of the computer and of the program
    Q_PROPERTY(bool protectProcess READ protectProcess WRITE setProtectProcess NOTIFY protectProcessChanged)
    ZC_SETTING(bool, protectZelmoraDirs, ProtectZelmoraDirs, true)
    ZC_SETTING(bool, protectSettings, ProtectSettings, true)
    ZC_SETTING(bool, backupSettingsDaily, BackupSettingsDaily, true)
    ZC_SETTING(bool, protectInstall, ProtectInstall, false)
    ZC_SETTING(bool, protectUninstall, ProtectUninstall, false)
    ZC_SETTING(bool, protectUninstallers, ProtectUninstallers, false)
    ZC_PLAIN(bool, alwaysProtectStartup, AlwaysProtectStartup, false)
    ZC_PLAIN(bool, protectSuspending, ProtectSuspending, false)
    ZC_SETTING(bool, blockTaskManager, BlockTaskManager, false)
    ZC_SETTING(bool, blockCommandPrompt, BlockCommandPrompt, false)
    ZC_SETTING(bool, disableCommandPrompt, DisableCommandPrompt, false)
    ZC_SETTING(bool, protectTerminalCommands, ProtectTerminalCommands, false)
    ZC_SETTING(bool, protectPowerShellHistory, ProtectPowerShellHistory, true)
    ZC_SETTING(bool, blockDateTimeChanges, BlockDateTimeChanges, false)
    ZC_SETTING(bool, blockPCSettings, BlockPCSettings, false)
    ZC_SETTING(bool, blockUsersGroups, BlockUsersGroups, false)
    ZC_SETTING(bool, protectSwitchUser, ProtectSwitchUser, false)
    ZC_SETTING(bool, protectSignOut, ProtectSignOut, false)
    ZC_SETTING(bool, protectGuestAccount, ProtectGuestAccount, false)
    ZC_SETTING(bool, protectClipboard, ProtectClipboard, false)
    ZC_SETTING(bool, protectStatistics, ProtectStatistics, false)
    ZC_SETTING(bool, aggressiveMode, AggressiveMode, false)
    ZC_SETTING(bool, checkInactiveApps, CheckInactiveApps, true)
    ZC_SETTING(bool, checkBackgroundProcesses, CheckBackgroundProcesses, false)
    ZC_SETTING(bool, internalClock, InternalClock, true)
    ZC_SETTING(bool, showDeleteBlockMethod, ShowDeleteBlockMethod, false)

    // Activity tracking and timer windows
    ZC_SETTING(bool, trackApps, TrackApps, true)
    ZC_SETTING(bool, trackWeb, TrackWeb, true)
    ZC_SETTING(bool, trackIncognito, TrackIncognito, false)
    ZC_SETTING(bool, trackBackgroundWins, TrackBackgroundWins, false)
    ZC_SETTING(bool, selectiveShowTimers, SelectiveShowTimers, true)

    // AI coach and screen-time alert
    ZC_SETTING(int, anonDataEnabled, AnonDataEnabled, -1)
    ZC_SETTING(int, autoCoachFrequency, AutoCoachFrequency, 2)
    ZC_SETTING(int, aiCoachNotifPosition, AiCoachNotifPosition, 1)
    ZC_SETTING(bool, screenTimeAlertEnabled, ScreenTimeAlertEnabled, true)
    ZC_SETTING(int, screenTimeAlertWeekdayHours, ScreenTimeAlertWeekdayHours, 10)
    ZC_SETTING(int, screenTimeAlertWeekendHours, ScreenTimeAlertWeekendHours, 4)
    ZC_SETTING(bool, shareEvents, ShareEvents, false)

    // Updater and cloud account
    ZC_SETTING(int, updateMethod, UpdateMethod, 0)
    ZC_SETTING(int, updateChannel, UpdateChannel, 0)
    ZC_SETTING(QString, whatsNew, WhatsNew, QString())
    Q_PROPERTY(QString latestVersion READ latestVersion WRITE setLatestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(bool isCheckingUpdate READ isCheckingUpdate WRITE setCheckingUpdate NOTIFY isCheckingUpdateChanged)
    ZC_PLAIN(bool, isUpdateDownloading, UpdateDownloading, false)
    ZC_PLAIN(bool, isUpdateInstalling, UpdateInstalling, false)
    ZC_PLAIN(bool, isUpdateReady, UpdateReady, false)
    Q_PROPERTY(QString parseServerUsername READ parseServerUsername WRITE setParseServerUsername NOTIFY parseServerUsernameChanged)
    Q_PROPERTY(QString parseServerPassword READ parseServerPassword WRITE setParseServerPassword NOTIFY parseServerPasswordChanged)
    Q_PROPERTY(bool parseServerLockedMode READ parseServerLockedMode WRITE setParseServerLockedMode NOTIFY parseServerLockedModeChanged)

public:
    static constexpr int kSettingsVersion = 42;
    // The timed update checks: a minute and an hour after the settings are
    // read, then every six hours; all on the steady clock.
    static constexpr int kFirstCheckAfterMs = 60 * 1000;
    static constexpr int kSecondCheckAfterMs = 3600 * 1000;
    static constexpr int kCheckIntervalMs = 6 * 60 * 60 * 1000;
    // A pending update found at start-up is offered this long after it.
    static constexpr int kPendingNoticeDelayMs = 5000;

    explicit ControllerSettings(QObject *parent = nullptr);
    ~ControllerSettings() override;

    static void registerQml();

    // Where the product site and the installer storage are; tests point them
    // at a stand-in. Takes effect for controllers created afterwards.
    static void setUpdateAddresses(const QUrl &site, const QUrl &installerStorage);
    static QUrl siteAddress();
    static QUrl installerStorageAddress();
    // Replaces the pkexec launcher (the platform's runner, or a test's).
    void setAdminLauncher(std::unique_ptr<AdminLauncher> launcher);

    // The settings string
    QString save() const;
    void load(const QString &text, bool unused = false);

    // The master-password protection of the main window; never null.
    PlanProtectionHandler *accessProtection() const { return m_accessProtection; }
    void setAccessProtection(PlanProtectionHandler *protection);
    // Whether the master password guards the hidden main window: a stored
    // password (Password) or a random text of some length (Random).
    Q_INVOKABLE bool isMasterPasswordSet() const;
    // The gate's test of a typed answer; the stored password itself never
    // leaves the controller.
    Q_INVOKABLE bool masterPasswordMatches(const QString &typed) const;

    bool protectProcess() const { return m_protectProcess; }
    void setProtectProcess(bool value);
    bool startOfWeekUserSet() const { return m_startOfWeekUserSet; }

    Q_INVOKABLE bool startupPolicyChanged(StartWithSystemPolicy::Type newPolicy);
    Q_INVOKABLE void openChangelog();
    Q_INVOKABLE void openChromeAddon();
    Q_INVOKABLE void openFirefoxAddon();

    // Cloud account
    QString parseServerUsername() const { return m_parseServerUsername; }
    QString parseServerPassword() const { return m_parseServerPassword; }
    bool parseServerLockedMode() const { return m_parseServerLockedMode; }
    QString parseServerUserObjectId() const { return m_userObjectId; }
    QString parseServerDeviceObjectId() const { return m_deviceObjectId; }
    int parseServerWorkingDaysOfWeek() const { return m_workingDaysOfWeek; }
    int parseServerWorkingStartTime() const { return m_workingStartTime; }
    int parseServerWorkingEndTime() const { return m_workingEndTime; }
    void setParseServerUsername(const QString &value);
    void setParseServerPassword(const QString &value);
    void setParseServerLockedMode(bool value);
    void setParseServerUserObjectId(const QString &value);
    void setParseServerDeviceObjectId(const QString &value);
    void setParseServerWorkingDaysOfWeek(const int &value);
    void setParseServerWorkingStartTime(const int &value);
    void setParseServerWorkingEndTime(const int &value);
    // Why the saved login cannot be kept (empty while the secret service works).
    QString passwordStoreError() const { return m_passwordStoreError; }
    // The saved password is still on its way from the secret service
    // (parseServerPasswordLoaded follows).
    bool parseServerPasswordPending() const { return m_passwordReadPending; }

    // Updater
    QString latestVersion() const { return m_latestVersion; }
    void setLatestVersion(const QString &value);
    bool isCheckingUpdate() const;
    void setCheckingUpdate(bool value);
    Q_INVOKABLE void checkUpdates(bool force);
    Q_INVOKABLE void checkUpdates() { checkUpdates(false); }
    Q_INVOKABLE void downloadUpdate();
    Q_INVOKABLE void attemptUpdate();
    // Verifies the downloaded installer and runs it with administrator
    // rights. Returns at once: the event loop goes on while the prompt is
    // open. done follows with whether the installer was started, or why not.
    // A call while an earlier one's prompt is open asks nothing and is not answered.
    using UpdateDone = std::function<void(bool started, const QString &updateError)>;
    void installUpdate(UpdateDone done);
    bool isUpdatePromptOpen() const { return m_updatePromptOpen; }
    Q_INVOKABLE void abortRequest();
    void checkForUpdate();
    void updateVersionUrls();
    void fetchWhatsNew();
    QUrl versionUrl() const { return m_versionUrl; }
    QUrl installerUrl() const { return m_installerUrl; }
    QUrl digestUrl() const;
    static QString updateLogPath();
    // A dotted version text; null when it is not one.
    static QVersionNumber parseVersion(const QString &text);

public slots:
    void saveToSettings();
    void requestFinished(QNetworkReply *reply);

signals:
    void accessProtectionChanged();
    void protectProcessChanged();
    void startOfWeekUserSetChanged(bool startOfWeekUserSet);
    void latestVersionChanged();
    void isCheckingUpdateChanged();
    void parseServerUsernameChanged();
    void parseServerPasswordChanged();
    // The saved password has arrived (parseServerPassword holds it, empty when none).
    void parseServerPasswordLoaded();
    void parseServerLockedModeChanged();
    void error(const QString &message);
    void startUpdate();

private:
    friend struct ControllerSettingsFields;
    void connectSettingsString();
    void connectOwnSettingTypes();
    void setUpUpdater();
    void onUpdateChannelChanged();
    void checkUpdatesFrom(bool force, bool fromTimer);
    void loadCloudAccount();
    void readPassword();
    void passwordRead(bool reachable, const QString &stored, const QString &error, const QString &legacy);
    void storePassword(const QString &password, bool removeLegacyAfter);
    void handleVersionReply(QNetworkReply *reply);
    void handleInstallerReply(QNetworkReply *reply);
    void handleDigestReply(QNetworkReply *reply);
    void openSitePage(const QString &path);

    int m_settingsVersion = kSettingsVersion;
    bool m_reservedFlag = false;
    bool m_loading = false;
    bool m_protectProcess = true;
    bool m_startOfWeekUserSet = false;
    PlanProtectionHandler *m_accessProtection = nullptr;

    // Cloud account
    QSettings *m_parseFile = nullptr;
    AccountPasswordStore *m_passwordStore = nullptr;
    QString m_parseServerUsername;
    QString m_parseServerPassword;
    bool m_parseServerLockedMode = false;
    QString m_userObjectId;
    QString m_deviceObjectId;
    int m_workingDaysOfWeek = 127;
    int m_workingStartTime = 0;
    int m_workingEndTime = 1440;
    QString m_passwordStoreError;
    quint64 m_passwordRead = 0;
    bool m_passwordReadPending = false;

    // Updater
    QString m_latestVersion;
    bool m_isCheckingUpdate = false;
    bool m_lastCheckForced = false;
    QUrl m_versionUrl;
    QUrl m_installerUrl;
    QNetworkAccessManager *m_network = nullptr;
    SteadyTimer *m_checkTimer = nullptr;
    // Replies are told apart by object, never by their final address.
    QNetworkReply *m_currentReply = nullptr;
    QPointer<QNetworkReply> m_versionReply;
    QPointer<QNetworkReply> m_notesReply;
    QPointer<QNetworkReply> m_installerReply;
    QPointer<QNetworkReply> m_digestReply;
    QMutex m_replyMutex;
    mutable QMutex m_checkMutex;
    std::unique_ptr<AdminLauncher> m_adminLauncher;
    bool m_updatePromptOpen = false;
};
