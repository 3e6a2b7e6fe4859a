#include "store/controller/ControllerSettings.h"

#include "model/QmlEnumHolder.h"
#include "platform/base/UtilsFunctions.h"
#include "store/controller/StoreQml.h"
#include "store/settings/SettingsManager.h"

#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QtQml/qqml.h>

Q_LOGGING_CATEGORY(lcControllerSettings, "zelmora.store.controller.controllersettings")

ControllerSettings::ControllerSettings(QObject *parent)
    : Controller(parent)
{
    setObjectName(QStringLiteral("controllerSettings"));

    m_accessProtection = new PlanProtectionHandler(this);
    emit accessProtectionChanged();

    m_isApplyForAllUsers = true;
    m_startMinimized = false;

    connectSettingsString();
    connectOwnSettingTypes();
    setUpUpdater();
}

ControllerSettings::~ControllerSettings() = default;

void ControllerSettings::registerQml()
{
    registerQmlEnumHolder(StartWithSystemPolicy::staticMetaObject, StoreQml::controllerSettingsUri, "startWithSystemPolicy");
    qRegisterMetaType<ControllerSettings *>("ControllerSettings*");
}

void ControllerSettings::connectSettingsString()
{
    // Every property the settings string carries writes it on change.
    const auto save = &ControllerSettings::saveToSettings;
    connect(this, &ControllerSettings::isApplyForAllUsersChanged, this, save);
    connect(this, &ControllerSettings::startWithSystemPolicyChanged, this, save);
    connect(this, &ControllerSettings::latestVersionChanged, this, save);
    connect(this, &ControllerSettings::notificationsSeparatorChanged, this, save);
    connect(this, &ControllerSettings::notificationsSeparatorAboveChanged, this, save);
    connect(this, &ControllerSettings::notificationsSeparatorBelowChanged, this, save);
    connect(this, &ControllerSettings::blockTaskManagerChanged, this, save);
    connect(this, &ControllerSettings::blockCommandPromptChanged, this, save);
    connect(this, &ControllerSettings::protectProcessChanged, this, save);
    connect(this, &ControllerSettings::startMinimizedChanged, this, save);
    connect(this, &ControllerSettings::allowTimeToTypeUrlChanged, this, save);
    connect(this, &ControllerSettings::protectTerminalCommandsChanged, this, save);
    connect(this, &ControllerSettings::protectZelmoraDirsChanged, this, save);
    connect(this, &ControllerSettings::blockBrowsersWithNoUrlChanged, this, save);
    connect(this, &ControllerSettings::forceBrowserActivationChanged, this, save);
    connect(this, &ControllerSettings::backupSettingsDailyChanged, this, save);
    connect(this, &ControllerSettings::importExportChanged, this, save);
    connect(this, &ControllerSettings::blockDateTimeChangesChanged, this, save);
    connect(this, &ControllerSettings::blockUsersGroupsChanged, this, save);
    connect(this, &ControllerSettings::checkBackgroundProcessesChanged, this, save);
    connect(this, &ControllerSettings::protectUninstallChanged, this, save);
    connect(this, &ControllerSettings::protectSwitchUserChanged, this, save);
    connect(this, &ControllerSettings::protectStatisticsChanged, this, save);
    connect(this, &ControllerSettings::trackAppsChanged, this, save);
    connect(this, &ControllerSettings::trackWebChanged, this, save);
    connect(this, &ControllerSettings::checkInactiveAppsChanged, this, save);
    connect(this, &ControllerSettings::protectInstallChanged, this, save);
    connect(this, &ControllerSettings::protectClipboardChanged, this, save);
    connect(this, &ControllerSettings::alwaysProtectStartupChanged, this, save);
    connect(this, &ControllerSettings::protectSuspendingChanged, this, save);
    connect(this, &ControllerSettings::disableCommandPromptChanged, this, save);
    connect(this, &ControllerSettings::protectSettingsChanged, this, save);
    connect(this, &ControllerSettings::militaryTimeChanged, this, save);
    connect(this, &ControllerSettings::checkSecondaryBrowserChanged, this, save);
    connect(this, &ControllerSettings::checkMinimizedBrowserChanged, this, save);
    connect(this, &ControllerSettings::blockBrowsersAsFallbackChanged, this, save);
    connect(this, &ControllerSettings::assumeWebsitesWithNoUrlChanged, this, save);
    connect(this, &ControllerSettings::reloadBrowsersWithNoUrlChanged, this, save);
    connect(this, &ControllerSettings::includeBlankUrlChanged, this, save);
    connect(this, &ControllerSettings::aggressiveModeChanged, this, save);
    connect(this, &ControllerSettings::protectSignOutChanged, this, save);
    connect(this, &ControllerSettings::trackIncognitoChanged, this, save);
    connect(this, &ControllerSettings::protectUninstallersChanged, this, save);
    connect(this, &ControllerSettings::internalClockChanged, this, save);
    connect(this, &ControllerSettings::blockPCSettingsChanged, this, save);
    connect(this, &ControllerSettings::updateMethodChanged, this, save);
    connect(this, &ControllerSettings::nextDayOffsetHoursChanged, this, save);
    connect(this, &ControllerSettings::blockBrowserIfNoAddonChanged, this, save);
    connect(this, &ControllerSettings::cacheWebsitesChanged, this, save);
    connect(this, &ControllerSettings::overrideUrlsChanged, this, save);
    connect(this, &ControllerSettings::blockBrowsersSecondaryChanged, this, save);
    connect(this, &ControllerSettings::showDeleteBlockMethodChanged, this, save);
    connect(this, &ControllerSettings::trackBackgroundWinsChanged, this, save);
    connect(this, &ControllerSettings::blockRenamedBrowserWindowChanged, this, save);
    connect(this, &ControllerSettings::selectiveShowTimersChanged, this, save);
    connect(this, &ControllerSettings::maxNumPlansChanged, this, save);
    connect(this, &ControllerSettings::protectPowerShellHistoryChanged, this, save);
    connect(this, &ControllerSettings::protectGuestAccountChanged, this, save);
    connect(this, &ControllerSettings::blockBrowserIfNoAccessibilityChanged, this, save);
    connect(m_accessProtection, &PlanProtectionHandler::changed, this, save);
}

