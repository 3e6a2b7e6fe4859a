#pragma once

// What the desktop program and the navbridge host share: the socket path rule
// and the frame limit. Plain C++17 so that the host builds it without Qt.

#include <cstddef>
#include <cstdint>

namespace BridgeProtocol {

// Largest payload the host relays; a frame is a 4-byte native-order length
// followed by that many bytes of UTF-8 JSON.
constexpr int kMaxPayload = 32775;
constexpr int kLengthBytes = 4;

// MurmurHash64A with the standard library's string-hash seed, spelled out so
// both programs agree whatever library they are built with.
std::uint64_t hashBytes(const void *data, std::size_t len);

} // namespace BridgeProtocol

// "/tmp/zelmora-<hash of USER>.sock", computed once per process.
const char *socketPath();
