#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <functional>

class QFile;

Q_DECLARE_LOGGING_CATEGORY(lcMain)

// Process-wide state of the opt-in log file. Every access to the path, the
// file and the byte count goes through g_logMutex.
#include "platform/session/LogState.h"
extern QFile *g_logFile;
extern qint64 g_bytesWritten;
extern QtMessageHandler QT_DEFAULT_MESSAGE_HANDLER;

namespace LogFile {
constexpr qint64 RotateAboveBytes = 10485760; // 10 MiB
constexpr int RotatedKept = 3;

// The two places a user may create Zelmora.log, in the order they are tried.
QStringList candidatePaths();
// Picks the log file at start: a marker next to a candidate deletes both and
// keeps logging off; otherwise the first existing candidate turns it on and
// installs the message handler. Returns the chosen path (empty: off).
QString chooseLogFile(const QStringList &candidates = candidatePaths());
// The console shows warnings and above unless ZELMORA_CONSOLE_LOG raises it
// to "info" or "debug" (the log file gets info and above either way).
// Installs the message handler, so the console is filtered also without a
// log file. Until this is called the console shows everything.
void filterConsole(const QByteArray &level = qgetenv("ZELMORA_CONSOLE_LOG"));
// Marker name beside a log file: "." + base name + ".nolog".
QString markerPathFor(const QString &logPath);
// Writes the info lines that wait (at most half a second) to the file; the file stays open.
void flush();
} // namespace LogFile

// atOnce: the line (warning and above) is in the file when this returns;
// otherwise it waits with others for at most half a second.
void writeLogMessage(const QString &text, bool atOnce = false);
void customMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Alternate stack plus the report handler for SIGSEGV, SIGABRT, SIGFPE, SIGBUS,
// then SIGTERM and SIGINT on the normal stack.
void installCrashHandler();
void crashSignalHandler(int signalNumber);

// Once the event loop can take it: SIGTERM and SIGINT, which are no crash and
// write no crash report, call quit (on the GUI thread, through a self-pipe) instead of ending
// the process at once. A second such signal while the quit runs ends the
// process the default way.
void installTerminationQuit(std::function<void(int signalNumber)> quit);
