// The process entry: log and crash handler first, then one primary instance
// per user, which creates the main controller, loads the root window and
// runs the event loop until it is told to quit.
#include "app/LogFile.h"
#include "app/PixmapProvider.h"
#include "app/QmlSetup.h"
#include "app/SingleInstanceGuard.h"
#include "app/StartupSteps.h"
#include "app/WindowControllerMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {
// The primary's answer to a command while no plan list exists: nothing to
// list, and no plan to find.
QJsonObject cliReplyWithoutPlans(const QJsonObject &command)
{
    if (command.value(QStringLiteral("cmd")).toString() == QLatin1String("list"))
        return {{QStringLiteral("ok"), true}, {QStringLiteral("plans"), QJsonArray()}};
    const QString plan = command.value(QStringLiteral("plan")).toString();
    if (plan.isEmpty())
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("No plan name specified")},
                {QStringLiteral("exit"), 3}};
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("Plan not found: %1").arg(plan)},
            {QStringLiteral("exit"), 1}};
}

void handleInstanceMessage(const QByteArray &message, QLocalSocket *socket)
{
    const QJsonDocument document = QJsonDocument::fromJson(message);
    if (document.isObject() && document.object().contains(QStringLiteral("cmd"))) {
        const QJsonObject command = document.object();
        qCInfo(lcMain) << "CLI command received from secondary instance:" << command.value(QStringLiteral("cmd")).toString();
        const QJsonObject reply = cliReplyWithoutPlans(command);
        if (socket->state() == QLocalSocket::ConnectedState) {
            socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact));
            socket->flush();
            socket->disconnectFromServer();
        }
        return;
    }
    // A plain second start: the main window comes forward once it exists.
    if (socket->state() == QLocalSocket::ConnectedState)
        socket->disconnectFromServer();
}
} // namespace

int main(int argc, char *argv[])
{
    LogFile::chooseLogFile();
    installCrashHandler();
    StartupSteps::setOpenGLModuleType();

    QApplication app(argc, argv);
    SingleInstanceGuard guard(QStringLiteral("com.zelmora.lock"));

    QCommandLineParser parser;
    StartupSteps::addOptions(parser);
    parser.parse(QCoreApplication::arguments()); // unknown options are ignored
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs((parser.helpText() + QLatin1Char('\n')).toUtf8().constData(), stdout);
        return 0;
    }

    const bool cliLaunch = StartupSteps::hasCliCommand(parser);
    const bool fromUpdater = parser.isSet(QStringLiteral("from-updater"));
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
    } else if (!guard.tryToRun()) {
        if (cliLaunch)
            return StartupSteps::sendCliCommand(guard, command);
        qCInfo(lcMain) << "Secondary instance detected. Sending message to primary and quitting.";
        guard.sendMessageToPrimary(QCoreApplication::arguments().join(QLatin1Char(' ')).toUtf8(), 1000);
        return 0;
    }

    // Logout, shutdown and Ctrl+C end the run in order, as a forced quit.
    installTerminationQuit([](int signalNumber) {
        qCInfo(lcMain) << "Forced quit requested by signal" << (signalNumber == SIGTERM ? "SIGTERM" : "SIGINT");
        QCoreApplication::exit(0);
    });

    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Parvenel Ltd"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(ZELMORA_ORGANIZATION_DOMAIN));
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.connections.warning=false"));
    qSetMessagePattern(QStringLiteral("%{time process} %{appname} [%{threadid}] [%{type}] %{message} (%{file}:%{line})"));
    StartupSteps::logStartBanner();

    StartupSteps::registerFonts();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/QML/"));
    engine.addImageProvider(QStringLiteral("pixmap"), new PixmapProvider());

    QmlSetup::registerTypes();
    WindowControllerMain *main = WindowControllerMain::instance();
    QmlSetup::publishContextObjects(engine, main);

    QObject::connect(&guard, &SingleInstanceGuard::receivedMessage, &guard, handleInstanceMessage, Qt::DirectConnection);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, main, &WindowControllerMain::onAboutToQuit);

    qCDebug(lcMain) << "loading qml +";
    engine.load(QUrl(QStringLiteral("qrc:/QML/Forms/main.qml")));
    qCDebug(lcMain) << "loading qml -";

    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcMain) << "QML root objects list is empty. Application cannot start.";
        return -1;
    }
    QObject *root = engine.rootObjects().first();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        qCWarning(lcMain) << "Root object is not a window, searching for 'appWindow' by name...";
        window = root->findChild<QQuickWindow *>(QStringLiteral("appWindow"));
    }
    if (!window) {
        qCCritical(lcMain) << "Main QML window object could not be found! Application may not function correctly.";
    } else {
        qCInfo(lcMain) << "Main window successfully found!";
        main->setMainWindow(window);
        engine.rootContext()->setContextProperty(QStringLiteral("appWindow"), window);
        if (cliLaunch || main->shouldStartMinimized()) {
            qCInfo(lcMain).noquote() << (cliLaunch ? "CLI launch" : "'startMinimized' setting is true")
                                     << "— hiding main window on startup to prevent flicker.";
            window->hide();
        } else {
            qCInfo(lcMain) << "'startMinimized' setting is false. Window will be shown by QML logic.";
        }
    }

    emit main->getControllerTrayIcon()->appReady();
    QTimer::singleShot(0, main, [main] { emit main->applicationReady(); });
    if (cliLaunch && !command.isEmpty()) {
        QObject::connect(main, &WindowControllerMain::applicationReady, main,
                         [command] { StartupSteps::printOwnCliReply(cliReplyWithoutPlans(command)); },
                         Qt::DirectConnection);
    }
    QApplication::setQuitOnLastWindowClosed(false);

    qCInfo(lcMain) << "Initialization complete, entering main event loop";
    const int code = QApplication::exec();
    qCInfo(lcMain) << "Main event loop exited with code" << code;
    qCInfo(lcMain) << "Performing final cleanup";
    qCInfo(lcMain) << "Application shutdown complete";
    return code;
}
