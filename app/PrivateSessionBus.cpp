#include "app/PrivateSessionBus.h"

#include "app/LogFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kStartTimeoutMs = 5000;
constexpr int kStopTimeoutMs = 2000;

// Waits for the child to end, at most timeoutMs; true when it has been reaped.
bool reap(pid_t pid, int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        ::usleep(10000);
    }
    return false;
}

// The services the bus started for its clients (the secret service): the
// bus names itself to them in their environment. They are no children of
// the bus, nor of ours.
QList<pid_t> servicesStartedBy(const QByteArray &address)
{
    QList<pid_t> services;
    const QByteArray mark = "DBUS_STARTER_ADDRESS=" + address;
    const pid_t self = ::getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = pid_t(entry.toInt(&ok));
        if (!ok || pid == self)
            continue;
        // Readable only for the processes of this user.
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> variables = environment.readAll().split('\0');
        if (variables.contains(mark))
            services << pid;
    }
    return services;
}

// Whether the process has ended (a zombie has): its state, the first field
// of its stat line after the name in parentheses.
bool ended(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = file.read(1024);
    const qsizetype nameEnd = line.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < line.size() ? line.at(nameEnd + 2) : 0;
    return state == 0 || state == 'Z' || state == 'X';
}
} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::start()
{
    if (m_pid > 0)
        return true;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const QByteArray printAddress = "--print-address=" + QByteArray::number(fds[1]);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // The daemon goes when the program goes, however it ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(1);
        ::fcntl(fds[1], F_SETFD, 0);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", printAddress.constData(),
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    QByteArray address;
    struct pollfd ready = {fds[0], POLLIN, 0};
    while (!address.contains('\n') && ::poll(&ready, 1, kStartTimeoutMs) > 0) {
        char buffer[512];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        address.append(buffer, int(n));
    }
    ::close(fds[0]);
    address = address.trimmed();
    if (address.isEmpty()) {
        ::kill(pid, SIGKILL);
        reap(pid, kStopTimeoutMs);
        qCWarning(lcMain) << "No session bus, and none could be started; features that need one are off.";
        return false;
    }
    m_pid = pid;
    m_address = QString::fromUtf8(address);
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qCInfo(lcMain) << "No session bus: started one of its own for this run, PID" << pid;
    return true;
}

void PrivateSessionBus::stop()
{
    if (m_pid <= 0)
        return;
    // The services started on the bus (the secret service) mostly end with
    // it, but not always: they are ended too.
    const QList<pid_t> services = servicesStartedBy(m_address.toUtf8());
    ::kill(m_pid, SIGTERM);
    if (!reap(m_pid, kStopTimeoutMs)) {
        ::kill(m_pid, SIGKILL);
        reap(m_pid, kStopTimeoutMs);
    }
    for (const pid_t service : services)
        ::kill(service, SIGTERM);
    for (const pid_t service : services) {
        for (int waited = 0; !ended(service) && waited < kStopTimeoutMs; waited += 10)
            ::usleep(10000);
        if (!ended(service))
            ::kill(service, SIGKILL);
    }
    m_pid = -1;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
