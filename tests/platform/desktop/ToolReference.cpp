#include "platform/desktop/ToolReference.h"

#include <QProcess>

namespace ToolReference {

namespace {
const QString xdotool = QStringLiteral("xdotool");

bool readInt(const QString &text, int base, int &value)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, base);
    if (!ok || v < INT_MIN || v > INT_MAX)
        return false;
    value = int(v);
    return true;
}
} // namespace

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(5000))
        return {};
    p.closeWriteChannel();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int getWindowId()
{
    int id = 0;
    return readInt(run(xdotool, {QStringLiteral("getactivewindow")}), 10, id) ? id : 0;
}

int getWindowProcessId(int windowId)
{
    int pid = 0;
    return readInt(run(xdotool, {QStringLiteral("getwindowpid"), QString::number(windowId)}), 10, pid) ? pid : -1;
}

QString getWindowTitle(int windowId)
{
    if (windowId == 0)
        return {};
    QString title = run(xdotool, {QStringLiteral("getwindowname"), QString::number(windowId)}).trimmed();
    const int nul = title.indexOf(QChar(0));
    return nul >= 0 ? title.left(nul) : title;
}

QString getWindowClass(int windowId)
{
    const QString out =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(windowId), QStringLiteral("WM_CLASS")});
    if (out.isEmpty())
        return {};
    QString last = out.split(QLatin1Char(',')).last();
    last.remove(QLatin1Char('"'));
    last.remove(QLatin1Char('\n'));
    return last.trimmed();
}

QList<int> windowIdList()
{
    QList<int> ids;
    const QStringList lines = run(QStringLiteral("wmctrl"), {QStringLiteral("-l")}).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString piece = line.section(QLatin1Char(' '), 0, 0);
        if (piece.isEmpty())
            continue;
        int id = 0;
        QString hex = piece;
        if (hex.startsWith(QLatin1String("0x")))
            hex = hex.mid(2);
        if (readInt(hex, 16, id))
            ids.append(id);
    }
    return ids;
}

QList<int> getAllWindowIds(int processId)
{
    QList<int> ids;
    const QStringList lines =
        run(xdotool, {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(processId)})
            .split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        int id = 0;
        if (readInt(*it, 10, id))
            ids.append(id);
    }
    return ids;
}

bool isWindowMinimized(int windowId)
{
    if (windowId == 0)
        return false;
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(windowId), QStringLiteral("_NET_WM_STATE")})
        .contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

void getActiveWindowInfo(int &processId, QString &title, int &windowId)
{
    int pid = 0;
    if (!readInt(run(xdotool, {QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")}), 10, pid)) {
        processId = 0;
        windowId = 0;
        return;
    }
    processId = pid;
    title = run(xdotool, {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed();
    int id = 0;
    windowId = readInt(run(xdotool, {QStringLiteral("getactivewindow")}), 10, id) ? id : 0;
}

void activateWindow(int windowId)
{
    run(xdotool, {QStringLiteral("windowactivate"), QString::number(windowId)});
}

void closeWindow(int windowId)
{
    run(xdotool, {QStringLiteral("windowclose"), QString::number(windowId)});
}

void minimizeWindow(int windowId)
{
    run(xdotool, {QStringLiteral("windowminimize"), QString::number(windowId)});
}

void closeTab()
{
    run(xdotool, {QStringLiteral("key"), QStringLiteral("Ctrl+w")});
}

void newTab()
{
    run(xdotool, {QStringLiteral("key"), QStringLiteral("Ctrl+t")});
}

void sendHome()
{
    run(xdotool, {QStringLiteral("key"), QStringLiteral("Alt+Home")});
}

} // namespace ToolReference
