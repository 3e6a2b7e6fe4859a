#include "app/QmlSetup.h"

#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetFilterProxyModel.h"
#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetListModel.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/facade/Platform.h"

#include <QQmlEngine>
#include <QQmlContext>
#include <QtQml>

namespace QmlSetup {

void registerTypes()
{
    const QString uncreatable = QStringLiteral("uncreatable");
    qmlRegisterUncreatableType<WindowControllerMain>("Zelmora.WindowControllers.Main", 1, 0, "WindowControllerMain", uncreatable);
    qmlRegisterType<ControllerPlanWizard>("Zelmora.Controllers.PlanWizard", 1, 0, "ControllerPlanWizard");
    qmlRegisterType<CommonSettings>("Zelmora.WindowControllers.CommonSettings", 1, 0, "CommonSettings");
    qmlRegisterType<HistoryTarget>("Zelmora.WindowControllers.HistoryTarget", 1, 0, "HistoryTarget");
    qmlRegisterType<PlanTemplate>("Zelmora.WindowControllers.PlanTemplate", 1, 0, "PlanTemplate");
    qmlRegisterType<ControllerTabs>("Zelmora.Controllers.Tabs", 1, 0, "ControllerTabs");
    qmlRegisterUncreatableType<UtilsFunctions>("Zelmora.Utils.Functions", 1, 0, "UtilsFunctions", uncreatable);
    qmlRegisterType<Plan>("Zelmora.Common.Plan", 1, 0, "Plan");
    qmlRegisterType<TimeLine>("Zelmora.Utils.TimeLine", 1, 0, "TimeLine");
    qmlRegisterType<TargetListHandler>("Zelmora.Common.TargetListHandler", 1, 0, "TargetListHandler");
    qmlRegisterType<PlanRuleHandler>("Zelmora.Common.PlanRuleHandler", 1, 0, "PlanRuleHandler");
    qmlRegisterType<TimeLineInterval>("Zelmora.Utils.TimeLineInterval", 1, 0, "TimeLineInterval");
    qmlRegisterType<ControllerStatistic>("Zelmora.Controllers.ControllerStatistic", 1, 0, "ControllerStatistic");
    qmlRegisterAnonymousType<StatisticTarget>("Zelmora.Controllers.StatisticTarget", 1);
    qmlRegisterType<ControllerParseServer>("Zelmora.Controllers.ControllerParseServer", 1, 0, "ControllerParseServer");

    WindowControllerMain::registerQml();
    ControllerNotifications::registerQml();
    TargetFilterProxyModel::registerQml();
    TargetListModel::registerQml();
    ControllerSettings::registerQml();
    ControllerUI::registerQml();
    Plan::registerQml();
    PlanScheduleHandler::registerQml();
    PlanRuleHandler::registerQml();
    PlanProtectionHandler::registerQml();
    Platform::registerQml();
}

void publishContextObjects(QQmlEngine &engine, WindowControllerMain *main)
{
    QQmlContext *context = engine.rootContext();
    const auto publish = [context](QObject *object, const QString &fallback) {
        const QString name = object && !object->objectName().isEmpty() ? object->objectName() : fallback;
        context->setContextProperty(name, object);
    };
    publish(main, QStringLiteral("windowControllerMain"));
    context->setContextProperty(QStringLiteral("languages"), main->languageController());
    publish(main->getControllerPlanWizard(), QStringLiteral("controllerPlanWizard"));
    context->setContextProperty(QStringLiteral("controllerTabs"), main->getControllerTabs());
    publish(main->getControllerTrayIcon(), QStringLiteral("controllerTrayIcon"));
    publish(main->getUtilsFunctionsObject(), QStringLiteral("utilsFunctions"));
    publish(main->getControllerStatistic(), QStringLiteral("controllerStatistic"));
    publish(main->controllerSettings(), QStringLiteral("controllerSettings"));
    publish(main->getControllerNotifications(), QStringLiteral("controllerNotifications"));
    context->setContextProperty(QStringLiteral("UI"), main->getControllerUI());
    context->setContextProperty(QStringLiteral("platform"), Platform::instance());
    context->setContextProperty(QStringLiteral("anonymousUploader"), main->getAnonymousUploader());
    publish(main->getControllerOnboarding(), QStringLiteral("controllerOnboarding"));
    // Its own engine has it too; the other engines see the same objects.
    if (main->getControllerTimerWindows())
        publish(main->getControllerTimerWindows(), QStringLiteral("controllerTimerWindows"));
}

void setUpEngine(QQmlEngine &engine, WindowControllerMain *main)
{
    if (!engine.importPathList().contains(importPath))
        engine.addImportPath(importPath);
    publishContextObjects(engine, main);
}

} // namespace QmlSetup
