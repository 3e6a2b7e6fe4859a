// Start-up: choosing the settings folder, bringing back a missing or damaged
// settings file from the best copy, and the one-time migrations.
#include "SettingsManager.h"

#include "PlanDigests.h"
#include "SettingsFiles.h"
#include "SettingsState.h"

#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "platform/base/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSettings>
#include <QSet>
#include <QThread>

#include <algorithm>

using namespace SettingsState;

namespace {

const QString kPreUpdateName = QStringLiteral("/pre_update.bak");
const QString kBackupFolderName = QStringLiteral("/backup");
constexpr qint64 kDamageCheckSize = 3000;

// Usable for bringing back a missing file: there, and more than 500 bytes.
bool isUsableCopy(const QString &path)
{
    return SettingsFiles::fileSize(path) > kSmallestRealSettingsFile;
}

bool hasCommonKeys(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    return settings.contains(QStringLiteral("Common/NightMode")) || settings.contains(QStringLiteral("Common/DisplayWatcherInfo"));
}

// A copy that is a settings file, not some other content: it parses and has
// one of the keys every real settings file carries, or holds the plans (a
// file the program made on a new installation may have no Common key yet).
bool looksLikeSettingsFile(const QString &path)
{
    if (!QFileInfo(path).isFile() || !SettingsFiles::parsesAsIni(path))
        return false;
    const QSettings settings(path, QSettings::IniFormat);
    return hasCommonKeys(path) || settings.contains(SettingsManager::settingKey(SettingsManager::PLANS));
}

QStringList storedPlanStrings(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(SettingsManager::settingKey(SettingsManager::PLANS));
    return value.typeId() == QMetaType::QString ? QStringList{value.toString()} : value.toStringList();
}

using PlanDigests::planIdOf;

// The first fields (the uuids) of the stored plan strings.
QSet<QString> storedPlanIds(const QString &path)
{
    QSet<QString> ids;
    for (const QString &plan : storedPlanStrings(path))
        ids.insert(planIdOf(plan));
    return ids;
}

// The plan strings of a file as the plan reader sees them.
struct StoredPlans
{
    QStringList strings;
    QHash<QString, QString> readable; // id -> string, for the strings that read
    QHash<QString, QString> names;
    QSet<QString> protectedIds; // standby or active protection set

