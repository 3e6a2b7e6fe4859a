#include "store/controller/ControllerTestEnv.h"
#include "support/PrivateSecretService.h"

#include "store/base/SimpleCrypt.h"

#include "CryptKeys.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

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
        if (!loadWithPassword(c))
            return QStringLiteral("(no answer)");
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
        QVERIFY(loadWithPassword(c));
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
        QVERIFY(loadWithPassword(c));
        QCOMPARE(c.parseServerPassword(), QStringLiteral("old-secret"));
        // Removed only once the secret service holds the new entry.
        QTRY_VERIFY(!fileValue(QStringLiteral("Password")).isValid());
        QCOMPARE(passwordAfterRestart(), QStringLiteral("old-secret"));
    }

    void undecipherableOldPasswordIsEmpty()
    {
        setFileValue(QStringLiteral("Password"), QStringLiteral("not a cipher text"));
        ControllerSettings c;
        QVERIFY(loadWithPassword(c));
        QVERIFY(c.parseServerPassword().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCloudAccount)
#include "tst_cloudaccount.moc"
