#pragma once

#include "cloud/ControllerParseServer.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

class Plan;

// The cloud client's plan templates: the standard and community lists
// loaded from the backend, and a plan of the user's submitted to the
// library. The client owns it, sends its requests and hands it their
// replies; the client's template members forward here.
class CloudTemplates
{
public:
    using RequestType = ControllerParseServer::RequestType;

    explicit CloudTemplates(ControllerParseServer &server) : m_server(server) {}

    bool requestStandardTemplateData();
    bool requestCommunityTemplateData();
    QList<QPointer<Plan>> standardTemplates() const { return m_standardTemplates; }
    QList<QPointer<Plan>> communityTemplates() const { return m_communityTemplates; }
    bool submitToLibrary(Plan *plan);
    bool readTemplateObjectId(Plan *plan, RequestType nextRequestType);
    void parseTemplateObjectId(const QJsonObject &reply, Plan *plan, RequestType nextRequestType);
    bool createOrUpdateTemplate(Plan *plan, bool create);
    void parseTemplatesFromPayload(const QJsonObject &reply, QList<QPointer<Plan>> &list);
    // The user's template of the plan last looked up, which an update changes.
    QString templateObjectId() const { return m_templateObjectId; }
    void setTemplateObjectId(const QString &id) { m_templateObjectId = id; }

    // A reply to one of the template requests; false when it is none or failed.
    bool processTemplateReply(const ControllerParseServer::Request &request, const QJsonObject &body);

private:
    ControllerParseServer &m_server;
    QString m_templateObjectId;
    QList<QPointer<Plan>> m_standardTemplates;
    QList<QPointer<Plan>> m_communityTemplates;
};
