#include "store/controller/AdminLauncher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

Q_LOGGING_CATEGORY(lcAdminLauncher, "Zelmora.Store.AdminLauncher")

namespace {
// The command name of a process as the kernel shows it; empty once it is gone.
QByteArray commandName(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}
} // namespace

bool PkexecLauncher::startDetached(const QString &program, const QStringList &arguments, const QString &logPath,
                                   QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        qCWarning(lcAdminLauncher).noquote() << why;
        return false;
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

    // The kernel keeps the first 15 bytes of the started file's name.
    const QByteArray startedName = QFile::encodeName(QFileInfo(program).fileName()).left(15);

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

    // pkexec replaces itself with the program once authentication passed:
    // the process's command name changes then. An early end is a refusal or
    // a failed start, unless it ended with 0.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (code == 0)
                return true;
            if (code == 126 || code == 127)
                return fail(QStringLiteral("Authentication was refused or the installer could not be started (pkexec exit code %1).")
                                .arg(code));
            return fail(QStringLiteral("The installer failed (exit code %1).").arg(code));
        }
        const QByteArray name = commandName(pid);
        if (name == startedName) {
            qCInfo(lcAdminLauncher).noquote() << "Started as administrator:" << program << "pid" << pid;
            return true;
        }
        if (waited.elapsed() > m_timeoutMs) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            return fail(QStringLiteral("No answer to the authentication prompt; the update was not started."));
        }
        QThread::msleep(20);
    }
}
