import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A time-of-day field: a click opens a popup with an hour and a minute box,
// and closing it stores the time in `valueMinutes` (minutes since midnight).
// The label follows the user's 12- or 24-hour clock; the hour box always
// runs from 0 to 23.
Item {
    id: _itm

    property alias popupVisible: popup.visible
    property alias editMenu: popup
    property alias text: row.text
    property int valueMinutes: 660

    state: "active"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    states: [
        State {
            name: "empty"
            PropertyChanges { target: row; active: false; placeholder: qsTr("HH:MM") }
        },
        State {
            name: "active"
            PropertyChanges { target: row; active: true }
        }
    ]

    TimeFieldRow {
        id: row

        objectName: "row"
        activeText: utilsFunctions.getTimeAsString(_itm.valueMinutes * 60, controllerSettings.militaryTime).replace(":", " : ")
    }

    MouseArea {
        anchors.fill: parent

        onClicked: {
            console.debug("row clicked")
            popup.open()
        }
    }

    Popup {
        id: popup

        objectName: "popup"
        parent: _itm
        x: row.x + row.input.x
        y: row.height
        width: timeRow.implicitWidth + 23
        height: timeRow.implicitHeight + 20
        padding: 0

        onVisibleChanged: {
            if (!visible)
                _itm.valueMinutes = hoursSpinBox.value * 60 + minutesSpinBox.value
        }

        background: Item {
            DropShadow {
                id: editMenuDropShadow

                anchors.fill: bg
                source: bg
                verticalOffset: 3
                radius: 10
                samples: 21
                color: ZMUIS.ZelmoraTheme.v1TimeFieldShadowColor
                opacity: 0.15
                transparentBorder: true
                cached: true
            }

            GaussianBlur {
                anchors.fill: editMenuDropShadow
                source: editMenuDropShadow
                radius: 15
                samples: 25
                transparentBorder: true
                cached: true
                opacity: editMenuDropShadow.opacity
                visible: editMenuDropShadow.visible
            }

            Rectangle {
                id: bg

                anchors.fill: parent
                color: ZMUIS.ZelmoraTheme.v1TimeFieldColor
            }
        }

        Row {
            id: timeRow

            anchors.centerIn: parent
            height: 52
            spacing: 0

            VerticalSpinBox {
                id: hoursSpinBox

                objectName: "hoursSpinBox"
                z: 1
                from: 0
                to: 23
                value: Math.floor(_itm.valueMinutes / 60)
            }

            Text {
                height: timeRow.height
                verticalAlignment: Text.AlignVCenter
                font: hoursSpinBox.font
                text: ":"
            }

            VerticalSpinBox {
                id: minutesSpinBox

                objectName: "minutesSpinBox"
                z: 1
                from: 0
                to: 59
                value: _itm.valueMinutes % 60
            }
        }
    }
}
