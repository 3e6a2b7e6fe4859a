#pragma once

#include <QObject>

// The corner of a notice on the primary screen; the same numbers serve for
// the coach's notice corner.
class WindowPositionEnum
{
    Q_GADGET

public:
    enum Type : int {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(Type)
};
