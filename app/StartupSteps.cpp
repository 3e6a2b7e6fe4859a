#include "app/StartupSteps.h"

#include "app/AppFonts.h"
#include "app/LogFile.h"
#include "app/SingleInstanceGuard.h"
#include "app/WindowControllerMain.h"
#include "notify/ControllerNotifications.h"
#include "notify/NotificationSounds.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>

#include <malloc.h>
#include <unistd.h>

#include <sys/stat.h>

#include <X11/Xlib.h> // after the Qt headers: its macros clash with theirs

namespace {
void printTo(FILE *stream, const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

struct OptionText
{
    const char *name;
    const char *valueName;
    const char *help;
};

const OptionText options[] = {
    {"start", "name", QT_TRANSLATE_NOOP("Main", "Start a plan by name or UUID")},
    {"stop", "name", QT_TRANSLATE_NOOP("Main", "Stop a plan by name or UUID")},
    {"restart", "name", QT_TRANSLATE_NOOP("Main", "Start a plan, or extend time if already active, by name or UUID")},
    {"time", "minutes", QT_TRANSLATE_NOOP("Main", "Time in minutes (for --start or --restart)")},
    {"list", nullptr, QT_TRANSLATE_NOOP("Main", "List all plans with their status")},
    {"password", "password", QT_TRANSLATE_NOOP("Main", "Password for protected plans")},
    {"from-updater", nullptr, QT_TRANSLATE_NOOP("Main", "Internal: launched by updater")},
};
const char *description = QT_TRANSLATE_NOOP("Main", "Zelmora - Stay focused and productive");

// Options that only go with one of the commands.
struct OptionOwners
{
    const char *name;
    const char *commands[3];
    const char *commandText;
};
const OptionOwners ownedOptions[] = {
    {"time", {"start", "restart", nullptr}, "--start or --restart"},
    {"password", {"start", "stop", "restart"}, "--start, --stop or --restart"},
};

// The reply printed to the terminal: the plan table (also for no plans), the
// message, or the error.
void printReply(const QJsonObject &reply)
{
    if (reply.contains(QStringLiteral("plans"))) {
        const QJsonArray plans = reply.value(QStringLiteral("plans")).toArray();
        if (plans.isEmpty()) {
            printTo(stdout, QCoreApplication::translate("Main", "There are no plans."));
            return;
        }
        printTo(stdout, QCoreApplication::translate("Main", "Plan Name").leftJustified(40) + QLatin1Char(' ')
                            + QCoreApplication::translate("Main", "Status").leftJustified(10) + QLatin1Char(' ') + QCoreApplication::translate("Main", "UUID"));
        printTo(stdout, QString(80, QLatin1Char('-')));
        for (const QJsonValue &value : plans) {
            const QJsonObject plan = value.toObject();
            printTo(stdout, plan.value(QStringLiteral("name")).toString().leftJustified(40) + QLatin1Char(' ')
                                + plan.value(QStringLiteral("status")).toString().leftJustified(10) + QLatin1Char(' ')
                                + plan.value(QStringLiteral("uuid")).toString());
        }
    } else if (reply.value(QStringLiteral("ok")).toBool()) {
        printTo(stdout, reply.value(QStringLiteral("message")).toString());
    } else {
        printTo(stderr, QCoreApplication::translate("Main", "Error: %1").arg(reply.value(QStringLiteral("error")).toString()));
    }
}
} // namespace

QString StartupSteps::configXmlPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folder.remove(QStringLiteral("/Parvenel Ltd"));
    return folder + QStringLiteral("/Zelmora/config.xml");
}

void StartupSteps::setOpenGLModuleType()
{
    QFile file(configXmlPath());
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcMain) << "Config file not found. Using Qt Default (Metal on macOS).";
        return;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement
            || xml.name().compare(QLatin1String("OpenGLModuleType"), Qt::CaseInsensitive) != 0)
            continue;
        const QString text = xml.readElementText().trimmed();
        if (text.compare(QLatin1String("SoftwareOpenGL"), Qt::CaseInsensitive) == 0) {
            QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
            qCInfo(lcMain) << "SoftwareOpenGL set by config.xml file";
        } else if (text.compare(QLatin1String("DesktopOpenGL"), Qt::CaseInsensitive) == 0) {
            QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
            qCInfo(lcMain) << "DesktopOpenGL set by config.xml file";
        } else if (text.compare(QLatin1String("OpenGLES"), Qt::CaseInsensitive) == 0) {
            QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
            qCInfo(lcMain) << "OpenGLES (ANGLE) set by config.xml file";
        }
        return;
    }
}

