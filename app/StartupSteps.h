#pragma once

#include <QJsonObject>
#include <QString>
#include <QTranslator>

#include <memory>

class QCommandLineParser;
class QQmlApplicationEngine;
class QQuickWindow;
class SingleInstanceGuard;
class WindowControllerMain;

// Steps of the process start that main() runs in order.
namespace StartupSteps {
// config.xml in the per-user data folder ("<data home>/Zelmora/config.xml").
QString configXmlPath();
// Applies the graphics back end named in config.xml; before the application object.
void setOpenGLModuleType();
// The start banner and the environment lines of the log.
void logStartBanner();
// The TrueType files of the two font folders of the resources (AppFonts).
void registerFonts();

// The command-line options, in their order, plus the help option.
void addOptions(QCommandLineParser &parser);
// Parses the application's arguments. Returns the exit code when the process
// ends here: 0 after the help text, 2 after an unknown option or an option
// without the command it belongs to (what is wrong and the usage go to
// standard error); -1 when the start goes on.
int parseArguments(QCommandLineParser &parser);
// The terminal's texts (help, errors, the plan table) in the language the
// user chose, or the system's when none is stored: read from the settings
// file as it stands, writing nothing. Installed until it is destroyed; null
// for English or a language without a translation. The main controller
// installs its own in its place.
std::unique_ptr<QTranslator> installCommandLineTranslator();

// True when one of start, stop, restart, list is given.
bool hasCliCommand(const QCommandLineParser &parser);
QJsonObject buildCliCommand(const QCommandLineParser &parser);

// Whether the toolkit can open the display it will ask for: an X server or a
// Wayland socket, or a platform that needs none (offscreen, say).
bool displayAvailable();
// The whole run of a start that has no display: help, and the hand-over of a
// command or a second start to the running instance, need none; becoming the
// primary does, which is refused with a clear error. Returns the exit code.
int runWithoutDisplay(int argc, char *argv[]);

// The loaded root window (the root object, or its child "appWindow") goes to
// the main controller, which every engine publishes as appWindow; it is
// hidden once more for a command or a start-minimised start. Null, with a
// log line, when the file gave no window.
QQuickWindow *handOverRootWindow(QQmlApplicationEngine &engine, WindowControllerMain *main, bool cliLaunch);

// Keeps the helper threads (QML loader, pixmap reader, thread pools, the
// software renderer's) to one shared malloc arena beside the main one; first
// thing in main(), before any thread starts. A MALLOC_ARENA_MAX in the
// environment is left to rule.
void limitHeapArenas();

// Once the start has settled, 5 s after the main window's first frame, gives
// the heap's free pages back to the system (glibc), with a log line; so
// again a second after each hide or minimise of the window, which when
// hidden lets go of its graphics and scene graph.
void trimHeapOnceSettled(QQuickWindow *window);

// A secondary's command: sent to the primary, its reply printed; returns the exit code.
int sendCliCommand(SingleInstanceGuard &guard, const QJsonObject &command, int timeoutMs = 5000);
// A command while no instance runs: the instance is started in the
// background (hidden, as kBackgroundOption tells it), and the command is sent
// to it once it listens; returns the exit code of the answer.
int startInstanceForCommand(SingleInstanceGuard &guard, const QJsonObject &command);
constexpr const char *kBackgroundOption = "background";
} // namespace StartupSteps
