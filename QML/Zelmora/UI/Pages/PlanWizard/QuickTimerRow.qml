import QtQuick

// A row of the quick timer page: its switch or label on the left and the
// length editor of the schedule property `target` beside it.
Item {
    id: _itm

    property alias target: _editor.target
    property alias showDays: _editor.showDays
    property alias editorVisible: _editor.visible
    readonly property alias editor: _editor
    default property alias label: _label.data
    // The switches' and labels' column; the scheduled start lines up with it.
    readonly property int labelWidth: 290

    function loadPlan() {
        _editor.loadPlan()
    }

    width: parent ? parent.width : 0
    height: 56
    opacity: enabled ? 1 : 0.6

    Item {
        id: _label

        anchors.bottom: parent.bottom
        width: _itm.labelWidth
        height: 34
    }

    QuickTimeEditor {
        id: _editor

        x: _itm.labelWidth
        anchors.bottom: parent.bottom
    }
}