    static StoredPlans of(const QString &path)
    {
        StoredPlans plans;
        if (!QFileInfo(path).isFile() || !SettingsFiles::parsesAsIni(path))
            return plans;
        plans.strings = storedPlanStrings(path);
        QObject owner;
        for (const QString &text : std::as_const(plans.strings)) {
            const QPointer<Plan> plan = PlanStrings::createPlanFromString(text, &owner, false);
            if (!plan)
                continue;
            const QString id = planIdOf(text);
            plans.readable.insert(id, text);
            plans.names.insert(id, plan->name());
            if (plan->protectionStandby()->type() != protectionType::Unprotected
                || plan->protectionActive()->type() != protectionType::Unprotected)
                plans.protectedIds.insert(id);
        }
        return plans;
    }
};

// The temporary folder is shared: a copy there counts only when it is a plain
// file of this user.
bool isUsablePersistentCopy(const QString &path)
{
    return SettingsFiles::isOwnRegularFile(path);
}

// The file holds the beginning of the persistent copy and less than all of it.
bool isCutShortCopyOf(const QString &path, const QString &persistent)
{
    if (!isUsablePersistentCopy(persistent))
        return false;
    const qint64 size = SettingsFiles::fileSize(path);
    const qint64 copySize = SettingsFiles::fileSize(persistent);
    if (size < 0 || size >= copySize)
        return false;
    QFile file(path);
    QFile copy(persistent);
    if (!file.open(QIODevice::ReadOnly) || !copy.open(QIODevice::ReadOnly))
        return false;
    return copy.read(size) == file.readAll();
}

// The file lacks plans that the persistent copy holds, and the copy has
// followed every write of the program (it does not while protection is off).
bool losesPlansOf(const QString &path, const QString &persistent)
{
    if (!isUsablePersistentCopy(persistent) || !SettingsFiles::parsesAsIni(persistent)
        || SettingsFiles::isOwnRegularFile(SettingsManager::persistentBackupBehindPath()))
        return false;
    const QSet<QString> kept = storedPlanIds(path);
    const QSet<QString> backedUp = storedPlanIds(persistent);
    for (const QString &id : backedUp) {
        if (!kept.contains(id))
            return true;
    }
    return false;
}

// The copy an earlier version kept in the temporary folder is read once: it
// stands in for the folder's own copy when the folder has lost its settings
// file and has no copy of its own yet, or when it holds the file's plans (the
// file is then the earlier version's own write, no outside edit), and is
// removed either way.
void adoptLegacyPersistentCopy(const QString &folder, bool programData)
{
    const QString legacy = SettingsManager::legacyPersistentBackupPath(programData);
    if (!isUsablePersistentCopy(legacy))
        return;
    const QString copy = SettingsManager::persistentBackupPath(folder, programData);
    const QString file = folder + SettingsManager::getSettingsFileName();
    const bool fileMissing = !QFileInfo::exists(file);
    if ((fileMissing && SettingsFiles::pathIsFree(copy))
        || (!fileMissing && SettingsFiles::parsesAsIni(legacy) && storedPlanStrings(legacy) == storedPlanStrings(file)
            && (SettingsFiles::pathIsFree(copy) || SettingsFiles::isOwnRegularFile(copy)))) {
        PrivateFiles::makePrivateFolder(QFileInfo(copy).absolutePath());
        if (!SettingsFiles::copyAtomically(legacy, copy, nullptr, true))
            return;
    }
    QFile::remove(legacy);
}

// Day folders of a backup folder, newest first.
QStringList dailyCopyFolders(const QString &backupFolder)
{
    QDir dir(backupFolder);
    if (!dir.exists())
        return {};
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
}

bool copyIntoPlace(const QString &from, const QString &folder)
{
    PrivateFiles::makePrivateFolder(folder);
    return SettingsFiles::copyAtomically(from, folder + SettingsManager::getSettingsFileName());
}

// A crash can leave the lock files of the INI layer behind. It takes an empty
// one (the process died between creating and filling it) for a live lock until
// it is 30 s old, and one that names our own pid (reused after a restart) for
// a lock held by us: either would stall every write of that file for so long.
void removeStaleLockFiles(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.ini.lock")}, QDir::Files | QDir::Hidden);
    QList<QFileInfo> empty;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (file.size() == 0) {
            empty << QFileInfo(path);
            continue;
        }
        if (file.readLine().trimmed().toLongLong() == QCoreApplication::applicationPid()) {
            file.close();
            if (QFile::remove(path))
                qCInfo(lcSettingsManager) << "Removed stale settings lock file:" << path;
        }
    }
    if (empty.isEmpty())
        return;
    // A live process fills its lock file right after creating it.
    QThread::msleep(100);
    for (const QFileInfo &before : std::as_const(empty)) {
        const QFileInfo now(before.filePath());
        if (now.exists() && now.size() == 0 && now.lastModified() == before.lastModified()
            && QFile::remove(now.filePath()))
            qCInfo(lcSettingsManager) << "Removed stale settings lock file:" << now.filePath();
    }
}

} // namespace

