// Setting types, file names, folders and the small identity functions of the store.
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QStandardPaths>

#include <mutex>

namespace {

struct TypeEntry
{
    int type;
    const char *name;
    const char *group;
    const char *key;
};

// Number, log name, group, key. The file follows from isAiCoachSetting.
constexpr TypeEntry kTypes[] = {
    {3, "PLAN", "Focus plan", "Plans"},
    {4, "PLANS", "Focus plan", "Plans"},
    {5, "PREDEFINED_APPS_HANDLERS", "Predefined", "Apps"},
    {6, "PREDEFINED_SITES_HANDLERS", "Predefined", "Sites"},
    {9, "STATISTIC_FIRST_USAGE", "Statistic", "First Usage"},
    {10, "BREAKS", "Breaks", "Common"},
    {11, "TOOLS", "Tools", "Common"},
    {12, "NOTIFICATIONS", "Notifications", "Common"},
    {13, "COMMON_MAIN_WINDOW_SIZE", "Common", "MainWindowSize"},
    {14, "COMMON_MAIN_WINDOW_POINT", "Common", "MainWindowPoint"},
    {15, "COMMON_MAIN_WINDOW_MAXIMIZED", "Common", "MainWindowMaximized"},
    {16, "COMMON_DEVICE_ID", "Common", "DeviceID"},
    {17, "COMMON_DISPLAY_WATCHER_INFO", "Common", "DisplayWatcherInfo"},
    {18, "COMMON_FONT_SCALE", "Common", "FontScale"},
    {19, "PARSE_SERVER_UPDATED_AT_MAP", "ParseServer", "UpdatedAtMap"},
    {20, "COMMON_NIGHT_MODE", "Common", "NightMode"},
    {21, "COMMON_APP_DISPLAY_NAME", "Common", "AppDisplayName"},
    {22, "COMMON_ENTERPRISE_MODE", "Common", "EnterpriseMode"},
    {23, "COMMON_SINGLE_SIGN_ON", "Common", "SingleSignOn"},
    {24, "COMMON_SIGN_ON_MODE", "Common", "SignOnMode"},
    {25, "IMPORTED_PLANS_KALVOREN", "Imported_Plan_Examples", "Kalvoren"},
    {26, "COMMON_EMERGENCY_CODES", "Support", "EC"},
    {28, "ANONYMOUS_DATA_PREFERENCE", "AnonymousData", "preference"},
    {29, "SCREEN_TIME_ALERT_ENABLED", "ScreenTimeAlert", "enabled"},
    {30, "SCREEN_TIME_ALERT_WEEKDAY_HOURS", "ScreenTimeAlert", "weekdayHours"},
    {31, "SCREEN_TIME_ALERT_WEEKEND_HOURS", "ScreenTimeAlert", "weekendHours"},
    {32, "AI_COACH_AUTO_FREQUENCY", "AICoach", "autoFrequency"},
    {33, "AI_COACH_LAST_AUTO_REPORT_DATE", "AICoach", "lastAutoReportDate"},
    {34, "AI_COACH_PENDING_HEADLINE", "AICoach", "pendingHeadline"},
    {35, "ANONYMOUS_DATA_DEVICE_ID", "AnonymousData", "deviceId"},
    {36, "ANONYMOUS_DATA_CACHED_TOKEN", "AnonymousData", "cachedAnonymousToken"},
    {37, "ANONYMOUS_DATA_INCLUDE_PLANS", "AnonymousData", "includePlans"},
    {38, "ANONYMOUS_DATA_GENERALISE_DATA", "AnonymousData", "generaliseData"},
    {39, "ANONYMOUS_DATA_COACH_CONTEXT", "AnonymousData", "coachContext"},
    {40, "AI_COACH_WINDOW_GEOMETRY", "AICoach", "windowGeometry"},
    {41, "AI_COACH_NOTIF_POSITION", "AICoach", "notifPosition"},
    {42, "AI_COACH_REPORTS_USED_TODAY", "AICoach", "reportsUsedToday"},
    {43, "AI_COACH_REPORTS_USED_DATE", "AICoach", "reportsUsedDate"},
    {47, "EMAIL_SUBSCRIBE_DISMISSED_AT", "EmailSubscribe", "dismissedAt"},
    {48, "EMAIL_SUBSCRIBE_STATUS", "EmailSubscribe", "status"},
    {49, "BETA_TESTER_CACHED", "License", "betaTesterCached"},
    {51, "ONBOARDING_COMPLETED", "Onboarding", "completed"},
    {52, "PENDING_CLOUD_DELETES", "Cloud", "pendingDeletes"},
    {53, "UPDATE_CHANNEL", "Updates", "channel"},
    {54, "PENDING_UPDATE_VERSION", "Updates", "pendingVersion"},
    {55, "SKIPPED_UPDATE_VERSION", "Updates", "skippedVersion"},
    {56, "AI_COACH_DAILY_REPORT_LIMIT", "AICoach", "dailyReportLimit"},
    {57, "COMMON_START_OF_WEEK", "Common", "StartOfWeek"},
    {58, "COMMON_LOCALE", "Common", "Locale"},
    {59, "AI_COACH_PENDING_HEADLINE_DATE", "AICoach", "pendingHeadlineDate"},
    {60, "AI_COACH_LAST_READ_REPORT_DATE", "AICoach", "lastReadReportDate"},
    {61, "SUPPORT_PENDING_REQUEST", "Support", "PendingSupportRequest"},
    {62, "APPROVAL_PENDING_REQUESTS", "Approval", "PendingApprovalRequests"},
    {63, "MIGRATION_SHORT_URL_MATCH", "Migration", "ShortUrlMatch"},
    {64, "PLAN_WIZARD_PROPOSED_EDITS", "Approval", "ProposedPlanEdits"},
    {65, "SUPPORT_STOP_REQUESTS_DISABLED", "Support", "StopRequestsDisabled"},
    {66, "PASSWORD_ATTEMPTS", "Protection", "PasswordAttempts"},
};

const QString kIniExtension = QStringLiteral(".ini");

QHash<int, QPair<QString, QString>> m_settingsMap;
std::once_flag g_mapFilled;

} // namespace

