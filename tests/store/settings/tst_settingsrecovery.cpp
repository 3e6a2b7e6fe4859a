#include "support/LogCapture.h"
#include "store/settings/PlanDigests.h"
#include "store/settings/StoreTestEnv.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

// One namespace per test file: several are built as one compile.
namespace tst_settingsrecovery {

class TestSettingsRecovery : public QObject
{
    Q_OBJECT

private:
    StoreTestEnv *m_env = nullptr;
    LogCapture *m_log = nullptr;
    SettingsManager *store() { return SettingsManager::instance(); }
    static QStringList storedIds(const QString &path)
    {
        QStringList ids;
        const QSettings settings(path, QSettings::IniFormat);
        for (const QString &plan : settings.value(SettingsManager::settingKey(SettingsManager::PLANS)).toStringList())
            ids << plan.section(Separators::SUB, 0, 0);
        return ids;
    }
    QString dir() const { return m_env->settingsDir(); }
    QString file() const { return m_env->settingsFile(); }
    QString userCopy() const { return SettingsManager::persistentBackupPath(dir(), false); }
    QString sharedCopy() const { return SettingsManager::persistentBackupPath(dir(), true); }
    QString preUpdate() const { return dir() + "/pre_update.bak"; }
    QString daily(const QString &day) const { return dir() + "/backup/" + day + "/settings.ini"; }
    void put(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(writeRaw(path, data));
    }
    // A settings file as a new installation writes it: the plans and no Common key.
    static QByteArray planFile(const QStringList &ids, const QString &path)
    {
        QFile::remove(path);
        QStringList plans;
        for (const QString &id : ids)
            plans << id + Separators::SUB + QStringLiteral("Plan ") + id + Separators::SUB + QString(300, QLatin1Char('x'))
                    + Separators::SUB;
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(SettingsManager::settingKey(SettingsManager::PLANS), plans);
        }
        const QByteArray bytes = readAll(path);
        QFile::remove(path);
        return bytes;
    }
    QStringList loadedPlanIds()
    {
        QStringList ids;
        for (const QString &plan : store()->load(SettingsManager::PLANS).toStringList())
            ids << plan.section(Separators::SUB, 0, 0);
        return ids;
    }

private slots:
    void initTestCase()
    {
        m_env = new StoreTestEnv;
        m_log = new LogCapture;
        // The first load made here is a new installation; every case below runs
        // the start-up check again on files it lays out itself.
        store()->load(SettingsManager::TOOLS);
        QVERIFY(m_log->contains(QStringLiteral("No existing settings or backups found. New installation.")));
    }
    void cleanupTestCase()
    {
        delete m_log;
        delete m_env;
    }
    void init()
    {
        SettingsManager::setProtectSettings(true);
        QDir(dir()).removeRecursively();
        QFile::remove(userCopy());
        QFile::remove(sharedCopy());
        QFile::remove(userCopy() + QStringLiteral(".behind"));
        QFile::remove(userCopy() + QStringLiteral(".digests"));
        PlanDigests::forgetKeys();
        m_log->clear();
    }

