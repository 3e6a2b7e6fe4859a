#include "support/LogCapture.h"
#include "store/settings/StoreTestEnv.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"

#include <QFileInfo>
#include <QSize>
#include <QTest>

#include <sys/stat.h>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    StoreTestEnv *m_env = nullptr;
    LogCapture *m_log = nullptr;
    SettingsManager *store() { return SettingsManager::instance(); }

    QVariant rawValue(const QString &file, const QString &key)
    {
        QSettings settings(file, QSettings::IniFormat);
        return settings.value(key);
    }

private slots:
    void initTestCase()
    {
        m_env = new StoreTestEnv;
        m_log = new LogCapture;
        // The guard has its own test; here direct edits of the file must stay.
        SettingsManager::setProtectSettings(false);
        QVERIFY(!store()->load(SettingsManager::TOOLS, QVariant(QStringLiteral("default"))).isValid());
        QVERIFY(m_log->contains(QStringLiteral("No existing settings or backups found. New installation.")));
        QCOMPARE(SettingsManager::SETTINGS_PATH, m_env->settingsDir());
        QCOMPARE(SettingsManager::PARSE_PATH, m_env->settingsDir());
        QCOMPARE(SettingsManager::STATISTICS_PATH, m_env->settingsDir());
        QVERIFY(QFileInfo(m_env->settingsDir()).isDir());
    }
    void cleanupTestCase()
    {
        delete m_log;
        delete m_env;
    }
    void init()
    {
        m_log->clear();
        SettingsManager::setFreeSpaceProbe({});
        SettingsManager::setProtectSettings(false);
    }

    void saveAndLoad_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("coachFile");
        QTest::newRow("settings string") << int(SettingsManager::TOOLS) << QVariant(QStringLiteral("a|A^S^D|b|A^S^D|")) << false;
        QTest::newRow("window size") << int(SettingsManager::COMMON_MAIN_WINDOW_SIZE) << QVariant(QSize(1000, 750)) << false;
        QTest::newRow("flag") << int(SettingsManager::COMMON_NIGHT_MODE) << QVariant(true) << false;
        QTest::newRow("key with a space") << int(SettingsManager::STATISTIC_FIRST_USAGE) << QVariant(QDate(2026, 1, 2)) << false;
        QTest::newRow("empty string") << int(SettingsManager::COMMON_LOCALE) << QVariant(QStringLiteral("")) << false;
        QTest::newRow("coach value") << int(SettingsManager::AI_COACH_AUTO_FREQUENCY) << QVariant(3) << true;
        QTest::newRow("coach limit lives in settings.ini") << int(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT) << QVariant(7) << false;
    }
    void saveAndLoad()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(bool, coachFile);
        const auto t = SettingsManager::SETTINGS_SAVE_TYPE(type);
        store()->save(t, value);
        QVariant loaded = store()->load(t);
        QVERIFY(loaded.isValid());
        QVERIFY(loaded.convert(value.metaType()));
        QCOMPARE(loaded, value);
        const QString key = SettingsManager::settingKey(type);
        QCOMPARE(rawValue(m_env->coachFile(), key).isValid(), coachFile);
        QCOMPARE(rawValue(m_env->settingsFile(), key).isValid(), !coachFile);
    }

    void unchangedValueIsNotWrittenAgain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<bool>("coachFile");
        const QStringList two{QStringLiteral("Games|A^S^D|1"), QStringLiteral("Chat|A^S^D|0")};
        QTest::newRow("settings string") << int(SettingsManager::TOOLS) << QVariant(QStringLiteral("a|A^S^D|b"))
                                         << QVariant(QStringLiteral("a|A^S^D|c")) << false;
        QTest::newRow("flag") << int(SettingsManager::COMMON_NIGHT_MODE) << QVariant(true) << QVariant(false) << false;
        QTest::newRow("number") << int(SettingsManager::COMMON_FONT_SCALE) << QVariant(2) << QVariant(1) << false;
        QTest::newRow("window size") << int(SettingsManager::COMMON_MAIN_WINDOW_SIZE) << QVariant(QSize(1000, 750))
                                     << QVariant(QSize(1000, 751)) << false;
        QTest::newRow("date") << int(SettingsManager::STATISTIC_FIRST_USAGE) << QVariant(QDate(2026, 1, 2))
                              << QVariant(QDate(2026, 1, 3)) << false;
        QTest::newRow("empty string") << int(SettingsManager::COMMON_LOCALE) << QVariant(QStringLiteral(""))
                                      << QVariant(QStringLiteral("de")) << false;
        QTest::newRow("list of one") << int(SettingsManager::PREDEFINED_APPS_HANDLERS) << QVariant(two.mid(0, 1))
                                     << QVariant(two) << false;
        QTest::newRow("list of two") << int(SettingsManager::PREDEFINED_APPS_HANDLERS) << QVariant(two)
                                     << QVariant(two.mid(1)) << false;
        QTest::newRow("empty list") << int(SettingsManager::PREDEFINED_SITES_HANDLERS) << QVariant(QStringList())
                                    << QVariant(two) << false;
        QTest::newRow("coach value") << int(SettingsManager::AI_COACH_AUTO_FREQUENCY) << QVariant(3) << QVariant(0) << true;
    }
    void unchangedValueIsNotWrittenAgain()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QVariant, other);
        QFETCH(bool, coachFile);
        const auto t = SettingsManager::SETTINGS_SAVE_TYPE(type);
        const QString file = coachFile ? m_env->coachFile() : m_env->settingsFile();
        // Every write replaces the file as a whole: a new file is a new inode.
        const auto id = [&file] {
            struct stat st{};
            return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? qint64(st.st_ino) : qint64(-1);
        };
        store()->save(t, value);
        const qint64 written = id();
        QVERIFY(written != -1);
        store()->save(t, value);
        QCOMPARE(id(), written);
        store()->save(t, other);
        QVERIFY(id() != written);
        if (type == SettingsManager::PREDEFINED_APPS_HANDLERS || type == SettingsManager::PREDEFINED_SITES_HANDLERS) {
            // Lists are never removed through the store; the next case starts without one.
            QSettings(file, QSettings::IniFormat).remove(SettingsManager::settingKey(type));
            return;
        }
        // A value stored but then removed is a change too; removing it again is not.
        const qint64 before = id();
        store()->save(t, QVariant());
        QVERIFY(id() != before);
        QVERIFY(!store()->load(t).isValid());
        const qint64 removed = id();
        store()->save(t, QVariant());
        QCOMPARE(id(), removed);
    }

    void nullValueRemovesTheKey_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("null string") << QVariant(QString());
        QTest::newRow("null date") << QVariant(QDate());
        QTest::newRow("null date-time") << QVariant(QDateTime());
    }
    void nullValueRemovesTheKey()
    {
        QFETCH(QVariant, value);
        store()->save(SettingsManager::NOTIFICATIONS, QStringLiteral("x"));
        QVERIFY(store()->load(SettingsManager::NOTIFICATIONS).isValid());
        store()->save(SettingsManager::NOTIFICATIONS, value);
        QVERIFY(!store()->load(SettingsManager::NOTIFICATIONS).isValid());
        QVERIFY(!rawValue(m_env->settingsFile(), QStringLiteral("Notifications/Common")).isValid());
    }

    void emptyGroupListsAreWritten()
    {
        for (auto type : {SettingsManager::PREDEFINED_APPS_HANDLERS, SettingsManager::PREDEFINED_SITES_HANDLERS}) {
            store()->save(type, QVariant());
            QVERIFY(!QSettings(m_env->settingsFile(), QSettings::IniFormat).contains(SettingsManager::settingKey(type)));
            store()->save(type, QStringList());
            QVERIFY(QSettings(m_env->settingsFile(), QSettings::IniFormat).contains(SettingsManager::settingKey(type)));
            QCOMPARE(store()->load(type).toStringList(), QStringList());
        }
    }

    void singleStoredStringLoadsAsList()
    {
        {
            QSettings settings(m_env->settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Focus plan/Plans"), QStringLiteral("only|R^T^Y|plan"));
            settings.setValue(QStringLiteral("Predefined/Apps"), QStringLiteral("Browsers|A^S^D|1"));
        }
        const QVariant plans = store()->load(SettingsManager::PLANS);
        QCOMPARE(plans.typeId(), QMetaType::QStringList);
        QCOMPARE(plans.toStringList(), QStringList{QStringLiteral("only|R^T^Y|plan")});
        QCOMPARE(store()->load(SettingsManager::PREDEFINED_APPS_HANDLERS).toStringList(),
                 QStringList{QStringLiteral("Browsers|A^S^D|1")});
    }

    void planListsKeepOrderAndSeparators()
    {
        const QStringList plans{QStringLiteral("b-uuid|R^T^Y|Name, with comma|R^T^Y|"),
                                QStringLiteral("a-uuid|R^T^Y|\"quoted\"|R^T^Y|"), QString()};
        store()->save(SettingsManager::PLANS, plans);
        QCOMPARE(store()->load(SettingsManager::PLANS).toStringList(), plans);
    }

    void singlePlanIsRefused()
    {
        store()->save(SettingsManager::PLANS, QStringList{QStringLiteral("keep")});
        store()->save(SettingsManager::PLAN, QStringList{QStringLiteral("single")});
        QVERIFY(m_log->contains(QStringLiteral("Call to save a single PLAN is deprecated and was ignored.")));
        QCOMPARE(store()->load(SettingsManager::PLANS).toStringList(), QStringList{QStringLiteral("keep")});
    }

    void planObjectsNeedTheConverter()
    {
        store()->save(SettingsManager::PLANS, QStringList{QStringLiteral("keep")});
        const QVariant objects = QVariant::fromValue(QList<QObject *>{this});
        store()->save(SettingsManager::PLANS, objects);
        QVERIFY(m_log->contains(QStringLiteral("Not saving.")));
        QCOMPARE(store()->load(SettingsManager::PLANS).toStringList(), QStringList{QStringLiteral("keep")});

        SettingsManager::setPlanListConverter([](const QVariant &value, QStringList &out) {
            if (!value.canConvert<QList<QObject *>>())
                return false;
            for (QObject *o : value.value<QList<QObject *>>())
                out << o->metaObject()->className();
            return true;
        });
        store()->save(SettingsManager::PLANS, objects);
        SettingsManager::setPlanListConverter({});
        QCOMPARE(store()->load(SettingsManager::PLANS).toStringList(), QStringList{QStringLiteral("TestSettingsStore")});
    }

    void freeSpaceIsCheckedOnTheSettingsFileSystem_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("written");
        QTest::newRow("999,999 bytes") << qint64(999999) << false;
        QTest::newRow("1,000,000 bytes") << qint64(1000000) << true;
    }
    void freeSpaceIsCheckedOnTheSettingsFileSystem()
    {
        QFETCH(qint64, free);
        QFETCH(bool, written);
        store()->save(SettingsManager::COMMON_FONT_SCALE, 1);
        QString askedFor;
        SettingsManager::setFreeSpaceProbe([&](const QString &folder) {
            askedFor = folder;
            return free;
        });
        store()->save(SettingsManager::COMMON_FONT_SCALE, 2);
        QCOMPARE(askedFor, m_env->settingsDir());
        QCOMPARE(store()->load(SettingsManager::COMMON_FONT_SCALE).toInt(), written ? 2 : 1);
        QCOMPARE(m_log->contains(QStringLiteral("[SettingsManager::save] Less than 1MB available. Not saving.")), !written);
    }

    void realFreeSpaceProbeFindsAFileSystem()
    {
        QVERIFY(SettingsManager::bytesAvailableFor(m_env->settingsDir()) > 0);
        // A folder not made yet is measured on its nearest existing parent.
        QVERIFY(SettingsManager::bytesAvailableFor(m_env->settingsDir() + QStringLiteral("/not/yet")) > 0);
    }

    void coachSavesSkipTheGuardAndBackups()
    {
        SettingsManager::setProtectSettings(true);
        writeSettingsFile(m_env->settingsFile(), 2000, QStringLiteral("guarded"));
        store()->backupSettings();
        const QByteArray persistent = readAll(SettingsManager::persistentBackupPath());
        QVERIFY(persistent.contains("marker=guarded"));

        // An outside edit that shrinks the file is left alone by a coach save...
        writeSettingsFile(m_env->settingsFile(), 10, QStringLiteral("outside"));
        store()->save(SettingsManager::AI_COACH_PENDING_HEADLINE, QStringLiteral("headline"));
        QCOMPARE(markerOf(m_env->settingsFile()), QStringLiteral("outside"));
        QCOMPARE(readAll(SettingsManager::persistentBackupPath()), persistent);

        // ... and undone before a settings.ini value is written on top of it.
        store()->save(SettingsManager::COMMON_FONT_SCALE, 4);
        QCOMPARE(markerOf(m_env->settingsFile()), QStringLiteral("guarded"));
        QCOMPARE(store()->load(SettingsManager::COMMON_FONT_SCALE).toInt(), 4);
        QVERIFY(readAll(SettingsManager::persistentBackupPath()).contains("FontScale=4"));
        SettingsManager::setProtectSettings(false);
    }

    void updatePlanReplacesTheEntryOfItsUuid()
    {
        const QString sub = SettingsManager::SEPARATOR_SUB;
        const QStringList stored{"u1" + sub + "one" + sub, "u2" + sub + "two" + sub, "u2" + sub + "dup" + sub};
        store()->save(SettingsManager::PLANS, stored);
        const QStringList updated = SettingsManager::updatePlan(QStringLiteral("u2"), "u2" + sub + "new" + sub);
        QCOMPARE(updated, (QStringList{stored[0], "u2" + sub + "new" + sub, stored[2]}));
        QCOMPARE(SettingsManager::updatePlan(QStringLiteral("u9"), QStringLiteral("x")), stored);
        QCOMPARE(SettingsManager::updatePlan(QStringLiteral("U1"), QStringLiteral("x")), stored);
        // Nothing was written.
        QCOMPARE(store()->load(SettingsManager::PLANS).toStringList(), stored);
    }

    void protectionMigrationRunsOncePerFile()
    {
        QFile::remove(m_env->settingsFile());
        SettingsManager::s_migrateProtectionToEnforced = false;
        store()->migrateProtectionUndefinedToEnforced();
        QVERIFY(m_log->contains(QStringLiteral("No settings file found, skipping protection migration.")));
        QVERIFY(!SettingsManager::s_migrateProtectionToEnforced);

        writeSettingsFile(m_env->settingsFile(), 10);
        store()->migrateProtectionUndefinedToEnforced();
        QVERIFY(m_log->contains(QStringLiteral("Migrating Undefined skip/pause protection to Enforced...")));
        QVERIFY(m_log->contains(QStringLiteral("Protection migration flag set.")));
        QVERIFY(SettingsManager::s_migrateProtectionToEnforced);
        QVERIFY(readAll(m_env->settingsFile()).contains("[General]\nmigrated_protection_enforced=true"));
        // The plan string reader sees the flag: an unprotected pause reads as enforced.
        {
            Plan unprotected;
            QCOMPARE(unprotected.protectionPause()->type(), protectionType::Unprotected);
            QObject parent;
            QPointer<Plan> read = SettingsManager::createPlanFromString(unprotected.planData(true), &parent, false);
            QVERIFY(read);
            QCOMPARE(read->protectionPause()->type(), protectionType::Enforced);
        }

        // The next process finds the key.
        SettingsManager::s_migrateProtectionToEnforced = false;
        store()->migrateProtectionUndefinedToEnforced();
        QVERIFY(m_log->contains(QStringLiteral("Protection migration already done, skipping.")));
        QVERIFY(!SettingsManager::s_migrateProtectionToEnforced);
    }

    void coachMigrationMovesTheCoachGroups()
    {
        QFile::remove(m_env->coachFile());
        writeSettingsFile(m_env->settingsFile(), 10);
        {
            QSettings old(m_env->settingsFile(), QSettings::IniFormat);
            old.setValue(QStringLiteral("AnonymousData/preference"), 1);
            old.setValue(QStringLiteral("AICoach/autoFrequency"), QStringLiteral("weekly-and-a-long-text-cut-in-the-log"));
            old.setValue(QStringLiteral("AICoach/dailyReportLimit"), 5);
            old.setValue(QStringLiteral("AnonymousData/lastUploadTimestamp"), 1234);
            QSettings native;
            native.setValue(QStringLiteral("AnonymousData/deviceId"), QStringLiteral("native-device"));
            native.setValue(QStringLiteral("AnonymousData/lastPlanEventUploadTimestamp"), 99);
            native.sync();
        }
        store()->migrateAiCoachSettings();
        QVERIFY(m_log->contains(QStringLiteral("Migrating AI Coach settings to")));
        QVERIFY(m_log->contains(QStringLiteral("  Migrated: \"AICoach/autoFrequency\" = \"weekly-and-a-long-te\"")));
        QVERIFY(m_log->contains(QStringLiteral("  Migrated ActivityAnalyzer key: \"lastPlanEventUploadTimestamp\"")));
        QVERIFY(m_log->contains(QStringLiteral("AI Coach migration complete. Cleaned old groups from settings.ini.")));

        QSettings coach(m_env->coachFile(), QSettings::IniFormat);
        QCOMPARE(coach.value(QStringLiteral("AnonymousData/preference")).toInt(), 1);
        QCOMPARE(coach.value(QStringLiteral("AnonymousData/deviceId")).toString(), QStringLiteral("native-device"));
        QCOMPARE(coach.value(QStringLiteral("AnonymousData/lastUploadTimestamp")).toInt(), 1234);
        QCOMPARE(coach.value(QStringLiteral("AnonymousData/lastPlanEventUploadTimestamp")).toInt(), 99);
        QVERIFY(!coach.contains(QStringLiteral("AICoach/dailyReportLimit")));
        QCOMPARE(store()->load(SettingsManager::AI_COACH_AUTO_FREQUENCY).toString(),
                 QStringLiteral("weekly-and-a-long-text-cut-in-the-log"));

        QSettings old(m_env->settingsFile(), QSettings::IniFormat);
        QVERIFY(old.childGroups().contains(QStringLiteral("Common")));
        QVERIFY(!old.childGroups().contains(QStringLiteral("AICoach")));
        QVERIFY(!old.childGroups().contains(QStringLiteral("AnonymousData")));
    }

    void coachMigrationIsOneTime()
    {
        // aicoach.ini exists: coach values left in settings.ini stay where they are.
        QVERIFY(QFileInfo::exists(m_env->coachFile()));
        {
            QSettings old(m_env->settingsFile(), QSettings::IniFormat);
            old.setValue(QStringLiteral("AICoach/pendingHeadline"), QStringLiteral("late"));
        }
        store()->migrateAiCoachSettings();
        QVERIFY(m_log->contains(QStringLiteral("AI Coach settings file already exists, skipping migration.")));
        QVERIFY(QSettings(m_env->settingsFile(), QSettings::IniFormat).contains(QStringLiteral("AICoach/pendingHeadline")));
        QVERIFY(!QSettings(m_env->coachFile(), QSettings::IniFormat).contains(QStringLiteral("AICoach/pendingHeadline")));
    }

    void coachMigrationOnAFreshInstall()
    {
        QFile::remove(m_env->coachFile());
        QSettings().clear();
        writeSettingsFile(m_env->settingsFile(), 10);
        store()->migrateAiCoachSettings();
        QVERIFY(m_log->contains(QStringLiteral("AI Coach migration: no values found to migrate (fresh install).")));
        QVERIFY(!m_log->contains(QStringLiteral("AI Coach migration complete.")));

        QFile::remove(m_env->coachFile());
        QFile::remove(m_env->settingsFile());
        store()->migrateAiCoachSettings();
        QVERIFY(m_log->contains(QStringLiteral("No settings.ini found, skipping AI Coach migration.")));
        QVERIFY(!QFileInfo::exists(m_env->coachFile()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
