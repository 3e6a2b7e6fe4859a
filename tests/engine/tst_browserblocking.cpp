// Debian's browsers as installed (firefox-esr and chromium) under a private
// Xvfb with openbox, each with a fresh profile, showing pages served on
// 127.0.0.1: the real watcher and plan engine, driven by their own timers,
// block them by the page title within two plan ticks of the window coming to
// the front, and an allow list holds without the add-on.
#include "engine/RealDesktopRig.h"
#include "support/StandInHttpServer.h"
#include "support/TestBrowser.h"
#include "support/TestTimeScale.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/X11TestDisplay.h" // Xlib's macros after every Qt header

#include <unistd.h>

#include <memory>

namespace {

XvfbSession *g_session = nullptr;

// A browser start takes seconds on a loaded machine.
constexpr int kWindowTimeoutMs = 60000;

// The real desktop actions, the close-tab chord stamped with the plan ticks
// and the time since the window came to the front.
class StampedActions : public RecordingActions
{
public:
    QElapsedTimer sinceFront;
    std::function<int()> ticksSinceFront;
    qint64 chordAt = -1;
    int chordTick = -1;

    StampedActions() { real = true; }
    void closeTab() override
    {
        if (chordAt < 0 && sinceFront.isValid()) {
            chordAt = sinceFront.elapsed();
            chordTick = ticksSinceFront ? ticksSinceFront() : -1;
        }
        RecordingActions::closeTab();
    }
};

QByteArray page(const QByteArray &title)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><p>" + title
        + "</p></body></html>";
}


} // namespace

class TestBrowserBlocking : public QObject, private RealDesktopRig
{
    Q_OBJECT

private:
    X11TestDisplay m_x11;
    StampedActions m_actions;
    RecordingEvents m_events;
    StandInHttpServer m_pages;
    QList<QProcess *> m_browsers;
    QList<QTemporaryDir *> m_homes;

