#include "FolderSync.h"

#include "CollectionDialogs.h"
#include "PlanListAccess.h"

#include "platform/base/PrivateFiles.h"
#include "store/settings/SettingsFiles.h"
#include "store/settings/SettingsManager.h"
#include "store/settings/SettingsState.h"
#include "platform/base/MainTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <cstdio>

Q_LOGGING_CATEGORY(lcFolderSync, "zelmora.plans.collection.foldersync")

namespace {

const QString kTimeFormat = QStringLiteral("yyyyMMddhhmmss");
const QString kSharedName = QStringLiteral("/settings.ini");
const QString kBackupName = QStringLiteral("/settings.bak");

// A settings file that reads as an INI file with at least one key.
bool settingsFileLoads(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    return settings.status() == QSettings::NoError && !settings.allKeys().isEmpty();
}

} // namespace

FolderSync::FolderSync(PlanListAccess *list, CollectionDialogs *dialogs, QObject *parent)
    : QObject(parent), m_list(list), m_dialogs(dialogs ? dialogs : CollectionDialogs::standard())
{
    // The direction handler: every announced direction is stored.
    connect(this, &FolderSync::folderDeviceSyncDirectionChanged, this, [this](FolderDeviceSyncDirectionEnum::Type value) {
        syncSettings().setValue(QStringLiteral("Direction"), int(value));
        syncSettings().sync();
    });
}

FolderSync::~FolderSync() = default;

void FolderSync::setDialogs(CollectionDialogs *dialogs)
{
    m_dialogs = dialogs ? dialogs : CollectionDialogs::standard();
}

QSettings &FolderSync::syncSettings()
{
    const QString path = SettingsManager::SETTINGS_PATH + SettingsManager::getSyncFileName();
    if (!m_syncSettings || path != m_syncSettingsPath) {
        m_syncSettings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        m_syncSettingsPath = path;
    }
    return *m_syncSettings;
}

QString FolderSync::sharedSettingsPath() const
{
    return m_syncPath + kSharedName;
}

bool FolderSync::cloudAccountInUse() const
{
    return m_cloudUserName && !m_cloudUserName().isEmpty();
}

bool FolderSync::readSettings()
{
    QSettings &sync = syncSettings();
    sync.sync();
    const int enable = sync.value(QStringLiteral("Enable"), 0).toInt();
    const int direction = sync.value(QStringLiteral("Direction"), 0).toInt();
    const int period = sync.value(QStringLiteral("Period"), 0).toInt();
    const int control = sync.value(QStringLiteral("Control"), 0).toInt();
    if ((period >= 15 && period <= 59) || period == 3600)
        m_syncPeriod = period;
    const QString path = sync.value(QStringLiteral("Path")).toString();
    if (!path.isEmpty()) {
        m_syncPath = QDir::fromNativeSeparators(path);
        qCInfo(lcFolderSync) << "Sync Path:" << m_syncPath;
    }
    if (control != 0) {
        qCInfo(lcFolderSync) << "Control Machine";
        m_isControl = true;
    }
    QSettings local(SettingsManager::SETTINGS_PATH + SettingsManager::getLocalFileName(), QSettings::IniFormat);
    const QString excluded = local.value(QStringLiteral("ExcludedPlans")).toString();
    if (!excluded.isEmpty()) {
        m_excludedPlans = excluded.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        qCInfo(lcFolderSync) << "Excluded Plans:" << m_excludedPlans;
        if (excluded == QLatin1String("*")) {
            qCInfo(lcFolderSync) << "Control Machine";
            m_isControl = true;
        }
    }
    m_folderDeviceSync = enable != 0;
    bool importDue = false;
    if (enable != 0) {
        if (direction == FolderDeviceSyncDirectionEnum::Both || direction == FolderDeviceSyncDirectionEnum::In) {
            qCInfo(lcFolderSync) << "Import Settings Enabled";
            m_direction = FolderDeviceSyncDirectionEnum::Type(direction);
            importDue = true;
        }
        if (direction == FolderDeviceSyncDirectionEnum::Both || direction == FolderDeviceSyncDirectionEnum::Out) {
            qCInfo(lcFolderSync) << "Export Settings Enabled";
            m_direction = FolderDeviceSyncDirectionEnum::Type(direction);
            qCInfo(lcFolderSync) << "Export Button Enabled";
            m_syncButton = true;
        }
    }
    return importDue;
}

