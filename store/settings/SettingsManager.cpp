#include "SettingsManager.h"

#include "PlanDigests.h"
#include "SettingsFiles.h"
#include "SettingsState.h"
#include "platform/base/PrivateFiles.h"
#include "platform/base/SteadyClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSettings>
#include <QStorageInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <mutex>

Q_LOGGING_CATEGORY(lcSettingsManager, "zelmora.store.settings.settingsmanager")

namespace {
void watchSettingsFile(QFileSystemWatcher *watcher);
} // namespace

namespace SettingsState {
QRecursiveMutex mutex;
std::atomic<bool> g_backupPerformed{false};
std::atomic<bool> g_protectSettings{true};
std::atomic<bool> g_dailyBackupSettings{false};
QByteArray g_settingsBackup;
QDateTime g_lastSavedAt;
quint64 g_planRecordGeneration = 0;

QString settingsFilePath()
{
    return SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName();
}

void followSettingsFile(QObject *store)
{
    const auto follow = [store] {
        if (auto *watcher = store->findChild<QFileSystemWatcher *>(QString(), Qt::FindDirectChildrenOnly))
            watchSettingsFile(watcher);
    };
    // On the store's thread, where its watcher lives.
    if (QThread::currentThread() == store->thread())
        follow();
    else
        QMetaObject::invokeMethod(store, follow, Qt::QueuedConnection);
}
} // namespace SettingsState

using namespace SettingsState;

namespace {

constexpr qint64 kMinimumFreeBytes = 1000000;
// Outside edits are reported by the file system as they happen; this slow
// check covers a file system that reports nothing (or a watch refused).
constexpr int kFileCheckIntervalMs = 30000;
constexpr int kBackupIntervalMs = 7200000;

SettingsManager::ListConverter g_planListConverter;
SettingsManager::ListConverter g_groupListConverter;
SettingsManager::FreeSpaceProbe g_freeSpaceProbe;

SettingsManager *g_instance = nullptr;
std::once_flag g_instanceOnce;

// The settings file and its folder are watched: an atomic replacement ends
// the file's watch, and the folder's report brings the new file's back.
void watchSettingsFile(QFileSystemWatcher *watcher)
{
    const QString folder = QDir::cleanPath(SettingsManager::SETTINGS_PATH);
    const QString file = settingsFilePath();
    QStringList stale;
    for (const QString &path : watcher->directories() + watcher->files()) {
        if (path != folder && path != file)
            stale << path;
    }
    if (!stale.isEmpty())
        watcher->removePaths(stale);
    if (!watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        watcher->addPath(folder);
    if (!watcher->files().contains(file) && QFileInfo(file).isFile())
        watcher->addPath(file);
}

bool isListType(int type)
{
    return type == SettingsManager::PLANS || type == SettingsManager::PREDEFINED_APPS_HANDLERS
        || type == SettingsManager::PREDEFINED_SITES_HANDLERS;
}

QString fileForType(int type)
{
    return SettingsManager::SETTINGS_PATH
        + (SettingsManager::isAiCoachSetting(type) ? SettingsManager::getAiCoachFileName()
                                                   : SettingsManager::getSettingsFileName());
}

// A null value removes the key. Qt 6 calls only invalid variants null, so the
// null string, byte array, date and time are recognised here.
bool isNullValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDate:
        return value.toDate().isNull();
    case QMetaType::QTime:
        return value.toTime().isNull();
    case QMetaType::QDateTime:
        return value.toDateTime().isNull();
    default:
        return false;
    }
}

// Whether the file already holds what a save would write. The INI file
// gives numbers and switches back as text and a list of one as its string.
bool holdsValue(const QSettings &settings, const QString &key, const QVariant &value, bool list)
{
    if (!settings.contains(key))
        return false;
    const QVariant stored = settings.value(key);
    if (list)
        return (!stored.isValid() || stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QStringList)
            && stored.toStringList() == value.toStringList();
    if (stored == value)
        return true;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.typeId() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}

bool toStringList(int type, const QVariant &value, QStringList &out)
{
    if (value.typeId() == QMetaType::QStringList) {
        out = value.toStringList();
        return true;
    }
    const SettingsManager::ListConverter &converter =
        type == SettingsManager::PLANS ? g_planListConverter : g_groupListConverter;
    return converter && converter(value, out);
}

} // namespace

SettingsManager *SettingsManager::instance()
{
    std::call_once(g_instanceOnce, [] {
        g_instance = new SettingsManager();
        // Torn down while the application object still exists, so the timers
        // and pending saves end in order.
        if (QCoreApplication::instance())
            qAddPostRoutine([] {
                delete g_instance;
                g_instance = nullptr;
            });
    });
    return g_instance;
}

