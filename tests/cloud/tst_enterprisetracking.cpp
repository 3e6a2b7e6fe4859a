// Enterprise accounts: working hours on the internal clock, and which uses
// count as tracked by name, with the tracking targets read from a stand-in.
#include "cloud/CloudTestKit.h"

#include "support/TestClock.h"

#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_enterprisetracking {

using CPS = ControllerParseServer;

class TestEnterpriseTracking : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<StandInHttpServer> m_standIn;
    std::unique_ptr<CPS> m_client;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_enterprisetracking"));
        qRegisterMetaType<CPS::RequestType>();
    }

    void init()
    {
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("enterprisetracking"));
        m_standIn = std::make_unique<StandInHttpServer>();
        m_rig->pointAt(*m_standIn);
        m_client = m_rig->client();
        TestClock::install();
    }

    void cleanup()
    {
        TestClock::uninstall();
        m_client.reset();
        m_standIn.reset();
        m_rig.reset();
    }

    void workingTime_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("working");
        // 2026-12-14 is a Monday.
        const auto at = [](int day, int hour, int minute) { return QDateTime(QDate(2026, 12, day), QTime(hour, minute)); };
        QTest::newRow("mask 0: always") << 0 << 600 << 601 << at(13, 3, 0) << true;
        QTest::newRow("weekend mask, Monday") << 65 << 0 << 1440 << at(14, 10, 0) << false;
        QTest::newRow("weekend mask, Saturday") << 65 << 0 << 1440 << at(19, 10, 0) << true;
        QTest::newRow("weekend mask, Sunday") << 65 << 0 << 1440 << at(20, 10, 0) << true;
        QTest::newRow("weekdays 9-17, 08:59") << 62 << 540 << 1020 << at(15, 8, 59) << false;
        QTest::newRow("weekdays 9-17, 09:00") << 62 << 540 << 1020 << at(15, 9, 0) << true;
        QTest::newRow("weekdays 9-17, 16:59") << 62 << 540 << 1020 << at(15, 16, 59) << true;
        QTest::newRow("weekdays 9-17, 17:00") << 62 << 540 << 1020 << at(15, 17, 0) << false;
        QTest::newRow("weekdays, Saturday") << 62 << 0 << 1440 << at(19, 12, 0) << false;
        QTest::newRow("mask 128: every day") << 128 << 0 << 1440 << at(13, 12, 0) << true;
        QTest::newRow("negative mask: no day") << -1 << 0 << 1440 << at(16, 12, 0) << false;
        QTest::newRow("start after end: never") << 127 << 1320 << 360 << at(16, 23, 30) << false;
        QTest::newRow("start after end, early") << 127 << 1320 << 360 << at(16, 2, 0) << false;
        QTest::newRow("whole day, 23:59") << 127 << 0 << 1440 << at(16, 23, 59) << true;
        QTest::newRow("whole day, 00:00") << 127 << 0 << 1440 << at(17, 0, 0) << true;
    }

    void workingTime()
    {
        QFETCH(int, mask);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QDateTime, now);
        QFETCH(bool, working);
        TestClock::install(QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC), 3600)->setLocal(now);
        m_client->setWorkingDaysOfWeek(mask);
        m_client->setWorkingStartTime(start);
        m_client->setWorkingEndTime(end);
        QCOMPARE(m_client->isWorkingTime(), working);
    }

    void everythingTrackedWithoutCorporateTargets()
    {
        QVERIFY(m_client->targets().isEmpty());
        QVERIFY(m_client->isUserTracked(QStringLiteral("anything"), QString()));
        QVERIFY(m_client->isUserTracked(QStringLiteral("firefox"), QStringLiteral("example.com")));
    }

    void tracked_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("website");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("url in other letter case") << "firefox" << "https://DOCS.example.com/page" << true;
        QTest::newRow("first matching url decides") << "firefox" << "mail.docs.example.com" << false;
        QTest::newRow("website matching no url, though its browser would") << "firefox" << "news.site" << false;
        QTest::newRow("application prefix") << "Firefox-ESR" << "" << true;
        QTest::newRow("application prefix, private") << "slack desktop" << "" << false;
        QTest::newRow("prefix is not a substring") << "my-firefox" << "" << false;
        QTest::newRow("unknown application") << "editor" << "" << false;
        QTest::newRow("nothing") << "" << "" << false;
    }

    void tracked()
    {
        QFETCH(QString, app);
        QFETCH(QString, website);
        QFETCH(bool, tracked);
        const QJsonArray targets{
            QJsonObject{{"name", "Mail"}, {"url", "mail."}, {"corporate", false}},
            QJsonObject{{"name", "Docs"}, {"url", "docs.example.com"}, {"corporate", true}},
            QJsonObject{{"name", "Chat"}, {"app_name", "Slack"}, {"corporate", false}},
            QJsonObject{{"name", "Browser"}, {"app_name", "firefox"}, {"corporate", true}},
        };
        m_standIn->serve(QStringLiteral("/parse/classes/Target"), json({{"results", targets}}));
        QVERIFY(m_client->requestTargets());
        QVERIFY(m_standIn->waitForRequests(1));
        QTRY_COMPARE(m_client->targets().size(), 4);
        const StandInHttpServer::Request &request = m_standIn->received().first();
        QVERIFY(request.target.contains(QStringLiteral("limit=1000")));
        m_client->setCorporateTargets(true);
        QCOMPARE(m_client->isUserTracked(app, website), tracked);
    }
};

} // namespace tst_enterprisetracking

QTEST_GUILESS_MAIN(tst_enterprisetracking::TestEnterpriseTracking)
#include "tst_enterprisetracking.moc"
