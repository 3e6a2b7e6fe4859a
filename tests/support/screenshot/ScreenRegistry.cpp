#include "ScreenRegistry.h"

#include "app/WindowControllerMain.h"
#include "model/PlanProtectionHandler.h"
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

const QString kRootWindow = QStringLiteral("qrc:/QML/Forms/main.qml");

// The root window's screens start from no master password and no update.
void plainRootWindow(ScreenContext &context)
{
    ControllerSettings *settings = context.main.controllerSettings();
    auto *protection = qobject_cast<PlanProtectionHandler *>(settings->accessProtection());
    protection->setType(protectionType::Unprotected);
    protection->setPassword(QString());
    protection->setRandomLength(0);
    settings->setLatestVersion(QString());
    settings->setWhatsNew(QString());
    settings->setUpdateMethod(0);
}

std::function<void(ScreenContext &)> masterPassword(protectionType::Type type)
{
    return [type](ScreenContext &context) {
        plainRootWindow(context);
        auto *protection = qobject_cast<PlanProtectionHandler *>(context.main.controllerSettings()->accessProtection());
        protection->setPassword(QStringLiteral("Secret1"));
        protection->setRandomLength(24);
        protection->setType(type);
    };
}

// The gate as a request opens it; the Password type with a few masked letters typed.
void requestAccess(ScreenContext &context, QQuickWindow &window)
{
    QMetaObject::invokeMethod(&window, "requestAccess");
    if (context.main.controllerSettings()->accessProtection()->property("type").toInt() == protectionType::Password) {
        if (QObject *input = window.findChild<QObject *>(QStringLiteral("passwordInput")))
            input->setProperty("text", QStringLiteral("secr"));
    }
    QTest::qWait(200);
}

std::function<void(ScreenContext &, QQuickWindow &)> announceUpdate(const QString &notes)
{
    return [notes](ScreenContext &context, QQuickWindow &) {
        ControllerSettings *settings = context.main.controllerSettings();
        settings->setWhatsNew(notes);
        settings->setLatestVersion(QStringLiteral("7.8.0.1"));
        QTest::qWait(400);
    };
}

void showError(ScreenContext &, QQuickWindow &window)
{
    QMetaObject::invokeMethod(&window, "showErrorMask",
                              Q_ARG(QVariant, QStringLiteral("The settings file could not be written: the disk is full.")),
                              Q_ARG(QVariant, QStringLiteral("Cannot save")));
    QTest::qWait(400);
}

// The locked-mode window, pending or after a failed sign-on.
std::function<void(ScreenContext &)> lockedMode(const QString &error)
{
    return [error](ScreenContext &context) {
        plainRootWindow(context);
        context.main.controllerParseServer()->setProperty("errorMessage", error);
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
        // The root window: the main window, its error dialog and the update
        // prompt without and with release notes.
        {QStringLiteral("mainwindow"), kRootWindow, QSize(1000, 700), plainRootWindow, {}},
        {QStringLiteral("errordialog"), kRootWindow, QSize(1000, 700), plainRootWindow, showError},
        {QStringLiteral("updateprompt"), kRootWindow, QSize(1000, 700), plainRootWindow, announceUpdate(QString())},
        {QStringLiteral("updateprompt-notes"), kRootWindow, QSize(1000, 700), plainRootWindow,
         announceUpdate(QStringLiteral("- Plans start faster after a restart.\n- The statistics page remembers its date range.\n"
                                       "- The break screen covers every monitor again after a screen is added.\n"
                                       "- Fixes for the tray icon's menu on some desktops.\n- Smaller download."))},
        // The master-password gate, for a password and for a random text.
        {QStringLiteral("gate-password"), QStringLiteral("qrc:/QML/Forms/AccessPasswordWindow.qml"), QSize(),
         masterPassword(protectionType::Password), requestAccess},
        {QStringLiteral("gate-random"), QStringLiteral("qrc:/QML/Forms/AccessPasswordWindow.qml"), QSize(),
         masterPassword(protectionType::Random), requestAccess},
        // The first-run theme picker over the whole window.
        {QStringLiteral("themepicker"), QStringLiteral("qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/ThemePicker.qml"),
         QSize(1000, 700), {}, {}},
        // The locked-mode window of the enterprise edition.
        {QStringLiteral("lockedmode"), QStringLiteral("qrc:/QML/Forms/LockedModeDialogWindow.qml"), QSize(),
         lockedMode(QString()), waitForWindowOpening},
        {QStringLiteral("lockedmode-failed"), QStringLiteral("qrc:/QML/Forms/LockedModeDialogWindow.qml"), QSize(),
         lockedMode(QStringLiteral("Invalid username or password.")), waitForWindowOpening},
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