QString SettingsManager::SETTINGS_PATH;
QString SettingsManager::PARSE_PATH;
QString SettingsManager::STATISTICS_PATH;

void SettingsManager::prepareSettings()
{
    // Filled once; the asynchronous save may ask from a pooled thread.
    std::call_once(g_mapFilled, [] {
        for (const TypeEntry &e : kTypes)
            m_settingsMap.insert(e.type, qMakePair(QString::fromLatin1(e.group), QString::fromLatin1(e.key)));
    });
}

bool SettingsManager::isAiCoachSetting(int type)
{
    return type == 28 || (type >= 32 && type <= 43) || type == 59 || type == 60;
}

QString SettingsManager::settingKey(int type)
{
    prepareSettings();
    const auto it = m_settingsMap.constFind(type);
    if (it == m_settingsMap.constEnd())
        return QString();
    return it->first + QLatin1Char('/') + it->second;
}

QString SettingsManager::typeLogName(int type)
{
    const bool named = (type >= 3 && type <= 6) || (type >= 9 && type <= 26) || (type >= 47 && type <= 58 && type != 56);
    if (named) {
        for (const TypeEntry &e : kTypes) {
            if (e.type == type)
                return QString::fromLatin1(e.name);
        }
    }
    return QStringLiteral("Unknown Type (%1)").arg(type);
}

QString SettingsManager::getSettingsFileName() { return QStringLiteral("/settings") + kIniExtension; }
QString SettingsManager::getAiCoachFileName() { return QStringLiteral("/aicoach") + kIniExtension; }
QString SettingsManager::getSyncFileName() { return QStringLiteral("/sync") + kIniExtension; }
QString SettingsManager::getLocalFileName() { return QStringLiteral("/local") + kIniExtension; }
QString SettingsManager::getParseFileName() { return QStringLiteral("/parse") + kIniExtension; }

QString SettingsManager::appDataPath()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString organisation = QCoreApplication::organizationName();
    if (!organisation.isEmpty())
        path.remove(QLatin1Char('/') + organisation, Qt::CaseSensitive);
    return path;
}

QString SettingsManager::allUsersPath()
{
    // One folder serves both on this platform; the recovery still tries it first.
    return appDataPath();
}

QString SettingsManager::updatePath()
{
    return appDataPath() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".bin");
}

QString SettingsManager::buildVersionString()
{
    return QCoreApplication::applicationVersion();
}

int SettingsManager::versionNumberFromString(const QString &version)
{
    const QString digits = version.split(QLatin1Char('.')).join(QString());
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    return ok ? number : 0;
}

int SettingsManager::buildVersionNumber()
{
    return versionNumberFromString(buildVersionString());
}

QString SettingsManager::machineName()
{
    return QSysInfo::machineHostName();
}

QString SettingsManager::userName()
{
    // Linux sessions set USER; USERNAME is only a fallback.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

QString SettingsManager::machineVersion()
{
    static const QString label = QStringLiteral("Windows_Unrecognized");
    return label;
}
