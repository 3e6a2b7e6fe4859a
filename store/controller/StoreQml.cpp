#include "store/controller/StoreQml.h"

#include "store/controller/ControllerSettings.h"

namespace StoreQml {

void registerQml()
{
    ControllerSettings::registerQml();
}

} // namespace StoreQml
