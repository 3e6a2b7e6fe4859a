#include "DesktopServices.h"

namespace {
std::shared_ptr<DesktopServices> &installed()
{
    static std::shared_ptr<DesktopServices> services = std::make_shared<DesktopServices>();
    return services;
}
} // namespace

void DesktopServices::install(std::shared_ptr<DesktopServices> services)
{
    installed() = services ? std::move(services) : std::make_shared<DesktopServices>();
}

DesktopServices &DesktopServices::current()
{
    return *installed();
}