namespace {
bool storedValue(SettingsManager::SETTINGS_SAVE_TYPE type, QVariant *value)
{
    *value = SettingsManager::instance()->load(type);
    return value->isValid() && !value->isNull();
}
} // namespace

void ControllerSettings::connectOwnSettingTypes()
{
    auto *store = SettingsManager::instance();
    QVariant v;
    if (storedValue(SettingsManager::ANONYMOUS_DATA_PREFERENCE, &v))
        m_anonDataEnabled = v.toInt();
    if (storedValue(SettingsManager::SCREEN_TIME_ALERT_ENABLED, &v))
        m_screenTimeAlertEnabled = v.toBool();
    if (storedValue(SettingsManager::SCREEN_TIME_ALERT_WEEKDAY_HOURS, &v))
        m_screenTimeAlertWeekdayHours = v.toInt();
    if (storedValue(SettingsManager::SCREEN_TIME_ALERT_WEEKEND_HOURS, &v))
        m_screenTimeAlertWeekendHours = v.toInt();
    if (storedValue(SettingsManager::AI_COACH_AUTO_FREQUENCY, &v))
        m_autoCoachFrequency = v.toInt();
    if (storedValue(SettingsManager::AI_COACH_NOTIF_POSITION, &v))
        m_aiCoachNotifPosition = v.toInt();
    if (storedValue(SettingsManager::COMMON_START_OF_WEEK, &v)) {
        m_startOfWeek = v.toInt();
        m_startOfWeekUserSet = true;
    } else {
        // Qt::Sunday is 7; the week days here count from Sunday = 0.
        m_startOfWeek = QLocale::system().firstDayOfWeek() % 7;
        m_startOfWeekUserSet = false;
    }
    if (UtilsFunctions::instance(false)->startOfWeek() != m_startOfWeek)
        UtilsFunctions::instance(false)->setStartOfWeek(m_startOfWeek);

    connect(this, &ControllerSettings::anonDataEnabledChanged, this,
            [store](int value) { store->save(SettingsManager::ANONYMOUS_DATA_PREFERENCE, value); });
    connect(this, &ControllerSettings::screenTimeAlertEnabledChanged, this,
            [store](bool value) { store->save(SettingsManager::SCREEN_TIME_ALERT_ENABLED, value); });
    connect(this, &ControllerSettings::screenTimeAlertWeekdayHoursChanged, this,
            [store](int value) { store->save(SettingsManager::SCREEN_TIME_ALERT_WEEKDAY_HOURS, value); });
    connect(this, &ControllerSettings::screenTimeAlertWeekendHoursChanged, this,
            [store](int value) { store->save(SettingsManager::SCREEN_TIME_ALERT_WEEKEND_HOURS, value); });
    connect(this, &ControllerSettings::autoCoachFrequencyChanged, this, [store](int value) {
        store->save(SettingsManager::AI_COACH_AUTO_FREQUENCY, value);
        if (value <= 0) {
            store->save(SettingsManager::AI_COACH_PENDING_HEADLINE, QVariant());
            store->save(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE, QVariant());
        }
    });
    connect(this, &ControllerSettings::aiCoachNotifPositionChanged, this,
            [store](int value) { store->save(SettingsManager::AI_COACH_NOTIF_POSITION, value); });
    connect(this, &ControllerSettings::startOfWeekChanged, this, [this, store](int value) {
        store->save(SettingsManager::COMMON_START_OF_WEEK, value);
        if (UtilsFunctions::instance(false)->startOfWeek() != value)
            UtilsFunctions::instance(false)->setStartOfWeek(value);
        m_startOfWeekUserSet = true;
        emit startOfWeekUserSetChanged(true);
    });
}

