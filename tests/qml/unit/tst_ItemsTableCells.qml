import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"
import "../display/Frames.js" as Frames

// The table header cell (its title's size from the row's height, capitals)
// and the type line (its text, its looks and a strip in proportion to the
// value).
Item {
    id: _root

    width: 600
    height: 400

    Component {
        id: _header

        Row {
            property alias first: _first
            property alias second: _second

            height: 50

            TableHeader { id: _first; width: 120; text: "Plan name" }
            TableHeader { id: _second; width: 80; text: "" }
            TableHeader { width: 80; text: "Status" }
        }
    }

    Component {
        id: _typeLine

        TypeLine {
            x: 20
            y: 100
            width: 220
            height: 40
            text: "1h 20m of 2h used"
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    SignalSpy {
        id: _shownTextChanges

        signalName: "textChanged"
    }

    TestCase {
        id: _case
        name: "ItemsTableCells"
        when: windowShown

        // A title longer than its column shrinks to the column and the
        // margins beside it, so it never runs into its neighbours; one that
        // fits keeps the header's size.
        function test_longHeaderTitleFits_data() {
            return [
                {tag: "fits", text: "Rule", align: Text.AlignHCenter, shrinks: false},
                {tag: "a little over, centred", text: "Applications", align: Text.AlignHCenter, shrinks: false},
                {tag: "far over, centred", text: "Anwendungen", align: Text.AlignHCenter, shrinks: true},
                {tag: "far over, left", text: "Anwendungen", align: Text.AlignLeft, shrinks: true}
            ]
        }

        function test_longHeaderTitleFits(data) {
            const row = createTemporaryObject(_header, _root)
            row.second.text = data.text
            row.second.horizontalAlignment = data.align
            const title = row.second.children[0]
            Frames.drawn(_case, row)
            const left = row.second.mapFromItem(title, 0, 0).x
                    + (data.align === Text.AlignLeft ? 0 : (title.width - title.contentWidth) / 2)
            const right = left + title.contentWidth
            verify(left >= -5 && right <= row.second.width + 5, "title spans " + left + " to " + right)
            compare(title.truncated, false)
            if (data.shrinks)
                verify(title.fontInfo.pixelSize < UI.fnt(12), "drawn at " + title.fontInfo.pixelSize)
            else
                compare(title.fontInfo.pixelSize, UI.fnt(12))
        }

        function test_headerTitle() {
            const row = createTemporaryObject(_header, _root)
            const title = row.first.children[0]
            compare(title.font.pixelSize, UI.fnt(12))
            compare(title.font.capitalization, Font.AllUppercase)
            compare(title.font.letterSpacing, 0.5)
            compare(title.horizontalAlignment, Text.AlignHCenter)
            compare(title.color, Qt.color(ZMUIS.ZelmoraTheme.v1TableHeaderTextColor))
            row.height = 42
            compare(title.font.pixelSize, UI.fnt(10))
            // An empty title keeps its width in the row.
            compare(row.second.width, 80)
            compare(row.children[2].x, 200)
            row.first.textColor = "#123456"
            compare(title.color, Qt.color("#123456"))
            row.first.horizontalAlignment = Text.AlignLeft
            compare(title.horizontalAlignment, Text.AlignLeft)
        }

        function segmentsOf(line) {
            const bar = line.children[1]
            const reach = bar.contentItem.children[0]
            return {bar: bar, reach: reach, count: reach.children[0].children.length - 1}
        }

        function test_stripFollowsTheValue_data() {
            return [
                {tag: "none", value: 0.0},
                {tag: "a tenth", value: 0.1},
                {tag: "half", value: 0.5},
                {tag: "all", value: 1.0}
            ]
        }

        function test_stripFollowsTheValue(data) {
            const line = createTemporaryObject(_typeLine, _root, {value: data.value})
            const strip = segmentsOf(line)
            compare(strip.bar.width, 210)
            compare(strip.bar.height, 3)
            compare(strip.bar.y, line.children[0].y + line.children[0].height + 2)
            fuzzyCompare(strip.reach.width, data.value * 210, 0.01)
            compare(strip.count, Math.ceil(data.value * 210 / 21))
            if (data.value === 0)
                compare(strip.count, 0)
        }

        // The strip's end moves in whole pixels.
        function test_stripMovesInWholePixels() {
            const line = createTemporaryObject(_typeLine, _root, {value: 0.5})
            const reach = segmentsOf(line).reach
            compare(reach.width, 105)
            const moves = createTemporaryObject(_spy, _root, {target: reach, signalName: "widthChanged"})
            line.value = 0.5 + 1 / 86400
            compare(moves.count, 0)
            line.value = 0.5 + 1 / 210
            compare(reach.width, 106)
        }

        function test_looks() {
            const line = createTemporaryObject(_typeLine, _root, {value: 0.5})
            const text = line.children[0]
            const bar = line.children[1]
            compare(text.font.pixelSize, UI.fnt(ZMUIS.ZelmoraTheme.v1TypeLineTextSize))
            compare(text.color, Qt.color(ZMUIS.ZelmoraTheme.v1TypeLineTextColor))
            compare(bar.background.color, Qt.color("#D0D1D6"))
            line.isPlanStatusEnabled = true
            compare(text.color, Qt.color(ZMUIS.ZelmoraTheme.v1TypeLineTextColor))
            compare(bar.background.color, Qt.color("#D0D1D6"))
            line.isPlanStatusActive = true
            compare(text.font.pixelSize, UI.fnt(ZMUIS.ZelmoraTheme.v1TypeLineActiveTextSize))
            compare(text.color, Qt.color(ZMUIS.ZelmoraTheme.v1TypeLineActiveTextColor))
            compare(bar.background.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(bar.background.opacity, 0.1)
            // A long text is cut, never wrapped.
            line.text = "Weekdays 09:00 to 17:00, with a lunch break from 12:00 to 13:00 and more"
            verify(text.truncated)
            compare(text.lineCount, 1)
        }

        // A text of several lines shows its first one with an ellipsis, as the
        // whole text would; a change below it leaves the shown text alone.
        function test_aChangeBelowTheFirstLineLeavesTheShownText() {
            const line = createTemporaryObject(_typeLine, _root, {text: "Active all day\n17h 38m 12s left in session"})
            const text = line.children[0]
            // The whole text set on the shown one, as the line did before.
            const whole = createTemporaryObject(_typeLine, _root, {y: 200})
            whole.children[0].text = "Active all day\n17h 38m 12s left in session"
            Frames.drawn(_case, line)
            verify(text.truncated)
            compare(text.lineCount, 1)
            compare(text.contentWidth, whole.children[0].contentWidth)
            verify(grabImage(line).equals(grabImage(whole)))

            _shownTextChanges.target = text
            _shownTextChanges.clear()
            line.text = "Active all day\n17h 38m 11s left in session"
            compare(_shownTextChanges.count, 0)
            line.text = "Until 18:00\n17h 38m 10s left in session"
            compare(_shownTextChanges.count, 1)
            line.text = "Stay focused"
            compare(text.text, "Stay focused")
            verify(!text.truncated)
        }
    }
}
