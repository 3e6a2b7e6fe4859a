import QtQuick
import QtQuick.Layouts

// An invisible layout cell: a fixed gap where a size is given, otherwise it
// takes up the free space. The sizes are read once, at completion.
Item {
    id: _itm

    property var fixedWidth: undefined
    property var fixedHeight: undefined

    Component.onCompleted: {
        if (fixedWidth !== undefined) {
            Layout.preferredWidth = fixedWidth
            Layout.minimumWidth = fixedWidth
            Layout.maximumWidth = fixedWidth
        } else {
            Layout.fillWidth = true
        }
        if (fixedHeight !== undefined) {
            Layout.preferredHeight = fixedHeight
            Layout.minimumHeight = fixedHeight
            Layout.maximumHeight = fixedHeight
        } else {
            Layout.fillHeight = true
        }
    }
}