    void newInstallation()
    {
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("No existing settings or backups found. New installation.")));
        QCOMPARE(SettingsManager::SETTINGS_PATH, dir());
        QVERIFY(QFileInfo(dir()).isDir());
        QVERIFY(!QFileInfo::exists(file()));
        QVERIFY(m_log->contains(QStringLiteral("Final Settings Path Determined:")));
        QVERIFY(m_log->contains(QStringLiteral("Final Parse Path Determined:")));
    }

    void existingFileIsKept()
    {
        put(file(), settingsBytes(800, 'a'));
        put(userCopy(), settingsBytes(900, 'b'));
        QVERIFY(!store()->initializeAndVerifyPaths());
        QCOMPARE(fillOf(file()), 'a');
        // The check ends with a backup refresh.
        QCOMPARE(readAll(userCopy()), readAll(file()));
    }

    void missingFileFromThePersistentCopy_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("line");
        QTest::newRow("shared copy") << true << "Successfully restored settings to shared path.";
        QTest::newRow("user copy") << false << "Successfully restored settings to user-specific path.";
    }
    void missingFileFromThePersistentCopy()
    {
        QFETCH(bool, shared);
        QFETCH(QString, line);
        put(shared ? sharedCopy() : userCopy(), settingsBytes(700, 'c'));
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(line));
        QCOMPARE(fillOf(file()), 'c');
    }

    // The copy an earlier version left in the temporary folder is read once:
    // it brings back a missing file, and is gone afterwards either way.
    void copyOfAnEarlierVersionIsReadOnce_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("file missing") << false;
        QTest::newRow("file there") << true;
    }
    void copyOfAnEarlierVersionIsReadOnce()
    {
        QFETCH(bool, fileThere);
        const QString legacy = SettingsManager::legacyPersistentBackupPath(false);
        QCOMPARE(legacy, m_env->tmp + "/zms_" + QString::number(::getuid()) + ".bak");
        put(legacy, settingsBytes(700, 'l'));
        if (fileThere)
            put(file(), settingsBytes(800, 'a'));
        QCOMPARE(store()->initializeAndVerifyPaths(), !fileThere);
        QCOMPARE(fillOf(file()), fileThere ? 'a' : 'l');
        QCOMPARE(m_log->contains(QStringLiteral("Successfully restored settings to user-specific path.")), !fileThere);
        QVERIFY(!QFileInfo::exists(legacy));
        QCOMPARE(readAll(userCopy()), readAll(file()));

        // Another data folder started afterwards finds nothing of it.
        QFile::remove(file());
        QFile::remove(userCopy());
        m_log->clear();
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("New installation.")));
    }

    void persistentCopyOfSomeoneElseIsIgnored()
    {
        const QString planted = m_env->tmp + "/planted";
        put(planted, settingsBytes(700, 'e'));
        QVERIFY(QFile::link(planted, userCopy()));
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("New installation.")));
        QVERIFY(!QFileInfo::exists(file()));
    }

    void preUpdateCopy_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("used");
        QTest::newRow("500 bytes") << 500 << false;
        QTest::newRow("501 bytes") << 501 << true;
    }
    void preUpdateCopy()
    {
        QFETCH(int, size);
        QFETCH(bool, used);
        put(preUpdate(), settingsBytes(size, 'p'));
        QCOMPARE(store()->initializeAndVerifyPaths(), used);
        QCOMPARE(m_log->contains(QStringLiteral("Restored settings from pre-update backup:")), used);
        QCOMPARE(fillOf(file()), used ? 'p' : char(0));
        // Once restored, the refresh at the end removes the pre-update copy.
        QCOMPARE(QFileInfo::exists(preUpdate()), !used);
    }

    void newestDailyCopyFirst()
    {
        put(daily("20260101"), settingsBytes(600, 'j'));
        put(daily("20260315"), settingsBytes(600, 'm'));
        put(daily("20260320"), settingsBytes(500, 'n')); // too small to count
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("Restored settings from daily backup: \"20260315\"")));
        QCOMPARE(fillOf(file()), 'm');
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<bool>("repaired");
        QTest::newRow("3001 bytes without Common") << settingsBytes(3001, 'g', false) << true;
        QTest::newRow("3000 bytes without Common") << settingsBytes(3000, 'g', false) << false;
        QTest::newRow("4000 bytes with Common") << settingsBytes(4000, 'g', true) << false;
        QTest::newRow("emptied") << QByteArray() << true;
    }
    void damagedFile()
    {
        QFETCH(QByteArray, current);
        QFETCH(bool, repaired);
        put(file(), current);
        put(preUpdate(), settingsBytes(3500, 'u'));
        QCOMPARE(store()->initializeAndVerifyPaths(), repaired);
        QCOMPARE(m_log->contains(QStringLiteral("Settings integrity check FAILED")), repaired);
        if (repaired) {
            QVERIFY(m_log->contains(QStringLiteral("Restored settings from pre-update backup")));
            QCOMPARE(fillOf(file()), 'u');
        } else {
            QCOMPARE(fillOf(file()), 'g');
        }
    }

    void repairTakesTheFirstRealSettingsFile()
    {
        put(file(), settingsBytes(5000, 'g', false));
        put(userCopy(), settingsBytes(6000, 'b', false)); // big, but no settings file
        put(preUpdate(), settingsBytes(400, 'u', false));
        put(daily("20260101"), settingsBytes(800, 'j'));
        put(daily("20260315"), settingsBytes(900, 'm', false));
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("Restored settings from daily backup: \"20260101\"")));
        QCOMPARE(fillOf(file()), 'j');
    }

    void repairFromThePersistentCopy()
    {
        put(file(), settingsBytes(5000, 'g', false));
        put(userCopy(), settingsBytes(700, 'b'));
        put(preUpdate(), settingsBytes(3500, 'u'));
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("Restored settings from .bak file:")));
        QCOMPARE(fillOf(file()), 'b');
    }

    void noCandidateLeavesTheFile()
    {
        put(file(), settingsBytes(5000, 'g', false));
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("No suitable backup found for restoration")));
        QCOMPARE(fillOf(file()), 'g');
    }

    void cutShortWhileNotRunning()
    {
        const QByteArray copy = settingsBytes(4000, 'b');
        put(userCopy(), copy);
        put(file(), copy.left(2500));
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("file is empty or cut short")));
        QVERIFY(m_log->contains(QStringLiteral("Restored settings from .bak file:")));
        QCOMPARE(fillOf(file()), 'b');

        // A complete but much smaller file may be the program's own last write,
        // made just before a crash kept the copy from following: it stays.
        m_log->clear();
        put(userCopy(), copy);
        put(file(), settingsBytes(1000, 'g'));
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(!m_log->contains(QStringLiteral("integrity check FAILED")));
        QCOMPARE(fillOf(file()), 'g');
    }

    void unparsableFileAtEverySize_data()
    {
        QTest::addColumn<QByteArray>("current");
        const auto garbage = [](int size, int seed) {
            QByteArray bytes;
            for (int i = 0; i < size; ++i)
                bytes.append(char((i * 7919 + seed) % 251 + 1));
            return bytes;
        };
        QTest::newRow("600 bytes of garbage") << garbage(600, 3);
        QTest::newRow("2999 bytes of garbage") << garbage(2999, 5);
        QTest::newRow("5000 bytes of garbage") << garbage(5000, 7);
        QTest::newRow("text that is no INI") << QByteArray("Dear diary,\ntoday I edited my settings.\n").repeated(30);
        QByteArray withNul("[Common]\nNightMode=1\n");
        withNul.append(4, '\0');
        QTest::newRow("NUL bytes in an INI") << (withNul + '\n').repeated(40);
        QTest::newRow("section never closed") << QByteArray("[Focus plan\nPlans=\n").repeated(60);
    }
    void unparsableFileAtEverySize()
    {
        QFETCH(QByteArray, current);
        const QByteArray copy = planFile({"{a}", "{b}"}, m_env->tmp + "/plans.ini");
        put(file(), current);
        put(userCopy(), copy);
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("does not parse as a settings file")));
        QVERIFY(m_log->contains(QStringLiteral("Restored settings from .bak file:")));
        QCOMPARE(loadedPlanIds(), (QStringList{"{a}", "{b}"}));
        QVERIFY(readAll(userCopy()).contains("Plans="));
    }

    void backupNeverTakesADamagedFile()
    {
        const QByteArray copy = planFile({"{a}"}, m_env->tmp + "/plans.ini");
        put(file(), copy);
        put(userCopy(), copy);
        QVERIFY(!store()->initializeAndVerifyPaths());
        // Garbage written behind the program's back with no candidate to take
        // its place: the copies it could be repaired from stay as they are.
        QByteArray garbage(1500, '\x01');
        put(file(), garbage);
        store()->backupSettings();
        QVERIFY(m_log->contains(QStringLiteral("Skipping backups. Primary settings file does not parse")));
        QCOMPARE(readAll(userCopy()), copy);
    }

    // The plan list is judged by the digests of the program's own last write
    // of its protected plans, whatever the file's time says: an outside edit
    // of a protected plan is undone from the persistent copy, or with no copy
    // from the settings file's own record of the plan.
    void planEditedWhileOff_data()
    {
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("line");
        const QString modified = QStringLiteral("Settings file has been externally modified:");
        const QString fromCopy = QStringLiteral("Restored settings from backup after external modification.");
        const QString held = QStringLiteral("was changed outside the program and its backup copy is gone");
        QTest::newRow("protected plan edited") << true << "edit" << true << fromCopy;
        QTest::newRow("protected plan edited, its time put back") << true << "edit, time back" << true << fromCopy;
        QTest::newRow("protected plan edited, the copy deleted") << true << "edit, copy gone" << true << held;
        QTest::newRow("protected plan edited, the record in the file too") << true << "edit, record too" << true << fromCopy;
        QTest::newRow("an older file of the program put back") << true << "older file" << true << fromCopy;
        QTest::newRow("unprotected plan edited") << false << "edit" << false << modified;
        QTest::newRow("the program's own last write, the copy behind it") << true << "copy behind" << false << modified;
        QTest::newRow("copy, record and key gone") << true << "all gone" << false
                                                  << QStringLiteral("The key of the protected plans' digests is missing");
        QTest::newRow("written by an earlier version") << true << "earlier version" << false << modified;
    }
    void planEditedWhileOff()
    {
        QFETCH(bool, guarded);
        QFETCH(QString, route);
        QFETCH(bool, restored);
        QFETCH(QString, line);
        QObject owner;
        auto *plan = new Plan(&owner);
        plan->setName(QStringLiteral("Guarded"));
        plan->protectionActive()->setType(guarded ? protectionType::Enforced : protectionType::Unprotected);
        plan->updatePlanStatus(PlanStatusEnum::Active, true);
        const QStringList own = PlanStrings::parsePlansToStringList({plan});
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
        const QStringList stopped = PlanStrings::parsePlansToStringList({plan});
        const auto writePlans = [&](const QString &path, const QStringList &plans) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
            settings.setValue(SettingsManager::settingKey(SettingsManager::PLANS), plans);
        };
        const auto planList = [&] {
            const QSettings settings(file(), QSettings::IniFormat);
            return settings.value(SettingsManager::settingKey(SettingsManager::PLANS)).toStringList();
        };
        // The plan's status word changed in place, as sed would.
        const auto editPlans = [&] {
            QByteArray bytes = readAll(file());
            bytes.replace("|R^T^Y|Active|R^T^Y|", "|R^T^Y|Stopped|R^T^Y|");
            QVERIFY(bytes != readAll(file()));
            put(file(), bytes);
            QVERIFY(planList() != own);
        };

        if (route == QLatin1String("earlier version")) {
            // No record and no key: what an earlier version left is taken as it is.
            writePlans(userCopy(), own);
            writePlans(file(), stopped);
        } else {
            // The program's own start and write of the plan.
            writePlans(file(), stopped);
            QVERIFY(!store()->initializeAndVerifyPaths());
            store()->save(SettingsManager::PLANS, own);
            QCOMPARE(planList(), own);
            QVERIFY(readAll(file()).contains("[Integrity]") == guarded);
        }
        const QByteArray ownCopy = readAll(userCopy());
        const QByteArray ownRecord = readAll(SettingsManager::persistentRecordPath());
        const QDateTime copyTime = QFileInfo(userCopy()).lastModified();

        if (route.startsWith(QLatin1String("edit")))
            editPlans();
        if (route == QLatin1String("edit, time back")) {
            QFile edit(file());
            QVERIFY(edit.open(QIODevice::ReadWrite) && edit.setFileTime(copyTime, QFileDevice::FileModificationTime));
        }
        if (route == QLatin1String("edit, copy gone")) {
            QVERIFY(QFile::remove(userCopy()));
            QVERIFY(QFile::remove(SettingsManager::persistentRecordPath()));
        }
        if (route == QLatin1String("edit, record too")) {
            // A seal made up by hand.
            QByteArray bytes = readAll(file());
            const int at = bytes.indexOf("Seal=");
            QVERIFY(at > 0);
            const int end = bytes.indexOf('\n', at);
            bytes[end - 1] = bytes.at(end - 1) == '0' ? '1' : '0';
            put(file(), bytes);
        }
        if (route == QLatin1String("older file")) {
            // Saved while the plan was stopped, put back after it started.
            store()->save(SettingsManager::PLANS, stopped);
            const QByteArray older = readAll(file());
            store()->save(SettingsManager::PLANS, own);
            put(file(), older);
        }
        if (route == QLatin1String("copy behind")) {
            // The program's last write reached the file, not yet the copy: a
            // kill between the two.
            store()->save(SettingsManager::PLANS, stopped);
            put(userCopy(), ownCopy);
            put(SettingsManager::persistentRecordPath(), ownRecord);
        }
        if (route == QLatin1String("all gone")) {
            editPlans();
            QVERIFY(QFile::remove(userCopy()));
            QVERIFY(QFile::remove(SettingsManager::persistentRecordPath()));
            QVERIFY(QFile::remove(dir() + QStringLiteral("/plandigest.key")));
            PlanDigests::forgetKeys();
        }
        const QStringList before = planList();
        m_log->clear();

        QCOMPARE(store()->initializeAndVerifyPaths(), restored);
        if (restored || route == QLatin1String("all gone"))
            QVERIFY2(m_log->contains(line), qPrintable(m_log->lines().join('\n')));
        else
            QVERIFY(!m_log->contains(line));
        QCOMPARE(planList(), restored ? own : before);
        // Whatever was decided, the file now has a record of its own and the
        // copy follows it.
        if (guarded && route != QLatin1String("earlier version")) {
            QVERIFY(PlanDigests::describes(PlanDigests::read(file()), planList(), PlanDigests::key(dir(), false)));
            QCOMPARE(storedIds(userCopy()), storedIds(file()));
        }
    }

    void planListThatLostPlansIsRestored()
    {
        const QByteArray both = planFile({"{a}", "{b}"}, m_env->tmp + "/plans.ini");
        put(userCopy(), both);
        put(file(), planFile({"{a}"}, m_env->tmp + "/plans.ini"));
        QVERIFY(store()->initializeAndVerifyPaths());
        QVERIFY(m_log->contains(QStringLiteral("plans held by the backup are missing")));
        QCOMPARE(loadedPlanIds(), (QStringList{"{a}", "{b}"}));
        QCOMPARE(storedIds(userCopy()), (QStringList{"{a}", "{b}"}));

        // A plan added since the last copy is no loss.
        m_log->clear();
        put(userCopy(), planFile({"{a}"}, m_env->tmp + "/plans.ini"));
        put(file(), both);
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(!m_log->contains(QStringLiteral("integrity check FAILED")));
        QCOMPARE(storedIds(userCopy()), (QStringList{"{a}", "{b}"}));
    }

    // With protection off the copy does not follow the saves: a plan the user
    // deleted then is not brought back from it at the next start.
    void copyBehindTheSavesIsNoMeasureOfLoss()
    {
        put(file(), planFile({"{a}", "{b}", "{c}"}, m_env->tmp + "/plans.ini"));
        QVERIFY(!store()->initializeAndVerifyPaths());
        QCOMPARE(storedIds(userCopy()), (QStringList{"{a}", "{b}", "{c}"}));
        SettingsManager::setProtectSettings(false);
        QStringList kept;
        for (const QString &plan : store()->load(SettingsManager::PLANS).toStringList())
            if (!plan.startsWith(QLatin1String("{b}")))
                kept << plan;
        store()->save(SettingsManager::PLANS, kept);
        QCOMPARE(storedIds(file()), (QStringList{"{a}", "{c}"}));
        QCOMPARE(storedIds(userCopy()), (QStringList{"{a}", "{b}", "{c}"}));

        // The next start, before the switch is read again.
        SettingsManager::setProtectSettings(true);
        m_log->clear();
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(!m_log->contains(QStringLiteral("integrity check FAILED")));
        QCOMPARE(loadedPlanIds(), (QStringList{"{a}", "{c}"}));
        // The copy has caught up, and counts again.
        QCOMPARE(storedIds(userCopy()), (QStringList{"{a}", "{c}"}));
        QVERIFY(!QFile::exists(userCopy() + QStringLiteral(".behind")));
    }

    void staleLockFilesOfACrashAreRemoved()
    {
        put(file(), settingsBytes(800, 'a'));
        const QString emptyLock = file() + ".lock";
        const QString ownPidLock = m_env->coachFile() + ".lock";
        const QString otherLock = dir() + "/sync.ini.lock";
        put(emptyLock, QByteArray());
        put(ownPidLock, QByteArray::number(QCoreApplication::applicationPid()) + "\nZelmora\nhost\nid\n");
        put(otherLock, "1\ninit\nhost\nid\n");
        QVERIFY(!store()->initializeAndVerifyPaths());
        QVERIFY(!QFileInfo::exists(emptyLock));
        QVERIFY(!QFileInfo::exists(ownPidLock));
        QVERIFY(QFileInfo::exists(otherLock)); // left to the lock's own stale test
        QCOMPARE(m_log->count(QStringLiteral("Removed stale settings lock file:")), 2);

        // Writes go through at once instead of waiting for the lock to age.
        QElapsedTimer timer;
        timer.start();
        store()->save(SettingsManager::COMMON_FONT_SCALE, 2);
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(store()->load(SettingsManager::COMMON_FONT_SCALE).toInt(), 2);
    }

    void repairComesBeforeTheMigrations()
    {
        // A garbled file that a migration would otherwise have rewritten into
        // something small enough to pass the check.
        QByteArray garbled;
        for (int i = 0; i < 6000; ++i)
            garbled.append(char((i * 7919) % 251 + 1));
        put(file(), garbled);
        put(preUpdate(), settingsBytes(3500, 'u'));
        QVERIFY(store()->initializeAndVerifyPaths());
        QCOMPARE(fillOf(file()), 'u');
        QVERIFY(readAll(file()).contains("migrated_protection_enforced=true"));
    }
};

} // namespace tst_settingsrecovery

QTEST_GUILESS_MAIN(tst_settingsrecovery::TestSettingsRecovery)
#include "tst_settingsrecovery.moc"
