// The real program driven from the command line: a primary on a settings
// folder with plans, secondaries that list, start and stop them, and the
// orderly quit on SIGTERM that leaves the plans in settings.ini.
#include "app/commands/CliProgram.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>

#include <unistd.h>

// One namespace per test file: several are built as one compile.
namespace tst_cliprocess {

class TestCliProcess : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    QStringList m_uuids;

    Run *cli(const QStringList &args) { return new Run(args, m_folder->env); }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<ProgramFolder>(QStringLiteral("tst_cliprocess"));
        QVERIFY(m_folder->isValid());

        // The settings folder, with plans made through the plan types.
        QObject owner;
        QList<Plan *> plans;
        auto *weekly = new Plan(&owner);
        weekly->setName(QStringLiteral("Deep Work"));
        weekly->schedule()->setStyle(scheduleStyle::Weekly);
        // Round the clock, so the running plan tick keeps it Active once started.
        weekly->schedule()->setNonStopPreset();
        weekly->rule()->setType(RuleTypeEnum::JustBlock);
        weekly->setIdleTimeout(false);
        weekly->updatePlanStatus(PlanStatusEnum::Disabled);
        auto *quick = new Plan(&owner);
        quick->setName(QStringLiteral("Quick Focus"));
        quick->schedule()->setStyle(scheduleStyle::Quick);
        quick->protectionActive()->setType(protectionType::Unprotected);
        quick->updatePlanStatus(PlanStatusEnum::Disabled);
        auto *guarded = new Plan(&owner);
        guarded->setName(QStringLiteral("Guarded"));
        guarded->schedule()->setStyle(scheduleStyle::Quick);
        guarded->protectionActive()->setType(protectionType::Password);
        guarded->protectionActive()->setPassword(QStringLiteral("open-sesame"));
        guarded->updatePlanStatus(PlanStatusEnum::Disabled);
        plans << weekly << quick << guarded;
        for (Plan *plan : plans)
            m_uuids << plan->uuid();
        QVERIFY(m_folder->writePlans(plans));
    }

    void cleanupTestCase() { m_folder.reset(); }

    void commandsAgainstTheRunningPrimary()
    {
        Run primary({}, m_folder->env);
        QVERIFY2(waitUntilListed(primary, m_folder->env, "Guarded"), primary.err().right(2000).constData());

        {
            std::unique_ptr<Run> list(cli({QStringLiteral("--list")}));
            QVERIFY(list->finish());
            QCOMPARE(list->exitCode(), 0);
            const QStringList lines = QString::fromUtf8(list->out()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 5);
            QCOMPARE(lines.at(0), QStringLiteral("Plan Name").leftJustified(40) + QStringLiteral(" Status     UUID"));
            QCOMPARE(lines.at(1), QString(80, QLatin1Char('-')));
            QCOMPARE(lines.at(2), QStringLiteral("Deep Work").leftJustified(40) + QStringLiteral(" Disabled   ") + m_uuids.at(0));
            QCOMPARE(lines.at(4), QStringLiteral("Guarded").leftJustified(40) + QStringLiteral(" Disabled   ") + m_uuids.at(2));
        }

        const struct
        {
            QStringList args;
            int exitCode;
            const char *out;
            const char *err;
            // Where the text depends on the running countdown: a pattern for the last line.
            const char *errPattern = nullptr;
        } steps[] = {
            {{"--start", "Quick Focus", "--time", "5"}, 0, "Plan 'Quick Focus' started\n", ""},
            {{"--start", "quick focus"}, 0, "Plan 'Quick Focus' is already active\n", ""},
            {{"--restart", "Quick Focus", "--time", "3"}, 2, "", "", "Error: Time must be greater than current time remaining \\((5:00|4:[0-5]\\d)\\)\\.\n$"},
            {{"--start", "Deep Work", "--time", "5"}, 2, "", "Error: --time is only supported for Quick Timer plans (plan 'Deep Work' is Weekly).\n"},
            {{"--start", "Nowhere"}, 1, "", "Error: Plan not found: Nowhere\n"},
            {{"--start", "Guarded"}, 0, "Plan 'Guarded' started\n", ""},
            {{"--stop", "Guarded"}, 2, "",
             "Error: Plan 'Guarded' is password-protected. Use: Zelmora.exe --stop \"Guarded\" --password \"your_password\"\n"},
            {{"--stop", "Guarded", "--password", "Open-Sesame"}, 2, "", "Error: Incorrect password for plan 'Guarded'.\n"},
            {{"--stop", "Guarded", "--password", "open-sesame"}, 0, "Plan 'Guarded' stopped\n", ""},
            {{"--stop", m_uuids.at(1).toUpper()}, 0, "Plan 'Quick Focus' stopped\n", ""},
            {{"--stop", "Deep Work"}, 0, "Plan 'Deep Work' is already stopped\n", ""},
        };
        for (const auto &step : steps) {
            std::unique_ptr<Run> run(cli(step.args));
            QVERIFY(run->finish());
            const QByteArray what = step.args.join(QLatin1Char(' ')).toUtf8();
            QVERIFY2(run->exitCode() == step.exitCode, what + " exit " + QByteArray::number(run->exitCode()));
            QVERIFY2(run->out() == step.out, what + ": " + run->out());
            QVERIFY2(run->err().endsWith(step.err), what + ": " + run->err());
            if (step.errPattern)
                QVERIFY2(QString::fromUtf8(run->err()).contains(QRegularExpression(QString::fromLatin1(step.errPattern))),
                         what + ": " + run->err());
        }
        // The primary's log never carries the password.
        primary.poll();
        QVERIFY(!primary.err().contains("open-sesame"));

        // Start one so the quit finds a running plan: SIGTERM quits all the same.
        {
            std::unique_ptr<Run> run(cli({QStringLiteral("--start"), QStringLiteral("Deep Work")}));
            QVERIFY(run->finish());
            QCOMPARE(run->exitCode(), 0);
        }
        primary.signal(SIGTERM);
        QVERIFY(primary.finish());
        QCOMPARE(primary.exitStatus(), QProcess::NormalExit);
        QCOMPARE(primary.exitCode(), 0);
        QVERIFY(!primary.err().contains("open-sesame"));

        QCOMPARE(storedPlanNames(m_folder->settingsFile),
                 (QStringList{"Deep Work=Active", "Quick Focus=Disabled", "Guarded=Disabled"}));
        // The user's service was told to stop last, without waiting, after the plans were saved.
        QCOMPARE(m_folder->serviceCalls(), QByteArray("--user --no-block stop zelmora.service\n"));
        QCOMPARE(storedPlanNames(m_folder->serviceLog + QStringLiteral(".settings")),
                 (QStringList{"Deep Work=Active", "Quick Focus=Disabled", "Guarded=Disabled"}));
    }

    void aCommandWithoutARunningInstanceRunsInTheNewPrimary()
    {
        Run own({QStringLiteral("--list")}, m_folder->env);
        QVERIFY(own.waitForOutput("Guarded"));
        const QStringList lines = QString::fromUtf8(own.out()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The same table as a running primary prints, and nothing else on standard output.
        QCOMPARE(lines.at(0), QStringLiteral("Plan Name").leftJustified(40) + QStringLiteral(" Status     UUID"));
        QCOMPARE(lines.at(1), QString(80, QLatin1Char('-')));
        QVERIFY2(lines.at(2).startsWith(QStringLiteral("Deep Work").leftJustified(40) + QStringLiteral(" Active")), own.out());
        own.signal(SIGTERM);
        QVERIFY(own.finish());
        QCOMPARE(own.exitCode(), 0);
    }

    // A command that was answered is on disk: killed right after the
    // answer, the program comes back with the change.
    void anAnsweredChangeOutlivesAKill()
    {
        const struct
        {
            QStringList args;
            const char *out;
            const char *stored; // "Quick Focus" as the next start reads it
        } steps[] = {
            {{"--start", "Quick Focus", "--time", "5"}, "Plan 'Quick Focus' started\n", "Active 300"},
            {{"--restart", "Quick Focus", "--time", "30"}, "Plan 'Quick Focus' extended (30 min)\n", "Active 1800"},
            {{"--stop", "Quick Focus"}, "Plan 'Quick Focus' stopped\n", "Stopped 1800"},
        };
        for (const auto &step : steps) {
            Run primary({}, m_folder->env);
            QVERIFY2(waitUntilListed(primary, m_folder->env, "Guarded"), primary.err().right(2000).constData());
            std::unique_ptr<Run> run(cli(step.args));
            QVERIFY(run->finish());
            const QByteArray what = step.args.join(QLatin1Char(' ')).toUtf8();
            QVERIFY2(run->exitCode() == 0 && run->out() == step.out, what + ": " + run->out() + run->err());
            primary.signal(SIGKILL);
            QVERIFY(primary.finish());
            m_folder->removeInstanceMemory();
            QCOMPARE(quickFocus(m_folder->settingsFile), QString::fromLatin1(step.stored));
        }
    }

    // Settings on a file system that fills up while the program runs: the
    // command that cannot be saved says so, and the change is written as soon
    // as there is room again, so a kill after that loses nothing.
    void aFullDiskFailsTheCommandAndLosesNothing()
    {
        if (::geteuid() != 0)
            QSKIP("Mounting the small file system for the full disk needs root; this run is not root.");
        ProgramFolder folder(QStringLiteral("tst_cliprocess_fulldisk"));
        QVERIFY(folder.isValid());
        const QString mountPoint = folder.data.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                       QStringLiteral("size=8m,mode=0755"), QStringLiteral("zelmora-test"), mountPoint})
            != 0)
            QSKIP("A tmpfs cannot be mounted here (no mount rights in this container); the full disk is not tried.");
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint}); });
        folder.env.insert(QStringLiteral("XDG_DATA_HOME"), mountPoint);
        folder.settingsFile = mountPoint + QStringLiteral("/Zelmora/settings.ini");
        const QString &settingsFile = folder.settingsFile;
        QVERIFY(QDir().mkpath(mountPoint + QStringLiteral("/Zelmora")));
        {
            QObject owner;
            Plan *quick = makeBlockingPlan(&owner, QStringLiteral("Quick Focus"), QStringLiteral("ZelmoraBlocked"));
            Plan *guarded = makeBlockingPlan(&owner, QStringLiteral("Guarded"), QStringLiteral("ZelmoraBlocked"));
            QVERIFY(folder.writePlans({quick, guarded}));
        }
        QCOMPARE(quickFocus(settingsFile), QStringLiteral("Stopped 600"));

        Run primary({}, folder.env);
        QVERIFY2(waitUntilListed(primary, folder.env, "Guarded"), primary.err().right(2000).constData());
        // Every byte left taken.
        const QString filler = mountPoint + QStringLiteral("/filler");
        QProcess::execute(QStringLiteral("dd"), {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + filler,
                                                 QStringLiteral("bs=4k"), QStringLiteral("status=none")});
        {
            Run start({QStringLiteral("--start"), QStringLiteral("Quick Focus"), QStringLiteral("--time"), QStringLiteral("5")},
                      folder.env);
            QVERIFY(start.finish());
            QCOMPARE(start.exitCode(), 3);
            QVERIFY2(start.err().contains("Plan 'Quick Focus' started, but the change could not be saved"), start.err());
        }
        QCOMPARE(quickFocus(settingsFile), QStringLiteral("Stopped 600"));
        QVERIFY(primary.waitForOutput("Saving the plans failed"));

        // Room again: the change the program still holds is written.
        QVERIFY(QFile::remove(filler));
        QVERIFY2(primary.waitUntil([&] { return quickFocus(settingsFile) == QLatin1String("Active 300"); }),
                 primary.err().right(3000).constData());
        primary.signal(SIGKILL);
        QVERIFY(primary.finish());
        folder.removeInstanceMemory();
        QCOMPARE(quickFocus(settingsFile), QStringLiteral("Active 300"));
    }

private:
    // The status word and total seconds of "Quick Focus" in a settings file.
    static QString quickFocus(const QString &settingsFile)
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        QObject owner;
        bool imported = false;
        const QList<QVariant> items = QVariant(settings.value(QStringLiteral("Focus plan/Plans")).toStringList()).toList();
        for (const QPointer<Plan> &plan : PlanStrings::parsePlansFromStringList(items, &owner, false, imported)) {
            if (plan->name() == QLatin1String("Quick Focus"))
                return PlanStrings::statusWord(plan->planStatus()) + QLatin1Char(' ')
                    + QString::number(plan->schedule()->quickTimeTotal());
        }
        return QString();
    }
};

} // namespace tst_cliprocess

QTEST_GUILESS_MAIN(tst_cliprocess::TestCliProcess)
#include "tst_cliprocess.moc"