SettingsManager::SettingsManager()
{
    qCDebug(lcSettingsManager) << "SettingsManager Initialisation";
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    m_fileCheckTimer = new SteadyTimer(this);
    m_fileCheckTimer->setInterval(kFileCheckIntervalMs);
    connect(m_fileCheckTimer, &SteadyTimer::timeout, this, &SettingsManager::checkSettingsFileTick);
    const auto watchFile = [this] {
        auto *watcher = new QFileSystemWatcher(this);
        const auto changed = [this, watcher] {
            watchSettingsFile(watcher);
            checkSettingsFileTick();
        };
        connect(watcher, &QFileSystemWatcher::fileChanged, this, changed);
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, changed);
        // The slow check also follows a settings folder moved meanwhile.
        connect(m_fileCheckTimer, &SteadyTimer::timeout, watcher, [watcher] { watchSettingsFile(watcher); });
        watchSettingsFile(watcher);
    };
    m_backupTimer = new QTimer(this);
    m_backupTimer->setInterval(kBackupIntervalMs);
    connect(m_backupTimer, &QTimer::timeout, this, &SettingsManager::dailySettingsBackup);
    if (QThread::currentThread() == thread()) {
        m_fileCheckTimer->start();
        m_backupTimer->start();
        watchFile();
    } else {
        QMetaObject::invokeMethod(this, watchFile, Qt::QueuedConnection);
        // Made on another thread: the timers start on the store's own thread.
        QMetaObject::invokeMethod(m_fileCheckTimer, qOverload<>(&SteadyTimer::start), Qt::QueuedConnection);
        QMetaObject::invokeMethod(m_backupTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    }
}

SettingsManager::~SettingsManager()
{
    qCDebug(lcSettingsManager) << "~SettingsManager()";
    waitForAsyncSaves();
    m_fileCheckTimer->stop();
    m_backupTimer->stop();
    delete m_fileCheckTimer;
    delete m_backupTimer;
}

void SettingsManager::waitForAsyncSaves()
{
    while (m_pendingAsyncSaves.load() > 0)
        QThread::msleep(1);
}

void SettingsManager::setPlanListConverter(ListConverter converter) { g_planListConverter = std::move(converter); }
void SettingsManager::setGroupListConverter(ListConverter converter) { g_groupListConverter = std::move(converter); }
void SettingsManager::setFreeSpaceProbe(FreeSpaceProbe probe) { g_freeSpaceProbe = std::move(probe); }

qint64 SettingsManager::bytesAvailableFor(const QString &folder)
{
    if (g_freeSpaceProbe)
        return g_freeSpaceProbe(folder);
    // The settings folder of a new installation may not exist yet: its nearest
    // existing parent is on the same file system.
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(existing).isDir() && existing != QDir::rootPath())
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo storage(existing);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

void SettingsManager::ensureStarted()
{
    if (!g_backupPerformed.exchange(true))
        initializeAndVerifyPaths();
}

QVariant SettingsManager::load(SETTINGS_SAVE_TYPE type, const QVariant &defaultValue, QObject *parent)
{
    Q_UNUSED(defaultValue)
    Q_UNUSED(parent)
    if (!g_backupPerformed.exchange(true)) {
        if (initializeAndVerifyPaths()) {
            qCInfo(lcSettingsManager) << "Settings were restored on first load. Re-issuing the load request to ensure data is fresh.";
            return load(type);
        }
    }
    prepareSettings();
    const QString key = settingKey(type);
    if (key.isEmpty())
        return QVariant();
    QSettings settings(fileForType(type), QSettings::IniFormat);
    const QVariant value = settings.value(key);
    if (isListType(type) && value.typeId() == QMetaType::QString)
        return QStringList{value.toString()};
    return value;
}

