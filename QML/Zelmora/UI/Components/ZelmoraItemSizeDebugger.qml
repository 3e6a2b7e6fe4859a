import QtQuick

// A tint of a random colour over the item it is placed in, to see its bounds.
Rectangle {
    anchors.fill: parent
    opacity: 0.3
    color: "#" + Math.floor(Math.random() * 16777216).toString(16).padStart(6, "0")
}
