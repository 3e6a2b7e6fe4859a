#pragma once

// The plan engine on a scripted desktop with recording neighbours, set up
// afresh for every case of the engine tests.
#include "engine/EngineTestKit.h"
#include "support/KitSettings.h"
#include "support/TestClock.h"
#include "watcher/WatcherTestKit.h"

#include <memory>

class EngineRig
{
protected:
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<KitSettings> m_store;
    std::unique_ptr<ScriptedDesktop> m_desktop;
    std::unique_ptr<Watcher> m_watcher;
    std::unique_ptr<PlanEngine> m_engine;
    RecordingActions m_actions;
    RecordingEvents m_events;
    RecordingNotices m_notices;
    StubEngineSettings m_engineSettings;
    PlanList m_plans;
    RecordingCloud m_cloud;

    // A Tuesday, 10:00:03 UTC (and local). The caller gives the engine its duties.
    void setUpEngine()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 3), Qt::UTC), 0);
        m_desktop = std::make_unique<ScriptedDesktop>();
        m_watcher = std::make_unique<Watcher>();
        m_watcher->setDesktop(m_desktop.get());
        m_engine = std::make_unique<PlanEngine>(*m_watcher);
        m_actions = RecordingActions();
        m_events = RecordingEvents();
        m_notices.notices.clear();
        m_engineSettings = StubEngineSettings();
        m_plans.plans.clear();
        m_plans.cloudSaves.clear();
        m_cloud = RecordingCloud();
        m_engine->setActions(&m_actions);
        m_engine->setEvents(&m_events);
        m_engine->setNotices(&m_notices);
        m_engine->setSettings(&m_engineSettings);
        m_engine->setPlans(&m_plans);
        m_engine->setCloud(&m_cloud);
    }

    // Plans go first, then what the caller built on the engine, then the engine.
    template <typename ReleaseExtras>
    void tearDownEngine(ReleaseExtras releaseExtras)
    {
        m_engine->setDuties(nullptr);
        m_plans.plans.clear();
        releaseExtras();
        m_engine.reset();
        m_watcher.reset();
        m_desktop.reset();
        m_store.reset();
        TestClock::uninstall();
        m_clock.reset();
    }
    void tearDownEngine()
    {
        tearDownEngine([] {});
    }

    // The settings page's switches, made at the first use in a case and read
    // by the engine and the watcher, as in the program.
    ControllerSettings &switches()
    {
        if (!m_store) {
            m_store = std::make_unique<KitSettings>();
            m_watcher->setControllerSettings(m_store->get());
            m_engine->setControllerSettings(m_store->get());
        }
        return *m_store->get();
    }
};
