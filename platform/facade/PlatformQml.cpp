#include "platform/facade/PlatformQml.h"

#include "platform/base/UtilsFunctions.h"
#include "platform/facade/Platform.h"
#include "platform/facade/QmlSteadyTimer.h"
#include "platform/geometry/CommonSettings.h"

#include <QtQml/qqml.h>

namespace PlatformQml {

void registerQml()
{
    // One clock per process: QML reads it, never makes one.
    qmlRegisterUncreatableType<UtilsFunctions>(utilsFunctionsUri, 1, 0, "UtilsFunctions", QStringLiteral("uncreatable"));
    qmlRegisterType<CommonSettings>(commonSettingsUri, 1, 0, "CommonSettings");
    qmlRegisterType<QmlSteadyTimer>(steadyTimerUri, 1, 0, "SteadyTimer");
    Platform::registerQml();
}

} // namespace PlatformQml
