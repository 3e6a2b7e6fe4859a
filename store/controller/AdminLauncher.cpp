#include "store/controller/AdminLauncher.h"

#include "platform/base/SteadyClock.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcAdminLauncher, "zelmora.store.controller.adminlauncher")

namespace {
// A pkexec still there this long after the SIGTERM of a prompt given up on gets SIGKILL.
constexpr int kKillAfterMs = 2000;

// The command name of a process as the kernel shows it; empty once it is gone.
QByteArray commandName(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

void report(const AdminLauncher::Done &done, bool ok, const QString &why)
{
    if (!ok)
        qCWarning(lcAdminLauncher).noquote() << why;
    if (done)
        done(ok, ok ? QString() : why);
}

// One started pkexec, looked at by a timer on the caller's thread until the
// prompt was answered, and reaped when it was given up on. The looks follow
// the process in real time; the limits are kept on the steady clock.
struct Watch
{
    pid_t pid = -1;
    QByteArray startedName;
    QString program;
    qint64 answerDeadline = 0;
    qint64 killAt = -1; // set once the prompt timed out
    AdminLauncher::Done done;
};

struct Outcome
{
    bool over = false; // nothing more to look at
    bool answered = false; // the result is known: ok and why
    bool ok = false;
    QString why;
};

Outcome look(Watch &w)
{
    int status = 0;
    const pid_t ended = ::waitpid(w.pid, &status, WNOHANG);
    if (w.killAt >= 0) {
        if (ended == w.pid || (ended < 0 && errno == ECHILD))
            return {true, false, false, QString()};
        if (SteadyClock::now() > w.killAt)
            ::kill(w.pid, SIGKILL);
        return {};
    }
    if (ended == w.pid) {
        // An early end is a refusal or a failed start, unless it ended with 0.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (code == 0)
            return {true, true, true, QString()};
        if (code == 126 || code == 127)
            return {true, true, false,
                    QStringLiteral("Authentication was refused or the installer could not be started (pkexec exit code %1).")
                        .arg(code)};
        return {true, true, false, QStringLiteral("The installer failed (exit code %1).").arg(code)};
    }
    // pkexec replaces itself with the program once authentication passed:
    // the process's command name changes then.
    if (commandName(w.pid) == w.startedName) {
        qCInfo(lcAdminLauncher).noquote() << "Started as administrator:" << w.program << "pid" << w.pid;
        return {true, true, true, QString()};
    }
    if (SteadyClock::now() > w.answerDeadline) {
        ::kill(w.pid, SIGTERM);
        w.killAt = SteadyClock::now() + kKillAfterMs;
        // Still looked at until it has ended, so that no zombie is left.
        return {false, true, false, QStringLiteral("No answer to the authentication prompt; the update was not started.")};
    }
    return {};
}
} // namespace

void PkexecLauncher::startDetached(const QString &program, const QStringList &arguments, const QString &logPath,
                                   QObject *context, Done done)
{
    Q_ASSERT(context);
    // Also a failure before the start is reported after this returns.
    auto fail = [context, done](const QString &why) {
        QMetaObject::invokeMethod(context, [done, why] { report(done, false, why); }, Qt::QueuedConnection);
    };

    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty())
        return fail(QStringLiteral("pkexec is not installed, so administrator rights cannot be asked for. "
                                   "Install the polkit package (pkexec) or run the installer yourself."));

    // Everything the child needs is prepared before the fork: after it only
    // async-signal-safe calls are allowed.
    const QByteArray pkexecPath = QFile::encodeName(pkexec);
    const QByteArray log = QFile::encodeName(logPath);
    std::vector<QByteArray> args;
    args.push_back(pkexecPath);
    args.push_back(QFile::encodeName(QFileInfo(program).absoluteFilePath()));
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const int logFd = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (logFd < 0)
        return fail(QStringLiteral("Cannot open the update log %1: %2").arg(logPath, QString::fromLocal8Bit(strerror(errno))));

    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(logFd);
        return fail(QStringLiteral("Cannot start pkexec: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    }
    if (pid == 0) {
        // Its own session, so it outlives us and no terminal signal reaches it.
        ::setsid();
        const int nullFd = ::open("/dev/null", O_RDONLY);
        if (nullFd >= 0)
            ::dup2(nullFd, 0);
        ::dup2(logFd, 1);
        ::dup2(logFd, 2);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(logFd);

    auto watch = std::make_shared<Watch>();
    watch->pid = pid;
    // The kernel keeps the first 15 bytes of the started file's name.
    watch->startedName = QFile::encodeName(QFileInfo(program).fileName()).left(15);
    watch->program = program;
    watch->answerDeadline = SteadyClock::now() + kAuthenticationTimeoutMs;
    watch->done = std::move(done);
    // Looked at from the event loop: every tick goes on while the prompt is open.
    auto *timer = new QTimer(context);
    timer->setInterval(kPollIntervalMs);
    QObject::connect(timer, &QTimer::timeout, context, [timer, watch] {
        const Outcome outcome = look(*watch);
        // Stopped before the result is told: its receiver may open a dialog
        // whose event loop would tick this timer again.
        if (outcome.over) {
            timer->stop();
            timer->deleteLater();
        }
        if (outcome.answered)
            report(std::exchange(watch->done, nullptr), outcome.ok, outcome.why);
    });
    timer->start();
}
