import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The screenshot rig's showcase of the older screens' widgets: the sidebar
// with an active entry, the inputs and the combo box with its list open,
// the switches and a settings row, the dialog and image buttons, and a
// table header over rows of type lines.
Rectangle {
    id: _showcase

    readonly property color textColor: ZMUIS.ZelmoraTheme.wizardTextColor

    // Opened by the screenshot command once the screen is shown.
    function openPopups() {
        controllerTabs.currentTab = qsTr("Plans")
        _plansEntry.state = "Active"
        _combo.popup.open()
    }

    width: 1100
    height: 720
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: _showcase.textColor
    }

    Rectangle {
        id: _sidebar

        width: 190
        height: parent.height
        color: ZMUIS.ZelmoraTheme.mainFormTabBarBackgroundColor

        Column {
            y: 40
            spacing: 6

            TabButton { id: _plansEntry; name: qsTr("Plans"); source: "qrc:/resources/icons/Zelmora_blue.svg" }
            TabButton { name: qsTr("Activity"); source: "qrc:/resources/icons/Zelmora_blue.svg" }
            TabButton { name: qsTr("Settings"); source: "qrc:/resources/icons/Zelmora_blue.svg" }
            TabButton {
                name: qsTr("AI Coach")
                source: "qrc:/resources/icons/ai_coach_icon.svg"
                preserveIconColors: true
                changeTab: false
            }
        }
    }

    ColumnLayout {
        x: 220
        y: 30
        width: parent.width - 250
        spacing: 20

        Caption { text: qsTr("Inputs") }

        RowLayout {
            spacing: 20

            CustomTextInput {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 32
                placeholderText: qsTr("Master password")
                pixelSize: UI.fnt(13)
                verticalAlignment: TextInput.AlignVCenter
            }
            CustomTextInput {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 32
                text: "s3cret"
                echoMode: TextInput.Password
                pixelSize: UI.fnt(13)
                verticalAlignment: TextInput.AlignVCenter
            }
            CustomTextArea {
                Layout.preferredWidth: 260
                Layout.preferredHeight: 40
                isMultiLine: false
                placeholderText: qsTr("Type the text above")
            }
            CustomComboBox {
                id: _combo

                model: [qsTr("All targets"), qsTr("Applications"), qsTr("Websites")]
            }
        }

        Item { Layout.preferredHeight: 60 }

        Caption { text: qsTr("Switches") }

        RowLayout {
            spacing: 20

            CustomCheckBox { checked: true }
            CustomCheckBox { checked: false }
            WizardSettingsRowItem {
                Layout.preferredWidth: 420
                text: qsTr("Block the whole computer")
                description: qsTr("Instead of chosen applications and websites")

                WizardCheckBox {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    checked: true
                }
            }
        }

        Caption { text: qsTr("Buttons") }

        RowLayout {
            spacing: 20

            ZMDialogButton { text: qsTr("Start"); isBlue: true; isRounded: true }
            ZMDialogButton { text: qsTr("Save"); isBlue: true }
            ZMDialogButton { text: qsTr("Check for updates"); isBlue: true; enabled: false }
            ZMDialogButton { text: qsTr("Cancel") }
            ZMDialogButton { text: qsTr("Stop"); isActive: false; isRounded: true }
            ButtonImageText {
                Layout.preferredWidth: 80
                Layout.preferredHeight: 30
                text: qsTr("OK")
                textColor: "white"
                backgroundColor: "#4F97F0"
                font.pixelSize: UI.fnt(12)
                iconSource: "qrc:/resources/icons/Zelmora_white.svg"
            }
            ButtonImage {
                width: 30
                height: 30
                source: "qrc:/resources/icons/link_label_add_icon.svg"
            }
        }

        Caption { text: qsTr("Table") }

        Column {
            spacing: 0

            Row {
                height: 50

                TableHeader { width: 220; text: qsTr("Plan"); horizontalAlignment: Text.AlignLeft }
                TableHeader { width: 230; text: qsTr("Rule") }
                TableHeader { width: 230; text: qsTr("Schedule") }
            }

            Repeater {
                model: [
                    {name: "Deep work", rule: qsTr("Just block"), ruleValue: 0, schedule: qsTr("Weekdays 09:00 - 12:00"), scheduleValue: 0.4, active: true},
                    {name: "Social media", rule: qsTr("1h 20m of 2h used"), ruleValue: 0.66, schedule: qsTr("Every day"), scheduleValue: 0.1, active: false},
                    {name: "Evening", rule: qsTr("3 of 5 launches"), ruleValue: 0.6, schedule: qsTr("Pomodoro 25 / 5 minutes, four rounds"), scheduleValue: 1, active: false}
                ]

                Row {
                    required property var modelData

                    height: 44

                    ZMUIC.ZelmoraLabel {
                        width: 220
                        height: parent.height
                        color: _showcase.textColor
                        text: modelData.name
                    }
                    TypeLine {
                        width: 230
                        height: parent.height
                        text: modelData.rule
                        value: modelData.ruleValue
                        isPlanStatusActive: modelData.active
                    }
                    TypeLine {
                        width: 230
                        height: parent.height
                        text: modelData.schedule
                        value: modelData.scheduleValue
                        isPlanStatusActive: modelData.active
                    }
                }
            }
        }
    }
}
