#include "stats/StatsQml.h"

#include "stats/ControllerStatistic.h"
#include "stats/StatisticTarget.h"

#include <QtQml/qqml.h>

namespace StatsQml {

void registerQml()
{
    qmlRegisterType<ControllerStatistic>(controllerStatisticUri, 1, 0, "ControllerStatistic");
    // Rows come from the controller only: known to QML, never made there.
    qmlRegisterAnonymousType<StatisticTarget>(statisticTargetUri, 1);
}

} // namespace StatsQml
