#include "cloud/CloudQml.h"

#include "cloud/ControllerParseServer.h"

#include <QtQml/qqml.h>

namespace CloudQml {

void registerQml()
{
    qmlRegisterType<ControllerParseServer>(controllerParseServerUri, 1, 0, "ControllerParseServer");
}

} // namespace CloudQml
