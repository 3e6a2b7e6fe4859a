.pragma library

// What tells that a window has the pointer at a point of an item: the topmost
// area there that follows the hover, or else a probe that takes no buttons,
// made through the test case so that it goes with the case.
function hoverOf(testCase, item, x, y) {
    let top = item
    let at = Qt.point(x, y)
    for (let child = top.childAt(at.x, at.y); child; child = top.childAt(at.x, at.y)) {
        at = top.mapToItem(child, at.x, at.y)
        top = child
    }
    for (let area = top; area; area = area.parent) {
        if (area.hoverEnabled && "containsMouse" in area)
            return () => area.containsMouse
    }
    const probe = testCase.createTemporaryQmlObject(
        "import QtQuick; MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }", top)
    return () => probe.containsMouse
}
