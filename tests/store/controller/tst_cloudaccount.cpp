#include "ControllerTestEnv.h"

#include "store/base/SimpleCrypt.h"

#include "CryptKeys.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

// A session bus of the test's own, without service activation, with an
// unlocked keyring daemon serving the secret service on it.
class PrivateSecretService
{
public:
    bool start(const QString &home)
    {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());

        const QString runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("DISPLAY"));
        m_keyring.setProcessEnvironment(env);
        m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000))
            return false;
        m_keyring.write("zelmora-test\n");
        m_keyring.closeWriteChannel();

        QDBusConnection bus = QDBusConnection::sessionBus();
        for (int i = 0; i < 100; ++i) {
            if (bus.interface() && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    ~PrivateSecretService()
    {
        for (QProcess *p : {&m_keyring, &m_bus}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(1000);
            }
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
};

class TestCloudAccount : public QObject
{
    Q_OBJECT

    ControllerTestEnv *m_env = nullptr;
    PrivateSecretService *m_secrets = nullptr;
    LogCapture *m_log = nullptr;

    QString parseFile() const { return SettingsManager::PARSE_PATH + SettingsManager::getParseFileName(); }
    QVariant fileValue(const QString &key) const { return QSettings(parseFile(), QSettings::IniFormat).value(key); }
    void setFileValue(const QString &key, const QVariant &value) const
    {
        QSettings file(parseFile(), QSettings::IniFormat);
        file.setValue(key, value);
    }

    // The password a fresh start reads from the secret service.
    QString passwordAfterRestart()
    {
        ControllerSettings c;
        c.load(QString());
        return c.parseServerPassword();
    }

private slots:
    void initTestCase()
    {
        m_env = new ControllerTestEnv(false);
        m_secrets = new PrivateSecretService;
        QVERIFY2(m_secrets->start(m_env->store.data.path()), "gnome-keyring-daemon on a private session bus");
        m_log = new LogCapture;
    }
    void cleanupTestCase()
    {
        delete m_log;
        delete m_secrets;
        delete m_env;
    }
    void init()
    {
        QFile::remove(parseFile());
        m_log->clear();
    }

    void missingFileGivesDefaultsAndWritesNothing()
    {
        ControllerSettings c;
        c.load(QString());
        QVERIFY(c.parseServerUsername().isEmpty());
        QVERIFY(c.parseServerPassword().isEmpty());
        QVERIFY(c.parseServerUserObjectId().isEmpty());
        QVERIFY(c.parseServerDeviceObjectId().isEmpty());
        QVERIFY(!c.parseServerLockedMode());
        QCOMPARE(c.parseServerWorkingDaysOfWeek(), 127);
        QCOMPARE(c.parseServerWorkingStartTime(), 0);
        QCOMPARE(c.parseServerWorkingEndTime(), 1440);
        QVERIFY(c.passwordStoreError().isEmpty());
        QVERIFY(!QFile::exists(parseFile()));
    }

    void damagedWorkingValuesAreRepaired_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("end");
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("not a number") << "many" << "late";
    }
    void damagedWorkingValuesAreRepaired()
    {
        QFETCH(QString, days);
        QFETCH(QString, end);
        setFileValue(QStringLiteral("WorkingDaysOfWeek"), days);
        setFileValue(QStringLiteral("WorkingEndTime"), end);
        setFileValue(QStringLiteral("WorkingStartTime"), QStringLiteral("x"));
        ControllerSettings c;
        c.load(QString());
        QCOMPARE(c.parseServerWorkingDaysOfWeek(), 127);
        QCOMPARE(c.parseServerWorkingEndTime(), 1440);
        QCOMPARE(c.parseServerWorkingStartTime(), 0);
        QCOMPARE(fileValue(QStringLiteral("WorkingDaysOfWeek")).toInt(), 127);
        QCOMPARE(fileValue(QStringLiteral("WorkingEndTime")).toInt(), 1440);
    }

    void valuesSurviveARestart()
    {
        {
            ControllerSettings c;
            c.load(QString());
            QSignalSpy user(&c, &ControllerSettings::parseServerUsernameChanged);
            QSignalSpy locked(&c, &ControllerSettings::parseServerLockedModeChanged);
            c.setParseServerUsername(QStringLiteral("ana@example.org"));
            c.setParseServerUsername(QStringLiteral("ana@example.org"));
            c.setParseServerLockedMode(true);
            c.setParseServerUserObjectId(QStringLiteral("u1"));
            c.setParseServerDeviceObjectId(QStringLiteral("d1"));
            c.setParseServerWorkingDaysOfWeek(31);
            c.setParseServerWorkingStartTime(540);
            c.setParseServerWorkingEndTime(1020);
            QCOMPARE(user.count(), 1);
            QCOMPARE(locked.count(), 1);
        }
        ControllerSettings c;
        c.load(QString());
        QCOMPARE(c.parseServerUsername(), QStringLiteral("ana@example.org"));
        QVERIFY(c.parseServerLockedMode());
        QCOMPARE(c.parseServerUserObjectId(), QStringLiteral("u1"));
        QCOMPARE(c.parseServerDeviceObjectId(), QStringLiteral("d1"));
        QCOMPARE(c.parseServerWorkingDaysOfWeek(), 31);
        QCOMPARE(c.parseServerWorkingStartTime(), 540);
        QCOMPARE(c.parseServerWorkingEndTime(), 1020);
        QVERIFY(m_log->contains(QStringLiteral("[Settings] ParseServerLockedMode: ENABLED")));
    }

    void passwordLivesInTheSecretService()
    {
        const QString secret = QStringLiteral("s3cret pässword");
        {
            ControllerSettings c;
            c.load(QString());
            QSignalSpy spy(&c, &ControllerSettings::parseServerPasswordChanged);
            c.setParseServerUsername(QStringLiteral("ana"));
            c.setParseServerPassword(secret);
            QCOMPARE(spy.count(), 1);
            QTRY_COMPARE(passwordAfterRestart(), secret);
        }
        QVERIFY(!readAll(parseFile()).contains("s3cret"));
        QVERIFY(!fileValue(QStringLiteral("Password")).isValid());

        // Logout clears both.
        ControllerSettings c;
        c.load(QString());
        c.setParseServerUsername(QString());
        c.setParseServerPassword(QString());
        QCOMPARE(fileValue(QStringLiteral("Username")).toString(), QString());
        QVERIFY(fileValue(QStringLiteral("Username")).isValid());
        QTRY_COMPARE(passwordAfterRestart(), QString());
    }

    void passwordOfAnEarlierReleaseMoves()
    {
        SimpleCrypt cipher(CryptKeys::accountKey());
        setFileValue(QStringLiteral("Username"), QStringLiteral("ben"));
        setFileValue(QStringLiteral("Password"), cipher.encryptToString(QStringLiteral("old-secret")));
        ControllerSettings c;
        c.load(QString());
        QCOMPARE(c.parseServerPassword(), QStringLiteral("old-secret"));
        // Removed only once the secret service holds the new entry.
        QTRY_VERIFY(!fileValue(QStringLiteral("Password")).isValid());
        QCOMPARE(passwordAfterRestart(), QStringLiteral("old-secret"));
    }

    void undecipherableOldPasswordIsEmpty()
    {
        setFileValue(QStringLiteral("Password"), QStringLiteral("not a cipher text"));
        ControllerSettings c;
        c.load(QString());
        QVERIFY(c.parseServerPassword().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCloudAccount)
#include "tst_cloudaccount.moc"
