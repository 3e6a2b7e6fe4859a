// A user's whole road with a new plan, through the real program on a private
// Xvfb with openbox, by real clicks and keys: a fresh data folder, the theme
// picked and the first-run setup skipped, a plan made on every step of the
// wizard from the plans page's "Add a Plan" (xterm's window class blocked,
// all day, a random text of 8 to stop it), started from its row, an xterm
// minimised within two plan ticks of coming to the front, and the plan
// stopped from its row with the random text typed into the challenge window.
#include "app/commands/ProbedScreens.h"

#include <QTest>

#include <memory>

namespace {
const QString kPlanName = QStringLiteral("Terminal Block");
const QString kTitle = QStringLiteral("Road terminal");
} // namespace

class TestPlanRoad : public QObject
{
    Q_OBJECT

    // The terminal commands take the rig's env; the primary's loads the probe too.
    ProbedScreens m_rig;

    // The status column of the plan in the terminal's --list.
    QString listedStatus(const QString &name) const
    {
        Run list({QStringLiteral("--list")}, m_rig.env);
        list.finish();
        for (const QString &line : QString::fromUtf8(list.out()).split(QLatin1Char('\n')))
            if (line.startsWith(name.leftJustified(40)))
                return line.mid(41).section(QLatin1Char(' '), 0, 0);
        return QString();
    }
    bool iconic(quint64 windowId) const { return windowIconic(*m_rig.session, windowId); }

private slots:
    void initTestCase()
    {
        // Tall enough for the main window and the plans list with the
        // templates that the skipped setup adds.
        QVERIFY(m_rig.start(QStringLiteral("tst_planroad")));
    }
    void cleanupTestCase() { m_rig.stop(); }

