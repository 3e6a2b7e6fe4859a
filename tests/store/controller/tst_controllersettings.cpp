#include "store/controller/ControllerTestEnv.h"

#include <memory>

#include "platform/base/UtilsFunctions.h"
#include "store/base/SimpleCrypt.h"
#include "model/PlanProtectionHandler.h"

#include "CryptKeys.h"

#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_controllersettings {

namespace {
const QString kMarker = QStringLiteral("untouched");
const QString kProtection = QStringLiteral("PASSWORD|M^ZZ^XX|cipher|M^ZZ^XX|0");

PlanProtectionHandler *protectionOf(const ControllerSettings &c)
{
    return qobject_cast<PlanProtectionHandler *>(c.accessProtection());
}

// kProtection read in: a password kept as text before it was enciphered.
bool holdsStoredProtection(const ControllerSettings &c)
{
    const PlanProtectionHandler *p = protectionOf(c);
    return p && p->type() == protectionType::Password && p->password() == QStringLiteral("cipher") && p->randomLength() == 0;
}

// Properties the settings string carries and reads back.
const char *const kStringProperties[] = {
    "isApplyForAllUsers", "notificationsSeparator", "notificationsSeparatorAbove", "notificationsSeparatorBelow",
    "blockTaskManager", "blockCommandPrompt", "protectProcess", "startMinimized", "protectTerminalCommands",
    "protectZelmoraDirs", "blockBrowsersWithNoUrl", "forceBrowserActivation", "backupSettingsDaily", "importExport",
    "blockDateTimeChanges", "blockUsersGroups", "checkBackgroundProcesses", "protectUninstall", "protectSwitchUser",
    "protectStatistics", "trackApps", "trackWeb", "checkInactiveApps", "protectInstall", "protectClipboard",
    "alwaysProtectStartup", "protectSuspending", "disableCommandPrompt", "protectSettings", "militaryTime",
    "checkSecondaryBrowser", "checkMinimizedBrowser", "blockBrowsersAsFallback", "assumeWebsitesWithNoUrl",
    "reloadBrowsersWithNoUrl", "includeBlankUrl", "aggressiveMode", "protectSignOut", "trackIncognito",
    "protectUninstallers", "internalClock", "blockPCSettings", "updateMethod", "nextDayOffsetHours",
    "blockBrowserIfNoAddon", "cacheWebsites", "overrideUrls", "blockBrowsersSecondary", "showDeleteBlockMethod",
    "trackBackgroundWins", "blockRenamedBrowserWindow", "selectiveShowTimers", "maxNumPlans",
    "protectPowerShellHistory", "protectGuestAccount", "blockBrowserIfNoAccessibility",
};

QVariant changedValue(const QVariant &current)
{
    if (current.typeId() == QMetaType::Bool)
        return !current.toBool();
    return current.toInt() == 0 ? 1 : current.toInt() / 2;
}

QStringList defaultFields()
{
    ControllerSettings c;
    return fieldsOf(c.save());
}
} // namespace

class TestControllerSettings : public QObject
{
    Q_OBJECT

    ControllerTestEnv *m_env = nullptr;
    SettingsManager *store() { return SettingsManager::instance(); }

private slots:
    void initTestCase() { m_env = new ControllerTestEnv; }
    void cleanupTestCase() { delete m_env; }
    void init() { m_env->setTools(kMarker); }

    void defaultsMakeTheVersion42String()
    {
        ControllerSettings c;
        const QString text = c.save();
        QVERIFY(text.endsWith(SettingsManager::SEPARATOR_LVL_1));
        const QStringList f = fieldsOf(text);
        QCOMPARE(f.size(), 67);
        QCOMPARE(f.mid(0, 9), (QStringList{"42", "1", "Current", "1", "", "0", "600", "1800", "300"}));
        QCOMPARE(f.at(27), PlanProtectionHandler().save());
        QCOMPARE(f.at(27), QStringLiteral("UNDEFINED|M^ZZ^XX||M^ZZ^XX|0"));
        QCOMPARE(f.at(53), QStringLiteral("4"));
        QCOMPARE(m_env->tools(), kMarker); // constructing writes nothing
    }

