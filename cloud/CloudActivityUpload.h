#pragma once

#include "cloud/ControllerParseServer.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class ActivityQueue;

// The cloud client's activity and event upload with the offline queue of
// failed activity creates (cache.db) and its drain. The client owns it, sends
// its requests and hands it their replies and failures; the client's
// activity members forward here.
class CloudActivityUpload
{
public:
    using ActivityInfo = ControllerParseServer::ActivityInfo;
    using EventInfo = ControllerParseServer::EventInfo;

    explicit CloudActivityUpload(ControllerParseServer &server);
    ~CloudActivityUpload();

    bool recordActivity(ActivityInfo info, bool fromCache, bool cacheable);
    bool recordEvent(EventInfo event);
    void setupCache();
    bool pushActivity(const ActivityInfo &activity);
    bool peekActivity(ActivityInfo &activity);
    bool popActivity();
    int cachedActivityCount() const;
    void sendCachedActivities();
    void sendCachedActivity();
    ActivityQueue *activityQueue() const { return m_activityQueue.get(); }

    // The reply to an activity create, and the end of a queued row's send.
    bool processActivityReply(const ControllerParseServer::Request &request, const QJsonObject &body);
    void cachedActivitySent();
    void cachedActivityFailed(int httpStatus);

private:
    // The account of an upload: its name and pointers, or the anonymised id.
    void insertIdentity(QJsonObject &body, bool identifiable, const QString &name = QString(),
                        const QString &userId = QString(), const QString &deviceId = QString()) const;

    ControllerParseServer &m_server;
    std::unique_ptr<ActivityQueue> m_activityQueue;
};
