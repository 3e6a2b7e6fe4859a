#pragma once

#include "cloud/ControllerParseServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class Plan;

// The cloud client's plan poll: the account's plans fetched page by page at
// the refresh period and merged into the client's cloud copies. The client
// owns it and hands it the pages' replies; the client's poll members forward
// here. It works on the client's copies and update times, which the plan
// upload shares.
class CloudPlanPoll
{
public:
    explicit CloudPlanPoll(ControllerParseServer &server) : m_server(server) {}

    bool requestPlanData();
    void setRefreshPlanInterval(int ms);
    void parseAllPlans(const QJsonObject &reply);
    bool planListReceived() const { return m_planListReceived; }

    // A page's reply, and a page that failed.
    bool finishPlanPage(const QJsonObject &body);
    void pageFailed();

private:
    bool sendPlanPage(const QString &afterObjectId);
    void storeUpdatedAt(const QString &planId, const QDateTime &updated);
    void backfillSkipped(Plan *old, const QJsonObject &result, const QString &name);
    void commitCloudPlan(std::unique_ptr<Plan> fresh, int k, int &insertAt);
    void finishPlanMerge(qint64 elapsedMs);

    ControllerParseServer &m_server;
    bool m_planListReceived = false;
    bool m_planPollToggle = false;
    // The pages of the poll in flight; the merge runs on the whole list.
    bool m_planPollInFlight = false;
    QJsonArray m_planPages;
};
