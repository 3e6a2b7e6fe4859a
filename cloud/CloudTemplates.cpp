// Plan templates: the standard and community lists loaded from the backend,
// and a plan of the user's submitted to the library (created the first time,
// updated in place after that).
#include "cloud/CloudTemplates.h"

#include "model/Plan.h"
#include "model/PlanCloudObject.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

using Server = ControllerParseServer;

QUrlQuery templateWhereQuery(const QJsonObject &where)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("where"), ControllerParseServer::compactText(where));
    return query;
}

} // namespace

bool CloudTemplates::requestStandardTemplateData()
{
    if (m_server.loggedIn() == Server::LoggedOut) {
        qCWarning(lcCloud) << "requestStandardTemplateData: not logged in!";
        return false;
    }
    qCInfo(lcCloud) << "Request Standard Template Data";
    return m_server.sendQueryRequest(Server::LoadStandardTemplates,
                                     templateWhereQuery({{QStringLiteral("published"), true}}));
}

bool CloudTemplates::requestCommunityTemplateData()
{
    if (m_server.loggedIn() == Server::LoggedOut) {
        qCWarning(lcCloud) << "requestCommunityTemplateData: not logged in!";
        return false;
    }
    qCInfo(lcCloud) << "Request Community Template Data";
    QUrlQuery query = templateWhereQuery({{QStringLiteral("community"), true}});
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1000"));
    return m_server.sendQueryRequest(Server::LoadCommunityTemplates, query);
}

bool CloudTemplates::submitToLibrary(Plan *plan)
{
    if (m_server.loggedIn() != Server::LoggedIn || !plan)
        return false;
    qCDebug(lcCloud) << "ControllerParseServer::submitToLibrary";
    if (m_server.userObjectId().isEmpty()) {
        qCCritical(lcCloud) << "User object ID cannot be empty";
        return false;
    }
    return readTemplateObjectId(plan, Server::CreateTemplate);
}

bool CloudTemplates::readTemplateObjectId(Plan *plan, RequestType nextRequestType)
{
    if (!plan)
        return false;
    const QJsonObject where{{QStringLiteral("planId"), plan->uuid()},
                            {QStringLiteral("user"), Server::userPointer(m_server.userObjectId())}};
    return m_server.sendQueryRequest(Server::ReadTemplateObjectId, templateWhereQuery(where), plan, nextRequestType);
}

void CloudTemplates::parseTemplateObjectId(const QJsonObject &reply, Plan *plan, RequestType nextRequestType)
{
    qCDebug(lcCloud) << "parseTemplateObjectId";
    m_templateObjectId.clear();
    const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
    if (results.size() > 1)
        qCCritical(lcCloud) << results.size() << "multiple template received";
    else if (!results.isEmpty())
        m_templateObjectId = results.first().toObject().value(QStringLiteral("objectId")).toString();
    qCInfo(lcCloud) << "Template Object ID" << m_templateObjectId;
    if (nextRequestType == Server::CreateTemplate && plan)
        createOrUpdateTemplate(plan, m_templateObjectId.isEmpty());
}

bool CloudTemplates::createOrUpdateTemplate(Plan *plan, bool create)
{
    qCInfo(lcCloud) << "createOrUpdateTemplate";
    if (m_server.loggedIn() != Server::LoggedIn)
        return false;
    if (!plan) {
        qCWarning(lcCloud) << "Cannot save null template";
        return false;
    }
    qCInfo(lcCloud) << (create ? "Creating template on server" : "Updating template on server") << plan->name();
    return m_server.sendPayloadRequest(create ? Server::CreateTemplate : Server::UpdateTemplate,
                                       PlanCloudObject::templateObject(*plan, Server::userPointer(m_server.userObjectId())),
                                       nullptr, plan);
}

void CloudTemplates::parseTemplatesFromPayload(const QJsonObject &reply, QList<QPointer<Plan>> &list)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
    const int n = int(results.size());
    for (const QPointer<Plan> &plan : std::as_const(list))
        if (plan)
            plan->deleteLater();
    list.clear();
    qCInfo(lcCloud) << "Received" << n << "templates from server";
    if (n < 1)
        qCInfo(lcCloud) << "No plan templates received.";
    for (int k = 1; k <= n; ++k) {
        auto *plan = new Plan();
        qCDebug(lcCloud) << "Parse template number" << k;
        const QJsonObject element = results.at(k - 1).toObject();
        if (element.isEmpty()) {
            qCCritical(lcCloud) << "Got empty object from results";
            delete plan;
            continue;
        }
        PlanCloudObject::readTemplate(*plan, element);
        qCDebug(lcCloud) << "Inserting plan template ID" << element.value(QStringLiteral("planId")).toString();
        list.append(plan);
    }
    emit m_server.templateDataReady();
    qCInfo(lcCloud).noquote() << QTime::currentTime().toString(QStringLiteral("hh:mm:ss zzz"))
                              << QStringLiteral("Parsed All Templates in %1ms").arg(elapsed.elapsed());
}

bool CloudTemplates::processTemplateReply(const Server::Request &request, const QJsonObject &body)
{
    // Without a results list the reply is a failure: a list keeps what it
    // holds, and a submission does not create a second template.
    if (!body.value(QStringLiteral("results")).isArray()) {
        qCWarning(lcCloud) << "Template reply without a results list";
        return false;
    }
    switch (request.type) {
    case Server::ReadTemplateObjectId:
        qCDebug(lcCloud) << "Read Template Object ID";
        parseTemplateObjectId(body, request.plan.data(), request.nextRequestType);
        return true;
    case Server::LoadStandardTemplates:
        emit m_server.requestSuccess(Server::LoadStandardTemplates);
        parseTemplatesFromPayload(body, m_standardTemplates);
        return true;
    case Server::LoadCommunityTemplates:
        emit m_server.requestSuccess(Server::LoadCommunityTemplates);
        parseTemplatesFromPayload(body, m_communityTemplates);
        return true;
    default:
        return false;
    }
}
