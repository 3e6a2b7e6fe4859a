#include "ScreenRegistry.h"

#include "app/WindowControllerMain.h"
#include "notify/ControllerNotifications.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// The gallery lists the theme's roles in declaration order as `themeRoles`.
void publishThemeRoles(ScreenContext &context)
{
    QQmlComponent component(&context.engine);
    component.setData("import QtQml\nimport Zelmora.UI.Style as ZMUIS\nQtObject { property QtObject theme: ZMUIS.ZelmoraTheme }",
                      QUrl(QStringLiteral("qrc:/ScreenshotRig/roles.qml")));
    std::unique_ptr<QObject> holder(component.create());
    QStringList names;
    if (QObject *theme = holder ? holder->property("theme").value<QObject *>() : nullptr) {
        const QMetaObject *meta = theme->metaObject();
        // The basis (mode, brand, accent pair) comes first and is shown apart.
        for (int i = QObject::staticMetaObject.propertyCount() + 4; i < meta->propertyCount(); ++i)
            names.append(QString::fromLatin1(meta->property(i).name()));
    }
    context.engine.rootContext()->setContextProperty(QStringLiteral("themeRoles"), names);
}

// The base controls' showcase opens its lists and popups once it is shown,
// and both showcases wait out their opening animations.
void openShowcasePopups(ScreenContext &, QQuickWindow &window)
{
    const QList<QQuickItem *> roots = window.contentItem()->childItems();
    if (!roots.isEmpty())
        QMetaObject::invokeMethod(roots.first(), "openPopups");
    QTest::qWait(400);
}

// A frameless window's panel (the first item of its content) opens from
// half size; wait until it rests at full size.
void waitForWindowOpening(ScreenContext &, QQuickWindow &window)
{
    const QList<QQuickItem *> items = window.contentItem()->childItems();
    if (items.isEmpty())
        return;
    QQuickItem *panel = items.first();
    QTest::qWaitFor([panel] { return panel->scale() == 1.0 && panel->opacity() == 1.0; }, 5000);
}

// The notice window shows the controller's current notice: one is raised
// (silently) before the window loads. Its colours are fixed, so both themes
// must look alike.
std::function<void(ScreenContext &)> notice(const QString &title, const QString &message, const QString &sound,
                                            const QString &action)
{
    return [=](ScreenContext &context) {
        ControllerNotifications *notices = context.main.getControllerNotifications();
        notices->setShouldPlaySound(false);
        notices->notify(true, title, message, sound, 5000, action);
    };
}

// The input dialogs' showcase opens the dialog named here.
std::function<void(ScreenContext &)> showcaseDialog(const QString &which)
{
    return [which](ScreenContext &context) {
        context.engine.rootContext()->setContextProperty(QStringLiteral("showcaseDialog"), which);
    };
}

} // namespace

namespace ScreenRegistry {

const QList<Screen> &screens()
{
    static const QList<Screen> list = {
        // The theme's colour roles and the library's labels and surfaces.
        {QStringLiteral("gallery"), QStringLiteral("qrc:/ScreenshotRig/ThemeGallery.qml"), QSize(1600, 1660), publishThemeRoles, {}},
        // The base controls: buttons, combo boxes with open lists, scroll bars, fading views.
        {QStringLiteral("basecontrols"), QStringLiteral("qrc:/ScreenshotRig/BaseControlsShowcase.qml"), QSize(1400, 860), {}, openShowcasePopups},
        // The frameless dialog window with its button strip.
        {QStringLiteral("dialogwindow"), QStringLiteral("qrc:/ScreenshotRig/DialogWindowShowcase.qml"), QSize(480, 260), {}, waitForWindowOpening},
        // The notice window in its classic and modern styles, at its own size.
        {QStringLiteral("notice-classic"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Deep work"), QStringLiteral("Plan started"), QStringLiteral("start.wav"), QString()), {}},
        {QStringLiteral("notice-long"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Social media"),
                QStringLiteral("Blocked \"www.example.com\" until 17:00. The plan allows 10 more minutes after lunch."),
                QStringLiteral("blocked.wav"), QString()),
         {}},
        {QStringLiteral("notice-pomodoro"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Pomodoro"), QStringLiteral("Break time"), QStringLiteral("pomodoro-pause.wav"), QString()), {}},
        {QStringLiteral("notice-coach"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("AI Coach"), QStringLiteral("Your weekly report is ready: two focused mornings more than last week."),
                QStringLiteral("notify.wav"), QStringLiteral("openAICoach")),
         {}},
        {QStringLiteral("notice-screentime"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Screen Time Alert"), QStringLiteral("You've been at the screen for 4h 12m today."),
                QStringLiteral("notify.wav"), QStringLiteral("screenTimeAlert")),
         {}},
        // The text fields, spin boxes and tool tips of the control library.
        {QStringLiteral("inputcontrols"), QStringLiteral("qrc:/ScreenshotRig/InputControlsShowcase.qml"), QSize(1200, 820), {}, openShowcasePopups},
        // The dialog frame and the text, time and password input dialogs, open.
        {QStringLiteral("dialog-frame"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("frame")), openShowcasePopups},
        {QStringLiteral("dialog-text"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("text")), openShowcasePopups},
        {QStringLiteral("dialog-time"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("time")), openShowcasePopups},
        {QStringLiteral("dialog-password"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("password")), openShowcasePopups},
        // The older screens' widgets: sidebar entries, inputs, switches, buttons, table cells.
        {QStringLiteral("items"), QStringLiteral("qrc:/ScreenshotRig/ItemsShowcase.qml"), QSize(1100, 720), {}, openShowcasePopups},
    };
    return list;
}

const Screen *find(const QString &name)
{
    for (const Screen &screen : screens()) {
        if (screen.name == name)
            return &screen;
    }
    return nullptr;
}

} // namespace ScreenRegistry
