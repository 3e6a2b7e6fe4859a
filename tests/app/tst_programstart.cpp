// The real Zelmora binary on a private X server with a prepared settings
// folder: it comes up, keeps the stored plan and first-use date, creates its
// files, runs the watcher and the plan tick, and quits in order on SIGTERM,
// with the open window session stored.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "support/ProgramRig.h"
#include "support/TestWindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using ProgramRun::Run;

class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comesUpTicksAndQuits();
    void cleanupTestCase();

private:
    ProgramRig m_rig;
};

void TestProgramStart::initTestCase()
{
    QVERIFY2(m_rig.start(QStringLiteral("tst_programstart"), QStringLiteral("zelmora-start-test")),
             qPrintable(m_rig.errorString()));

    // The fixture: one stored plan and an earlier first use.
    Plan plan;
    plan.setName(QStringLiteral("Fixture plan"));
    QVERIFY(QDir().mkpath(m_rig.dataFolder()));
    QSettings settings(m_rig.dataFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Focus plan/Plans"), QStringList{plan.planData(true)});
    settings.setValue(QStringLiteral("Statistic/First Usage"), QDate(2024, 1, 2));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void TestProgramStart::comesUpTicksAndQuits()
{
    Run program({}, m_rig.env());
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    QVERIFY(program.waitForOutput("Main window successfully found!", 2000));
    // A line names its source only where the build knows it.
    QVERIFY2(!program.err().contains("(unknown:0)"), program.err().left(2000).constData());
    // The add-on server listens on its socket while the program runs.
    const QRegularExpressionMatch listening =
        QRegularExpression(QStringLiteral("Addon controller listening on (\\S+\\.sock)")).match(QString::fromLocal8Bit(program.err()));
    QVERIFY2(listening.hasMatch(), program.err().right(3000).constData());
    const QString socket = listening.captured(1);
    QVERIFY(QFileInfo::exists(socket));

    // The first main page loads the stored plan and starts the timers.
    QVERIFY(program.waitForOutput("parsePlansFromStringList completed. Number of plans parsed: 1"));

    // A plain start shows the main window, which takes the focus once it is
    // up; the fixture window comes after it. What counts is the window the
    // watcher named in front last: an earlier line may name a window that has
    // lost the front since.
    const auto frontWindow = [&program] {
        program.poll();
        QByteArray front;
        for (const QByteArray &line : program.err().split('\n')) {
            // A window the scan put in the table first is only named the target.
            if (line.contains("New active app window") || line.contains("Target window"))
                front = line;
        }
        return front;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(frontWindow().contains("\"Zelmora\""), program.err().right(3000).constData(),
                              scaledTimeout(20000));

    // The watcher follows the active window of the display: a new window comes forward.
    TestWindow window;
    TestWindow::Options options;
    options.title = QStringLiteral("Zelmora start fixture window");
    QVERIFY(window.start(m_rig.session(), options));
    QVERIFY2(program.waitForOutput("\"Zelmora start fixture window\""), program.err().right(3000).constData());
    // The title may first be seen by the process scan; the tick follows. On a
    // loaded machine the main window can come up, or back, after the fixture
    // and take the front: the fixture is brought forward as a click would,
    // until the watcher names it in front.
    const QByteArray fixtureTitle = "\"Zelmora start fixture window\"";
    const auto bringFixtureForward = [&] {
        QElapsedTimer waited;
        waited.start();
        while (!frontWindow().contains(fixtureTitle) && waited.elapsed() < scaledTimeout(20000)) {
            bool activated = false;
            runOnDisplay(m_rig.session(), QStringLiteral("xdotool"),
                         {QStringLiteral("windowactivate"), QString::number(window.windowId())}, &activated);
            if (!activated)
                return false;
            program.waitUntil([&] { return frontWindow().contains(fixtureTitle); }, 1000);
        }
        return frontWindow().contains(fixtureTitle);
    };

    // The plan tick runs once a second; the window stays in front for six of
    // them, long enough to count as a session.
    const QByteArray tick = "void WindowControllerMain::checkPlans() Elapsed time:";
    int ticksInFront = 0;
    QElapsedTimer counting;
    counting.start();
    while (ticksInFront < 6 && counting.elapsed() < scaledTimeout(30000)) {
        QVERIFY2(bringFixtureForward(), program.err().right(3000).constData());
        const qsizetype ticks = program.err().count(tick);
        program.waitUntil([&] { return program.err().count(tick) > ticks; }, scaledTimeout(3000));
        if (frontWindow().contains(fixtureTitle))
            ticksInFront += int(program.err().count(tick) - ticks);
    }
    QVERIFY2(ticksInFront >= 6, program.err().right(6000).constData());

    // Its files: the settings with the locale chosen at start, and the activity store.
    QVERIFY(QFileInfo(m_rig.dataFolder() + QStringLiteral("/activity.db")).size() > 0);

    ProgramRun::quitPrimary(program);
    QVERIFY(program.err().contains("Application shutdown complete"));
    QVERIFY2(!QFileInfo::exists(socket), qPrintable(socket));

    // The window's session, still open at the quit, is in the activity store.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("start-reader"));
        db.setDatabaseName(m_rig.dataFolder() + QStringLiteral("/activity.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT focusedTime FROM activity WHERE title = 'Zelmora start fixture window'")));
        QVERIFY2(query.next(), "no session of the fixture window");
        QVERIFY2(query.value(0).toInt() > 4, qPrintable(QStringLiteral("focused %1 s").arg(query.value(0).toInt())));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("start-reader"));

    // The stored plan and the first use survive the run.
    QSettings settings(m_rig.dataFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    const QStringList plans = settings.value(QStringLiteral("Focus plan/Plans")).toStringList();
    QCOMPARE(plans.size(), 1);
    QVERIFY(plans.first().contains(QStringLiteral("Fixture plan")));
    QCOMPARE(settings.value(QStringLiteral("Statistic/First Usage")).toDate(), QDate(2024, 1, 2));
    QCOMPARE(settings.value(QStringLiteral("Common/Locale")).toString(), QStringLiteral("en"));
}

void TestProgramStart::cleanupTestCase()
{
    m_rig.stop();
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestProgramStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programstart.moc"
