import QtQuick
import Zelmora.UI.Components as ZMUIC

// The first-run choice between the light and the dark theme: two preview
// cards over the whole window. A click on a card sets the night mode; nothing
// beneath the page can be reached until then. Its colours are fixed, not the
// theme's.
Rectangle {
    id: _itm

    color: "#F0F0F5"

    // Takes every press and wheel turn so that nothing beneath reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Column {
        anchors.centerIn: parent
        spacing: 32

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(28)
            color: "#2C2C2C"
            text: qsTr("Choose your theme")
        }

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: "#888"
            text: qsTr("You can change this later in Settings")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32

            Repeater {
                model: [
                    {objectName: "lightThemeCard", mode: 0, caption: qsTr("Light"), card: "#FFFFFF", border: "#DDD",
                     accent: "#4F97F0", bar: "#F5F5F5", barText: "#666", firstLineOpacity: 0.15, line: "#F0F0F0",
                     captionColor: "#2C2C2C"},
                    {objectName: "darkThemeCard", mode: 1, caption: qsTr("Dark"), card: "#1E2A3A", border: "#444",
                     accent: "#5844E1", bar: "#2A3856", barText: "#AAA", firstLineOpacity: 0.3, line: "#253550",
                     captionColor: "#EEEEEE"}
                ]

                delegate: Rectangle {
                    id: _card

                    required property var modelData

                    objectName: modelData.objectName
                    width: 220
                    height: 280
                    radius: 16
                    color: modelData.card
                    border.width: 3
                    border.color: _cardMouse.containsMouse ? modelData.accent : modelData.border

                    Behavior on border.color {
                        ColorAnimation { duration: 150 }
                    }

                    Column {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 12

                        Rectangle {
                            width: parent.width
                            height: 28
                            radius: 6
                            color: _card.modelData.bar

                            ZMUIC.ZelmoraLabel {
                                anchors.centerIn: parent
                                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                                size: UI.fnt(11)
                                color: _card.modelData.barText
                                text: windowControllerMain.applicationDisplayName
                            }
                        }

                        Repeater {
                            model: 4

                            delegate: Rectangle {
                                required property int index

                                width: parent.width
                                height: 24
                                radius: 4
                                color: index === 0 ? Qt.rgba(Qt.color(_card.modelData.accent).r, Qt.color(_card.modelData.accent).g,
                                                             Qt.color(_card.modelData.accent).b, _card.modelData.firstLineOpacity)
                                                   : _card.modelData.line
                            }
                        }

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 80
                            height: 28
                            radius: 14
                            color: _card.modelData.accent
                        }
                    }

                    ZMUIC.ZelmoraLabel {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        anchors.horizontalCenter: parent.horizontalCenter
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(16)
                        color: _card.modelData.captionColor
                        text: _card.modelData.caption
                    }

                    MouseArea {
                        id: _cardMouse

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: UI.nightMode = _card.modelData.mode
                    }
                }
            }
        }
    }
}
