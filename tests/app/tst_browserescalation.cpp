// The real Zelmora binary with Debian's chromium and firefox-esr on a private
// X server with openbox, without the add-on: a plan started from the command
// line closes the blocked pages of a window that lies behind another one of
// the browser, the tab that comes forward with the same blocked page too, and
// leaves the window in front alone. With an add-on link played by the test,
// an address the add-on gave for a closed tab is not taken for the tab that
// comes next.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/ProgramRig.h"
#include "support/StandInHttpServer.h"
#include "support/TestBrowser.h"
#include "support/TitlePlan.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ProgramRun::Run;

namespace {

QByteArray page(const char *title)
{
    return QByteArray("<!DOCTYPE html><html><head><title>") + title + "</title></head><body>" + title + "</body></html>";
}

// The top-level windows whose title holds `text`.
QList<int> windowsTitled(const QString &text)
{
    QList<int> found;
    for (const int id : UtilsLinux::windowIdList()) {
        if (UtilsLinux::getWindowTitle(id).contains(text))
            found << id;
    }
    return found;
}

// The add-on's end of the browser link: reports the page in front as the
// add-on does.
class AddonStandIn
{
public:
    bool connectTo(const QString &path)
    {
        m_socket.connectToServer(path);
        return m_socket.waitForConnected(5000);
    }
    bool report(const QString &url, const QString &title)
    {
        const QByteArray payload = QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("currentUrl")},
                                                             {QStringLiteral("url"), url},
                                                             {QStringLiteral("title"), title}})
                                       .toJson(QJsonDocument::Compact);
        const qint32 length = qint32(payload.size());
        m_socket.write(reinterpret_cast<const char *>(&length), sizeof length);
        m_socket.write(payload);
        return m_socket.waitForBytesWritten(5000);
    }

private:
    QLocalSocket m_socket;
};

// The add-on socket the program says it listens on.
QString addonSocketOf(const QByteArray &log)
{
    static const QByteArray said = "Addon controller listening on ";
    const qsizetype from = log.indexOf(said);
    if (from < 0)
        return {};
    const qsizetype start = from + said.size();
    return QString::fromLocal8Bit(log.mid(start, log.indexOf('\n', start) - start));
}

} // namespace

class TestBrowserEscalation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesBehindAndNextTabAreClosed_data();
    void pagesBehindAndNextTabAreClosed();
    void addressOfAClosedTabStaysWithIt();
    void cleanupTestCase();

private:
    // Each run starts from these stopped plans: one closes pages titled
    // "Cats Page", the other the pages of an address only an add-on can tell.
    bool storePlans() const
    {
        return TitlePlan::storeAll(m_rig.dataFolder(),
                                   {TitlePlan::planData(QStringLiteral("No cats"), QStringLiteral("Title"),
                                                        QStringLiteral("Cats Page"), PlanStatusEnum::Disabled),
                                    TitlePlan::planData(QStringLiteral("No kittens"), QStringLiteral("URL"),
                                                        QStringLiteral("kittens.example"), PlanStatusEnum::Disabled)});
    }

    ProgramRig m_rig;
    StandInHttpServer m_pages;
};

void TestBrowserEscalation::initTestCase()
{
    ProgramRig::Options options;
    options.ownConnection = true;
    QVERIFY2(m_rig.start(QStringLiteral("tst_browserescalation"), QStringLiteral("zelmora-escalation-test"), options),
             qPrintable(m_rig.errorString()));

    const auto html = [](const char *title) {
        return StandInHttpServer::Route{200, page(title), 0, {}, StandInHttpServer::Behaviour::Answer, "text/html"};
    };
    m_pages.set(QStringLiteral("/cats.html"), html("Cats Page"));
    m_pages.set(QStringLiteral("/more-cats.html"), html("Cats Page"));
    m_pages.set(QStringLiteral("/neutral.html"), html("Neutral Page"));
    m_pages.set(QStringLiteral("/kittens.html"), html("Kittens"));
    m_pages.set(QStringLiteral("/gamma.html"), html("Neutral Gamma"));
}

void TestBrowserEscalation::pagesBehindAndNextTabAreClosed_data()
{
    QTest::addColumn<QString>("browser");
    QTest::newRow("chromium") << QStringLiteral("chromium");
    QTest::newRow("firefox-esr") << QStringLiteral("firefox-esr");
}

