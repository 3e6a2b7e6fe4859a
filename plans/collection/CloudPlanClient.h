#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class Plan;

// This computer as the cloud account's device record describes it.
struct CloudDeviceInfo
{
    QString os;
    QString os_version;
    QString uniqueId;
    QString model;
    QString make;
    QString name;
};

// What the plan collection uses of the cloud client. The client implements
// it; until one exists, none() answers as a client that is logged out.
class CloudPlanClient
{
public:
    enum LoggedInStatus { LoggedOut = -1, Guest = 0, LoggedIn = 1 };
    enum RequestType { LogIn = 2, CreateDevice = 3, ReadDevice = 4, DeletePlan = 13 };

    virtual ~CloudPlanClient() = default;

    virtual int loggedIn() const = 0;
    // The cloud copies of the last accepted plan list.
    virtual QList<QPointer<Plan>> plans() const = 0;
    // False when the latest plan reply carried no results list (a failed
    // reply, not an account without plans).
    virtual bool planListReceived() const = 0;
    // True while the client processes a plan list (its planDataReady handlers run).
    virtual bool parseInProgress() const = 0;

    virtual bool saveCloudPlan(Plan *plan) = 0;
    virtual bool updatePlanStatus(Plan *plan) = 0;
    // 0: not sent, 1: no cloud copy of that uuid, 2: delete request sent.
    virtual int deleteCloudPlanByUuid(const QString &uuid) = 0;
    virtual void saveUpdatedAtMap() = 0;
    // True when a request was sent.
    virtual bool createLegacyDevice(const CloudDeviceInfo &device, bool readFirst) = 0;
    virtual void sendCachedActivities() = 0;

    virtual bool requestStandardTemplateData() = 0;
    virtual bool requestCommunityTemplateData() = 0;
    virtual QList<QPointer<Plan>> standardTemplates() const = 0;
    virtual QList<QPointer<Plan>> communityTemplates() const = 0;

    // A client that is logged out and has nothing; never null.
    static CloudPlanClient *none();
};
