#pragma once

#include "PlanTemplate.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QQmlListProperty>

Q_DECLARE_LOGGING_CATEGORY(lcPlanTemplates)

class CloudPlanClient;
class PlanListAccess;

// The two template lists the template library shows (built-in or the
// server's standard templates, and the community templates) and their import
// as plans. Templates are children of the owner (the main controller).
class PlanTemplates : public QObject
{
    Q_OBJECT

public:
    PlanTemplates(PlanListAccess *list, CloudPlanClient *client, QObject *owner);

    void setClient(CloudPlanClient *client);
    // The built-in templates, set once at start.
    void setPlanTemplates(const QList<PlanTemplate *> &templates) { m_planTemplates = templates; }
    const QList<PlanTemplate *> &planTemplates() const { return m_planTemplates; }
    const QList<PlanTemplate *> &communityPlanTemplates() const { return m_communityPlanTemplates; }
    QQmlListProperty<PlanTemplate> planTemplatesProperty();
    QQmlListProperty<PlanTemplate> communityPlanTemplatesProperty();

    void requestTemplates();
    // Handler of the cloud client's templateDataReady.
    void onTemplateDataReady();
    void importTemplate(int index, bool isCommunity = false);
    void importAllDefaultTemplates();

signals:
    void planTemplatesReady();
    void planTemplatesChanged();
    void communityPlanTemplatesChanged();

private:
    void replaceFromServer(const QList<QPointer<class Plan>> &plans, QList<PlanTemplate *> &target, const char *loadWord,
                           const char *appendWord);

    PlanListAccess *m_list;
    CloudPlanClient *m_client;
    QObject *m_owner;
    QList<PlanTemplate *> m_planTemplates;
    QList<PlanTemplate *> m_communityPlanTemplates;
};