void TestBrowserEscalation::pagesBehindAndNextTabAreClosed()
{
    QFETCH(QString, browser);
    if (QStandardPaths::findExecutable(browser).isEmpty())
        QSKIP("The browser is not installed");
    QVERIFY(storePlans());
    Run program({}, m_rig.env());
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    QVERIFY2(program.waitForOutput("parsePlansFromStringList completed. Number of plans parsed: 2"),
             program.err().right(3000).constData());

    // One window with two tabs of the blocked page, and a window of the same
    // browser in front of it (a profile of its own: Firefox takes one
    // process per profile).
    QTemporaryDir home;
    QTemporaryDir frontHome;
    QProcess behindBrowser;
    QProcess frontBrowser;
    const auto cleanup = qScopeGuard([&] {
        TestBrowser::stop(behindBrowser);
        TestBrowser::stop(frontBrowser);
    });
    QVERIFY(TestBrowser::start(behindBrowser, browser, {m_pages.base() + QStringLiteral("/more-cats.html")},
                               m_pages.base() + QStringLiteral("/cats.html"), m_rig.env(), home));
    const int behind = TestBrowser::waitForWindow(QStringLiteral("Cats Page"), scaledTimeout(60000));
    QVERIFY(behind != 0);
    QVERIFY(TestBrowser::start(frontBrowser, browser, {}, m_pages.base() + QStringLiteral("/neutral.html"), m_rig.env(), frontHome));
    const int front = TestBrowser::waitForWindow(QStringLiteral("Neutral Page"), scaledTimeout(60000));
    QVERIFY(front != 0);
    QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::getWindowId() == front; }, scaledTimeout(10000)));

    Run start({QStringLiteral("--start"), QStringLiteral("No cats")}, m_rig.env());
    QVERIFY(start.finish());
    QCOMPARE(start.exitCode(), 0);

    // Both tabs go, and with the last of them the window behind; the one in front stays.
    const auto logged = [&program] {
        program.poll();
        return program.err();
    };
    QVERIFY2(QTest::qWaitFor([&] { logged(); return windowsTitled(QStringLiteral("Cats Page")).isEmpty(); },
                             scaledTimeout(20000)),
             logged().right(4000).constData());
    // The re-check a moment after the keys finds the page gone.
    QVERIFY2(QTest::qWaitFor([&] { return logged().contains("Website closed successfully"); }, scaledTimeout(5000)),
             logged().right(4000).constData());
    QCOMPARE(windowsTitled(QStringLiteral("Neutral Page")), QList<int>{front});
    QVERIFY(frontBrowser.state() == QProcess::Running);
    ProgramRun::quitPrimary(program);
}

// The add-on reports the page in front; the user closes its tab before the
// add-on reports the next one. The tab that comes forward has another title:
// the old address is neither taken for it nor stored with its title, so a
// plan that blocks the old address leaves it open.
void TestBrowserEscalation::addressOfAClosedTabStaysWithIt()
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        QSKIP("Debian's chromium is not installed");
    QVERIFY(storePlans());
    Run program({}, m_rig.env());
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    const QString socket = addonSocketOf(program.err());
    QVERIFY2(!socket.isEmpty(), program.err().right(3000).constData());
    AddonStandIn addon;
    QVERIFY(addon.connectTo(socket));
    QVERIFY2(program.waitForOutput("Addon connected"), program.err().right(3000).constData());

    QTemporaryDir home;
    QProcess chromium;
    QVERIFY(TestBrowser::start(chromium, QStringLiteral("chromium"), {m_pages.base() + QStringLiteral("/kittens.html")},
                               m_pages.base() + QStringLiteral("/gamma.html"), m_rig.env(), home));
    const auto cleanup = qScopeGuard([&] { TestBrowser::stop(chromium); });
    const int window = TestBrowser::waitForWindow(QStringLiteral("Kittens"), scaledTimeout(60000));
    QVERIFY(window != 0);
    QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::getWindowId() == window; }, scaledTimeout(10000)));

    const qsizetype before = program.err().size();
    const auto since = [&] {
        program.poll();
        return program.err().mid(before);
    };
    QVERIFY(addon.report(QStringLiteral("https://kittens.example/"), QStringLiteral("Kittens")));
    QVERIFY2(program.waitForOutput("Saved site in cache \"https://kittens.example\" \"Kittens\""),
             since().right(4000).constData());
    runOnDisplay(m_rig.session(), QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+w")});
    QVERIFY(QTest::qWaitFor([&] { return windowsTitled(QStringLiteral("Neutral Gamma")) == QList<int>{window}; },
                            scaledTimeout(10000)));

    // The plan that blocks the old address runs for a few ticks, each of
    // which reads the window afresh.
    Run start({QStringLiteral("--start"), QStringLiteral("No kittens")}, m_rig.env());
    QVERIFY(start.finish());
    QCOMPARE(start.exitCode(), 0);
    const auto ticks = [&] { return since().count("Plan \"No kittens\" Elapsed time:"); };
    QVERIFY2(program.waitUntil([&] { return ticks() >= 3; }), since().right(4000).constData());
    QCOMPARE(windowsTitled(QStringLiteral("Neutral Gamma")), QList<int>{window});
    const QByteArray log = since();
    QVERIFY2(!log.contains("Closing tab"), log.right(4000).constData());
    for (const QByteArray &line : log.split('\n'))
        QVERIFY2(!(line.contains("Saved site in cache") && line.contains("Neutral Gamma")), line.constData());

    ProgramRun::quitPrimary(program);
}

void TestBrowserEscalation::cleanupTestCase()
{
    // This process's display connection goes before its server.
    UtilsLinux::setBackend(nullptr);
    m_rig.stop();
}

QTEST_GUILESS_MAIN(TestBrowserEscalation)
#include "tst_browserescalation.moc"