bool SettingsManager::initializeAndVerifyPaths()
{
    QMutexLocker locker(&mutex);
    const QString shared = allUsersPath();
    const QString user = appDataPath();
    const QString name = getSettingsFileName();
    bool restored = false;

    adoptLegacyPersistentCopy(shared, true);
    adoptLegacyPersistentCopy(user, false);

    const auto chooseFolder = [&]() {
        if (QFileInfo::exists(shared + name)) {
            SETTINGS_PATH = shared;
            return;
        }
        const QString sharedCopy = persistentBackupPath(shared, true);
        if (isUsablePersistentCopy(sharedCopy)) {
            if (copyIntoPlace(sharedCopy, shared)) {
                qCInfo(lcSettingsManager) << "Successfully restored settings to shared path.";
                SETTINGS_PATH = shared;
                restored = true;
                return;
            }
            qCCritical(lcSettingsManager) << "CRITICAL: Failed to restore settings backup to shared path!";
        }
        if (QFileInfo::exists(user + name)) {
            SETTINGS_PATH = user;
            return;
        }
        const QString userCopy = persistentBackupPath(user, false);
        if (isUsablePersistentCopy(userCopy)) {
            if (copyIntoPlace(userCopy, user)) {
                qCInfo(lcSettingsManager) << "Successfully restored settings to user-specific path.";
                SETTINGS_PATH = user;
                restored = true;
                return;
            }
            qCCritical(lcSettingsManager) << "CRITICAL: Failed to restore settings backup to user-specific path!";
        }
        for (const QString &folder : {shared, user}) {
            const QString preUpdate = folder + kPreUpdateName;
            if (isUsableCopy(preUpdate) && copyIntoPlace(preUpdate, folder)) {
                qCInfo(lcSettingsManager) << "Restored settings from pre-update backup:" << folder;
                SETTINGS_PATH = folder;
                restored = true;
                return;
            }
        }
        SETTINGS_PATH = user;
        const QString backupFolder = user + kBackupFolderName;
        for (const QString &day : dailyCopyFolders(backupFolder)) {
            const QString copy = backupFolder + QLatin1Char('/') + day + name;
            if (!isUsableCopy(copy))
                continue;
            if (copyIntoPlace(copy, user)) {
                qCInfo(lcSettingsManager) << "Restored settings from daily backup:" << day;
                restored = true;
                return;
            }
            break;
        }
        // A first start: nothing is wrong.
        qCInfo(lcSettingsManager) << "No existing settings or backups found. New installation.";
    };
    chooseFolder();

    STATISTICS_PATH = user;
    PARSE_PATH = user;
    PrivateFiles::makePrivateFolder(user);
    followSettingsFile(this);
    // Every file of the data folder and of the copies is the user's alone,
    // also those an earlier version left readable by everyone.
    for (const QString &folder : {shared, user, QFileInfo(persistentBackupPath(user, false)).absolutePath()}) {
        if (QFileInfo(folder).isDir())
            PrivateFiles::keepTreePrivate(folder);
    }

    const QString sharedParse = shared + getParseFileName();
    const QString userParse = PARSE_PATH + getParseFileName();
    if (QDir::cleanPath(shared) != QDir::cleanPath(PARSE_PATH) && QFileInfo::exists(sharedParse) && !QFileInfo::exists(userParse)) {
        qCInfo(lcSettingsManager) << "Migrating parse file to user's app data path...";
        QFile::rename(sharedParse, userParse);
    }

    removeStaleLockFiles(SETTINGS_PATH);

    qCInfo(lcSettingsManager) << "Final Settings Path Determined:" << SETTINGS_PATH;
    qCInfo(lcSettingsManager) << "Final Parse Path Determined:" << PARSE_PATH;

    // The damage check comes before the migrations: a migration writing into a
    // damaged file would have the settings layer rewrite it from whatever it
    // could parse, and the damage could then no longer be seen or repaired.
    if (repairDamagedSettingsFile())
        restored = true;
    if (restorePlansEditedWhileOff())
        restored = true;
    if (repairUnreadablePlans())
        restored = true;

    migrateAiCoachSettings();
    migrateProtectionUndefinedToEnforced();

    // A file that reads fewer plans than the persistent copy does not replace it.
    const QString persistent = persistentBackupPath();
    const bool keepCopy = isUsablePersistentCopy(persistent) && !SettingsFiles::isOwnRegularFile(persistentBackupBehindPath())
        && StoredPlans::of(settingsFilePath()).readable.size() < StoredPlans::of(persistent).readable.size();
    refreshBackups(!keepCopy);
    return restored;
}