void SettingsManager::save(SETTINGS_SAVE_TYPE type, const QVariant &value)
{
    // A save before the first load still needs the settings folder decided.
    ensureStarted();
    if (type != PLANS)
        qCDebug(lcSettingsManager) << "[SettingsManager::save] Entry. Type:" << typeLogName(type);

    QMutexLocker locker(&mutex);
    const bool coach = isAiCoachSetting(type);
    if (!coach)
        restoreSettingsIfModified();

    // -1: the file system could not be asked; the write itself will tell.
    const qint64 available = bytesAvailableFor(SETTINGS_PATH);
    if (available >= 0 && available < kMinimumFreeBytes) {
        qCCritical(lcSettingsManager) << "[SettingsManager::save] Less than 1MB available. Not saving.";
        return;
    }

    m_saving.exchange(true);
    prepareSettings();
    const QString fullKey = settingKey(type);
    if (fullKey.isEmpty()) {
        qCWarning(lcSettingsManager) << "[SettingsManager::save] No group and key for" << typeLogName(type) << "- not saved.";
        m_saving.exchange(false);
        return;
    }
    if (type == PLAN) {
        qCWarning(lcSettingsManager) << "Call to save a single PLAN is deprecated and was ignored. Please update the calling code to save all PLANS instead.";
        m_saving.exchange(false);
        return;
    }

    QVariant toWrite = value;
    quint64 sequence = 0;
    if (isListType(type)) {
        QStringList strings;
        if (!toStringList(type, value, strings)) {
            // Writing an empty list here would wipe the stored plans or groups.
            qCWarning(lcSettingsManager) << "[SettingsManager::save] Value of" << typeLogName(type)
                                         << "is not a list that can be stored (" << value.typeName() << "). Not saving.";
            m_saving.exchange(false);
            return;
        }
        toWrite = strings;
        if (type == PLANS)
            sequence = ++m_lastIssuedSequence;
    }

    const QString group = fullKey.section(QLatin1Char('/'), 0, 0);
    const QString key = fullKey.section(QLatin1Char('/'), 1);
    QSettings settings(fileForType(type), QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.beginGroup(group);
    const bool remove = isNullValue(toWrite);
    if (remove ? !settings.contains(key) : holdsValue(settings, key, toWrite, isListType(type))) {
        // Nothing changes: no write and no backup.
        if (type == PLANS)
            m_lastWrittenSequence = std::max(m_lastWrittenSequence, sequence);
        else
            qCDebug(lcSettingsManager) << " -> Value unchanged. Not saving key:" << key;
        m_saving.exchange(false);
        return;
    }
    if (remove) {
        if (type != PLANS)
            qCDebug(lcSettingsManager) << " -> Value is null. Removing setting for key:" << key;
        settings.remove(key);
    } else {
        if (type != PLANS)
            qCDebug(lcSettingsManager) << " -> Value is valid. Saving to key:" << key;
        settings.setValue(key, toWrite);
    }
    settings.endGroup();
    if (type == PLANS)
        writePlanRecord(settings, toWrite.toStringList());
    settings.sync();
    // A file the write made is the user's alone.
    PrivateFiles::keepPrivate(fileForType(type));
    if (type == PLANS && settings.status() == QSettings::NoError)
        m_lastWrittenSequence = std::max(m_lastWrittenSequence, sequence);

    if (!coach)
        backupSettings();
    if (type != PLANS)
        qCDebug(lcSettingsManager) << " -> Save complete. Type is" << typeLogName(type);
    m_saving.exchange(false);
    g_lastSavedAt = QDateTime::currentDateTimeUtc();
}

bool SettingsManager::writePlanStrings(const QStringList &planStrings, quint64 sequence)
{
    QMutexLocker locker(&mutex);
    // A newer list is already on disk (or this one was superseded): it must not replace it.
    if (sequence <= m_lastWrittenSequence) {
        QMetaObject::invokeMethod(this, [this, sequence] { emit plansAsyncSaveCompleted(true, sequence); }, Qt::QueuedConnection);
        return true;
    }
    m_saving.exchange(true);
    const bool ok = storePlanStrings(SETTINGS_PATH + getSettingsFileName(), planStrings);
    if (ok)
        m_lastWrittenSequence = sequence;
    backupSettings();
    g_lastSavedAt = QDateTime::currentDateTimeUtc();
    m_saving.exchange(false);
    QMetaObject::invokeMethod(this, [this, ok, sequence] { emit plansAsyncSaveCompleted(ok, sequence); }, Qt::QueuedConnection);
    return ok;
}

void SettingsManager::writePlanRecord(QSettings &settings, const QStringList &planStrings)
{
    QMutexLocker locker(&mutex);
    // A file that never held a protected plan goes without.
    if (!PlanDigests::read(settings).isPresent()
        && std::none_of(planStrings.cbegin(), planStrings.cend(), PlanStrings::isProtectedPlanString))
        return;
    const QByteArray key = PlanDigests::key(SETTINGS_PATH, true);
    if (key.isEmpty()) {
        qCWarning(lcSettingsManager) << "The digests of the protected plans cannot be written: no key in" << SETTINGS_PATH;
        return;
    }
    PlanDigests::write(settings, PlanDigests::make(planStrings, ++g_planRecordGeneration, g_protectSettings, key));
}

bool SettingsManager::storePlanStrings(const QString &path, const QStringList &planStrings)
{
    bool ok;
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setAtomicSyncRequired(true);
        settings.setValue(settingKey(PLANS), planStrings);
        writePlanRecord(settings, planStrings);
        settings.sync();
        ok = settings.status() == QSettings::NoError;
    }
    PrivateFiles::keepPrivate(path);
    return ok;
}

