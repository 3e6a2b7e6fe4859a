#pragma once

// Stand-in for the notification controller until notify/ has it: the
// watcher, the plan tick, its duties and the plan list hand every notice to
// notify() here (through the main controller's links), and the screens read
// the current notice's properties. It keeps and logs the notice; the notice
// window and its sound come with the real controller, which takes this
// file's place with the same name and members.
#include "app/ControllerUI.h"

#include <QDebug>
#include <QObject>
#include <QString>

#include <memory>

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
