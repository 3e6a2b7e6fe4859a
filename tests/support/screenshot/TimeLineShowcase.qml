import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.TimeLine 1.0

// The screenshot rig's showcase of the 24-hour interval editor on real
// TimeLine objects, coloured by the theme's time-line roles: a day with a
// selected interval, and a day in harden-only mode.
Rectangle {
    id: _showcase

    // The screenshot command clicks the middle of the first day's second
    // interval, which selects it and shows its time fields.
    function clickPoints() {
        const x = (_first.width - 130 - 2) * 13.5 / 24
        const p = _first.mapToItem(_showcase, 65 + 1 + x, _first.height / 2)
        return [[p.x, p.y]]
    }

    width: 1200
    height: 560
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    // The days are filled before the editors are given them, as the plan
    // wizard does.
    Component.onCompleted: {
        _monday.createInterval(8 * 3600, 11 * 3600)
        _monday.createInterval(13 * 3600, 14 * 3600)
        _monday.createInterval(19 * 3600 + 1800, 20 * 3600)
        _saturday.createInterval(9 * 3600, 17 * 3600)
        _first.timeLineObject = _monday
        _hardened.timeLineObject = _saturday
        _hardened.captureOriginalIntervals()
    }

    TimeLine { id: _monday }

    TimeLine { id: _saturday }

    component Editor: ZMUIC.ZelmoraTimeLine {
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        backgroundColor: ZMUIS.ZelmoraTheme.timeLineBackgroundColor
        strokeColor: ZMUIS.ZelmoraTheme.timeLineStrokeColor
        indicatorColor: ZMUIS.ZelmoraTheme.timeLineIndicatorColor
        timeTickLabelColor: ZMUIS.ZelmoraTheme.timeLineTimeTickLabelColor
        intervalLeftBackgroundColor: ZMUIS.ZelmoraTheme.timeLineIntervalLeftBackgroundColor
        intervalRightBackgroundColor: ZMUIS.ZelmoraTheme.timeLineIntervalRightBackgroundColor
        intervalIndicatorBackgroundColor: ZMUIS.ZelmoraTheme.timeLineIntervalIndicatorBackgroundColor
        intervalLeftIndicatorColor: ZMUIS.ZelmoraTheme.timeLineIntervalLeftIndicatorColor
        intervalRightIndicatorColor: ZMUIS.ZelmoraTheme.timeLineIntervalRightIndicatorColor
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 30
        spacing: 40

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            radius: 12
            color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageTimeLinePanelColor

            Editor {
                id: _first

                anchors.fill: parent
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            radius: 12
            color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageTimeLinePanelColor

            Editor {
                id: _hardened

                anchors.fill: parent
                hardeningMode: true
            }
        }
    }
}
