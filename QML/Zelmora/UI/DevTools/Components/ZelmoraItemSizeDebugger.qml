import QtQuick

// Shows the bounds of the item it is placed in: a tint of a random colour,
// and outline lines past the corners while the pointer is over it.
Item {
    id: _itm

    anchors.fill: parent

    Component.onCompleted: _privateProperties.baseColor = _privateProperties.randomColor()

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: _privateProperties.baseColor
        opacity: 0.3
    }

    Item {
        id: _outline

        objectName: "outline"
        anchors.fill: parent
        visible: false

        Rectangle {
            objectName: "leftLine"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: parent.height + 10
            color: _privateProperties.baseColor
        }
        Rectangle {
            objectName: "topLine"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width + 10
            height: 1
            color: _privateProperties.baseColor
        }
        Rectangle {
            objectName: "rightLine"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: parent.height + 10
            color: _privateProperties.baseColor
        }
        Rectangle {
            objectName: "bottomLine"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width + 10
            height: 1
            color: _privateProperties.baseColor
        }
    }

    MouseArea {
        objectName: "hoverArea"
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: _outline.visible = containsMouse
    }

    QtObject {
        id: _privateProperties

        property color baseColor: "#FFFFFF"

        function randomColor() {
            const n = Math.floor(Math.random() * 16777216)
            return "#" + n.toString(16).padStart(6, "0")
        }
    }
}
