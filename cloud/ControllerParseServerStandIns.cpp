// Members whose requests arrive with plan upload and polling, activity and
// event upload, devices, templates and accountability partners. Until then
// they send nothing and answer as an account without cloud data, so the
// program's callers are wired to the real client already.
#include "cloud/ControllerParseServer.h"

#include <QTimer>

bool ControllerParseServer::saveCloudPlan(Plan *plan)
{
    Q_UNUSED(plan)
    return false;
}

void ControllerParseServer::createOrUpdatePlan(Plan *plan, bool create)
{
    Q_UNUSED(plan) Q_UNUSED(create)
}

void ControllerParseServer::updatePlanStatus(Plan *plan)
{
    Q_UNUSED(plan)
}

bool ControllerParseServer::deleteCloudPlan(Plan *plan)
{
    Q_UNUSED(plan)
    return false;
}

int ControllerParseServer::deleteCloudPlanByUuid(const QString &uuid)
{
    Q_UNUSED(uuid)
    return 0; // as with no plan list received since sign-in: the queue waits
}

bool ControllerParseServer::submitToLibrary(Plan *plan)
{
    Q_UNUSED(plan)
    return false;
}

void ControllerParseServer::saveUpdatedAtMap() {}

void ControllerParseServer::loadUpdatedAtMap() {}

void ControllerParseServer::createLegacyDevice(const CloudDeviceInfo &device, bool readFirst)
{
    Q_UNUSED(device) Q_UNUSED(readFirst)
}

void ControllerParseServer::sendCachedActivities() {}

void ControllerParseServer::sendCachedActivity() {}

void ControllerParseServer::setupCache() {}

void ControllerParseServer::pushActivity(const ActivityInfo &activity)
{
    Q_UNUSED(activity)
}

void ControllerParseServer::popActivity() {}

void ControllerParseServer::requestPlanData() {}

void ControllerParseServer::setRefreshPlanInterval(int ms)
{
    if (ms <= 0 || ms == m_refreshPlansPeriodMs)
        return;
    m_refreshPlansPeriodMs = ms;
    if (m_refreshPlanTimer->isActive())
        startScaled(m_refreshPlanTimer, ms);
    else
        m_refreshPlanTimer->setInterval(ms);
    emit refreshPlansPeriodMsChanged(ms);
}

void ControllerParseServer::fetchPartners() {}

void ControllerParseServer::activateDelayedPartners() {}

void ControllerParseServer::restoreAllPendingApprovalRequests() {}

void ControllerParseServer::checkApprovalRequests() {}

void ControllerParseServer::requestStandardTemplateData() {}

void ControllerParseServer::requestCommunityTemplateData() {}

bool ControllerParseServer::isWorkingTime() const
{
    return true;
}

bool ControllerParseServer::isUserTracked(const QString &appName, const QString &website) const
{
    Q_UNUSED(appName) Q_UNUSED(website)
    return !m_corporateTargets;
}

void ControllerParseServer::recordActivity(const ActivityInfo &info, bool fromCache, bool cacheable)
{
    Q_UNUSED(info) Q_UNUSED(fromCache) Q_UNUSED(cacheable)
}

void ControllerParseServer::recordEvent(const EventInfo &event)
{
    Q_UNUSED(event)
}

bool ControllerParseServer::processLaterReply(const Request &request, const QJsonObject &body)
{
    Q_UNUSED(body)
    qCDebug(lcCloud) << "Reply of request kind" << int(request.type) << "acknowledged";
    return true;
}
