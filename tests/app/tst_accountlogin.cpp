// The saved cloud login at start: the main controller comes up without
// waiting for the secret service, and logs in once the password arrives.
#include "app/WindowControllerMain.h"
#include "store/controller/AccountPasswordStore.h"
#include "store/settings/SettingsManager.h"
#include "support/PrivateSecretService.h"
#include "support/TestDataDir.h"
#include "cloud/ControllerParseServer.h"
#include "store/controller/ControllerSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

#include <unistd.h>

class TestAccountLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("accountlogin"));
        QVERIFY(m_data->isValid());
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        m_secrets = std::make_unique<PrivateSecretService>();
        QVERIFY2(m_secrets->start(m_data->path()), "gnome-keyring-daemon on a private session bus");
    }
    void cleanupTestCase()
    {
        m_main.reset();
        m_secrets.reset();
        m_data.reset();
    }

    void hungSecretServiceDelaysNothing()
    {
        // A saved login: the user name in the account file, the password in
        // the secret service under the program's name.
        QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        {
            QSettings file(SettingsManager::PARSE_PATH + SettingsManager::getParseFileName(), QSettings::IniFormat);
            file.setValue(QStringLiteral("Username"), QStringLiteral("ana@example.org"));
        }
        AccountPasswordStore store;
        bool written = false;
        store.write(QStringLiteral("s3cret"), [&](bool ok, const QString &) { written = ok; });
        QTRY_VERIFY(written);

        // The service hangs: the controller comes up at once, not logged in yet.
        m_secrets->pause();
        QElapsedTimer start;
        start.start();
        m_main = std::make_unique<WindowControllerMain>();
        const qint64 took = start.elapsed();
        m_secrets->resume();
        // Waiting for the service would take its 10 s read time-out; the
        // rest is the constructor's own work on a loaded machine.
        QVERIFY2(took < 9000, qPrintable(QStringLiteral("the constructor took %1 ms").arg(took)));
        QVERIFY(m_main->controllerParseServer()->userName().isEmpty());
        QVERIFY(!m_main->controllerParseServer()->loginTimer()->isActive());

        // The answer arrives: the saved login goes ahead.
        QTRY_COMPARE(m_main->controllerParseServer()->userName(), QStringLiteral("ana@example.org"));
        QCOMPARE(m_main->controllerParseServer()->password(), QStringLiteral("s3cret"));
        QCOMPARE(m_main->controllerSettings()->parseServerPassword(), QStringLiteral("s3cret"));
    }

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<PrivateSecretService> m_secrets;
    std::unique_ptr<WindowControllerMain> m_main;
};

ZELMORA_TEST_MAIN(argc, argv)
{
    // The add-on socket is named after the user: this test's own.
    qputenv("USER", QByteArray("zelmora-accountlogin-test-") + QByteArray::number(qint64(getpid())));
    QApplication app(argc, argv);
    TestAccountLogin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accountlogin.moc"
