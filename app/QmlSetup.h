#pragma once

class QQmlApplicationEngine;
class WindowControllerMain;

// The QML side of the start: the types and the context objects.
namespace QmlSetup {
// Every QML type and the components' enum modules, in their order.
void registerTypes();
// The context objects of the main engine, in their order.
void publishContextObjects(QQmlApplicationEngine &engine, WindowControllerMain *main);
} // namespace QmlSetup
