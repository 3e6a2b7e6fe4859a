#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

#include <memory>

// A private X server for display tests: Xvfb on a free display number with
// openbox for the EWMH properties. Optionally one wide screen split into
// several RandR monitors, which Qt sees as separate screens. Both processes
// end with the session.
class XvfbSession
{
public:
    struct Options {
        int width = 1280;
        int height = 800;
        int monitors = 1;     // split the width into this many RandR monitors
        bool windowManager = true;
    };

    XvfbSession();
    explicit XvfbSession(const Options &options);
    ~XvfbSession();
    XvfbSession(const XvfbSession &) = delete;
    XvfbSession &operator=(const XvfbSession &) = delete;

    // Starts the server (and window manager); false with errorString() on failure.
    bool start();
    void stop();

    bool isRunning() const { return m_xvfb && m_xvfb->state() == QProcess::Running; }
    QString display() const { return m_display; } // ":N"
    QString errorString() const { return m_error; }
    // Sets DISPLAY (and the Qt platform to xcb) for this process and its children.
    void exportToEnvironment() const;
    // Environment for a child that should run on this display.
    QProcessEnvironment environment() const;
    QList<QRect> monitorGeometries() const;

    // Adds or deletes one RandR monitor ("xrandr --setmonitor/--delmonitor").
    bool addMonitor(const QString &name, const QRect &geometry, const QString &output = QStringLiteral("none"));
    bool deleteMonitor(const QString &name);

private:
    bool waitForServer(int timeoutMs);
    bool waitForWindowManager(int timeoutMs);
    bool splitMonitors();

    Options m_options;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_wm;
    QString m_display;
    QString m_error;
};

// Runs a command on the session's display; returns its standard output, or
// an empty string (and ok=false) when it fails or takes over 5 s.
QString runOnDisplay(const XvfbSession &session, const QString &program, const QStringList &args, bool *ok = nullptr);
