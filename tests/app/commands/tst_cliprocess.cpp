// The real program driven from the command line: a primary on a settings
// folder with plans, secondaries that list, start and stop them, and the
// orderly quit on SIGTERM that leaves the plans in settings.ini.
#include "app/commands/CliProgram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QElapsedTimer>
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
        quick->schedule()->setQuickTimeTotal(1200); // its own 20 minutes, which a --time leaves alone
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
        // Started under a name of the user's: the hints name the program so.
        const QString named = m_folder->data.filePath(QStringLiteral("stubs/zelmora-focus"));
        QVERIFY(QFile::link(ProgramRun::binary(), named));
        Run primary({}, m_folder->env, 0, 0, named);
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
             "Error: Plan 'Guarded' is password-protected. Use: zelmora-focus --stop \"Guarded\" --password \"your_password\"\n"},
            {{"--stop", "Guarded", "--password", "Open-Sesame"}, 2, "", "Error: Incorrect password for plan 'Guarded'.\n"},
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
        // The right one, once the wait after the wrong one is over.
        QVERIFY(stopGuarded(m_folder->env, QStringLiteral("open-sesame")));
        // The primary's log never carries the password.
        primary.poll();
        QVERIFY(!primary.err().contains("open-sesame"));

        // A command that reaches the primary in two pieces is answered as a whole.
        {
            QLocalSocket socket;
            socket.connectToServer(instanceSocketPath(m_folder->settingsDir));
            QVERIFY(socket.waitForConnected(5000));
            const QByteArray command = R"({"cmd":"list"})";
            socket.write(command.left(5));
            QVERIFY(socket.waitForBytesWritten(5000));
            // The gap of a slow sender: the primary reads the first piece alone.
            QTest::qWait(300);
            socket.write(command.mid(5));
            QVERIFY(socket.waitForBytesWritten(5000));
            QByteArray reply;
            QVERIFY(QTest::qWaitFor([&] {
                socket.waitForReadyRead(50);
                reply += socket.readAll();
                return QJsonDocument::fromJson(reply).isObject();
            }, scaledTimeout(10000)));
            QCOMPARE(QJsonDocument::fromJson(reply).object().value(QStringLiteral("plans")).toArray().size(), 3);
        }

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

    // With no instance running, a command starts one in the background and
    // returns with its answer; the instance stays, hidden, for the next.
    void aCommandWithoutARunningInstanceStartsOne()
    {
        Run own({QStringLiteral("--list")}, m_folder->env);
        QVERIFY2(own.finish(scaledTimeout(90000)), own.err().right(2000).constData());
        QCOMPARE(own.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(own.out()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The same table as a running primary prints, and nothing else on standard output.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QStringLiteral("Plan Name").leftJustified(40) + QStringLiteral(" Status     UUID"));
        QCOMPARE(lines.at(1), QString(80, QLatin1Char('-')));
        QVERIFY2(lines.at(2).startsWith(QStringLiteral("Deep Work").leftJustified(40) + QStringLiteral(" Active")), own.out());

        // The instance it started, by the pid its folder lock names.
        QFile lock(m_folder->settingsDir + QStringLiteral("/com.zelmora.lock.instance"));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        const pid_t instance = pid_t(lock.readLine().trimmed().toLongLong());
        QVERIFY(instance > 0 && instance != pid_t(own.pid()));
        QCOMPARE(::kill(instance, 0), 0);
        const auto end = qScopeGuard([&] {
            ::kill(instance, SIGKILL);
            (void)QTest::qWaitFor([&] { return ::kill(instance, 0) != 0; }, scaledTimeout(10000));
            m_folder->removeInstanceMemory();
        });
        for (const char *command : {"--start", "--stop"}) {
            Run again({QString::fromLatin1(command), QStringLiteral("Quick Focus")}, m_folder->env);
            QVERIFY(again.finish());
            QCOMPARE(again.exitCode(), 0);
        }
        ::kill(instance, SIGTERM);
        QVERIFY(QTest::qWaitFor([&] { return ::kill(instance, 0) != 0; }, scaledTimeout(30000)));
    }

    // A guessing loop over the instance socket: each wrong password makes
    // the plan wait longer before the next one is judged, and a restart
    // keeps the wait.
    void guessesWaitLongerAndAcrossARestart()
    {
        const auto stopWith = [&](const QString &password) {
            auto run = std::unique_ptr<Run>(cli({QStringLiteral("--stop"), QStringLiteral("Guarded"), QStringLiteral("--password"), password}));
            run->finish();
            return run;
        };
        {
            Run primary({}, m_folder->env);
            QVERIFY2(waitUntilListed(primary, m_folder->env, "Guarded"), primary.err().right(2000).constData());
            std::unique_ptr<Run> start(cli({QStringLiteral("--start"), QStringLiteral("Guarded")}));
            QVERIFY(start->finish());
            QCOMPARE(start->exitCode(), 0);
            // A guessing loop on the socket, as fast as the primary answers:
            // a wait of 1 s, then 2 s, ... lies before each further judged one.
            const QString socketPath = instanceSocketPath(m_folder->settingsDir);
            int judged = 0;
            int refused = 0;
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < 40; ++i) {
                QLocalSocket socket;
                socket.connectToServer(socketPath);
                QVERIFY(socket.waitForConnected(5000));
                socket.write(QJsonDocument(QJsonObject{{"cmd", "stop"}, {"plan", "Guarded"}, {"password", QString("guess-%1").arg(i)}})
                                 .toJson(QJsonDocument::Compact));
                QByteArray reply;
                QVERIFY(QTest::qWaitFor([&] {
                    socket.waitForReadyRead(20);
                    reply += socket.readAll();
                    return QJsonDocument::fromJson(reply).isObject();
                }, scaledTimeout(10000)));
                const QString error = QJsonDocument::fromJson(reply).object().value("error").toString();
                if (error == QLatin1String("Incorrect password for plan 'Guarded'."))
                    ++judged;
                else if (error.startsWith(QLatin1String("Too many wrong passwords for plan 'Guarded'. Try again in ")))
                    ++refused;
                else
                    QFAIL(qPrintable(error));
            }
            const qint64 seconds = clock.elapsed() / 1000;
            QVERIFY2(judged >= 1 && seconds >= (qint64(1) << (judged - 1)) - 1,
                     qPrintable(QString("%1 of 40 guesses judged in %2 s").arg(judged).arg(seconds)));
            QVERIFY(refused > 0);
            QVERIFY(primary.waitForOutput("Wrong password for plan 'Guarded' (1 in a row): the next one is judged in 1 s."));
            // Once the wait is over the next wrong one is judged, and waits longer.
            QVERIFY(QTest::qWaitFor([&] { return primary.waitForOutput("(2 in a row): the next one is judged in 2 s.", 100)
                                                 || stopWith(QStringLiteral("guess"))->err().endsWith("Error: Incorrect password for plan 'Guarded'.\n"); },
                                    scaledTimeout(10000)));
            primary.signal(SIGKILL);
            QVERIFY(primary.finish());
            m_folder->removeInstanceMemory();
        }
        // The run of wrong ones is in the settings, for the next start.
        const QJsonObject stored = QJsonDocument::fromJson(
            QSettings(m_folder->settingsFile, QSettings::IniFormat).value(QStringLiteral("Protection/PasswordAttempts")).toString().toUtf8()).object();
        QVERIFY(stored.value(m_uuids.at(2)).toArray().at(0).toInt() >= 2);

        Run primary({}, m_folder->env);
        QVERIFY2(waitUntilListed(primary, m_folder->env, "Guarded"), primary.err().right(2000).constData());
        const auto early = stopWith(QStringLiteral("open-sesame"));
        // A slow start may outlast the wait; else the restarted program keeps it.
        if (early->exitCode() != 0) {
            QVERIFY2(QString::fromUtf8(early->err()).contains(QRegularExpression(
                         QStringLiteral("Error: Too many wrong passwords for plan 'Guarded'\\. Try again in [1-4] s\\.\n$"))),
                     early->err().constData());
            QVERIFY(stopGuarded(m_folder->env, QStringLiteral("open-sesame")));
        }
        // The right one ends the run of wrong ones.
        QCOMPARE(QSettings(m_folder->settingsFile, QSettings::IniFormat).value(QStringLiteral("Protection/PasswordAttempts")).toString(),
                 QStringLiteral("{}"));
        ProgramRun::quitPrimary(primary);
    }

    // A command that was answered is on disk: killed right after the
    // answer, the program comes back with the change. A --time is the run's
    // own: the stopped plan has its own length again.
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
            {{"--stop", "Quick Focus"}, "Plan 'Quick Focus' stopped\n", "Stopped 1200"},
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
    // Stops "Guarded" with that password once the plan judges passwords again.
    static bool stopGuarded(const QProcessEnvironment &env, const QString &password)
    {
        return QTest::qWaitFor([&] {
            Run stop({QStringLiteral("--stop"), QStringLiteral("Guarded"), QStringLiteral("--password"), password}, env);
            stop.finish();
            return stop.exitCode() == 0 && stop.out() == "Plan 'Guarded' stopped\n";
        }, scaledTimeout(15000));
    }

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
