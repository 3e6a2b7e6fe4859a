#pragma once

// Stand-ins for the tray icon, the helper window, the floating plan timers,
// the plan wizard and the onboarding until their own folders land. Each
// holds only the members the main controller wires and the screens read;
// none shows anything.
#include "app/ControllerUI.h"

#include <QObject>
#include <QString>

#include <memory>

class Plan;
class ScreensManager;
class ControllerSettings;
class WindowControllerMain;

class ControllerTrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit ControllerTrayIcon(QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerTrayIcon"));
        connect(this, &ControllerTrayIcon::appReady, this, [this] { m_ready = true; });
    }
    void setShouldDisplayAction(bool on) { m_displayAction = on; }
    void enableWindowInfoAction(bool on) { m_windowInfoEnabled = on; }
    bool shouldDisplayAction() const { return m_displayAction; }
    bool windowInfoActionEnabled() const { return m_windowInfoEnabled; }
    bool isReady() const { return m_ready; }
    // The quit takes the icon off the tray before it deletes it.
    void hide() { m_visible = false; }
    bool isVisible() const { return m_visible; }

signals:
    void appReady();
    void requestShutdownApp(const QString &reason);
    void showApplication();
    void displayWatcherInfo(bool show);

private:
    bool m_displayAction = false;
    bool m_windowInfoEnabled = true;
    bool m_ready = false;
    bool m_visible = true;
};

class DialogTrayIcon
{
public:
    explicit DialogTrayIcon(WindowControllerMain *) {}
    void setup() { m_setUp = true; }
    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isVisible() const { return m_visible; }
    bool isSetUp() const { return m_setUp; }

private:
    bool m_visible = false;
    bool m_setUp = false;
};

class ControllerTimerWindows : public QObject
{
    Q_OBJECT

public:
    ControllerTimerWindows(std::shared_ptr<ControllerUI> ui, ScreensManager *, WindowControllerMain *,
                           QObject *parent = nullptr)
        : QObject(parent), m_ui(std::move(ui))
    {
    }
    void clear() {}

private:
    std::shared_ptr<ControllerUI> m_ui;
};

class ControllerPlanWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isHidden READ isHidden NOTIFY isHiddenChanged)

public:
    explicit ControllerPlanWizard(QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerPlanWizard"));
    }
    bool isHidden() const { return true; }

signals:
    void isHiddenChanged();
    void currentPlanSaved(Plan *plan);
};

class ControllerOnboarding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool completed READ completed CONSTANT)

public:
    ControllerOnboarding(WindowControllerMain *, QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerOnboarding"));
    }
    bool visible() const { return false; }
    bool completed() const { return true; }

signals:
    void visibleChanged(bool visible);
};
