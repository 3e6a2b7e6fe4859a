// The real program driven from the command line: a primary on a settings
// folder with plans, secondaries that list, start and stop them, and the
// orderly quit on SIGTERM that leaves the plans in settings.ini.
#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>

namespace {
QString binary()
{
    return qEnvironmentVariable("ZELMORA_BIN_DIR") + QStringLiteral("/Zelmora");
}

class Run
{
public:
    Run(const QStringList &args, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.start(binary(), args);
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool waitForOutput(const QByteArray &text, int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        collect();
        while (!m_out.contains(text) && timer.elapsed() < timeoutMs && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(50);
            collect();
        }
        collect();
        return m_out.contains(text);
    }
    bool finish(int timeoutMs = 20000)
    {
        const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        collect();
        return done;
    }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    QByteArray out() const { return m_out; }
    QByteArray err() const { return m_err; }

private:
    void collect()
    {
        m_out += m_process.readAllStandardOutput();
        m_err += m_process.readAllStandardError();
    }
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

QStringList storedPlanNames(const QString &settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    QObject owner;
    bool imported = false;
    QStringList names;
    const QList<QVariant> items = QVariant(settings.value(QStringLiteral("Focus plan/Plans")).toStringList()).toList();
    for (const QPointer<Plan> &plan : PlanStrings::parsePlansFromStringList(items, &owner, false, imported))
        names << plan->name() + QLatin1Char('=') + Plan::planStatusToString(plan->planStatus());
    return names;
}
} // namespace

class TestCliProcess : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<QTemporaryDir> m_shared;
    QString m_tmp;
    QString m_settingsFile;
    QString m_serviceLog;
    QProcessEnvironment m_env;
    QStringList m_uuids;

    Run *cli(const QStringList &args) { return new Run(args, m_env); }

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_cliprocess"));
        m_shared = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_shared->isValid());
        m_tmp = m_shared->filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_tmp));
        const QString runtime = m_data->filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // A stand-in systemctl: records its arguments and what settings.ini held when it ran.
        const QString stubs = m_data->filePath(QStringLiteral("stubs"));
        QVERIFY(QDir().mkpath(stubs));
        m_serviceLog = m_data->filePath(QStringLiteral("systemctl.log"));
        const QString settingsDir = m_data->dataHome() + QStringLiteral("/Zelmora");
        m_settingsFile = settingsDir + QStringLiteral("/settings.ini");
        {
            QFile stub(stubs + QStringLiteral("/systemctl"));
            QVERIFY(stub.open(QIODevice::WriteOnly));
            stub.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\ncp '%2' '%1.settings'\n")
                           .arg(m_serviceLog, m_settingsFile)
                           .toUtf8());
            stub.close();
            QVERIFY(stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("TMPDIR"), m_tmp);
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("PATH"), stubs + QLatin1Char(':') + m_env.value(QStringLiteral("PATH")));
        m_env.remove(QStringLiteral("QT_LOGGING_RULES"));

        // The settings folder, with plans made through the plan types.
        QObject owner;
        QList<Plan *> plans;
        auto *weekly = new Plan(&owner);
        weekly->setName(QStringLiteral("Deep Work"));
        weekly->schedule()->setStyle(scheduleStyle::Weekly);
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
        QVERIFY(QDir().mkpath(settingsDir));
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
        settings.setValue(QStringLiteral("Focus plan/Plans"), PlanStrings::parsePlansToStringList(plans));
        settings.setValue(QStringLiteral("Migration/ShortUrlMatch"), true);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }

    void cleanupTestCase()
    {
        const QDir tmp(m_tmp);
        for (const QString &name : tmp.entryList({QStringLiteral("qipc_*")}, QDir::Files | QDir::Hidden)) {
            const key_t key = ftok(QFile::encodeName(tmp.filePath(name)).constData(), 'Q');
            if (key == -1)
                continue;
            const int block = shmget(key, 0, 0);
            if (block != -1)
                shmctl(block, IPC_RMID, nullptr);
            const int semaphore = semget(key, 0, 0);
            if (semaphore != -1)
                semctl(semaphore, 0, IPC_RMID);
        }
    }

    void commandsAgainstTheRunningPrimary()
    {
        Run primary({}, m_env);
        QVERIFY(primary.waitForOutput("Plan day: "));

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
        } steps[] = {
            {{"--start", "Quick Focus", "--time", "5"}, 0, "Plan 'Quick Focus' started\n", ""},
            {{"--start", "quick focus"}, 0, "Plan 'Quick Focus' is already active\n", ""},
            {{"--restart", "Quick Focus", "--time", "3"}, 2, "", "Error: Time must be greater than current time remaining (5:00).\n"},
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
        }
        // The primary's log never carries the password.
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

        QCOMPARE(storedPlanNames(m_settingsFile),
                 (QStringList{"Deep Work=Active", "Quick Focus=Disabled", "Guarded=Disabled"}));
        // The user's service was told to stop last, without waiting, after the plans were saved.
        QFile log(m_serviceLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("--user --no-block stop zelmora.service\n"));
        QCOMPARE(storedPlanNames(m_serviceLog + QStringLiteral(".settings")),
                 (QStringList{"Deep Work=Active", "Quick Focus=Disabled", "Guarded=Disabled"}));
    }

    void aCommandWithoutARunningInstanceRunsInTheNewPrimary()
    {
        Run own({QStringLiteral("--list")}, m_env);
        QVERIFY(own.waitForOutput("Guarded"));
        const QStringList lines = QString::fromUtf8(own.out()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int header = int(lines.indexOf(QStringLiteral("Plan Name").leftJustified(40) + QStringLiteral(" Status")));
        QVERIFY2(header >= 0, own.out());
        QCOMPARE(lines.at(header + 1), QString(50, QLatin1Char('-')));
        QCOMPARE(lines.at(header + 2), QStringLiteral("Deep Work").leftJustified(40) + QStringLiteral(" Active"));
        own.signal(SIGTERM);
        QVERIFY(own.finish());
        QCOMPARE(own.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCliProcess)
#include "tst_cliprocess.moc"
