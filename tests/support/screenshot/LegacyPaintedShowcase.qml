import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The screenshot rig's showcase of the older painted widgets: the image
// buttons at rest and highlighted, the togglable one in both states, the
// done, options and combo buttons, the two-sided toggle, the sliding
// switch, the arrows, the view switch, the corner picker and the tab bar.
Rectangle {
    id: _showcase

    width: 1100
    height: 640
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    ColumnLayout {
        x: 40
        y: 30
        width: parent.width - 80
        spacing: 16

        Caption { text: qsTr("Image buttons") }

        RowLayout {
            spacing: 24

            ButtonHighlightable {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 50
                text: qsTr("Accept")
                source: "qrc:/resources/icons/Accept_round.png"
                graySource: "qrc:/resources/icons/WhiteCircle.png"
            }
            ButtonHighlightable {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 50
                text: qsTr("Accept")
                source: "qrc:/resources/icons/Accept_round.png"
                graySource: "qrc:/resources/icons/WhiteCircle.png"
                grayScale: false
            }
            ButtonHighlightableTogglable {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 50
                textColor: ZMUIS.ZelmoraTheme.wizardTextColor
            }
            ButtonHighlightableTogglable {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 50
                alternateText: qsTr("Disabled")
                isAlternate: true
            }
        }

        Caption { text: qsTr("Done, options and combo buttons") }

        RowLayout {
            spacing: 24

            ButtonDone {
                Layout.preferredWidth: 160
                Layout.preferredHeight: 44
                text: qsTr("Done")
            }
            ButtonOptionsView {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 32
                text: qsTr("More options")
            }
            ButtonCombo {
                Layout.preferredWidth: 180
                Layout.preferredHeight: 32
                text: qsTr("Every day")
                iconSource: "qrc:/resources/icons/dropdown_arrow_icon.svg"
            }
            ButtonCombo {
                Layout.preferredWidth: 180
                Layout.preferredHeight: 32
                text: qsTr("Weekdays")
                iconSource: "qrc:/resources/icons/dropdown_arrow_icon.svg"
                enabled: false
            }
        }

        Caption { text: qsTr("Toggles") }

        RowLayout {
            spacing: 24

            ButtonToggle {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 44
                textLeft: qsTr("Block")
                textRight: qsTr("Allow")
            }
            ButtonToggle {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 44
                textLeft: qsTr("Block")
                textRight: qsTr("Allow")
                isLeftActive: false
            }
            CustomToggleButton {}
            CustomToggleButton { checked: true }
        }

        Caption { text: qsTr("Arrows and view switch") }

        RowLayout {
            spacing: 24

            ButtonNext {
                Layout.preferredWidth: 160
                Layout.preferredHeight: 50
                isBackward: true
                text: qsTr("Back")
            }
            ButtonNext {
                Layout.preferredWidth: 160
                Layout.preferredHeight: 50
                text: qsTr("Next")
            }
            SelectViewButtons {
                Layout.preferredWidth: 80
                Layout.preferredHeight: 40
            }
        }

        Caption { text: qsTr("Corner picker and tab bar") }

        RowLayout {
            spacing: 40

            Picker {
                Layout.preferredWidth: 260
                Layout.preferredHeight: 130
                activeButton: 1
            }
            HorizontalTabBar {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 500
                Layout.preferredHeight: 48
                currentIndex: 1
            }
        }
    }
}
