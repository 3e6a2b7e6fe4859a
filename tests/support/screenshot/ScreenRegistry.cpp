#include "ScreenRegistry.h"

#include "app/WindowControllerMain.h"
#include "notify/ControllerNotifications.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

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

} // namespace

namespace ScreenRegistry {

const QList<Screen> &screens()
{
    static const QList<Screen> list = {
        // The theme's colour roles and the library's labels and surfaces.
        {QStringLiteral("gallery"), QStringLiteral("qrc:/ScreenshotRig/ThemeGallery.qml"), QSize(1600, 1660), publishThemeRoles, {}},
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
