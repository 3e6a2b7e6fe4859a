import QtQuick

// A value of the protection page: its title over a subtitle at the left,
// its box 156 px right of the middle, in line with the random lengths.
Item {
    id: _row

    property alias text: _labels.text
    property alias description: _labels.description
    default property alias field: _field.data

    width: parent ? parent.width : 0
    height: Math.max(_labels.implicitHeight, 34)

    RowLabels {
        id: _labels

        width: _row.width / 2 - 20
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        id: _field

        x: _row.width / 2 + 156
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 34
    }
}
