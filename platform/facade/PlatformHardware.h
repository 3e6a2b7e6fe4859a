#pragma once

#include <QList>

class QScreen;

// The hardware as the program sees it: the screens.
class PlatformHardware
{
public:
    virtual ~PlatformHardware() = default;
    virtual QList<QScreen *> screens() const = 0;
    virtual QScreen *primaryScreen() const = 0;
};

// The GUI application's screens, in its order.
class PlatformHardwareLinux : public PlatformHardware
{
public:
    static PlatformHardwareLinux *instance();
    QList<QScreen *> screens() const override;
    QScreen *primaryScreen() const override;
};

class PlatformHardwareWindows : public PlatformHardware
{
public:
    static PlatformHardwareWindows *instance();
    QList<QScreen *> screens() const override;
    QScreen *primaryScreen() const override;
};

class PlatformHardwareMacOS : public PlatformHardware
{
public:
    static PlatformHardwareMacOS *instance();
    QList<QScreen *> screens() const override;
    QScreen *primaryScreen() const override;
};
