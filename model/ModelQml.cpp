#include "model/ModelQml.h"

#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetFilterProxyModel.h"
#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetListModel.h"

#include <QtQml/qqml.h>

namespace ModelQml {

void registerQml()
{
    qmlRegisterType<Plan>(planUri, 1, 0, "Plan");
    qmlRegisterType<TimeLine>(timeLineUri, 1, 0, "TimeLine");
    qmlRegisterType<TargetListHandler>(targetListHandlerUri, 1, 0, "TargetListHandler");
    qmlRegisterType<PlanRuleHandler>(planRuleHandlerUri, 1, 0, "PlanRuleHandler");
    qmlRegisterType<TimeLineInterval>(timeLineIntervalUri, 1, 0, "TimeLineInterval");
    TargetFilterProxyModel::registerQml();
    TargetListModel::registerQml();
    Plan::registerQml();
    PlanScheduleHandler::registerQml();
    PlanRuleHandler::registerQml();
    PlanProtectionHandler::registerQml();
}

} // namespace ModelQml
