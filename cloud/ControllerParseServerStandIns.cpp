// Members whose requests arrive with activity and event upload, devices and
// accountability partners. Until then they send nothing and answer as an
// account without cloud data, so the program's callers are wired to the real
// client already.
#include "cloud/ControllerParseServer.h"

#include <QTimer>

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
