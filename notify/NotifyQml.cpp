#include "notify/NotifyQml.h"

#include "notify/ControllerNotifications.h"

namespace NotifyQml {

void registerQml()
{
    ControllerNotifications::registerQml();
}

} // namespace NotifyQml
