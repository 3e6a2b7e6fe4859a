import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Edits the intervals of one day on a 24-hour track: press and drag on the
// empty track to draw one, drag its body to move it, its ends to resize it,
// remove it with the button, or type its times into the two fields. Every
// edit goes to the shown TimeLine and, at the same index, to each TimeLine
// of `timeLineObjectArray`. The pixel list mirrors the shown TimeLine and
// is rebuilt whenever that one reports new intervals (a merge, a reload).
Item {
    id: _itm

    property var timeLineObject: null
    property var timeLineObjectStable: null
    property var timeLineObjectArray: []
    property bool hardeningMode: false
    property var originalIntervals: []
    property bool preventActions: false
    property bool disabled: false
    property var labels: []
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color strokeColor: _privateProperties.defaultStrokeColor
    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property color timeTickLabelColor: _privateProperties.defaultTimeTickLabelColor
    property color intervalLeftBackgroundColor: _privateProperties.defaultIntervalLeftBackgroundColor
    property color intervalRightBackgroundColor: _privateProperties.defaultIntervalRightBackgroundColor
    property color intervalIndicatorBackgroundColor: _privateProperties.defaultIntervalIndicatorBackgroundColor
    property color intervalLeftIndicatorColor: _privateProperties.defaultIntervalLeftIndicatorColor
    property color intervalRightIndicatorColor: _privateProperties.defaultIntervalRightIndicatorColor

    signal actionPrevented()

    function captureOriginalIntervals() {
        originalIntervals = _privateProperties.intervalsOf(timeLineObjectStable)
        const kept = []
        for (const line of _privateProperties.allTimeLines())
            kept.push({timeLine: line, intervals: _privateProperties.intervalsOf(line)})
        _privateProperties.originalsByTimeLine = kept
    }

    function updateIntervals() {
        const main = timeLineObjectStable
        const list = []
        if (main) {
            for (let i = 0; i < main.intervals.count; ++i) {
                const interval = main.intervals.get(i)
                list.push({sX: getXFromTime(interval.start), eX: getXFromTime(interval.end)})
            }
        }
        timeLine.isCreating = false
        timeLine.isMoving = -1
        timeLine.currentInterval = -1
        timeLine.isLeftResizing = -1
        timeLine.isRightResizing = -1
        hideTimeLineControls()
        timeLine.intervals = list
        buttonNext.visible = list.length > 1
    }

    function updateLayout() {
        for (let i = 0; i < labels.length; ++i) {
            labels[i].x = timeLine.x + (timeLine.width - 10) / 12 * i - 20
            labels[i].y = timeLine.y - 35
        }
        updateIntervals()
        requestPaint()
    }

    function requestPaint() {
        canvas.requestPaint()
    }

    function getXFromTime(time) {
        return time * mouseArea.width / 86400
    }

    function getTimeFromX(x) {
        return mouseArea.width > 0 ? Math.round(x * 86400 / mouseArea.width) : 0
    }

    function getTimeLineStart() {
        return 0
    }

    function getTimeLineEnd() {
        return mouseArea.width
    }

    function showTimeLineControls() {
        textEditStart.visible = true
        textEditEnd.visible = true
    }

    function hideTimeLineControls() {
        textEditStart.visible = false
        textEditEnd.visible = false
    }

    onTimeLineObjectChanged: {
        if (timeLineObject && timeLineObject !== timeLineObjectStable)
            timeLineObjectStable = timeLineObject
    }

    onTimeLineObjectStableChanged: {
        if (_privateProperties.connected)
            _privateProperties.connected.intervalsChanged.disconnect(updateIntervals)
        _privateProperties.connected = null
        if (!timeLineObjectStable)
            return
        updateIntervals()
        timeLineObjectStable.intervalsChanged.connect(updateIntervals)
        _privateProperties.connected = timeLineObjectStable
    }

    onWidthChanged: updateLayout()
    onHeightChanged: updateLayout()
    onBackgroundColorChanged: requestPaint()

    Component.onCompleted: {
        const military = controllerSettings.militaryTime
        const made = []
        for (let i = 0; i <= 12; ++i)
            made.push(timeLabel.createObject(_itm, {text: utilsFunctions.getClockText(2 * i * 3600, military, "hh:mma")}))
        labels = made
        updateLayout()
    }

    Item {
        id: timeLine

        property var intervals: []
        property int currentInterval: -1
        property bool isCreating: false
        property int isMoving: -1
        property int isLeftResizing: -1
        property int isRightResizing: -1
        property real movingPoint: -1
        property real delta: -1
        // Where a new interval was pressed: it spans from there to the pointer.
        property real creationAnchor: -1

        readonly property bool dragging: isCreating || isMoving >= 0 || isLeftResizing >= 0 || isRightResizing >= 0

        // Five-minute steps, halves up.
        function adjustTime(time) {
            return Math.round(time / 300) * 300
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 65
        anchors.rightMargin: 65
        anchors.verticalCenter: parent.verticalCenter
        height: 30

        onIntervalsChanged: canvas.requestPaint()

        Canvas {
            id: canvas

            anchors.fill: parent
            antialiasing: true
            renderStrategy: Canvas.Immediate

            function roundRect(ctx, x, y, width, height, radius, fill, stroke) {
                let r = {tl: 5, tr: 5, br: 5, bl: 5}
                if (typeof radius === "number")
                    r = {tl: radius, tr: radius, br: radius, bl: radius}
                else if (radius)
                    r = {tl: radius.tl || 0, tr: radius.tr || 0, br: radius.br || 0, bl: radius.bl || 0}
                if (stroke === undefined)
                    stroke = true
                ctx.beginPath()
                ctx.moveTo(x + r.tl, y)
                ctx.lineTo(x + width - r.tr, y)
                ctx.quadraticCurveTo(x + width, y, x + width, y + r.tr)
                ctx.lineTo(x + width, y + height - r.br)
                ctx.quadraticCurveTo(x + width, y + height, x + width - r.br, y + height)
                ctx.lineTo(x + r.bl, y + height)
                ctx.quadraticCurveTo(x, y + height, x, y + height - r.bl)
                ctx.lineTo(x, y + r.tl)
                ctx.quadraticCurveTo(x, y, x + r.tl, y)
                ctx.closePath()
                if (fill)
                    ctx.fill()
                if (stroke)
                    ctx.stroke()
            }

            onPaint: {
                const ctx = getContext("2d")
                ctx.save()
                ctx.clearRect(0, 0, width, height)
                ctx.fillStyle = _itm.backgroundColor
                roundRect(ctx, 0, 0, width, 30, 15, true, false)

                ctx.lineWidth = 1
                ctx.strokeStyle = _itm.strokeColor
                for (let i = 1; i < 24; ++i) {
                    const x = width * i / 24
                    ctx.setLineDash(i % 2 === 1 ? [] : [5, 5])
                    ctx.beginPath()
                    ctx.moveTo(x, 0)
                    ctx.lineTo(x, 30)
                    ctx.stroke()
                }
                ctx.setLineDash([])

                const left = _itm.intervalLeftBackgroundColor
                const right = _itm.intervalRightBackgroundColor
                for (const entry of timeLine.intervals) {
                    const w = entry.eX - entry.sX
                    const gradient = ctx.createLinearGradient(entry.sX, 0, entry.eX, 0)
                    if (w > 60) {
                        gradient.addColorStop(0, left)
                    } else {
                        const share = w / 60
                        gradient.addColorStop(0, Qt.rgba(right.r + (left.r - right.r) * share,
                                                         right.g + (left.g - right.g) * share,
                                                         right.b + (left.b - right.b) * share, 1))
                    }
                    gradient.addColorStop(1, right)
                    ctx.fillStyle = gradient
                    roundRect(ctx, entry.sX, 0, w, 30, w < 30 ? w / 2 : 15, true, false)

                    if (w > 60) {
                        const pins = [[entry.sX + 15, _itm.intervalLeftIndicatorColor], [entry.eX - 15, _itm.intervalRightIndicatorColor]]
                        for (const pin of pins) {
                            ctx.fillStyle = _itm.intervalIndicatorBackgroundColor
                            ctx.beginPath()
                            ctx.arc(pin[0], 15, 10, 0, 2 * Math.PI)
                            ctx.fill()
                        }
                        for (const pin of pins) {
                            ctx.fillStyle = pin[1]
                            ctx.beginPath()
                            ctx.arc(pin[0], 15, 7, 0, 2 * Math.PI)
                            ctx.fill()
                        }
                    }
                }
                ctx.restore()
            }
        }

        ZMUIC.ZelmoraRoundedTriangle {
            id: _currentIntervalIndicator

            triangleWidth: 14
            triangleHeight: 12
            radius: 3
            rotation: 180
            color: _itm.indicatorColor
            y: -6 - height
            visible: timeLine.currentInterval >= 0
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            anchors.margins: 1
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false

            onPressed: mouse => _privateProperties.press(mouse.x)
            onPositionChanged: mouse => {
                if (pressed)
                    _privateProperties.drag(mouse.x)
            }
            onReleased: _privateProperties.release()
        }
    }

    ZMUIC.ZelmoraRoundedTriangle {
        id: buttonNext

        triangleWidth: 20
        triangleHeight: 20
        radius: 4
        rotation: 90
        color: _itm.indicatorColor
        x: timeLine.x - 20 - width
        y: timeLine.y + (timeLine.height - height) / 2
        enabled: !_itm.disabled
        visible: false

        MouseArea {
            anchors.fill: parent
            onClicked: _privateProperties.selectNext()
        }
    }

    Image {
        id: _buttonRemove

        x: timeLine.x + timeLine.width + 20
        y: timeLine.y + (timeLine.height - height) / 2
        source: "qrc:/resources/icons/close_icon_red.svg"
        enabled: !_itm.disabled
        visible: timeLine.currentInterval >= 0 && !_itm.hardeningMode

        MouseArea {
            anchors.fill: parent
            onClicked: _privateProperties.removeSelected()
        }
    }

    ZMUIC.ZelmoraTimeIntevalSpinBox {
        id: textEditStart

        property bool valueBindDisabled: false
        readonly property var bound: _privateProperties.originalAt(timeLine.currentInterval)

        x: timeLine.x + timeLine.width / 2 - 85 - width / 2
        y: timeLine.y + timeLine.height + 20
        from: 0
        to: bound ? Math.floor(bound.start / 60) : 1439
        value: 0
        visible: false
        enabled: !_itm.disabled
        indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
        activeIndicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxActiveIndicatorIconColor
        indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
        backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
        textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
        textSelectionColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextSelectionColor

        onValueChanged: _privateProperties.fieldChanged(textEditStart, true)
    }

    ZMUIC.ZelmoraTimeIntevalSpinBox {
        id: textEditEnd

        property bool valueBindDisabled: false
        readonly property var bound: _privateProperties.originalAt(timeLine.currentInterval)

        x: timeLine.x + timeLine.width / 2 + 85 - width / 2
        y: timeLine.y + timeLine.height + 20
        from: bound ? Math.ceil(bound.end / 60) : 0
        to: 1440
        value: 0
        visible: false
        enabled: !_itm.disabled
        indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
        activeIndicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxActiveIndicatorIconColor
        indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
        backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
        textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
        textSelectionColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextSelectionColor

        onValueChanged: _privateProperties.fieldChanged(textEditEnd, false)
    }

    Component {
        id: timeLabel

        ZMUIC.ZelmoraLabel {
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            color: _itm.timeTickLabelColor
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBackgroundColor: "#69dedee3"
        readonly property color defaultStrokeColor: "#264f97f0"
        readonly property color defaultIndicatorColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTimeTickLabelColor: "#5E6368"
        readonly property color defaultIntervalLeftBackgroundColor: "#0B3D7A"
        readonly property color defaultIntervalRightBackgroundColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultIntervalIndicatorBackgroundColor: "#FFFFFF"
        readonly property color defaultIntervalLeftIndicatorColor: "#0B3D7A"
        readonly property color defaultIntervalRightIndicatorColor: ZMUIS.ZelmoraTheme.mainColor

        // The TimeLine whose intervalsChanged() drives the rebuild.
        property var connected: null
        // Hardening: each TimeLine's own intervals when hardening began.
        property var originalsByTimeLine: []

        function allTimeLines() {
            const lines = []
            if (_itm.timeLineObjectStable)
                lines.push(_itm.timeLineObjectStable)
            for (const line of _itm.timeLineObjectArray || []) {
                if (line)
                    lines.push(line)
            }
            return lines
        }

        function arrayTimeLines() {
            return (_itm.timeLineObjectArray || []).filter(line => !!line)
        }

        function intervalsOf(line) {
            const list = []
            if (!line)
                return list
            for (let i = 0; i < line.intervals.count; ++i) {
                const interval = line.intervals.get(i)
                list.push({start: interval.start, end: interval.end})
            }
            return list
        }

        function originalAt(index) {
            return _itm.hardeningMode && index >= 0 && index < _itm.originalIntervals.length ? _itm.originalIntervals[index] : null
        }

        function clampX(x) {
            return Math.max(0, Math.min(x, mouseArea.width))
        }

        function checkNavButtons() {
            try {
                if (typeof _wizardMainPage !== "undefined" && _wizardMainPage)
                    _wizardMainPage.checkNavButtons()
            } catch (error) {
                // Outside the plan wizard there is nothing to tell.
            }
        }

        function updateIndicator() {
            const entry = timeLine.intervals[timeLine.currentInterval]
            if (entry)
                _currentIntervalIndicator.x = (entry.sX + entry.eX - _currentIntervalIndicator.width) / 2
        }

        function setFields(start, end) {
            textEditStart.value = start
            textEditEnd.value = end
        }

        function press(pointerX) {
            if (_itm.preventActions) {
                _itm.actionPrevented()
                return
            }
            const x = clampX(pointerX)
            timeLine.currentInterval = -1
            const list = timeLine.intervals
            let hit = -1
            let mode = "move"
            for (let i = 0; i < list.length; ++i) {
                const entry = list[i]
                if (entry.sX < x && x < entry.eX) {
                    hit = i
                    const w = entry.eX - entry.sX
                    const fromStart = x - entry.sX
                    const fromEnd = entry.eX - x
                    if (w > 60) {
                        if (fromStart >= 5 && fromStart <= 25)
                            mode = "left"
                        else if (fromEnd >= 5 && fromEnd <= 25)
                            mode = "right"
                    } else {
                        if (fromStart <= 5)
                            mode = "left"
                        else if (fromEnd <= 5)
                            mode = "right"
                    }
                    break
                }
            }
            if (hit >= 0) {
                const entry = list[hit]
                if (mode === "left")
                    timeLine.isLeftResizing = hit
                else if (mode === "right")
                    timeLine.isRightResizing = hit
                else if (!_itm.hardeningMode)
                    timeLine.isMoving = hit
                // The fields' ranges follow the selection in hardening mode;
                // the clamping that causes must not reach the TimeLines.
                if (_itm.hardeningMode) {
                    textEditStart.valueBindDisabled = true
                    textEditEnd.valueBindDisabled = true
                }
                timeLine.currentInterval = hit
                setFields(_itm.getTimeFromX(entry.sX) / 60, _itm.getTimeFromX(entry.eX) / 60)
                _itm.showTimeLineControls()
                textEditStart.valueBindDisabled = false
                textEditEnd.valueBindDisabled = false
                timeLine.movingPoint = x - entry.sX
                timeLine.delta = (entry.eX - entry.sX) - timeLine.movingPoint
                updateIndicator()
            } else if (!_itm.hardeningMode) {
                const main = _itm.timeLineObjectStable
                if (!main)
                    return
                const entry = {sX: x, eX: x}
                list.push(entry)
                timeLine.currentInterval = list.length - 1
                timeLine.isCreating = true
                const t = timeLine.adjustTime(_itm.getTimeFromX(x))
                entry.sX = _itm.getXFromTime(t)
                entry.eX = entry.sX
                timeLine.creationAnchor = entry.sX
                main.createInterval(t, t)
                for (const line of arrayTimeLines())
                    line.createInterval(t, t)
                setFields(t / 60, t / 60)
                _itm.showTimeLineControls()
                updateIndicator()
            } else {
                _itm.hideTimeLineControls()
            }
            _itm.requestPaint()
        }

        // In hardening mode the further days take only the dragged edge and
        // keep their own other edge, so no day gets another day's interval.
        function moveAll(index, start, end, edge) {
            const main = _itm.timeLineObjectStable
            if (main)
                main.moveInterval(index, start, end)
            for (const line of arrayTimeLines()) {
                const own = line.intervals.get(index)
                if (_itm.hardeningMode && own && edge === "start")
                    line.moveInterval(index, start, own.end)
                else if (_itm.hardeningMode && own && edge === "end")
                    line.moveInterval(index, own.start, end)
                else
                    line.moveInterval(index, start, end)
            }
        }

        function drag(pointerX) {
            if (_itm.preventActions)
                return
            const x = clampX(pointerX)
            const W = mouseArea.width
            let start = 0
            let end = 0
            const list = timeLine.intervals
            if (timeLine.isLeftResizing >= 0) {
                const i = timeLine.isLeftResizing
                const entry = list[i]
                let n = x - timeLine.movingPoint
                if (n < 0)
                    n = 0
                else if (n > entry.eX)
                    n = entry.eX
                const original = originalAt(i)
                if (original && n > _itm.getXFromTime(original.start))
                    n = _itm.getXFromTime(original.start)
                entry.sX = n
                start = timeLine.adjustTime(_itm.getTimeFromX(n))
                end = _itm.getTimeFromX(entry.eX)
                moveAll(i, start, end, "start")
            } else if (timeLine.isRightResizing >= 0) {
                const i = timeLine.isRightResizing
                const entry = list[i]
                let n = x + timeLine.delta
                if (n > W)
                    n = W
                else if (n < entry.sX)
                    n = entry.sX
                const original = originalAt(i)
                if (original && n < _itm.getXFromTime(original.end))
                    n = _itm.getXFromTime(original.end)
                entry.eX = n
                start = _itm.getTimeFromX(entry.sX)
                end = timeLine.adjustTime(_itm.getTimeFromX(n))
                moveAll(i, start, end, "end")
            } else if (timeLine.isMoving >= 0) {
                const i = timeLine.isMoving
                const entry = list[i]
                const w = entry.eX - entry.sX
                let n = x - timeLine.movingPoint
                if (n < 0)
                    n = 0
                else if (n + w > W)
                    n = W - w
                start = timeLine.adjustTime(_itm.getTimeFromX(n))
                end = timeLine.adjustTime(_itm.getTimeFromX(n + w))
                entry.sX = _itm.getXFromTime(start)
                entry.eX = _itm.getXFromTime(end)
                moveAll(i, start, end, "both")
            } else if (timeLine.isCreating) {
                const i = list.length - 1
                const entry = list[i]
                const a = timeLine.creationAnchor
                start = timeLine.adjustTime(_itm.getTimeFromX(Math.min(x, a)))
                end = timeLine.adjustTime(_itm.getTimeFromX(Math.max(x, a)))
                entry.sX = _itm.getXFromTime(start)
                entry.eX = _itm.getXFromTime(end)
                moveAll(i, start, end, "both")
            } else if (timeLine.currentInterval >= 0 && list[timeLine.currentInterval]) {
                const entry = list[timeLine.currentInterval]
                start = _itm.getTimeFromX(entry.sX)
                end = _itm.getTimeFromX(entry.eX)
            }
            updateIndicator()
            _itm.requestPaint()
            setFields(start / 60, end / 60)
        }

        function removeEverywhere(index) {
            const main = _itm.timeLineObjectStable
            if (main)
                main.removeInterval(index)
            for (const line of arrayTimeLines())
                line.removeInterval(index)
        }

        function release() {
            if (_itm.preventActions)
                return
            const list = timeLine.intervals
            const resized = timeLine.isLeftResizing >= 0 ? timeLine.isLeftResizing : timeLine.isRightResizing
            if (resized >= 0) {
                timeLine.currentInterval = resized
                timeLine.isLeftResizing = -1
                timeLine.isRightResizing = -1
                const entry = list[resized]
                if (entry && entry.sX === entry.eX) {
                    _itm.hideTimeLineControls()
                    list.splice(resized, 1)
                    removeEverywhere(resized)
                    timeLine.currentInterval = -1
                }
            } else if (timeLine.isMoving >= 0) {
                timeLine.currentInterval = timeLine.isMoving
                timeLine.isMoving = -1
            } else if (timeLine.isCreating && !_itm.hardeningMode) {
                timeLine.isCreating = false
                const last = list[list.length - 1]
                if (last && last.sX === last.eX) {
                    timeLine.currentInterval = -1
                    _itm.hideTimeLineControls()
                    list.pop()
                    for (const line of allTimeLines())
                        line.removeInterval(line.intervals.count - 1)
                } else {
                    _itm.showTimeLineControls()
                    timeLine.currentInterval = list.length - 1
                }
            }
            timeLine.isMoving = -1
            timeLine.isLeftResizing = -1
            timeLine.isRightResizing = -1
            timeLine.movingPoint = -1
            timeLine.delta = -1
            timeLine.creationAnchor = -1
            timeLine.isCreating = false
            buttonNext.visible = timeLine.intervals.length > 1
            checkNavButtons()
            _itm.requestPaint()
            for (const line of allTimeLines())
                line.mergeIntervals()
            enforceHardening()
        }

        function selectNext() {
            const list = timeLine.intervals
            if (list.length === 0)
                return
            const next = (timeLine.currentInterval + 1) % list.length
            // Choosing an interval is no edit: the fields' range change and
            // the new values must not be written back.
            textEditStart.valueBindDisabled = true
            textEditEnd.valueBindDisabled = true
            timeLine.currentInterval = next
            updateIndicator()
            setFields(_itm.getTimeFromX(list[next].sX) / 60, _itm.getTimeFromX(list[next].eX) / 60)
            textEditStart.valueBindDisabled = false
            textEditEnd.valueBindDisabled = false
            _itm.showTimeLineControls()
            _itm.requestPaint()
        }

        function removeSelected() {
            const index = timeLine.currentInterval
            if (index < 0)
                return
            timeLine.intervals.splice(index, 1)
            removeEverywhere(index)
            timeLine.currentInterval = -1
            _itm.hideTimeLineControls()
            checkNavButtons()
            _itm.updateIntervals()
            _itm.requestPaint()
        }

        function fieldChanged(field, isStart) {
            const other = isStart ? textEditEnd : textEditStart
            if (!timeLine.dragging && timeLine.currentInterval >= 0 && field.value === other.value) {
                field.value = isStart ? field.value - 1 : field.value + 1
                return
            }
            if (timeLine.isMoving < 0 && !timeLine.isCreating && !field.valueBindDisabled) {
                const main = _itm.timeLineObjectStable
                // Kept before the main TimeLine's merge clears the selection,
                // so the further days get the same edit.
                const index = timeLine.currentInterval
                if (!main || index < 0 || index >= main.intervals.count)
                    return
                const t = field.value * 60
                const entry = timeLine.intervals[index]
                const interval = main.intervals.get(index)
                const accepted = isStart ? main.moveInterval(index, t, interval.end) : main.moveInterval(index, interval.start, t)
                if (accepted) {
                    if (isStart)
                        entry.sX = _itm.getXFromTime(t)
                    else
                        entry.eX = _itm.getXFromTime(t)
                    main.mergeIntervals()
                    _itm.requestPaint()
                } else {
                    field.valueBindDisabled = true
                    field.value = _itm.getTimeFromX(isStart ? entry.sX : entry.eX) / 60
                    field.valueBindDisabled = false
                }
                for (const line of arrayTimeLines()) {
                    const own = line.intervals.get(index)
                    if (!own)
                        continue
                    if (isStart ? line.moveInterval(index, t, own.end) : line.moveInterval(index, own.start, t))
                        line.mergeIntervals()
                }
                enforceHardening()
            }
            updateIndicator()
        }

        // Hardening: each TimeLine must still cover every interval it had
        // when hardening began; one that does not gets its own back.
        function covers(intervals, original) {
            const sorted = intervals.slice().sort((a, b) => a.start - b.start)
            let reach = original.start
            for (const interval of sorted) {
                if (interval.start > reach)
                    break
                reach = Math.max(reach, interval.end)
                if (reach >= original.end)
                    return true
            }
            return original.end <= original.start && reach >= original.start
        }

        function enforceHardening() {
            if (!_itm.hardeningMode)
                return
            for (const kept of originalsByTimeLine) {
                const line = kept.timeLine
                if (!line)
                    continue
                const now = intervalsOf(line)
                if (kept.intervals.every(original => covers(now, original)))
                    continue
                line.removeIntervals()
                for (const original of kept.intervals)
                    line.createInterval(original.start, original.end)
                if (line === _itm.timeLineObjectStable)
                    _itm.updateIntervals()
            }
        }
    }
}
