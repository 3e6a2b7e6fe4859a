import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The screenshot rig's showcase of the input controls: text fields in their
// states, the spin boxes, the tool tips below and above their parents and
// the rounded triangles, with the colour roles the screens pass in.
Rectangle {
    id: _showcase

    readonly property color textColor: ZMUIS.ZelmoraTheme.wizardTextColor

    // Opened by the screenshot command once the screen is shown.
    function openPopups() {
        _tipBelow.visible = true
        _tipAbove.visible = true
        _errorTip.visible = true
        _focused.setFocus()
    }

    width: 1200
    height: 820
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: _showcase.textColor
    }

    component ThemedTextField: ZMUIC.ZelmoraTextField {
        Layout.preferredWidth: 260
        indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
        placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
        backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
        activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
        textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
    }

    component ThemedTimeBox: ZMUIC.ZelmoraTimeIntevalSpinBox {
        indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
        activeIndicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxActiveIndicatorIconColor
        indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
        backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
        textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
        textSelectionColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextSelectionColor
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 30
        spacing: 22

        Caption { text: qsTr("Text fields") }

        RowLayout {
            spacing: 20

            ThemedTextField { placeholderText: qsTr("Plan name") }
            ThemedTextField { id: _focused; text: qsTr("Deep work") }
            ThemedTextField {
                text: qsTr("Deep work")
                forceShowBorder: true
                activeBorderColor: "#FF1A03"
            }
            ThemedTextField { text: qsTr("Read only"); readOnly: true }
        }

        RowLayout {
            spacing: 20

            ThemedTextField { text: "s3cret"; echoMode: TextInput.Password }
            ZMUIC.ZelmoraPlanWizardTextField {
                Layout.preferredWidth: 260
                placeholderText: qsTr("Description")
                backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
            }
            ZMUIC.ZelmoraPlanWizardTextField {
                Layout.preferredWidth: 260
                text: qsTr("Evening wind-down")
                textHorizontalAlignment: Qt.AlignHCenter
                backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
            }
        }

        Rectangle {
            Layout.preferredWidth: 540
            Layout.preferredHeight: 70
            radius: 5
            color: ZMUIS.ZelmoraTheme.textFieldBackgroundColor

            ZMUIC.ZelmoraFlatTextField {
                anchors.fill: parent
                anchors.margins: 4
                placeholderText: qsTr("Type or paste websites, one a line")
            }
        }

        Caption { text: qsTr("Spin boxes") }

        RowLayout {
            spacing: 20

            ZMUIC.ZelmoraNumberSpinBox {
                to: 999
                zeroTextReplacement: qsTr("Unlimited")
                indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
                indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
                backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
            }
            ZMUIC.ZelmoraNumberSpinBox { value: 4 }
            ZMUIC.ZelmoraNumberSpinBox { value: 4; enabled: false }
            ZMUIC.ZelmoraSettingsSpinBox { value: 0; zeroTextReplacement: qsTr("Unlimited") }
            ZMUIC.ZelmoraSettingsSpinBox { value: 20; to: 100 }

            Row {
                spacing: 6

                ZMUIC.ZelmoraQuickNumberSpinBox { value: 1; focus: false }
                ZMUIC.ZelmoraQuickNumberSpinBox { value: 30; to: 59; focus: false }
                ZMUIC.ZelmoraQuickNumberSpinBox { value: 0; to: 59; focus: false; enabled: false }
            }
        }

        RowLayout {
            spacing: 20

            ThemedTimeBox { value: 90 }
            ThemedTimeBox { value: 0; zeroTextReplacement: qsTr("None") }
            ThemedTimeBox { value: 1500 }
            ThemedTimeBox { value: 45; enabled: false }
        }

        Caption { text: qsTr("Tool tips") }

        RowLayout {
            Layout.topMargin: 60
            Layout.leftMargin: 60
            spacing: 200

            Rectangle {
                Layout.preferredWidth: 160
                Layout.preferredHeight: 34
                radius: 3
                color: ZMUIS.ZelmoraTheme.textFieldBackgroundColor

                ZMUIC.ZelmoraToolTip {
                    id: _tipAbove

                    alignment: Qt.AlignTop
                    modal: false
                    text: qsTr("A shorter period may not be set")
                    backgroundColor: ZMUIS.ZelmoraTheme.tooltipBackgroudColor
                    textColor: ZMUIS.ZelmoraTheme.tooltipTextColor
                }
            }

            Rectangle {
                Layout.preferredWidth: 160
                Layout.preferredHeight: 34
                radius: 3
                color: ZMUIS.ZelmoraTheme.textFieldBackgroundColor

                ZMUIC.ZelmoraToolTip {
                    id: _tipBelow

                    modal: false
                    text: qsTr("The list of websites this plan blocks while it is active; one address a line.")
                }
            }

            Rectangle {
                Layout.preferredWidth: 160
                Layout.preferredHeight: 34
                radius: 3
                color: ZMUIS.ZelmoraTheme.textFieldBackgroundColor

                ZMUIC.ZelmoraToolTip {
                    id: _errorTip

                    modal: false
                    text: qsTr("Wrong e-mail or password")
                    backgroundColor: ZMUIS.ZelmoraTheme.tooltipErrorBackgroudColor
                    textColor: ZMUIS.ZelmoraTheme.tooltipErrorTextColor
                }
            }

            Row {
                spacing: 20

                ZMUIC.ZelmoraRoundedTriangle { color: ZMUIS.ZelmoraTheme.mainColor }
                ZMUIC.ZelmoraRoundedTriangle {
                    triangleWidth: 14
                    triangleHeight: 12
                    radius: 3
                    rotation: 180
                    color: ZMUIS.ZelmoraTheme.mainColor
                }
                ZMUIC.ZelmoraRoundedTriangle {
                    triangleWidth: 20
                    triangleHeight: 20
                    radius: 4
                    rotation: 90
                    color: ZMUIS.ZelmoraTheme.mainColor
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
