#pragma once

// What the desktop program and the navbridge host share: where the sockets
// live and the frame limit. Plain C++17 so that the host builds it without Qt.

#include <cstddef>
#include <cstdint>
#include <string>

namespace BridgeProtocol {

// Largest payload the host relays; a frame is a 4-byte native-order length
// followed by that many bytes of UTF-8 JSON.
constexpr int kMaxPayload = 32775;
constexpr int kLengthBytes = 4;

// A socket's whole path, as a Unix socket address holds it.
constexpr std::size_t kMaxSocketPath = 107;

// MurmurHash64A with the standard library's string-hash seed, spelled out so
// both programs agree whatever library they are built with.
std::uint64_t hashBytes(const void *data, std::size_t len);

// XDG_DATA_HOME when absolute, otherwise ~/.local/share.
std::string dataHome();
// The program's data folder as the environment names it: "<data home>/Zelmora".
std::string dataFolderFromEnvironment();
// 16 hex digits naming a data folder; spellings of one path (doubled or
// trailing slashes, "." parts) give one key.
std::string folderKey(const std::string &dataFolder);

// The folder, closed to other users, that holds both programs' sockets:
// "$XDG_RUNTIME_DIR/zelmora" when the runtime folder is the user's own, else
// "/tmp/zelmora-<uid>". Whichever is used must belong to this user with no
// access for others, and leave room for a socket name. create: make it when
// missing (the desktop program does); the host only looks, and takes a
// folder not made yet as the program will make it. Empty, with the reason in
// *problem, when neither will do.
std::string runtimeFolder(bool create, std::string *problem = nullptr);

// "<runtime folder>/<kind>-<folder key>.sock"; empty as runtimeFolder is.
std::string socketPathFor(const char *kind, const std::string &dataFolder, bool create, std::string *problem = nullptr);
// The add-on socket's kind, and the instance socket's.
constexpr const char *kAddonSocket = "addon";
constexpr const char *kInstanceSocket = "instance";

} // namespace BridgeProtocol

// The add-on socket of the environment's data folder, computed once per
// process; empty when no runtime folder will do.
const char *socketPath();
