#pragma once

#include "model/PlanStrings.h"
#include "store/base/Separators.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcSettingsManager)

class QSettings;
class QTimer;
class SteadyTimer;

// The one store of every persistent setting: an INI store addressed by
// numbered setting types, with an outside-edit guard, backups, daily copies,
// an asynchronous plan save and the start-up recovery of a damaged file.
class SettingsManager : public QObject
{
    Q_OBJECT

public:
    // The numbers are the interface of every caller; the files hold group and key names.
    enum SETTINGS_SAVE_TYPE {
        PLAN = 3,
        PLANS = 4,
        PREDEFINED_APPS_HANDLERS = 5,
        PREDEFINED_SITES_HANDLERS = 6,
        STATISTIC_FIRST_USAGE = 9,
        BREAKS = 10,
        TOOLS = 11,
        NOTIFICATIONS = 12,
        COMMON_MAIN_WINDOW_SIZE = 13,
        COMMON_MAIN_WINDOW_POINT = 14,
        COMMON_MAIN_WINDOW_MAXIMIZED = 15,
        COMMON_DEVICE_ID = 16,
        COMMON_DISPLAY_WATCHER_INFO = 17,
        COMMON_FONT_SCALE = 18,
        PARSE_SERVER_UPDATED_AT_MAP = 19,
        COMMON_NIGHT_MODE = 20,
        COMMON_APP_DISPLAY_NAME = 21,
        COMMON_ENTERPRISE_MODE = 22,
        COMMON_SINGLE_SIGN_ON = 23,
        COMMON_SIGN_ON_MODE = 24,
        IMPORTED_PLANS_KALVOREN = 25,
        COMMON_EMERGENCY_CODES = 26,
        ANONYMOUS_DATA_PREFERENCE = 28,
        SCREEN_TIME_ALERT_ENABLED = 29,
        SCREEN_TIME_ALERT_WEEKDAY_HOURS = 30,
        SCREEN_TIME_ALERT_WEEKEND_HOURS = 31,
        AI_COACH_AUTO_FREQUENCY = 32,
        AI_COACH_LAST_AUTO_REPORT_DATE = 33,
        AI_COACH_PENDING_HEADLINE = 34,
        ANONYMOUS_DATA_DEVICE_ID = 35,
        ANONYMOUS_DATA_CACHED_TOKEN = 36,
        ANONYMOUS_DATA_INCLUDE_PLANS = 37,
        ANONYMOUS_DATA_GENERALISE_DATA = 38,
        ANONYMOUS_DATA_COACH_CONTEXT = 39,
        AI_COACH_WINDOW_GEOMETRY = 40,
        AI_COACH_NOTIF_POSITION = 41,
        AI_COACH_REPORTS_USED_TODAY = 42,
        AI_COACH_REPORTS_USED_DATE = 43,
        EMAIL_SUBSCRIBE_DISMISSED_AT = 47,
        EMAIL_SUBSCRIBE_STATUS = 48,
        BETA_TESTER_CACHED = 49,
        ONBOARDING_COMPLETED = 51,
        PENDING_CLOUD_DELETES = 52,
        UPDATE_CHANNEL = 53,
        PENDING_UPDATE_VERSION = 54,
        SKIPPED_UPDATE_VERSION = 55,
        AI_COACH_DAILY_REPORT_LIMIT = 56,
        COMMON_START_OF_WEEK = 57,
        COMMON_LOCALE = 58,
        AI_COACH_PENDING_HEADLINE_DATE = 59,
        AI_COACH_LAST_READ_REPORT_DATE = 60,
        SUPPORT_PENDING_REQUEST = 61,
        APPROVAL_PENDING_REQUESTS = 62,
        MIGRATION_SHORT_URL_MATCH = 63,
        PLAN_WIZARD_PROPOSED_EDITS = 64,
        SUPPORT_STOP_REQUESTS_DISABLED = 65,
        PASSWORD_ATTEMPTS = 66,
    };

    // The separators of the serialised strings, bound to the base library's
    // constants (references, so they are usable during static initialisation).
    static inline const QString &SEPARATOR_MAIN = Separators::MAIN;
    static inline const QString &SEPARATOR_SUB = Separators::SUB;
    static inline const QString &SEPARATOR_LVL_1 = Separators::LVL_1;
    static inline const QString &SEPARATOR_LVL_2 = Separators::LVL_2;
    static inline const QString &SEPARATOR_LVL_3 = Separators::LVL_3;
    static inline const QString &SEPARATOR_LVL_4 = Separators::LVL_4;
    static inline const QString &SEPARATOR_LVL_TIMELINE = Separators::LVL_TIMELINE;
    static inline const QString &SEPARATOR_LVL_STATISTIC = Separators::LVL_STATISTIC;
    static inline const QString &SEPARATOR_LVL_PROTECTION = Separators::LVL_PROTECTION;

    // Decided by the first load; empty before.
    static QString SETTINGS_PATH;
    static QString PARSE_PATH;
    static QString STATISTICS_PATH;

    // Set by the protection migration; the plan string reader raises unprotected
    // skip-break, pause and allowlist protections to enforced while it is set.
    // One flag: the reader's own.
    static inline bool &s_migrateProtectionToEnforced = PlanStrings::s_migrateProtectionToEnforced;

