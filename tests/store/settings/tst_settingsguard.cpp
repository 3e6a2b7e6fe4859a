#include "support/LogCapture.h"
#include "store/settings/StoreTestEnv.h"
#include "store/settings/SettingsFiles.h"
#include "support/TestClock.h"
#include "support/TestSteadyClock.h"

#include "platform/base/UtilsFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

// One namespace per test file: several are built as one compile.
namespace tst_settingsguard {

namespace {
QByteArray bytesOfSize(int size, char fill = 'x')
{
    QByteArray data("[Common]\nDisplayWatcherInfo=false\n[Test]\nfiller=");
    data += QByteArray(qMax(0, size - int(data.size()) - 1), fill);
    data += '\n';
    return data.left(size);
}

void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}
} // namespace

class TestSettingsGuard : public QObject
{
    Q_OBJECT

private:
    StoreTestEnv *m_env = nullptr;
    LogCapture *m_log = nullptr;
    std::shared_ptr<TestSteadyClock> m_steady; // the store's file check runs on it
    SettingsManager *store() { return SettingsManager::instance(); }
    QString file() const { return m_env->settingsFile(); }

private slots:
    void initTestCase()
    {
        m_steady = TestSteadyClock::install();
        m_env = new StoreTestEnv;
        m_log = new LogCapture;
        store()->load(SettingsManager::TOOLS);
        QCOMPARE(SettingsManager::SETTINGS_PATH, m_env->settingsDir());
        // A first start has no settings file yet: it says so once.
        QVERIFY(m_log->contains(QStringLiteral("Skipping backups. Primary settings file is missing, empty, or too small.")));
    }
    void cleanupTestCase()
    {
        delete m_log;
        delete m_env;
        TestSteadyClock::uninstall();
    }
    void init()
    {
        m_log->clear();
        SettingsManager::setProtectSettings(true);
    }

    // Must run first: later tests leave an in-memory copy behind.
    void withoutEverHoldingACopyNothingIsUndone()
    {
        QVERIFY(writeRaw(file(), bytesOfSize(400)));
        store()->backupSettings();
        // Said at the load already, and not again until a copy has been taken.
        QVERIFY(!m_log->contains(QStringLiteral("Skipping backups.")));
        QVERIFY(writeRaw(file(), bytesOfSize(100, 'o')));
        setModified(file(), QDateTime::currentDateTime().addSecs(5));
        QVERIFY(!store()->restoreSettingsIfModified());
        QFile::remove(file());
        QVERIFY(!store()->restoreSettingsIfModified());
        QVERIFY(m_log->contains(QStringLiteral("Settings file does not exist:")));
        QVERIFY(!QFileInfo::exists(file()));
    }

    void protectionOffDoesNothing()
    {
        SettingsManager::setProtectSettings(false);
        QFile::remove(SettingsManager::persistentBackupPath());
        QVERIFY(writeRaw(file(), bytesOfSize(2000)));
        store()->backupSettings();
        QVERIFY(!QFileInfo::exists(SettingsManager::persistentBackupPath()));
        SettingsManager::setProtectSettings(true);
        store()->backupSettings();
        QVERIFY(QFileInfo::exists(SettingsManager::persistentBackupPath()));
        SettingsManager::setProtectSettings(false);
        QFile::remove(file());
        QVERIFY(!store()->restoreSettingsIfModified());
        QVERIFY(!QFileInfo::exists(file()));
    }