void ControllerSettings::saveToSettings()
{
    if (m_loading)
        return;
    SettingsManager::instance()->save(SettingsManager::TOOLS, save());
}

void ControllerSettings::setAccessProtection(PlanProtectionHandler *protection)
{
    if (!protection) {
        qCWarning(lcControllerSettings) << "The master-password protection cannot be removed; it stays as it is.";
        return;
    }
    // Always assigns and notifies, as the page expects; only the protection
    // in place writes the settings string.
    disconnect(m_accessProtection, &PlanProtectionHandler::changed, this, &ControllerSettings::saveToSettings);
    m_accessProtection = protection;
    connect(m_accessProtection, &PlanProtectionHandler::changed, this, &ControllerSettings::saveToSettings);
    emit accessProtectionChanged();
}

bool ControllerSettings::isMasterPasswordSet() const
{
    switch (m_accessProtection->type()) {
    case protectionType::Password:
        return !m_accessProtection->password().isEmpty();
    case protectionType::Random:
        return m_accessProtection->randomLength() != 0;
    case protectionType::Unprotected:
    case protectionType::Enforced:
        break;
    }
    return false;
}

bool ControllerSettings::masterPasswordMatches(const QString &typed) const
{
    const QString &stored = m_accessProtection->password();
    return m_accessProtection->type() == protectionType::Password && !stored.isEmpty() && typed == stored;
}

void ControllerSettings::setProtectProcess(bool value)
{
    qCDebug(lcControllerSettings) << "setProtectProcess" << value;
    if (m_protectProcess == value)
        return;
    m_protectProcess = value;
    emit protectProcessChanged();
}

bool ControllerSettings::startupPolicyChanged(StartWithSystemPolicy::Type newPolicy)
{
    qCInfo(lcControllerSettings).noquote() << "Saving startup policy: " + QString::number(int(newPolicy));
    setStartWithSystemPolicy(newPolicy);
    return true;
}

void ControllerSettings::openSitePage(const QString &path)
{
    QUrl url = siteAddress();
    url.setPath(url.path() + path);
    QDesktopServices::openUrl(url);
}

void ControllerSettings::openChangelog() { openSitePage(QStringLiteral("/desktop/changelog/")); }
void ControllerSettings::openChromeAddon() { openSitePage(QStringLiteral("/download/addons/chrome/")); }
void ControllerSettings::openFirefoxAddon() { openSitePage(QStringLiteral("/download/addons/firefox/")); }
