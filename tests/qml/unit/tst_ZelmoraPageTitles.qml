import QtQuick
import QtQuick.Layouts
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// Page titles, the title underline, the page dots and the step counter.
Item {
    id: _root

    width: 500
    height: 400

    Component {
        id: _titleLabel

        ZMUIC.ZelmoraPageTitleLabel {}
    }

    Component {
        id: _editable

        Item {
            property alias title: _title

            width: 300
            height: 100

            ZMUIC.ZelmoraPageTitleEditable { id: _title }
        }
    }

    Component {
        id: _editableInLayout

        ColumnLayout {
            property alias title: _title

            width: 300

            ZMUIC.ZelmoraPageTitleEditable {
                id: _title

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
        }
    }

    Component {
        id: _underline

        ZMUIC.ZelmoraPageTitleUnderline {}
    }

    Component {
        id: _indicator

        ZMUIC.ZelmoraPageIndicator {}
    }

    Component {
        id: _counter

        ZMUIC.ZelmoraPageIndicatorLabel {}
    }

    TestCase {
        id: _case
        name: "ZelmoraPageTitles"
        when: windowShown

        function test_titleLabel() {
            const label = createTemporaryObject(_titleLabel, _root, {text: "Schedule"})
            compare(label.font.family, ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.name)
            // The family holds several faces: the title takes the semi-bold one.
            compare(label.font.weight, Font.DemiBold)
            compare(label.font.pixelSize, UI.fnt(24))
            compare(label.lineHeight, 30)
            compare(label.lineHeightMode, Text.FixedHeight)
            verify(Qt.colorEqual(label.color, "#343F4E"))
            compare(label.elide, Text.ElideNone)
        }

        function test_editableTitleEditsLive() {
            const holder = createTemporaryObject(_editable, _root)
            const title = holder.title
            const input = title.children[0]
            compare(title.width, 300)
            compare(title.height, input.implicitHeight + 10)
            compare(title.implicitHeight, 0)
            compare(title.border.width, 0)
            const changes = createTemporaryObject(_spyComponent, _root, {target: title, signalName: "textChanged"})
            mouseClick(title, 250, title.height / 2)
            verify(input.activeFocus)
            compare(title.border.width, 1)
            verify(Qt.colorEqual(title.border.color, "blue"))
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(title.text, "ab")
            compare(changes.count, 2)
            // No commit and no cancel: Escape keeps what was typed.
            keyClick(Qt.Key_Escape)
            compare(title.text, "ab")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(title.text, "")
            verify(Qt.colorEqual(input.color, ZMUIS.ZelmoraTheme.pageTitleLabelColor))
            compare(input.font.family, ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.name)
            compare(input.font.weight, Font.DemiBold)
        }

        function test_editableTitleInLayoutIsZeroHigh() {
            const column = createTemporaryObject(_editableInLayout, _root)
            const title = column.title
            compare(title.height, 0)
            const input = title.children[0]
            // The text stays centred on the box's line.
            compare(input.y + input.height / 2, 0)
        }

        function test_underlineShow() {
            const line = createTemporaryObject(_underline, _root)
            const bar = line.children[0]
            compare(line.width, 66)
            compare(line.height, 3)
            compare(line.implicitWidth, 66)
            compare(bar.width, 66)
            compare(bar.opacity, 1)
            compare(bar.radius, 2)
            verify(Qt.colorEqual(bar.color, ZMUIS.ZelmoraTheme.mainColor))
            line.show()
            compare(line.state, "finish")
            // Fades in within 275 ms, shrinks until 475 ms.
            tryVerify(() => bar.opacity === 1 && bar.width < 66 && bar.width > 33, 1000)
            tryCompare(bar, "width", 33, 2000)
            // Back to "start" at once, without an animation.
            line.state = "start"
            compare(bar.width, 66)
            // Equal widths: the bar only fades in.
            line.finalWidth = 66
            line.show()
            compare(bar.width, 66)
            verify(bar.opacity < 1)
            tryCompare(bar, "opacity", 1, 2000)
        }

        function dotSizes(indicator) {
            const row = indicator.contentItem
            const sizes = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].hasOwnProperty("index"))
                    sizes.push(row.children[i].width)
            }
            return sizes
        }

        function test_indicatorDots_data() {
            return [
                {tag: "third of six", count: 6, current: 2, sizes: [8, 12, 18, 12, 8, 8], width: 108, height: 30},
                {tag: "none current", count: 3, current: -1, sizes: [12, 8, 8], width: 12 + 28 + 12, height: 24},
                {tag: "past the end", count: 3, current: 3, sizes: [8, 8, 12], width: 12 + 28 + 12, height: 24},
                {tag: "empty", count: 0, current: 0, sizes: [], width: 12, height: 12}
            ]
        }

        function test_indicatorDots(data) {
            const indicator = createTemporaryObject(_indicator, _root, {count: data.count, currentIndex: data.current})
            Frames.drawn(_case, indicator)
            compare(dotSizes(indicator), data.sizes)
            compare(indicator.implicitWidth, data.width)
            compare(indicator.implicitHeight, data.height)
            verify(!indicator.interactive)
        }

        function test_indicatorAnimatesCircles() {
            const indicator = createTemporaryObject(_indicator, _root, {count: 4, currentIndex: 0})
            Frames.drawn(_case, indicator)
            const row = indicator.contentItem
            let first = null
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].index === 0)
                    first = row.children[i]
            }
            const circle = first.children[0]
            compare(circle.width, 18)
            compare(circle.opacity, 1)
            indicator.currentIndex = 2
            // The slot changes at once, its circle follows.
            compare(first.width, 8)
            verify(circle.width > 8)
            tryCompare(circle, "width", 8, 1000)
            tryCompare(circle, "opacity", 0.31, 1000)
            verify(Qt.colorEqual(circle.color, ZMUIS.ZelmoraTheme.mainColor))
        }

        function test_counter() {
            const counter = createTemporaryObject(_counter, _root)
            compare(counter.width, 30)
            compare(counter.height, 26)
            compare(counter.implicitWidth, 0)
            const row = counter.children[0]
            const current = row.children[0]
            const total = row.children[1]
            compare(current.text, "0")
            compare(total.text, "/0")
            compare(current.opacity, 1)
            compare(current.font.pixelSize, UI.fnt(21))
            compare(total.font.pixelSize, UI.fnt(16))
            verify(Qt.colorEqual(current.color, "#343F4E"))
            verify(Qt.colorEqual(total.color, "#656878"))
            counter.count = 6
            compare(total.text, "/6")
            compare(current.opacity, 1)
            counter.currentIndex = 3
            compare(current.text, "3")
            verify(current.opacity < 0.5)
            tryCompare(current, "opacity", 1, 3000)
            // Wide numbers run past the box; nothing is clipped.
            counter.currentIndex = 1234
            verify(current.width + total.width > 30)
            verify(!counter.clip)
        }

        Component {
            id: _spyComponent

            SignalSpy {}
        }
    }
}
