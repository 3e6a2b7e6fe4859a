#pragma once

#include "CommonSettings.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QVariant>
#include <QWindow>

#include <functional>

// The main window reopens where the user left it: load and save its state,
// keep it on the screens that are present, pull it back when a screen goes
// away, and build window icons with an optional badge. A window that belongs
// to another opens centred over it and stays on its screen. The main
// controller owns one and forwards its members of the same names.
class WindowGeometry : public QObject
{
    Q_OBJECT

public:
    // The settings store's numbered types (group Common) used here.
    enum SettingType {
        CommonMainWindowSize = 13,
        CommonMainWindowPoint = 14,
        CommonMainWindowMaximized = 15,
        CommonDisplayWatcherInfo = 17,
    };

    // What the settings store offers here; without it nothing is stored
    // and every load gives its default.
    struct SettingsAccess {
        std::function<QVariant(int type, const QVariant &defaultValue)> load;
        std::function<bool(int type, const QVariant &value)> save;
    };

    // A screen as the position checks see it.
    struct ScreenArea {
        QString name;
        QRect available;
    };

    explicit WindowGeometry(CommonSettings *commonSettings, QObject *parent = nullptr);

    void setSettingsAccess(SettingsAccess access);
    // The settings controller's startMinimized; false while there is none.
    void setStartMinimizedSetting(std::function<bool()> setting);
    void setMainWindow(QQuickWindow *window) { m_mainWindow = window; }
    QQuickWindow *mainWindow() const { return m_mainWindow; }
    CommonSettings *commonSettings() const { return m_commonSettings; }

    void loadWindowState();
    Q_INVOKABLE void saveWindowState();
    Q_INVOKABLE QPoint validateWindowPosition(int x, int y, int width, int height);
    Q_INVOKABLE void showAndPositionWindow();
    QPoint nudgeWindowOnScreen(int x, int y, int width, int height);
    Q_INVOKABLE void setWindowIcon(QQuickWindow *window, QString iconSource, QString overlaySource);
    Q_INVOKABLE void setWindowIcon(QQuickWindow *window, QString iconSource);
    bool shouldStartMinimized() const;

    // Puts `window` centred over `parent` (by default its transient parent,
    // else the main window), inside the available area of the parent's screen.
    Q_INVOKABLE void placeOverParent(QWindow *window, QWindow *parent = nullptr);
    // Moves `window` as little as needed to lie inside its screen's available area, at `height`
    // (its own height if not given: a window about to grow asks for the room of its full height).
    Q_INVOKABLE void keepWindowOnScreen(QWindow *window, int height = -1);

    // The position checks on a given set of screens (primary: index into
    // screens, -1 for none).
    static QPoint validatePosition(const QRect &window, const QList<ScreenArea> &screens, int primary);
    static QPoint nudgePosition(const QRect &window, const QList<ScreenArea> &screens);
    static int fallbackHeight(const QRect *primaryAvailable);
    // A rectangle moved as little as needed to lie inside `available`; one
    // larger than the area keeps its top left corner inside it.
    static QPoint keptInside(const QRect &window, const QRect &available);
    // Where a window of `size` goes over `parent`: centred on it, then kept
    // inside `available`.
    static QPoint centredOver(const QRect &parent, const QSize &size, const QRect &available);
    // "qrc:/x.png" becomes ":/x.png"; other sources stay.
    static QString iconPath(const QString &source);
    static QIcon badgedIcon(const QIcon &base, const QString &overlayPath);

public slots:
    void onScreenConfigurationChanged();

private:
    static QList<ScreenArea> currentScreens(int *primary);

    QPointer<CommonSettings> m_commonSettings;
    QPointer<QQuickWindow> m_mainWindow;
    SettingsAccess m_settings;
    std::function<bool()> m_startMinimized;
};
