#pragma once

#include "notify/timers/ControllerTimerWindows.h"
#include "notify/tray/DialogTrayIcon.h"

class WindowControllerMain;

// The main controller as the floating timers and the Helper window see it:
// the plan list, and the watcher's window records.
class MainNotifyLinks : public TimerWindowsHost, public HelperWindowHost
{
public:
    explicit MainNotifyLinks(WindowControllerMain &main) : m_main(main) {}

    QList<Plan *> timerPlans() const override;
    int planIndexById(const QString &planId) const override;

    QList<WindowInfoData> getOpenWindows() const override;
    quintptr getTargetWindowIDNative() const override;
    WindowInfoData targetWindowInfo() const override;
    WindowInfoData browserWindowInfo() const override;
    QString appVersion() const override;
    void shouldDisplayAction(bool display) override;

private:
    WindowControllerMain &m_main;
};
