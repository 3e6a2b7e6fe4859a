#pragma once

// Real clicks and keys on the screens of a real Zelmora run: the probe
// plugin that the run loads (tests/support/probe) says where a shown item
// is and what it reads; the pointer and the keyboard are xdotool's on the
// test's display.
#include "qml/XPointer.h"
#include "support/TestTimeScale.h"
#include "support/XvfbSession.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QRect>
#include <QTest>

#include <optional>

class ScreenProbe
{
public:
    ScreenProbe(const XvfbSession &display, const QString &socketPath) : m_display(display), m_socketPath(socketPath) {}

    // What a run needs to load the probe.
    void addTo(QProcessEnvironment &env) const
    {
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), qEnvironmentVariable("ZELMORA_TEST_BIN_DIR") + QStringLiteral("/plugins"));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zelmoraprobe:") + m_socketPath);
    }

    // One answer of the probe; empty while the run does not answer.
    QString ask(const QString &question)
    {
        if (m_socket.state() != QLocalSocket::ConnectedState) {
            m_socket.abort();
            m_socket.connectToServer(m_socketPath);
            if (!m_socket.waitForConnected(1000))
                return QString();
        }
        // Tagged, so that an answer that came too late for its question is
        // not taken for the answer to this one.
        const QByteArray tag = '#' + QByteArray::number(++m_questions) + ' ';
        m_socket.write(tag + question.toUtf8() + '\n');
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < scaledTimeout(30000)) {
            while (m_socket.canReadLine()) {
                const QByteArray line = m_socket.readLine();
                if (line.startsWith(tag))
                    return QString::fromUtf8(line.mid(tag.size())).chopped(1);
            }
            if (!m_socket.waitForReadyRead(200) && m_socket.state() != QLocalSocket::ConnectedState)
                return QString();
        }
        return QString();
    }

    // Where the first shown item of that name is on the screen, and whether it
    // is enabled; `within`: only the item whose own part of the tree (its row,
    // say) shows that text.
    std::optional<QRect> place(const QString &name, const QString &within = QString(), bool *enabled = nullptr)
    {
        return parsePlace(ask(QStringLiteral("find ") + name + (within.isEmpty() ? QString() : QLatin1Char(' ') + within)), enabled);
    }
    std::optional<QRect> buttonPlace(const QString &text, bool *enabled = nullptr)
    {
        return parsePlace(ask(QStringLiteral("button ") + text), enabled);
    }
    bool shown(const QString &name, const QString &within = QString()) { return place(name, within).has_value(); }
    bool waitShown(const QString &name, const QString &within = QString(), int timeoutMs = scaledTimeout(30000))
    {
        return QTest::qWaitFor([&] { return shown(name, within); }, timeoutMs);
    }
    bool waitGone(const QString &name, int timeoutMs = scaledTimeout(30000))
    {
        return QTest::qWaitFor([&] { return !shown(name); }, timeoutMs);
    }
    // A property of the first shown item or popup of that name, as text; "none" without one.
    QString get(const QString &name, const QString &property, const QString &within = QString())
    {
        return ask(QStringLiteral("get ") + name + QLatin1Char(' ') + property + (within.isEmpty() ? QString() : QLatin1Char(' ') + within));
    }

    // A left click on the middle of a shown, enabled item once it stands
    // still (an item that slides in is clicked where it ends).
    bool click(const QString &name, const QString &within = QString())
    {
        return clickWhenStill([&](bool *enabled) { return place(name, within, enabled); });
    }
    // The same with the right button.
    bool rightClick(const QString &name)
    {
        return clickWhenStill([&](bool *enabled) { return place(name, QString(), enabled); }, 3);
    }
    bool clickButton(const QString &text)
    {
        return clickWhenStill([&](bool *enabled) { return buttonPlace(text, enabled); });
    }
    void type(const QString &text) const
    {
        xdotool(m_display, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--"), text});
    }
    void key(const QString &keys) const { xdotool(m_display, {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}); }

private:
    static std::optional<QRect> parsePlace(const QString &answer, bool *enabled)
    {
        const QStringList parts = answer.split(QLatin1Char(' '));
        if (parts.size() != 5)
            return std::nullopt;
        if (enabled)
            *enabled = parts.at(4) == QLatin1String("1");
        return QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
    }

    template <typename Place>
    bool clickWhenStill(Place where, int button = 1)
    {
        std::optional<QRect> last;
        std::optional<QRect> now;
        const bool still = QTest::qWaitFor(
            [&] {
                bool enabled = false;
                now = where(&enabled);
                const bool same = now && enabled && last == now;
                last = enabled ? now : std::nullopt;
                if (!same)
                    QTest::qWait(150);
                return same;
            },
            scaledTimeout(30000));
        if (!still)
            return false;
        const QPoint centre = now->center();
        // --sync waits for the pointer to leave where it is: a move to the
        // same point would wait for its time-out.
        if (centre != m_pointer)
            xdotool(m_display, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre.x()),
                                QString::number(centre.y())});
        m_pointer = centre;
        xdotool(m_display, {QStringLiteral("click"), QString::number(button)});
        return true;
    }

    const XvfbSession &m_display;
    QString m_socketPath;
    QLocalSocket m_socket;
    int m_questions = 0;
    QPoint m_pointer{-1, -1};
};