quint64 SettingsManager::savePlansAsync(QStringList planStrings)
{
    ensureStarted();
    prepareSettings();
    const quint64 sequence = ++m_lastIssuedSequence;
    ++m_pendingAsyncSaves;
    QThreadPool::globalInstance()->start([this, strings = std::move(planStrings), sequence] {
        writePlanStrings(strings, sequence);
        --m_pendingAsyncSaves;
    });
    return sequence;
}

void SettingsManager::supersedePendingPlanSaves()
{
    QMutexLocker locker(&mutex);
    m_lastWrittenSequence = std::max(m_lastWrittenSequence, m_lastIssuedSequence.load());
}

QStringList SettingsManager::updatePlan(const QString &uuid, const QString &planString)
{
    QStringList plans = instance()->load(PLANS).toStringList();
    for (QString &entry : plans) {
        if (Separators::split(entry, SEPARATOR_SUB).value(0) == uuid) {
            entry = planString;
            break;
        }
    }
    return plans;
}

void SettingsManager::migrateProtectionUndefinedToEnforced()
{
    QMutexLocker locker(&mutex);
    const QString path = SETTINGS_PATH + getSettingsFileName();
    if (!QFileInfo::exists(path)) {
        qCInfo(lcSettingsManager) << "No settings file found, skipping protection migration.";
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    if (settings.value(QStringLiteral("migrated_protection_enforced"), false).toBool()) {
        qCInfo(lcSettingsManager) << "Protection migration already done, skipping.";
        return;
    }
    qCInfo(lcSettingsManager) << "Migrating Undefined skip/pause protection to Enforced...";
    s_migrateProtectionToEnforced = true;
    settings.setValue(QStringLiteral("migrated_protection_enforced"), true);
    settings.sync();
    qCInfo(lcSettingsManager) << "Protection migration flag set.";
}

void SettingsManager::migrateAiCoachSettings()
{
    QMutexLocker locker(&mutex);
    const QString coachPath = SETTINGS_PATH + getAiCoachFileName();
    const QString settingsPath = SETTINGS_PATH + getSettingsFileName();
    if (QFileInfo::exists(coachPath)) {
        qCInfo(lcSettingsManager) << "AI Coach settings file already exists, skipping migration.";
        return;
    }
    if (!QFileInfo::exists(settingsPath)) {
        qCInfo(lcSettingsManager) << "No settings.ini found, skipping AI Coach migration.";
        return;
    }
    qCInfo(lcSettingsManager) << "Migrating AI Coach settings to" << coachPath;
    prepareSettings();

    QSettings oldStore(settingsPath, QSettings::IniFormat);
    oldStore.setAtomicSyncRequired(true);
    QSettings newStore(coachPath, QSettings::IniFormat);
    newStore.setAtomicSyncRequired(true);
    QSettings nativeStore; // the per-user store named after organisation and application

    const auto readValue = [&](const QString &oldKey, const QString &nativeKey) {
        QVariant v = oldStore.value(oldKey);
        if (isNullValue(v))
            v = nativeStore.value(nativeKey);
        return v;
    };

    int migrated = 0;
    for (int type = 0; type <= MIGRATION_SHORT_URL_MATCH; ++type) {
        if (!isAiCoachSetting(type))
            continue;
        const QString fullKey = settingKey(type);
        if (fullKey.isEmpty())
            continue;
        const QString key = fullKey.section(QLatin1Char('/'), 1);
        const QVariant value = readValue(fullKey, QStringLiteral("AnonymousData/") + key);
        if (isNullValue(value))
            continue;
        newStore.setValue(fullKey, value);
        ++migrated;
        qCInfo(lcSettingsManager) << "  Migrated:" << fullKey << "=" << value.toString().left(20);
    }
    for (const QString &name : {QStringLiteral("lastUploadTimestamp"), QStringLiteral("lastPlanEventUploadTimestamp")}) {
        const QString fullKey = QStringLiteral("AnonymousData/") + name;
        const QVariant value = readValue(fullKey, fullKey);
        if (isNullValue(value))
            continue;
        newStore.setValue(fullKey, value);
        ++migrated;
        qCInfo(lcSettingsManager) << "  Migrated ActivityAnalyzer key:" << name;
    }
    newStore.sync();
    PrivateFiles::keepPrivate(coachPath);
    if (migrated == 0) {
        qCInfo(lcSettingsManager) << "AI Coach migration: no values found to migrate (fresh install).";
        return;
    }
    oldStore.remove(QStringLiteral("AnonymousData"));
    oldStore.remove(QStringLiteral("AICoach"));
    oldStore.sync();
    qCInfo(lcSettingsManager) << "AI Coach migration complete. Cleaned old groups from settings.ini.";
    backupSettings();
}
