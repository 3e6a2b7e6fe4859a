// The running program end to end on a private Xvfb with openbox: a settings
// folder with plans, the real Zelmora as primary, a terminal that lists,
// starts and stops plans, a real window of a blocked class minimised within
// a few plan ticks of coming to the front, and the orderly quit on SIGTERM.
#include "app/commands/CliProgram.h"
#include "app/commands/DisplayProgram.h"
#include "support/TestWindow.h"

#include <QTest>

#include <cctype>
#include <memory>

namespace {
const QString kBlockedClass = QStringLiteral("ZelmoraBlocked");
const QString kPassword = QStringLiteral("open-sesame");
} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<XvfbSession> m_session;
    QProcessEnvironment m_env;
    QStringList m_uuids;

    std::unique_ptr<Run> cli(const QStringList &args)
    {
        auto run = std::make_unique<Run>(args, m_env);
        run->finish();
        return run;
    }
    bool iconic(quint64 windowId) const { return windowIconic(*m_session, windowId); }
    quint64 activeWindow() const
    {
        return runOnDisplay(*m_session, QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toULongLong();
    }
    // The window id of the last "Target window" line in the log, or 0.
    static quint64 lastTargetWindow(const QByteArray &log)
    {
        static const QByteArray line = "Target window ";
        const qsizetype at = log.lastIndexOf(line);
        if (at < 0)
            return 0;
        const qsizetype from = at + line.size();
        qsizetype to = from;
        while (to < log.size() && std::isdigit(static_cast<unsigned char>(log.at(to))))
            ++to;
        return log.mid(from, to - from).toULongLong();
    }
    void bringToFront(quint64 windowId) const { bringWindowToFront(*m_session, windowId); }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<ProgramFolder>(QStringLiteral("tst_endtoend"));
        QVERIFY(m_folder->isValid());
        m_session = std::make_unique<XvfbSession>();
        QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));

        m_env = onDisplay(m_folder->env, *m_session);

        // The plans, made through the plan types: a weekly plan that stays
        // off, and a password-protected quick timer that minimises the
        // windows of one class.
        QObject owner;
        auto *weekly = new Plan(&owner);
        weekly->setName(QStringLiteral("Deep Work"));
        weekly->schedule()->setStyle(scheduleStyle::Weekly);
        weekly->updatePlanStatus(PlanStatusEnum::Disabled);
        auto *quick = new Plan(&owner);
        quick->setName(QStringLiteral("Quick Block"));
        quick->rule()->setType(RuleTypeEnum::JustBlock);
        quick->schedule()->setStyle(scheduleStyle::Quick);
        quick->schedule()->setQuickTimeTotal(600);
        quick->setIdleTimeout(false);
        quick->setAppBlockAction(ApplicationBlockActionEnum::Minimize);
        quick->applicationsHandler()->appendTarget(true, QStringLiteral("Window Class"), kBlockedClass);
        quick->protectionActive()->setType(protectionType::Password);
        quick->protectionActive()->setPassword(kPassword);
        quick->updatePlanStatus(PlanStatusEnum::Disabled);
        m_uuids << weekly->uuid() << quick->uuid();
        QVERIFY(m_folder->writePlans({weekly, quick}));
    }
    void cleanupTestCase()
    {
        m_session.reset();
        m_folder.reset();
    }

    void blockingFromTheTerminal()
    {
        // Another application holds the front while the plan starts.
        TestWindow other;
        TestWindow::Options otherOptions;
        otherOptions.title = QStringLiteral("Other test window");
        QVERIFY(other.start(*m_session, otherOptions));

        Run primary({}, m_env);
        QVERIFY2(waitUntilListed(primary, m_env, "Quick Block"), primary.err().right(3000).constData());
        std::unique_ptr<Run> list = cli({QStringLiteral("--list")});
        QCOMPARE(list->exitCode(), 0);
        const QStringList lines = QString::fromUtf8(list->out()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("Plan Name").leftJustified(40) + QStringLiteral(" Status     UUID"));
        QCOMPARE(lines.at(1), QString(80, QLatin1Char('-')));
        QCOMPARE(lines.at(2), QStringLiteral("Deep Work").leftJustified(40) + QStringLiteral(" Disabled   ") + m_uuids.at(0));
        QCOMPARE(lines.at(3), QStringLiteral("Quick Block").leftJustified(40) + QStringLiteral(" Disabled   ") + m_uuids.at(1));

        bringToFront(other.windowId());
        QVERIFY(QTest::qWaitFor([&] { return activeWindow() == other.windowId(); }, scaledTimeout(3000)));
        // The program's watcher has taken the front window as its target: the
        // last target its log names, which may have come before the window did.
        QVERIFY2(primary.waitUntil([&] { return lastTargetWindow(primary.err()) == other.windowId(); }),
                 primary.err().right(3000).constData());
        std::unique_ptr<Run> run = cli({QStringLiteral("--start"), QStringLiteral("Quick Block"), QStringLiteral("--time"), QStringLiteral("10")});
        QCOMPARE(run->exitCode(), 0);
        QCOMPARE(run->out(), QByteArray("Plan 'Quick Block' started\n"));

        // The blocked window comes up while the plan runs: one already open in
        // the background would be minimised by the plan's first ticks.
        TestWindow blocked;
        TestWindow::Options options;
        options.title = QStringLiteral("Blocked test window");
        options.windowClass = kBlockedClass;
        options.instance = QStringLiteral("zelmorablocked");
        QVERIFY(blocked.start(*m_session, options));
        primary.poll();
        const int frontTick = planTicks(primary.err());
        bringToFront(blocked.windowId());
        int ticksToBlock = -1;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         primary.poll();
                         ticksToBlock = planTicks(primary.err()) - frontTick;
                         return iconic(blocked.windowId());
                     },
                     scaledTimeout(10000)),
                 primary.err().right(3000).constData());
        // Within a few plan ticks (the one that minimised it may have
        // written its line by now).
        QVERIFY2(ticksToBlock <= 3, qPrintable(QString::number(ticksToBlock)));
        qInfo() << "plan ticks from the front to the block:" << ticksToBlock;

        run = cli({QStringLiteral("--stop"), QStringLiteral("Quick Block")});
        QCOMPARE(run->exitCode(), 2);
        // The log shares standard error; the reply is its last line.
        QVERIFY2(run->err().endsWith("\nError: Plan 'Quick Block' is password-protected. Use: Zelmora --stop \"Quick Block\" "
                                     "--password \"your_password\"\n"),
                 run->err().constData());
        run = cli({QStringLiteral("--stop"), QStringLiteral("Quick Block"), QStringLiteral("--password"), kPassword});
        QCOMPARE(run->exitCode(), 0);
        QCOMPARE(run->out(), QByteArray("Plan 'Quick Block' stopped\n"));

        // Stopped: the window comes back and stays.
        bringToFront(blocked.windowId());
        QVERIFY(QTest::qWaitFor([&] { return !iconic(blocked.windowId()); }, scaledTimeout(3000)));
        primary.poll();
        const int shownTick = planTicks(primary.err());
        // Past the ticks a block would take, nothing minimised it.
        QVERIFY(primary.waitUntil([&] { return planTicks(primary.err()) >= shownTick + 4; }));
        QVERIFY(!iconic(blocked.windowId()));
        primary.poll();
        QVERIFY(!primary.err().contains(kPassword.toUtf8()));

        primary.signal(SIGTERM);
        QVERIFY(primary.finish());
        QCOMPARE(primary.exitStatus(), QProcess::NormalExit);
        QCOMPARE(primary.exitCode(), 0);
        QCOMPARE(storedPlanNames(m_folder->settingsFile), (QStringList{"Deep Work=Disabled", "Quick Block=Disabled"}));
        QCOMPARE(m_folder->serviceCalls(), QByteArray("--user --no-block stop zelmora.service\n"));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
