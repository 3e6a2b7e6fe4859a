#include "app/LogFile.h"

#include "platform/base/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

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

// The file takes no debug lines: below the console's rank nobody reads them,
// so their categories are turned off and the lines never get built.
QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
void dropUnreadDebug(QLoggingCategory *category)
{
    if (s_previousFilter)
        s_previousFilter(category);
    if (s_consoleRank.load(std::memory_order_relaxed) > rankOf(QtDebugMsg))
        category->setEnabled(QtDebugMsg, false);
}

// Info lines wait here, under g_logMutex, to go out together; warnings and
// above take what waits with them at once. The crash handler writes what
// waits straight from here: no lock, no allocation.
constexpr size_t kPendingCapacity = 65536;
char s_pending[kPendingCapacity];
std::atomic<size_t> s_pendingLength{0};
// An info line reaches the file within this time.
constexpr auto kInfoDelay = std::chrono::milliseconds(500);

void writePendingLocked()
{
    const size_t length = s_pendingLength.load();
    if (length == 0)
        return;
    if (g_logFile && g_logFile->isOpen())
        g_logFile->write(s_pending, qint64(length));
    s_pendingLength.store(0);
}

// Set once the writer below is gone at exit: later lines are written at once.
std::atomic<bool> s_pendingWriterGone{false};

// Writes the waiting lines soon after the first of them came, on a thread of
// its own: a busy or stuck GUI thread does not hold them back.
class PendingWriter
{
public:
    ~PendingWriter()
    {
        s_pendingWriterGone.store(true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        // What is still waiting reaches the disk when the process ends normally.
        LogFile::flush();
    }

    // Called with g_logMutex held, once lines wait.
    void due()
    {
        if (m_due.exchange(true))
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable() && !m_stop)
            m_thread = std::thread([this] { run(); });
        m_wake.notify_all();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_wake.wait(lock, [this] { return m_due.load() || m_stop; });
            // A burst of lines goes out in one write.
            m_wake.wait_for(lock, kInfoDelay, [this] { return m_stop; });
            m_due.store(false);
            lock.unlock();
            LogFile::flush();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_due{false};
    bool m_stop = false;
    std::thread m_thread;
} s_pendingWriter;

void closeLogFileLocked()
{
    writePendingLocked();
    s_logFd.store(-1);
    if (g_logFile)
        g_logFile->close();
}

bool openLogFileLocked(QIODevice::OpenMode mode)
{
    if (!g_logFile)
        g_logFile = new QFile;
    g_logFile->setFileName(g_logPath);
    // Unbuffered: a written line is in the file at once, also for a kill -9.
    if (!g_logFile->open(mode | QIODevice::Unbuffered)) {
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
    // Installing the filter again judges every category afresh by the new rank.
    const QLoggingCategory::CategoryFilter previous = QLoggingCategory::installFilter(dropUnreadDebug);
    if (previous != dropUnreadDebug)
        s_previousFilter = previous;
    qInstallMessageHandler(customMessageHandler);
}

void LogFile::flush()
{
    QMutexLocker lock(&g_logMutex);
    writePendingLocked();
}

void writeLogMessage(const QString &text, bool atOnce)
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
    g_bytesWritten += line.size();
    const size_t waiting = s_pendingLength.load();
    if (!atOnce && !s_pendingWriterGone.load() && waiting + size_t(line.size()) <= kPendingCapacity) {
        std::memcpy(s_pending + waiting, line.constData(), size_t(line.size()));
        s_pendingLength.store(waiting + size_t(line.size()));
        s_pendingWriter.due();
        return;
    }
    writePendingLocked();
    g_logFile->write(line);
}

void customMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    switch (type) {
    case QtDebugMsg: break;
    case QtInfoMsg: writeLogMessage(QStringLiteral("Info: %1").arg(message)); break;
    case QtWarningMsg: writeLogMessage(QStringLiteral("Warning: %1").arg(message), true); break;
    case QtCriticalMsg: writeLogMessage(QStringLiteral("Critical: %1").arg(message), true); break;
    case QtFatalMsg: writeLogMessage(QStringLiteral("Fatal: %1").arg(message), true); break;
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
        writeRaw(fd, s_pending, s_pendingLength.exchange(0));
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
        // The info lines that were still waiting come first.
        writeRaw(fd, s_pending, s_pendingLength.exchange(0));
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
