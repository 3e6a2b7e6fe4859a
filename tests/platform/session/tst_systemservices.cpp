// The signed uninstall address, the logging switch, the user names and the
// recovery flag, in a temporary settings folder.
#include "UninstallPageConfig.h"
#include "platform/session/LogState.h"
#include "platform/session/SystemServices.h"
#include "support/TestDataDir.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <pwd.h>
#include <unistd.h>

class TestSystemServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_dir;
    QString m_username;
    QList<QUrl> m_opened;
    QStringList m_events;

    void wire(SystemServices &services, bool withCloud = true)
    {
        services.setSettingsFolder(m_dir->path());
        if (withCloud)
            services.setCloudUsername([this] { return m_username; });
        services.setUrlOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
        services.setEventRecorder([this](const QString &name, const QString &data) { m_events << name + QStringLiteral(" | ") + data; });
    }

    QString storedUrl() const
    {
        return QSettings(m_dir->filePath(QStringLiteral("uninstall.ini")), QSettings::IniFormat)
            .value(QStringLiteral("Uninstall/Url"))
            .toString();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TestDataDir>();
        m_username.clear();
        m_opened.clear();
        m_events.clear();
    }

    void signature()
    {
        const QByteArray key("012345678901234567890123456789");
        QCOMPARE(SystemServices::uninstallSignature(QStringLiteral("abc@example.com"), key),
                 QStringLiteral("8f081e8ad0f66438a49cee3093d0a44abbf82efa467977ec1d4d9e962f965243"));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$"))
                    .match(SystemServices::uninstallSignature(QStringLiteral("Ünï@example.com"), key))
                    .hasMatch());
        QCOMPARE(qstrlen(UninstallPageConfig::signingKey), size_t(30));
    }

    void addressFollowsTheLowerCaseAccount()
    {
        SystemServices services;
        wire(services);
        m_username = QStringLiteral("Jane.Doe@Example.COM");
        services.writeUninstallUrl();
        const QUrl url(storedUrl());
        QCOMPARE(url.toString(QUrl::RemoveQuery), QString::fromUtf8(UninstallPageConfig::pageUrl));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("email"));
        QCOMPARE(query.queryItemValue(QStringLiteral("email")), QStringLiteral("jane.doe@example.com"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sig")),
                 SystemServices::uninstallSignature(QStringLiteral("jane.doe@example.com"),
                                                    QByteArray(UninstallPageConfig::signingKey)));
        const QString upper = storedUrl();
        m_username = QStringLiteral("jane.doe@example.com");
        services.writeUninstallUrl();
        QCOMPARE(storedUrl(), upper);
        // The key is never part of what is stored.
        QFile ini(m_dir->filePath(QStringLiteral("uninstall.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains(UninstallPageConfig::signingKey));
    }

    void openingThePage()
    {
        {
            SystemServices nobody;
            wire(nobody, false);
            nobody.openUninstallUrl();
            QVERIFY(m_opened.isEmpty());
            QVERIFY(m_events.isEmpty());
        }
        SystemServices services;
        wire(services);
        m_username = QStringLiteral("a@b.org");
        services.openUninstallUrl();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().toString(), storedUrl());
        QCOMPARE(m_events, QStringList{QStringLiteral("Open Uninstall Page | ") + storedUrl()});

        // A later run without an account still opens the stored address.
        SystemServices later;
        wire(later, false);
        later.openUninstallUrl();
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.last(), m_opened.first());
        m_username.clear();
        services.openUninstallUrl();
        QCOMPARE(m_opened.size(), 3);
    }

    void loggingSwitch()
    {
        const QString log = m_dir->filePath(QStringLiteral("Zelmora.2026.log"));
        g_logPath = log;
        SystemServices services;
        QVERIFY(services.loggingActive());
        QSignalSpy spy(&services, &SystemServices::loggingActiveChanged);
        const QString marker = m_dir->filePath(QStringLiteral(".Zelmora.nolog"));
        QCOMPARE(SystemServices::logMarkerPath(log), marker);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Logging disabled by user. Marker created at \"%1\"").arg(marker)));
        services.disableLogging();
        QVERIFY(QFile::exists(marker));
        QVERIFY(g_logPath.isEmpty());
        QVERIFY(!services.loggingActive());
        QCOMPARE(spy.size(), 1);
        services.disableLogging();
        QCOMPARE(spy.size(), 1);
    }

    void userNames()
    {
        SystemServices services;
        const passwd *pw = getpwuid(getuid());
        QVERIFY(pw);
        QCOMPARE(services.localUsername(), QString::fromLocal8Bit(pw->pw_name));
        QCOMPARE(services.localUserPrincipalName(), QString());
    }

    void recoveryFlagInTheSettingsFolder()
    {
        const QString path = SystemServices::recoveryFlagPath(m_dir->path());
        QVERIFY(QFileInfo(path).isAbsolute());
        QVERIFY(path.startsWith(m_dir->path()));
        QVERIFY(!SystemServices::readRecoverMasterPassword(m_dir->path()));
        {
            QSettings flag(path, QSettings::IniFormat);
            flag.setValue(QStringLiteral("RecoverMasterPassword"), 1);
            flag.setValue(QStringLiteral("Other"), 7);
        }
        QVERIFY(SystemServices::readRecoverMasterPassword(m_dir->path()));
        SystemServices services;
        services.setSettingsFolder(m_dir->path());
        services.disableRecoverMasterPassword();
        QVERIFY(!SystemServices::readRecoverMasterPassword(m_dir->path()));
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Other")).toInt(), 7);
    }

    void hooksWithoutWork()
    {
        SystemServices services;
        QTest::ignoreMessage(QtInfoMsg, "setAutostart not supported on this OS.");
        QVERIFY(!services.setAutostart(true, true, false));
        services.removeStartup();
        services.enableStartMinimized();
        services.runLaunchAgent();
    }
};

QTEST_GUILESS_MAIN(TestSystemServices)
#include "tst_systemservices.moc"
