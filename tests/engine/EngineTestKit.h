#pragma once

// Recording neighbours of the plan engine and a plan builder, shared by the
// engine tests and its benchmark.
#include "engine/EngineInterfaces.h"
#include "engine/PlanEngine.h"
#include "model/Plan.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

class RecordingActions : public EngineActions
{
public:
    // The desktop as these actions see it; by default nothing is in front.
    int activeWindow = 0;
    int activePid = 0;
    QString activeTitle;
    // Window ids that become active when asked (others refuse).
    QList<int> activatable;
    // Window that jumps to the front just before a chord.
    int intruder = 0;
    QMap<int, QString> processNames;
    QStringList calls;
    QList<int> killed;
    QString clipboard;
    int waitedMs = 0; // the timed waits asked for
    bool real = false; // pass window actions on to the real desktop
    // Lets the event loop run where the program does (timers and scans due fire there).
    bool runEvents = false;
    // Waits on a timer are kept here until the test runs them (else they run at once).
    bool holdWaits = false;
    QList<std::function<void()>> heldWaits;

    void activateWindow(int windowId) override
    {
        calls << QStringLiteral("activate %1").arg(windowId);
        if (real)
            EngineActions::activateWindow(windowId);
        else if (activatable.contains(windowId))
            activeWindow = windowId;
    }
    void closeWindow(int windowId) override
    {
        calls << QStringLiteral("close %1").arg(windowId);
        if (real)
            EngineActions::closeWindow(windowId);
    }
    void minimizeWindow(int windowId) override
    {
        calls << QStringLiteral("minimize %1").arg(windowId);
        if (real)
            EngineActions::minimizeWindow(windowId);
    }
    void closeTab() override
    {
        calls << QStringLiteral("ctrl+w");
        if (real)
            EngineActions::closeTab();
    }
    void newTab() override
    {
        calls << QStringLiteral("ctrl+t");
        if (real)
            EngineActions::newTab();
    }
    void sendHome() override
    {
        calls << QStringLiteral("alt+home");
        if (real)
            EngineActions::sendHome();
    }
    void getActiveWindowInfo(int &processId, QString &title, int &windowId) override
    {
        if (real) {
            EngineActions::getActiveWindowInfo(processId, title, windowId);
            return;
        }
        if (intruder) {
            activeWindow = intruder;
            intruder = 0;
        }
        processId = activePid;
        title = activeTitle;
        windowId = activeWindow;
    }
    QString processName(int processId) override
    {
        return real ? EngineActions::processName(processId) : processNames.value(processId);
    }
    void killProcessId(int processId) override { killed << processId; }
    void startProgram(const QString &program, const QStringList &arguments) override
    {
        calls << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    }
    void processEvents() override
    {
        if (real || runEvents)
            EngineActions::processEvents();
    }
    void waitForActivation(int windowId, int ms) override
    {
        if (real)
            EngineActions::waitForActivation(windowId, ms);
        else
            processEvents();
    }
    void after(QObject *context, int ms, std::function<void()> then) override
    {
        waitedMs += ms;
        if (real)
            EngineActions::after(context, ms, std::move(then));
        else if (holdWaits)
            heldWaits << std::move(then);
        else
            then();
    }
    // Runs the waits held so far, in order, and those they start.
    void runHeldWaits()
    {
        while (!heldWaits.isEmpty())
            heldWaits.takeFirst()();
    }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }
};

class RecordingEvents : public EngineEvents
{
public:
    struct Event {
        QString name;
        QString data;
        const Plan *plan;
        QString appName;
        QString website;
    };
    QList<Event> events;
    QStringList planEvents;
    QStringList blockEvents; // "uuid|target|type|action"
    QStringList incBlocksNames;
    bool statistics = true;

    void saveEvent(const QString &name, const QString &data, const Plan *plan, const QString &appName,
                   const QString &, const QString &, const QString &website) override
    {
        events.append({name, data, plan, appName, website});
    }
    void savePlanEvent(const QString &type, const Plan *, const QString &) override { planEvents << type; }
    void saveBlockEvent(const QString &planUuid, const QString &target, const QString &type,
                        const QString &action) override
    {
        blockEvents << QStringList{planUuid, target, type, action}.join(QLatin1Char('|'));
    }
    bool hasStatistics() const override { return statistics; }
    void incBlocks(const QString &name) override { incBlocksNames << name; }
};

class StubEngineSettings : public EngineSettings
{
public:
    bool control = false;
    bool enterprise = false;
    QString host = QStringLiteral("testhost");
    QStringList excluded;
    bool isControl() const override { return control; }
    bool isParvenel() const override { return enterprise; }
    QString hostName() const override { return host; }
    QString applicationDisplayName() const override { return QStringLiteral("Zelmora"); }
    QStringList syncExcludedPlans() const override { return excluded; }
};

class PlanList : public EnginePlans
{
public:
    std::vector<std::unique_ptr<Plan>> plans;
    int listChanged = 0;
    int savedAfterDelay = 0;
    QList<int> cloudSaves;

    int count() const override { return int(plans.size()); }
    Plan *at(int index) const override
    {
        return index >= 0 && index < count() ? plans[size_t(index)].get() : nullptr;
    }
    void remove(int index) override { plans.erase(plans.begin() + index); }
    void plansListChanged() override { ++listChanged; }
    void savePlansAfterDelay() override { ++savedAfterDelay; }
    void savePlanNumToCloud(int index) override { cloudSaves << index; }

    Plan *add(std::unique_ptr<Plan> plan)
    {
        plans.push_back(std::move(plan));
        return plans.back().get();
    }
};

// The plan collection's cloud-delete queue as the tick sees it: queues the
// plans saved to the cloud.
class RecordingCloud : public EngineCloud
{
public:
    QStringList offered;
    QStringList queued;
    int saves = 0;
    int queueSteps = 0;
    bool queueCloudDelete(const Plan *plan) override
    {
        offered << plan->name();
        if (!plan->savedToCloud())
            return false;
        queued << plan->uuid();
        return true;
    }
    void savePendingCloudDeletes() override { ++saves; }
    void processCloudDeleteQueue() override { ++queueSteps; }
};

class RecordingDuties : public EngineDuties
{
public:
    int stopped = 0;
    int active = 0;
    int afterLoops = 0;
    int clockChecks = 0;
    int screenTimeAlerts = 0;
    bool shorts = false;
    // Run in the tick after its loop, as the desktop changes meanwhile.
    std::function<void()> onAfterLoop;
    void stoppedPlan(Plan *, int) override { ++stopped; }
    void activePlan(Plan *, int, int, QString &) override { ++active; }
    void afterLoop(int, int, bool forcedShorts, bool) override
    {
        ++afterLoops;
        shorts = forcedShorts;
        if (onAfterLoop)
            onAfterLoop();
    }
    void screenTimeAlert() override { ++screenTimeAlerts; }
    void clockTimerCheck() override { ++clockChecks; }
};

// A Just Block plan that runs all week, built through the plan's own types.
inline std::unique_ptr<Plan> makePlan(const QString &name, ApplicationBlockActionEnum::Type action)
{
    auto plan = std::make_unique<Plan>();
    plan->setName(name);
    plan->setAppBlockAction(action);
    plan->rule()->setType(RuleTypeEnum::JustBlock);
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->schedule()->setNonStopPreset();
    plan->setIdleTimeout(false);
    return plan;
}

// The match lists are built off the GUI thread; waits until the check holds.
template <typename Check>
inline bool waitForLists(Check check)
{
    return QTest::qWaitFor(check, 3000);
}

inline Plan *activate(Plan *plan)
{
    plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
    return plan;
}
