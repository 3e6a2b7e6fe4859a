#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcCli)

class PlanEdits;
class PlanList;
#include <QLocalSocket>

// The primary's side of the command line: carries out one command object on
// the plan list and answers with a reply object, and the two stop operations
// that other parts use too. The main controller owns one. GUI thread only.
class CliCommandHandler : public QObject
{
    Q_OBJECT

public:
    CliCommandHandler(PlanList *list, PlanEdits *edits, QObject *parent = nullptr);

    QJsonObject handleCliCommand(const QJsonObject &command);
    // The same, answered through reply: a command that changed a plan only
    // once the change is on disk, and as a failure when it could not be saved.
    void handleCliCommand(const QJsonObject &command, std::function<void(const QJsonObject &reply)> reply);
    QJsonArray listPlansJson() const;
    void stopPlans(const QString &reason = QString());
    void stopPlansByName(const QStringList &names, const QString &reason = QString());

    // One message from a secondary: a command is answered on the socket; any
    // other message is a plain second start. Returns true for a command.
    bool handleInstanceMessage(const QByteArray &message, QLocalSocket *socket);

    // The longest --time in minutes: its seconds must fit the schedule's int.
    static constexpr qint64 kMaxMinutes = 0x7fffffff / 60;

signals:
    void secondaryInstanceDetected();

private:
    void publishChange(class Plan *plan);

    // Set by a command that changed a plan.
    bool m_changedPlan = false;

    PlanList *m_list;
    PlanEdits *m_edits;
};
