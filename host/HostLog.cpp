#include "HostLog.h"

#include "bridge/BridgeProtocol.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file lock serialises processes; this also covers the two threads of one
// process when the lock file cannot be opened, and guards the shared buffer.
std::mutex g_logMutex;
char g_formatBuffer[HostLog::kMaxMessageBytes + 1];
bool g_parentLogRemoved = false;

std::string parentFolder(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void makeFolders(const std::string &path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) == 0)
        return;
    makeFolders(parentFolder(path));
    ::mkdir(path.c_str(), 0777);
}

} // namespace

std::string appDataPath() { return BridgeProtocol::dataHome(); }

std::string getCurrentDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "[%Y-%m-%d %H:%M:%S]", &local);
    return text;
}

void rotateLogFile(const std::string &logPath)
{
    const std::string rotated = logPath + ".old";
    ::unlink(rotated.c_str());
    if (::rename(logPath.c_str(), rotated.c_str()) != 0)
        return; // the next line tries again
    if (FILE *f = std::fopen(logPath.c_str(), "we")) {
        std::fprintf(f, "%s navbridge Log file rotated successfully.\n", getCurrentDateTime().c_str());
        std::fclose(f);
    }
}

void log(const char *format, ...)
{
    const int savedErrno = errno; // callers log errno texts after this
    std::lock_guard<std::mutex> guard(g_logMutex);

    const std::string dataPath = appDataPath();
    const std::string logPath = dataPath + "/navbridge.log";
    const std::string lockPath = logPath + ".lock";

    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFd >= 0) {
        while (::flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    if (!g_parentLogRemoved) {
        ::unlink((parentFolder(dataPath) + "/navbridge.log").c_str());
        g_parentLogRemoved = true;
    }

    struct stat st;
    if (::stat(logPath.c_str(), &st) == 0 && st.st_size > HostLog::kRotateAboveBytes)
        rotateLogFile(logPath);

    makeFolders(dataPath);

    if (FILE *f = std::fopen(logPath.c_str(), "ae")) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(g_formatBuffer, sizeof g_formatBuffer, format, args);
        va_end(args);
        std::fprintf(f, "%s navbridge %s\n", getCurrentDateTime().c_str(), g_formatBuffer);
        std::fflush(f);
        std::fclose(f);
    }

    if (lockFd >= 0) {
        ::flock(lockFd, LOCK_UN);
        ::close(lockFd);
    }
    errno = savedErrno;
}
