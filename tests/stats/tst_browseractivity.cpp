// Debian's firefox-esr without the add-on, on a private Xvfb with openbox,
// showing pages served on 127.0.0.1: the real watcher of the real desktop,
// the real activity sessions and activity.db, one test second per watcher
// tick. A browser's time reaches the store at the half-minute checkpoint
// whether or not the page has an address, and no second counts twice.
#include "stats/StatsFixture.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/UtilsLinux.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"
#include "support/StandInHttpServer.h"
#include "support/TestBrowser.h"
#include "support/TestTimeScale.h"
#include "support/XvfbTestMain.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherTestKit.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

XvfbSession *g_session = nullptr;

// What the main controller's links hand the watcher: the activity sessions.
class SessionsLink : public WatcherActivity
{
public:
    explicit SessionsLink(ActivitySessions &sessions) : m_sessions(sessions) {}
    void saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud, const QString &reason) override
    {
        m_sessions.saveActivity(info, purge, savePrev, toCloud, reason);
    }
    void saveCachedSite(const WindowInfoData &info, bool force) override { m_sessions.saveCachedSite(info, force); }
    QList<QPair<QString, QString>> siteCache() const override { return m_sessions.siteCache(); }

private:
    ActivitySessions &m_sessions;
};

// The page asks the test for its title and takes each new one it is given.
const QByteArray kPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Cats Page</title></head>
<body><p>cats</p><script>
setInterval(function() {
  fetch('/title').then(function(r) { return r.text(); }).then(function(t) { if (t && document.title !== t) document.title = t; });
}, 100);
</script></body></html>)";

} // namespace

class TestBrowserActivity : public QObject
{
    Q_OBJECT

private slots:
    void pagesWithAndWithoutAnAddress();

private:
    struct Row
    {
        QString app;
        QString site;
        qint64 startedAt = 0;
        int focused = 0;
    };
    QList<Row> rows(ControllerStatistic &store) const
    {
        QList<Row> out;
        QSqlQuery q(store.store());
        q.exec(QStringLiteral("SELECT appName, website, startedAt, focusedTime FROM activity ORDER BY startedAt, rowid"));
        while (q.next())
            out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toInt()});
        return out;
    }
};

void TestBrowserActivity::pagesWithAndWithoutAnAddress()
{
    StandInHttpServer pages;
    pages.set(QStringLiteral("/cats.html"), {200, kPage, 0, {}, StandInHttpServer::Behaviour::Answer, "text/html"});
    pages.set(QStringLiteral("/title"), {200, QByteArray(), 0, {}, StandInHttpServer::Behaviour::Answer, "text/plain"});

    StatsFixture fx;
    ControllerStatistic store;
    Watcher watcher; // the real desktop
    ActivitySessions sessions(&watcher, &store);
    SessionsLink link(sessions);
    RecordingEngine engine;
    RecordingController controller;
    // Only the test's seconds run the tick.
    wireDesktopWatcher(watcher, &link, engine, controller, Watcher::WindowTick | Watcher::PlanTick);

    QTemporaryDir home;
    QProcess firefox;
    if (!TestBrowser::start(firefox, QStringLiteral("firefox-esr"), {}, pages.base() + QStringLiteral("/cats.html"),
                            g_session->environment(), home))
        QSKIP("Debian's firefox-esr is not installed");
    const auto stop = qScopeGuard([&] { TestBrowser::stop(firefox); });
    const int id = TestBrowser::waitForWindow(QStringLiteral("Cats Page"), scaledTimeout(60000));
    QVERIFY(id > 0);
    bool ok = false;
    runOnDisplay(*g_session, QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(id)}, &ok);
    QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::backend()->activeWindowId() == id; }, scaledTimeout(5000)));

    const auto seconds = [&](int count) {
        for (int i = 0; i < count; ++i) {
            fx.clock->advance(1);
            watcher.checkWins();
        }
    };
    // The page's title names no site: the time is the browser's, stored at
    // the checkpoint while the window stays in front.
    seconds(31);
    const WindowInfoData record = watcher.state().appWindows.value(id);
    QCOMPARE(record.appName, QStringLiteral("Firefox ESR"));
    QCOMPARE(record.processType, WindowInfoData::BROWSER);
    QVERIFY2(record.website.isEmpty(), qPrintable(record.website));
    QList<Row> stored = rows(store);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.at(0).app, QStringLiteral("Firefox ESR"));
    QVERIFY(stored.at(0).site.isEmpty());
    QVERIFY2(stored.at(0).focused >= 25, qPrintable(QString::number(stored.at(0).focused)));

    // A title the override table knows names the site: a session of its
    // own, and the browser's ends with what it had.
    pages.set(QStringLiteral("/title"),
              {200, QByteArrayLiteral("A song - YouTube"), 0, {}, StandInHttpServer::Behaviour::Answer, "text/plain"});
    QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::getWindowTitle(id).contains(QLatin1String("YouTube")); },
                            scaledTimeout(10000)));
    seconds(31);
    QCOMPARE(watcher.state().appWindows.value(id).website, QStringLiteral("youtube.com"));
    stored = rows(store);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).app, QStringLiteral("Firefox ESR"));
    QVERIFY(stored.at(0).site.isEmpty());
    QCOMPARE(stored.at(1).app, QStringLiteral("Firefox ESR"));
    QCOMPARE(stored.at(1).site, QStringLiteral("youtube.com"));
    QVERIFY(stored.at(1).startedAt > stored.at(0).startedAt);
    // The 62 seconds in front, each stored once: the browser's up to the
    // tick that read the new title, the site's from then on (its last
    // checkpoint at the 60th second).
    const int total = stored.at(0).focused + stored.at(1).focused;
    QVERIFY2(total >= 55 && total <= 62, qPrintable(QString::number(total)));
    QVERIFY2(stored.at(0).focused <= 32, qPrintable(QString::number(stored.at(0).focused)));
}

int main(int argc, char *argv[])
{
    return execOnXvfb<TestBrowserActivity>(argc, argv, g_session);
}

#include "tst_browseractivity.moc"