void StartupSteps::logStartBanner()
{
    const QString name = QCoreApplication::applicationName();
    qCInfo(lcMain).noquote() << name + QStringLiteral(" is starting ###################### ")
                                    + QCoreApplication::applicationVersion() + QStringLiteral(" ###################### ")
                                    + UtilsFunctions::instance(false)->getCurrentDateTimeLocal().toString(Qt::TextDate)
                                    + QStringLiteral(" ######################");
    qCInfo(lcMain).noquote() << name + QStringLiteral(" path:") << QCoreApplication::applicationFilePath();
    qCInfo(lcMain).noquote() << "CPU Architecture:" << QSysInfo::currentCpuArchitecture();
    qCInfo(lcMain).noquote() << "Product Type:" << QSysInfo::productType();
    qCInfo(lcMain).noquote() << "Product Version:" << QSysInfo::productVersion();
    qCInfo(lcMain).noquote() << "Product Name:" << QSysInfo::prettyProductName();
    const bool ssl = QSslSocket::supportsSsl();
    qCInfo(lcMain).noquote() << "SSL Support:" << (ssl ? "Yes" : "No");
    qCInfo(lcMain).noquote() << "Available SSL Backends:" << QSslSocket::availableBackends().join(QStringLiteral(", "));
    if (ssl) {
        qCInfo(lcMain).noquote() << "Active SSL Backend:" << QSslSocket::activeBackend();
        qCInfo(lcMain).noquote() << "OpenSSL Library Version:" << QSslSocket::sslLibraryVersionString();
        qCInfo(lcMain).noquote() << "OpenSSL Build Version:" << QSslSocket::sslLibraryBuildVersionString();
    } else {
        qCCritical(lcMain) << "No SSL support";
    }
}

std::unique_ptr<QTranslator> StartupSteps::installCommandLineTranslator()
{
    const QSettings settings(SettingsManager::appDataPath() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    QString code = settings.value(QStringLiteral("Common/Locale")).toString();
    if (code.isEmpty())
        code = QLocale::system().name().section(QLatin1Char('_'), 0, -2);
    // The code names a resource: nothing but a language code gets that far.
    static const QRegularExpression languageCode(QStringLiteral("^[a-z]{2,3}$"));
    if (code == QLatin1String("en") || !languageCode.match(code).hasMatch())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/resources/translations/Zelmora_%1.qm").arg(code))
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

void StartupSteps::addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("Main", description));
    parser.addHelpOption();
    for (const OptionText &option : options) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QCoreApplication::translate("Main", option.help),
                                            option.valueName ? QString::fromLatin1(option.valueName) : QString()));
    }
    // The instance a command starts when none runs: it starts hidden.
    QCommandLineOption background(QString::fromLatin1(kBackgroundOption), QStringLiteral("Internal: started for a command"));
    background.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(background);
}

int StartupSteps::parseArguments(QCommandLineParser &parser)
{
    QString wrong;
    if (!parser.parse(QCoreApplication::arguments())) {
        wrong = parser.errorText();
    } else if (parser.isSet(QStringLiteral("help"))) {
        printTo(stdout, parser.helpText());
        return 0;
    } else {
        for (const OptionOwners &option : ownedOptions) {
            if (!parser.isSet(QString::fromLatin1(option.name)))
                continue;
            bool owned = false;
            for (const char *command : option.commands)
                owned = owned || (command && parser.isSet(QString::fromLatin1(command)));
            if (!owned) {
                wrong = QCoreApplication::translate("Main", "--%1 goes with %2.").arg(QString::fromLatin1(option.name),
                                                                  QString::fromLatin1(option.commandText));
                break;
            }
        }
    }
    if (wrong.isEmpty())
        return -1;
    printTo(stderr, QCoreApplication::translate("Main", "Error: %1").arg(wrong) + QLatin1Char('\n') + parser.helpText());
    return 2;
}

bool StartupSteps::hasCliCommand(const QCommandLineParser &parser)
{
    for (const char *name : {"start", "stop", "restart", "list"}) {
        if (parser.isSet(QString::fromLatin1(name)))
            return true;
    }
    return false;
}

