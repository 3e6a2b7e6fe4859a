import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The screenshot rig's gallery of the older time widgets: hour-minute
// fields in both looks, the vertical spin boxes, range fields, the range
// picker, the tumblers, the old spin box in its formats and the quick
// interval spin box; `openPopups()` opens a field's editor, expands a range
// and opens the old spin box's chooser.
Rectangle {
    id: _showcase

    function openPopups() {
        _openField.editMenu.open()
        _openRange.state = "expanded"
        _oldHours.stringChooserVisible = true
    }

    width: 1100
    height: 640
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    // The older items keep their own light colours in either theme.
    component Surface: Rectangle {
        Layout.preferredWidth: 600
        color: "#FFFFFF"
        radius: 6
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.v1BreakSelectionBorderColor
    }

    RowLayout {
        x: 40
        y: 24
        spacing: 60

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Caption { text: qsTr("Hour-minute fields") }

            Surface {
                Layout.preferredHeight: 84

                Row {
                    x: 16
                    y: 16
                    spacing: 24

                    TimeSelection2 { id: _openField; valueMinutes: 545 }
                    TimeSelection2 { state: "empty" }
                    VerticalSpinBox { value: 7 }
                    VerticalSpinBox { items: [qsTr("AM"), qsTr("PM")]; to: 1; value: 1 }
                }
            }

            Caption { text: qsTr("Time ranges") }

            Surface {
                Layout.preferredHeight: 154

                Column {
                    x: 16
                    y: 16
                    spacing: 16

                    // Expanded, its editors reach past its right edge.
                    TimeSelection { id: _openRange; from: 540; to: 1020 }
                    TimeSelection { state: "empty"; from: 0; to: 0 }
                    TimeRangePicker {}
                }
            }

            Caption { text: qsTr("Quick interval spin boxes") }

            Row {
                spacing: 14

                ZMUIC.ZelmoraQuickTimeIntevalSpinBox { value: 1563 }
                ZMUIC.ZelmoraQuickTimeIntevalSpinBox { zeroTextReplacement: qsTr("Off") }
                ZMUIC.ZelmoraQuickTimeIntevalSpinBox { value: 600; preventEditing: true }
                ZMUIC.ZelmoraQuickTimeIntevalSpinBox { value: 143999; enabled: false }
            }

            Caption { text: qsTr("Old spin boxes") }

            Surface {
                Layout.preferredHeight: 60

                Row {
                    x: 16
                    y: 15
                    spacing: 24

                    CustomSpinBoxOld {
                        id: _oldHours

                        width: 160
                        format: "hh:mm"
                        to: 1440
                        value: 90
                        prefix: qsTr("in ")
                        placeholderText: qsTr("hh:mm")
                    }
                    CustomSpinBoxOld {
                        width: 160
                        format: "hh:mm"
                        to: 1440
                        value: 0
                        wordNone: qsTr("None")
                    }
                    CustomSpinBoxOld {
                        width: 160
                        format: "n"
                        to: 5000
                        value: 1500
                    }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Caption { text: qsTr("Tumblers") }

            TimeTumblers {}
        }
    }
}
