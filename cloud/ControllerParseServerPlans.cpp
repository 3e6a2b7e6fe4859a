// Plan upload: the whole plan, its status alone and its deletion, each after
// a lookup of the plan's object by plan id and account, and the server's
// update times of this computer's own uploads.
#include "cloud/ControllerParseServer.h"

#include "cloud/CloudPlanPoll.h"
#include "model/Plan.h"
#include "model/PlanCloudObject.h"
#include "store/settings/SettingsManager.h"

#include <QTimer>

namespace {

QString planName(const Plan *plan)
{
    return plan ? plan->name() : QString();
}

} // namespace

Plan *ControllerParseServer::cloudCopy(const QString &uuid) const
{
    for (const QPointer<Plan> &copy : m_cloudPlans)
        if (copy && copy->uuid() == uuid)
            return copy.data();
    return nullptr;
}

void ControllerParseServer::markPendingSave(const QString &uuid)
{
    Plan *copy = cloudCopy(uuid);
    if (!copy)
        return;
    copy->setPendingCloudSave(true);
    qCDebug(lcCloud) << "Marking plan" << uuid << "as pending save.";
}

bool ControllerParseServer::saveCloudPlan(Plan *plan)
{
    if (m_loggedIn != LoggedIn)
        return false;
    qCDebug(lcCloud) << "ControllerParseServer::saveCloudPlan for" << planName(plan);
    if (!plan) {
        qCWarning(lcCloud) << "Cannot save null plan";
        return false;
    }
    if (m_userObjectId.isEmpty()) {
        qCCritical(lcCloud) << "User object ID cannot be empty";
        return false;
    }
    markPendingSave(plan->uuid());
    return readPlanObjectId(plan, CreatePlan);
}

bool ControllerParseServer::updatePlanStatus(Plan *plan)
{
    if (m_loggedIn != LoggedIn || !plan)
        return false;
    qCDebug(lcCloud) << "updatePlanStatus" << plan->name() << int(plan->planStatus());
    markPendingSave(plan->uuid());
    if (deviceObjectId().isEmpty()) {
        qCCritical(lcCloud) << "Device object ID cannot be empty";
        return false;
    }
    if (m_userObjectId.isEmpty()) {
        qCCritical(lcCloud) << "User object ID cannot be empty";
        return false;
    }
    return readPlanObjectId(plan, UpdatePlanStatus);
}

bool ControllerParseServer::deleteCloudPlan(Plan *plan)
{
    if (m_loggedIn != LoggedIn) {
        qCCritical(lcCloud) << "Delete Cloud Plan skipped. Enterprise Mode:" << false << "Logged in:" << m_loggedIn;
        return false;
    }
    if (!plan) {
        qCCritical(lcCloud) << "Cloud plan to delete is null.";
        return false;
    }
    qCInfo(lcCloud) << "deleteCloudPlan" << plan->name() << plan->uuid();
    if (m_userObjectId.isEmpty()) {
        qCCritical(lcCloud) << "User object ID cannot be empty";
        return false;
    }
    if (deviceObjectId().isEmpty()) {
        qCCritical(lcCloud) << "Device object ID cannot be empty";
        return false;
    }
    const int index = cloudPlanIndexById(plan->uuid());
    if (index < 0) {
        qCCritical(lcCloud) << "Cloud plan has invalid index:" << index;
        return false;
    }
    qCDebug(lcCloud) << "Removing cloud plan at index" << index;
    const QPointer<Plan> copy = m_cloudPlans.takeAt(index);
    // The copy is the client's own (the plan list keeps plans of its own).
    if (copy && copy != plan)
        copy->deleteLater();
    qCDebug(lcCloud) << "Cloud plan removed.";
    qCDebug(lcCloud) << "Removing from updatedAtMap...";
    m_updatedAtMap.remove(plan->uuid());
    qCDebug(lcCloud) << "Removed from updatedAtMap.";
    qCDebug(lcCloud) << "Next request set to DeletePlan.";
    qCDebug(lcCloud) << "Reading Plan ObjectId...";
    const bool sent = readPlanObjectId(plan, DeletePlan);
    qCDebug(lcCloud) << "Plan ObjectId read.";
    if (copy && copy == plan)
        copy->deleteLater();
    return sent;
}