    void backupNeedsMoreThan500Bytes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("backedUp");
        QTest::newRow("500") << 500 << false;
        QTest::newRow("501") << 501 << true;
    }
    void backupNeedsMoreThan500Bytes()
    {
        QFETCH(int, size);
        QFETCH(bool, backedUp);
        const QString persistent = SettingsManager::persistentBackupPath();
        QVERIFY(writeRaw(persistent, "old"));
        QVERIFY(writeRaw(file(), bytesOfSize(size)));
        store()->backupSettings();
        QCOMPARE(readAll(persistent), backedUp ? bytesOfSize(size) : QByteArray("old"));
    }

    void persistentCopyIsPerUserAndPrivate()
    {
        // In the user's cache folder, named after the settings folder.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Zelmora";
        const QString key = SettingsFiles::folderKey(m_env->settingsDir());
        QCOMPARE(key.size(), 12);
        QCOMPARE(SettingsManager::persistentBackupPath(m_env->settingsDir(), false), cache + "/zms_" + key + ".bak");
        QCOMPARE(SettingsManager::persistentBackupPath(m_env->settingsDir(), true), cache + "/zms_pd_" + key + ".bak");
        QVERIFY(SettingsManager::persistentBackupPath(m_env->data.path() + "/other", false)
                != SettingsManager::persistentBackupPath(m_env->settingsDir(), false));
        QCOMPARE(SettingsManager::persistentBackupPath(), SettingsManager::persistentBackupPath(m_env->settingsDir(), false));

        const QString persistent = SettingsManager::persistentBackupPath();
        QFile::remove(persistent);
        QVERIFY(writeRaw(file(), bytesOfSize(900)));
        store()->backupSettings();
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(persistent).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(persistent).absolutePath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));

        // A link planted at the name is neither followed nor replaced.
        const QString target = m_env->tmp + "/elsewhere";
        QVERIFY(writeRaw(target, "untouched"));
        QFile::remove(persistent);
        QVERIFY(QFile::link(target, persistent));
        store()->backupSettings();
        QVERIFY(m_log->contains(QStringLiteral("Failed to write persistent backup file:")));
        QCOMPARE(readAll(target), QByteArray("untouched"));
        QVERIFY(QFileInfo(persistent).isSymLink());
        QFile::remove(persistent);
    }

    void shrinkTest_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("restored");
        QTest::newRow("half of the copy") << 500 << false;
        QTest::newRow("less than half") << 499 << true;
        QTest::newRow("emptied") << 0 << true;
        QTest::newRow("deleted") << -1 << true;
    }
    void shrinkTest()
    {
        QFETCH(int, size);
        QFETCH(bool, restored);
        const QByteArray copy = bytesOfSize(1000);
        QVERIFY(writeRaw(file(), copy));
        store()->backupSettings();
        if (size < 0)
            QFile::remove(file());
        else
            QVERIFY(writeRaw(file(), bytesOfSize(size, 'o')));
        QCOMPARE(store()->restoreSettingsIfModified(), restored);
        if (restored) {
            QCOMPARE(readAll(file()), copy);
            QVERIFY(m_log->contains(QStringLiteral("Settings file is empty or significantly smaller than backup:")));
            QVERIFY(m_log->contains(QStringLiteral("Restored settings from backup.")));
        } else {
            QCOMPARE(readAll(file()), bytesOfSize(size, 'o'));
        }
    }

    // The program's own write that leaves the file too small to guard is not
    // taken for damage against the copy held from when it was larger.
    void ownWriteBelowTheGuardStays()
    {
        QVERIFY(writeRaw(file(), bytesOfSize(1000)));
        store()->backupSettings();
        QVERIFY(writeRaw(file(), bytesOfSize(300, 'o')));
        store()->backupSettings();
        QVERIFY(!store()->restoreSettingsIfModified());
        QCOMPARE(readAll(file()), bytesOfSize(300, 'o'));
    }

    void changeTest_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("restored");
        QTest::newRow("touched 400 ms after") << 400 << false;
        QTest::newRow("changed 600 ms after") << 600 << true;
    }
    void changeTest()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, restored);
        const QByteArray copy = bytesOfSize(1000);
        QVERIFY(writeRaw(file(), copy));
        const QDateTime before = QDateTime::currentDateTime();
        store()->backupSettings(); // the last-save stamp falls between before and after
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(writeRaw(file(), bytesOfSize(1000, 'o')));
        // Measured from the side of the stamp that keeps the case exact on a slow machine.
        setModified(file(), (afterMs <= 500 ? before : after).addMSecs(afterMs));
        QCOMPARE(store()->restoreSettingsIfModified(), restored);
        QCOMPARE(readAll(file()), restored ? copy : bytesOfSize(1000, 'o'));
        QCOMPARE(m_log->contains(QStringLiteral("Settings file has been externally modified:")), restored);
        QCOMPARE(m_log->contains(QStringLiteral("Restored settings from backup after external modification.")), restored);
    }

    void timersOfTheStore()
    {
        QList<int> intervals;
        for (QTimer *timer : store()->findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY(timer->isActive());
            intervals << timer->interval();
        }
        for (SteadyTimer *timer : store()->findChildren<SteadyTimer *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY(timer->isActive());
            intervals << timer->interval();
        }
        std::sort(intervals.begin(), intervals.end());
        // The file's changes are reported as they happen: the check of its
        // own is a slow one. The first daily copy comes two hours after
        // start, so a short run makes none.
        QCOMPARE(intervals, (QList<int>{30000, 7200000}));
    }

    void guardUndoesOutsideEditsAndKeepsOwnWrites()
    {
        store()->save(SettingsManager::TOOLS, QStringLiteral("own value"));
        writeSettingsFile(file(), 1500, QStringLiteral("program"));
        store()->backupSettings();

        writeSettingsFile(file(), 1500, QStringLiteral("outside"));
        // An edit this long after the own write is someone else's.
        setModified(file(), QDateTime::currentDateTime().addMSecs(600));
        // Seen when the file system reports the edit, long before the slow check.
        QCOMPARE(markerOf(file()), QStringLiteral("outside"));
        QTRY_COMPARE(markerOf(file()), QStringLiteral("program"));

        QFile::remove(file());
        QTRY_VERIFY(QFileInfo::exists(file()));
        QCOMPARE(markerOf(file()), QStringLiteral("program"));

        // The own saves are reported too, and left alone.
        auto *watcher = store()->findChild<QFileSystemWatcher *>();
        QVERIFY(watcher);
        QSignalSpy reported(watcher, &QFileSystemWatcher::fileChanged);
        store()->save(SettingsManager::COMMON_FONT_SCALE, 3);
        store()->save(SettingsManager::TOOLS, QStringLiteral("newer own value"));
        m_log->clear();
        QVERIFY(reported.wait(5000));
        m_steady->advance(30000); // and the slow check
        QVERIFY(!m_log->contains(QStringLiteral("Restored settings")));
        QCOMPARE(store()->load(SettingsManager::TOOLS).toString(), QStringLiteral("newer own value"));
        QCOMPARE(store()->load(SettingsManager::COMMON_FONT_SCALE).toInt(), 3);
    }

    void preUpdateCopy()
    {
        const QString preUpdate = m_env->settingsDir() + "/pre_update.bak";
        QFile::remove(preUpdate);
        QVERIFY(writeRaw(file(), bytesOfSize(500)));
        SettingsManager::clearBackupsForUpdate();
        QVERIFY(!QFileInfo::exists(preUpdate));

        QVERIFY(writeRaw(file(), bytesOfSize(501)));
        SettingsManager::clearBackupsForUpdate();
        QCOMPARE(readAll(preUpdate), bytesOfSize(501));
        QVERIFY(m_log->contains(QStringLiteral("Created pre-update settings backup:")));
        QVERIFY(m_log->contains(QStringLiteral("size: 501")));

        store()->backupSettings();
        QVERIFY(!QFileInfo::exists(preUpdate));
    }

    void dailyCopies()
    {
        auto clock = TestClock::install(QDateTime(QDate(2026, 3, 15), QTime(3, 30), Qt::UTC), 0);
        clock->setDayStartHour(4); // 03:30 still belongs to the 14th
        const QString backup = m_env->settingsDir() + "/backup";
        QVERIFY(writeRaw(file(), bytesOfSize(800, 'a')));

        SettingsManager::setDailyBackupSettings(false);
        QDir().mkpath(backup + "/20260101");
        store()->dailySettingsBackup();
        QVERIFY(m_log->contains(QStringLiteral("03:30:00,000 dailySettingsBackup() false")));
        QVERIFY(!QFileInfo::exists(backup));

        SettingsManager::setDailyBackupSettings(true);
        store()->dailySettingsBackup();
        const QString copy = backup + "/20260314/settings.ini";
        QCOMPARE(readAll(copy), bytesOfSize(800, 'a'));

        // An existing copy is never replaced, and the day stays that of the first run.
        QVERIFY(writeRaw(file(), bytesOfSize(800, 'b')));
        clock->advance(3 * 86400);
        store()->dailySettingsBackup();
        QCOMPARE(readAll(copy), bytesOfSize(800, 'a'));
        QCOMPARE(QDir(backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("20260314")});

        SettingsManager::setDailyBackupSettings(false);
        store()->dailySettingsBackup();
        QVERIFY(!QFileInfo::exists(backup));
        SettingsManager::setDailyBackupSettings(true);
        store()->dailySettingsBackup();
        QCOMPARE(readAll(copy), bytesOfSize(800, 'b'));
        SettingsManager::setDailyBackupSettings(false);
        TestClock::uninstall();
    }

    void defaultSettingsFile()
    {
        SettingsManager::setProtectSettings(false);
        QFile::remove(file());
        SettingsManager::createDefaultSettingsFile();
        QVERIFY(m_log->contains(QStringLiteral("createDefaultSettingsFile")));
        QSettings settings(file(), QSettings::IniFormat);
        QCOMPARE(settings.value("Common/MainWindowSize").toSize(), QSize(1000, 750));
        QCOMPARE(settings.value("Common/MainWindowPoint").toPoint(), QPoint(50, 50));
        QCOMPARE(settings.value("Common/DisplayWatcherInfo").toBool(), false);
        QCOMPARE(settings.value("Common/MainWindowMaximized").toBool(), false);
        QVERIFY(settings.contains("Common/DeviceID"));

        const QStringList apps = store()->load(SettingsManager::PREDEFINED_APPS_HANDLERS).toStringList();
        QCOMPARE(apps.size(), 1);
        const QStringList appParts = Separators::split(apps[0], SettingsManager::SEPARATOR_LVL_1);
        QCOMPARE(appParts.mid(0, 3), (QStringList{"Browsers", "1", "1"}));
        const QStringList sides = Separators::split(appParts[3], SettingsManager::SEPARATOR_LVL_2);
        QCOMPARE(sides.size(), 3);
        QCOMPARE(sides[1], QString()); // no allow entries
        QStringList entries = Separators::split(sides[0], SettingsManager::SEPARATOR_LVL_3);
        QCOMPARE(entries.takeLast(), QString());
        QStringList values;
        for (const QString &entry : entries) {
            const QStringList fields = Separators::split(entry, SettingsManager::SEPARATOR_LVL_4);
            QCOMPARE(fields.value(2), QStringLiteral("0"));
            values << fields[0] + ":" + fields[1];
        }
        QCOMPARE(values, (QStringList{"Process Name:iexplore.exe", "Process Name:chrome.exe", "Process Name:firefox.exe",
                                      "Process Name:slimjet.exe", "Process Name:opera.exe", "Process Name:vivaldi.exe",
                                      "Application Name:Microsoft Edge"}));

        const QStringList sites = store()->load(SettingsManager::PREDEFINED_SITES_HANDLERS).toStringList();
        QStringList names;
        QList<int> counts;
        for (const QString &site : sites) {
            const QStringList parts = Separators::split(site, SettingsManager::SEPARATOR_LVL_1);
            names << parts[0];
            const QString block = Separators::split(parts[3], SettingsManager::SEPARATOR_LVL_2).value(0);
            counts << int(Separators::split(block, SettingsManager::SEPARATOR_LVL_3).size() - 1);
            QVERIFY(block.startsWith(QStringLiteral("URL|a^s^d|")));
        }
        QCOMPARE(names, (QStringList{"Social", "News", "Games & TV", "Email"}));
        QCOMPARE(counts, (QList<int>{13, 9, 5, 6}));

        // An existing file is kept.
        QVERIFY(writeRaw(file(), "mine"));
        SettingsManager::createDefaultSettingsFile();
        QCOMPARE(readAll(file()), QByteArray("mine"));
    }
};

} // namespace tst_settingsguard

QTEST_MAIN(tst_settingsguard::TestSettingsGuard)
#include "tst_settingsguard.moc"
