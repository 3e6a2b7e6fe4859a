#include "plans/collection/CollectionFakes.h"
#include "plans/collection/CollectionTestEnv.h"

#include "plans/collection/FolderSync.h"
#include "store/settings/SettingsState.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_foldersync {

namespace {

const QString kTimeFormat = QStringLiteral("yyyyMMddhhmmss");

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QDateTime modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

class TestFolderSync : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CollectionTestEnv> m_env;
    std::unique_ptr<FakePlanList> m_list;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<FolderSync> m_sync;
    std::unique_ptr<QTemporaryDir> m_shared;
    QString m_cloudUser;
    QStringList m_errors;

    QString settingsFolder() const { return SettingsManager::SETTINGS_PATH; }
    QString localFile() const { return settingsFolder() + QStringLiteral("/settings.ini"); }
    QString localBackup() const { return settingsFolder() + QStringLiteral("/settings.bak"); }
    QString syncFile() const { return settingsFolder() + QStringLiteral("/sync.ini"); }
    QString sharedFile() const { return m_shared->filePath(QStringLiteral("settings.ini")); }
    QString sharedBackup() const { return m_shared->filePath(QStringLiteral("settings.bak")); }

    void writeSync(const QVariantMap &values)
    {
        QFile::remove(syncFile());
        QSettings sync(syncFile(), QSettings::IniFormat);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            sync.setValue(it.key(), it.value());
        sync.sync();
    }

    QVariant syncValue(const QString &key)
    {
        QSettings sync(syncFile(), QSettings::IniFormat);
        return sync.value(key);
    }

    // A sync that is on, importing and exporting with the shared folder.
    void startSync(int direction = FolderDeviceSyncDirectionEnum::Both, const QString &lastSync = QString())
    {
        QVariantMap values{{"Enable", 1}, {"Direction", direction}, {"Path", QDir::toNativeSeparators(m_shared->path())}};
        if (!lastSync.isEmpty())
            values.insert(QStringLiteral("LastSyncTime"), lastSync);
        writeSync(values);
        m_sync->readSettings();
    }

private slots:
    void initTestCase() { m_env = std::make_unique<CollectionTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        m_env->log.clear();
        m_errors.clear();
        m_cloudUser.clear();
        m_list = std::make_unique<FakePlanList>(&m_env->owner);
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_sync = std::make_unique<FolderSync>(m_list.get(), m_dialogs.get());
        m_sync->setCloudUserNameSource([this] { return m_cloudUser; });
        m_sync->setErrorHook([this](const QString &message, const QString &title) { m_errors << title + "|" + message; });
        m_shared = std::make_unique<QTemporaryDir>();
        QFile::remove(syncFile());
        QFile::remove(settingsFolder() + QStringLiteral("/local.ini"));
        QFile::remove(localBackup());
        writeSettingsFile(localFile(), 600, QStringLiteral("local"));
    }

    void cleanup()
    {
        m_sync.reset();
        m_list.reset();
    }

