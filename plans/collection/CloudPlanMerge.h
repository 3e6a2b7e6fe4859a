#pragma once

#include "CloudPlanClient.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcCloudPlanMerge)

class Plan;
class PlanListAccess;

// The plan list's side of the cloud account: merges the cloud copies into the
// list, uploads local plans, marks plans deleted elsewhere, keeps the stored
// queue of cloud deletes and moves a renamed device's syncDevices entries.
// The main controller owns it and forwards its handlers. GUI thread only.
class CloudPlanMerge : public QObject
{
    Q_OBJECT

public:
    CloudPlanMerge(PlanListAccess *list, CloudPlanClient *client, QObject *parent = nullptr);

    void setClient(CloudPlanClient *client) { m_client = client ? client : CloudPlanClient::none(); }
    void setEnterprise(bool on) { m_enterprise = on; }
    // The enterprise flow turns the settings' startMinimized on through this.
    void setStartMinimizedHook(std::function<void()> hook) { m_startMinimized = std::move(hook); }
    // QHostInfo::localHostName() unless replaced (tests).
    void setHostNameSource(std::function<QString()> source) { m_hostName = std::move(source); }
    QString localHostName() const;

    // Handlers of the cloud client's signals.
    void onPlanDataReady();
    void onDeviceRenamed(const QString &oldName, const QString &newName);
    // uuid: the plan a DeletePlan answer belongs to.
    void onRequestSuccess(int type, const QString &uuid = QString());

    void updatePlans(const QList<QPointer<Plan>> &cloudPlans);
    void syncUnreceivedPlans(const QList<QPointer<Plan>> &cloudPlans);
    void deleteUnreceivedPlans(const QList<QPointer<Plan>> &cloudPlans);

    // The stored queue of cloud deletes.
    void loadPendingCloudDeletes();
    void savePendingCloudDeletes();
    const QStringList &pendingCloudDeletes() const { return m_pendingCloudDeletes; }
    // The account changed: the queue belongs to the previous one.
    void clearPendingCloudDeletes();
    // The engine's deletion of a marked plan: queues its uuid when its server
    // copy must go. True when queued.
    bool queueCloudDelete(const Plan *plan);
    // The sending step of the queue, once per plan tick.
    void processCloudDeleteQueue();
    bool cloudDeleteInFlight() const { return m_cloudDeleteInFlight; }
    int cloudDeleteWaitTicks() const { return m_cloudDeleteWaitTicks; }

    void savePlanNumToCloud(int index);
    void handlePlanStatusChanged(Plan *plan);

    // This device's entry in a syncDevices map (exact key, then the first key
    // equal ignoring case, then "_default"); false when there is none.
    static bool findDeviceValue(const QVariantMap &devices, const QString &host, bool &value);

public slots:
    // Connected to each plan's planStatusChanged; the sender is the plan.
    void handlePlanStatusChangedForParseServer();

signals:
    void planDataUpdated(int index);
    void plansListChanged();

private:
    void migrateSyncDevices();

    PlanListAccess *m_list;
    CloudPlanClient *m_client;
    bool m_enterprise = false;
    std::function<void()> m_startMinimized;
    std::function<QString()> m_hostName;

    QStringList m_pendingCloudDeletes;
    bool m_cloudDeleteInFlight = false;
    QString m_cloudDeleteInFlightUuid;
    int m_cloudDeleteWaitTicks = 0;
    QString m_hostMigrationFrom;
    QString m_hostMigrationTo;
};
