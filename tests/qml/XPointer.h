#pragma once

// Real input on a test's private X server for the screens' display tests:
// xdotool runs against the display, and a click lands on an item's centre
// (or a point of it) once the item has been placed.
#include "support/QuickItems.h"
#include "support/XvfbSession.h"

#include <QDebug>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

inline QString xdotool(const XvfbSession &display, const QStringList &args)
{
    bool ok = false;
    const QString out = runOnDisplay(display, QStringLiteral("xdotool"), args, &ok);
    if (!ok)
        qWarning().noquote() << "xdotool" << args << "failed";
    return out;
}

// Clicks (button 1 left, 3 right) at `at` of the target, its centre by
// default. pointer: where the pointer stands, kept up to date. False when
// the target's window drew no frame.
inline bool xClickItem(const XvfbSession &display, QQuickItem *target, QPoint &pointer, int clicks = 1, int button = 1,
                       QPointF at = QPointF(-1, -1))
{
    if (!target)
        return false;
    QQuickWindow *window = target->window();
    // An item that has just appeared is placed by the next frame.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    if (!QTest::qWaitFor([&] {
            window->update();
            return frames.count() >= 2;
        }, 10000))
        return false;
    if (at.x() < 0)
        at = QPointF(target->width() / 2, target->height() / 2);
    const QPoint point = target->mapToGlobal(at).toPoint();
    // --sync waits for the pointer to leave where it is: a move to the same
    // point would wait for its time-out.
    if (point != pointer)
        xdotool(display, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                          QString::number(point.y())});
    pointer = point;
    xdotool(display, {QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("--delay"),
                      QStringLiteral("60"), QString::number(button)});
    return true;
}

// The shown button of a dialog's footer that reads `text`, or null.
inline QQuickItem *dialogFooterButton(QObject *dialog, const QString &text)
{
    auto *footer = dialog ? dialog->property("footer").value<QQuickItem *>() : nullptr;
    if (!footer)
        return nullptr;
    for (QQuickItem *candidate : visualDescendants(footer))
        if (candidate->inherits("QQuickAbstractButton") && candidate->isVisible()
            && candidate->property("text").toString() == text)
            return candidate;
    return nullptr;
}
