#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QAnimationDriver;
class QQmlContext;
class QQmlEngine;
class QQuickWindow;
class QWidget;
class WindowControllerMain;

// The screens the screenshot command can render. A screen issue adds its
// screens to the list in ScreenRegistry.cpp: a name, the QML file (a root
// Window, or an item that is shown in a window of `size`) and, where the
// screen needs it, a step that puts the controllers into the state to show
// (open a dialog, pick a plan) before the file is loaded, and one after.
// One engine serves the screens of a run; what a screen publishes to QML
// goes into its own `scope`, a context below the engine's that goes with it.
struct ScreenContext {
    WindowControllerMain &main;
    QQmlEngine &engine;
    QQmlContext &scope;
};

struct Screen {
    QString name;
    QString qmlFile;
    QSize size;
    std::function<void(ScreenContext &)> prepare;         // before loading; may be empty
    std::function<void(ScreenContext &, QQuickWindow &)> shown; // after the first frame; may be empty
    // A screen that is not one QML file (a widget dialog, a window of another
    // engine) shows itself and returns its image; qmlFile is then unused.
    std::function<QImage(ScreenContext &)> capture = {};
    // A screen that changes what the engine keeps for every screen (a
    // singleton's value) gets an engine of its own.
    bool ownEngine = false;
};

namespace ScreenRegistry {
const QList<Screen> &screens();
const Screen *find(const QString &name);
// How many times faster than real time the screens' animations and QML
// timers run: a picture shows where a screen comes to rest, and gets there
// sooner. Real time (1) while a screen is held up to be driven by hand.
int animationSpeed();
// The driver of the animations, to tell when they have ended.
void setAnimations(const QAnimationDriver *driver);
// Whether an animation runs.
bool animating();
// What the pictures of a screen show, for the test to tell one screen from
// another: the object names of the visible items and, in double quotes,
// their texts, one a line. A grab records what it takes; takeShown() hands
// the lines over and starts afresh.
void recordShown(const QQuickWindow &window);
void recordShown(const QWidget &widget);
QImage grabShown(QQuickWindow &window);
QStringList takeShown();
} // namespace ScreenRegistry