QJsonObject StartupSteps::buildCliCommand(const QCommandLineParser &parser)
{
    QJsonObject command;
    for (const char *name : {"start", "stop", "restart"}) {
        if (parser.isSet(QString::fromLatin1(name))) {
            command.insert(QStringLiteral("cmd"), QString::fromLatin1(name));
            command.insert(QStringLiteral("plan"), parser.value(QString::fromLatin1(name)));
            break;
        }
    }
    if (command.isEmpty() && parser.isSet(QStringLiteral("list")))
        command.insert(QStringLiteral("cmd"), QStringLiteral("list"));
    const QString cmd = command.value(QStringLiteral("cmd")).toString();
    if ((cmd == QLatin1String("start") || cmd == QLatin1String("restart")) && parser.isSet(QStringLiteral("time"))) {
        bool ok = false;
        const int minutes = parser.value(QStringLiteral("time")).toInt(&ok, 10);
        command.insert(QStringLiteral("time"), ok ? minutes : 0);
    }
    if (parser.isSet(QStringLiteral("password")))
        command.insert(QStringLiteral("password"), parser.value(QStringLiteral("password")));
    return command;
}

bool StartupSteps::displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").trimmed();
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    if (Display *display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (wayland.isEmpty())
        return false;
    const QByteArray socket = wayland.startsWith('/') ? wayland : qgetenv("XDG_RUNTIME_DIR") + '/' + wayland;
    struct stat info;
    return ::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

int StartupSteps::runWithoutDisplay(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstanceGuard guard(QStringLiteral("com.zelmora.lock"));
    const std::unique_ptr<QTranslator> terminalTexts = installCommandLineTranslator();
    QCommandLineParser parser;
    addOptions(parser);
    if (const int code = parseArguments(parser); code >= 0)
        return code;
    const bool cliLaunch = hasCliCommand(parser);
    const bool fromUpdater = parser.isSet(QStringLiteral("from-updater"));
    if (!fromUpdater && guard.isAnotherInstanceRunning()) {
        if (cliLaunch)
            return sendCliCommand(guard, buildCliCommand(parser));
        qCInfo(lcMain) << "Secondary instance detected. Sending message to primary and quitting.";
        guard.sendMessageToPrimary(QCoreApplication::arguments().join(QLatin1Char(' ')).toUtf8(), 1000);
        return 0;
    }
    const QString reason = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
        : QStringLiteral("the display named by DISPLAY or WAYLAND_DISPLAY cannot be opened");
    if (cliLaunch) {
        printTo(stderr, QStringLiteral("Error: Zelmora is not running, and it cannot be started for this command "
                                       "without a display (%1). Start Zelmora in your desktop session, then run the "
                                       "command again.")
                            .arg(reason));
        return 3;
    }
    printTo(stderr, QStringLiteral("Error: Zelmora needs a display to run, and none is available (%1).").arg(reason));
    return 1;
}

int StartupSteps::startInstanceForCommand(SingleInstanceGuard &guard, const QJsonObject &command)
{
    qCInfo(lcMain) << "CLI: No Zelmora instance is running; starting one in the background.";
    // Started as this process was, so that it names itself as the user does.
    const QString asStarted = QCoreApplication::arguments().value(0);
    QProcess instance;
    instance.setProgram(asStarted.isEmpty() ? QCoreApplication::applicationFilePath() : asStarted);
    instance.setArguments({QLatin1String("--") + QLatin1String(kBackgroundOption)});
    // Its lines go to its log file, not into this terminal after the answer.
    instance.setStandardInputFile(QProcess::nullDevice());
    instance.setStandardOutputFile(QProcess::nullDevice());
    instance.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!instance.startDetached(&pid)) {
        printTo(stderr, QStringLiteral("Error: Zelmora is not running, and it could not be started: %1").arg(instance.errorString()));
        return 3;
    }
    // A loaded machine starts slowly: the first answer waits for the plans.
    constexpr int kStartMs = 60000;
    if (!guard.waitForPrimary(pid, kStartMs)) {
        printTo(stderr, QStringLiteral("Error: Zelmora was started but did not answer within %1 s.").arg(kStartMs / 1000));
        return 3;
    }
    return sendCliCommand(guard, command, kStartMs);
}

