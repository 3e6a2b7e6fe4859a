// The real Zelmora binary on a private X server with openbox, with a stored
// plan that closes windows by process name, window class and title: each of
// several programs started one after another is closed, though the X server
// hands every new one the id of the window closed before it, and a window
// that does not name its process is still found by it.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/ProgramRig.h"
#include "support/TestWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using ProgramRun::Run;

class TestWindowBlocking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachLaterWindowIsClosed_data();
    void eachLaterWindowIsClosed();
    void cleanupTestCase();

private:
    ProgramRig m_rig;
    std::unique_ptr<Run> m_program;
    QString m_renamedWindow; // the test window program under a name of its own
};

void TestWindowBlocking::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty())
        QSKIP("xterm is not installed");
    // The test's own display connection, kept for the run: it brings each
    // window to the front as a click would.
    ProgramRig::Options options;
    options.ownConnection = true;
    QVERIFY2(m_rig.start(QStringLiteral("tst_windowblocking"), QStringLiteral("zelmora-windowblock-test"), options),
             qPrintable(m_rig.errorString()));

    // A program whose process name no other window shares, and whose window
    // sets no _NET_WM_PID.
    m_renamedWindow = m_rig.data().filePath(QStringLiteral("bin/nopidprogram"));
    QVERIFY(QDir().mkpath(m_rig.data().filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(TestWindow::programPath(), m_renamedWindow));
    QVERIFY(QFile::setPermissions(m_renamedWindow, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    Plan plan;
    plan.setName(QStringLiteral("No games"));
    plan.setAppBlockAction(ApplicationBlockActionEnum::Close);
    plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
    plan.rule()->setType(RuleTypeEnum::JustBlock);
    plan.schedule()->setStyle(scheduleStyle::Weekly);
    plan.schedule()->setNonStopPreset();
    plan.setIdleTimeout(false);
    TargetListHandler *apps = plan.applicationsHandler();
    apps->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("xterm"));
    apps->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("nopidprogram"));
    apps->appendTarget(true, QStringLiteral("Window Class"), QStringLiteral("BlockedClass"));
    apps->appendTarget(true, QStringLiteral("Window Title"), QStringLiteral("Blocked Title"));
    plan.updatePlanStatus(PlanStatusEnum::Active, true, QString());
    QVERIFY(QDir().mkpath(m_rig.dataFolder()));
    QSettings settings(m_rig.dataFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Focus plan/Plans"), QStringList{plan.planData(true)});
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);

    m_program = std::make_unique<Run>(QStringList{}, m_rig.env());
    QVERIFY2(m_program->waitForPrimary(), m_program->err().right(3000).constData());
    QVERIFY2(m_program->waitForOutput("parsePlansFromStringList completed. Number of plans parsed: 1"),
             m_program->err().right(3000).constData());
}

void TestWindowBlocking::eachLaterWindowIsClosed_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("title"); // each window's own, with its number after it
    const QStringList plain{QStringLiteral("--class"), QStringLiteral("Plain")};
    QTest::newRow("process name") << QStringLiteral("xterm")
                                  << QStringList{QStringLiteral("-e"), QStringLiteral("sleep"), QStringLiteral("600")}
                                  << QStringLiteral("Terminal");
    QTest::newRow("window class") << QString() << QStringList{QStringLiteral("--class"), QStringLiteral("BlockedClass")}
                                  << QStringLiteral("Classed window");
    QTest::newRow("window title") << QString() << plain << QStringLiteral("Blocked Title");
    // Without _NET_WM_PID the X server tells whose window it is.
    QTest::newRow("process name, no _NET_WM_PID") << QStringLiteral("renamed") << (plain + QStringList{QStringLiteral("--no-pid")})
                                                  << QStringLiteral("Anonymous window");
}

void TestWindowBlocking::eachLaterWindowIsClosed()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, title);
    const QString exe = program.isEmpty() ? TestWindow::programPath()
        : program == QLatin1String("renamed") ? m_renamedWindow
                                               : QStandardPaths::findExecutable(program);
    // One after another, each started once the one before is gone: the X
    // server gives the new one the ids of the last.
    for (int n = 1; n <= 6; ++n) {
        QProcess window;
        window.setProcessEnvironment(m_rig.session().environment());
        window.setStandardOutputFile(QProcess::nullDevice());
        window.setStandardErrorFile(QProcess::nullDevice());
        const QList<int> before = UtilsLinux::windowIdList();
        const QString own = title + QLatin1Char(' ') + QString::number(n);
        const qsizetype logged = m_program->err().size();
        // xterm takes everything after -e as the command.
        window.start(exe, program == QLatin1String("xterm") ? QStringList{QStringLiteral("-T"), own} + args
                                                            : args + QStringList{QStringLiteral("--title"), own});
        QVERIFY(window.waitForStarted(scaledTimeout(5000)));
        // The new window, brought to the front (again while it stays), with
        // the program's output read meanwhile.
        int shown = 0;
        QElapsedTimer waited;
        waited.start();
        bool closed = false;
        while (!closed && waited.elapsed() < scaledTimeout(15000)) {
            for (const int id : UtilsLinux::windowIdList()) {
                if (!before.contains(id))
                    shown = id;
            }
            if (shown != 0 && UtilsLinux::getWindowId() != shown)
                UtilsLinux::activateWindow(shown);
            // A window closed under it ends the program, which frees its ids for the next.
            closed = m_program->waitUntil([&] { return window.waitForFinished(1) || window.state() == QProcess::NotRunning; },
                                          1000);
        }
        if (!closed) {
            window.kill();
            window.waitForFinished(3000);
        }
        QVERIFY2(closed, qPrintable(QStringLiteral("window %1 stayed open\n").arg(n)
                                    + QString::fromLocal8Bit(m_program->err().right(3000))));
        // Closed as what it is, not as the window that had its id before. The
        // program's log thread may write the line a moment after the close.
        const QByteArray blocked = "Blocking target app window \"" + own.toUtf8() + '"';
        const bool told = m_program->waitUntil([&] { return m_program->err().indexOf(blocked, logged) >= 0; });
        QVERIFY2(told, m_program->err().mid(logged).right(3000).constData());
    }
}

void TestWindowBlocking::cleanupTestCase()
{
    // This process's display connection goes before its server.
    UtilsLinux::setBackend(nullptr);
    if (m_program)
        ProgramRun::quitPrimary(*m_program);
    m_program.reset();
    m_rig.stop();
}

QTEST_GUILESS_MAIN(TestWindowBlocking)
#include "tst_windowblocking.moc"
