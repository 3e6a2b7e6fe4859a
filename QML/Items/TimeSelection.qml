import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer

// A span of the day shown as one line ("11 : 00 AM to 12 : 00 PM") with a
// clock button and a clear mark. A click expands it into a start and an
// end field, opening the start one; once both popups are closed it
// collapses again. `from` and `to` are minutes since midnight; every change
// of either emits `changed`. The two times are not ordered or checked.
Item {
    id: _itm

    property alias text: row.text
    signal changed()
    property int from: 660
    property int to: 720

    state: "active"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    onFromChanged: {
        timeFrom.valueMinutes = from
        changed()
    }
    onToChanged: {
        timeTo.valueMinutes = to
        changed()
    }
    onStateChanged: {
        if (state === "expanded")
            timeFrom.editMenu.open()
    }

    states: [
        State {
            name: "empty"
            PropertyChanges { target: row; active: false }
        },
        State {
            name: "active"
            PropertyChanges { target: row; active: true }
        },
        State {
            name: "expanded"
            PropertyChanges { target: row; visible: false }
            PropertyChanges { target: expandedRow; visible: true }
        }
    ]

    MouseArea {
        anchors.fill: parent

        onClicked: _itm.state = "expanded"
    }

    TimeFieldRow {
        id: row

        objectName: "row"
        activeText: _privateProperties.clockText(_itm.from) + " to " + _privateProperties.clockText(_itm.to)
    }

    // The clear mark, at the right end of the label field.
    Image {
        objectName: "clearMark"
        parent: row.input
        anchors.right: parent.right
        anchors.rightMargin: 11
        anchors.verticalCenter: parent.verticalCenter
        width: 11
        height: 11
        sourceSize: Qt.size(11, 11)
        source: "../../resources/icons/black-x-mark.svg"

        MouseArea {
            anchors.fill: parent

            onClicked: {
                timeFrom.valueMinutes = 0
                timeTo.valueMinutes = 0
                _itm.state = "empty"
            }
        }
    }

    Row {
        id: expandedRow

        // Collapses once neither editor's popup is open.
        function closeExpanded() {
            if (!timeFrom.popupVisible && !timeTo.popupVisible)
                _itm.state = "active"
        }

        objectName: "expandedRow"
        spacing: 16
        visible: false

        // Lets one click close one popup and open the other without the
        // editors disappearing in between.
        SteadyTimer {
            id: popupTimer

            interval: 200
            repeat: false

            onTriggered: expandedRow.closeExpanded()
        }

        TimeSelection2 {
            id: timeFrom

            objectName: "timeFrom"
            valueMinutes: _itm.from

            onValueMinutesChanged: _itm.from = valueMinutes
            onPopupVisibleChanged: popupTimer.start()
        }

        Text {
            height: timeFrom.height
            verticalAlignment: Text.AlignVCenter
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pointSize: 15
            color: ZMUIS.ZelmoraTheme.v1TimeFieldTextColor
            text: "to"
        }

        TimeSelection2 {
            id: timeTo

            objectName: "timeTo"
            valueMinutes: _itm.to

            onValueMinutesChanged: _itm.to = valueMinutes
            onPopupVisibleChanged: popupTimer.start()
        }
    }

    QtObject {
        id: _privateProperties

        function clockText(minutes) {
            return utilsFunctions.getTimeAsString(minutes * 60, controllerSettings.militaryTime).replace(":", " : ")
        }
    }
}