int StartupSteps::sendCliCommand(SingleInstanceGuard &guard, const QJsonObject &command, int timeoutMs)
{
    qCInfo(lcMain) << "CLI: Sending command to running Zelmora instance...";
    const QByteArray answer = guard.sendMessageAndWaitForReply(QJsonDocument(command).toJson(QJsonDocument::Compact), timeoutMs);
    if (answer.isEmpty()) {
        printTo(stderr, QStringLiteral("Error: Could not communicate with running Zelmora instance."));
        return 3;
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    const bool ok = reply.value(QStringLiteral("ok")).toBool();
    printReply(reply);
    if (ok)
        return 0;
    const QJsonValue exitCode = reply.value(QStringLiteral("exit"));
    return exitCode.isDouble() ? exitCode.toInt() : 3;
}


void StartupSteps::registerFonts()
{
    for (const QString &folder : {QStringLiteral(":/resources/fonts/SegoeUI/"), QStringLiteral(":/resources/fonts/SourceSansPro/")}) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.ttf")}, QDir::Files);
        for (const QString &file : files) {
            const int id = AppFonts::registerFile(folder + file);
            if (id >= 0)
                qCDebug(lcMain) << "Register font file:" << file << "with family:" << QFontDatabase::applicationFontFamilies(id);
        }
    }
}

namespace {

// The resident set in kilobytes, 0 where /proc does not tell.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace

void StartupSteps::limitHeapArenas()
{
#ifdef __GLIBC__
    // Each thread otherwise gets an arena of its own (up to eight per core),
    // and what a passing thread freed stays there as resident memory.
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
}

void StartupSteps::trimHeapOnceSettled(QQuickWindow *window)
{
#ifdef __GLIBC__
    // The start's passing allocations (QML compilation, the first frames and
    // table builds) leave free pages in the arenas of every thread. Under load
    // the first frame comes seconds after the event loop starts.
    if (!window)
        return;
    // A hidden window keeps neither its graphics context nor its scene
    // graph (with the software renderer most of a shown window's memory),
    // and what they held goes back to the system.
    window->setPersistentGraphics(false);
    window->setPersistentSceneGraph(false);
    const auto away = [window] {
        return window->visibility() == QWindow::Hidden || window->visibility() == QWindow::Minimized;
    };
    QObject::connect(window, &QWindow::visibilityChanged, window, [window, away] {
        if (!away())
            return;
        QTimer::singleShot(1000, window, [window, away] {
            if (!away())
                return;
            window->releaseResources();
            const long before = residentKb();
            malloc_trim(0);
            qCInfo(lcMain).noquote() << QStringLiteral("Heap trimmed after the window went away: resident %1 MB -> %2 MB")
                                            .arg(before / 1024)
                                            .arg(residentKb() / 1024);
        });
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        QTimer::singleShot(5000, window, [] {
            const long before = residentKb();
            malloc_trim(0);
            qCInfo(lcMain).noquote() << QStringLiteral("Heap trimmed after the start: resident %1 MB -> %2 MB")
                                            .arg(before / 1024)
                                            .arg(residentKb() / 1024);
        });
    }, Qt::SingleShotConnection);
#else
    Q_UNUSED(window);
#endif
}

QQuickWindow *StartupSteps::handOverRootWindow(QQmlApplicationEngine &engine, WindowControllerMain *main, bool cliLaunch)
{
    if (engine.rootObjects().isEmpty())
        return nullptr;
    QObject *root = engine.rootObjects().first();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        qCWarning(lcMain) << "Root object is not a window, searching for 'appWindow' by name...";
        window = root->findChild<QQuickWindow *>(QStringLiteral("appWindow"));
    }
    if (!window) {
        qCCritical(lcMain) << "Main QML window object could not be found! Application may not function correctly.";
        return nullptr;
    }
    qCInfo(lcMain) << "Main window successfully found!";
    // Drawn, not only mapped: the renderer's first frame comes later.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [main] {
        qCInfo(lcMain) << "Main window's first frame drawn";
        // The audio device opens slowly (on the sound thread): once the window
        // is up it no longer competes with the start, and a sound asked for
        // before opens it itself.
        QTimer::singleShot(0, main, [main] {
            if (ControllerNotifications *notices = main->getControllerNotifications())
                notices->sounds()->prepare();
        });
    }, Qt::SingleShotConnection);
    main->setMainWindow(window);
    if (cliLaunch || main->shouldStartMinimized()) {
        qCInfo(lcMain).noquote() << (cliLaunch ? "CLI launch" : "'startMinimized' setting is true")
                                 << "— hiding main window on startup to prevent flicker.";
        window->hide();
    } else {
        qCInfo(lcMain) << "'startMinimized' setting is false. Window will be shown by QML logic.";
    }
    return window;
}