void FolderSync::setFolderDeviceSync(bool value)
{
    if (value == m_folderDeviceSync)
        return;
    m_folderDeviceSync = value;
    emit folderDeviceSyncChanged();
    syncSettings().setValue(QStringLiteral("Enable"), value ? 1 : 0);
    syncSettings().sync();
}

void FolderSync::setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::Type value)
{
    if (value == m_direction)
        return;
    m_direction = value;
    emit folderDeviceSyncDirectionChanged(value);
}

void FolderSync::setSyncButton(bool value)
{
    if (value == m_syncButton)
        return;
    m_syncButton = value;
    emit syncButtonChanged();
}

bool FolderSync::isImportDue(const QTime &now) const
{
    if (!m_folderDeviceSync)
        return false;
    if (m_syncPeriod <= 59)
        return now.second() % m_syncPeriod == 0;
    return m_syncPeriod == 3600 && now.minute() == m_folderSyncMinute && now.second() == 0;
}

bool FolderSync::setupSync()
{
    if (cloudAccountInUse())
        return false;
    m_dialogs->information(MainTexts::tr("%1 Device Sync").arg(m_applicationName),
                           MainTexts::tr("This feature requires a shared folder that all machines can access.\nWe recommend you "
                              "create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for "
                              "example). Alternatively you could use a shared network folder."));
    const QString folder =
        m_dialogs->getExistingDirectory(MainTexts::tr("Select Sync Folder"), m_syncPath.isEmpty() ? QDir::homePath() : m_syncPath);
    if (folder.isEmpty())
        return false;
    qCInfo(lcFolderSync) << "Sync folder chosen:" << folder;

    bool importNow = false;
    if (QFileInfo::exists(QDir::fromNativeSeparators(folder) + kSharedName)) {
        if (m_list->isPlanEnabled()) {
            if (m_showError)
                m_showError(MainTexts::tr("Cannot enable sync with this location while any plan is enabled!"), MainTexts::tr("Cannot Sync"));
            return false;
        }
        if (m_direction != FolderDeviceSyncDirectionEnum::Out) {
            if (!m_dialogs->confirm(MainTexts::tr("Sync data will be imported."),
                                    MainTexts::tr("The existing data will overwrite your current plans and settings, and cannot "
                                       "be reversed. Are you sure?")))
                return false;
            importNow = true;
        }
    }

    syncSettings().setValue(QStringLiteral("Path"), QDir::toNativeSeparators(folder));
    m_syncPath = QDir::fromNativeSeparators(folder);
    if (!m_folderDeviceSync) {
        m_folderDeviceSync = true;
        emit folderDeviceSyncChanged();
    }
    syncSettings().setValue(QStringLiteral("Enable"), 1);
    syncSettings().sync();
    if (importNow)
        importSettings(true);
    return true;
}

bool FolderSync::exportSettings(bool isManual)
{
    if (cloudAccountInUse() || m_syncPath.isEmpty())
        return false;
    const QString shared = sharedSettingsPath();
    const QString sharedBackup = m_syncPath + kBackupName;
    bool ok;
    {
        // The store writes the file under this lock: the copy never sees half a write.
        QMutexLocker locker(&SettingsState::mutex);
        QFile::remove(sharedBackup);
        QFile::rename(shared, sharedBackup);
        // Written beside the target and renamed: the other computers never read half a file.
        // The sync folder is theirs too: it keeps its own access rights.
        ok = SettingsFiles::copyAtomically(SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName(), shared,
                                           nullptr, false);
    }
    if (ok) {
        const QDateTime modified = QFileInfo(shared).lastModified();
        syncSettings().setValue(QStringLiteral("LastSyncTime"), modified.toLocalTime().toString(kTimeFormat));
        syncSettings().sync();
        qCInfo(lcFolderSync) << "Settings exported successfully to:" << shared;
        if (isManual)
            m_dialogs->information(m_applicationDisplayName, MainTexts::tr("Settings exported successfully to sync location"));
    } else {
        qCInfo(lcFolderSync) << "Settings export failed to:" << shared;
        if (isManual)
            m_dialogs->warning(m_applicationDisplayName,
                               MainTexts::tr("Settings export failed to:\n%1").arg(QDir::toNativeSeparators(m_syncPath)));
    }
    return ok;
}

