// The Qt Quick Test runner of the Activity view: a real main controller on a
// temporary data folder with its statistics controller over a real
// activity.db, its settings controller and the controllable clock. The
// cases write sessions and refresh through the context object
// `activityRig`. With ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb
// with openbox, for the cases that click and read pixels.
#include "QuickMainSetup.h"
#include "ActivityRig.h"

#include <QtQuickTest>

#include <memory>

// Local time is UTC, so that the cases' session times are their texts.
static const bool g_utcZone = (qputenv("TZ", "UTC"), true);

class ActivityViewSetup : public QuickMainSetup
{
public:
    // Wednesday 16 December 2026, 09:30.
    ActivityViewSetup()
        : QuickMainSetup({QStringLiteral("zelmora-activityview"), "tst_activityview", QStringLiteral("activityRig"),
                          QDateTime(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC)})
    {
    }

protected:
    std::unique_ptr<QObject> makeRig() override { return std::make_unique<ActivityRig>(main(), clock()); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_activityview, ActivityViewSetup)

