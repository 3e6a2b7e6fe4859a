#pragma once

#include "OsTypeEnum.h"
#include "PlatformHardware.h"

#include <QObject>

// The operating-system facade: which system the program runs on, and the
// hardware view. One object per process, reached through instance().
class Platform : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OsTypeEnum::Type os READ os NOTIFY osChanged)

public:
    static Platform *instance();
    // Registers OsTypeEnum for QML (PlatformQml::platformEnumsUri).
    static void registerQml();

    OsTypeEnum::Type os() const { return static_cast<OsTypeEnum::Type>(m_os); }

    virtual OsTypeEnum::Type getOsType() const = 0;
    virtual PlatformHardware *hardware() const = 0;

signals:
    void osChanged(OsTypeEnum::Type os);

protected:
    Platform() = default;
    void setOs(OsTypeEnum::Type os);

    int m_os = 0;
};

// The same object as Platform::instance().
Platform *platform();

class PlatformLinux : public Platform
{
    Q_OBJECT

public:
    PlatformLinux();
    OsTypeEnum::Type getOsType() const override { return OsTypeEnum::Linux; }
    PlatformHardware *hardware() const override { return PlatformHardwareLinux::instance(); }
};

class PlatformWindows : public Platform
{
    Q_OBJECT

public:
    PlatformWindows();
    OsTypeEnum::Type getOsType() const override { return OsTypeEnum::Windows; }
    PlatformHardware *hardware() const override { return PlatformHardwareWindows::instance(); }
};

class PlatformMacOS : public Platform
{
    Q_OBJECT

public:
    PlatformMacOS();
    OsTypeEnum::Type getOsType() const override { return OsTypeEnum::MacOS; }
    PlatformHardware *hardware() const override { return PlatformHardwareMacOS::instance(); }
};
