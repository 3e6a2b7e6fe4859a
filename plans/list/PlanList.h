#pragma once

#include "model/Plan.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "plans/collection/PlanListAccess.h"
#include "plans/list/PlanListInterfaces.h"
#include "platform/base/SteadyClock.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcPlanList)

class PasswordAttempts;
class PlanEdits;
class PlanStatusNotices;

// The one list of the user's plans: it owns them, loads them from the settings
// store, saves the whole list through a debounced asynchronous save after
// every change, and answers lookups by index, uuid and name. The main
// controller owns one and forwards its members to QML; the collection's parts
// reach it through PlanListAccess. GUI thread only.
class PlanList : public QObject, public PlanListAccess
{
    Q_OBJECT

public:
    // None of the interfaces is owned; null takes the harmless default.
    explicit PlanList(PlanListSettings *settings = nullptr, PlanCollectionHooks *hooks = nullptr,
                      PlanNoticeSink *notices = nullptr, QObject *parent = nullptr);
    ~PlanList() override;

    QQmlObjectListModel<Plan> *model() const { return m_plans; }
    const QList<Plan *> &items() const { return m_plans->items(); }
    // Single shot, at most 2000 ms; its timeout saves the list (connected here).
    SteadyTimer *planSaveTimer() const { return m_planSaveTimer; }
    PlanStatusNotices *notices() const { return m_notices; }
    // The list's own edits; the main controller gives them the wizard.
    PlanEdits *edits() const { return m_edits; }
    PasswordAttempts *passwordAttempts() const { return m_passwordAttempts; }
    PlanListSettings *settings() const { return m_settings; }
    PlanCollectionHooks *hooks() const { return m_hooks; }

    int planCount() const override { return int(m_plans->size()); }
    Plan *getPlan(int index) const override { return m_plans->itemAt(index); }
    int planIndexById(const QString &planId) const override;
    int indexOf(const Plan *plan) const;
    Plan *findPlanByName(const QString &nameOrUuid) const;
    bool isPlanNameTaken(const QString &name, const QString &excludeUuid = QString()) const;
    bool isPlanEnabled() const override;
    bool canAddPlan() override;
    QString listStoppedPlans() const;

    void loadPlans() override;
    void setPlans(const QList<QPointer<Plan>> &plans);
    void clearPlans() override;
    void connectPlanSignals(Plan *plan) override;

    // Appends at the end (the list takes ownership) and connects the plan.
    void appendPlan(Plan *plan) override;
    // Removes and later deletes the plan at index; false outside the list.
    bool removePlanAt(int index);
    void removePlan(int index) override { removePlanAt(index); }
    void handleDuplicatePlan(QPointer<Plan> plan) override;
    void commitPlanChange(Plan *plan) override;
    // Plans made for the list before they join it are its children, so
    // leaving the list deletes them.
    QObject *planParent() const override { return const_cast<PlanList *>(this); }
    // Exchanges the neighbours at index and index + 1 as one row move.
    void swapWithNext(int index);

    void savePlansAfterDelay();
    // Starts the save of the whole list; its number in the settings store.
    quint64 saveAllPlansToFile(bool isManual = false);
    // Saves the list now and calls done once it is on disk (ok) or failed.
    void savePlansNow(std::function<void(bool ok)> done);
    // The debounce (2000 ms), the quiet period after a save (10000 ms) and the
    // longest a change waits for its save (2000 ms); tests shorten them.
    void setSaveTimings(int debounceMs, qint64 quietMs, int maxWaitMs = 2000);
    qint64 quietPeriodMs() const { return m_quietMs; }
    // Milliseconds since the last save (or since construction).
    qint64 msSinceLastSave() const { return SteadyClock::now() - m_lastPlanSaveMs; }

    // Lets the other plan classes raise their row and error signals.
    void announcePlanDataUpdated(int index) { emit planDataUpdated(index); }
    void announcePlansListChanged() { emit plansListChanged(); }
    void raiseError(const QString &message, const QString &title) override { emit showError(message, title); }

signals:
    void plansListChanged();
    void planDataUpdated(int index);
    void showError(const QString &message, const QString &title);
    // A save of the list did not reach settings.ini.
    void plansSaveFailed();

private slots:
    void handlePlanChanged();
    void forwardStatusForParseServer();
    void onAsyncSaveCompleted(bool ok, quint64 sequence);

private:
    void releasePlan(Plan *plan);
    void releaseAll();

    PlanListSettings *m_settings;
    PlanCollectionHooks *m_hooks;
    QQmlObjectListModel<Plan> *m_plans;
    PlanStatusNotices *m_notices;
    PlanEdits *m_edits = nullptr;
    PasswordAttempts *m_passwordAttempts = nullptr;
    SteadyTimer *m_planSaveTimer;
    qint64 m_lastPlanSaveMs = 0; // on the steady clock
    qint64 m_quietMs = 10000;
    int m_debounceMs = 2000;
    int m_maxWaitMs = 2000;
    // When the oldest change the pending debounce carries was made (steady clock).
    qint64 m_firstUnsavedChangeMs = 0;
    quint64 m_lastSaveSequence = 0;
    // A failed save is told once until a save succeeds again.
    bool m_saveFailing = false;
    QHash<quint64, std::function<void(bool)>> m_saveWaiters;
    // Stored plan strings that did not read, kept for every save.
    QStringList m_unreadPlanStrings;
};
