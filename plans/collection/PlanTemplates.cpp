#include "PlanTemplates.h"

#include "CloudPlanClient.h"
#include "PlanListAccess.h"

#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "model/PlanStrings.h"

#include <QElapsedTimer>

Q_LOGGING_CATEGORY(lcPlanTemplates, "zelmora.plans.collection.plantemplates")

namespace {

// The full set of list operations over one of the two member lists.
QQmlListProperty<PlanTemplate> listProperty(QObject *object, QList<PlanTemplate *> *list, const char *logLine)
{
    qCDebug(lcPlanTemplates) << logLine;
    return QQmlListProperty<PlanTemplate>(object, list);
}

} // namespace

PlanTemplates::PlanTemplates(PlanListAccess *list, CloudPlanClient *client, QObject *owner)
    : QObject(owner), m_list(list), m_client(client ? client : CloudPlanClient::none()), m_owner(owner)
{
}

void PlanTemplates::setClient(CloudPlanClient *client)
{
    m_client = client ? client : CloudPlanClient::none();
}

QQmlListProperty<PlanTemplate> PlanTemplates::planTemplatesProperty()
{
    return listProperty(m_owner, &m_planTemplates, "planTemplates: +-");
}

QQmlListProperty<PlanTemplate> PlanTemplates::communityPlanTemplatesProperty()
{
    return listProperty(m_owner, &m_communityPlanTemplates, "communityPlanTemplates: +-");
}

void PlanTemplates::requestTemplates()
{
    QElapsedTimer timer;
    timer.start();
    if (m_client->loggedIn() == CloudPlanClient::LoggedOut) {
        emit planTemplatesReady();
    } else {
        m_client->requestStandardTemplateData();
        m_client->requestCommunityTemplateData();
    }
    PlanEventRecorder::instance()->saveEvent(QStringLiteral("View Template Library"), QString(), nullptr, QString(),
                                             QString(), QString(), QString());
    qCDebug(lcPlanTemplates) << "requestTemplates elapsed time:" << timer.elapsed() << "ms";
}

void PlanTemplates::replaceFromServer(const QList<QPointer<Plan>> &plans, QList<PlanTemplate *> &target,
                                      const char *loadWord, const char *appendWord)
{
    if (plans.isEmpty())
        return;
    qCInfo(lcPlanTemplates) << "Loading" << plans.size() << loadWord;
    // Dropped templates stay children of the owner: an open library window may still show them.
    target.clear();
    for (const QPointer<Plan> &plan : plans) {
        if (!plan)
            continue;
        qCInfo(lcPlanTemplates) << appendWord << plan->name();
        target.append(new PlanTemplate(plan->name(), plan->description(), plan->planData(true), m_owner));
    }
}

void PlanTemplates::onTemplateDataReady()
{
    replaceFromServer(m_client->standardTemplates(), m_planTemplates, "standard templates from server",
                      "Appending standard plan template");
    replaceFromServer(m_client->communityTemplates(), m_communityPlanTemplates, "community templates from server",
                      "Appending community plan template");
    emit planTemplatesReady();
}

void PlanTemplates::importTemplate(int index, bool isCommunity)
{
    QElapsedTimer timer;
    timer.start();
    if (!m_list->canAddPlan())
        return;
    const QList<PlanTemplate *> &templates = isCommunity ? m_communityPlanTemplates : m_planTemplates;
    if (index < 0 || index >= templates.size() || !templates.at(index)) {
        qCWarning(lcPlanTemplates) << "void WindowControllerMain::importTemplate(int, bool)"
                                   << (isCommunity ? "Invalid index for community templates:"
                                                   : "Invalid index for standard templates:")
                                   << index;
        return;
    }
    QPointer<Plan> plan = PlanStrings::createPlanFromString(templates.at(index)->data(), m_list->planParent(), true);
    if (!plan)
        return;
    TargetListHandler::upgradeDefaultMatchTypes(plan->websitesHandler());
    TargetListHandler::upgradeDefaultMatchTypes(plan->applicationsHandler());
    m_list->handleDuplicatePlan(plan);
    m_list->commitPlanChange(plan.data());
    PlanEventRecorder::instance()->saveEvent(QStringLiteral("Import template plan"),
                                             isCommunity ? QStringLiteral("Community") : QStringLiteral("Standard"),
                                             plan.data(), QString(), QString(), QString(), QString());
    qCDebug(lcPlanTemplates) << "importTemplate elapsed time:" << timer.elapsed() << "ms";
}

void PlanTemplates::importAllDefaultTemplates()
{
    for (int i = 0; i < m_planTemplates.size(); ++i)
        importTemplate(i, false);
}
