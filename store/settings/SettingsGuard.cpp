// The outside-edit guard, the in-memory and persistent copies, daily copies,
// the pre-update copy and the default settings file.
#include "SettingsManager.h"

#include "PlanDigests.h"
#include "SettingsFiles.h"
#include "SettingsState.h"

#include "platform/base/PrivateFiles.h"
#include "platform/base/UtilsFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

#include <unistd.h>

using namespace SettingsState;

namespace {
// Whether the skip for a missing or small settings file has been logged since the last backup.
std::atomic<bool> s_skipSaid{false};

constexpr qint64 kOutsideEditToleranceMs = 500;

// Fixed at the first run of the daily copy in the process.
QString g_dailyBackupFolder;
QString g_dailyDayFolder;
QString g_dailyTarget;

QString preUpdatePath()
{
    return SettingsManager::SETTINGS_PATH + QStringLiteral("/pre_update.bak");
}

} // namespace

void SettingsManager::setProtectSettings(bool on) { g_protectSettings = on; }
void SettingsManager::setDailyBackupSettings(bool on) { g_dailyBackupSettings = on; }
bool SettingsManager::protectSettings() { return g_protectSettings; }
bool SettingsManager::dailyBackupSettings() { return g_dailyBackupSettings; }

QString SettingsManager::persistentBackupPath(const QString &folder, bool programData)
{
    // Where a reboot or another temporary folder leaves it, named after the
    // settings folder, so that another data folder never takes its plans.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Zelmora")
        + (programData ? QStringLiteral("/zms_pd_") : QStringLiteral("/zms_")) + SettingsFiles::folderKey(folder)
        + QStringLiteral(".bak");
}

QString SettingsManager::persistentBackupPath()
{
    return persistentBackupPath(SETTINGS_PATH,
                                settingsFilePath().contains(QLatin1String("ProgramData"), Qt::CaseInsensitive));
}

QString SettingsManager::legacyPersistentBackupPath(bool programData)
{
    const QString uid = QString::number(::getuid());
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation)
        + (programData ? QStringLiteral("/zms_pd_") : QStringLiteral("/zms_")) + uid + QStringLiteral(".bak");
}

QString SettingsManager::persistentRecordPath()
{
    return persistentBackupPath() + QStringLiteral(".digests");
}

QString SettingsManager::persistentBackupBehindPath()
{
    return persistentBackupPath() + QStringLiteral(".behind");
}

bool SettingsManager::restoreSettingsIfModified()
{
    if (!g_protectSettings || m_saving)
        return false;
    // Nothing to guard before the first load has chosen the folder.
    if (SETTINGS_PATH.isEmpty())
        return false;
    QMutexLocker locker(&mutex);

    if (!QDir(SETTINGS_PATH).exists()) {
        if (!QDir().mkpath(SETTINGS_PATH)) {
            qCWarning(lcSettingsManager) << "Failed to create settings directory:" << SETTINGS_PATH;
            return false;
        }
        PrivateFiles::keepPrivate(SETTINGS_PATH);
        qCInfo(lcSettingsManager) << "Created settings directory:" << SETTINGS_PATH;
    }

    const QString path = settingsFilePath();
    const QFileInfo info(path);
    const bool exists = info.isFile();
    if (!exists)
        qCInfo(lcSettingsManager) << "Settings file does not exist:" << path;

    const auto writeBack = [&](const char *successLine, const char *failureLine) {
        QString error;
        if (!SettingsFiles::writeAtomically(path, g_settingsBackup, &error)) {
            qCCritical(lcSettingsManager) << failureLine << error;
            return false;
        }
        g_lastSavedAt = QDateTime::currentDateTimeUtc();
        qCInfo(lcSettingsManager) << successLine;
        return true;
    };

    if (g_settingsBackup.isEmpty())
        return false;

    if (!exists || info.size() < g_settingsBackup.size() / 2) {
        qCWarning(lcSettingsManager) << "Settings file is empty or significantly smaller than backup:" << path;
        return writeBack("Restored settings from backup.", "Failed to open settings file for writing:");
    }
    // The status change time too: a modification time put back (touch -r)
    // does not hide the write, since no user can set that one.
    const QDateTime changedAt = std::max(info.lastModified(), info.metadataChangeTime());
    if (g_lastSavedAt.isValid() && g_lastSavedAt.msecsTo(changedAt) > kOutsideEditToleranceMs) {
        qCWarning(lcSettingsManager) << "Settings file has been externally modified:" << path;
        return writeBack("Restored settings from backup after external modification.",
                         "Failed to open settings file for writing after external modification:");
    }
    return false;
}

void SettingsManager::checkSettingsFileTick()
{
    // A save in progress holds the lock; this tick then leaves the file alone.
    if (!mutex.tryLock())
        return;
    restoreSettingsIfModified();
    mutex.unlock();
}

void SettingsManager::backupSettings()
{
    refreshBackups(true);
}

