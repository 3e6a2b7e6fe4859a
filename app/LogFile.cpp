#include "app/LogFile.h"

#include "platform/base/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <cerrno>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcMain, "zelmora.app.main")

// g_logPath and g_logMutex are the platform's (platform/session/LogState),
// one of each in the process.
QFile *g_logFile = nullptr;
qint64 g_bytesWritten = 0;
// Installing no handler hands back the toolkit's own.
QtMessageHandler QT_DEFAULT_MESSAGE_HANDLER = qInstallMessageHandler(nullptr);

namespace {
// The crash handler cannot take the mutex: it reads the open file's
// descriptor from here instead.
std::atomic<int> s_logFd{-1};
std::atomic<int> s_quitPipeWrite{-1};
std::atomic<int> s_quitRequested{0};

// Message types by weight; the console shows those from s_consoleRank on.
int rankOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return 0;
    case QtInfoMsg: return 1;
    case QtWarningMsg: return 2;
    case QtCriticalMsg: return 3;
    case QtFatalMsg: return 4;
    }
    return 4;
}
std::atomic<int> s_consoleRank{0};

// Lines still in the file's buffer reach the disk when the process ends normally.
struct FlushAtExit
{
    ~FlushAtExit() { LogFile::flush(); }
} s_flushAtExit;

void closeLogFileLocked()
{
    s_logFd.store(-1);
    if (g_logFile)
        g_logFile->close();
}

bool openLogFileLocked(QIODevice::OpenMode mode)
{
    if (!g_logFile)
        g_logFile = new QFile;
    g_logFile->setFileName(g_logPath);
    if (!g_logFile->open(mode)) {
        delete g_logFile;
        g_logFile = nullptr;
        return false;
    }
    PrivateFiles::keepPrivate(g_logPath);
    s_logFd.store(g_logFile->handle());
    return true;
}

void rotateLocked()
{
    closeLogFileLocked();
    const QFileInfo info(g_logPath);
    const QString base = info.baseName();
    const QString folder = info.absolutePath();
    const QString rotated = folder + QLatin1Char('/') + base + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".log");
    if (QFile::rename(g_logPath, rotated)) {
        QDir dir(folder);
        QStringList old = dir.entryList({base + QStringLiteral("_*.log")}, QDir::Files, QDir::Name);
        while (old.size() > LogFile::RotatedKept)
            dir.remove(old.takeFirst()); // a file that will not go is skipped
        openLogFileLocked(QIODevice::WriteOnly | QIODevice::Append);
    } else {
        openLogFileLocked(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    g_bytesWritten = 0;
}

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return "SIGSEGV (segfault)";
    case SIGABRT: return "SIGABRT (abort)";
    case SIGFPE: return "SIGFPE (floating point)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGTERM: return "SIGTERM (terminated by OS)";
    case SIGINT: return "SIGINT (interrupt)";
    default: return "UNKNOWN";
    }
}

void writeRaw(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        length -= size_t(n);
    }
}

void writeRaw(int fd, const char *text) { writeRaw(fd, text, std::strlen(text)); }

void installHandler(int signalNumber, int flags)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = crashSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signalNumber, &action, nullptr);
}
} // namespace

QStringList LogFile::candidatePaths()
{
    QStringList candidates;
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    if (!homes.isEmpty())
        candidates << homes.first() + QStringLiteral("/Documents/Zelmora.log");
    candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Zelmora.log");
    return candidates;
}

QString LogFile::markerPathFor(const QString &logPath)
{
    const QFileInfo info(logPath);
    return info.absolutePath() + QStringLiteral("/.") + info.baseName() + QStringLiteral(".nolog");
}

QString LogFile::chooseLogFile(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QString marker = markerPathFor(candidate);
        if (QFileInfo::exists(marker)) {
            QFile::remove(candidate);
            QFile::remove(marker);
            return QString();
        }
    }
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            {
                QMutexLocker lock(&g_logMutex);
                g_logPath = candidate;
            }
            // The user made it; what the program writes there is for them alone.
            PrivateFiles::keepPrivate(candidate);
            qInstallMessageHandler(customMessageHandler);
            return candidate;
        }
    }
    return QString();
}

void LogFile::filterConsole(const QByteArray &level)
{
    const QByteArray word = level.trimmed().toLower();
    s_consoleRank = word == "debug" ? rankOf(QtDebugMsg) : word == "info" ? rankOf(QtInfoMsg) : rankOf(QtWarningMsg);
    qInstallMessageHandler(customMessageHandler);
}

void LogFile::flush()
{
    QMutexLocker lock(&g_logMutex);
    if (g_logFile && g_logFile->isOpen())
        g_logFile->flush();
}

