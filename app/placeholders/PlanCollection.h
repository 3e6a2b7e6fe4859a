#pragma once

// Stand-in for the plan list of the plan collection until it lands: the
// list model, the load from the settings store and the debounced save
// (2000 ms single shot while the last save is at most 10000 ms old, at once
// otherwise). Edits, notices and the cloud merge are not here.
#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "store/settings/SettingsManager.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class PlanCollection : public QObject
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

    void append(Plan *plan)
    {
        m_model->append(plan);
        connect(plan, &Plan::changed, this, &PlanCollection::savePlansAfterDelay);
    }

    void loadPlans()
    {
        bool imported = false;
        const QVariant stored = SettingsManager::instance()->load(SettingsManager::PLANS);
        const QList<QPointer<Plan>> plans = SettingsManager::parsePlansFromStringList(stored.toList(), m_model, false, imported);
        for (const QPointer<Plan> &plan : plans)
            if (plan)
                append(plan);
        m_loaded = true;
    }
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

private:
    QQmlObjectListModel<Plan> *m_model;
    QTimer *m_planSaveTimer = nullptr;
    QElapsedTimer m_lastPlanSaveClock;
    bool m_loaded = false;
};
