#include "support/XvfbSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <unistd.h>

namespace {
int quietXError(Display *, XErrorEvent *)
{
    return 0;
}

void endProcess(std::unique_ptr<QProcess> &p)
{
    if (!p)
        return;
    if (p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
    p.reset();
}
} // namespace

XvfbSession::XvfbSession()
    : XvfbSession(Options())
{
}

XvfbSession::XvfbSession(const Options &options)
    : m_options(options)
{
}

XvfbSession::~XvfbSession()
{
    stop();
}

bool XvfbSession::start()
{
    // Spread concurrent test binaries over different numbers; a number in
    // use makes Xvfb exit at once and the next one is tried.
    int n = 100 + (getpid() % 400);
    for (int attempt = 0; attempt < 40; ++attempt, ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        m_display = QStringLiteral(":%1").arg(n);
        m_xvfb = std::make_unique<QProcess>();
        m_xvfb->setStandardOutputFile(QProcess::nullDevice());
        m_xvfb->setStandardErrorFile(QProcess::nullDevice());
        m_xvfb->start(QStringLiteral("Xvfb"),
                      {m_display, QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                       QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(m_options.width).arg(m_options.height),
                       QStringLiteral("+extension"), QStringLiteral("RANDR")});
        if (!m_xvfb->waitForStarted(5000)) {
            m_error = QStringLiteral("Xvfb did not start: ") + m_xvfb->errorString();
            m_xvfb.reset();
            return false;
        }
        if (waitForServer(10000))
            break;
        endProcess(m_xvfb);
    }
    if (!m_xvfb) {
        m_error = QStringLiteral("no free display number for Xvfb");
        return false;
    }
    if (m_options.monitors > 1 && !splitMonitors()) {
        stop();
        return false;
    }
    if (m_options.windowManager) {
        m_wm = std::make_unique<QProcess>();
        m_wm->setProcessEnvironment(environment());
        m_wm->setStandardOutputFile(QProcess::nullDevice());
        m_wm->setStandardErrorFile(QProcess::nullDevice());
        m_wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_wm->waitForStarted(5000) || !waitForWindowManager(10000)) {
            m_error = QStringLiteral("openbox did not come up");
            stop();
            return false;
        }
    }
    return true;
}

void XvfbSession::stop()
{
    endProcess(m_wm);
    endProcess(m_xvfb);
}

bool XvfbSession::waitForServer(int timeoutMs)
{
    const QByteArray name = m_display.toLocal8Bit();
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_xvfb->state() == QProcess::NotRunning)
            return false;
        if (Display *d = XOpenDisplay(name.constData())) {
            XCloseDisplay(d);
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

bool XvfbSession::waitForWindowManager(int timeoutMs)
{
    const QByteArray name = m_display.toLocal8Bit();
    Display *d = XOpenDisplay(name.constData());
    if (!d)
        return false;
    XErrorHandler old = XSetErrorHandler(quietXError);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    bool found = false;
    QDeadlineTimer deadline(timeoutMs);
    while (!found && !deadline.hasExpired()) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                               &after, &data) == Success && data) {
            found = items > 0;
            XFree(data);
        }
        if (!found)
            QThread::msleep(20);
    }
    // openbox sets the check property before it handles map requests, and a
    // request that comes in between is dropped: a probe window it has mapped
    // shows it is ready, so a test's first window is not lost.
    if (found) {
        XSetWindowAttributes attributes{};
        attributes.event_mask = StructureNotifyMask;
        const Window probe = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, CopyFromParent, InputOutput,
                                           CopyFromParent, CWEventMask, &attributes);
        bool mapped = false;
        while (!mapped && !deadline.hasExpired()) {
            XMapWindow(d, probe);
            XFlush(d);
            QDeadlineTimer retry(300);
            while (!mapped && !retry.hasExpired()) {
                while (!mapped && XPending(d)) {
                    XEvent event;
                    XNextEvent(d, &event);
                    mapped = event.type == MapNotify && event.xmap.window == probe;
                }
                if (!mapped)
                    QThread::msleep(10);
            }
        }
        XDestroyWindow(d, probe);
        XSync(d, False);
        found = mapped;
    }
    XSetErrorHandler(old);
    XCloseDisplay(d);
    return found;
}

bool XvfbSession::splitMonitors()
{
    const int w = m_options.width / m_options.monitors;
    bool ok = true;
    // The first monitor takes over Xvfb's own output, so the screen's
    // automatic monitor goes away.
    for (int i = 0; i < m_options.monitors && ok; ++i)
        ok = addMonitor(QStringLiteral("ZM%1").arg(i), QRect(i * w, 0, w, m_options.height),
                        i == 0 ? QStringLiteral("screen") : QStringLiteral("none"));
    if (!ok)
        m_error = QStringLiteral("xrandr --setmonitor failed");
    return ok;
}

bool XvfbSession::addMonitor(const QString &name, const QRect &g, const QString &output)
{
    bool ok = false;
    // Physical size in millimetres at about 96 dpi.
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(g.width()).arg(g.width() * 254 / 960)
                                 .arg(g.height()).arg(g.height() * 254 / 960)
                                 .arg(g.x()).arg(g.y());
    runOnDisplay(*this, QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), name, geometry, output}, &ok);
    return ok;
}

bool XvfbSession::deleteMonitor(const QString &name)
{
    bool ok = false;
    runOnDisplay(*this, QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), name}, &ok);
    return ok;
}

QList<QRect> XvfbSession::monitorGeometries() const
{
    QList<QRect> result;
    bool ok = false;
    const QString out = runOnDisplay(*this, QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}, &ok);
    // " 0: ZM0 640/169x800/211+0+0  none"
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() < 3 || !parts[0].endsWith(QLatin1Char(':')))
            continue;
        const QString geo = parts[2];
        const QStringList wh = geo.section(QLatin1Char('+'), 0, 0).split(QLatin1Char('x'));
        if (wh.size() != 2)
            continue;
        const int w = wh[0].section(QLatin1Char('/'), 0, 0).toInt();
        const int h = wh[1].section(QLatin1Char('/'), 0, 0).toInt();
        const int x = geo.section(QLatin1Char('+'), 1, 1).toInt();
        const int y = geo.section(QLatin1Char('+'), 2, 2).toInt();
        result << QRect(x, y, w, h);
    }
    return result;
}

void XvfbSession::exportToEnvironment() const
{
    qputenv("DISPLAY", m_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_SESSION_TYPE", "x11");
    qunsetenv("WAYLAND_DISPLAY");
}

QProcessEnvironment XvfbSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

QString runOnDisplay(const XvfbSession &session, const QString &program, const QStringList &args, bool *ok)
{
    QProcess p;
    p.setProcessEnvironment(session.environment());
    p.start(program, args);
    bool good = p.waitForStarted(5000) && p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(1000);
        good = false;
    }
    if (ok)
        *ok = good;
    return good ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}
