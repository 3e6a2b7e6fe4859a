#pragma once

// The real Zelmora binary as a child process of a test, with both output
// channels kept.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QDebug>
#include <QTest>

#include "support/TestTimeScale.h"

#include <csignal>

#include <grp.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

namespace ProgramRun {

inline QString binary()
{
    return qEnvironmentVariable("ZELMORA_BIN_DIR") + QStringLiteral("/Zelmora");
}

// One run of the program, with both output channels kept.
class Run
{
public:
    Run(const QStringList &args, const QProcessEnvironment &env, uid_t asUser = 0, gid_t asGroup = 0,
        const QString &program = binary())
    {
        // The tests follow the program by its info and debug lines, which
        // the console shows only when asked to.
        QProcessEnvironment withLog = env;
        if (!withLog.contains(QStringLiteral("ZELMORA_CONSOLE_LOG")))
            withLog.insert(QStringLiteral("ZELMORA_CONSOLE_LOG"), QStringLiteral("debug"));
        m_process.setProcessEnvironment(withLog);
        m_process.setWorkingDirectory(env.value(QStringLiteral("HOME")));
        m_process.setChildProcessModifier([asUser, asGroup] {
            const struct rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (asUser != 0) {
                if (setgroups(0, nullptr) != 0 || setgid(asGroup) != 0 || setuid(asUser) != 0)
                    _exit(126);
            }
        });
        m_process.start(program, args);
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    void signal(int number) { ::kill(pid_t(pid()), number); }

    bool waitForOutput(const QByteArray &text, int timeoutMs = scaledTimeout(15000))
    {
        return waitUntil([&] { return m_out.contains(text) || m_err.contains(text); }, timeoutMs);
    }
    // Reads the output until `done` holds for what came so far.
    template <typename Done>
    bool waitUntil(Done done, int timeoutMs = scaledTimeout(15000))
    {
        QElapsedTimer timer;
        timer.start();
        collect();
        while (!done() && timer.elapsed() < timeoutMs && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(50);
            collect();
        }
        collect();
        return done();
    }
    // A loaded machine starts slowly: the waits are generous, and a failed
    // one shows what the program said.
    bool waitForPrimary(int timeoutMs = scaledTimeout(40000))
    {
        const bool up = waitForOutput("Initialization complete, entering main event loop", timeoutMs);
        if (!up)
            qWarning().noquote() << "The program did not become the primary:" << m_process.state() << m_err.right(4000);
        return up;
    }
    bool finish(int timeoutMs = scaledTimeout(30000))
    {
        const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        collect();
        if (!done)
            qWarning().noquote() << "The program did not end:" << m_err.right(4000);
        return done;
    }
    // Takes in what the program has written so far.
    void poll() { collect(); }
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

// Killed children leave the single-instance guard's kernel blocks and
// semaphores behind; they would outlive the folder that names them.
inline void removeInstanceMemory(const QString &tmpDir)
{
    const QDir tmp(tmpDir);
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

// Ends a primary the orderly way and checks that it went.
inline void quitPrimary(Run &run)
{
    run.signal(SIGTERM);
    QVERIFY(run.finish());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}
} // namespace ProgramRun