    void readSettings_data()
    {
        QTest::addColumn<QVariantMap>("sync");
        QTest::addColumn<QString>("excluded");
        QTest::addColumn<bool>("importDue");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("control");
        QTest::newRow("nothing stored") << QVariantMap() << "" << false << false << 0 << false << 15 << false;
        QTest::newRow("both") << QVariantMap{{"Enable", 1}} << "" << true << true << 0 << true << 15 << false;
        QTest::newRow("in") << QVariantMap{{"Enable", 1}, {"Direction", 1}} << "" << true << true << 1 << false << 15
                            << false;
        QTest::newRow("out") << QVariantMap{{"Enable", 1}, {"Direction", 2}} << "" << false << true << 2 << true << 15
                             << false;
        QTest::newRow("unknown direction") << QVariantMap{{"Enable", 1}, {"Direction", 5}} << "" << false << true << 0
                                           << false << 15 << false;
        QTest::newRow("off") << QVariantMap{{"Enable", 0}, {"Direction", 1}} << "" << false << false << 0 << false << 15
                             << false;
        QTest::newRow("period 30") << QVariantMap{{"Period", 30}} << "" << false << false << 0 << false << 30 << false;
        QTest::newRow("period 60") << QVariantMap{{"Period", 60}} << "" << false << false << 0 << false << 15 << false;
        QTest::newRow("period 3600") << QVariantMap{{"Period", 3600}} << "" << false << false << 0 << false << 3600
                                     << false;
        QTest::newRow("control") << QVariantMap{{"Control", 1}} << "" << false << false << 0 << false << 15 << true;
        QTest::newRow("all plans excluded") << QVariantMap() << "*" << false << false << 0 << false << 15 << true;
    }
    void readSettings()
    {
        QFETCH(QVariantMap, sync);
        QFETCH(QString, excluded);
        QFETCH(bool, importDue);
        QFETCH(bool, on);
        QFETCH(int, direction);
        QFETCH(bool, button);
        QFETCH(int, period);
        QFETCH(bool, control);
        sync.insert(QStringLiteral("Path"), QStringLiteral("/shared/Zelmora Sync"));
        writeSync(sync);
        if (!excluded.isEmpty()) {
            QSettings local(settingsFolder() + QStringLiteral("/local.ini"), QSettings::IniFormat);
            local.setValue(QStringLiteral("ExcludedPlans"), excluded);
        }
        QCOMPARE(m_sync->readSettings(), importDue);
        QCOMPARE(m_sync->folderDeviceSync(), on);
        QCOMPARE(int(m_sync->folderDeviceSyncDirection()), direction);
        QCOMPARE(m_sync->syncButton(), button);
        QCOMPARE(m_sync->syncPeriod(), period);
        QCOMPARE(m_sync->isControl(), control);
        QCOMPARE(m_sync->syncPath(), QStringLiteral("/shared/Zelmora Sync"));
    }

    void excludedPlansAreSplitExactly()
    {
        QSettings local(settingsFolder() + QStringLiteral("/local.ini"), QSettings::IniFormat);
        local.setValue(QStringLiteral("ExcludedPlans"), QStringLiteral(";Work;;work;"));
        local.sync();
        m_sync->readSettings();
        QCOMPARE(m_sync->excludedPlans(), (QStringList{"Work", "work"}));
        QVERIFY(!m_sync->isControl());
    }

