#include "stats/StatsFixture.h"
#include "platform/base/UtilsFunctions.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"
#include "support/WatcherTestAccess.h"
#include "watcher/Watcher.h"

#include <QSqlQuery>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_activitysessions {

namespace {
class RecordingCloud : public ActivityCloud
{
public:
    bool enterpriseTracking() const override { return true; }
    QString username() const override { return QStringLiteral("ann"); }
    QString groups() const override { return QStringLiteral("g"); }
    QString groupIds() const override { return QStringLiteral("gid"); }
    QString organizationObjectId() const override { return QStringLiteral("org"); }
    bool isUserTracked(const QString &, const QString &) const override { return true; }
    void recordActivity(const ActivityInfo &info, bool fromCache, bool cacheable) override
    {
        sent.append(info);
        flags.append({fromCache, cacheable});
    }
    QList<ActivityInfo> sent;
    QList<QPair<bool, bool>> flags;
};
} // namespace

class TestActivitySessions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StatsFixture> m_fx;
    std::unique_ptr<ControllerStatistic> m_stat;
    Watcher m_watcher; // holds the windows; nothing here ticks it
    QHash<int, WindowInfoData> &m_table = WatcherTestAccess::state(m_watcher).appWindows;
    std::unique_ptr<ActivitySessions> m_sessions;

    WindowInfoData &addWindow(qint32 id, const QString &app, const QString &site, const QString &title, int focused,
                              int visible)
    {
        WindowInfoData w;
        w.windowID = id;
        w.appName = app;
        w.processType = site.isEmpty() ? WindowInfoData::APPLICATION : WindowInfoData::BROWSER;
        w.website = site;
        w.url = site.isEmpty() ? QString() : "https://" + site + "/" + title;
        w.title = title;
        w.focusedSeconds = focused;
        w.visibleSeconds = visible;
        w.sessionStart = now().addSecs(-600 - id);
        w.lastActive = now();
        m_table.insert(id, w);
        return m_table[id];
    }
    QDateTime now() const { return UtilsFunctions::instance()->getCurrentDateTimeUtc(); }
    QList<QVariantList> rows()
    {
        QList<QVariantList> r;
        QSqlQuery q(m_stat->store());
        q.exec("SELECT appName, website, focusedTime, visibleTime, title, startedAt, endedAt FROM activity ORDER BY rowid");
        while (q.next())
            r.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)});
        return r;
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<StatsFixture>();
        m_stat = std::make_unique<ControllerStatistic>();
        m_table.clear();
        m_sessions = std::make_unique<ActivitySessions>(&m_watcher, m_stat.get());
    }
    void cleanup()
    {
        m_sessions.reset();
        m_stat.reset();
        m_fx.reset();
    }

    void twoWindowsOneSite()
    {
        WindowInfoData &a = addWindow(1, "Chrome", "a.com", "One", 30, 50);
        addWindow(2, "Chrome", "a.com", "Two", 20, 80);
        addWindow(3, "Chrome", "b.com", "Other", 99, 99);
        m_table[2].sessionID = QStringLiteral("obj1");
        m_sessions->saveActivity(a, true, false, true, QStringLiteral("website changed"));
        const auto r = rows();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][1].toString(), QStringLiteral("a.com"));
        QCOMPARE(r[0][2].toInt(), 50);
        QCOMPARE(r[0][3].toInt(), 80);
        QCOMPARE(r[0][4].toString(), QStringLiteral("One; Two"));
        QCOMPARE(r[0][5].toLongLong(), now().addSecs(-602).toSecsSinceEpoch()); // earliest start
        for (qint32 id : {1, 2}) {
            QCOMPARE(m_table[id].focusedSeconds, 0);
            QCOMPARE(m_table[id].visibleSeconds, 0);
            QVERIFY(m_table[id].sessionID.isEmpty());
            QVERIFY(!m_table[id].sessionStart.isValid());
        }
        QCOMPARE(m_table[3].focusedSeconds, 99);
    }

    void checkpointKeepsCounters()
    {
        WindowInfoData &a = addWindow(1, "Editor", QString(), "doc", 40, 40);
        addWindow(2, "Editor", QString(), "doc2", 5, 5);
        m_sessions->saveActivity(a, false, false, false, QStringLiteral("local save"));
        QCOMPARE(m_table[1].focusedSeconds, 40);
        QCOMPARE(m_table[2].sessionStart, m_table[1].sessionStart.addSecs(0));
        QCOMPARE(m_table[1].lastCloudSave, now());
        m_table[1].focusedSeconds = 70;
        m_sessions->saveActivity(a, false, false, false, QStringLiteral("local save"));
        const auto r = rows();
        QCOMPARE(r.size(), 1); // rewritten, not added
        QCOMPARE(r[0][2].toInt(), 75);
    }

    void threshold_data()
    {
        QTest::addColumn<int>("focused");
        QTest::addColumn<int>("visible");
        QTest::addColumn<bool>("stored");
        QTest::newRow("4 and 4") << 4 << 4 << false;
        QTest::newRow("5 focused") << 5 << 0 << true;
        QTest::newRow("5 visible") << 0 << 5 << true;
    }
    void threshold()
    {
        QFETCH(int, focused);
        QFETCH(int, visible);
        QFETCH(bool, stored);
        WindowInfoData &a = addWindow(1, "Editor", QString(), "doc", focused, visible);
        m_sessions->saveActivity(a, true, false, true, QStringLiteral("session ended"));
        QCOMPARE(rows().size(), stored ? 1 : 0);
        QVERIFY(!m_table[1].sessionStart.isValid()); // reset either way
    }

    void idleCut_data()
    {
        QTest::addColumn<int>("idle");
        QTest::addColumn<bool>("endsAtLastActivity");
        QTest::newRow("301 s") << 301 << true;
        QTest::newRow("300 s") << 300 << false;
    }
    void idleCut()
    {
        QFETCH(int, idle);
        QFETCH(bool, endsAtLastActivity);
        WindowInfoData &a = addWindow(1, "Editor", QString(), "doc", 100, 100);
        a.sessionStart = now().addSecs(-1000);
        a.lastActive = now().addSecs(-idle);
        const QDateTime lastActive = a.lastActive;
        m_sessions->saveActivity(a, true, false, true, QStringLiteral("screen was locked or system idle"));
        const auto r = rows();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][6].toLongLong(), (endsAtLastActivity ? lastActive : now()).toSecsSinceEpoch());
        QSqlQuery q(m_stat->store());
        q.exec("SELECT timeoutSec FROM activity");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), idle);
    }

    void nothingWithoutSessionOrWorkingTime()
    {
        WindowInfoData &a = addWindow(1, "Editor", QString(), "doc", 100, 100);
        m_sessions->setWorkingTimeProvider([] { return false; });
        m_sessions->saveActivity(a, true, false, true, QStringLiteral("session ended"));
        QCOMPARE(m_table[1].focusedSeconds, 100); // not even reset
        m_sessions->setWorkingTimeProvider([] { return true; });
        m_table[1].sessionStart = QDateTime();
        m_sessions->saveActivity(a, true, false, true, QStringLiteral("session ended"));
        QCOMPARE(m_table[1].focusedSeconds, 100);
        QVERIFY(rows().isEmpty());
    }

    void previousPage()
    {
        WindowInfoData &a = addWindow(1, "Chrome", "new.com", "New", 60, 60);
        a.prevAppName = QStringLiteral("Chrome");
        a.prevWebsite = QStringLiteral("old.com");
        a.prevTitle = QStringLiteral("Old page");
        m_sessions->saveActivity(a, true, true, true, QStringLiteral("website changed"));
        const auto r = rows();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][1].toString(), QStringLiteral("old.com"));
        QCOMPARE(r[0][4].toString(), QStringLiteral("Old page"));
    }

    void cloudCreateThenUpdate()
    {
        RecordingCloud cloud;
        m_sessions->setCloud(&cloud);
        m_sessions->setEnterprise(true);
        WindowInfoData &a = addWindow(1, "Chrome", "a.com", "A", 30, 30);
        a.sessionID = QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427");
        m_sessions->saveActivity(a, false, false, true, QStringLiteral("cloud save"));
        m_sessions->onActivityObjectCreated(QStringLiteral("Chrome"), QStringLiteral("a.com"), QStringLiteral("XyZ123"));
        m_sessions->onActivityObjectCreated(QStringLiteral("Chrome"), QStringLiteral("a.com"), QString()); // ignored
        QCOMPARE(m_table[1].sessionID, QStringLiteral("XyZ123"));
        m_sessions->saveActivity(a, true, false, true, QStringLiteral("session ended"));
        QCOMPARE(cloud.sent.size(), 2);
        QVERIFY(cloud.sent[0].activityObjectId.isEmpty());
        QCOMPARE(cloud.sent[1].activityObjectId, QStringLiteral("XyZ123"));
        QCOMPARE(cloud.sent[1].groups, QStringLiteral("g"));
        QVERIFY(cloud.sent[1].identifiable);
        QCOMPARE(cloud.flags[0], qMakePair(false, false)); // checkpoints are not cached
        QCOMPARE(cloud.flags[1], qMakePair(false, true));
        QCOMPARE(rows().size(), 1);
    }

    void siteCache()
    {
        WindowInfoData w;
        w.title = QStringLiteral("Page - Chrome");
        w.websiteTitle = QStringLiteral("Page");
        w.url = QStringLiteral("https://a.com/page");
        m_sessions->saveCachedSite(w, false);
        m_sessions->saveCachedSite(w, false); // not twice
        QCOMPARE(m_sessions->siteCache().size(), 1);

        const auto refused = [&](auto change) {
            WindowInfoData r = w;
            r.websiteTitle = QStringLiteral("Other");
            change(r);
            m_sessions->saveCachedSite(r, false);
            return m_sessions->siteCache().size() == 1;
        };
        QVERIFY(refused([](WindowInfoData &r) { r.websiteTitle = QStringLiteral("Loading..."); }));
        QVERIFY(refused([](WindowInfoData &r) { r.title = QStringLiteral("Picture-in-Picture"); }));
        QVERIFY(refused([](WindowInfoData &r) { r.url = QStringLiteral("file:///tmp/a.html"); }));
        QVERIFY(refused([](WindowInfoData &r) { r.websiteTitle = QStringLiteral("https://a.com/x"); }));
        QVERIFY(refused([](WindowInfoData &r) { r.urlFromTitle = true; }));
        QVERIFY(refused([](WindowInfoData &r) { r.websiteTitle.clear(); }));

        for (int i = 0; i < 100; ++i) {
            WindowInfoData r = w;
            r.websiteTitle = QStringLiteral("Page %1").arg(i);
            m_sessions->saveCachedSite(r, false);
        }
        QCOMPARE(m_sessions->siteCache().size(), 100);
        QCOMPARE(m_sessions->siteCache().first().first, QStringLiteral("Page 0")); // the oldest went
        m_sessions->setCacheWebsitesProvider([] { return false; });
        m_sessions->saveCachedSite(w, false);
        QVERIFY(m_sessions->siteCache().isEmpty());
    }
};

} // namespace tst_activitysessions

QTEST_GUILESS_MAIN(tst_activitysessions::TestActivitySessions)
#include "tst_activitysessions.moc"
