#include "app/commands/QuitHandler.h"

#include "plans/list/PlanList.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcQuit, "zelmora.app.commands.quithandler")

void QuitEnvironment::showRefusal(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, appDisplayName(), message, QMessageBox::Ok);
    box.exec();
}

QuitHandler::QuitHandler(PlanList *plans, QuitEnvironment *environment, QObject *parent)
    : QObject(parent), m_plans(plans), m_environment(environment)
{
}

QStringList QuitHandler::serviceStopArguments()
{
    return {QStringLiteral("--user"), QStringLiteral("--no-block"), QStringLiteral("stop"), QStringLiteral("zelmora.service")};
}

void QuitHandler::stopUserService()
{
    // --no-block: the unit may be this very process; the stop must not wait on us.
    QProcess process;
    process.start(QStringLiteral("systemctl"), serviceStopArguments());
    if (process.waitForStarted(5000))
        process.waitForFinished(30000);
}

void QuitHandler::requestShutdownApp(const QString &reason, bool forced)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const QString name = m_environment->appDisplayName();
    const char *forcedWord = forced ? "true" : "false";
    qCInfo(lcQuit).noquote() << QStringLiteral("Requesting shutdown of %1. Reason: %2. Forced: %3")
                                    .arg(name, reason, QLatin1String(forcedWord));

    const auto refuse = [this](const QString &message) {
        qCInfo(lcQuit).noquote() << message;
        m_environment->showRefusal(message);
    };
    if (m_environment->isParvenel() && m_environment->lockedMode() && !forced) {
        refuse(tr("You are not allowed to shutdown %1.").arg(name));
        return;
    }
    if (!forced) {
        if (m_environment->startTime().secsTo(QDateTime::currentDateTimeUtc()) <= 4) {
            refuse(tr("Cannot shutdown %1 as it's still loading.").arg(name));
            return;
        }
        for (Plan *plan : m_plans->items()) {
            if (!PlanStatusEnum::isStopped(plan->planStatus())) {
                refuse(tr("Cannot shutdown %1 unless all plans are disabled.").arg(name));
                return;
            }
        }
    }

    if (m_environment->hasCoachUploader() && !m_appStopRecorded) {
        const bool update = reason.contains(QLatin1String("Update"), Qt::CaseInsensitive);
        m_environment->saveAppEvent(QStringLiteral("app_stop"), update ? QStringLiteral("update") : QStringLiteral("user_exit"));
        m_appStopRecorded = true;
    }
    m_environment->closeActivitySessions(QStringLiteral("shutdown: ") + reason);
    m_environment->stopTimers();
    m_environment->hideTrayIcon();
    m_environment->saveSettings();
    m_plans->saveAllPlansToFile(false);
    m_environment->clearTimerWindows();

    qCInfo(lcQuit).noquote() << name + QStringLiteral(" is shutting down ######################")
                                << QCoreApplication::applicationVersion() << "######################"
                                << UtilsFunctions::instance()->getCurrentDateTimeLocal().toString(Qt::TextDate)
                                << "######################";
    qCDebug(lcQuit) << "void WindowControllerMain::requestShutdownApp(const QString&, bool)"
                    << "Elapsed time:" << elapsed.elapsed() << "ms" << "reason:" << reason << "forced:" << forcedWord;

    if (!QThreadPool::globalInstance()->waitForDone(5000))
        qCWarning(lcQuit) << "The plan save is still running after 5000 ms; quitting without it.";
    // Deliver the store's completion now, so a failed save is reported before the end.
    QCoreApplication::sendPostedEvents(SettingsManager::instance(), QEvent::MetaCall);

    // Last, once everything is saved: stopping the service may end this process.
    if (reason != QLatin1String("Update started"))
        m_serviceStop();

    m_environment->closeTopLevelWindows();
    emit shuttingDown();
    QCoreApplication::exit(0);
}

void QuitHandler::onAboutToQuit()
{
    qCInfo(lcQuit).noquote() << m_environment->appDisplayName() + QStringLiteral(" is about to quit ######################")
                                << QCoreApplication::applicationVersion() << "######################"
                                << UtilsFunctions::instance()->getCurrentDateTimeLocal().toString(Qt::TextDate)
                                << "######################";
    if (m_environment->hasCloudClient()) {
        m_environment->saveUpdatedAtMap();
        m_environment->closeActivitySessions(QStringLiteral("about to quit"));
    }
    if (m_environment->hasCoachUploader()) {
        if (!m_appStopRecorded) {
            m_environment->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("system_shutdown"));
            m_appStopRecorded = true;
        }
        m_environment->uploadOnShutdown();
    }
}
