#include "app/commands/CliCommandHandler.h"

#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "plans/list/PasswordAttempts.h"
#include "plans/list/PlanEdits.h"
#include "plans/list/PlanList.h"
#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QPointer>

Q_LOGGING_CATEGORY(lcCli, "zelmora.app.commands.clicommandhandler")

namespace {
QJsonObject failure(const QString &error, int exitCode)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}, {QStringLiteral("exit"), exitCode}};
}

// The program as the user started it, for the hints that show a command.
QString programName()
{
    const QString name = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    return name.isEmpty() ? QStringLiteral("Zelmora") : name;
}

QJsonObject success(const QString &message)
{
    return {{QStringLiteral("ok"), true}, {QStringLiteral("message"), message}};
}
} // namespace

CliCommandHandler::CliCommandHandler(PlanList *list, PlanEdits *edits, QObject *parent)
    : QObject(parent), m_list(list), m_edits(edits)
{
}

QJsonArray CliCommandHandler::listPlansJson() const
{
    QJsonArray plans;
    for (Plan *plan : m_list->items()) {
        plans.append(QJsonObject{{QStringLiteral("name"), plan->name()},
                                 {QStringLiteral("status"), Plan::planStatusToString(plan->planStatus())},
                                 {QStringLiteral("uuid"), plan->uuid()}});
    }
    return plans;
}

void CliCommandHandler::publishChange(Plan *plan)
{
    m_changedPlan = true;
    emit plan->changed();
    const int index = m_list->indexOf(plan);
    if (index >= 0) {
        m_list->hooks()->savePlanNumToCloud(index);
        m_list->announcePlanDataUpdated(index);
    }
}

void CliCommandHandler::handleCliCommand(const QJsonObject &command, std::function<void(const QJsonObject &)> reply)
{
    m_changedPlan = false;
    const QJsonObject result = handleCliCommand(command);
    if (!m_changedPlan) {
        reply(result);
        return;
    }
    m_list->savePlansNow([result, reply = std::move(reply)](bool ok) {
        if (ok) {
            reply(result);
            return;
        }
        qCCritical(lcCli) << "The change of the command could not be saved.";
        reply(failure(tr("%1, but the change could not be saved: settings.ini cannot be written.")
                          .arg(result.value(QStringLiteral("message")).toString()),
                      3));
    });
}