void writeLogMessage(const QString &text)
{
    QMutexLocker lock(&g_logMutex);
    if (g_logPath.isEmpty())
        return;
    if (!g_logFile || !g_logFile->isOpen()) {
        if (!openLogFileLocked(QIODevice::WriteOnly | QIODevice::Append))
            return;
        g_bytesWritten = g_logFile->size();
    }
    if (g_bytesWritten > LogFile::RotateAboveBytes) {
        rotateLocked();
        if (!g_logFile)
            return;
    }
    const QByteArray line = (QLatin1Char('[') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                             + QStringLiteral("] ") + text + QLatin1Char('\n'))
                                .toUtf8();
    g_logFile->write(line);
    g_bytesWritten += line.size();
    if (g_bytesWritten % 65536 < line.size())
        g_logFile->flush();
}

void customMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    switch (type) {
    case QtDebugMsg: break;
    case QtInfoMsg: writeLogMessage(QStringLiteral("Info: %1").arg(message)); break;
    case QtWarningMsg: writeLogMessage(QStringLiteral("Warning: %1").arg(message)); break;
    case QtCriticalMsg: writeLogMessage(QStringLiteral("Critical: %1").arg(message)); break;
    case QtFatalMsg:
        writeLogMessage(QStringLiteral("Fatal: %1").arg(message));
        LogFile::flush(); // the abort that follows would drop the buffered line
        break;
    }
    if (rankOf(type) >= s_consoleRank.load(std::memory_order_relaxed))
        QT_DEFAULT_MESSAGE_HANDLER(type, context, message);
}

void installCrashHandler()
{
    static char alternateStack[65536];
    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);

    // The first back trace loads its helper library; do that now, not in a handler.
    void *frames[1];
    backtrace(frames, 1);

    for (int signalNumber : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        installHandler(signalNumber, SA_ONSTACK);
    installHandler(SIGTERM, SA_RESTART);
    installHandler(SIGINT, SA_RESTART);
}

namespace {
// SIGTERM and SIGINT are the system or the user asking the program to end,
// not a crash: they start the orderly quit once it is there, and otherwise
// (or for a second signal while the quit runs) end the process with a line
// that says so.
// Returns true when the orderly quit was started.
bool terminationSignal(int signalNumber, const char *name)
{
    const int pipeFd = s_quitPipeWrite.load();
    if (pipeFd >= 0 && s_quitRequested.exchange(1) == 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        writeRaw(pipeFd, reinterpret_cast<const char *>(&byte), 1);
        return true;
    }
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, "\nZelmora ended by signal %s (%d)\n", name, signalNumber);
    if (n <= 0)
        return false;
    const size_t length = std::min<size_t>(size_t(n), sizeof buffer - 1);
    const int fd = s_logFd.load();
    if (fd >= 0) {
        writeRaw(fd, buffer, length);
        fsync(fd);
    }
    writeRaw(STDERR_FILENO, buffer, length);
    return false;
}
} // namespace

void crashSignalHandler(int signalNumber)
{
    const int savedErrno = errno;
    const char *name = signalName(signalNumber);
    if (signalNumber == SIGTERM || signalNumber == SIGINT) {
        if (terminationSignal(signalNumber, name)) {
            errno = savedErrno;
            return;
        }
        signal(signalNumber, SIG_DFL);
        raise(signalNumber);
        errno = savedErrno;
        return;
    }
    const int fd = s_logFd.load();
    if (fd >= 0) {
        char buffer[512];
        const int n = std::snprintf(buffer, sizeof buffer,
                                    "\n[CRASH] Signal %s (%d) received on thread %p. Application is crashing.\n", name,
                                    signalNumber, reinterpret_cast<void *>(pthread_self()));
        if (n > 0)
            writeRaw(fd, buffer, std::min<size_t>(size_t(n), sizeof buffer - 1));
        void *frames[64];
        const int count = backtrace(frames, 64);
        if (count > 0) {
            writeRaw(fd, "[CRASH] Stack trace:\n");
            backtrace_symbols_fd(frames, count, fd);
        }
        writeRaw(fd, "[CRASH] End of crash report.\n");
        fsync(fd);
    }
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, "\n[CRASH] Zelmora caught signal %s (%d)\n", name, signalNumber);
    if (n > 0)
        writeRaw(STDERR_FILENO, buffer, std::min<size_t>(size_t(n), sizeof buffer - 1));
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
    errno = savedErrno;
}

void installTerminationQuit(std::function<void(int)> quit)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcMain) << "Could not create the termination pipe:" << strerror(errno);
        return;
    }
    auto *notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [readFd = fds[0], quit = std::move(quit)]() {
        unsigned char byte = 0;
        int signalNumber = 0;
        while (::read(readFd, &byte, 1) == 1)
            signalNumber = byte;
        if (signalNumber != 0 && quit)
            quit(signalNumber);
    });
    s_quitPipeWrite.store(fds[1]);
}
