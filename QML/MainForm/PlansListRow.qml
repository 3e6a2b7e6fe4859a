import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "PlansPage.js" as PlansJS

// A plain row of the plans table: the record's texts and progress in the
// table's cells. It refreshes its own record when its plan changes or ticks,
// until the record is marked for removal.
Item {
    id: _itm

    property var view: null
    property int rowIndex: -1
    property var record: null
    property var widths: []

    readonly property var plan: rowIndex >= 0 && rowIndex < windowControllerMain.plans.count
                                ? windowControllerMain.plans.get(rowIndex) : null

    function refreshTexts() {
        if (!record || record.aboutDestroy)
            return
        const model = view.plansModel
        if (rowIndex < 0 || rowIndex >= model.count)
            return
        const fresh = PlansJS.getPlanData(rowIndex)
        for (const role of PlansJS.rowRoles) {
            if (fresh[role] !== undefined && model.get(rowIndex)[role] !== fresh[role])
                model.setProperty(rowIndex, role, fresh[role])
        }
    }

    function lineCount(text) { return text ? text.split("\n").length : 0 }

    width: view ? view.width : 0
    height: Math.max(64, _cells.implicitHeight + 20)

    component Cell: Text {
        property int column: 0

        width: _itm.widths[column] || 0
        leftPadding: 8
        rightPadding: 8
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: ZMUIS.ZelmoraTheme.appTextColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(12)
    }

    component ProgressCell: Column {
        property int column: 0
        property alias text: _text.text
        property real value: 0

        width: _itm.widths[column] || 0
        spacing: 4

        Cell {
            id: _text
            column: parent.column
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.7
            height: 4
            radius: 2
            color: ZMUIS.ZelmoraTheme.plansPagePlansListViewTitleBackgroundColor

            Rectangle {
                width: parent.width * parent.parent.value
                height: parent.height
                radius: 2
                color: ZMUIS.ZelmoraTheme.mainColor
            }
        }
    }

    Connections {
        target: _itm.plan
        enabled: _itm.record !== null && !_itm.record.aboutDestroy
        function onTicked() { _itm.refreshTexts() }
        function onChanged() { _itm.refreshTexts() }
        function onPlanStatusChanged() { _itm.refreshTexts() }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ZMUIS.ZelmoraTheme.plansPagePlansListViewTitleBackgroundColor
    }

    Row {
        id: _cells

        anchors.verticalCenter: parent.verticalCenter

        Cell {
            objectName: "planNameCell"
            column: 0
            leftPadding: 24
            horizontalAlignment: Text.AlignLeft
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.pixelSize: UI.fnt(14)
            text: _itm.record ? _itm.record.planName : ""
        }
        Cell {
            column: 1
            horizontalAlignment: Text.AlignLeft
            text: _itm.record ? String(_itm.lineCount(_itm.record.websitesShortBlock)) : ""
        }
        Cell {
            column: 2
            text: _itm.record ? String(_itm.lineCount(_itm.record.applicationsShortBlock)) : ""
        }
        ProgressCell {
            objectName: "ruleCell"
            column: 3
            text: _itm.record ? _itm.record.limitType : ""
            value: _itm.record ? _itm.record.limitTypeValue : 0
        }
        ProgressCell {
            objectName: "scheduleCell"
            column: 4
            text: _itm.record ? _itm.record.planSchedulingText : ""
            value: _itm.record ? _itm.record.planSchedulingValue : 0
        }
        Cell {
            column: 5
            text: _itm.record && _itm.record.planProtectionText !== qsTr("No password set") ? "\u25CF" : ""
        }
    }
}