QJsonObject CliCommandHandler::handleCliCommand(const QJsonObject &command)
{
    const QString cmd = command.value(QStringLiteral("cmd")).toString();
    if (cmd == QLatin1String("list"))
        return {{QStringLiteral("ok"), true}, {QStringLiteral("plans"), listPlansJson()}};

    const QString planText = command.value(QStringLiteral("plan")).toString();
    if (planText.isEmpty())
        return failure(tr("No plan name specified"), 3);
    Plan *plan = m_list->findPlanByName(planText);
    if (!plan)
        return failure(tr("Plan not found: %1").arg(planText), 1);

    const QString name = plan->name();
    PlanScheduleHandler *schedule = plan->schedule();
    const bool quick = schedule->style() == scheduleStyle::Quick;
    const QString styleWord = PlanScheduleHandler::scheduleStyleToString(schedule->style());
    const bool hasTime = command.contains(QStringLiteral("time"));
    if (hasTime && !quick)
        return failure(tr("--time is only supported for Quick Timer plans (plan '%1' is %2).").arg(name, styleWord), 2);
    if (cmd == QLatin1String("restart") && !quick)
        return failure(tr("--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.")
                           .arg(name, styleWord),
                       2);

    // Checked before the minutes become seconds: a larger value would overflow.
    const qint64 minutes = hasTime ? command.value(QStringLiteral("time")).toInteger(0) : 0;
    if (minutes > kMaxMinutes)
        return failure(tr("Time must be at most %1 minutes.").arg(kMaxMinutes), 2);
    const int seconds = minutes > 0 ? int(minutes * 60) : 0;

    const auto start = [&]() -> QJsonObject {
        // The time is this run's: the plan keeps its own length.
        if (seconds > 0) {
            schedule->setQuickTimeForRun(seconds);
            schedule->setStartedNow();
        }
        if (!plan->updatePlanStatus(PlanStatusEnum::Active, false, QString()))
            return failure(tr("Failed to start plan '%1'").arg(name), 3);
        publishChange(plan);
        return success(tr("Plan '%1' started").arg(name));
    };

    if (cmd == QLatin1String("start")) {
        if (plan->planStatus() == PlanStatusEnum::Active)
            return success(tr("Plan '%1' is already active").arg(name));
        return start();
    }

    if (cmd == QLatin1String("stop")) {
        const PlanStatusEnum::Type status = plan->planStatus();
        if (status == PlanStatusEnum::Disabled)
            return success(tr("Plan '%1' is already stopped").arg(name));
        PlanProtectionHandler *protection = nullptr;
        if (status == PlanStatusEnum::Active || status == PlanStatusEnum::Paused || status == PlanStatusEnum::Break)
            protection = plan->protectionActive();
        else if (status == PlanStatusEnum::Standby || status == PlanStatusEnum::Idle)
            protection = plan->protectionStandby();
        if (protection) {
            switch (protection->type()) {
            case protectionType::Enforced:
                return failure(tr("Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.")
                                   .arg(name),
                               2);
            case protectionType::Random:
                return failure(tr("Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.").arg(name),
                               2);
            case protectionType::Password: {
                const QString password = command.value(QStringLiteral("password")).toString();
                if (password.isEmpty())
                    return failure(tr("Plan '%1' is password-protected. Use: %2 --stop \"%1\" --password \"your_password\"")
                                       .arg(name, programName()),
                                   2);
                // While the plan waits after a wrong password, no password is judged.
                PasswordAttempts *attempts = m_list->passwordAttempts();
                if (const int wait = attempts->secondsToWait(plan->uuid()); wait > 0)
                    return failure(tr("Too many wrong passwords for plan '%1'. Try again in %2 s.").arg(name).arg(wait), 2);
                if (password != protection->password()) {
                    attempts->refused(plan->uuid(), name);
                    return failure(tr("Incorrect password for plan '%1'.").arg(name), 2);
                }
                attempts->accepted(plan->uuid());
                break;
            }
            default:
                break;
            }
        }
        if (!plan->updatePlanStatus(PlanStatusEnum::Disabled, false, QStringLiteral("cli")))
            return failure(tr("Failed to stop plan '%1'").arg(name), 3);
        publishChange(plan);
        return success(tr("Plan '%1' stopped").arg(name));
    }

    if (cmd == QLatin1String("restart")) {
        if (plan->planStatus() != PlanStatusEnum::Active)
            return start();
        const int total = schedule->quickTimeTotal();
        const int left = schedule->quickTimeLeft();
        const bool extend = seconds > 0 ? seconds > left : left < total;
        if (!extend)
            return failure(tr("Time must be greater than current time remaining (%1:%2).")
                               .arg(left / 60)
                               .arg(left % 60, 2, 10, QLatin1Char('0')),
                           2);
        if (seconds > 0)
            schedule->setQuickTimeForRun(seconds);
        schedule->setStartedNow();
        // A forced update to the same status stamps statusChangedAt with the clock's now.
        plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
        m_changedPlan = true;
        m_edits->commitPlanChange(plan);
        PlanEventRecorder::instance()->savePlanEvent(QStringLiteral("extend"), plan, QString());
        return success(tr("Plan '%1' extended (%2 min)").arg(name).arg(schedule->quickTimeTotal() / 60));
    }

    return failure(tr("Unknown command: %1").arg(cmd), 3);
}

void CliCommandHandler::stopPlans(const QString &reason)
{
    if (reason.isEmpty())
        qCInfo(lcCli) << "Stopping all plans.";
    else
        qCInfo(lcCli) << "Stopping all plans." << "Reason: " << reason;
    for (Plan *plan : QList<Plan *>(m_list->items())) {
        if (plan->updatePlanStatus(PlanStatusEnum::Disabled, false, reason)) {
            emit plan->changed();
            m_list->hooks()->savePlanNumToCloud(m_list->planIndexById(plan->uuid()));
        }
    }
}

void CliCommandHandler::stopPlansByName(const QStringList &names, const QString &reason)
{
    if (reason.isEmpty())
        qCInfo(lcCli) << "Stopping plans by name:" << names;
    else
        qCInfo(lcCli) << "Stopping plans by name:" << names << "Reason: " << reason;
    for (Plan *plan : QList<Plan *>(m_list->items())) {
        if (!names.contains(plan->name()))
            continue;
        if (plan->updatePlanStatus(PlanStatusEnum::Disabled, false, reason)) {
            emit plan->changed();
            m_list->hooks()->savePlanNumToCloud(m_list->planIndexById(plan->uuid()));
        }
    }
}

bool CliCommandHandler::handleInstanceMessage(const QByteArray &message, QLocalSocket *socket)
{
    const QJsonDocument document = QJsonDocument::fromJson(message);
    if (document.isObject() && document.object().contains(QStringLiteral("cmd"))) {
        const QJsonObject command = document.object();
        // Only the command word: a --password never reaches the log.
        qCInfo(lcCli) << "CLI command received from secondary instance:" << command.value(QStringLiteral("cmd")).toString();
        handleCliCommand(command, [peer = QPointer<QLocalSocket>(socket)](const QJsonObject &reply) {
            if (peer && peer->state() == QLocalSocket::ConnectedState) {
                peer->write(QJsonDocument(reply).toJson(QJsonDocument::Compact));
                peer->flush();
                peer->disconnectFromServer();
            }
        });
        return true;
    }
    if (socket && socket->state() == QLocalSocket::ConnectedState)
        socket->disconnectFromServer();
    emit secondaryInstanceDetected();
    return false;
}
