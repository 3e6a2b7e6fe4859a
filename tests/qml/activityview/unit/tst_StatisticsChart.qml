import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The donut chart's slices: what it leaves empty, the single full ring with
// its label at six o'clock, the labels' sizes by share, the palette's wrap
// and the radius of a 320 px chart.
Item {
    id: _root

    width: 500
    height: 400

    Component {
        id: _chartComponent

        StatisticsChart {
            width: 400
            height: 320
        }
    }

    TestCase {
        name: "StatisticsChart"
        when: windowShown

        property var chart: null

        function palette() {
            const pairs = []
            for (let i = 0; i < 42; ++i) {
                const c = ZMUIS.ZelmoraTheme["statisticsPagePaletteColor" + i]
                pairs.push([c, c])
            }
            return pairs
        }

        function init() {
            chart = createTemporaryObject(_chartComponent, _root, {colors: palette()})
        }

        function test_nothingToDraw_data() {
            return [
                {tag: "no values", values: []},
                {tag: "all zero", values: [0, 0, 0]}
            ]
        }

        function test_nothingToDraw(data) {
            chart.values = [0.5, 0.5]
            compare(chart.sliceLayout().length, 2)
            chart.values = data.values
            compare(chart.sliceLayout(), [])
        }

        function test_noColoursOrNoRoom() {
            chart.values = [1]
            chart.colors = []
            compare(chart.sliceLayout(), [])
            chart.colors = palette()
            chart.width = 5
            chart.height = 5
            verify(chart.radius < 0.5)
            compare(chart.sliceLayout(), [])
        }

        function test_singleFullRing() {
            chart.values = [1]
            const slices = chart.sliceLayout()
            compare(slices.length, 1)
            fuzzyCompare(slices[0].startAngle, -Math.PI / 2, 1e-9)
            fuzzyCompare(slices[0].endAngle, 1.5 * Math.PI, 1e-9)
            compare(slices[0].colorIndex, 0)
            compare(slices[0].label, "100%")
            compare(slices[0].fontSize, 20)
            // Six o'clock, three quarters of the radius from the centre.
            fuzzyCompare(slices[0].labelX, chart.centerWidth, 1e-6)
            fuzzyCompare(slices[0].labelY, chart.centerHeight + 0.75 * chart.radius, 1e-6)
        }

        function test_labelSizes() {
            chart.values = [0.79, 0.1, 0.06, 0.03, 0.02]
            const slices = chart.sliceLayout()
            compare(slices.map(s => s.label), ["79%", "10%", "6%", "3%", ""])
            compare(slices.map(s => s.fontSize), [20, 20, 16, 12, 0])
        }

        // A skipped value keeps its colour's place; the 43rd wraps to 0.
        function test_colourIndexByPosition() {
            const values = []
            for (let i = 0; i < 43; ++i)
                values.push(i === 5 ? 0 : 1 / 42)
            chart.values = values
            const slices = chart.sliceLayout()
            compare(slices.length, 42)
            compare(slices[5].colorIndex, 6)
            compare(slices[41].colorIndex, 0)
        }

        function test_radiusOf320() {
            fuzzyCompare(chart.radius, 320 / 2.4 - 2, 1e-9)
            fuzzyCompare(chart.radius, 131.33, 0.01)
        }
    }
}
