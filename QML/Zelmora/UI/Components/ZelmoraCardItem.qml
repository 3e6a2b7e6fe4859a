import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A raised square card for one choice of a set. A click only emits `clicked`:
// the screen decides which card is checked. Title and description hang
// below the card, outside its bounds.
AbstractButton {
    id: _itm

    property color checkedColor: _privateProperties.defaultCheckedColor
    property color notCheckedColor: _privateProperties.defaultNotCheckedColor
    property color cardCheckColor: _privateProperties.defaultCardCheckColor
    property color checkedLabelColor: _privateProperties.defaultCheckedLabelColor
    property color notCheckedLabelColor: _privateProperties.defaultNotCheckedLabelColor
    property string iconSource: ""
    property string description: ""

    readonly property color _labelColor: checked ? checkedLabelColor : notCheckedLabelColor

    width: _privateProperties.defaultWidth
    height: _privateProperties.defaultHeight
    padding: 0

    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

    background: ZMUIC.ZelmoraElevatedPanel {
        id: _panel

        radius: 15
        color: _itm.notCheckedColor
        shadowVerticalOffset: 4
        shadowBlur: 24

        contentItem: [
            Rectangle {
                anchors.fill: parent
                radius: _panel.radius
                color: _itm.checked ? _itm.checkedColor : _itm.notCheckedColor

                Behavior on color {
                    ColorAnimation { duration: 250; easing.type: Easing.OutExpo }
                }
            },
            Image {
                id: _icon

                anchors.centerIn: parent
                source: _itm.iconSource
                fillMode: Image.PreserveAspectFit
                smooth: true
                visible: false
            },
            HueSaturation {
                anchors.fill: _icon
                source: _icon
                hue: 0
                saturation: _itm.checked ? 0.0 : -1.0
                lightness: _itm.checked ? 0.0 : 0.5

                Behavior on saturation {
                    NumberAnimation { duration: 250 }
                }
                Behavior on lightness {
                    NumberAnimation { duration: 250 }
                }
            },
            Item {
                id: _badge

                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 8
                anchors.rightMargin: 8
                width: 28
                height: 28
                state: _itm.checked ? "checked" : "not_checked"

                Rectangle {
                    id: _badgeCircle

                    anchors.centerIn: parent
                    height: width
                    radius: width / 2
                    color: _itm.cardCheckColor
                }

                Image {
                    id: _badgeIcon

                    anchors.centerIn: parent
                    source: "qrc:/resources/icons/card_item_selected_icon.svg"
                    transform: Scale {
                        id: _badgeScale

                        origin.x: _badgeIcon.width / 2
                        origin.y: _badgeIcon.height / 2
                    }
                }

                states: [
                    State {
                        name: "checked"
                        PropertyChanges { target: _badgeCircle; width: _badge.width }
                        PropertyChanges { target: _badgeScale; xScale: 1.0; yScale: 1.0 }
                    },
                    State {
                        name: "not_checked"
                        PropertyChanges { target: _badgeCircle; width: 0 }
                        PropertyChanges { target: _badgeScale; xScale: 0.0; yScale: 0.0 }
                    }
                ]

                transitions: [
                    Transition {
                        from: "not_checked"
                        to: "checked"

                        ParallelAnimation {
                            SequentialAnimation {
                                PauseAnimation { duration: 100 }
                                PropertyAction { target: _badgeCircle; property: "width"; value: _badge.width / 2 }
                                NumberAnimation { target: _badgeCircle; property: "width"; from: _badge.width / 2; to: _badge.width; duration: 175; easing.type: Easing.OutQuart }
                            }
                            NumberAnimation { target: _badgeScale; properties: "xScale,yScale"; from: 0.0; to: 1.0; duration: 175 }
                        }
                    },
                    Transition {
                        from: "checked"
                        to: "not_checked"

                        ParallelAnimation {
                            NumberAnimation { target: _badgeCircle; property: "width"; from: _badge.width; to: 0; duration: 250; easing.type: Easing.OutQuart }
                            NumberAnimation { target: _badgeScale; properties: "xScale,yScale"; from: 1.0; to: 0.0; duration: 175 }
                        }
                    }
                ]
            },
            ZMUIC.ZelmoraFocusRing {
                innerRadius: _panel.radius
                shown: _itm.visualFocus
            }
        ]
    }

    // Takes the press, so the base never toggles `checked` itself. It lies
    // in the content item: the background sits below the button itself.
    contentItem: Item {
        MouseArea {
            anchors.fill: parent
            onClicked: _itm.clicked()
        }
    }

    ZMUIC.ZelmoraLabel {
        id: _title

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 20
        type: ZMUIC.ZelmoraLabel.Type.TypeCardItemLabel
        font.letterSpacing: 0
        lineHeight: 25
        color: _itm._labelColor
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: _itm.text
    }

    ZMUIC.ZelmoraLabel {
        id: _description

        anchors.top: _title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: _itm.width
        type: ZMUIC.ZelmoraLabel.Type.TypeCardItemLabel
        size: 14
        font.letterSpacing: 0
        lineHeight: 20
        color: _itm._labelColor
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: _itm.description
    }

    QtObject {
        id: _privateProperties

        readonly property int defaultWidth: 140
        readonly property int defaultHeight: 140
        readonly property color defaultCheckedColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultNotCheckedColor: "#FFFFFF"
        readonly property color defaultCardCheckColor: "#FFFFFF"
        readonly property color defaultCheckedLabelColor: "#343F4E"
        readonly property color defaultNotCheckedLabelColor: "#343F4E"
    }
}
