#include "bridge/BridgeProtocol.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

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

} // namespace BridgeProtocol

const char *socketPath()
{
    static std::once_flag once;
    static std::string path;
    std::call_once(once, [] {
        const char *user = std::getenv("USER");
        std::string name = (user && *user) ? user : "unknown";
        path = "/tmp/zelmora-" + std::to_string(BridgeProtocol::hashBytes(name.data(), name.size())) + ".sock";
    });
    return path.c_str();
}
