#include "app/QmlSetup.h"

#include "app/AppQml.h"
#include "app/WindowControllerMain.h"
#include "app/ControllerTabs.h"
#include "app/ControllerTranslations.h"
#include "app/ControllerUI.h"
#include "app/ShadowImageProvider.h"
#include "app/TintedIconProvider.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "coach/AnonymousUploader.h"
#include "notify/ControllerNotifications.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "stats/ControllerStatistic.h"
#include "store/controller/ControllerSettings.h"
#include "cloud/CloudQml.h"
#include "model/ModelQml.h"
#include "notify/NotifyQml.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/facade/Platform.h"
#include "platform/facade/PlatformQml.h"
#include "plans/collection/PlansQml.h"
#include "stats/StatsQml.h"
#include "store/controller/StoreQml.h"

#include <QQmlEngine>
#include <QQmlContext>
#include <QQuickWindow>

namespace QmlSetup {

void registerTypes()
{
    // Up the tiers, each subsystem's types and enum holders.
    ModelQml::registerQml();
    StoreQml::registerQml();
    PlatformQml::registerQml();
    PlansQml::registerQml();
    StatsQml::registerQml();
    NotifyQml::registerQml();
    CloudQml::registerQml();
    AppQml::registerQml();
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
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider());
    if (!engine.imageProvider(QStringLiteral("shadow")))
        engine.addImageProvider(QStringLiteral("shadow"), new ShadowImageProvider());
    // Most engines are set up before the main window loads; each follows it.
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("appWindow"), main->mainWindow());
    QObject::connect(main, &WindowControllerMain::mainWindowChanged, context, [context](QQuickWindow *window) {
        context->setContextProperty(QStringLiteral("appWindow"), window);
    });
}

} // namespace QmlSetup
