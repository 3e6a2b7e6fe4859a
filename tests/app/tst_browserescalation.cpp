// The real Zelmora binary with Debian's chromium on a private X server with
// openbox, without the add-on: a plan started from the command line closes
// the blocked pages of a window that lies behind another one of the browser,
// the tab that comes forward with the same blocked page too, and leaves the
// window in front alone.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/ChildEnvironment.h"
#include "support/StandInHttpServer.h"
#include "support/TestBrowser.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QDir>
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

} // namespace

class TestBrowserEscalation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesBehindAndNextTabAreClosed();
    void cleanupTestCase();

private:
    QString dataFolder() const { return m_data->dataHome() + QStringLiteral("/Zelmora"); }

    std::unique_ptr<XvfbSession> m_session;
    std::unique_ptr<TestDataDir> m_data;
    QProcessEnvironment m_env;
    StandInHttpServer m_pages;
};

void TestBrowserEscalation::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        QSKIP("Debian's chromium is not installed");
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_browserescalation"));
    QVERIFY(m_data->isValid());
    m_session = std::make_unique<XvfbSession>();
    QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));
    m_session->exportToEnvironment();
    m_env = childEnvironment(*m_session, *m_data, QStringLiteral("zelmora-escalation-test"));
    QVERIFY(!m_env.isEmpty());

    // A stopped plan that closes pages titled "Cats Page".
    Plan plan;
    plan.setName(QStringLiteral("No cats"));
    plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
    plan.rule()->setType(RuleTypeEnum::JustBlock);
    plan.schedule()->setStyle(scheduleStyle::Weekly);
    plan.schedule()->setNonStopPreset();
    plan.setIdleTimeout(false);
    plan.websitesHandler()->appendTarget(true, QStringLiteral("Title"), QStringLiteral("Cats Page"));
    plan.updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
    QVERIFY(QDir().mkpath(dataFolder()));
    QSettings settings(dataFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Focus plan/Plans"), QStringList{plan.planData(true)});
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);

    const auto html = [](const char *title) {
        return StandInHttpServer::Route{200, page(title), 0, {}, StandInHttpServer::Behaviour::Answer, "text/html"};
    };
    m_pages.set(QStringLiteral("/cats.html"), html("Cats Page"));
    m_pages.set(QStringLiteral("/more-cats.html"), html("Cats Page"));
    m_pages.set(QStringLiteral("/neutral.html"), html("Neutral Page"));
}

void TestBrowserEscalation::pagesBehindAndNextTabAreClosed()
{
    Run program({}, m_env);
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    QVERIFY2(program.waitForOutput("parsePlansFromStringList completed. Number of plans parsed: 1"),
             program.err().right(3000).constData());

    // One window with two tabs of the blocked page, and a window in front of it.
    QTemporaryDir home;
    QProcess chromium;
    QVERIFY(TestBrowser::start(chromium, QStringLiteral("chromium"), {m_pages.base() + QStringLiteral("/more-cats.html")},
                               m_pages.base() + QStringLiteral("/cats.html"), m_env, home));
    const auto cleanup = qScopeGuard([&] { TestBrowser::stop(chromium); });
    const int behind = TestBrowser::waitForWindow(QStringLiteral("Cats Page"), scaledTimeout(60000));
    QVERIFY(behind != 0);
    QProcess second;
    QVERIFY(TestBrowser::start(second, QStringLiteral("chromium"), {QStringLiteral("--new-window")},
                               m_pages.base() + QStringLiteral("/neutral.html"), m_env, home));
    const int front = TestBrowser::waitForWindow(QStringLiteral("Neutral Page"), scaledTimeout(30000));
    QVERIFY(front != 0);
    QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::getWindowId() == front; }, scaledTimeout(10000)));
    TestBrowser::stop(second);

    Run start({QStringLiteral("--start"), QStringLiteral("No cats")}, m_env);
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
    QVERIFY(chromium.state() == QProcess::Running);

    ProgramRun::quitPrimary(program);
}

void TestBrowserEscalation::cleanupTestCase()
{
    // This process's display connection goes before its server.
    UtilsLinux::setBackend(nullptr);
    m_session.reset();
    m_data.reset();
}

QTEST_GUILESS_MAIN(TestBrowserEscalation)
#include "tst_browserescalation.moc"
