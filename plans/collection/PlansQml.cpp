#include "plans/collection/PlansQml.h"

#include "plans/collection/HistoryTarget.h"
#include "plans/collection/PlanTemplate.h"
#include "plans/collection/RecentTargets.h"

#include <QtQml/qqml.h>

namespace PlansQml {

void registerQml()
{
    qmlRegisterType<HistoryTarget>(historyTargetUri, 1, 0, "HistoryTarget");
    qmlRegisterType<PlanTemplate>(planTemplateUri, 1, 0, "PlanTemplate");
    // The main controller forwards updateHistoryTargets; QML names the kinds after it.
    qmlRegisterUncreatableMetaObject(RecentTargets::staticMetaObject, recentTargetKindsUri, 1, 0, "WindowControllerMain",
                                     QStringLiteral("enums only"));
}

} // namespace PlansQml
