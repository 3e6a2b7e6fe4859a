#pragma once

#include "watcher/WindowInfoData.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>

// What the watcher knows between its ticks: the window records, the window
// and process tables and the flags its tick leaves for the plan tick. The
// watcher owns it and hands it out read-only; what others may change goes
// through the watcher's named calls.
struct WatcherState {
    // Records (construction order matters: the blank one is taken last).
    WindowInfoData activeWindowInfo;
    WindowInfoData targetWindowInfo;
    WindowInfoData lastTickWindowInfo;
    WindowInfoData browserWindowInfo;
    WindowInfoData addonBlockWindowInfo;
    WindowInfoData blockedSiteWindowInfo;
    const WindowInfoData blankWindowInfo;
    QHash<int, WindowInfoData> appWindows;

    // Tick.
    bool watcherRunning = false;
    QDateTime lastTickTime;
    bool workingTime = false;
    bool prevWorkingTime = false;
    int lastActiveWindowID = 0;
    QString lastActiveTitle = QStringLiteral("");
    bool activeWindowChanged = false;
    bool activeTitleChanged = false;
    QDateTime lastWindowChangeTime;
    int idleSeconds = 0;
    bool targetAccepted = false;
    bool processRefreshRequested = false;
    bool systemIdle = false;
    // Idle as systemIdle, and the front window has not changed for as long:
    // what the block decision asks. A window brought to the front (by a script,
    // say) while the user is away is blocked like any other.
    bool idleForBlocking = false;
    QDateTime frontChangedAt;
    bool meetingTimedOut = false;
    QSet<QString> ignoredWindowTitles;
    QPoint lastCursorPos;
    QDateTime lastInputTime;
    // Local system time at which the program started (the main controller's).
    QDateTime startTime;

    // Sessions.
    QSet<QString> aliveSessions;
    int localSaveSeconds = 0;

    // Window lifecycle and browsers.
    QHash<int, int> shownBrowserWindows;
    bool browserWindowSeen = false;
    QMap<QString, int> browserMainWindows;

    // Pointer stillness, counted by the mouse timer.
    QPoint pointerPos;
    int stillSeconds = 0;

    // Process table.
    QHash<int, QPair<QString, QString>> runningProcesses;
    QSet<QString> ignoredProcesses;
};
