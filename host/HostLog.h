#pragma once

// The host's own rotating log, shared by its two threads and by every host
// process of the user (one per browser).

#include <string>

// Appends one line "[time] navbridge <message>" to navbridge.log in the data folder.
void log(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Moves the log to "<log>.old" and starts a new one.
void rotateLogFile(const std::string &logPath);

// XDG_DATA_HOME when absolute, otherwise ~/.local/share.
std::string appDataPath();

// "[YYYY-MM-DD HH:MM:SS]" in local time of the system clock.
std::string getCurrentDateTime();

namespace HostLog {
constexpr long long kRotateAboveBytes = 5242880;
constexpr int kMaxMessageBytes = 32778;
} // namespace HostLog
