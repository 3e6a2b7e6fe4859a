#include "platform/desktop/X11DesktopServices.h"

#include "platform/base/UtilsFunctions.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/scrnsaver.h>

X11DesktopServices::~X11DesktopServices()
{
    if (m_info)
        XFree(m_info);
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
}

namespace {
// An X error on the idle query must not end the process.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}
} // namespace

bool X11DesktopServices::openDisplay()
{
    // The watcher asks five times a second: without a display, a new
    // connection is tried once per interval and the failure logged once.
    if (m_lastTry.isValid() && !m_lastTry.hasExpired(m_retryMs))
        return false;
    m_display = XOpenDisplay(nullptr);
    if (m_display) {
        watchInput();
        return true;
    }
    m_lastTry.start();
    if (!m_failureLogged) {
        qCCritical(lcUtilsFunctions).noquote()
            << "Cannot open display" << QStringLiteral("(trying again every %1 s)").arg(m_retryMs / 1000);
        m_failureLogged = true;
    }
    return false;
}

// Every key, button, touch and pointer move on the desktop is reported as a
// raw input event on this connection; they are only counted, never waited for.
void X11DesktopServices::watchInput()
{
    auto *display = static_cast<Display *>(m_display);
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &eventBase, &errorBase))
        return;
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success || major < 2)
        return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (const int type : {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease, XI_RawMotion})
        XISetMask(bits, type);
    if (minor >= 2) {
        for (const int type : {XI_RawTouchBegin, XI_RawTouchUpdate, XI_RawTouchEnd})
            XISetMask(bits, type);
    }
    XIEventMask mask;
    mask.deviceid = XIAllDevices;
    mask.mask_len = sizeof(bits);
    mask.mask = bits;
    if (XISelectEvents(display, DefaultRootWindow(display), &mask, 1) != Success)
        return;
    XFlush(display);
    m_inputOpcode = opcode;
}

// Whether input came since the queue was last read, made after the server
// had read the request numbered from (its events carry that number); reads
// without waiting.
bool X11DesktopServices::takeInputEvents(unsigned long from)
{
    auto *display = static_cast<Display *>(m_display);
    bool input = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        input = input
            || (event.xcookie.type == GenericEvent && event.xcookie.extension == m_inputOpcode
                && event.xcookie.serial >= from);
    }
    return input;
}

int X11DesktopServices::milliSecsIdle()
{
    if (!m_info) {
        m_info = XScreenSaverAllocInfo();
        if (!m_info) {
            qCCritical(lcUtilsFunctions) << "Cannot allocate screen saver info";
            return 0;
        }
    }
    if (!m_display && !openDisplay())
        return 0;
    auto *display = static_cast<Display *>(m_display);
    if (m_inputOpcode >= 0) {
        m_inputSeen = takeInputEvents() || m_inputSeen;
        if (!m_inputSeen && m_answeredAt.isValid() && m_answeredAt.elapsed() < m_rereadMs)
            return m_lastIdleMs + int(m_answeredAt.elapsed());
    }
    auto *info = static_cast<XScreenSaverInfo *>(m_info);
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    int eventBase = 0;
    int errorBase = 0;
    int result = 0;
    ++m_queries;
    const bool extension = XScreenSaverQueryExtension(display, &eventBase, &errorBase);
    const unsigned long request = NextRequest(display);
    if (extension && XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) {
        result = static_cast<int>(info->idle);
        m_lastIdleMs = result;
        m_answeredAt.start();
        // Input that came along with the answer but after it: the next call asks again.
        m_inputSeen = m_inputOpcode >= 0 && takeInputEvents(request);
    } else {
        m_answeredAt.invalidate();
        qCCritical(lcUtilsFunctions) << "Cannot query screen saver info";
    }
    XSetErrorHandler(previous);
    return result;
}

QSize X11DesktopServices::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QPoint X11DesktopServices::mousePosition() const
{
    return QCursor::pos();
}

void X11DesktopServices::copyIntoClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    QMessageBox::information(nullptr, QGuiApplication::applicationDisplayName(),
                             QObject::tr("Copied to clipboard!"), QMessageBox::Ok);
}