    void newPlanBlocksAndStops()
    {
        ScreenProbe &probe = *m_rig.probe;
        QVERIFY(!QFileInfo::exists(m_rig.folder->settingsFile));
        Run primary({}, m_rig.probedEnv);
        QVERIFY2(primary.waitForPrimary(), primary.err().right(3000).constData());
        const auto step = [&](bool done, const char *what) {
            primary.poll();
            if (!done)
                qWarning().noquote() << "The road stopped at" << what << "\n" << primary.err().right(4000);
            return done;
        };

        // A new installation: the theme first, then the first-run setup, skipped.
        QVERIFY(step(probe.click(QStringLiteral("lightThemeCard")), "theme"));
        QVERIFY(step(probe.click(QStringLiteral("onboardingSkipButton")), "skip setup"));
        QVERIFY(step(probe.waitGone(QStringLiteral("onboardingWizard")), "setup gone"));

        // The plans page's "Add a Plan" opens the wizard on its type chooser.
        QVERIFY(step(probe.click(QStringLiteral("addPlanButton")), "add a plan"));
        QVERIFY(step(probe.click(QStringLiteral("ruleTypeCard0")), "stay focused"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to the rule"));
        QVERIFY(step(probe.waitShown(QStringLiteral("ruleTypeJustBlock")), "rule page"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to websites"));
        QVERIFY(step(probe.waitShown(QStringLiteral("websites_page")), "websites page"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to applications"));
        QVERIFY(step(probe.waitShown(QStringLiteral("applications_page")), "applications page"));

        // xterm's window class, typed on the add page.
        QVERIFY(step(probe.click(QStringLiteral("addTargetButton")), "add applications"));
        QVERIFY(step(probe.click(QStringLiteral("addTargetTab3")), "add your own"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("addTargetTabs"), QStringLiteral("currentIndex")), QStringLiteral("3"),
                                  scaledTimeout(10000));
        QVERIFY(step(probe.click(QStringLiteral("targetTypeBox")), "type box"));
        QVERIFY2(step(probe.clickButton(QStringLiteral("Window Class")), "window class"), qPrintable(probe.ask(QStringLiteral("buttons"))));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("targetTypeBox"), QStringLiteral("currentText")),
                                  QStringLiteral("Window Class"), scaledTimeout(10000));
        QVERIFY(step(probe.click(QStringLiteral("typedTargetsField")), "typed field"));
        probe.type(QStringLiteral("xterm"));
        probe.key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("typedTargetsList"), QStringLiteral("count")), QStringLiteral("1"),
                                  scaledTimeout(10000));
        QVERIFY(step(probe.click(QStringLiteral("addTargetDoneButton")), "done adding"));
        QVERIFY(step(probe.waitGone(QStringLiteral("addTargetDoneButton")), "add page gone"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to timing"));

        // All day: a weekly schedule of 24/7.
        QVERIFY(step(probe.click(QStringLiteral("scheduleModeCard1")), "weekly"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to the week"));
        QVERIFY(step(probe.click(QStringLiteral("presetsLink")), "presets"));
        QVERIFY(step(probe.click(QStringLiteral("presetNonStop")), "24/7"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to protection"));

        // A random text of 8 to stop it while it is active.
        QVERIFY(step(probe.click(QStringLiteral("activeProtectionButton")), "active protection"));
        QVERIFY(step(probe.click(QStringLiteral("activeProtectionEntry1")), "random characters"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("activeProtectionButton"), QStringLiteral("text")),
                                  QStringLiteral("Random Chars"), scaledTimeout(10000));
        QCOMPARE(probe.get(QStringLiteral("activeRandomLength"), QStringLiteral("value")), QStringLiteral("8"));
        QVERIFY(step(probe.click(QStringLiteral("planWizardNextButton")), "next to details"));

        // Named on the last step, and saved.
        QVERIFY(step(probe.click(QStringLiteral("planNameField")), "name field"));
        probe.type(kPlanName);
        QVERIFY(step(probe.click(QStringLiteral("planWizardDoneButton")), "done"));
        QVERIFY(step(probe.waitGone(QStringLiteral("planWizard")), "wizard closed"));
        QVERIFY(step(probe.waitShown(QStringLiteral("startStopButton"), kPlanName), "the plan's row"));
        QCOMPARE(probe.get(QStringLiteral("startStopButton"), QStringLiteral("text"), kPlanName), QStringLiteral("Start"));

        // Started from its row.
        QVERIFY(step(probe.click(QStringLiteral("startStopButton"), kPlanName), "start"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("startStopButton"), QStringLiteral("text"), kPlanName),
                                  QStringLiteral("Stop"), scaledTimeout(20000));
        QCOMPARE(listedStatus(kPlanName), QStringLiteral("Active"));

        // An xterm brought to the front is minimised within two plan ticks.
        QProcess terminal;
        terminal.setProcessEnvironment(m_rig.env);
        terminal.start(QStringLiteral("xterm"), {QStringLiteral("-T"), kTitle});
        QVERIFY(terminal.waitForStarted());
        quint64 windowId = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                windowId = runOnDisplay(*m_rig.session, QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), kTitle})
                               .section(QLatin1Char('\n'), 0, 0)
                               .trimmed()
                               .toULongLong();
                return windowId != 0;
            },
            scaledTimeout(20000)));
        // It may have been minimised as it came up; it is shown again first.
        runOnDisplay(*m_rig.session, QStringLiteral("xdotool"), {QStringLiteral("windowmap"), QString::number(windowId)});
        primary.poll();
        const qsizetype frontAt = primary.err().size();
        bringWindowToFront(*m_rig.session, windowId);
        static const QByteArray blockLine = "Blocking target app window";
        QVERIFY2(primary.waitUntil([&] { return primary.err().indexOf(blockLine, frontAt) >= 0 && iconic(windowId); },
                                   scaledTimeout(20000)),
                 primary.err().right(3000).constData());
        const QByteArray log = primary.err();
        const int ticksToBlock = planTicks(log, log.indexOf(blockLine, frontAt)) - planTicks(log, frontAt);
        QVERIFY2(ticksToBlock <= 2, qPrintable(QString::number(ticksToBlock)));
        qInfo() << "plan ticks from the front to the block:" << ticksToBlock;

        // Stopped from its row: a plan that may be paused offers Pause and
        // Stop; the challenge window then shows the random text, which is
        // typed as it reads.
        QVERIFY(step(probe.click(QStringLiteral("startStopButton"), kPlanName), "stop"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("plansListDropdown"), QStringLiteral("opened")), QStringLiteral("true"),
                                  scaledTimeout(10000));
        QVERIFY2(step(probe.clickButton(QStringLiteral("Stop")), "menu's stop"), qPrintable(probe.ask(QStringLiteral("buttons"))));
        QVERIFY(step(probe.waitShown(QStringLiteral("challengeText")), "challenge"));
        const QString challenge = probe.get(QStringLiteral("challengeText"), QStringLiteral("text"));
        QCOMPARE(challenge.size(), 8);
        QVERIFY(step(probe.click(QStringLiteral("challengeEntry")), "challenge entry"));
        probe.type(challenge);
        QVERIFY(step(probe.waitGone(QStringLiteral("challengeText")), "challenge met"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.get(QStringLiteral("startStopButton"), QStringLiteral("text"), kPlanName),
                                  QStringLiteral("Start"), scaledTimeout(20000));
        QCOMPARE(listedStatus(kPlanName), QStringLiteral("Disabled"));

        // The terminal comes back and stays past the ticks a block would take.
        runOnDisplay(*m_rig.session, QStringLiteral("xdotool"), {QStringLiteral("windowmap"), QString::number(windowId)});
        bringWindowToFront(*m_rig.session, windowId);
        QVERIFY(QTest::qWaitFor([&] { return !iconic(windowId); }, scaledTimeout(5000)));
        primary.poll();
        const int shownTick = planTicks(primary.err());
        QVERIFY(primary.waitUntil([&] { return planTicks(primary.err()) >= shownTick + 3; }));
        QVERIFY(!iconic(windowId));

        terminal.kill();
        terminal.waitForFinished(5000);
        ProgramRun::quitPrimary(primary);

        // The plan as the wizard stored it.
        QSettings settings(m_rig.folder->settingsFile, QSettings::IniFormat);
        QObject owner;
        bool imported = false;
        Plan *made = nullptr;
        const QList<QVariant> items = QVariant(settings.value(QStringLiteral("Focus plan/Plans")).toStringList()).toList();
        for (const QPointer<Plan> &plan : PlanStrings::parsePlansFromStringList(items, &owner, false, imported))
            if (plan->name() == kPlanName)
                made = plan;
        QVERIFY(made);
        QCOMPARE(made->planStatus(), PlanStatusEnum::Disabled);
        QCOMPARE(made->rule()->type(), RuleTypeEnum::JustBlock);
        QCOMPARE(made->applicationsHandler()->getTargetListCount(true), 1);
        QCOMPARE(made->applicationsHandler()->getTargetName(true, 0), QStringLiteral("xterm"));
        QCOMPARE(made->applicationsHandler()->getTargetType(true, 0), QStringLiteral("Window Class"));
        QCOMPARE(made->schedule()->style(), scheduleStyle::Weekly);
        QCOMPARE(made->protectionActive()->type(), protectionType::Random);
        QCOMPARE(made->protectionActive()->randomLength(), 8);
        QVERIFY(!made->protectionActive()->perfectPassword());
    }
};

QTEST_GUILESS_MAIN(TestPlanRoad)
#include "tst_planroad.moc"
