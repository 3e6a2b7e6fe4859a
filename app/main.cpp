// The process entry: log and crash handler first, then one primary instance
// per user, which creates the main controller, loads the root window and
// runs the event loop until it is told to quit.
#include "app/LogFile.h"
#include "app/PixmapProvider.h"
#include "app/PrivateSessionBus.h"
#include "app/QmlSetup.h"
#include "app/SingleInstanceGuard.h"
#include "app/StartupSteps.h"
#include "app/WindowControllerMain.h"
#include "app/commands/CliCommandHandler.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "platform/base/LocalZone.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {
// Set once the main controller exists; the termination quit goes through it then.
QPointer<WindowControllerMain> g_main;
} // namespace

int main(int argc, char *argv[])
{
    StartupSteps::limitHeapArenas();
    LogFile::chooseLogFile();
    LogFile::filterConsole();
    installCrashHandler();
    StartupSteps::setOpenGLModuleType();

    // The widgets application aborts without a display; what needs none is
    // done without one.
    if (!StartupSteps::displayAvailable())
        return StartupSteps::runWithoutDisplay(argc, argv);

    // Ended after the application object, once nothing uses it any more.
    PrivateSessionBus sessionBus;
    QApplication app(argc, argv);
    SingleInstanceGuard guard(QStringLiteral("com.zelmora.lock"));
    std::unique_ptr<QTranslator> terminalTexts = StartupSteps::installCommandLineTranslator();

    QCommandLineParser parser;
    StartupSteps::addOptions(parser);
    if (const int code = StartupSteps::parseArguments(parser); code >= 0)
        return code;

    const bool cliLaunch = StartupSteps::hasCliCommand(parser);
    const bool fromUpdater = parser.isSet(QStringLiteral("from-updater"));
    const bool background = parser.isSet(QLatin1String(StartupSteps::kBackgroundOption));
    const QJsonObject command = cliLaunch ? StartupSteps::buildCliCommand(parser) : QJsonObject();

    if (fromUpdater) {
        app.setProperty("fromUpdater", true);
        qCInfo(lcMain) << "Updater launch detected. Will attempt to become the new primary instance.";
        bool primary = false;
        for (int attempt = 0; attempt < 12 && !primary; ++attempt) {
            if (attempt >= 2)
                QThread::msleep(500);
            primary = guard.tryToRun();
        }
        if (!primary && !guard.isPrimary()) {
            qCWarning(lcMain) << "Could not acquire lock after retries, exiting.";
            return 0;
        }
    } else if (cliLaunch && !guard.isAnotherInstanceRunning()) {
        // The command's process stays a command: it returns with the answer.
        return StartupSteps::startInstanceForCommand(guard, command);
    } else if (!guard.tryToRun()) {
        if (cliLaunch)
            return StartupSteps::sendCliCommand(guard, command);
        // Started for a command while another start won: that one answers.
        if (background)
            return 0;
        qCInfo(lcMain) << "Secondary instance detected. Sending message to primary and quitting.";
        guard.sendMessageToPrimary(QCoreApplication::arguments().join(QLatin1Char(' ')).toUtf8(), 1000);
        return 0;
    }

    // The primary from here on. Local times are converted several times a
    // second: the zone is read once, and again only when it changes.
    LocalZone::hold(&app);

    // Nothing has used a session bus yet.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        sessionBus.start();

    // Logout, shutdown and Ctrl+C end the run in order, as a forced quit. Until
    // the main controller exists a signal just ends the event loop.
    installTerminationQuit([](int signalNumber) {
        const char *name = signalNumber == SIGTERM ? "SIGTERM" : "SIGINT";
        qCInfo(lcMain) << "Forced quit requested by signal" << name;
        if (g_main)
            g_main->requestShutdownApp(QStringLiteral("Received ") + QLatin1String(name), true);
        else
            QCoreApplication::exit(0);
    });

    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Parvenel Ltd"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(ZELMORA_ORGANIZATION_DOMAIN));
    // The media player's own warnings repeat what the sound server's absence
    // and the notice sounds' errors already say.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.connections.warning=false\nqt.multimedia.player.warning=false"));
    // Where a line comes from is known only to a build that records it; a
    // release build would print "(unknown:0)" on every line.
#ifdef QT_MESSAGELOGCONTEXT
    qSetMessagePattern(QStringLiteral("%{time process} %{appname} [%{threadid}] [%{type}] %{message} (%{file}:%{line})"));
#else
    qSetMessagePattern(QStringLiteral("%{time process} %{appname} [%{threadid}] [%{type}] %{message}"));
#endif
    StartupSteps::logStartBanner();

    StartupSteps::registerFonts();

    // Ended before the main controller it shows.
    auto screens = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine &engine = *screens;
    engine.addImageProvider(QStringLiteral("pixmap"), new PixmapProvider());

    QmlSetup::registerTypes();
    // The main controller's translations take over: a switch to English must
    // leave no other translation installed.
    terminalTexts.reset();
    WindowControllerMain *main = WindowControllerMain::instance();
    g_main = main;
    QmlSetup::setUpEngine(engine, main);

    QObject::connect(&guard, &SingleInstanceGuard::receivedMessage, main->cliCommands(),
                     &CliCommandHandler::handleInstanceMessage, Qt::DirectConnection);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, main, &WindowControllerMain::onAboutToQuit);

    qCDebug(lcMain) << "loading qml +";
    engine.load(QUrl(QStringLiteral("qrc:/QML/Forms/main.qml")));
    qCDebug(lcMain) << "loading qml -";

    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcMain) << "QML root objects list is empty. Application cannot start.";
        return -1;
    }
    StartupSteps::trimHeapOnceSettled(StartupSteps::handOverRootWindow(engine, main, background));

    if (const QString problem = guard.listenProblem(); !problem.isEmpty()) {
        QObject::connect(main, &WindowControllerMain::applicationReady, main, [main, problem] {
            emit main->showError(WindowControllerMain::tr("The command line cannot reach Zelmora: its socket cannot be "
                                                          "listened on (%1). Commands such as --list, --start and --stop "
                                                          "fail until Zelmora is started again.")
                                     .arg(problem),
                                 WindowControllerMain::tr("Command line unavailable"));
        }, Qt::QueuedConnection);
    }
    emit main->getControllerTrayIcon()->appReady();
    QTimer::singleShot(0, main, [main] { emit main->applicationReady(); });
    QApplication::setQuitOnLastWindowClosed(false);

    qCInfo(lcMain) << "Initialization complete, entering main event loop";
    const int code = QApplication::exec();
    qCInfo(lcMain) << "Main event loop exited with code" << code;
    qCInfo(lcMain) << "Performing final cleanup";
    // The screens go first, then the main controller with all it owns (the
    // add-on server's socket file goes with it).
    screens.reset();
    delete main;
    qCInfo(lcMain) << "Application shutdown complete";
    return code;
}