    // The plan string reader and the list converters live with the plans.
    static QPointer<Plan> createPlanFromString(const QString &data, QObject *parent, bool importMode)
    {
        return PlanStrings::createPlanFromString(data, parent, importMode);
    }
    static QStringList parsePlansToStringList(const QList<Plan *> &plans)
    {
        return PlanStrings::parsePlansToStringList(plans);
    }
    static QList<QPointer<Plan>> parsePlansFromStringList(const QList<QVariant> &items, QObject *parent, bool importFlag,
                                                         bool &imported)
    {
        return PlanStrings::parsePlansFromStringList(items, parent, importFlag, imported);
    }
    static QStringList parsePredefinedGroupsToStringList(const QList<TargetListHandler *> &groups)
    {
        return PlanStrings::parsePredefinedGroupsToStringList(groups);
    }
    static QList<TargetListHandler *> parsePredefinedGroupsFromStringList(const QList<QVariant> &items, QObject *parent)
    {
        return PlanStrings::parsePredefinedGroupsFromStringList(items, parent);
    }

    static SettingsManager *instance();
    ~SettingsManager() override;

    // Types, files and identity
    static void prepareSettings();
    static bool isAiCoachSetting(int type);
    // "Group/Key" of a type, empty for a number without a setting.
    static QString settingKey(int type);
    static QString typeLogName(int type);
    static QString getSettingsFileName();
    static QString getAiCoachFileName();
    static QString getSyncFileName();
    static QString getLocalFileName();
    static QString getParseFileName();
    static QString appDataPath();
    static QString allUsersPath();
    static QString updatePath();
    static QString buildVersionString();
    static int buildVersionNumber();
    static int versionNumberFromString(const QString &version);
    static QString machineName();
    static QString userName();
    static QString machineVersion();

    // Load and save
    QVariant load(SETTINGS_SAVE_TYPE type, const QVariant &defaultValue = QVariant(), QObject *parent = nullptr);
    void save(SETTINGS_SAVE_TYPE type, const QVariant &value);
    // The number of this save, as its completion signal names it.
    quint64 savePlansAsync(QStringList planStrings);
    // Every plan save issued so far skips its write: for a caller about to
    // replace the settings file, whose plans supersede the queued lists.
    void supersedePendingPlanSaves();
    // The stored plan list with the entry of this uuid replaced by planString;
    // writes nothing.
    static QStringList updatePlan(const QString &uuid, const QString &planString);
    void migrateProtectionUndefinedToEnforced();
    void migrateAiCoachSettings();

    // Outside-edit guard and backups
    static void setProtectSettings(bool on);
    static void setDailyBackupSettings(bool on);
    static bool protectSettings();
    static bool dailyBackupSettings();
    bool restoreSettingsIfModified();
    Q_INVOKABLE void checkSettingsFileTick();
    void backupSettings();
    Q_INVOKABLE void dailySettingsBackup();
    static void clearBackupsForUpdate();
    static void createDefaultSettingsFile();
    // The persistent copy of a settings folder, in the user's cache folder and
    // named after the settings folder; programData picks the copy of a shared
    // settings folder. Without arguments: the copy of the folder in use.
    static QString persistentBackupPath(const QString &folder, bool programData);
    static QString persistentBackupPath();
    // Where earlier versions kept it: the temporary folder, named per user only.
    static QString legacyPersistentBackupPath(bool programData);
    // Beside the persistent copy while settings.ini was written without the
    // copy following it (protection off): the copy may lack what the user
    // changed since, so it is no measure of plans lost.
    static QString persistentBackupBehindPath();
    // Beside the persistent copy: the digests of its protected plans.
    static QString persistentRecordPath();

    // Start-up recovery
    bool initializeAndVerifyPaths();

    // Converts the value saved under PLANS (or a predefined-group type) into its
    // string list; false when the value cannot be converted. Without a converter
    // only string lists are accepted, so nothing is ever saved as an empty list by
    // mistake.
    using ListConverter = std::function<bool(const QVariant &value, QStringList &out)>;
    static void setPlanListConverter(ListConverter converter);
    static void setGroupListConverter(ListConverter converter);

    // Bytes free on the file system of a folder; replaceable for tests.
    using FreeSpaceProbe = std::function<qint64(const QString &folder)>;
    static void setFreeSpaceProbe(FreeSpaceProbe probe);
    static qint64 bytesAvailableFor(const QString &folder);

signals:
    // One per asynchronous plan save, with the number savePlansAsync gave it;
    // ok is false when the write failed. A save that a newer one made needless
    // is reported as done: the newer list holds what it carried.
    void plansAsyncSaveCompleted(bool ok, quint64 sequence);

private:
    SettingsManager();
    void ensureStarted();
    bool writePlanStrings(const QStringList &planStrings, quint64 sequence);
    // The digests of the protected plans, written with the plan list into
    // the same settings object, so the file never holds one without the other.
    void writePlanRecord(QSettings &settings, const QStringList &planStrings);
    // The plan strings and their record into that settings file, kept
    // private; whether they were written.
    bool storePlanStrings(const QString &path, const QStringList &planStrings);
    bool repairDamagedSettingsFile();
    // Start-up: a protected plan changed while the program was off brings the
    // program's own last settings back; a plan string the file cannot read is
    // taken from a copy that can.
    bool restorePlansEditedWhileOff();
    bool repairUnreadablePlans();
    void refreshBackups(bool persistentToo);
    // Gives the settings file the record of the plans it holds, unless it has it.
    void sealPlanRecord();
    void waitForAsyncSaves();

    SteadyTimer *m_fileCheckTimer = nullptr;
    QTimer *m_backupTimer = nullptr;
    std::atomic<bool> m_saving{false};
    // Sequence numbers of plan-list writes: a write never replaces a newer one.
    std::atomic<quint64> m_lastIssuedSequence{0};
    quint64 m_lastWrittenSequence = 0; // under the store mutex
    std::atomic<int> m_pendingAsyncSaves{0};
};
