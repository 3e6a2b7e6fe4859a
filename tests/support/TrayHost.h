#pragma once

// The desktop's tray host for a display test: Debian's trayer, started on the
// test's X server and ended by its pid with the test. It sits at the bottom
// left, away from the notices (top right) and the Helper window.
#include "support/XvfbSession.h"

#include <QProcess>
#include <QStringList>

#include <X11/Xlib.h>

#include <memory>

class TrayHost
{
public:
    bool start(const XvfbSession &session)
    {
        m_display = session.display();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(session.environment());
        m_process->start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                                                    QStringLiteral("left"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                                                    QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                                                    QStringLiteral("32"), QStringLiteral("--SetDockType"), QStringLiteral("true")});
        return m_process->waitForStarted(5000);
    }
    ~TrayHost() { stop(); }
    void stop()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000))
                m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    // Whether a tray owns the screen's tray selection, as a program asks.
    bool serving() const
    {
        Display *display = XOpenDisplay(m_display.toLocal8Bit().constData());
        if (!display)
            return false;
        const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
        const bool owned = XGetSelectionOwner(display, selection) != 0;
        XCloseDisplay(display);
        return owned;
    }

private:
    QString m_display;
    std::unique_ptr<QProcess> m_process;
};
