#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

// What the internal clock hands on to the desktop: the user's idle time, the
// primary screen, the pointer and the clipboard. The base tier only has these
// harmless defaults (never idle, no screen); the platform tier installs the
// desktop's own (X11DesktopServices), wired by the main controller.
class DesktopServices
{
public:
    virtual ~DesktopServices() = default;

    // Milliseconds since the last keyboard or pointer input; 0 when unknown.
    virtual int milliSecsIdle() { return 0; }
    virtual QSize screenSize() const { return {}; }
    virtual QPoint mousePosition() const { return {}; }
    virtual void copyIntoClipboard(const QString &text) { Q_UNUSED(text) }

    // nullptr goes back to the defaults.
    static void install(std::shared_ptr<DesktopServices> services);
    static DesktopServices &current();
};
