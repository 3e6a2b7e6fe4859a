import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The 24-hour editor of the schedule pages over one or more days at once.
ZMUIC.ZelmoraTimeLine {
    id: _itm

    function sameIntervals(line, other) {
        if (line.intervals.count !== other.intervals.count)
            return false
        for (let i = 0; i < line.intervals.count; ++i) {
            const a = line.intervals.get(i)
            const b = other.intervals.get(i)
            if (a.start !== b.start || a.end !== b.end)
                return false
        }
        return true
    }

    // Edits the first of `lines` and gives the others its intervals, so that
    // each edit reaches them all. A harden-only edit never shortens a day:
    // when the days differ, only the first is edited. Returns how many of
    // the days are edited.
    function editDays(lines, hardenOnly, planIsRunning) {
        const first = lines[0]
        const differ = lines.some(line => !sameIntervals(line, first))
        const edited = hardenOnly && differ ? [first] : lines
        const further = []
        for (const line of edited.slice(1)) {
            if (!sameIntervals(line, first)) {
                line.removeIntervals()
                for (let i = 0; i < first.intervals.count; ++i)
                    line.createInterval(first.intervals.get(i).start, first.intervals.get(i).end)
            }
            further.push(line)
        }
        hardeningMode = hardenOnly
        timeLineObject = first
        timeLineObjectArray = further
        updateIntervals()
        if (planIsRunning)
            captureOriginalIntervals()
        return edited.length
    }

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
