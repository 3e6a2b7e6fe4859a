// The uploader's side of suggested plan changes: the checks of a request,
// the challenge of a protected plan, the applied marks in the report.
#include "coach/AnonymousUploader.h"
#include "coach/CoachPlanChanges.h"
#include "coach/CoachPlanHost.h"
#include "coach/CoachWords.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"

QVariantMap AnonymousUploader::getActionChallenge(int actionIndex)
{
    const QJsonArray actions = currentActions();
    if (actionIndex < 0 || actionIndex >= actions.size() || !m_planHost)
        return {{QStringLiteral("type"), QString()}};
    const QJsonObject action = actions.at(actionIndex).toObject();
    const Plan *plan = m_planHost->findPlanByName(action.value(QStringLiteral("planName")).toString());
    if (!plan || action.value(QStringLiteral("action")).toString() != QLatin1String("edit"))
        return {{QStringLiteral("type"), QString()}};
    const PlanProtectionHandler *protection = CoachPlanChanges::guardingProtection(plan);
    if (!protection || !CoachPlanChanges::weakens(plan, action.value(QStringLiteral("changes")).toObject()))
        return {{QStringLiteral("type"), QString()}};
    QVariantMap out{{QStringLiteral("type"), CoachWords::protectionWord(protection, QString())}};
    if (protection->type() == protectionType::Random) {
        const QString text = protection->checkProtection();
        m_challenges.insert(actionIndex, text);
        out.insert(QStringLiteral("challenge"), text);
    }
    return out;
}

void AnonymousUploader::applyAction(int actionIndex, const QString &answer)
{
    const QJsonArray actions = currentActions();
    if (actionIndex < 0 || actionIndex >= actions.size()) {
        emit actionError(actionIndex, tr("Invalid action index"));
        return;
    }
    if (m_applied.contains(actionIndex)) {
        emit actionError(actionIndex, tr("Already applied"));
        return;
    }
    const QJsonObject action = actions.at(actionIndex).toObject();
    if (action.value(QStringLiteral("planName")).toString().isEmpty()) {
        emit actionError(actionIndex, tr("Action has no plan name"));
        return;
    }

    // The answer counts once, for this action, against its plan's own challenge.
    bool met = false;
    if (m_planHost) {
        if (const Plan *plan = m_planHost->findPlanByName(action.value(QStringLiteral("planName")).toString())) {
            const PlanProtectionHandler *protection = CoachPlanChanges::guardingProtection(plan);
            if (!protection)
                met = true;
            else if (protection->type() == protectionType::Password)
                met = !answer.isEmpty() && answer == protection->password();
            else if (protection->type() == protectionType::Random)
                met = !answer.isEmpty() && answer == m_challenges.value(actionIndex);
        }
    }
    m_challenges.remove(actionIndex);
    m_challengeMetIndex = met ? actionIndex : -1;
    emit applyActionRequested(actionIndex, action);
    m_challengeMetIndex = -1;
}

QString AnonymousUploader::getActionPreview(int actionIndex) const
{
    const QJsonArray actions = currentActions();
    if (actionIndex < 0 || actionIndex >= actions.size() || !m_planHost)
        return QString();
    return CoachPlanChanges::preview(*m_planHost, actions.at(actionIndex).toObject());
}

void AnonymousUploader::markActionApplied(int actionIndex)
{
    m_applied.insert(actionIndex);
    if (m_currentIndex < 0 || m_currentIndex >= m_reports.size())
        return;
    QList<int> indexes = m_applied.values();
    std::sort(indexes.begin(), indexes.end());
    QJsonArray applied;
    for (int index : std::as_const(indexes))
        applied.append(index);
    QJsonObject record = m_reports.at(m_currentIndex).toObject();
    record.insert(QStringLiteral("appliedActions"), applied);
    record.insert(QStringLiteral("appliedActionsSynced"), false);
    m_reports.replace(m_currentIndex, record);
    saveReports();
    const QString reportId = record.value(QStringLiteral("reportId")).toString();
    if (!reportId.isEmpty())
        sendAppliedActions(reportId, applied);
}

void AnonymousUploader::testCreateAction()
{
    if (!m_devMode || m_currentIndex < 0 || m_currentIndex >= m_reports.size())
        return;
    const QJsonArray weekday{QStringLiteral("21:00-23:00")};
    const QJsonObject action{
        {QStringLiteral("planName"), QStringLiteral("Test Evening Wind-Down")},
        {QStringLiteral("action"), QStringLiteral("create")},
        {QStringLiteral("summary"), QStringLiteral("Block distracting sites 9-11pm on weeknights")},
        {QStringLiteral("changes"),
         QJsonObject{{QStringLiteral("blockingType"), QStringLiteral("BlockTargets")},
                     {QStringLiteral("ruleType"), QStringLiteral("JustBlock")},
                     {QStringLiteral("schedule.style"), QStringLiteral("Weekly")},
                     {QStringLiteral("weeklySchedule"),
                      QJsonObject{{QStringLiteral("Mon"), weekday}, {QStringLiteral("Tue"), weekday},
                                  {QStringLiteral("Wed"), weekday}, {QStringLiteral("Thu"), weekday},
                                  {QStringLiteral("Fri"), weekday}}},
                     {QStringLiteral("blockedWebsites"),
                      QJsonArray{QStringLiteral("reddit.com"), QStringLiteral("youtube.com"), QStringLiteral("twitter.com")}},
                     {QStringLiteral("blockedApps"), QJsonArray{QStringLiteral("Steam")}}}}};
    QJsonObject record = m_reports.at(m_currentIndex).toObject();
    QJsonArray list = record.value(QStringLiteral("actions")).toArray();
    list.append(action);
    record.insert(QStringLiteral("actions"), list);
    m_reports.replace(m_currentIndex, record);
    saveReports();
    emit insightTextChanged();
}
