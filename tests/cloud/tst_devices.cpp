// This computer's Device record and the account's device list against the
// real test cloud: looked up, created when missing, corrected when the host
// name or system changed, and listed with this computer first.
#include "cloud/CloudTestKit.h"
#include "support/LogCapture.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_devices {

using CPS = ControllerParseServer;

namespace {
const QString kPassword = QStringLiteral("Secret123");

QString query(const QJsonObject &where)
{
    return QStringLiteral("?where=") + QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(json(where))));
}
} // namespace

class TestDevices : public QObject
{
    Q_OBJECT

private:
    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_settingsData;
    std::unique_ptr<CloudClientRig> m_rig;

    using Account = CloudAccount;

    Account newAccount(const QString &stem) const { return CloudAccount::make(m_server, stem, kPassword); }

    std::unique_ptr<CPS> signedIn(const Account &account)
    {
        auto client = m_rig->client();
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        if (!client->setLoginInfo(account.name, kPassword) || !client->startLogin()
            || !waitForKind(success, CPS::LogIn, 20000))
            return nullptr;
        return client;
    }

    QJsonArray devicesOf(const Account &account) const
    {
        return m_server.master("GET", QStringLiteral("classes/Device") + query({{"user", CPS::userPointer(account.id)}}))
            .body.value(QStringLiteral("results"))
            .toArray();
    }

    QString addDevice(const Account &account, const QJsonObject &fields) const
    {
        QJsonObject body = fields;
        body.insert(QStringLiteral("user"), CPS::userPointer(account.id));
        return m_server.master("POST", QStringLiteral("classes/Device"), body).body.value(QStringLiteral("objectId")).toString();
    }

    static CloudDeviceInfo thisComputer(const QString &uniqueId)
    {
        CloudDeviceInfo device;
        device.os = QStringLiteral("debian");
        device.os_version = QStringLiteral("12");
        device.uniqueId = uniqueId;
        device.name = QStringLiteral("desk-") + uniqueId;
        return device;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_devices"));
        qRegisterMetaType<CPS::RequestType>();
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        m_settingsData = std::make_unique<TestDataDir>(QStringLiteral("devices-settings"));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
    }

