#pragma once

// Stand-in for the plan list of the plan collection until it lands: the
// list model, the load from the settings store, the debounced save (2000 ms
// single shot while the last save is at most 10000 ms old, at once
// otherwise) and the list access the collection's parts use. Edits,
// notices and the cloud merge are not here.
#include "model/Plan.h"
#include "model/PlanEnums.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "plans/collection/PlanListAccess.h"
#include "store/settings/SettingsManager.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUuid>

class PlanCollection : public QObject, public PlanListAccess
{
    Q_OBJECT

public:
    explicit PlanCollection(QObject *parent = nullptr)
        : QObject(parent), m_model(new QQmlObjectListModel<Plan>(this))
    {
    }

    QQmlObjectListModel<Plan> *model() const { return m_model; }
    QTimer *planSaveTimer() const { return m_planSaveTimer; }

    // The 2000 ms save timer and the age of the last save start here.
    void createSaveTimer()
    {
        m_planSaveTimer = new QTimer(this);
        m_planSaveTimer->setSingleShot(true);
        m_planSaveTimer->setInterval(2000);
        m_lastPlanSaveClock.start();
    }

    void append(Plan *plan) { appendPlan(plan); }
    bool loaded() const { return m_loaded; }

    void savePlansAfterDelay()
    {
        if (!m_planSaveTimer)
            return;
        if (m_lastPlanSaveClock.isValid() && m_lastPlanSaveClock.elapsed() <= 10000)
            m_planSaveTimer->start();
        else
            saveAllPlansToFile(false);
    }

    void saveAllPlansToFile(bool /*isManual*/)
    {
        if (m_planSaveTimer)
            m_planSaveTimer->stop();
        SettingsManager::instance()->savePlansAsync(SettingsManager::parsePlansToStringList(m_model->items()));
        m_lastPlanSaveClock.start();
    }

    // The list access.
    int planCount() const override { return m_model->count(); }
    Plan *getPlan(int index) const override { return m_model->itemAt(index); }
    int planIndexById(const QString &uuid) const override
    {
        for (int i = 0; i < m_model->count(); ++i)
            if (m_model->itemAt(i)->uuid() == uuid)
                return i;
        return -1;
    }
    void appendPlan(Plan *plan) override
    {
        if (!plan)
            return;
        plan->setParent(this);
        m_model->append(plan);
        connectPlanSignals(plan);
    }
    void removePlan(int index) override
    {
        if (Plan *plan = getPlan(index)) {
            disconnect(plan, nullptr, this, nullptr);
            m_model->remove(index);
            plan->deleteLater();
        }
    }
    void connectPlanSignals(Plan *plan) override
    {
        connect(plan, &Plan::changed, this, &PlanCollection::savePlansAfterDelay, Qt::UniqueConnection);
    }
    bool canAddPlan() override { return true; }
    void handleDuplicatePlan(QPointer<Plan> plan) override
    {
        if (plan && planIndexById(plan->uuid()) >= 0)
            plan->setUuid(QUuid::createUuid().toString());
    }
    void commitPlanChange(Plan *plan) override
    {
        if (!plan)
            return;
        if (!m_model->items().contains(plan))
            appendPlan(plan);
        savePlansAfterDelay();
    }
    void clearPlans() override
    {
        while (m_model->count() > 0)
            removePlan(m_model->count() - 1);
    }
    void loadPlans() override
    {
        bool imported = false;
        const QVariant stored = SettingsManager::instance()->load(SettingsManager::PLANS);
        const QList<QPointer<Plan>> plans = SettingsManager::parsePlansFromStringList(stored.toList(), this, false, imported);
        for (const QPointer<Plan> &plan : plans)
            if (plan)
                appendPlan(plan);
        m_loaded = true;
    }
    bool isPlanEnabled() const override
    {
        for (const Plan *plan : m_model->items())
            if (!PlanStatusEnum::isStopped(plan->planStatus()))
                return true;
        return false;
    }
    QObject *planParent() const override { return parent(); }

private:
    QQmlObjectListModel<Plan> *m_model;
    QTimer *m_planSaveTimer = nullptr;
    QElapsedTimer m_lastPlanSaveClock;
    bool m_loaded = false;
};
