#include "Platform.h"

#include "model/QmlEnumHolder.h"
#include "platform/facade/PlatformQml.h"

#include <QGuiApplication>
#include <QScreen>

OsTypeEnum::Type Platform::getOsType() const
{
    return OsTypeEnum::Unknown;
}

Platform *Platform::instance()
{
    // Thread-safe first use; destroyed at exit.
    static PlatformLinux linuxPlatform;
    return &linuxPlatform;
}

Platform *platform()
{
    return Platform::instance();
}

void Platform::registerQml()
{
    registerQmlEnumHolder(OsTypeEnum::staticMetaObject, PlatformQml::platformEnumsUri, "osType");
}

void Platform::setOs(OsTypeEnum::Type os)
{
    if (m_os == int(os))
        return;
    m_os = int(os);
    emit osChanged(os);
}

PlatformLinux::PlatformLinux()
{
    setOs(OsTypeEnum::Linux);
}

PlatformWindows::PlatformWindows()
{
    setOs(OsTypeEnum::Windows);
}

PlatformMacOS::PlatformMacOS()
{
    setOs(OsTypeEnum::MacOS);
}

namespace {
QList<QScreen *> applicationScreens()
{
    return qGuiApp ? QGuiApplication::screens() : QList<QScreen *>();
}

QScreen *applicationPrimaryScreen()
{
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}
} // namespace

PlatformHardwareLinux *PlatformHardwareLinux::instance()
{
    static PlatformHardwareLinux hardware;
    return &hardware;
}

QList<QScreen *> PlatformHardwareLinux::screens() const
{
    return applicationScreens();
}

QScreen *PlatformHardwareLinux::primaryScreen() const
{
    return applicationPrimaryScreen();
}

PlatformHardwareWindows *PlatformHardwareWindows::instance()
{
    static PlatformHardwareWindows hardware;
    return &hardware;
}

QList<QScreen *> PlatformHardwareWindows::screens() const
{
    return applicationScreens();
}

QScreen *PlatformHardwareWindows::primaryScreen() const
{
    return applicationPrimaryScreen();
}

PlatformHardwareMacOS *PlatformHardwareMacOS::instance()
{
    static PlatformHardwareMacOS hardware;
    return &hardware;
}

QList<QScreen *> PlatformHardwareMacOS::screens() const
{
    return applicationScreens();
}

QScreen *PlatformHardwareMacOS::primaryScreen() const
{
    return applicationPrimaryScreen();
}
