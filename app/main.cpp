// The process entry: log and crash handler first, then one primary instance
// per user. Until the main controller and the screens exist, the primary
// reports its version and the plan day and keeps running until it is told
// to quit.
#include "app/ControllerTranslations.h"
#include "app/commands/CliCommandHandler.h"
#include "app/commands/QuitHandler.h"
#include "app/LogFile.h"
#include "app/SettingsAccess.h"
#include "app/SingleInstanceGuard.h"
#include "app/StartupSteps.h"
#include "plans/list/PlanEdits.h"
#include "plans/list/PlanList.h"
#include "platform/base/UtilsFunctions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {
// What the quit can reach until the main controller owns it.
class MainQuitEnvironment : public QuitEnvironment
{
public:
    QDateTime startTime() const override { return m_startTime; }
    void closeTopLevelWindows() override { QApplication::closeAllWindows(); }

private:
    QDateTime m_startTime = QDateTime::currentDateTimeUtc();
};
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

    // The plan list, its edits, the command handler and the quit, until the
    // main controller owns them.
    PlanList plans;
    PlanEdits edits(&plans);
    CliCommandHandler commands(&plans, &edits);
    MainQuitEnvironment quitEnvironment;
    QuitHandler quit(&plans, &quitEnvironment);
    plans.loadPlans();

    QObject::connect(&guard, &SingleInstanceGuard::receivedMessage, &commands, &CliCommandHandler::handleInstanceMessage,
                     Qt::DirectConnection);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &quit, &QuitHandler::onAboutToQuit);
    QTimer::singleShot(0, &app, [cliLaunch, command, &commands]() {
        if (cliLaunch && !command.isEmpty())
            StartupSteps::printOwnCliReply(commands.handleCliCommand(command));
    });
    // Logout, shutdown and Ctrl+C end the run in order, as a forced quit.
    installTerminationQuit([&quit](int signalNumber) {
        const char *name = signalNumber == SIGTERM ? "SIGTERM" : "SIGINT";
        qCInfo(lcMain) << "Forced quit requested by signal" << name;
        quit.requestShutdownApp(QStringLiteral("Received ") + QLatin1String(name), true);
    });
    QApplication::setQuitOnLastWindowClosed(false);

    // Printed once a termination signal would end the run in order.
    UtilsFunctions *clock = UtilsFunctions::instance(false);
    std::fprintf(stdout, "Zelmora %s\nPlan day: %s\n", qPrintable(QCoreApplication::applicationVersion()),
                 qPrintable(clock->getTodayWithOffset().toString(Qt::ISODate)));
    std::fflush(stdout);

    qCInfo(lcMain) << "Initialization complete, entering main event loop";
    const int code = QApplication::exec();
    qCInfo(lcMain) << "Main event loop exited with code" << code;
    qCInfo(lcMain) << "Performing final cleanup";
    qCInfo(lcMain) << "Application shutdown complete";
    return code;
}
