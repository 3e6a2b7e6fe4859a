#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The desktop queries answered the way the outside tools answer them: each
// function runs xdotool, xprop or wmctrl and reads its output as the program
// once did. The in-process queries are held against these.
namespace ToolReference {

// Runs a tool quietly on $DISPLAY; its standard output.
QString run(const QString &program, const QStringList &arguments);

int getWindowId();
int getWindowProcessId(int windowId);
QString getWindowTitle(int windowId);
QString getWindowClass(int windowId);
QList<int> windowIdList();
QList<int> getAllWindowIds(int processId);
bool isWindowMinimized(int windowId);
// The X11 steps of the active-window query (no Wayland branch).
void getActiveWindowInfo(int &processId, QString &title, int &windowId);

void activateWindow(int windowId);
void closeWindow(int windowId);
void minimizeWindow(int windowId);
void closeTab();
void newTab();
void sendHome();

} // namespace ToolReference
