// The process entry: log and crash handler first, then one primary instance
// per user. Until the main controller and the screens exist, the primary
// reports its version and the plan day and keeps running until it is told
// to quit.
#include "app/ControllerTranslations.h"
#include "app/LogFile.h"
#include "app/SettingsAccess.h"
#include "app/SingleInstanceGuard.h"
#include "app/StartupSteps.h"
#include "platform/base/UtilsFunctions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QLoggingCategory>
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

    // Stand-ins until the main controller exists: the settings live in memory
    // for the run, and the start language is applied before anything is shown.
    static MemorySettingsAccess settings;
    ControllerTranslations translations(settings);

    UtilsFunctions *clock = UtilsFunctions::instance(false);
    std::fprintf(stdout, "Zelmora %s\nPlan day: %s\n", qPrintable(QCoreApplication::applicationVersion()),
                 qPrintable(clock->getTodayWithOffset().toString(Qt::ISODate)));
    std::fflush(stdout);

    QObject::connect(&guard, &SingleInstanceGuard::receivedMessage, &guard, handleInstanceMessage, Qt::DirectConnection);
    QTimer::singleShot(0, &app, [cliLaunch, command]() {
        if (cliLaunch && !command.isEmpty())
            StartupSteps::printOwnCliReply(cliReplyWithoutPlans(command));
    });
    QApplication::setQuitOnLastWindowClosed(false);

    qCInfo(lcMain) << "Initialization complete, entering main event loop";
    const int code = QApplication::exec();
    qCInfo(lcMain) << "Main event loop exited with code" << code;
    qCInfo(lcMain) << "Performing final cleanup";
    qCInfo(lcMain) << "Application shutdown complete";
    return code;
}
