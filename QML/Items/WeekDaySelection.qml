import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Seven day toggles from the user's first day of the week, a band joining
// neighbouring selected days. The order is taken once, when built.
Item {
    id: _itm

    property int dayRectWidth: Math.trunc(0.77 * width / 7)
    property int spaceRectWidth: Math.trunc(0.23 * width / 7)
    property int radius: 5
    property color activeColor: ZMUIS.ZelmoraTheme.mainColor
    property bool atLeastOneSelected: false

    function selectAll(select) {
        for (let i = 0; i < model.count; ++i)
            model.setProperty(i, "checked", select)
        checkSelected()
    }

    function checkSelected() {
        for (let i = 0; i < model.count; ++i) {
            if (model.get(i).checked) {
                atLeastOneSelected = true
                return
            }
        }
        atLeastOneSelected = false
    }

    property var model: ListModel {
        Component.onCompleted: {
            for (let i = 0; i < 7; ++i) {
                const dayIndex = utilsFunctions.getDisplayDayIndex(i, controllerSettings.startOfWeek)
                append({day: utilsFunctions.getDayName(dayIndex), checked: false, dayIndex: dayIndex})
            }
        }
    }

    // The bands: between a selected day and a selected next one.
    Row {
        anchors.fill: daysRow

        Repeater {
            model: _itm.model

            delegate: Item {
                required property int index
                required property bool checked

                width: _itm.dayRectWidth + _itm.spaceRectWidth
                height: parent.height

                Rectangle {
                    objectName: "band" + parent.index
                    anchors.fill: parent
                    anchors.leftMargin: _itm.dayRectWidth - _itm.radius
                    anchors.rightMargin: -_itm.radius
                    color: parent.checked && parent.index < 6 && _privateProperties.checks[parent.index + 1] ? _itm.activeColor : "transparent"
                }
            }
        }
    }

    Row {
        id: daysRow

        objectName: "daysRow"
        height: _itm.height

        Repeater {
            id: rep

            objectName: "rep"
            model: _itm.model

            delegate: Item {
                id: _cell

                required property int index
                required property string day
                required property bool checked

                width: _itm.dayRectWidth + _itm.spaceRectWidth
                height: _itm.height

                Rectangle {
                    id: dayRect

                    objectName: "dayRect" + _cell.index
                    width: _itm.dayRectWidth
                    height: _itm.height
                    radius: _itm.radius
                    border.width: 1
                    border.color: _itm.activeColor
                    color: _cell.checked ? _itm.activeColor : "transparent"

                    Text {
                        anchors.centerIn: parent
                        text: _cell.day
                        color: _cell.checked ? ZMUIS.ZelmoraTheme.v1WeekDaySelectionSelectedTextColor : _itm.activeColor
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                        font.pixelSize: UI.fnt(12)
                        elide: Text.ElideNone
                        wrapMode: Text.NoWrap
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            _itm.model.setProperty(_cell.index, "checked", !_cell.checked)
                            _itm.checkSelected()
                        }
                    }
                }
            }
        }
    }

    QtObject {
        id: _privateProperties

        // Each entry's selection, for the band of the entry before it.
        property var checks: []

        function refresh() {
            const next = []
            for (let i = 0; i < _itm.model.count; ++i)
                next.push(_itm.model.get(i).checked)
            checks = next
        }
    }

    Connections {
        target: _itm.model

        function onDataChanged() { _privateProperties.refresh() }
        function onCountChanged() { _privateProperties.refresh() }
    }
}