    void switchPersistsAcrossRestart_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : kStringProperties)
            QTest::newRow(name) << QByteArray(name);
    }
    void switchPersistsAcrossRestart()
    {
        QFETCH(QByteArray, name);
        ControllerSettings c;
        c.load(QString());
        const QVariant before = c.property(name);
        const QVariant after = changedValue(before);
        const QMetaProperty prop = c.metaObject()->property(c.metaObject()->indexOfProperty(name));
        QSignalSpy spy(&c, prop.notifySignal());

        QVERIFY(c.setProperty(name, after));
        QCOMPARE(spy.count(), 1);
        const QString written = m_env->tools();
        QVERIFY2(written != kMarker, "a change writes the settings string");

        ControllerSettings restarted;
        restarted.load(written);
        QCOMPARE(restarted.property(name), after);

        m_env->setTools(kMarker);
        QVERIFY(c.setProperty(name, after)); // same value: nothing
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_env->tools(), kMarker);
        QVERIFY(c.setProperty(name, before)); // back: written again
        QCOMPARE(spy.count(), 2);
        QVERIFY(m_env->tools() != kMarker);
    }

    void loadingWritesAndSignalsNothing()
    {
        ControllerSettings source;
        source.setBlockTaskManager(true);
        source.setNextDayOffsetHours(2);
        protectionOf(source)->load(kProtection);
        const QString text = source.save();

        m_env->setTools(kMarker);
        ControllerSettings c;
        QSignalSpy task(&c, &ControllerSettings::blockTaskManagerChanged);
        QSignalSpy offset(&c, &ControllerSettings::nextDayOffsetHoursChanged);
        c.load(text);
        QCOMPARE(m_env->tools(), kMarker);
        QCOMPARE(task.count(), 0);
        QCOMPARE(offset.count(), 0);
        QVERIFY(c.blockTaskManager());
        QCOMPARE(c.nextDayOffsetHours(), 2);
        QVERIFY(holdsStoredProtection(c));
    }

    void policyAndLatestVersionAreNotReadBack_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("word");
        QTest::newRow("none") << int(StartWithSystemPolicy::None) << "None";
        QTest::newRow("all") << int(StartWithSystemPolicy::AllUsers) << "All";
    }
    void policyAndLatestVersionAreNotReadBack()
    {
        QFETCH(int, policy);
        QFETCH(QString, word);
        ControllerSettings c;
        c.setStartWithSystemPolicy(StartWithSystemPolicy::Type(policy));
        c.setLatestVersion(QStringLiteral("9.0.0.0"));
        c.setAllowTimeToTypeUrl(false);
        const QStringList f = fieldsOf(m_env->tools());
        QCOMPARE(f.at(2), word);
        QCOMPARE(f.at(4), QStringLiteral("9.0.0.0"));
        QCOMPARE(f.at(13), QStringLiteral("0"));

        ControllerSettings restarted;
        restarted.load(m_env->tools());
        QCOMPARE(restarted.startWithSystemPolicy(), StartWithSystemPolicy::CurrentUser);
        QVERIFY(restarted.latestVersion().isEmpty());
        QVERIFY(restarted.allowTimeToTypeUrl());
    }

    void startupPolicyWithCurrentValueWritesNothing()
    {
        ControllerSettings c;
        QVERIFY(c.startupPolicyChanged(StartWithSystemPolicy::CurrentUser));
        QCOMPARE(m_env->tools(), kMarker);
        QVERIFY(c.startupPolicyChanged(StartWithSystemPolicy::None));
        QCOMPARE(fieldsOf(m_env->tools()).at(2), QStringLiteral("None"));
    }

    void resetRestoresTheDefault()
    {
        ControllerSettings c;
        c.setNextDayOffsetHours(1);
        m_env->setTools(kMarker);
        c.resetNextDayOffsetHours();
        QCOMPARE(c.nextDayOffsetHours(), 4);
        QCOMPARE(fieldsOf(m_env->tools()).at(53), QStringLiteral("4"));

        c.setStartOfWeek(3);
        c.resetStartOfWeek();
        QCOMPARE(c.startOfWeek(), -1);
    }

    void ownSettingTypesWriteOnlyThemselves()
    {
        ControllerSettings c;
        c.setAnonDataEnabled(1);
        c.setScreenTimeAlertWeekdayHours(7);
        QCOMPARE(store()->load(SettingsManager::ANONYMOUS_DATA_PREFERENCE).toInt(), 1);
        QCOMPARE(store()->load(SettingsManager::SCREEN_TIME_ALERT_WEEKDAY_HOURS).toInt(), 7);
        QCOMPARE(m_env->tools(), kMarker);

        ControllerSettings restarted; // read at construction, before any load
        QCOMPARE(restarted.anonDataEnabled(), 1);
        QCOMPARE(restarted.screenTimeAlertWeekdayHours(), 7);
    }

    void coachOffRemovesThePendingHeadline_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("removed");
        QTest::newRow("off") << 0 << true;
        QTest::newRow("daily") << 1 << false;
        QTest::newRow("weekly") << 2 << false;
    }
    void coachOffRemovesThePendingHeadline()
    {
        QFETCH(int, frequency);
        QFETCH(bool, removed);
        ControllerSettings c;
        c.setAutoCoachFrequency(frequency == 2 ? 1 : 2);
        store()->save(SettingsManager::AI_COACH_PENDING_HEADLINE, QStringLiteral("headline"));
        store()->save(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE, QStringLiteral("20261215"));
        c.setAutoCoachFrequency(frequency);
        QCOMPARE(store()->load(SettingsManager::AI_COACH_AUTO_FREQUENCY).toInt(), frequency);
        QCOMPARE(store()->load(SettingsManager::AI_COACH_PENDING_HEADLINE).isValid(), !removed);
        QCOMPARE(store()->load(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE).isValid(), !removed);
    }

    void startOfWeekFromLocaleUntilChosen()
    {
        store()->save(SettingsManager::COMMON_START_OF_WEEK, QVariant());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        {
            ControllerSettings c;
            const int expected = QLocale::system().firstDayOfWeek() == Qt::Sunday ? 0 : int(QLocale::system().firstDayOfWeek());
            QCOMPARE(c.startOfWeek(), expected);
            QVERIFY(!c.startOfWeekUserSet());
            QCOMPARE(UtilsFunctions::instance(false)->startOfWeek(), expected);

            QSignalSpy userSet(&c, &ControllerSettings::startOfWeekUserSetChanged);
            c.setStartOfWeek(expected == 1 ? 6 : 1);
            QCOMPARE(store()->load(SettingsManager::COMMON_START_OF_WEEK).toInt(), c.startOfWeek());
            QVERIFY(c.startOfWeekUserSet());
            QCOMPARE(userSet.count(), 1);
            QCOMPARE(UtilsFunctions::instance(false)->startOfWeek(), c.startOfWeek());
            QCOMPARE(m_env->tools(), kMarker);
        }
        store()->save(SettingsManager::COMMON_START_OF_WEEK, 1);
        ControllerSettings restarted;
        QCOMPARE(restarted.startOfWeek(), 1);
        QVERIFY(restarted.startOfWeekUserSet());
    }

    void accessProtectionIsAProtectionSetting()
    {
        ControllerSettings c;
        auto *protection = qobject_cast<PlanProtectionHandler *>(c.accessProtection());
        QVERIFY(protection);
        QCOMPARE(protection->parent(), &c);
        QVERIFY(protection->checkProtection().isEmpty());

        // The settings page writes its fields; each change is stored at once.
        protection->setPassword(QStringLiteral("open sesame"));
        protection->setType(protectionType::Password);
        QCOMPARE(protection->checkProtection(), QStringLiteral("open sesame"));
        ControllerSettings restarted;
        restarted.load(m_env->tools());
        auto *read = qobject_cast<PlanProtectionHandler *>(restarted.accessProtection());
        QVERIFY(read);
        QCOMPARE(read->type(), protectionType::Password);
        QCOMPARE(read->password(), QStringLiteral("open sesame"));
        QVERIFY(!fieldsOf(m_env->tools()).at(27).contains(QStringLiteral("open sesame")));

        protection->setType(protectionType::Random);
        protection->setRandomLength(12);
        QCOMPARE(protection->checkProtection().size(), 12);
        QVERIFY(fieldsOf(m_env->tools()).at(27).startsWith(QStringLiteral("RANDOM")));
    }

    void replacedAccessProtectionIsTheOneStored()
    {
        ControllerSettings c;
        auto *first = qobject_cast<PlanProtectionHandler *>(c.accessProtection());
        QVERIFY(first);
        auto *second = new PlanProtectionHandler(&c);
        QSignalSpy replaced(&c, &ControllerSettings::accessProtectionChanged);
        c.setProperty("accessProtection", QVariant::fromValue(second));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(static_cast<QObject *>(c.accessProtection()), static_cast<QObject *>(second));

        // Only the protection in place writes the settings string.
        m_env->setTools(kMarker);
        first->setType(protectionType::Enforced);
        QCOMPARE(m_env->tools(), kMarker);
        second->setType(protectionType::Random);
        second->setRandomLength(6);
        QCOMPARE(fieldsOf(m_env->tools()).at(27), second->save());

        // Put back twice: still one connection, so one write per change.
        c.setProperty("accessProtection", QVariant::fromValue(first));
        c.setProperty("accessProtection", QVariant::fromValue(first));
        QCOMPARE(replaced.count(), 3);
        m_env->setTools(kMarker);
        QSignalSpy stores(first, &PlanProtectionHandler::changed);
        first->setType(protectionType::Password);
        QCOMPARE(stores.count(), 1);
        QCOMPARE(fieldsOf(m_env->tools()).at(27), first->save());
    }

    void masterPasswordSet_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("randomLength");
        QTest::addColumn<bool>("set");
        QTest::newRow("unprotected") << int(protectionType::Unprotected) << "kept" << 5 << false;
        QTest::newRow("password stored") << int(protectionType::Password) << "Secret1" << 0 << true;
        QTest::newRow("password empty") << int(protectionType::Password) << "" << 5 << false;
        QTest::newRow("random of some length") << int(protectionType::Random) << "" << 8 << true;
        QTest::newRow("random of length 0") << int(protectionType::Random) << "kept" << 0 << false;
        QTest::newRow("enforced") << int(protectionType::Enforced) << "kept" << 8 << false;
    }

    // Only a stored password or a random text of some length gates the window.
    void masterPasswordSet()
    {
        QFETCH(int, type);
        QFETCH(QString, password);
        QFETCH(int, randomLength);
        QFETCH(bool, set);
        ControllerSettings c;
        PlanProtectionHandler *protection = protectionOf(c);
        protection->setPassword(password);
        protection->setRandomLength(randomLength);
        protection->setType(protectionType::Type(type));
        QCOMPARE(c.isMasterPasswordSet(), set);
    }

    // The gate's test answers only yes or no, exactly and for the Password type.
    void masterPasswordMatches()
    {
        ControllerSettings c;
        PlanProtectionHandler *protection = protectionOf(c);
        QVERIFY(!c.masterPasswordMatches(QString()));
        protection->setType(protectionType::Password);
        protection->setPassword(QStringLiteral("Secret1"));
        QVERIFY(c.masterPasswordMatches(QStringLiteral("Secret1")));
        QVERIFY(!c.masterPasswordMatches(QStringLiteral("secret1")));
        QVERIFY(!c.masterPasswordMatches(QStringLiteral("Secret1 ")));
        QVERIFY(!c.masterPasswordMatches(QString()));
        protection->setType(protectionType::Random);
        protection->setRandomLength(7);
        QVERIFY(!c.masterPasswordMatches(QStringLiteral("Secret1")));
        protection->setType(protectionType::Password);
        protection->setPassword(QString());
        QVERIFY(!c.masterPasswordMatches(QString()));
    }

    // Earlier layouts, written out field by field as those releases stored them.
    void readsVersion0()
    {
        const QStringList v0{"0", "None", "1", "x", "0", "900", "1700", "200", "1", "1", "0", "1"};
        ControllerSettings c;
        c.setAllowTimeToTypeUrl(false);
        c.setTrackApps(false);
        // Twelve parts: that layout had no separator after its last field.
        c.load(v0.join(SettingsManager::SEPARATOR_LVL_1));
        QVERIFY(!c.isApplyForAllUsers());
        QCOMPARE(c.startWithSystemPolicy(), StartWithSystemPolicy::CurrentUser);
        QCOMPARE(c.notificationsSeparator(), 900);
        QCOMPARE(c.notificationsSeparatorAbove(), 1700);
        QCOMPARE(c.notificationsSeparatorBelow(), 200);
        QVERIFY(c.blockTaskManager());
        QVERIFY(c.blockCommandPrompt());
        QVERIFY(!c.protectProcess());
        QVERIFY(c.startMinimized());
        QVERIFY(!c.allowTimeToTypeUrl()); // untouched
        QVERIFY(!c.trackApps());          // untouched
        QCOMPARE(protectionOf(c)->save(), PlanProtectionHandler().save());
    }

    void protectionPositionOfEachVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("position");
        QTest::newRow("v1") << 1 << 15;
        QTest::newRow("v2") << 2 << 19;
        QTest::newRow("v3") << 3 << 20;
        QTest::newRow("v4") << 4 << 23;
        QTest::newRow("v5") << 5 << 24;
        QTest::newRow("v6") << 6 << 25;
        QTest::newRow("v7") << 7 << 26;
        QTest::newRow("v8") << 8 << 27;
        QTest::newRow("v9") << 9 << 27;
    }
    void protectionPositionOfEachVersion()
    {
        QFETCH(int, version);
        QFETCH(int, position);
        // Every switch of the old layout "1"; fields after the protection
        // string that a version-8 or -9 string cannot hold read nothing.
        QStringList f{QString::number(version), "1", "Current", "1", "", "0", "600", "1800", "300"};
        while (f.size() < position)
            f << "1";
        f << kProtection;
        for (int k = 28; k < 67; ++k)
            f << "0";
        ControllerSettings c;
        c.load(joinFields(f));
        QVERIFY(holdsStoredProtection(c));
        QVERIFY(c.protectTerminalCommands()); // field 14, from version 1
        QCOMPARE(c.protectStatistics(), version >= 8);
        QCOMPARE(c.importExport(), true);
        QCOMPARE(c.blockDateTimeChanges(), version >= 4);
        QCOMPARE(c.protectSwitchUser(), version >= 6);
        QVERIFY(c.trackApps()); // nothing after the protection string below version 10
        QVERIFY(c.checkInactiveApps());
    }

    void laterFieldsFromTheirVersion()
    {
        // A version-20 string: fields 28 to 42 exist, later ones do not.
        QStringList f = defaultFields();
        f[0] = "20";
        f[42] = "1"; // assumeWebsitesWithNoUrl, from 20
        f[41] = "1";
        f = f.mid(0, 43);
        ControllerSettings c;
        c.setAggressiveMode(true);
        c.load(joinFields(f));
        QVERIFY(c.assumeWebsitesWithNoUrl());
        QVERIFY(c.blockBrowsersAsFallback());
        QVERIFY(c.aggressiveMode()); // field 46 is from version 24: kept
        QCOMPARE(c.nextDayOffsetHours(), 4);
    }

    void emptyFieldReadsByItsRule_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("expected");
        for (int k : {11, 12, 19, 28, 29, 30, 37, 39, 56, 61, 64})
            QTest::newRow(qPrintable(QStringLiteral("field %1 true").arg(k))) << k << true;
        for (int k : {9, 10, 14, 15, 18, 26, 31, 50, 54, 55, 66})
            QTest::newRow(qPrintable(QStringLiteral("field %1 false").arg(k))) << k << false;
    }
    void emptyFieldReadsByItsRule()
    {
        QFETCH(int, field);
        QFETCH(bool, expected);
        static const QHash<int, const char *> names{
            {9, "blockTaskManager"}, {10, "blockCommandPrompt"}, {11, "protectProcess"}, {12, "startMinimized"},
            {14, "protectTerminalCommands"}, {15, "protectZelmoraDirs"}, {18, "backupSettingsDaily"},
            {19, "importExport"}, {26, "protectStatistics"}, {28, "trackApps"}, {29, "trackWeb"},
            {30, "checkInactiveApps"}, {31, "protectInstall"}, {37, "protectSettings"}, {39, "checkSecondaryBrowser"},
            {50, "internalClock"}, {54, "blockBrowserIfNoAddon"}, {55, "cacheWebsites"}, {56, "overrideUrls"},
            {61, "selectiveShowTimers"}, {64, "protectPowerShellHistory"}, {66, "blockBrowserIfNoAccessibility"}};
        QStringList f = defaultFields();
        f[field] = QString();
        ControllerSettings c;
        c.setProperty(names.value(field), !expected);
        c.load(joinFields(f));
        QCOMPARE(c.property(names.value(field)).toBool(), expected);
    }

    void blockWithoutUrlForcesReload()
    {
        QStringList f = defaultFields();
        f[16] = "1";
        f[43] = "0";
        ControllerSettings c;
        c.load(joinFields(f));
        QVERIFY(c.reloadBrowsersWithNoUrl());
    }

    void damagedStrings_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("laterFieldsRead");
        QTest::newRow("newer version reads as 42") << "57" << true;
        QTest::newRow("no number reads as version 0") << "garbage" << false;
    }
    void damagedStrings()
    {
        QFETCH(QString, first);
        QFETCH(bool, laterFieldsRead);
        QStringList f = defaultFields();
        f[0] = first;
        f[6] = "abc"; // malformed number reads 0
        f[9] = "1";
        f[13 + 0] = "1";
        f[27] = kProtection;
        f[13] = "1";
        f[14] = "1";
        f[66] = "1";
        ControllerSettings c;
        c.load(joinFields(f));
        QCOMPARE(c.notificationsSeparator(), 0);
        QVERIFY(c.blockTaskManager());
        QCOMPARE(c.protectTerminalCommands(), laterFieldsRead);
        QCOMPARE(c.blockBrowserIfNoAccessibility(), laterFieldsRead);
        if (laterFieldsRead)
            QVERIFY(holdsStoredProtection(c));
    }

    void shortStringKeepsMissingValues()
    {
        QStringList f = defaultFields().mid(0, 30);
        ControllerSettings c;
        c.setMaxNumPlans(9);
        c.setProtectClipboard(true);
        c.load(joinFields(f));
        QCOMPARE(c.maxNumPlans(), 9);
        QVERIFY(c.protectClipboard());
    }

    void withoutSecretServiceTheLoginStaysLoggedOut()
    {
        LogCapture log;
        const QString parseFile = SettingsManager::PARSE_PATH + SettingsManager::getParseFileName();
        {
            QSettings file(parseFile, QSettings::IniFormat);
            file.setValue(QStringLiteral("Username"), QStringLiteral("ana"));
        }
        ControllerSettings c;
        QVERIFY(loadWithPassword(c));
        QCOMPARE(c.parseServerUsername(), QStringLiteral("ana"));
        QVERIFY(c.parseServerPassword().isEmpty());
        QVERIFY(!c.passwordStoreError().isEmpty());
        QVERIFY(log.contains(QStringLiteral("the saved cloud login cannot be used, so the cloud account stays logged out")));

        // A password of an earlier release stays in the file until the
        // secret service has taken it.
        SimpleCrypt cipher(CryptKeys::accountKey());
        {
            QSettings file(parseFile, QSettings::IniFormat);
            file.setValue(QStringLiteral("Password"), cipher.encryptToString(QStringLiteral("old")));
        }
        ControllerSettings again;
        QVERIFY(loadWithPassword(again));
        QCOMPARE(again.parseServerPassword(), QStringLiteral("old"));
        // Without the service no write is asked for, so nothing comes later
        // to remove the key.
        QVERIFY(log.contains(QStringLiteral("the saved cloud password stays where an earlier release put it")));
        QCoreApplication::processEvents();
        QVERIFY(QSettings(parseFile, QSettings::IniFormat).contains(QStringLiteral("Password")));
        QFile::remove(parseFile);
    }

    // A controller that goes before the secret service has answered: the
    // late answer must not reach it. The service answers in order, so once
    // the next controller's read is answered the abandoned one was too.
    void controllerGoneBeforeThePasswordArrives()
    {
        auto gone = std::make_unique<ControllerSettings>();
        gone->load(QString());
        QVERIFY(gone->parseServerPasswordPending());
        QCoreApplication::processEvents(); // the request is on its way
        gone.reset();
        ControllerSettings next;
        QVERIFY(loadWithPassword(next));
        QVERIFY(!next.passwordStoreError().isEmpty());
    }

    void shareEventsMigratesOnce()
    {
        QSettings native;
        native.remove(QStringLiteral("AnonymousData/preference"));
        QStringList f = defaultFields();
        f[63] = "1";
        ControllerSettings c;
        c.load(joinFields(f));
        QCOMPARE(c.anonDataEnabled(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("AnonymousData/preference")).toInt(), 1);

        f[63] = "0";
        ControllerSettings again;
        again.load(joinFields(f));
        QCOMPARE(QSettings().value(QStringLiteral("AnonymousData/preference")).toInt(), 1);
    }
};

} // namespace tst_controllersettings

QTEST_GUILESS_MAIN(tst_controllersettings::TestControllerSettings)
#include "tst_controllersettings.moc"