bool FolderSync::importSettings(bool forced)
{
    if (cloudAccountInUse() || !m_folderDeviceSync || m_isControl
        || (m_direction != FolderDeviceSyncDirectionEnum::Both && m_direction != FolderDeviceSyncDirectionEnum::In))
        return false;

    const QString shared = sharedSettingsPath();
    const QDateTime modified = QFileInfo(shared).lastModified();
    const QString lastSyncText = syncSettings().value(QStringLiteral("LastSyncTime")).toString();
    const QDateTime lastSync = QDateTime::fromString(lastSyncText, kTimeFormat);
    const qint64 secsTo = lastSync.secsTo(modified);
    qCDebug(lcFolderSync) << "modifiedTime:" << modified;
    qCDebug(lcFolderSync) << "secsTo:" << secsTo;
    qCDebug(lcFolderSync) << "lastSyncTimeString:" << lastSyncText;
    qCDebug(lcFolderSync) << "lastSyncTime:" << lastSync;
    if (!(secsTo > 0 || lastSyncText.isEmpty() || forced))
        return false;

    qCInfo(lcFolderSync) << "IMPORTING SETTINGS";
    if (!QFileInfo::exists(shared)) {
        qCInfo(lcFolderSync) << "Shared Settings file not exists:" << shared;
        return false;
    }

    const QString local = SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName();
    const QString backup = SettingsManager::SETTINGS_PATH + kBackupName;
    const QString incoming = local + QStringLiteral(".sync");
    // No save of the store may run between the copy and the reload.
    QMutexLocker locker(&SettingsState::mutex);

    // The shared file is copied beside ours first and checked there, so ours
    // stays whole until a readable file replaces it in one rename.
    QFile::remove(incoming);
    if (!QFile::copy(shared, incoming)) {
        qCInfo(lcFolderSync) << "Shared Settings file copy failed:" << shared;
        QFile::remove(incoming);
        return false;
    }
    if (!settingsFileLoads(incoming)) {
        qCWarning(lcFolderSync) << "Shared Settings file does not load, import refused:" << shared;
        QFile::remove(incoming);
        return false;
    }

    qCInfo(lcFolderSync) << "Backing up old settings file:" << local + QStringLiteral(" -> settings.bak");
    const bool hadLocal = QFileInfo::exists(local);
    QFile::remove(backup);
    if (hadLocal && !QFile::copy(local, backup)) {
        qCInfo(lcFolderSync) << "Shared Settings file copy failed:" << shared << "(no backup of the settings file)";
        QFile::remove(incoming);
        return false;
    }
    if (std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(local).constData()) != 0) {
        qCInfo(lcFolderSync) << "Shared Settings file copy failed:" << shared;
        QFile::remove(incoming);
        // The rename either happened whole or not at all; bring ours back should it be gone.
        if (hadLocal && !QFileInfo::exists(local))
            QFile::copy(backup, local);
        return false;
    }
    // The copy came with the shared file's access rights.
    PrivateFiles::keepPrivate(local);
    // Plan saves still queued (waiting for this lock) carry the lists the
    // import replaced; written after it they would undo the import.
    SettingsManager::instance()->supersedePendingPlanSaves();
    // The store takes the new file as its own before its outside-edit guard looks.
    SettingsManager::instance()->backupSettings();

    qCInfo(lcFolderSync) << "Shared Settings file copied successfully:" << shared;
    syncSettings().setValue(QStringLiteral("LastSyncTime"), modified.toLocalTime().toString(kTimeFormat));
    syncSettings().sync();
    m_list->clearPlans();
    m_list->loadPlans();
    SettingsManager::instance()->backupSettings();
    return true;
}