int ControllerParseServer::deleteCloudPlanByUuid(const QString &uuid)
{
    if (m_loggedIn != LoggedIn || !m_plansLoaded)
        return 0;
    const int index = cloudPlanIndexById(uuid);
    if (index < 0) {
        qCWarning(lcCloud) << "deleteCloudPlanByUuid: plan not found in cloud cache:" << uuid;
        return 1;
    }
    return deleteCloudPlan(m_cloudPlans.at(index).data()) ? 2 : 0;
}

bool ControllerParseServer::readPlanObjectId(Plan *plan, RequestType nextRequestType)
{
    if (!plan)
        return false;
    const QJsonObject where{{QStringLiteral("planId"), plan->uuid()}, {QStringLiteral("user"), userPointer(m_userObjectId)}};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("where"), compactText(where));
    return sendQueryRequest(ReadPlanObjectId, query, plan, nextRequestType);
}

void ControllerParseServer::parsePlanObjectId(const QJsonObject &reply, Plan *plan, RequestType nextRequestType)
{
    m_currentObjectId.clear();
    const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
    QString id;
    RequestType next = nextRequestType;
    if (results.size() > 1) {
        qCWarning(lcCloud) << results.size() << "plans with same ID, removing last duplicate";
        id = results.last().toObject().value(QStringLiteral("objectId")).toString();
        next = DeletePlan;
    } else if (!results.isEmpty()) {
        id = results.first().toObject().value(QStringLiteral("objectId")).toString();
    }
    qCDebug(lcCloud) << "Plan Object ID" << id;

    switch (next) {
    case DeletePlan:
        if (id.isEmpty()) {
            qCCritical(lcCloud) << "Cannot delete plan (no object ID)" << planName(plan);
            return;
        }
        m_currentObjectId = id;
        ++m_pendingPlanDeletes;
        if (!sendPayloadRequest(DeletePlan, QJsonObject()))
            releasePendingCount(DeletePlan);
        return;
    case UpdatePlanStatus:
        if (id.isEmpty() || !plan) {
            qCCritical(lcCloud) << "Cannot update plan status";
            return;
        }
        m_currentObjectId = id;
        sendPayloadRequest(UpdatePlanStatus, PlanCloudObject::statusObject(*plan), nullptr, plan);
        return;
    case CreatePlan:
        m_currentObjectId = id;
        createOrUpdatePlan(plan, id.isEmpty());
        return;
    default:
        return;
    }
}

bool ControllerParseServer::createOrUpdatePlan(Plan *plan, bool create)
{
    if (m_loggedIn != LoggedIn)
        return false;
    if (!plan) {
        qCWarning(lcCloud) << "Cannot save null plan";
        return false;
    }
    qCInfo(lcCloud) << (create ? "Creating plan on server" : "Updating plan on server") << plan->name();
    const QJsonObject body = PlanCloudObject::planObject(*plan, userPointer(m_userObjectId),
                                                         devicePointer(deviceObjectId()), m_userIsActive);
    return sendPayloadRequest(create ? CreatePlan : UpdatePlan, body, nullptr, plan);
}

bool ControllerParseServer::readPlanUpdatedAt(Plan *plan)
{
    qCDebug(lcCloud) << "readPlanUpdatedAt";
    if (!plan)
        return false;
    const QJsonObject where{{QStringLiteral("planId"), plan->uuid()}, {QStringLiteral("user"), userPointer(m_userObjectId)}};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("where"), compactText(where));
    return sendQueryRequest(ReadPlanUpdatedAt, query, plan);
}

void ControllerParseServer::recordPlanUpdateTime(const QJsonObject &reply, Plan *plan)
{
    if (!plan)
        return;
    if (reply.contains(QStringLiteral("updatedAt"))) {
        parsePlanUpdatedAt(reply, plan);
        return;
    }
    // A create answers with the id and the creation time only.
    ++m_pendingUpdatedAtReads;
    if (!readPlanUpdatedAt(plan))
        releasePendingCount(ReadPlanUpdatedAt);
}

