#pragma once

#include "support/LogCapture.h"
#include "store/settings/StoreTestEnv.h"
#include "support/TestClock.h"

#include "model/PlanEventRecorder.h"

#include <QObject>
#include <QStringList>

// The events the parts record, as "type|details|plan name".
class RecordedEvents : public PlanEventRecorder
{
public:
    void saveEvent(const QString &type, const QString &details, Plan *plan, const QString &, const QString &,
                   const QString &, const QString &) override;
    void savePlanEvent(const QString &, Plan *, const QString &) override {}
    QStringList events;
};

// A settings store in a private data folder, the test clock and the log of
// the run: what every collection test starts from.
struct CollectionTestEnv
{
    CollectionTestEnv()
    {
        TestClock::install();
        SettingsManager::setProtectSettings(false);
        // The first load decides the settings folder.
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        PlanEventRecorder::install(&events);
    }
    ~CollectionTestEnv()
    {
        PlanEventRecorder::install(nullptr);
        TestClock::uninstall();
    }

    StoreTestEnv store;
    LogCapture log;
    RecordedEvents events;
    QObject owner; // the main controller's place as parent of plans and rows
};

#include "model/Plan.h"

inline void RecordedEvents::saveEvent(const QString &type, const QString &details, Plan *plan, const QString &,
                                      const QString &, const QString &, const QString &)
{
    events << type + QLatin1Char('|') + details + QLatin1Char('|') + (plan ? plan->name() : QString());
}
