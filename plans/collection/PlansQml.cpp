#include "plans/collection/PlansQml.h"

#include "plans/collection/HistoryTarget.h"
#include "plans/collection/PlanTemplate.h"

#include <QtQml/qqml.h>

namespace PlansQml {

void registerQml()
{
    qmlRegisterType<HistoryTarget>(historyTargetUri, 1, 0, "HistoryTarget");
    qmlRegisterType<PlanTemplate>(planTemplateUri, 1, 0, "PlanTemplate");
}

} // namespace PlansQml
