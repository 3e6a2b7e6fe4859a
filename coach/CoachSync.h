#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class AnonymousUploader;

// What the user does with a report reaches the cloud: its rating, its read
// mark and its applied actions; and the coach context stays the same on
// every device of the anonymous identity. The coach owns it and forwards
// its members of the same names here; it works on the coach's reports and
// sends through the coach's connection.
class CoachSync
{
public:
    explicit CoachSync(AnonymousUploader &coach) : m_coach(coach) {}

    void submitFeedback(const QString &rating, const QString &comment);
    void sendFeedback(const QString &reportId, const QString &rating, const QString &comment);
    void markReportRead(const QString &reportId);
    void sendAppliedActions(const QString &reportId, const QJsonArray &appliedActions);
    void syncAllAppliedActions();
    void syncContextFromServer();
    void uploadContextToServer(const QString &context);
    // Marks synced the records whose applied actions are still the ones sent.
    void markActionsSynced(const QHash<QString, QJsonArray> &sent);
    // The context object of the identity: found gets the reply's first result
    // (empty when there is none); nothing is called on a network error.
    void queryContext(bool onlyContext, const std::function<void(const QJsonObject &)> &found);

private:
    AnonymousUploader &m_coach;
};