bool SettingsManager::restorePlansEditedWhileOff()
{
    const QString path = settingsFilePath();
    if (!QFileInfo(path).isFile() || !SettingsFiles::parsesAsIni(path))
        return false;
    const PlanDigests::Record inFile = PlanDigests::read(path);
    const PlanDigests::Record beside = PlanDigests::readBeside(persistentRecordPath());
    if (!inFile.isPresent() && !beside.isPresent())
        return false; // no protected plan was ever written here
    const QByteArray key = PlanDigests::key(SETTINGS_PATH, false);
    if (key.isEmpty()) {
        qCWarning(lcSettingsManager) << "The key of the protected plans' digests is missing from" << SETTINGS_PATH
                                     << "- the stored plans cannot be checked.";
        return false;
    }
    const bool fileAuthentic = PlanDigests::isAuthentic(inFile, key);
    const bool besideAuthentic = PlanDigests::isAuthentic(beside, key);
    if (inFile.isPresent() && !fileAuthentic)
        qCWarning(lcSettingsManager) << "The digests of the protected plans in" << path << "were not written by the program.";
    // The newer of the program's own records is its last write: an older file
    // (or copy) put back has the lower count.
    const PlanDigests::Record *last = nullptr;
    if (fileAuthentic)
        last = &inFile;
    if (besideAuthentic && (!last || beside.generation > last->generation))
        last = &beside;
    if (fileAuthentic)
        g_planRecordGeneration = std::max(g_planRecordGeneration, inFile.generation);
    if (besideAuthentic)
        g_planRecordGeneration = std::max(g_planRecordGeneration, beside.generation);
    // Settings protection was off: the user let the file be edited.
    if (!last || !last->protectionOn)
        return false;

    QStringList strings = storedPlanStrings(path);
    QHash<QString, QString> now;
    for (const QString &text : std::as_const(strings)) {
        if (!now.contains(planIdOf(text)))
            now.insert(planIdOf(text), text);
    }
    QStringList edited;
    for (auto it = last->digests.cbegin(); it != last->digests.cend(); ++it) {
        if (!now.contains(it.key()) || PlanDigests::digestOf(now.value(it.key()), key) != it.value())
            edited << it.key();
    }
    if (edited.isEmpty())
        return false;
    std::sort(edited.begin(), edited.end());
    qCWarning(lcSettingsManager) << "Settings file has been externally modified:" << path;

    // The program's last strings of those plans: from the persistent copy when
    // it has them, else from the settings file's own record of them.
    const QString persistent = persistentBackupPath();
    QHash<QString, QString> copied;
    if (isUsablePersistentCopy(persistent) && SettingsFiles::parsesAsIni(persistent)) {
        for (const QString &text : storedPlanStrings(persistent))
            copied.insert(planIdOf(text), text);
    }
    const auto lastWritten = [&](const QString &id, const QHash<QString, QString> &from) {
        const QString text = from.value(id);
        return !text.isEmpty() && PlanDigests::digestOf(text, key) == last->digests.value(id) ? text : QString();
    };
    const bool copyHoldsAll = std::all_of(edited.cbegin(), edited.cend(), [&](const QString &id) {
        return !lastWritten(id, copied).isEmpty();
    });
    if (copyHoldsAll) {
        QString error;
        if (SettingsFiles::copyAtomically(persistent, path, &error)) {
            qCInfo(lcSettingsManager) << "Restored settings from backup after external modification.";
            return true;
        }
        qCCritical(lcSettingsManager) << "Failed to open settings file for writing after external modification:" << error;
    }

    bool held = false;
    for (const QString &id : std::as_const(edited)) {
        QString text = lastWritten(id, copied);
        if (text.isEmpty())
            text = lastWritten(id, inFile.held);
        QObject owner;
        const QPointer<Plan> plan = text.isEmpty() ? nullptr : PlanStrings::createPlanFromString(text, &owner, false);
        if (!plan) {
            qCCritical(lcSettingsManager).noquote()
                << QStringLiteral("Protected plan %1 was changed outside the program, and no copy of it is left to restore it from.")
                       .arg(id);
            continue;
        }
        qCWarning(lcSettingsManager).noquote()
            << QStringLiteral("Protected plan \"%1\" (%2) was changed outside the program and its backup copy is gone: "
                              "it is kept as the program last saved it.")
                   .arg(plan->name(), id);
        const qsizetype at = std::find_if(strings.cbegin(), strings.cend(), [&](const QString &s) { return planIdOf(s) == id; })
            - strings.cbegin();
        if (at < strings.size())
            strings[at] = text;
        else
            strings << text;
        held = true;
    }
    if (!held)
        return false;
    if (!storePlanStrings(path, strings)) {
        qCCritical(lcSettingsManager) << "Failed to open settings file for writing after external modification:" << path;
        return false;
    }
    return true;
}

