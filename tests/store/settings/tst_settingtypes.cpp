#include "store/settings/SettingsManager.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

class TestSettingTypes : public QObject
{
    Q_OBJECT

private slots:
    void typeMapsToGroupKeyAndFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("coachFile");
        const auto row = [](int type, const char *key, bool coach) {
            QTest::addRow("%d", type) << type << QString::fromLatin1(key) << coach;
        };
        row(3, "Focus plan/Plans", false);
        row(4, "Focus plan/Plans", false);
        row(5, "Predefined/Apps", false);
        row(6, "Predefined/Sites", false);
        row(9, "Statistic/First Usage", false);
        row(10, "Breaks/Common", false);
        row(11, "Tools/Common", false);
        row(12, "Notifications/Common", false);
        row(13, "Common/MainWindowSize", false);
        row(14, "Common/MainWindowPoint", false);
        row(15, "Common/MainWindowMaximized", false);
        row(16, "Common/DeviceID", false);
        row(17, "Common/DisplayWatcherInfo", false);
        row(18, "Common/FontScale", false);
        row(19, "ParseServer/UpdatedAtMap", false);
        row(20, "Common/NightMode", false);
        row(21, "Common/AppDisplayName", false);
        row(22, "Common/EnterpriseMode", false);
        row(23, "Common/SingleSignOn", false);
        row(24, "Common/SignOnMode", false);
        row(25, "Imported_Plan_Examples/Kalvoren", false);
        row(26, "Support/EC", false);
        row(28, "AnonymousData/preference", true);
        row(29, "ScreenTimeAlert/enabled", false);
        row(30, "ScreenTimeAlert/weekdayHours", false);
        row(31, "ScreenTimeAlert/weekendHours", false);
        row(32, "AICoach/autoFrequency", true);
        row(33, "AICoach/lastAutoReportDate", true);
        row(34, "AICoach/pendingHeadline", true);
        row(35, "AnonymousData/deviceId", true);
        row(36, "AnonymousData/cachedAnonymousToken", true);
        row(37, "AnonymousData/includePlans", true);
        row(38, "AnonymousData/generaliseData", true);
        row(39, "AnonymousData/coachContext", true);
        row(40, "AICoach/windowGeometry", true);
        row(41, "AICoach/notifPosition", true);
        row(42, "AICoach/reportsUsedToday", true);
        row(43, "AICoach/reportsUsedDate", true);
        row(47, "EmailSubscribe/dismissedAt", false);
        row(48, "EmailSubscribe/status", false);
        row(49, "License/betaTesterCached", false);
        row(51, "Onboarding/completed", false);
        row(52, "Cloud/pendingDeletes", false);
        row(53, "Updates/channel", false);
        row(54, "Updates/pendingVersion", false);
        row(55, "Updates/skippedVersion", false);
        row(56, "AICoach/dailyReportLimit", false);
        row(57, "Common/StartOfWeek", false);
        row(58, "Common/Locale", false);
        row(59, "AICoach/pendingHeadlineDate", true);
        row(60, "AICoach/lastReadReportDate", true);
        row(61, "Support/PendingSupportRequest", false);
        row(62, "Approval/PendingApprovalRequests", false);
        row(63, "Migration/ShortUrlMatch", false);
        row(64, "Approval/ProposedPlanEdits", false);
        row(65, "Support/StopRequestsDisabled", false);
        row(66, "Protection/PasswordAttempts", false);
        for (int unused : {0, 1, 2, 7, 8, 27, 44, 45, 46, 50, 67, 100})
            row(unused, "", false);
    }
    void typeMapsToGroupKeyAndFile()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(bool, coachFile);
        QCOMPARE(SettingsManager::settingKey(type), key);
        QCOMPARE(SettingsManager::isAiCoachSetting(type), coachFile);
    }

    void enumNumbersAreTheInterface()
    {
        QCOMPARE(int(SettingsManager::PLANS), 4);
        QCOMPARE(int(SettingsManager::TOOLS), 11);
        QCOMPARE(int(SettingsManager::ANONYMOUS_DATA_PREFERENCE), 28);
        QCOMPARE(int(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT), 56);
        QCOMPARE(int(SettingsManager::MIGRATION_SHORT_URL_MATCH), 63);
    }

    void logNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("3") << 3 << "PLAN";
        QTest::newRow("6") << 6 << "PREDEFINED_SITES_HANDLERS";
        QTest::newRow("7 unused") << 7 << "Unknown Type (7)";
        QTest::newRow("9") << 9 << "STATISTIC_FIRST_USAGE";
        QTest::newRow("26") << 26 << "COMMON_EMERGENCY_CODES";
        QTest::newRow("28 coach") << 28 << "Unknown Type (28)";
        QTest::newRow("43 coach") << 43 << "Unknown Type (43)";
        QTest::newRow("47") << 47 << "EMAIL_SUBSCRIBE_DISMISSED_AT";
        QTest::newRow("56 not named") << 56 << "Unknown Type (56)";
        QTest::newRow("58") << 58 << "COMMON_LOCALE";
        QTest::newRow("63") << 63 << "Unknown Type (63)";
    }
    void logNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(SettingsManager::typeLogName(type), name);
    }

    void fileNames()
    {
        QCOMPARE(SettingsManager::getSettingsFileName(), QStringLiteral("/settings.ini"));
        QCOMPARE(SettingsManager::getAiCoachFileName(), QStringLiteral("/aicoach.ini"));
        QCOMPARE(SettingsManager::getSyncFileName(), QStringLiteral("/sync.ini"));
        QCOMPARE(SettingsManager::getLocalFileName(), QStringLiteral("/local.ini"));
        QCOMPARE(SettingsManager::getParseFileName(), QStringLiteral("/parse.ini"));
    }

    void separatorsForwardToTheBase()
    {
        QCOMPARE(SettingsManager::SEPARATOR_MAIN, QStringLiteral("|Q^W^E|"));
        QCOMPARE(SettingsManager::SEPARATOR_SUB, QStringLiteral("|R^T^Y|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_1, QStringLiteral("|A^S^D|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_2, QStringLiteral("|F^G^H|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_3, QStringLiteral("|J^K^L|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_4, QStringLiteral("|a^s^d|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_TIMELINE, QStringLiteral("|Z^X^C|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_STATISTIC, QStringLiteral("|V^B^N|"));
        QCOMPARE(SettingsManager::SEPARATOR_LVL_PROTECTION, QStringLiteral("|M^ZZ^XX|"));
        QCOMPARE(&SettingsManager::SEPARATOR_SUB, &Separators::SUB);
    }

    void dataFolderDropsTheOrganisation()
    {
        TestDataDir data;
        QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
        QCoreApplication::setOrganizationName(QString());
        const QString plain = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(SettingsManager::appDataPath(), plain);

        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraOrg"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), data.dataHome() + "/ZelmoraOrg/Zelmora");
        QCOMPARE(SettingsManager::appDataPath(), data.dataHome() + "/Zelmora");
        QCOMPARE(SettingsManager::allUsersPath(), SettingsManager::appDataPath());
        QCOMPARE(SettingsManager::updatePath(), data.dataHome() + "/Zelmora/Zelmora.bin");
        QCoreApplication::setOrganizationName(QString());
    }

    void versionNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("number");
        QTest::newRow("four parts") << "7.7.2.3" << 7723;
        QTest::newRow("three parts") << "7.7.2" << 772;
        QTest::newRow("letter") << "7.7b.2" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too large") << "99.99.99.99.99" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
    }
    void versionNumber()
    {
        QFETCH(QString, version);
        QFETCH(int, number);
        QCOMPARE(SettingsManager::versionNumberFromString(version), number);
    }

    void buildVersionFollowsTheApplication()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));
        QCOMPARE(SettingsManager::buildVersionString(), QStringLiteral("7.7.2.3"));
        QCOMPARE(SettingsManager::buildVersionNumber(), 7723);
    }

    void userNameComesFromUser()
    {
        const QByteArray oldUser = qgetenv("USER");
        const QByteArray oldUserName = qgetenv("USERNAME");
        qputenv("USER", "alma");
        qunsetenv("USERNAME");
        QCOMPARE(SettingsManager::userName(), QStringLiteral("alma"));
        qunsetenv("USER");
        QCOMPARE(SettingsManager::userName(), QString());
        qputenv("USERNAME", "berta");
        QCOMPARE(SettingsManager::userName(), QStringLiteral("berta"));
        qputenv("USER", oldUser);
        if (oldUserName.isEmpty())
            qunsetenv("USERNAME");
        else
            qputenv("USERNAME", oldUserName);
    }

    void machineIdentity()
    {
        QVERIFY(!SettingsManager::machineName().isEmpty());
        QCOMPARE(SettingsManager::machineVersion(), QStringLiteral("Windows_Unrecognized"));
    }
};

QTEST_GUILESS_MAIN(TestSettingTypes)
#include "tst_settingtypes.moc"
