import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The first-run choice between the light and the dark theme: two preview
// cards over the whole window. A click on a card sets the night mode, as
// Space or Enter do on the card that holds the focus (Tab, or the arrow keys
// between the two); nothing beneath the page can be reached until then, by
// the pointer or the keyboard. Its colours are the theme's preview roles,
// the same in both themes.
Rectangle {
    id: _itm

    color: ZMUIS.ZelmoraTheme.themePickerBackgroundColor

    // Takes every press and wheel turn so that nothing beneath reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    ZMUIC.ZelmoraFocusTrap {
        objectName: "themePickerFocus"
    }

    Column {
        anchors.centerIn: parent
        spacing: 32

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(28)
            color: ZMUIS.ZelmoraTheme.themePickerTitleColor
            text: qsTr("Choose your theme")
        }

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.themePickerHintColor
            text: qsTr("You can change this later in Settings")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32

            Repeater {
                id: _cards

                model: [
                    {objectName: "lightThemeCard", mode: 0, caption: qsTr("Light"), card: ZMUIS.ZelmoraTheme.themePickerLightCardColor,
                     border: ZMUIS.ZelmoraTheme.themePickerLightCardBorderColor, accent: ZMUIS.ZelmoraTheme.themePickerLightCardAccentColor,
                     bar: ZMUIS.ZelmoraTheme.themePickerLightCardBarColor, barText: ZMUIS.ZelmoraTheme.themePickerLightCardBarTextColor,
                     firstLineOpacity: 0.15, line: ZMUIS.ZelmoraTheme.themePickerLightCardLineColor,
                     captionColor: ZMUIS.ZelmoraTheme.themePickerLightCardCaptionColor},
                    {objectName: "darkThemeCard", mode: 1, caption: qsTr("Dark"), card: ZMUIS.ZelmoraTheme.themePickerDarkCardColor,
                     border: ZMUIS.ZelmoraTheme.themePickerDarkCardBorderColor, accent: ZMUIS.ZelmoraTheme.themePickerDarkCardAccentColor,
                     bar: ZMUIS.ZelmoraTheme.themePickerDarkCardBarColor, barText: ZMUIS.ZelmoraTheme.themePickerDarkCardBarTextColor,
                     firstLineOpacity: 0.3, line: ZMUIS.ZelmoraTheme.themePickerDarkCardLineColor,
                     captionColor: ZMUIS.ZelmoraTheme.themePickerDarkCardCaptionColor}
                ]

                delegate: Rectangle {
                    id: _card

                    required property var modelData
                    required property int index

                    function choose() { UI.nightMode = modelData.mode }

                    objectName: modelData.objectName
                    activeFocusOnTab: true
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.caption
                    Accessible.checkable: true
                    Accessible.checked: UI.nightMode === modelData.mode
                    Accessible.focusable: true
                    Accessible.onPressAction: choose()
                    Keys.onSpacePressed: choose()
                    Keys.onReturnPressed: choose()
                    Keys.onEnterPressed: choose()
                    KeyNavigation.right: index === 0 ? _cards.itemAt(1) : null
                    KeyNavigation.left: index === 1 ? _cards.itemAt(0) : null
                    width: 220
                    height: 280
                    radius: 16
                    color: modelData.card
                    border.width: 3
                    border.color: _cardMouse.containsMouse || activeFocus ? modelData.accent : modelData.border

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
                                color: index === 0 ? Qt.rgba(_card.modelData.accent.r, _card.modelData.accent.g,
                                                             _card.modelData.accent.b, _card.modelData.firstLineOpacity)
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
                        onClicked: _card.choose()
                    }

                    ZMUIC.ZelmoraFocusRing {
                        innerRadius: _card.radius
                        shown: _card.activeFocus
                    }
                }
            }
        }
    }
}
