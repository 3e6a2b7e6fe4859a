#pragma once

#include "notify/WindowPositionEnum.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>

class NotificationSounds;
class QQmlComponent;
class QQmlEngine;

Q_DECLARE_LOGGING_CATEGORY(lcControllerNotifications)

// The program's notices: a small frameless window, always on top, in a
// corner of the primary screen (centred for pomodoro notices), which hides
// itself after its display time. It also keeps the user's notification
// settings, stored as one string under setting type 12, and plays each
// notice's sound through a queue. The window runs in a QML engine of the
// controller's own and is made again after every change of the screens.
// Every notice of the program goes through notify(). GUI thread only.
class ControllerNotifications : public QObject
{
    Q_OBJECT
    Q_PROPERTY(WindowPositionEnum::Type windowPosition READ windowPosition WRITE setWindowPosition RESET resetWindowPosition NOTIFY windowPositionChanged)
    Q_PROPERTY(bool shouldPlaySound READ shouldPlaySound WRITE setShouldPlaySound RESET resetShouldPlaySound NOTIFY shouldPlaySoundChanged)
    Q_PROPERTY(bool notifyBlock READ notifyBlock WRITE setNotifyBlock RESET resetNotifyBlock NOTIFY notifyBlockChanged)
    Q_PROPERTY(bool quietHoursEnabled READ quietHoursEnabled WRITE setQuietHoursEnabled RESET resetQuietHoursEnabled NOTIFY quietHoursEnabledChanged)
    Q_PROPERTY(int quietHoursStart READ quietHoursStart WRITE setQuietHoursStart RESET resetQuietHoursStart NOTIFY quietHoursStartChanged)
    Q_PROPERTY(int quietHoursEnd READ quietHoursEnd WRITE setQuietHoursEnd RESET resetQuietHoursEnd NOTIFY quietHoursEndChanged)
    Q_PROPERTY(QString logo READ logo NOTIFY logoChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int displayDuration READ displayDuration NOTIFY displayDurationChanged)
    Q_PROPERTY(QString notificationAction READ notificationAction WRITE setNotificationAction RESET resetNotificationAction NOTIFY notificationActionChanged)

public:
    static constexpr WindowPositionEnum::Type DefaultWindowPosition = WindowPositionEnum::TopRight;
    static constexpr int DefaultQuietHoursStart = 22 * 60;
    static constexpr int DefaultQuietHoursEnd = 6 * 60;
    static constexpr int DefaultDisplayDuration = 5000;

    // Prepares the controller's engine as every engine of the program is
    // prepared, before the window loads in it.
    using EngineSetup = std::function<void(QQmlEngine &engine)>;

    // ui: the shared font-scale object, which the window sees as `UI`.
    explicit ControllerNotifications(std::shared_ptr<QObject> ui, QObject *parent = nullptr,
                                     const EngineSetup &engineSetup = EngineSetup());
    ~ControllerNotifications() override;

    static void registerQml();

    // The stored settings string (setting type 12); assigns without signals
    // and without saving. Strings of older versions with fewer fields load.
    void load(const QString &settings);
    QString save() const;

    Q_INVOKABLE bool isQuietHours() const;

    // Takes a notice over, places the window and shows it, and plays its
    // sound unless muted. With show false only the action and the display
    // time are taken over and the notice is logged as hidden.
    void notify(const bool &show, const QString &title, const QString &message, const QString &sound, int duration,
                const QString &action);

    Q_INVOKABLE void dismissNotification();
    Q_INVOKABLE void playSound(const QString &soundclip);
    Q_INVOKABLE void playSound();

    WindowPositionEnum::Type windowPosition() const { return m_windowPosition; }
    void setWindowPosition(WindowPositionEnum::Type position);
    void resetWindowPosition() { setWindowPosition(DefaultWindowPosition); }
    bool shouldPlaySound() const { return m_shouldPlaySound; }
    void setShouldPlaySound(bool on);
    void resetShouldPlaySound() { setShouldPlaySound(true); }
    bool notifyBlock() const { return m_notifyBlock; }
    void setNotifyBlock(bool on);
    void resetNotifyBlock() { setNotifyBlock(true); }
    bool quietHoursEnabled() const { return m_quietHoursEnabled; }
    void setQuietHoursEnabled(bool on);
    void resetQuietHoursEnabled() { setQuietHoursEnabled(true); }
    int quietHoursStart() const { return m_quietHoursStart; }
    void setQuietHoursStart(int minutes);
    void resetQuietHoursStart() { setQuietHoursStart(DefaultQuietHoursStart); }
    int quietHoursEnd() const { return m_quietHoursEnd; }
    void setQuietHoursEnd(int minutes);
    void resetQuietHoursEnd() { setQuietHoursEnd(DefaultQuietHoursEnd); }
    QString logo() const { return m_logo; }
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString message() const { return m_message; }
    int displayDuration() const { return m_displayDuration; }
    QString notificationAction() const { return m_notificationAction; }
    void setNotificationAction(const QString &action);
    void resetNotificationAction() { setNotificationAction(QString()); }

    // The controller's own objects, for the main controller and the tests;
    // the engine and the window exist from the first notice shown on.
    QQmlEngine *engine() const { return m_engine; }
    QQuickWindow *notificationWindow() const { return m_notificationWindow; }
    NotificationSounds *sounds() const { return m_sounds; }

    static QString windowUrl() { return QStringLiteral("qrc:/QML/Forms/NotificationsWindow.qml"); }

public slots:
    // Writes the settings string to setting type 12.
    void saveToSettings();

signals:
    void windowPositionChanged(WindowPositionEnum::Type windowPosition);
    void shouldPlaySoundChanged(bool shouldPlaySound);
    void notifyBlockChanged(bool notifyBlock);
    void quietHoursEnabledChanged(bool quietHoursEnabled);
    void quietHoursStartChanged(int quietHoursStart);
    void quietHoursEndChanged(int quietHoursEnd);
    void logoChanged(const QString &logo);
    void titleChanged(const QString &title);
    void subtitleChanged(const QString &subtitle);
    void messageChanged(const QString &message);
    void displayDurationChanged(int displayDuration);
    void notificationActionChanged(const QString &notificationAction);
    // The window shows itself and starts its display time.
    void showAnimated();
    // A click on a coach notice.
    void notificationClicked();
    // The close cross of a modern notice.
    void notificationDismissed();

private slots:
    void onComponentReady();
    void onScreenConfigurationChanged();

private:
    void ensureWindow();
    void createNotificationWindow(QQmlComponent *component);
    void recreateNotificationWindow();
    void placeWindow(const QString &sound);
    void setLogo(const QString &logo);
    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setDisplayDuration(int ms);

    WindowPositionEnum::Type m_windowPosition = DefaultWindowPosition;
    bool m_shouldPlaySound = true;
    bool m_notifyBlock = true;
    bool m_quietHoursEnabled = true;
    int m_quietHoursStart = DefaultQuietHoursStart;
    int m_quietHoursEnd = DefaultQuietHoursEnd;
    QString m_logo;
    QString m_title;
    QString m_subtitle;
    QString m_message;
    int m_displayDuration = DefaultDisplayDuration;
    QString m_notificationAction;

    NotificationSounds *m_sounds = nullptr;
    QPointer<QQuickWindow> m_notificationWindow;
    QQmlEngine *m_engine = nullptr;
    EngineSetup m_engineSetup;
    std::shared_ptr<QObject> m_ui;
};
