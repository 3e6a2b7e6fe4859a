import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The underlined tab strip: tab sizes, the indicator's place and motion, the
// faded titles and the scrolling of tabs wider than the bar.
Item {
    id: _root

    width: 700
    height: 300

    Component {
        id: _bar

        ZMUIC.ZelmoraTabBar {
            id: _tabs

            property alias titles: _repeater.model

            height: 40

            Repeater {
                id: _repeater

                model: ["Block", "Allow", "Other"]

                ZMUIC.ZelmoraTabButton {
                    text: modelData
                }
            }
        }
    }

    Component {
        id: _emptyBar

        ZMUIC.ZelmoraTabBar {}
    }

    TestCase {
        id: _case
        name: "ZelmoraTabBar"
        when: windowShown

        function indicatorOf(bar) {
            return bar.contentItem.highlightItem
        }

        function test_defaults() {
            const bar = createTemporaryObject(_emptyBar, _root)
            verify(bar.loaded)
            compare(bar.height, 45)
            verify(Qt.colorEqual(bar.underlineColor, ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(bar.highlightColor, ZMUIS.ZelmoraTheme.mainColor))
            // No tabs: the base line, no indicator.
            const line = bar.background.children[0]
            compare(line.height, 1)
            compare(line.width, bar.width)
            compare(line.y, bar.height - 1)
            compare(line.opacity, 0.2)
            verify(!indicatorOf(bar) || !bar.contentItem.currentItem)
        }

        function test_tabWidths() {
            const bar = createTemporaryObject(_bar, _root, {width: 600})
            const tab = bar.itemAt(0)
            const title = tab.contentItem
            verify(title.implicitWidth < 68)
            compare(tab.width, 100)
            tab.text = "A much longer title of a tab"
            verify(title.implicitWidth > 68)
            compare(tab.width, title.implicitWidth + 32)
            // Every tab gets the title line plus the style's padding.
            compare(tab.height, 39)
            compare(title.font.pixelSize, UI.fnt(15))
            compare(title.lineHeight, 27)
            compare(title.font.family, ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name)
            verify(Qt.colorEqual(title.color, "#14161C"))
        }

        function test_indicatorFollowsCurrentTab() {
            const bar = createTemporaryObject(_bar, _root, {width: 600})
            Frames.drawn(_case, bar)
            const indicator = indicatorOf(bar)
            const strip = indicator.children[0]
            compare(indicator.x, 0)
            compare(indicator.width, 100)
            // In a 40 px bar the strip spans 37 to 41 px.
            compare(strip.y, 37)
            compare(strip.height, 4)
            compare(strip.radius, 2)
            // The current title at full opacity, the others faded.
            compare(bar.itemAt(0).contentItem.opacity, 1)
            compare(bar.itemAt(1).contentItem.opacity, 0.4)
            // First to third: 220 px in 175 ms.
            const started = Date.now()
            mouseClick(bar.itemAt(2))
            compare(bar.currentIndex, 2)
            verify(indicator.x < 220)
            tryCompare(indicator, "x", 220, 2000)
            const took = Date.now() - started
            verify(took >= 150, "moved in " + took + " ms")
            tryCompare(bar.itemAt(2).contentItem, "opacity", 1, 1000)
            tryCompare(bar.itemAt(0).contentItem, "opacity", 0.4, 1000)
            // A code change moves it the same way; a wider tab widens it at once.
            bar.itemAt(1).text = "A much longer title of a tab"
            bar.currentIndex = 1
            compare(indicator.width, bar.itemAt(1).width)
            tryCompare(indicator, "x", 110, 2000)
        }

        function test_scrollsWideTabsIntoBand() {
            const titles = []
            for (let i = 0; i < 10; ++i)
                titles.push("Category " + i)
            const bar = createTemporaryObject(_bar, _root, {width: 400, titles: titles})
            Frames.drawn(_case, bar)
            const list = bar.contentItem
            verify(list.contentWidth > bar.width)
            bar.currentIndex = 4
            const tab = bar.itemAt(4)
            tryVerify(() => !list.moving && tab.x - list.contentX >= 48 - 0.5
                      && tab.x + tab.width - list.contentX <= bar.width - 48 + 0.5, 3000)
            // At the last tab the list stops at its end.
            bar.currentIndex = 9
            tryVerify(() => !list.moving && Math.abs(list.contentX - (list.contentWidth - list.width + list.originX)) < 1, 3000)
            verify(list.interactive)
        }
    }
}