    void importDueTimes_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("due");
        QTest::newRow("15 at :45") << 15 << QTime(10, 3, 45) << true;
        QTest::newRow("15 at :46") << 15 << QTime(10, 3, 46) << false;
        QTest::newRow("20 at :40") << 20 << QTime(10, 3, 40) << true;
        QTest::newRow("hourly at the minute") << 3600 << QTime(10, 7, 0) << true;
        QTest::newRow("hourly a second later") << 3600 << QTime(10, 7, 1) << false;
        QTest::newRow("hourly another minute") << 3600 << QTime(10, 8, 0) << false;
    }
    void importDueTimes()
    {
        QFETCH(int, period);
        QFETCH(QTime, now);
        QFETCH(bool, due);
        writeSync({{"Enable", 1}, {"Period", period}});
        m_sync->readSettings();
        m_sync->setFolderSyncMinute(7);
        QCOMPARE(m_sync->isImportDue(now), due);
        m_sync->setFolderDeviceSync(false);
        QVERIFY(!m_sync->isImportDue(now));
    }

    // Out: the previous shared file becomes settings.bak, ours is the new one,
    // and its time is this computer's last sync, so it is not imported back.
    void exportCopiesOurFileIntoTheFolder()
    {
        writeSettingsFile(sharedFile(), 600, QStringLiteral("earlier"));
        startSync();
        QVERIFY(m_sync->exportSettings(true));
        QCOMPARE(markerOf(sharedFile()), QStringLiteral("local"));
        QCOMPARE(markerOf(sharedBackup()), QStringLiteral("earlier"));
        QCOMPARE(syncValue(QStringLiteral("LastSyncTime")).toString(),
                 modified(sharedFile()).toLocalTime().toString(kTimeFormat));
        QCOMPARE(m_dialogs->infos, QStringList{"Zelmora|Settings exported successfully to sync location"});
        QVERIFY(m_env->log.contains(QStringLiteral("Settings exported successfully to:")));

        QVERIFY(!m_sync->importSettings());
        QCOMPARE(m_list->loads, 0);
    }

    void failedExportWarnsOnlyWhenManual()
    {
        writeSync({{"Enable", 1}, {"Path", QStringLiteral("/nonexistent/sync")}});
        m_sync->readSettings();
        QVERIFY(!m_sync->exportSettings(false));
        QVERIFY(m_dialogs->warnings.isEmpty());
        QVERIFY(!m_sync->exportSettings(true));
        QCOMPARE(m_dialogs->warnings, QStringList{"Zelmora|Settings export failed to:\n/nonexistent/sync"});
        QVERIFY(m_env->log.contains(QStringLiteral("Settings export failed to:")));
    }

    // In: the shared file replaces ours when it is newer than our last sync
    // (or we never synced, or the import is forced); ours goes to settings.bak.
    void importTakesANewerSharedFile_data()
    {
        QTest::addColumn<int>("sharedAgeSecs"); // against the last sync: negative is newer
        QTest::addColumn<bool>("neverSynced");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("imported");
        QTest::newRow("newer") << -120 << false << false << true;
        QTest::newRow("same time") << 0 << false << false << false;
        QTest::newRow("older") << 120 << false << false << false;
        QTest::newRow("older, never synced") << 120 << true << false << true;
        QTest::newRow("older, forced") << 120 << false << true << true;
    }
    void importTakesANewerSharedFile()
    {
        QFETCH(int, sharedAgeSecs);
        QFETCH(bool, neverSynced);
        QFETCH(bool, forced);
        QFETCH(bool, imported);

        const QDateTime lastSync = QDateTime::currentDateTime().addSecs(-3600);
        writeSettingsFile(sharedFile(), 700, QStringLiteral("shared"));
        const QDateTime sharedTime = lastSync.addSecs(-sharedAgeSecs);
        setModified(sharedFile(), sharedTime);
        startSync(FolderDeviceSyncDirectionEnum::In, neverSynced ? QString() : lastSync.toString(kTimeFormat));

        QCOMPARE(m_sync->importSettings(forced), imported);
        QCOMPARE(markerOf(localFile()), imported ? QStringLiteral("shared") : QStringLiteral("local"));
        QCOMPARE(markerOf(localBackup()), imported ? QStringLiteral("local") : QString());
        QCOMPARE(m_list->clears, imported ? 1 : 0);
        QCOMPARE(m_list->loads, imported ? 1 : 0);
        QCOMPARE(markerOf(sharedFile()), QStringLiteral("shared"));
        if (imported) {
            QCOMPARE(syncValue(QStringLiteral("LastSyncTime")).toString(), sharedTime.toString(kTimeFormat));
            QVERIFY(m_env->log.contains(QStringLiteral("Shared Settings file copied successfully:")));
            QVERIFY(!QFileInfo::exists(localFile() + QStringLiteral(".sync")));
        }
    }

    // Whatever fails, our settings file stays whole and nothing is reloaded.
    void importRefusesWhatDoesNotLoad_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no shared file
        QTest::addColumn<bool>("folderInstead");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no shared file") << QByteArray() << false << "Shared Settings file not exists:";
        QTest::newRow("empty file") << QByteArray("\n") << false << "Shared Settings file does not load, import refused:";
        QTest::newRow("not a settings file") << QByteArray("\x01\x02 binary \xff\xfe", 12) << false
                                             << "Shared Settings file does not load, import refused:";
        QTest::newRow("unreadable") << QByteArray() << true << "Shared Settings file copy failed:";
    }
    void importRefusesWhatDoesNotLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folderInstead);
        QFETCH(QString, logged);
        writeRaw(localBackup(), QByteArray("[Test]\nmarker=older backup\n"));
        if (folderInstead)
            QVERIFY(QDir().mkpath(sharedFile() + QStringLiteral("/inside")));
        else if (!content.isEmpty())
            QVERIFY(writeRaw(sharedFile(), content));
        startSync(FolderDeviceSyncDirectionEnum::Both);
        const QByteArray before = readAll(localFile());

        QVERIFY(!m_sync->importSettings(true));
        QVERIFY2(m_env->log.contains(logged), qPrintable(m_env->log.lines().join('\n')));
        QCOMPARE(readAll(localFile()), before);
        QCOMPARE(markerOf(localBackup()), QStringLiteral("older backup"));
        QCOMPARE(m_list->loads, 0);
        QVERIFY(!syncValue(QStringLiteral("LastSyncTime")).isValid());
        QVERIFY(!QFileInfo::exists(localFile() + QStringLiteral(".sync")) || folderInstead);
    }

    // Both ways between two folders: this computer exports, another one
    // writes a newer file later, this computer takes it.
    void bothDirectionsBetweenTwoFolders()
    {
        startSync(FolderDeviceSyncDirectionEnum::Both);
        QVERIFY(m_sync->exportSettings());
        QVERIFY(!m_sync->importSettings());

        writeSettingsFile(sharedFile(), 650, QStringLiteral("other computer"));
        setModified(sharedFile(), QDateTime::currentDateTime().addSecs(30));
        QVERIFY(m_sync->importSettings());
        QCOMPARE(markerOf(localFile()), QStringLiteral("other computer"));
        QVERIFY(!m_sync->importSettings());

        // Our next export keeps the other computer's file as the shared backup.
        writeSettingsFile(localFile(), 600, QStringLiteral("ours again"));
        QVERIFY(m_sync->exportSettings());
        QCOMPARE(markerOf(sharedFile()), QStringLiteral("ours again"));
        QCOMPARE(markerOf(sharedBackup()), QStringLiteral("other computer"));
    }

    // The store writes under its lock; the import waits for it.
    void importWaitsForTheStoreLock()
    {
        writeSettingsFile(sharedFile(), 700, QStringLiteral("shared"));
        startSync(FolderDeviceSyncDirectionEnum::In);
        QSemaphore locked;
        std::atomic<bool> released = false;
        QThread *holder = QThread::create([&] {
            QMutexLocker locker(&SettingsState::mutex);
            locked.release();
            QThread::msleep(400); // a long write
            released = true;
        });
        holder->start();
        QVERIFY(locked.tryAcquire(1, 10000));
        QVERIFY(m_sync->importSettings(true));
        QVERIFY(released);
        holder->wait();
        delete holder;
    }

    // A plan save queued before the import (its worker waiting for the lock)
    // lands after it and must not write the old plans into the imported file;
    // a save issued after the import is written.
    void queuedPlanSaveDoesNotOverwriteTheImport()
    {
        writeSettingsFile(sharedFile(), 700, QStringLiteral("shared"));
        {
            QSettings shared(sharedFile(), QSettings::IniFormat);
            shared.setValue(QStringLiteral("Focus plan/Plans"), QStringList{QStringLiteral("imported plan")});
        }
        startSync(FolderDeviceSyncDirectionEnum::In);
        SettingsManager *store = SettingsManager::instance();
        QSignalSpy saved(store, &SettingsManager::plansAsyncSaveCompleted);
        const auto storedPlans = [this] {
            return QSettings(localFile(), QSettings::IniFormat).value(QStringLiteral("Focus plan/Plans")).toStringList();
        };
        {
            QMutexLocker locker(&SettingsState::mutex);
            store->savePlansAsync({QStringLiteral("old plan")}); // its worker waits for the lock
            QVERIFY(m_sync->importSettings(true));
        }
        QVERIFY(saved.wait(2000));
        QCOMPARE(markerOf(localFile()), QStringLiteral("shared"));
        QCOMPARE(storedPlans(), QStringList{QStringLiteral("imported plan")});

        store->savePlansAsync({QStringLiteral("edited plan")});
        QVERIFY(saved.wait(2000));
        QCOMPARE(storedPlans(), QStringList{QStringLiteral("edited plan")});
    }

    void importIsOff_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("cloudUser");
        QTest::addColumn<bool>("control");
        QTest::newRow("direction out") << int(FolderDeviceSyncDirectionEnum::Out) << "" << false;
        QTest::newRow("cloud account") << int(FolderDeviceSyncDirectionEnum::Both) << "user@example.com" << false;
        QTest::newRow("control machine") << int(FolderDeviceSyncDirectionEnum::Both) << "" << true;
    }
    void importIsOff()
    {
        QFETCH(int, direction);
        QFETCH(QString, cloudUser);
        QFETCH(bool, control);
        writeSettingsFile(sharedFile(), 700, QStringLiteral("shared"));
        writeSync({{"Enable", 1},
                   {"Direction", direction},
                   {"Control", control ? 1 : 0},
                   {"Path", m_shared->path()}});
        m_sync->readSettings();
        m_cloudUser = cloudUser;
        QVERIFY(!m_sync->importSettings(true));
        QCOMPARE(markerOf(localFile()), QStringLiteral("local"));
        if (!cloudUser.isEmpty()) {
            QVERIFY(!m_sync->exportSettings(true));
            QVERIFY(!m_sync->setupSync());
            QVERIFY(m_dialogs->titles.isEmpty());
            QVERIFY(m_dialogs->infos.isEmpty());
        } else if (control) {
            QVERIFY(m_sync->exportSettings());
        }
    }

    void setupSync_data()
    {
        QTest::addColumn<bool>("sharedFileThere");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("planEnabled");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("imported");
        QTest::newRow("empty folder") << false << 0 << true << false << true << false << false;
        QTest::newRow("settings there, yes") << true << 0 << false << true << true << true << true;
        QTest::newRow("settings there, cancel") << true << 1 << false << false << false << true << false;
        QTest::newRow("settings there, out") << true << 2 << false << false << true << false << false;
        QTest::newRow("settings there, plan on") << true << 0 << true << true << false << false << false;
    }
    void setupSync()
    {
        QFETCH(bool, sharedFileThere);
        QFETCH(int, direction);
        QFETCH(bool, planEnabled);
        QFETCH(bool, answerYes);
        QFETCH(bool, result);
        QFETCH(bool, asked);
        QFETCH(bool, imported);
        if (sharedFileThere)
            writeSettingsFile(sharedFile(), 700, QStringLiteral("shared"));
        m_sync->setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::Type(direction));
        m_list->planEnabled = planEnabled;
        m_dialogs->folderAnswer = m_shared->path();
        m_dialogs->confirmAnswer = answerYes;

        QCOMPARE(m_sync->setupSync(), result);
        QCOMPARE(m_dialogs->infos.size(), 1);
        QVERIFY(m_dialogs->infos.first().startsWith(QStringLiteral("Zelmora Device Sync|This feature requires")));
        QCOMPARE(m_dialogs->confirms, asked ? 1 : 0);
        QCOMPARE(m_sync->folderDeviceSync(), result);
        QCOMPARE(syncValue(QStringLiteral("Path")).isValid(), result);
        QCOMPARE(syncValue(QStringLiteral("Enable")).toInt(), result ? 1 : 0);
        if (result)
            QCOMPARE(m_sync->syncPath(), m_shared->path());
        QCOMPARE(markerOf(localFile()), imported ? QStringLiteral("shared") : QStringLiteral("local"));
        QCOMPARE(m_errors.isEmpty(), !(sharedFileThere && planEnabled));
        if (!m_errors.isEmpty())
            QCOMPARE(m_errors.first(),
                     QStringLiteral("Cannot Sync|Cannot enable sync with this location while any plan is enabled!"));
    }

    void setupSyncCancelledFolderDialog()
    {
        m_dialogs->folderAnswer = QString();
        QVERIFY(!m_sync->setupSync());
        QVERIFY(!m_sync->folderDeviceSync());
        QVERIFY(!QFileInfo::exists(syncFile()) || !syncValue(QStringLiteral("Path")).isValid());
    }

    void switchAndDirectionAreStored()
    {
        m_sync->setFolderDeviceSync(true);
        QCOMPARE(syncValue(QStringLiteral("Enable")).toInt(), 1);
        m_sync->setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::In);
        QCOMPARE(syncValue(QStringLiteral("Direction")).toInt(), 1);
        m_sync->setFolderDeviceSync(false);
        QCOMPARE(syncValue(QStringLiteral("Enable")).toInt(), 0);
    }
};

} // namespace tst_foldersync

QTEST_GUILESS_MAIN(tst_foldersync::TestFolderSync)
#include "tst_foldersync.moc"
