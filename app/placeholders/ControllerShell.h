#pragma once

// Stand-ins for the tray icon, the helper window, the notifications, the
// floating plan timers, the plan wizard and the onboarding until their own
// folders land. Each holds only the members the main controller wires and
// the screens read; none shows anything.
#include "app/ControllerUI.h"

#include <QDebug>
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

class ControllerNotifications : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool notifyBlock READ notifyBlock WRITE setNotifyBlock NOTIFY notifyBlockChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int displayDuration READ displayDuration NOTIFY displayDurationChanged)
    Q_PROPERTY(QString notificationAction READ notificationAction NOTIFY notificationActionChanged)

public:
    ControllerNotifications(std::shared_ptr<ControllerUI> ui, QObject *parent = nullptr)
        : QObject(parent), m_ui(std::move(ui))
    {
        setObjectName(QStringLiteral("controllerNotifications"));
    }
    void load(const QString &settings) { m_settings = settings; }
    static void registerQml() {}

    bool notifyBlock() const { return m_notifyBlock; }
    void setNotifyBlock(bool on)
    {
        if (on != m_notifyBlock) {
            m_notifyBlock = on;
            emit notifyBlockChanged(on);
        }
    }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    int displayDuration() const { return m_displayDuration; }
    QString notificationAction() const { return m_notificationAction; }

    // Takes the notice over and logs it; the notice window and its sound
    // arrive with the real controller.
    void notify(const bool &show, const QString &title, const QString &message, const QString &sound, int duration,
                const QString &action)
    {
        Q_UNUSED(sound)
        if (action != m_notificationAction) {
            m_notificationAction = action;
            emit notificationActionChanged(action);
        }
        if (duration != m_displayDuration) {
            m_displayDuration = duration;
            emit displayDurationChanged(duration);
        }
        const QString oneLine = QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!show) {
            qInfo().noquote() << "Notification Hidden:" << title << oneLine;
            return;
        }
        qInfo().noquote() << "Notification:" << title << oneLine;
        if (title != m_title) {
            m_title = title;
            emit titleChanged(title);
        }
        if (message != m_message) {
            m_message = message;
            emit messageChanged(message);
        }
        emit showAnimated();
    }

signals:
    void notifyBlockChanged(bool on);
    void titleChanged(const QString &title);
    void messageChanged(const QString &message);
    void displayDurationChanged(int ms);
    void notificationActionChanged(const QString &action);
    void showAnimated();
    void notificationClicked();
    void notificationDismissed();

private:
    std::shared_ptr<ControllerUI> m_ui;
    QString m_settings;
    bool m_notifyBlock = true;
    QString m_title;
    QString m_message;
    int m_displayDuration = 5000;
    QString m_notificationAction;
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
