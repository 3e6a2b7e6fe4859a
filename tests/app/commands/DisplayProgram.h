#pragma once

// The real program on a private Xvfb: the environment that puts a run on the
// display, and the window checks of the blocking tests.
#include "support/XvfbSession.h"

#include <QByteArray>
#include <QProcessEnvironment>

inline QProcessEnvironment onDisplay(QProcessEnvironment env, const XvfbSession &session)
{
    const QProcessEnvironment display = session.environment();
    for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.insert(QString::fromLatin1(name), display.value(QString::fromLatin1(name)));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

inline bool windowIconic(const XvfbSession &session, quint64 windowId)
{
    const QString state = runOnDisplay(session, QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), QString::number(windowId), QStringLiteral("WM_STATE")});
    return state.contains(QLatin1String("Iconic"));
}

inline void bringWindowToFront(const XvfbSession &session, quint64 windowId)
{
    runOnDisplay(session, QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(windowId)});
}

// The plan ticks a run has ended, by the line each writes to its debug log
// (up to `end`, the whole log by default): a bound in ticks holds on a
// loaded machine, where late timers stretch the milliseconds.
inline int planTicks(const QByteArray &log, qsizetype end = -1)
{
    return int((end < 0 ? log : log.left(end)).count("WindowControllerMain::checkPlans() Elapsed time:"));
}
