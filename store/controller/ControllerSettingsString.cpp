#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"

#include <QMetaEnum>
#include <QSettings>

namespace {

enum class Rule { IsOne, NotZero, Number, NumberNonZero };

// A bool switch of the settings string: its field, the version that
// introduced it and how an old or damaged field reads.
struct Switch
{
    int field;
    int fromVersion;
    Rule rule;
    bool ControllerSettings::*member;
};

int number(const QString &field)
{
    bool ok = false;
    const int n = field.toInt(&ok, 10);
    return ok ? n : 0;
}

bool readSwitch(const QString &field, Rule rule)
{
    switch (rule) {
    case Rule::IsOne: return field == QLatin1String("1");
    case Rule::NotZero: return field != QLatin1String("0");
    case Rule::Number: return number(field) != 0;
    case Rule::NumberNonZero: return number(field) != 0;
    }
    return false;
}

QString sw(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString policyWord(StartWithSystemPolicy::Type policy)
{
    switch (policy) {
    case StartWithSystemPolicy::CurrentUser: return QStringLiteral("Current");
    case StartWithSystemPolicy::AllUsers: return QStringLiteral("All");
    default: return QStringLiteral("None");
    }
}

} // namespace

// The switch table needs the private members; a friend-free way is a static
// accessor defined inside the class's own translation unit.
struct ControllerSettingsFields
{
    static const std::vector<Switch> &switches();
};

QString ControllerSettings::save() const
{
    qCDebug(lcControllerSettings) << "ControllerSettings Save: +";
    qCInfo(lcControllerSettings) << "saving updateMethod:" << m_updateMethod;
    qCInfo(lcControllerSettings) << "anonDataEnabled (tri-state):" << m_anonDataEnabled;

    QStringList f;
    f.reserve(67);
    f << QString::number(m_settingsVersion)            // 0
      << sw(m_isApplyForAllUsers)                      // 1
      << policyWord(m_startWithSystemPolicy)           // 2
      << QStringLiteral("1")                           // 3
      << m_latestVersion                               // 4
      << QStringLiteral("0")                           // 5
      << QString::number(m_notificationsSeparator)     // 6
      << QString::number(m_notificationsSeparatorAbove) // 7
      << QString::number(m_notificationsSeparatorBelow) // 8
      << sw(m_blockTaskManager)                        // 9
      << sw(m_blockCommandPrompt)                      // 10
      << sw(m_protectProcess)                          // 11
      << sw(m_startMinimized)                          // 12
      << sw(m_allowTimeToTypeUrl)                      // 13
      << sw(m_protectTerminalCommands)                 // 14
      << sw(m_protectZelmoraDirs)                      // 15
      << sw(m_blockBrowsersWithNoUrl)                  // 16
      << sw(m_forceBrowserActivation)                  // 17
      << sw(m_backupSettingsDaily)                     // 18
      << sw(m_importExport)                            // 19
      << sw(m_blockDateTimeChanges)                    // 20
      << sw(m_blockUsersGroups)                        // 21
      << sw(m_checkBackgroundProcesses)                // 22
      << sw(m_protectUninstall)                        // 23
      << sw(m_protectSwitchUser)                       // 24
      << sw(m_reservedFlag)                            // 25
      << sw(m_protectStatistics)                       // 26
      << m_accessProtection->save()    // 27
      << sw(m_trackApps)                               // 28
      << sw(m_trackWeb)                                // 29
      << sw(m_checkInactiveApps)                       // 30
      << sw(m_protectInstall)                          // 31
      << sw(m_protectClipboard)                        // 32
      << QStringLiteral("1")                           // 33
      << sw(m_alwaysProtectStartup)                    // 34
      << sw(m_protectSuspending)                       // 35
      << sw(m_disableCommandPrompt)                    // 36
      << sw(m_protectSettings)                         // 37
      << sw(m_militaryTime)                            // 38
      << sw(m_checkSecondaryBrowser)                   // 39
      << sw(m_checkMinimizedBrowser)                   // 40
      << sw(m_blockBrowsersAsFallback)                 // 41
      << sw(m_assumeWebsitesWithNoUrl)                 // 42
      << sw(m_reloadBrowsersWithNoUrl)                 // 43
      << QStringLiteral("0")                           // 44
      << sw(m_includeBlankUrl)                         // 45
      << sw(m_aggressiveMode)                          // 46
      << sw(m_protectSignOut)                          // 47
      << sw(m_trackIncognito)                          // 48
      << sw(m_protectUninstallers)                     // 49
      << sw(m_internalClock)                           // 50
      << sw(m_blockPCSettings)                         // 51
      << sw(m_updateMethod != 0)                       // 52
      << QString::number(m_nextDayOffsetHours)         // 53
      << sw(m_blockBrowserIfNoAddon)                   // 54
      << sw(m_cacheWebsites)                           // 55
      << sw(m_overrideUrls)                            // 56
      << sw(m_blockBrowsersSecondary)                  // 57
      << sw(m_showDeleteBlockMethod)                   // 58
      << sw(m_trackBackgroundWins)                     // 59
      << sw(m_blockRenamedBrowserWindow)               // 60
      << sw(m_selectiveShowTimers)                     // 61
      << QString::number(m_maxNumPlans)                // 62
      << QStringLiteral("0")                           // 63
      << sw(m_protectPowerShellHistory)                // 64
      << sw(m_protectGuestAccount)                     // 65
      << sw(m_blockBrowserIfNoAccessibility);          // 66

    QString text;
    for (const QString &field : f)
        text += field + SettingsManager::SEPARATOR_LVL_1;
    return text;
}

void ControllerSettings::load(const QString &text, bool)
{
    qCDebug(lcControllerSettings) << "ControllerSettings Load: +";
    m_loading = true;

    loadCloudAccount();

    if (text.isEmpty()) {
        qCInfo(lcControllerSettings) << "Settings data is empty";
        m_loading = false;
        return;
    }

    const QStringList parts = text.split(SettingsManager::SEPARATOR_LVL_1, Qt::KeepEmptyParts);
    int version = 0;
    int offset = 0; // part index = field + offset
    bool hasProtection = true;
    if (parts.size() == 12) {
        offset = -1;
        hasProtection = false;
    } else {
        version = qBound(0, number(parts.at(0)), kSettingsVersion);
    }
    qCDebug(lcControllerSettings).noquote() << "ControllerSettings Load: loading version:"
                                            << QMetaEnum::fromType<Controller::Version>().valueToKey(version);

    // A field the list does not hold is absent: the property keeps its value.
    auto field = [&](int k, QString *out) {
        const int at = k + offset;
        if (at < 0 || at >= parts.size())
            return false;
        *out = parts.at(at);
        return true;
    };
    QString v;
    auto readBool = [&](int k, Rule rule, bool &member) {
        if (field(k, &v))
            member = readSwitch(v, rule);
    };
    auto readInt = [&](int k, int &member) {
        if (field(k, &v))
            member = number(v);
    };

    readBool(1, Rule::IsOne, m_isApplyForAllUsers);
    m_startWithSystemPolicy = StartWithSystemPolicy::CurrentUser;
    checkForUpdate();

    readInt(6, m_notificationsSeparator);
    readInt(7, m_notificationsSeparatorAbove);
    readInt(8, m_notificationsSeparatorBelow);
    readBool(9, Rule::IsOne, m_blockTaskManager);
    readBool(10, Rule::IsOne, m_blockCommandPrompt);
    readBool(11, Rule::NotZero, m_protectProcess);
    readBool(12, Rule::NotZero, m_startMinimized);
    qCInfo(lcControllerSettings) << (m_startMinimized ? "Start Minimized" : "Start in Foreground (Not Minimized)");

    if (version >= 1)
        m_allowTimeToTypeUrl = true;
    // Fields up to 26, each from its version; in the layout of every version
    // a present field keeps its number, the protection string follows them.
    int protectionAt = 13;
    for (const Switch &s : ControllerSettingsFields::switches()) {
        if (s.field > 26 || version < s.fromVersion)
            continue;
        readBool(s.field, s.rule, this->*s.member);
        ++protectionAt;
    }
    if (version >= 1)
        ++protectionAt; // field 13, read as always true
    if (hasProtection && field(protectionAt, &v))
        m_accessProtection->load(v);

    if (version >= 10) {
        for (const Switch &s : ControllerSettingsFields::switches()) {
            if (s.field < 28 || version < s.fromVersion)
                continue;
            readBool(s.field, s.rule, this->*s.member);
            if (s.field == 42 && version >= 21 && field(43, &v))
                m_reloadBrowsersWithNoUrl = m_blockBrowsersWithNoUrl || v == QLatin1String("1");
        }
        if (version >= 29 && field(52, &v)) {
            qCDebug(lcControllerSettings).noquote() << "updateMethod:" << v;
            m_updateMethod = number(v);
        }
        if (version >= 30)
            readInt(53, m_nextDayOffsetHours);
        if (version >= 39)
            readInt(62, m_maxNumPlans);
        if (version >= 40 && field(63, &v)) {
            m_shareEvents = v == QLatin1String("1");
            QSettings native; // the platform's store for the organisation and application
            if (!native.contains(QStringLiteral("AnonymousData/preference"))) {
                m_anonDataEnabled = m_shareEvents ? 1 : 0;
                native.setValue(QStringLiteral("AnonymousData/preference"), m_anonDataEnabled);
                qCInfo(lcControllerSettings) << "Migrated old shareEvents to AnonymousData/preference:"
                                             << m_anonDataEnabled;
            }
        }
    }

    m_loading = false;
    qCDebug(lcControllerSettings) << "ControllerSettings Load: -";
}

const std::vector<Switch> &ControllerSettingsFields::switches()
{
    using C = ControllerSettings;
    // Order of the fields; 13 (always true), 27 (protection), 33, 43, 44 and
    // the numbers are read apart.
    static const std::vector<Switch> table = {
        {14, 1, Rule::IsOne, &C::m_protectTerminalCommands},
        {15, 2, Rule::IsOne, &C::m_protectZelmoraDirs},
        {16, 2, Rule::IsOne, &C::m_blockBrowsersWithNoUrl},
        {17, 2, Rule::IsOne, &C::m_forceBrowserActivation},
        {18, 2, Rule::IsOne, &C::m_backupSettingsDaily},
        {19, 3, Rule::NotZero, &C::m_importExport},
        {20, 4, Rule::IsOne, &C::m_blockDateTimeChanges},
        {21, 4, Rule::IsOne, &C::m_blockUsersGroups},
        {22, 4, Rule::IsOne, &C::m_checkBackgroundProcesses},
        {23, 5, Rule::IsOne, &C::m_protectUninstall},
        {24, 6, Rule::IsOne, &C::m_protectSwitchUser},
        {25, 7, Rule::IsOne, &C::m_reservedFlag},
        {26, 8, Rule::IsOne, &C::m_protectStatistics},
        {28, 10, Rule::NotZero, &C::m_trackApps},
        {29, 10, Rule::NotZero, &C::m_trackWeb},
        {30, 11, Rule::NotZero, &C::m_checkInactiveApps},
        {31, 11, Rule::IsOne, &C::m_protectInstall},
        {32, 11, Rule::IsOne, &C::m_protectClipboard},
        {34, 13, Rule::IsOne, &C::m_alwaysProtectStartup},
        {35, 14, Rule::IsOne, &C::m_protectSuspending},
        {36, 15, Rule::IsOne, &C::m_disableCommandPrompt},
        {37, 16, Rule::NotZero, &C::m_protectSettings},
        {38, 17, Rule::IsOne, &C::m_militaryTime},
        {39, 18, Rule::NotZero, &C::m_checkSecondaryBrowser},
        {40, 18, Rule::IsOne, &C::m_checkMinimizedBrowser},
        {41, 19, Rule::IsOne, &C::m_blockBrowsersAsFallback},
        {42, 20, Rule::IsOne, &C::m_assumeWebsitesWithNoUrl},
        {45, 23, Rule::IsOne, &C::m_includeBlankUrl},
        {46, 24, Rule::IsOne, &C::m_aggressiveMode},
        {47, 25, Rule::IsOne, &C::m_protectSignOut},
        {48, 26, Rule::IsOne, &C::m_trackIncognito},
        {49, 27, Rule::IsOne, &C::m_protectUninstallers},
        {50, 28, Rule::IsOne, &C::m_internalClock},
        {51, 28, Rule::IsOne, &C::m_blockPCSettings},
        {54, 31, Rule::NumberNonZero, &C::m_blockBrowserIfNoAddon},
        {55, 32, Rule::NumberNonZero, &C::m_cacheWebsites},
        {56, 33, Rule::NotZero, &C::m_overrideUrls},
        {57, 34, Rule::IsOne, &C::m_blockBrowsersSecondary},
        {58, 35, Rule::IsOne, &C::m_showDeleteBlockMethod},
        {59, 36, Rule::IsOne, &C::m_trackBackgroundWins},
        {60, 37, Rule::IsOne, &C::m_blockRenamedBrowserWindow},
        {61, 38, Rule::NotZero, &C::m_selectiveShowTimers},
        {64, 41, Rule::NotZero, &C::m_protectPowerShellHistory},
        {65, 41, Rule::IsOne, &C::m_protectGuestAccount},
        {66, 42, Rule::IsOne, &C::m_blockBrowserIfNoAccessibility},
    };
    return table;
}