    void init()
    {
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("devices"));
        m_rig->pointAt(m_server);
    }

    void cleanup() { m_rig.reset(); }

    // The first lookup finds nothing and creates the record; the next finds it.
    void createdOnceThenFound()
    {
        const Account account = newAccount(QStringLiteral("devices"));
        auto client = signedIn(account);
        QVERIFY(client);
        const CloudDeviceInfo device = thisComputer(account.id);
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QSignalSpy idChanged(client.get(), &CPS::deviceObjectIdChanged);
        QVERIFY(client->createLegacyDevice(device, true));
        QVERIFY(waitForKind(success, CPS::CreateDevice));
        QVERIFY(!waitForKind(success, CPS::ReadDevice, 300)); // success follows the create only
        const QJsonArray records = devicesOf(account);
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first().toObject();
        QCOMPARE(client->deviceObjectId(), record.value("objectId").toString());
        QCOMPARE(idChanged.count(), 1);
        QCOMPARE(record.value("os").toString(), device.os);
        QCOMPARE(record.value("os_version").toString(), device.os_version);
        QCOMPARE(record.value("uniqueId").toString(), device.uniqueId);
        QCOMPARE(record.value("name").toString(), device.name);

        auto again = signedIn(account);
        QVERIFY(again);
        QSignalSpy renamed(again.get(), &CPS::deviceRenamed);
        QSignalSpy found(again.get(), &CPS::requestSuccess);
        QVERIFY(again->createLegacyDevice(device, true));
        QVERIFY(waitForKind(found, CPS::ReadDevice));
        QCOMPARE(again->deviceObjectId(), client->deviceObjectId());
        QCOMPARE(devicesOf(account).size(), 1);
        QCOMPARE(renamed.count(), 0);
    }

    void correctedWhenChanged_data()
    {
        QTest::addColumn<bool>("newName");
        QTest::addColumn<bool>("newVersion");
        QTest::newRow("host renamed") << true << false;
        QTest::newRow("system updated") << false << true;
    }

    void correctedWhenChanged()
    {
        QFETCH(bool, newName);
        QFETCH(bool, newVersion);
        const Account account = newAccount(QStringLiteral("devices"));
        CloudDeviceInfo device = thisComputer(account.id);
        const QString id = addDevice(account, {{"os", device.os}, {"os_version", device.os_version},
                                               {"uniqueId", device.uniqueId}, {"name", device.name}});
        QVERIFY(!id.isEmpty());
        const QString oldName = device.name;
        if (newName)
            device.name = QStringLiteral("renamed-") + account.id;
        if (newVersion)
            device.os_version = QStringLiteral("13");
        auto client = signedIn(account);
        QVERIFY(client);
        QSignalSpy renamed(client.get(), &CPS::deviceRenamed);
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QVERIFY(client->createLegacyDevice(device, true));
        QVERIFY(waitForKind(success, CPS::ReadDevice));
        QCOMPARE(client->deviceObjectId(), id);
        QDeadlineTimer deadline(10000);
        QJsonObject record;
        do {
            QTest::qWait(50);
            record = devicesOf(account).first().toObject();
        } while (record.value("name").toString() != device.name || record.value("os_version").toString() != device.os_version
                 ? !deadline.hasExpired() : false);
        QCOMPARE(record.value("name").toString(), device.name);
        QCOMPARE(record.value("os_version").toString(), device.os_version);
        QCOMPARE(renamed.count(), newName ? 1 : 0);
        if (newName)
            QCOMPARE(renamed.first(), (QList<QVariant>{oldName, device.name}));
    }

    void twoRecordsUseTheFirst()
    {
        const Account account = newAccount(QStringLiteral("devices"));
        const CloudDeviceInfo device = thisComputer(account.id);
        const QJsonObject fields{{"os", device.os}, {"os_version", device.os_version}, {"uniqueId", device.uniqueId},
                                 {"name", device.name}};
        QVERIFY(!addDevice(account, fields).isEmpty());
        QVERIFY(!addDevice(account, fields).isEmpty());
        auto client = signedIn(account);
        QVERIFY(client);
        LogCapture log;
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QVERIFY(client->createLegacyDevice(device, true));
        QVERIFY(waitForKind(success, CPS::ReadDevice));
        QVERIFY(log.contains(QStringLiteral("Multiple devices read")));
        QVERIFY(!client->deviceObjectId().isEmpty());
        QCOMPARE(devicesOf(account).size(), 2);
    }

    // Only records with a hardware id are listed; this computer's comes first,
    // once, though two carry its name in other letter case.
    void accountDeviceList()
    {
        const Account account = newAccount(QStringLiteral("devices"));
        const QString host = QHostInfo::localHostName();
        addDevice(account, {{"name", "other-pc"}, {"os", "windows"}, {"hwid", "h1"}});
        const QString upper = addDevice(account, {{"name", host.toUpper()}, {"os", "debian"}, {"hwid", "h2"}});
        addDevice(account, {{"name", "no-hwid"}, {"os", "debian"}});
        const QString current = addDevice(account, {{"name", host.toLower()}, {"os", "debian"}, {"hwid", "h3"}});
        addDevice(account, {{"name", "laptop"}, {"os", "macos"}, {"hwid", "h4"}});

        auto client = signedIn(account);
        QVERIFY(client);
        QSignalSpy changed(client.get(), &CPS::userDevicesChanged);
        client->requestAllUserDevices();
        QVERIFY(waitFor(changed, 1));
        const QVariantList devices = client->userDevices();
        QStringList others;
        for (const QVariant &entry : devices.mid(1)) {
            const QVariantMap map = entry.toMap();
            others << map.value("name").toString() + "/" + map.value("os").toString();
            QVERIFY(!map.contains("isCurrent"));
            QVERIFY(!map.value("lastSeen").toString().isEmpty());
        }
        QCOMPARE(devices.size(), 3);
        const QVariantMap first = devices.first().toMap();
        QVERIFY(first.value("isCurrent").toBool());
        QCOMPARE(first.value("name").toString().toLower(), host.toLower());
        QVERIFY(first.value("objectId").toString() == current || first.value("objectId").toString() == upper);
        others.sort();
        QCOMPARE(others, (QStringList{"laptop/macos", "other-pc/windows"}));
    }

    void notListedForAGuest()
    {
        auto client = m_rig->client();
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QVERIFY(client->startLogin()); // as the guest
        QVERIFY(waitForKind(success, CPS::LogIn));
        QCOMPARE(client->loggedIn(), int(CPS::Guest));
        const int before = client->loadingCount();
        client->requestAllUserDevices();
        QCOMPARE(client->loadingCount(), before);
        // Nor is this computer registered under the account every guest shares.
        LogCapture log;
        QVERIFY(!client->createLegacyDevice(thisComputer(QStringLiteral("guest-pc")), true));
        QVERIFY(!client->createLegacyDevice(thisComputer(QStringLiteral("guest-pc")), false));
        QCOMPARE(client->loadingCount(), before);
        QCOMPARE(log.count(QStringLiteral("Device registration skipped: no user is signed in (guest session)")), 2);
    }
};

} // namespace tst_devices

QTEST_GUILESS_MAIN(tst_devices::TestDevices)
#include "tst_devices.moc"
