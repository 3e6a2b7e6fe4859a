#include "engine/EngineInterfaces.h"

#include "platform/base/SteadyClock.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/UtilsLinux.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QTimer>

#include <csignal>
#include <sys/types.h>

QString EngineSettings::hostName() const
{
    return QHostInfo::localHostName();
}

QString EngineSettings::applicationDisplayName() const
{
    return QGuiApplication::applicationDisplayName();
}

void EngineActions::activateWindow(int windowId)
{
    UtilsLinux::activateWindow(windowId);
}

void EngineActions::closeWindow(int windowId)
{
    UtilsLinux::closeWindow(windowId);
}

void EngineActions::minimizeWindow(int windowId)
{
    UtilsLinux::minimizeWindow(windowId);
}

void EngineActions::closeTab()
{
    UtilsLinux::closeTab();
}

void EngineActions::newTab()
{
    UtilsLinux::newTab();
}

void EngineActions::sendHome()
{
    UtilsLinux::sendHome();
}

void EngineActions::getActiveWindowInfo(int &processId, QString &title, int &windowId)
{
    UtilsLinux::getActiveWindowInfo(processId, title, windowId);
}

QString EngineActions::processName(int processId)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(processId));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

void EngineActions::killProcessId(int processId)
{
    // The signal itself: no child process on the GUI thread for a kill.
    ::kill(pid_t(processId), SIGKILL);
}

void EngineActions::startProgram(const QString &program, const QStringList &arguments)
{
    // A browser keeps running: it is started on its own, not waited for.
    UtilsLinux::startDetached(program, arguments);
}

void EngineActions::processEvents()
{
    QCoreApplication::processEvents();
}

void EngineActions::waitForActivation(int windowId, int ms)
{
    // The window manager raises the window a moment after it was asked; the
    // event loop runs meanwhile, so the program stays responsive.
    QCoreApplication::processEvents();
    DesktopBackend *desktop = UtilsLinux::backend();
    if (!desktop || desktop->activeWindowId() == windowId)
        return;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (waited.elapsed() >= ms || desktop->activeWindowId() == windowId)
            loop.quit();
    });
    poll.start();
    loop.exec();
}

void EngineActions::after(QObject *context, int ms, std::function<void()> then)
{
    SteadyTimer::singleShot(ms, context, std::move(then));
}

QString EngineActions::clipboardText()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QString();
    return QGuiApplication::clipboard()->text();
}

void EngineActions::setClipboardText(const QString &text)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}