void ControllerParseServer::parsePlanUpdatedAt(const QJsonObject &reply, Plan *plan)
{
    if (!plan) {
        qCWarning(lcCloud) << "parsePlanUpdatedAt: plan pointer is NULL";
        return;
    }
    qCDebug(lcCloud) << "parsePlanUpdatedAt" << plan->name();
    QString text;
    if (reply.contains(QStringLiteral("updatedAt"))) {
        text = reply.value(QStringLiteral("updatedAt")).toString();
    } else {
        const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
        if (results.size() != 1) {
            qCWarning(lcCloud).noquote() << "parsePlanUpdatedAt: cannot parse updatedAt (results array must have only one item)"
                                         << compactText(reply);
            return;
        }
        text = results.first().toObject().value(QStringLiteral("updatedAt")).toString();
    }
    const QDateTime updated = QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
    if (!updated.isValid()) {
        qCWarning(lcCloud).noquote() << "Plan updatedAt is invalid" << plan->name() << plan->uuid() << compactText(reply);
        return;
    }
    m_updatedAtMap.insert(plan->uuid(), updated);
    qCDebug(lcCloud) << "Processed plan updatedAt" << plan->name() << plan->uuid() << updated;
    if (Plan *copy = cloudCopy(plan->uuid())) {
        copy->setPendingCloudSave(false);
        qCDebug(lcCloud) << "Cleared pendingCloudSave flag for plan:" << plan->name();
    }
}

void ControllerParseServer::loadUpdatedAtMap()
{
    m_updatedAtMap = SettingsManager::instance()->load(SettingsManager::PARSE_SERVER_UPDATED_AT_MAP).toHash();
}

void ControllerParseServer::saveUpdatedAtMap()
{
    qCInfo(lcCloud) << "ControllerParseServer::saveUpdatedAtMap()";
    SettingsManager::instance()->save(SettingsManager::PARSE_SERVER_UPDATED_AT_MAP, m_updatedAtMap);
}

bool ControllerParseServer::processPlanReply(const Request &request, const QJsonObject &body)
{
    Plan *plan = request.plan.data();
    switch (request.type) {
    case CreatePlan:
    case UpdatePlan:
        qCInfo(lcCloud).noquote() << (request.type == CreatePlan ? "Created plan on server" : "Updated plan on server")
                                  << planName(plan) << compactText(body);
        if (plan)
            plan->setSavedToCloud(true);
        emit requestSuccess(request.type);
        recordPlanUpdateTime(body, plan);
        return true;
    case UpdatePlanStatus:
        qCInfo(lcCloud).noquote() << "Update plan status" << compactText(body);
        emit requestSuccess(UpdatePlanStatus);
        recordPlanUpdateTime(body, plan);
        return true;
    case ReadPlanObjectId:
        qCDebug(lcCloud) << "Read Plan Object ID";
        // Without a results list the account's objects are unknown: a save
        // would create a second object of the plan.
        if (!body.value(QStringLiteral("results")).isArray()) {
            qCWarning(lcCloud) << "Plan lookup reply without a results list";
            return false;
        }
        parsePlanObjectId(body, plan, request.nextRequestType);
        return true;
    case ReadPlanUpdatedAt:
        parsePlanUpdatedAt(body, plan);
        releasePendingCount(ReadPlanUpdatedAt);
        return true;
    case LoadAllPlans:
        return m_poll->finishPlanPage(body);
    default:
        return false;
    }
}

int ControllerParseServer::cloudPlanIndexById(const QString &planId) const
{
    qCDebug(lcCloud) << "Searching for cloud plan id" << planId;
    for (int i = 0; i < m_cloudPlans.size(); ++i) {
        const Plan *copy = m_cloudPlans.at(i).data();
        if (!copy) {
            qCCritical(lcCloud) << "Cloud plan at index" << i << "is null.";
            continue;
        }
        if (copy->uuid() == planId) {
            qCDebug(lcCloud) << "Found cloud plan at index" << i;
            return i;
        }
    }
    qCWarning(lcCloud) << "Plan ID" << planId << "not found in m_cloudPlans.";
    return -1;
}
