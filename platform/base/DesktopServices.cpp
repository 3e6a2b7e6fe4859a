#include "DesktopServices.h"

#include <QCoreApplication>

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
    // Installed services may hold a display connection: it ends with the
    // application, while its X server is still there. Closed at process
    // exit, it may outlive the server and end the process with an X I/O error.
    static bool releaseRegistered = false;
    if (!releaseRegistered && QCoreApplication::instance()) {
        releaseRegistered = true;
        qAddPostRoutine([] {
            installed() = std::make_shared<DesktopServices>();
            releaseRegistered = false;
        });
    }
}

DesktopServices &DesktopServices::current()
{
    return *installed();
}
