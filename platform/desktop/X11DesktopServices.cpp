#include "platform/desktop/X11DesktopServices.h"

#include "platform/base/UtilsFunctions.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <X11/Xlib.h>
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
    if (m_display)
        return true;
    m_lastTry.start();
    if (!m_failureLogged) {
        qCCritical(lcUtilsFunctions).noquote()
            << "Cannot open display" << QStringLiteral("(trying again every %1 s)").arg(m_retryMs / 1000);
        m_failureLogged = true;
    }
    return false;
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
    auto *info = static_cast<XScreenSaverInfo *>(m_info);
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    int eventBase = 0;
    int errorBase = 0;
    int result = 0;
    if (XScreenSaverQueryExtension(display, &eventBase, &errorBase)
        && XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) {
        result = static_cast<int>(info->idle);
    } else {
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
