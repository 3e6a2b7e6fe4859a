pragma Singleton

import QtQuick

// Easing curves shared by the pop-in animations.
QtObject {
    // Control points of a decelerating Bézier easing: (x, 1 - (1 - x)^2) for
    // x = 0, 0.1, ..., 1, then (1, 1) once more.
    readonly property var deccelerateCubicInterpolator: [0, 0, 0.1, 0.19, 0.2, 0.36, 0.3, 0.51, 0.4, 0.64, 0.5, 0.75,
                                                         0.6, 0.84, 0.7, 0.91, 0.8, 0.96, 0.9, 0.99, 1, 1, 1, 1]
}
