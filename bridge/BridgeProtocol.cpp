#include "bridge/BridgeProtocol.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BridgeProtocol {

namespace {
inline std::uint64_t shiftMix(std::uint64_t v) { return v ^ (v >> 47); }
} // namespace

std::uint64_t hashBytes(const void *data, std::size_t len)
{
    constexpr std::uint64_t mul = (std::uint64_t(0xc6a4a793UL) << 32) + std::uint64_t(0x5bd1e995UL);
    constexpr std::uint64_t seed = 0xc70f6907UL;
    const auto *buf = static_cast<const unsigned char *>(data);
    const std::size_t aligned = len & ~std::size_t(7);
    std::uint64_t hash = seed ^ (std::uint64_t(len) * mul);
    for (std::size_t i = 0; i < aligned; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, buf + i, 8); // x86-64: little-endian like the reference
        hash ^= shiftMix(word * mul) * mul;
        hash *= mul;
    }
    if (len & 7) {
        std::uint64_t tail = 0;
        for (std::size_t n = len & 7; n-- > 0;)
            tail = (tail << 8) + buf[aligned + n];
        hash ^= tail;
        hash *= mul;
    }
    hash = shiftMix(hash) * mul;
    return shiftMix(hash);
}

namespace {

std::string homeFolder()
{
    const char *home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return std::string();
}

// Repeated and trailing slashes and "." parts dropped; ".." is left as it is.
std::string cleanPath(const std::string &path)
{
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        const std::size_t slash = path.find('/', i);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        const std::string part = path.substr(i, end - i);
        if (!part.empty() && part != ".") {
            if (!out.empty() || path.front() == '/')
                out += '/';
            out += part;
        }
        i = end + 1;
    }
    return out.empty() && !path.empty() && path.front() == '/' ? std::string("/") : out;
}

// The longest socket name a runtime folder must leave room for.
constexpr std::size_t kLongestName = sizeof "/instance-0123456789abcdef.sock" - 1;

// A folder of this user's alone: a real folder (no link), owned by the user,
// with no access for others. A folder of ours with too wide a mode is
// narrowed when allowed to.
bool ownPrivateFolder(const std::string &path, bool repair, std::string *problem)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        *problem = path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *problem = path + " is not a folder";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *problem = path + " belongs to uid " + std::to_string(st.st_uid);
        return false;
    }
    if ((st.st_mode & 077) != 0 && !(repair && ::chmod(path.c_str(), 0700) == 0)) {
        *problem = path + " is open to other users";
        return false;
    }
    return true;
}

bool usableFolder(const std::string &path, bool create, std::string *problem)
{
    if (path.size() + kLongestName > kMaxSocketPath) {
        *problem = path + " is too long for a socket path";
        return false;
    }
    if (create && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        *problem = path + ": " + std::strerror(errno);
        return false;
    }
    // One that only looks takes a folder not made yet: the program makes it.
    struct stat st;
    if (!create && ::lstat(path.c_str(), &st) != 0 && errno == ENOENT)
        return true;
    return ownPrivateFolder(path, create, problem);
}

char hexDigit(unsigned value) { return "0123456789abcdef"[value & 15]; }

} // namespace

std::string dataHome()
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    return homeFolder() + "/.local/share";
}

std::string dataFolderFromEnvironment() { return dataHome() + "/Zelmora"; }

std::string folderKey(const std::string &dataFolder)
{
    const std::string path = cleanPath(dataFolder);
    std::uint64_t hash = hashBytes(path.data(), path.size());
    std::string key(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        key[std::size_t(i)] = hexDigit(unsigned(hash));
    return key;
}

std::string runtimeFolder(bool create, std::string *problem)
{
    std::string ignored;
    std::string &why = problem ? *problem : ignored;
    std::string runtimeWhy;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const std::string base = cleanPath(runtime);
        const std::string folder = base + "/zelmora";
        if (ownPrivateFolder(base, false, &runtimeWhy) && usableFolder(folder, create, &runtimeWhy))
            return folder;
    }
    const std::string fallback = "/tmp/zelmora-" + std::to_string(::geteuid());
    if (usableFolder(fallback, create, &why))
        return fallback;
    if (!runtimeWhy.empty())
        why = runtimeWhy + "; " + why;
    return std::string();
}

std::string socketPathFor(const char *kind, const std::string &dataFolder, bool create, std::string *problem)
{
    const std::string folder = runtimeFolder(create, problem);
    if (folder.empty())
        return folder;
    return folder + '/' + kind + '-' + folderKey(dataFolder) + ".sock";
}

} // namespace BridgeProtocol

const char *socketPath()
{
    static std::once_flag once;
    static std::string path;
    std::call_once(once, [] {
        path = BridgeProtocol::socketPathFor(BridgeProtocol::kAddonSocket, BridgeProtocol::dataFolderFromEnvironment(), false);
    });
    return path.c_str();
}
