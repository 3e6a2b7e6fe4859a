#pragma once

#include "plans/collection/CloudPlanClient.h"
#include "plans/collection/CollectionDialogs.h"
#include "plans/collection/PlanListAccess.h"

#include "model/Plan.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUuid>

// A plan list over a plain list of plans, with the list's own rules for
// arrivals (fresh uuid on a clash, the copy suffix on a name clash too).
class FakePlanList : public PlanListAccess
{
public:
    explicit FakePlanList(QObject *parent) : m_parent(parent) {}
    ~FakePlanList() override { qDeleteAll(plans); }

    int planCount() const override { return int(plans.size()); }
    Plan *getPlan(int index) const override { return index >= 0 && index < plans.size() ? plans.at(index) : nullptr; }
    int planIndexById(const QString &uuid) const override
    {
        for (int i = 0; i < plans.size(); ++i)
            if (plans.at(i)->uuid() == uuid)
                return i;
        return -1;
    }
    void appendPlan(Plan *plan) override { plans.append(plan); }
    void removePlan(int index) override { delete plans.takeAt(index); }
    void connectPlanSignals(Plan *plan) override { ++connectCalls[plan->uuid()]; }
    bool canAddPlan() override
    {
        if (maxPlans > 0 && plans.size() >= maxPlans) {
            ++refusals;
            return false;
        }
        return true;
    }
    void handleDuplicatePlan(QPointer<Plan> plan) override
    {
        const int index = planIndexById(plan->uuid());
        if (index < 0)
            return;
        if (plans.at(index)->name() == plan->name())
            plan->setName(plan->name() + QStringLiteral(" (copy)"));
        plan->setUuid(QUuid::createUuid().toString());
    }
    void commitPlanChange(Plan *plan) override
    {
        if (!plans.contains(plan))
            plans.append(plan);
    }
    void clearPlans() override
    {
        qDeleteAll(plans);
        plans.clear();
        ++clears;
    }
    void loadPlans() override { ++loads; if (onLoad) onLoad(); }
    bool isPlanEnabled() const override { return planEnabled; }
    QObject *planParent() const override { return m_parent; }
    void raiseError(const QString &message, const QString &title) override { errors << title + QStringLiteral(": ") + message; }

    Plan *add(const QString &name, const QString &uuid = QString())
    {
        auto *plan = new Plan(m_parent);
        plan->setName(name);
        plan->setUuid(uuid.isEmpty() ? QUuid::createUuid().toString() : uuid);
        plans.append(plan);
        return plan;
    }

    QList<Plan *> plans;
    QHash<QString, int> connectCalls;
    int maxPlans = 0;
    int refusals = 0;
    int clears = 0;
    int loads = 0;
    QStringList errors; // "title: message" of every error raised
    bool planEnabled = false;
    std::function<void()> onLoad;

private:
    QObject *m_parent;
};

// A cloud client whose answers the test sets and whose calls it reads back.
class ScriptedCloud : public CloudPlanClient
{
public:
    ~ScriptedCloud() override { qDeleteAll(owned); }

    int loggedIn() const override { return status; }
    QList<QPointer<Plan>> plans() const override { return copies; }
    bool planListReceived() const override { return listReceived; }
    bool parseInProgress() const override { return parsing; }
    bool saveCloudPlan(Plan *plan) override
    {
        saved << plan->uuid();
        return status > 0;
    }
    bool updatePlanStatus(Plan *plan) override
    {
        statusUploads << plan->uuid();
        return status > 0;
    }
    int deleteCloudPlanByUuid(const QString &uuid) override
    {
        deleteRequests << uuid;
        return deleteAnswer;
    }
    void saveUpdatedAtMap() override { ++updatedAtSaves; }
    bool createLegacyDevice(const CloudDeviceInfo &device, bool readFirst) override
    {
        devices << device.name;
        lastReadFirst = readFirst;
        return true;
    }
    void sendCachedActivities() override { ++cachedSends; }
    bool requestStandardTemplateData() override { return ++standardRequests > 0; }
    bool requestCommunityTemplateData() override { return ++communityRequests > 0; }
    QList<QPointer<Plan>> standardTemplates() const override { return standard; }
    QList<QPointer<Plan>> communityTemplates() const override { return community; }

    // A server plan the client keeps (and owns) as its cloud copy.
    Plan *copy(const QString &name, const QString &uuid)
    {
        auto *plan = new Plan;
        plan->setName(name);
        plan->setUuid(uuid);
        owned << plan;
        copies << plan;
        return plan;
    }

    int status = LoggedIn;
    bool listReceived = true;
    bool parsing = false;
    int deleteAnswer = 2;
    QList<QPointer<Plan>> copies;
    QList<QPointer<Plan>> standard;
    QList<QPointer<Plan>> community;
    QList<Plan *> owned;
    QStringList saved, statusUploads, deleteRequests, devices;
    bool lastReadFirst = false;
    int updatedAtSaves = 0, cachedSends = 0, standardRequests = 0, communityRequests = 0;
};

// Dialog answers set by the test.
class ScriptedDialogs : public CollectionDialogs
{
public:
    QString getSaveFileName(const QString &title, const QString &proposedPath, const QString &) override
    {
        titles << title;
        proposed = proposedPath;
        return saveAnswer;
    }
    QString getOpenFileName(const QString &title, const QString &, const QString &) override
    {
        titles << title;
        return openAnswer;
    }
    QString getExistingDirectory(const QString &title, const QString &) override
    {
        titles << title;
        return folderAnswer;
    }
    void information(const QString &title, const QString &text) override { infos << title + "|" + text; }
    void warning(const QString &title, const QString &text) override { warnings << title + "|" + text; }
    bool confirm(const QString &text, const QString &) override
    {
        ++confirms;
        titles << text;
        return confirmAnswer;
    }

    QString saveAnswer, openAnswer, folderAnswer, proposed;
    bool confirmAnswer = true;
    int confirms = 0;
    QStringList titles, infos, warnings;
};
