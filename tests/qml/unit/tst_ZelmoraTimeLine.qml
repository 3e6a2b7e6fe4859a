import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.TimeLine 1.0
import "../display/Frames.js" as Frames

// The 24-hour interval editor against real TimeLine objects. The track is
// 864 px wide inside its 1 px inset, so one pixel is 100 seconds and the
// five-minute step is 3 px.
Item {
    id: _root

    width: 1100
    height: 300

    Component {
        id: _day

        TimeLine {}
    }

    Component {
        id: _editor

        ZMUIC.ZelmoraTimeLine {
            width: 996
            height: 200
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraTimeLine"
        when: windowShown

        property bool savedMilitary: false

        function init() {
            savedMilitary = controllerSettings.militaryTime
        }

        function cleanup() {
            controllerSettings.militaryTime = savedMilitary
        }

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, found)
            return found
        }

        function track(editor) {
            return findAll(editor, i => i.hasOwnProperty("isCreating"))[0]
        }

        function area(editor) {
            return findAll(track(editor), i => i instanceof MouseArea && i.hoverEnabled)[0]
        }

        function fields(editor) {
            return findAll(editor, i => i.hasOwnProperty("valueBindDisabled"))
        }

        function nextButton(editor) {
            return findAll(editor, i => i.hasOwnProperty("triangleWidth") && i.triangleWidth === 20)[0]
        }

        function removeButton(editor) {
            return findAll(editor, i => i instanceof Image && i.source.toString().indexOf("close_icon_red") >= 0)[0]
        }

        function intervals(line) {
            const list = []
            for (let i = 0; i < line.intervals.count; ++i)
                list.push([line.intervals.get(i).start, line.intervals.get(i).end])
            return list
        }

        function make(days, setup) {
            const lines = []
            for (let i = 0; i < days; ++i) {
                const line = createTemporaryObject(_day, _root)
                for (const pair of setup || [])
                    line.createInterval(pair[0], pair[1])
                lines.push(line)
            }
            const editor = createTemporaryObject(_editor, _root)
            editor.timeLineObject = lines[0]
            editor.timeLineObjectArray = lines.slice(1)
            Frames.drawn(_case, editor)
            compare(area(editor).width, 864)
            return {editor: editor, lines: lines, area: area(editor), track: track(editor)}
        }

        function drag(area, from, to) {
            mousePress(area, from, 10)
            const step = from < to ? 3 : -3
            for (let x = from + step; step > 0 ? x < to : x > to; x += step)
                mouseMove(area, x, 10)
            mouseMove(area, to, 10)
            mouseRelease(area, to, 10)
        }

        function sameEverywhere(rig) {
            const first = intervals(rig.lines[0])
            for (const line of rig.lines)
                compare(intervals(line), first)
            return first
        }

        function test_clickWithoutDragLeavesDaysAlone() {
            const rig = make(2)
            mouseClick(rig.area, 100, 10)
            compare(intervals(rig.lines[0]), [])
            compare(intervals(rig.lines[1]), [])
            compare(rig.track.currentInterval, -1)
            verify(!fields(rig.editor)[0].visible)
        }

        function test_drawInterval() {
            const rig = make(3)
            drag(rig.area, 90, 180)
            // 9000 s to 18000 s, both on the five-minute step.
            compare(sameEverywhere(rig), [[9000, 18000]])
            compare(rig.track.currentInterval, 0)
            const f = fields(rig.editor)
            verify(f[0].visible)
            compare(f[0].value, 150)
            compare(f[1].value, 300)
            verify(!nextButton(rig.editor).visible)
            verify(removeButton(rig.editor).visible)
            // Drawn leftwards: it spans from the press to the pointer.
            drag(rig.area, 400, 330)
            compare(intervals(rig.lines[0])[1], [33000, 39900])
            sameEverywhere(rig)
            verify(nextButton(rig.editor).visible)
        }

        function test_pressZones_data() {
            return [
                {tag: "left pin", x: 100, mode: "left"},
                {tag: "right pin", x: 170, mode: "right"},
                {tag: "middle", x: 135, mode: "move"},
                {tag: "outer 5 px", x: 92, mode: "move"},
                {tag: "edge pixel", x: 90, mode: "create"}
            ]
        }

        function test_pressZones(data) {
            const rig = make(1, [[9000, 18000]])
            mousePress(rig.area, data.x, 10)
            compare(rig.track.isLeftResizing, data.mode === "left" ? 0 : -1)
            compare(rig.track.isRightResizing, data.mode === "right" ? 0 : -1)
            compare(rig.track.isMoving, data.mode === "move" ? 0 : -1)
            compare(rig.track.isCreating, data.mode === "create")
            mouseRelease(rig.area, data.x, 10)
        }

        function test_narrowIntervalZones() {
            const rig = make(1, [[9000, 12900]])
            mousePress(rig.area, 94, 10)
            compare(rig.track.isLeftResizing, 0)
            mouseRelease(rig.area, 94, 10)
            mousePress(rig.area, 126, 10)
            compare(rig.track.isRightResizing, 0)
            mouseRelease(rig.area, 126, 10)
            mousePress(rig.area, 110, 10)
            compare(rig.track.isMoving, 0)
            mouseRelease(rig.area, 110, 10)
        }

        function test_moveStopsAtDayEdges() {
            const rig = make(2, [[9000, 18000]])
            drag(rig.area, 135, 0)
            compare(sameEverywhere(rig), [[0, 9000]])
            drag(rig.area, 40, 863)
            compare(sameEverywhere(rig), [[77400, 86400]])
            compare(rig.track.currentInterval, 0)
        }

        function test_resizeToZeroRemoves() {
            const rig = make(3, [[9000, 18000], [30000, 39900]])
            drag(rig.area, 100, 250)
            // The start stops at the end; released at zero width it is gone.
            compare(sameEverywhere(rig), [[30000, 39900]])
            compare(rig.track.currentInterval, -1)
            verify(!fields(rig.editor)[0].visible)
        }

        function test_overlapMergesAtRelease() {
            const rig = make(2, [[9000, 18000], [30000, 39900]])
            drag(rig.area, 350, 200)
            compare(sameEverywhere(rig), [[9000, 24900]])
            compare(rig.track.currentInterval, -1)
            compare(rig.track.intervals.length, 1)
        }

        function test_edgeDragMergesEverywhere() {
            const rig = make(3, [[9000, 18000], [30000, 39900]])
            // The end dragged into the next interval merges during the drag.
            drag(rig.area, 170, 320)
            compare(sameEverywhere(rig), [[9000, 39900]])
        }

        function test_typedTimes() {
            const rig = make(2, [[9000, 18000]])
            mouseClick(rig.area, 135, 10)
            const f = fields(rig.editor)
            compare(f[0].value, 150)
            f[0].value = 200
            compare(sameEverywhere(rig), [[12000, 18000]])
            // A start typed equal to the end becomes one minute before it.
            f[0].value = 300
            compare(f[0].value, 299)
            compare(sameEverywhere(rig), [[17940, 18000]])
            f[0].value = 150
            // An end typed equal to the start becomes one minute after it.
            f[1].value = 150
            compare(f[1].value, 151)
            compare(sameEverywhere(rig), [[9000, 9060]])
            // A start after the end is refused and the field shows the drawn start.
            f[1].value = 300
            f[0].value = 400
            compare(f[0].value, 150)
            compare(intervals(rig.lines[0]), [[9000, 18000]])
            compare(f[0].to, 1439)
            compare(f[1].to, 1440)
        }

        function test_nextButtonWraps() {
            const rig = make(1, [[9000, 18000], [30000, 39900], [49800, 60000]])
            const next = nextButton(rig.editor)
            verify(next.visible)
            mouseClick(next)
            compare(rig.track.currentInterval, 0)
            mouseClick(next)
            mouseClick(next)
            compare(rig.track.currentInterval, 2)
            compare(fields(rig.editor)[0].value, 830)
            mouseClick(next)
            compare(rig.track.currentInterval, 0)
            compare(intervals(rig.lines[0]), [[9000, 18000], [30000, 39900], [49800, 60000]])
        }

        function test_removeButton() {
            const rig = make(3, [[9000, 18000], [30000, 39900]])
            mouseClick(rig.area, 350, 10)
            mouseClick(removeButton(rig.editor))
            compare(sameEverywhere(rig), [[9000, 18000]])
            compare(rig.track.currentInterval, -1)
            verify(!removeButton(rig.editor).visible)
            verify(!nextButton(rig.editor).visible)
        }

        function test_preventActions() {
            const rig = make(1, [[9000, 18000]])
            rig.editor.preventActions = true
            const prevented = createTemporaryObject(_spy, _root, {target: rig.editor, signalName: "actionPrevented"})
            drag(rig.area, 135, 300)
            compare(prevented.count, 1)
            drag(rig.area, 500, 600)
            compare(prevented.count, 2)
            compare(intervals(rig.lines[0]), [[9000, 18000]])
        }

        function test_hardeningOnlyWidens() {
            const rig = make(2, [[36000, 43200], [46800, 54000]])
            rig.editor.hardeningMode = true
            rig.editor.captureOriginalIntervals()
            compare(rig.editor.originalIntervals, [{start: 36000, end: 43200}, {start: 46800, end: 54000}])
            // A press in the middle only selects; no remove button.
            drag(rig.area, 396, 500)
            compare(sameEverywhere(rig), [[36000, 43200], [46800, 54000]])
            compare(rig.track.currentInterval, 0)
            verify(!removeButton(rig.editor).visible)
            // The start cannot be dragged later, only earlier.
            drag(rig.area, 370, 390)
            compare(intervals(rig.lines[0])[0], [36000, 43200])
            drag(rig.area, 370, 330)
            compare(sameEverywhere(rig)[0], [32100, 43200])
            const f = fields(rig.editor)
            compare(f[0].to, 600)
            compare(f[1].from, 720)
            // A press on the empty track creates nothing and clears the selection.
            drag(rig.area, 700, 760)
            compare(intervals(rig.lines[0]).length, 2)
            compare(rig.track.currentInterval, -1)
            verify(!f[0].visible)
        }

        function test_hardeningRestoresWhatNoLongerCovers() {
            const rig = make(1, [[36000, 43200], [46800, 54000]])
            rig.editor.hardeningMode = true
            rig.editor.captureOriginalIntervals()
            // Widening the first into the second merges them into index 0 ...
            mouseClick(rig.area, 396, 10)
            fields(rig.editor)[1].value = 800
            compare(intervals(rig.lines[0]), [[36000, 54000]])
            // ... whose bound is the first's; shrinking it would uncover the second.
            mouseClick(rig.area, 396, 10)
            fields(rig.editor)[1].value = 730
            compare(intervals(rig.lines[0]), [[36000, 43200], [46800, 54000]])
            compare(rig.track.intervals.length, 2)
        }

        function test_hardeningKeepsEachDaysOwn() {
            const rig = make(1, [[36000, 43200]])
            const wider = createTemporaryObject(_day, _root)
            wider.createInterval(18000, 57600)
            const inner = createTemporaryObject(_day, _root)
            inner.createInterval(39900, 42000)
            rig.editor.timeLineObjectArray = [wider, inner]
            rig.editor.hardeningMode = true
            rig.editor.captureOriginalIntervals()
            // A dragged start reaches the other days with their own ends.
            drag(rig.area, 370, 330)
            compare(intervals(rig.lines[0]), [[32100, 43200]])
            compare(intervals(inner), [[32100, 42000]])
            // The wider day would lose 05:00 to 08:55: it keeps its own.
            compare(intervals(wider), [[18000, 57600]])
            // A typed end that would shorten the wider day leaves it too.
            mouseClick(rig.area, 380, 10)
            fields(rig.editor)[1].value = 800
            compare(intervals(rig.lines[0]), [[32100, 48000]])
            compare(intervals(wider), [[18000, 57600]])
            compare(intervals(inner), [[32100, 48000]])
        }

        function test_typedEditReachesEveryDay() {
            const rig = make(3, [[9000, 18000], [30000, 39900]])
            mouseClick(rig.area, 135, 10)
            // A typed end into the next interval merges on every day.
            fields(rig.editor)[1].value = 550
            compare(sameEverywhere(rig), [[9000, 39900]])
        }

        function test_hourLabels_data() {
            return [
                {tag: "24-hour", military: true, first: "00:00", second: "02:00", last: "00:00"},
                {tag: "12-hour", military: false, first: "12:00am", second: "02:00am", last: "12:00am"}
            ]
        }

        function test_hourLabels(data) {
            controllerSettings.militaryTime = data.military
            const rig = make(1)
            const labels = rig.editor.labels
            compare(labels.length, 13)
            compare(labels[0].text, data.first)
            compare(labels[1].text, data.second)
            compare(labels[12].text, data.last)
            compare(labels[6].x, rig.track.x + (rig.track.width - 10) / 12 * 6 - 20)
            compare(labels[6].y, rig.track.y - 35)
            controllerSettings.militaryTime = !data.military
            compare(labels[0].text, data.first)
        }

        function test_widthChangeRescales() {
            const rig = make(1, [[9000, 18000]])
            mouseClick(rig.area, 135, 10)
            compare(rig.track.currentInterval, 0)
            rig.editor.width = 996 + 864
            compare(rig.area.width, 1728)
            compare(rig.track.intervals[0].sX, 180)
            compare(rig.track.intervals[0].eX, 360)
            compare(rig.track.currentInterval, -1)
        }

        function test_shownDayReplaced() {
            const rig = make(1, [[9000, 18000]])
            const other = createTemporaryObject(_day, _root)
            other.createInterval(3600, 7200)
            rig.editor.timeLineObject = other
            compare(rig.editor.timeLineObjectStable, other)
            compare(rig.track.intervals.length, 1)
            compare(rig.track.intervals[0].eX, 72)
            // A merge on the old day no longer rebuilds; a null keeps the day.
            rig.lines[0].createInterval(10000, 20000)
            rig.lines[0].mergeIntervals()
            compare(rig.track.intervals[0].eX, 72)
            rig.editor.timeLineObject = null
            compare(rig.editor.timeLineObjectStable, other)
        }

        function test_defaults() {
            const rig = make(1)
            verify(Qt.colorEqual(rig.editor.backgroundColor, "#69dedee3"))
            verify(Qt.colorEqual(rig.editor.strokeColor, "#264f97f0"))
            verify(Qt.colorEqual(rig.editor.indicatorColor, ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(rig.editor.intervalLeftBackgroundColor, "#0B3D7A"))
            compare(rig.editor.getTimeFromX(0.5), 50)
            compare(rig.editor.getTimeFromX(0.005), 1)
            compare(rig.editor.getXFromTime(43200), 432)
            compare(rig.editor.getTimeLineEnd(), 864)
            compare(rig.track.height, 30)
            compare(rig.track.adjustTime(150), 300)
            compare(rig.track.adjustTime(149), 0)
        }
    }
}
