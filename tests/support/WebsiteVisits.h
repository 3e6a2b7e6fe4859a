#pragma once

#include "stats/ActivityRecords.h"
#include "stats/ControllerStatistic.h"

#include <QDateTime>
#include <QStringList>

// Visits of websites in the real activity store, the first the most recent,
// a minute apart and ending before now: what the recent-website lists read.
inline bool saveWebsiteVisits(ControllerStatistic &store, const QStringList &sites)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < sites.size(); ++i) {
        ActivityInfo visit;
        visit.startedAt = now.addSecs(-60 * (i + 1));
        visit.endedAt = visit.startedAt.addSecs(30);
        visit.appName = QStringLiteral("Browser");
        visit.website = sites.at(i);
        visit.focusedTime = 30;
        visit.timeOffset = QStringLiteral("0");
        if (!store.saveLocalActivity(visit))
            return false;
    }
    return true;
}
