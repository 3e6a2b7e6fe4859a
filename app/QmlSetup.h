#pragma once

#include <QString>

class QQmlEngine;
class WindowControllerMain;

// The QML side of the start: the types, and what every QML engine of the
// program gets, so that the screens, the theme and the controls bind the same
// way in the main window, the break screens, the timer windows and the
// notification window.
namespace QmlSetup {
// The import path of the screens' modules (qrc:/QML/, see QML/README.md).
inline const QString importPath = QStringLiteral("qrc:/QML/");

// Every subsystem's QML types and enum holders, up the tiers.
void registerTypes();
// The context objects, in their order.
void publishContextObjects(QQmlEngine &engine, WindowControllerMain *main);
// The one set-up of an engine: the import path and the context objects.
void setUpEngine(QQmlEngine &engine, WindowControllerMain *main);
} // namespace QmlSetup
