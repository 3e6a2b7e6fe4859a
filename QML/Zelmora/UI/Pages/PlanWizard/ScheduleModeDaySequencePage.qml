import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The multi-day plan: a numbered run of days from the day the plan starts,
// each with its own intervals, edited a selection of days at a time. The
// selection is kept by the days themselves, so it outlasts the page.
RulePage {
    id: _page

    readonly property var schedule: plan.schedule
    // The time state: the editor in place of the day grid.
    property bool editing: false
    // The positions of the days the editor works on.
    property var editedDays: []

    function toggleDay(index) {
        const day = schedule.daySequence.get(index)
        if (hardenOnly && day.selected)
            return
        day.selected = !day.selected
    }

    function openEditor() {
        const positions = []
        for (let i = 0; i < schedule.daySequence.count; ++i) {
            if (schedule.daySequence.get(i).selected)
                positions.push(i)
        }
        if (positions.length === 0)
            return
        editing = true
        const lines = positions.map(i => schedule.daySequence.get(i).timeline)
        const edited = _editor.editDays(lines, hardenOnly, planIsRunning)
        for (let i = edited; i < positions.length; ++i)
            schedule.daySequence.get(positions[i]).selected = false
        editedDays = positions.slice(0, edited)
    }

    function closeEditor() {
        editing = false
        editedDays = []
        _editor.timeLineObjectArray = []
        schedule.unselectAll()
    }

    // A day under edit that the new count drops takes the editor with it.
    function setDayCount(days) {
        if (editing && editedDays.some(i => i >= days))
            closeEditor()
        schedule.updateDaySequenceCount(days)
    }

    title: qsTr("Set Timing Mode (Multi-Day Plan)")

    contentItem: Column {
        width: _page.width - 30
        spacing: 20

        Item {
            width: parent.width
            height: 34

            RuleHeaderText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - _count.width - 20
                text: qsTr("The plan will follow the schedule below. Day 1 is the started day of the plan.")
            }

            Row {
                id: _count

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                enabled: !_page.planIsRunning
                opacity: enabled ? 1 : 0.6

                ZMUIC.ZelmoraLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(15)
                    color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                    text: qsTr("Days:")
                }

                WizardNumberField {
                    objectName: "dayCountField"

                    from: 1
                    to: 999
                    value: _page.schedule.daySequence.count
                    onValueModified: _page.setDayCount(value)
                }
            }
        }

        ZMUIC.ZelmoraElevatedPanel {
            objectName: "daySequencePanel"

            width: parent.width
            height: _page.editing ? 200 : _grid.height + 50
            radius: 10
            color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageTimeLinePanelColor

            Grid {
                id: _grid
                objectName: "dayGrid"

                x: 30
                y: 25
                width: parent.width - 60
                columns: Math.max(1, Math.floor(width / 36))
                columnSpacing: 12
                rowSpacing: 18
                visible: !_page.editing

                Repeater {
                    model: _page.schedule.daySequence

                    delegate: DayButton {
                        required property int index
                        required property var qtObject

                        objectName: "sequenceDay" + index
                        width: 24
                        height: 24
                        textSize: UI.fnt(11)
                        text: index + 1
                        selected: qtObject.selected
                        filled: qtObject.timeline.intervals.count > 0
                        onClicked: _page.toggleDay(index)
                    }
                }
            }

            DaysTimeLine {
                id: _editor
                objectName: "daySequenceTimeLine"

                anchors.fill: parent
                anchors.margins: 10
                visible: _page.editing
                hardeningMode: _page.hardenOnly
            }
        }

        ZMUIC.ZelmoraPushButton {
            objectName: "setScheduleButton"

            anchors.horizontalCenter: parent.horizontalCenter
            height: 30
            visible: _page.editing || _page.schedule.daySequenceActiveSelection
            text: _page.editing ? qsTr("Back To Days") : qsTr("Set schedule")
            onClicked: _page.editing ? _page.closeEditor() : _page.openEditor()
        }

        ZMUIC.ZelmoraIconLinkLabel {
            objectName: "quickSelectLink"

            visible: !_page.editing
            enabled: !_page.planIsRunning
            opacity: enabled ? 1 : 0.6
            color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageLinkLabelColor
            text: qsTr("Quick Select")
            onClicked: _quickSelect.open()

            ZMUIC.ZelmoraDropdownList {
                id: _quickSelect
                objectName: "quickSelectList"

                y: parent.height
                modal: true
                dim: false
                color: ZMUIS.ZelmoraTheme.dropdownListColor

                WizardMenuItem {
                    text: qsTr("Select All")
                    onTriggered: _page.schedule.selectAll()
                }
                WizardMenuItem {
                    text: qsTr("Unselect All")
                    onTriggered: _page.schedule.unselectAll()
                }
                WizardMenuItem {
                    text: qsTr("Invert Selection")
                    onTriggered: _page.schedule.invertSelection()
                }
                WizardMenuItem {
                    text: qsTr("Odd days")
                    onTriggered: _page.schedule.selectOddDaySequence()
                }
                WizardMenuItem {
                    text: qsTr("Even days")
                    onTriggered: _page.schedule.selectEvenDaySequence()
                }
                WizardMenuItem {
                    text: qsTr("Select Non-empty")
                    onTriggered: _page.schedule.selectNonEmpty()
                }
                WizardMenuItem {
                    text: qsTr("Custom")
                    onTriggered: _customSequence.open()
                }
            }
        }

        ChangeTimingModeLink {
            visible: !_page.editing && !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }

    component SequenceRow: Item {
        property alias text: _rowLabel.text
        property alias value: _rowField.value
        property alias fieldObjectName: _rowField.objectName

        width: parent ? parent.width : 0
        height: 40

        ZMUIC.ZelmoraLabel {
            id: _rowLabel

            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
        }

        WizardNumberField {
            id: _rowField

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            from: 1
            to: 999
            value: 1
        }
    }

    // Its counts stay as last set while the page lives.
    ZMUIC.ZelmoraDialog {
        id: _customSequence
        objectName: "customSequenceDialog"

        title: qsTr("Custom Sequence")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Ok")},
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
            ]
        }

        onAccepted: _page.schedule.selectCustomDaySequence(_active.value, _skip.value)

        Column {
            width: parent.width
            spacing: 10

            SequenceRow {
                id: _active

                fieldObjectName: "activeSequenceField"
                text: qsTr("Active sequence:")
            }

            ZMUICB.ZelmoraLayoutSeparatorLine {
                width: parent.width
                height: 1
                color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
            }

            SequenceRow {
                id: _skip

                fieldObjectName: "skipSequenceField"
                text: qsTr("Skip sequence:")
            }
        }
    }
}