    // Starts the browser with a home and profile of its own; false when it is not installed.
    bool startBrowser(const QString &program, const QStringList &extra, const QString &url, QTemporaryDir **homeOut = nullptr)
    {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return false;
        auto *home = new QTemporaryDir;
        m_homes << home;
        auto *process = new QProcess(this);
        m_browsers << process;
        if (homeOut)
            *homeOut = home;
        return TestBrowser::start(*process, program, extra, url, g_session->environment(), *home);
    }
    int waitForWindow(const QString &text) { return TestBrowser::waitForWindow(text, kWindowTimeoutMs); }
    bool windowShows(int id, const QString &text)
    {
        return UtilsLinux::windowIdList().contains(id) && UtilsLinux::getWindowTitle(id).contains(text);
    }
    bool bringToFront(int id)
    {
        return RealDesktopRig::bringToFront(*g_session, id, [this] {
            m_actions.chordAt = -1;
            m_actions.chordTick = -1;
            m_actions.sinceFront.start();
        });
    }
    Plan *titlePlan(const QString &name, bool allow, const QString &title)
    {
        Plan *plan = m_plans.add(makePlan(name, ApplicationBlockActionEnum::Minimize));
        plan->setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
        TargetListHandler *sites = plan->websitesHandler();
        sites->appendTarget(!allow, QStringLiteral("Title"), title);
        if (allow) {
            sites->setListEnabled(true, false);
            sites->setListEnabled(false, true);
        }
        QString why;
        const bool built = waitForLists([&] {
            return allow ? sites->isWebsitePassed(QString(), title, false, why)
                             && !sites->isWebsitePassed(QStringLiteral("other.test"), QStringLiteral("Other"), false, why)
                         : !sites->isWebsitePassed(QString(), title, false, why);
        });
        return built ? activate(plan) : nullptr;
    }
    // The page in front is blocked by its title: the close-tab chord within
    // two plan ticks, the page gone, the block saved as done.
    void expectBlocked(int id, const QString &title, Plan *plan)
    {
        QVERIFY(bringToFront(id));
        QVERIFY2(QTest::qWaitFor([&] { return m_actions.chordAt >= 0; }, scaledTimeout(5000)),
                 qPrintable(m_actions.calls.join(QLatin1String(", "))));
        QVERIFY2(m_actions.chordTick >= 0 && m_actions.chordTick <= 2, qPrintable(QString::number(m_actions.chordTick)));
        qInfo() << "from the front to the close-tab chord:" << m_actions.chordTick << "ticks," << m_actions.chordAt << "ms";
        QVERIFY(QTest::qWaitFor([&] { return !windowShows(id, title); }, scaledTimeout(10000)));
        QVERIFY(QTest::qWaitFor([&] { return !m_engine->tickInProgress() && !m_events.blockEvents.isEmpty(); }, scaledTimeout(5000)));
        QVERIFY2(m_events.blockEvents.last().startsWith(plan->uuid() + QStringLiteral("|")),
                 qPrintable(m_events.blockEvents.last()));
        QCOMPARE(m_engine->websiteBlockStep(), 0);
        QCOMPARE(m_engine->websiteBlockFailCount(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_x11.open(*g_session));
        m_pages.set(QStringLiteral("/cats.html"), {200, page("Cats Page"), 0, {}, StandInHttpServer::Behaviour::Answer, "text/html"});
        m_pages.set(QStringLiteral("/focus.html"), {200, page("Focus Page"), 0, {}, StandInHttpServer::Behaviour::Answer, "text/html"});
    }
    void cleanupTestCase()
    {
        stopTicks();
        m_engine.reset();
        m_watcher.reset();
        m_x11.close();
    }
    void init()
    {
        m_actions.calls.clear();
        m_actions.chordAt = -1;
        m_actions.chordTick = -1;
        m_actions.sinceFront.invalidate();
        m_actions.ticksSinceFront = [this] { return ticksSinceFront(); };
        setUpRealEngine(m_actions);
        m_events = RecordingEvents();
        m_engine->setEvents(&m_events);
    }
    void cleanup()
    {
        stopTicks();
        for (QProcess *p : std::as_const(m_browsers)) {
            TestBrowser::stop(*p);
            delete p;
        }
        m_browsers.clear();
        qDeleteAll(m_homes);
        m_homes.clear();
        tearDownRealEngine();
    }

    void chromiumBlockedByTitle()
    {
        Plan *plan = titlePlan(QStringLiteral("No cats"), false, QStringLiteral("Cats Page"));
        QVERIFY(plan);
        if (!startBrowser(QStringLiteral("chromium"), {}, m_pages.base() + QStringLiteral("/cats.html")))
            QSKIP("Debian's chromium is not installed");
        const int id = waitForWindow(QStringLiteral("Cats Page"));
        QVERIFY(id > 0);
        expectBlocked(id, QStringLiteral("Cats Page"), plan);
    }

    // A private window, known as one by its title.
    void firefoxEsrPrivateWindowBlockedByTitle()
    {
        Plan *plan = titlePlan(QStringLiteral("No cats"), false, QStringLiteral("Cats Page"));
        QVERIFY(plan);
        if (!startBrowser(QStringLiteral("firefox-esr"), {QStringLiteral("-private-window")},
                          m_pages.base() + QStringLiteral("/cats.html")))
            QSKIP("Debian's firefox-esr is not installed");
        const int id = waitForWindow(QStringLiteral("Cats Page"));
        QVERIFY(id > 0);
        QVERIFY(bringToFront(id));
        QVERIFY(QTest::qWaitFor([&] { return m_watcher->state().appWindows.value(id).incognito; }, scaledTimeout(10000)));
        stopTicks();
        expectBlocked(id, QStringLiteral("Cats Page"), plan);
    }

    // Only the page titled "Focus Page" is allowed: it stays, another page
    // in the other browser is closed, without the add-on telling addresses.
    void allowListHoldsWithoutTheAddon()
    {
        Plan *plan = titlePlan(QStringLiteral("Focus only"), true, QStringLiteral("Focus Page"));
        QVERIFY(plan);
        if (!startBrowser(QStringLiteral("chromium"), {}, m_pages.base() + QStringLiteral("/focus.html")))
            QSKIP("Debian's chromium is not installed");
        const int focus = waitForWindow(QStringLiteral("Focus Page"));
        QVERIFY(focus > 0);
        QVERIFY(bringToFront(focus));
        // Past the two ticks a block would take.
        QVERIFY(waitTicks(3));
        stopTicks();
        QVERIFY2(m_actions.chordAt < 0, qPrintable(m_actions.calls.join(QLatin1String(", "))));

        if (!startBrowser(QStringLiteral("firefox-esr"), {}, m_pages.base() + QStringLiteral("/cats.html")))
            QSKIP("Debian's firefox-esr is not installed");
        const int cats = waitForWindow(QStringLiteral("Cats Page"));
        QVERIFY(cats > 0);
        expectBlocked(cats, QStringLiteral("Cats Page"), plan);
        QVERIFY(windowShows(focus, QStringLiteral("Focus Page")));
    }
};

int main(int argc, char **argv)
{
    return execOnXvfb<TestBrowserBlocking>(argc, argv, g_session);
}

#include "tst_browserblocking.moc"
