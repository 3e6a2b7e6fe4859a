import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// The screenshot rig's showcase of the base controls: buttons, combo boxes
// with their lists open, the dropdown list, scroll bars, the fading
// flickables and the volume popup, in the theme's colours.
Rectangle {
    id: _showcase

    readonly property color textColor: ZMUIS.ZelmoraTheme.wizardTextColor

    // Opened by the screenshot command once the screen is shown.
    function openPopups() {
        _flatCombo.popup.open()
        _basicCombo.popup.open()
        _menu.popup(_menuAnchor, 0, 0)
        _volumePopup.open()
    }

    width: 1400
    height: 860
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: _showcase.textColor
    }

    ListModel {
        id: _units

        ListElement { value: 0; text: qsTr("Minutes") }
        ListElement { value: 1; text: qsTr("Hours") }
        ListElement { value: 2; text: qsTr("Days") }
        ListElement { value: 3; text: qsTr("Weeks") }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 30
        spacing: 24

        Caption { text: qsTr("Buttons") }

        RowLayout {
            spacing: 20

            ZMUIC.ZelmoraPushButton { text: qsTr("Next") }
            ZMUIC.ZelmoraPushButton { text: qsTr("Set schedule"); enabled: false }
            ZMUIC.ZelmoraFlatButton {
                text: qsTr("Back")
                textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
            }
            ZMUIC.ZelmoraFlatButton {
                text: qsTr("Remove")
                textColor: ZMUIS.ZelmoraTheme.removeFlatButtonTextColor
                borderColor: ZMUIS.ZelmoraTheme.removeFlatButtonBorderColor
            }
            ZMUIC.ZelmoraFlatButton { text: qsTr("Cancel"); enabled: false }
            ZMUIC.ZelmoraIconToolButton {
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                iconSize: 26
                iconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
                iconSource: "qrc:/resources/icons/link_label_add_icon.svg"
            }

            // The break screen's action column sits on a dark picture.
            Rectangle {
                Layout.preferredWidth: 150
                Layout.preferredHeight: 64
                radius: 5
                color: "#1E2A44"

                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    ZMUICB.ZelmoraToolButton {
                        size: 48
                        iconSize: 36
                        iconSource: "qrc:/resources/icons/link_label_add_icon.svg"
                    }
                    ZMUICB.ZelmoraToolButton {
                        anchors.verticalCenter: parent.verticalCenter
                        iconSource: "qrc:/resources/icons/link_label_add_icon.svg"
                    }
                    ZMUICB.ZelmoraToolButton {
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        Caption { text: qsTr("Combo boxes and lists") }

        RowLayout {
            spacing: 30
            Layout.preferredHeight: 330
            Layout.alignment: Qt.AlignTop

            ZMUICB.ZelmoraComboBox {
                id: _basicCombo

                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 160
                model: _units
                Component.onCompleted: currentIndex = indexOfValue(1)
            }
            ZMUICB.ZelmoraComboBox {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 126
                Layout.preferredHeight: 30
                enabled: false
                model: _units
            }
            ZMUICB.ZelmoraObjectListComboBox {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 126
                height: 30
                objectList: languages.languages
                onCountChanged: currentIndex = indexOfValue(languages.currentLocale)
            }
            ZMUIC.ZelmoraFlatComboBox {
                id: _flatCombo

                Layout.alignment: Qt.AlignTop
                dropdownBackgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxDropdownBackgroundColor
                backgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxBackgroundColor
                activeBackgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxActiveBackgroundColor
                borderColor: ZMUIS.ZelmoraTheme.flatComboBoxBorderColor
                activeBorderColor: ZMUIS.ZelmoraTheme.flatComboBoxActiveBorderColor
                textColor: ZMUIS.ZelmoraTheme.flatComboBoxTextColor
                activeTextColor: ZMUIS.ZelmoraTheme.flatComboBoxActiveTextColor
                model: [qsTr("Block"), qsTr("Allow"), qsTr("Only warn")]
            }
            ZMUIC.ZelmoraFlatComboBox {
                Layout.alignment: Qt.AlignTop
                dropdownBackgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxDropdownBackgroundColor
                backgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxBackgroundColor
                borderColor: ZMUIS.ZelmoraTheme.flatComboBoxBorderColor
                textColor: ZMUIS.ZelmoraTheme.flatComboBoxTextColor
                model: [qsTr("Every working day of the week")]
            }

            Item {
                id: _menuAnchor

                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 200
                Layout.preferredHeight: 10

                ZMUIC.ZelmoraDropdownList {
                    id: _menu

                    width: 180
                    topPadding: 24
                    bottomPadding: 27
                    leftPadding: 20
                    rightPadding: 24
                    color: ZMUIS.ZelmoraTheme.dropdownListColor

                    ZMUIC.ZelmoraDropdownListItem {
                        text: qsTr("Edit plan")
                        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
                        activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
                    }
                    ZMUIC.ZelmoraDropdownListItem {
                        text: qsTr("Duplicate")
                        bold: true
                        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
                        activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
                    }
                    ZMUIC.ZelmoraDropdownListItem {
                        text: qsTr("Locked by protection")
                        readOnly: true
                        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
                    }
                    ZMUIC.ZelmoraDropdownListItem {
                        text: qsTr("Remove")
                        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
                        activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
                    }
                }
            }

            // Scroll bars in full and faint, and an indicator.
            Row {
                Layout.alignment: Qt.AlignTop
                spacing: 14

                ZMUICG.ZelmoraScrollBar {
                    height: 160
                    size: 0.3
                    position: 0.2
                    indicatorColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor
                    backgroundColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor
                }
                ZMUICG.ZelmoraScrollBar {
                    height: 160
                    size: 0.3
                    position: 0.5
                    showOnlyIfActive: true
                    indicatorColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor
                    backgroundColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor
                }
                ZMUICG.ZelmoraScrollIndicator {
                    height: 160
                    size: 0.5
                    position: 0.4
                }
            }

            Button {
                id: _volumeButton

                Layout.alignment: Qt.AlignBottom
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                text: qsTr("Vol")

                ZMUICA.ZelmoraVolumeLevelSliderPopup {
                    id: _volumePopup

                    x: (parent.width - width) / 2
                    y: -height - 10
                    closePolicy: Popup.NoAutoClose

                    Component.onCompleted: contentItem.children[0].children[0].value = 0.6
                }
            }
        }

        Caption { text: qsTr("Fading views") }

        RowLayout {
            spacing: 60
            Layout.fillHeight: true

            ZMUICA.ZelmoraWizardPage {
                Layout.preferredWidth: 320
                Layout.fillHeight: true
                title: qsTr("Plan details")

                contentItem: ColumnLayout {
                    width: parent.parent.parent.width
                    spacing: 12

                    Repeater {
                        model: 12

                        ZMUIC.ZelmoraLabel {
                            Layout.fillWidth: true
                            color: _showcase.textColor
                            text: qsTr("Wizard row %1: the rows fade out at both edges").arg(index + 1)
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 20
                Layout.alignment: Qt.AlignTop

                ZMUICA.ZelmoraFadeFlickable {
                    Layout.preferredWidth: 520
                    Layout.preferredHeight: 40
                    flickableDirection: Flickable.HorizontalFlick
                    startFadeSize: 10
                    endFadeSize: 10

                    content: Row {
                        height: 40
                        spacing: 20
                        leftPadding: 10
                        rightPadding: 10

                        Repeater {
                            model: 4

                            Rectangle {
                                width: 200
                                height: 30
                                radius: 15
                                anchors.verticalCenter: parent.verticalCenter
                                color: ZMUIS.ZelmoraTheme.chipItemActiveColor

                                ZMUIC.ZelmoraLabel {
                                    anchors.centerIn: parent
                                    color: ZMUIS.ZelmoraTheme.chipItemActiveTextColor
                                    text: qsTr("Interval %1").arg(index + 1)
                                }
                            }
                        }
                    }
                }

                Row {
                    spacing: 16

                    Repeater {
                        model: [
                            ZMUICB.ZelmoraTransparentGradient.Orientation.TopToBottom,
                            ZMUICB.ZelmoraTransparentGradient.Orientation.BottomToTop,
                            ZMUICB.ZelmoraTransparentGradient.Orientation.LeftToRight,
                            ZMUICB.ZelmoraTransparentGradient.Orientation.RightToLeft
                        ]

                        ZMUICB.ZelmoraTransparentGradient {
                            width: 110
                            height: 60
                            baseColor: ZMUIS.ZelmoraTheme.mainColor
                            orientation: modelData
                        }
                    }
                }

                ZMUICB.ZelmoraBorderFadeContainer {
                    width: 490
                    height: 90
                    topFadeSize: 20
                    bottomFadeSize: 20
                    leftFadeSize: 40
                    rightFadeSize: 40

                    contentItem: Rectangle {
                        anchors.fill: parent
                        color: ZMUIS.ZelmoraTheme.mainColor

                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            color: ZMUIS.ZelmoraTheme.chipItemActiveTextColor
                            text: qsTr("Faded toward every edge")
                        }
                    }
                }
            }
        }
    }
}