bool SettingsManager::repairUnreadablePlans()
{
    const QString path = settingsFilePath();
    const StoredPlans file = StoredPlans::of(path);
    if (file.readable.size() == file.strings.size())
        return false;
    QStringList candidates;
    if (isUsablePersistentCopy(persistentBackupPath()))
        candidates << persistentBackupPath();
    candidates << SETTINGS_PATH + kPreUpdateName;
    const QString backupFolder = SETTINGS_PATH + kBackupFolderName;
    for (const QString &day : dailyCopyFolders(backupFolder))
        candidates << backupFolder + QLatin1Char('/') + day + getSettingsFileName();

    QStringList strings = file.strings;
    QHash<QString, StoredPlans> copies;
    bool repaired = false;
    for (QString &text : strings) {
        const QString id = planIdOf(text);
        if (file.readable.value(id) == text)
            continue;
        for (const QString &candidate : std::as_const(candidates)) {
            if (!copies.contains(candidate))
                copies.insert(candidate, StoredPlans::of(candidate));
            const StoredPlans &copy = copies[candidate];
            if (!copy.readable.contains(id))
                continue;
            qCWarning(lcSettingsManager).noquote()
                << QStringLiteral("Stored plan \"%1\" (%2) could not be read: taken from %3").arg(copy.names.value(id), id, candidate);
            text = copy.readable.value(id);
            repaired = true;
            break;
        }
    }
    if (!repaired)
        return false;
    return storePlanStrings(path, strings);
}

bool SettingsManager::repairDamagedSettingsFile()
{
    const QString path = settingsFilePath();
    const qint64 size = SettingsFiles::fileSize(path);
    if (size < 0)
        return false;

    const QString persistent = persistentBackupPath();

    if (size > 0 && !SettingsFiles::parsesAsIni(path)) {
        qCWarning(lcSettingsManager).noquote()
            << "Settings integrity check FAILED: the file does not parse as a settings file (size:" << size
            << "). Attempting restore.";
    } else if (size > kDamageCheckSize && !hasCommonKeys(path)) {
        qCWarning(lcSettingsManager).noquote()
            << "Settings integrity check FAILED: Common section keys missing (size:" << size << "). Attempting restore.";
    } else if (size == 0 || isCutShortCopyOf(path, persistent)) {
        // Emptied, or cut off while the program was not running. A complete
        // file that merely differs is left alone: it may be the program's own
        // last write, made just before the persistent copy could follow.
        qCWarning(lcSettingsManager).noquote()
            << "Settings integrity check FAILED: file is empty or cut short (size:" << size << "). Attempting restore.";
    } else if (losesPlansOf(path, persistent)) {
        // The copy followed every write of the plans, so plans missing from
        // the file were taken out while the program was not running.
        qCWarning(lcSettingsManager).noquote()
            << "Settings integrity check FAILED: plans held by the backup are missing (size:" << size
            << "). Attempting restore.";
    } else {
        return false;
    }

    // Each candidate replaces the file in one step, so a failed copy leaves
    // the damaged file where it was.
    if (isUsablePersistentCopy(persistent) && looksLikeSettingsFile(persistent)
        && SettingsFiles::copyAtomically(persistent, path)) {
        qCInfo(lcSettingsManager) << "Restored settings from .bak file:" << persistent;
        return true;
    }
    const QString preUpdate = SETTINGS_PATH + kPreUpdateName;
    if (looksLikeSettingsFile(preUpdate) && SettingsFiles::copyAtomically(preUpdate, path)) {
        qCInfo(lcSettingsManager) << "Restored settings from pre-update backup";
        return true;
    }
    const QString backupFolder = SETTINGS_PATH + kBackupFolderName;
    for (const QString &day : dailyCopyFolders(backupFolder)) {
        const QString copy = backupFolder + QLatin1Char('/') + day + getSettingsFileName();
        if (!looksLikeSettingsFile(copy))
            continue;
        if (SettingsFiles::copyAtomically(copy, path)) {
            qCInfo(lcSettingsManager) << "Restored settings from daily backup:" << day;
            return true;
        }
        break;
    }
    qCWarning(lcSettingsManager) << "No suitable backup found for restoration";
    return false;
}
