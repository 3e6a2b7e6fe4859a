import QtQuick

// One row of a rule page: a title with a one-line hint under it, and its
// field at the right edge, 150 px wide.
Item {
    id: _itm

    property alias text: _labels.text
    property alias hint: _labels.description
    default property alias field: _field.data

    width: parent ? parent.width : 0
    height: Math.max(_labels.implicitHeight, 34)
    opacity: enabled ? 1 : 0.6

    RowLabels {
        id: _labels

        anchors.left: parent.left
        anchors.right: _field.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        id: _field

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 34
    }
}