void SettingsManager::refreshBackups(bool persistentToo)
{
    QMutexLocker locker(&mutex);
    const QString path = settingsFilePath();
    const qint64 size = SettingsFiles::fileSize(path);
    // The file the program now takes as its own (its own write, an import, the
    // start-up's judgement) has the record of its protected plans, also while
    // protection is off.
    if (size > 0 && SettingsFiles::parsesAsIni(path))
        sealPlanRecord();
    if (!g_protectSettings) {
        // No copy is written, so an existing one falls behind the file.
        const QString behind = persistentBackupBehindPath();
        if (SettingsFiles::isOwnRegularFile(persistentBackupPath()) && SettingsFiles::pathIsFree(behind))
            SettingsFiles::writeAtomically(behind, QByteArray(), nullptr, true);
        return;
    }
    if (SettingsFiles::fileSize(path) <= kSmallestRealSettingsFile) {
        // Normal until the first settings are saved: said once, not on every save.
        if (!s_skipSaid.exchange(true))
            qCInfo(lcSettingsManager) << "Skipping backups. Primary settings file is missing, empty, or too small.";
        qCDebug(lcSettingsManager) << "Path:" << path;
        // A file this small is not guarded: a copy held from when it was larger
        // would take the program's own shrinking write for damage and undo it.
        g_settingsBackup.clear();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettingsManager) << "Failed to open settings file for backup:" << file.errorString();
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    // A damaged file must not replace the copies it could be repaired from.
    if (!SettingsFiles::isIniText(content)) {
        qCWarning(lcSettingsManager) << "Skipping backups. Primary settings file does not parse as a settings file:" << path;
        return;
    }
    g_settingsBackup = content;
    s_skipSaid = false;
    g_lastSavedAt = QDateTime::currentDateTimeUtc();

    const QString persistent = persistentBackupPath();
    if (!persistentToo) {
        qCWarning(lcSettingsManager) << "Kept the persistent backup file: it holds more readable plans than" << path;
    } else {
        PrivateFiles::makePrivateFolder(QFileInfo(persistent).absolutePath());
        QString error;
        if (!SettingsFiles::pathIsFree(persistent) && !SettingsFiles::isOwnRegularFile(persistent)) {
            qCWarning(lcSettingsManager) << "Failed to write persistent backup file:" << persistent << "is not a file of this user";
        } else if (!SettingsFiles::writeAtomically(persistent, g_settingsBackup, &error, true)) {
            qCWarning(lcSettingsManager) << "Failed to write persistent backup file:" << error;
        } else {
            // The copy's record beside it: what the copy says of its plans
            // stays known when the copy itself is gone.
            const PlanDigests::Record record = PlanDigests::read(path);
            if (record.isPresent() && !PlanDigests::writeBeside(persistentRecordPath(), record))
                qCWarning(lcSettingsManager) << "Failed to write the plan digests beside" << persistent;
            if (SettingsFiles::isOwnRegularFile(persistentBackupBehindPath()))
                QFile::remove(persistentBackupBehindPath());
        }
    }

    if (QFileInfo::exists(preUpdatePath()))
        QFile::remove(preUpdatePath());
}

void SettingsManager::sealPlanRecord()
{
    const QString path = settingsFilePath();
    QSettings settings(path, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    const QVariant stored = settings.value(settingKey(PLANS));
    const QStringList strings = stored.typeId() == QMetaType::QString ? QStringList{stored.toString()} : stored.toStringList();
    const QByteArray key = PlanDigests::key(SETTINGS_PATH, true);
    if (key.isEmpty() || PlanDigests::describes(PlanDigests::read(settings), strings, key))
        return;
    writePlanRecord(settings, strings);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcSettingsManager) << "Failed to write the digests of the protected plans into" << path;
}

void SettingsManager::dailySettingsBackup()
{
    const bool on = g_dailyBackupSettings;
    qCInfo(lcSettingsManager).noquote() << UtilsFunctions::instance()->getCurrentTime().toString(QStringLiteral("hh:mm:ss,zzz"))
                              << "dailySettingsBackup()" << (on ? "true" : "false");
    if (SETTINGS_PATH.isEmpty())
        return; // folder not chosen yet: there is nothing to copy or to delete
    QMutexLocker locker(&mutex);
    if (g_dailyBackupFolder.isEmpty())
        g_dailyBackupFolder = SETTINGS_PATH + QStringLiteral("/backup");
    if (!on) {
        QDir folder(g_dailyBackupFolder);
        if (folder.exists())
            folder.removeRecursively();
        return;
    }
    if (g_dailyDayFolder.isEmpty()) {
        g_dailyDayFolder = g_dailyBackupFolder + QLatin1Char('/')
            + UtilsFunctions::instance()->getTodayWithOffset().toString(QStringLiteral("yyyyMMdd"));
        g_dailyTarget = g_dailyDayFolder + getSettingsFileName();
    }
    PrivateFiles::makePrivateFolder(g_dailyBackupFolder);
    PrivateFiles::makePrivateFolder(g_dailyDayFolder);
    if (!QFileInfo::exists(g_dailyTarget))
        SettingsFiles::copyAtomically(settingsFilePath(), g_dailyTarget);
}

void SettingsManager::clearBackupsForUpdate()
{
    if (SETTINGS_PATH.isEmpty())
        return;
    QMutexLocker locker(&mutex);
    const QString path = settingsFilePath();
    const qint64 size = SettingsFiles::fileSize(path);
    if (size <= kSmallestRealSettingsFile)
        return;
    // Replaced in one step: an old pre-update copy stays until the new one is whole.
    if (SettingsFiles::copyAtomically(path, preUpdatePath()))
        qCInfo(lcSettingsManager) << "Created pre-update settings backup:" << preUpdatePath() << "size:" << size;
    else
        qCWarning(lcSettingsManager) << "Failed to create pre-update backup";
}

void SettingsManager::createDefaultSettingsFile()
{
    if (SETTINGS_PATH.isEmpty())
        return;
    QMutexLocker locker(&mutex);
    const QString path = settingsFilePath();
    if (QFileInfo::exists(path))
        return;
    QFile resource(QStringLiteral(":/settings/Zelmora/settings.ini"));
    if (!resource.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = resource.readAll();
    PrivateFiles::makePrivateFolder(SETTINGS_PATH);
    if (!SettingsFiles::writeAtomically(path, data))
        return;
    qCInfo(lcSettingsManager) << "createDefaultSettingsFile";
}
