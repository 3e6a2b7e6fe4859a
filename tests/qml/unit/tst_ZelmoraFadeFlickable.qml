import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The fading flickable and the wizard page: the fade bands by direction,
// the content size from the first child, and where and when the scroll
// bars show.
Item {
    id: _root

    width: 400
    height: 400

    Component {
        id: _plain

        ZMUICA.ZelmoraFadeFlickable {}
    }

    Component {
        id: _sized

        ZMUICA.ZelmoraFadeFlickable {
            width: 200
            height: 300
            flickableDirection: Flickable.VerticalFlick
            showVerticalScrollBar: true
        }
    }

    Component {
        id: _block

        Rectangle {
            width: 200
            color: "#FF0000"
        }
    }

    Component {
        id: _page

        ZMUICA.ZelmoraWizardPage {
            x: 50
            y: 0
            width: 300
            height: 400
            title: "Plan details"

            contentItem: Rectangle {
                width: parent.parent.parent.width
                height: 1000
                color: "#FFFFFF"
            }
        }
    }

    Component {
        id: _emptyPage

        ZMUICA.ZelmoraWizardPage {
            width: 300
            height: 400
        }
    }

    TestCase {
        name: "ZelmoraFadeFlickable"
        when: windowShown

        // Children of the control: the fade container, then the two bars.
        function fadeOf(control) { return control.children[0] }
        function verticalBarOf(control) { return control.children[1] }
        function horizontalBarOf(control) { return control.children[2] }
        function innerFlickableOf(control) { return fadeOf(control).contentItem[0].children[0] }
        function holderOf(control) { return innerFlickableOf(control).contentItem.children[0] }

        function sized(length, properties) {
            const control = createTemporaryObject(_sized, _root, properties || {})
            createTemporaryObject(_block, holderOf(control), {height: length})
            return control
        }

        function test_defaults() {
            const control = createTemporaryObject(_plain, _root)
            compare(control.flickableDirection, Flickable.HorizontalFlick)
            compare(control.startFadeSize, 0)
            compare(control.endFadeSize, 0)
            verify(!control.showHorizontalScrollBar)
            verify(!control.showVerticalScrollBar)
            verify(control.showScrollBarsOnlyIfRequired)
            compare(control.horizontalIndicatorPosition, ZMUICA.ZelmoraFadeFlickable.ScrollBarPosition.Bottom)
            compare(control.verticalScrollBarPosition, ZMUICA.ZelmoraFadeFlickable.ScrollBarPosition.Right)
            compare(control.horizontalScrollBarPadding, 0)
            compare(control.verticalIndicatorPadding, 0)
            verify(Qt.colorEqual(control.scrollBarColor, "#CC383941"))
            verify(Qt.colorEqual(control.scrollBarBackgroundColor, "#1F383941"))
            verify(innerFlickableOf(control).clip)
            verify(innerFlickableOf(control).interactive)
            compare(verticalBarOf(control).orientation, Qt.Vertical)
            compare(horizontalBarOf(control).orientation, Qt.Horizontal)
        }

        // Pinned across the flick axis to the flickable's content item: the
        // holder follows that item's size across the axis.
        function pinnedAcross(control) {
            const flick = innerFlickableOf(control)
            const holder = holderOf(control)
            flick.contentWidth = 333
            flick.contentHeight = 444
            return {sides: holder.width === 333, topAndBottom: holder.height === 444}
        }

        function test_bands_data() {
            return [
                {tag: "vertical", direction: Flickable.VerticalFlick, bands: [10, 20, 0, 0]},
                {tag: "horizontal", direction: Flickable.HorizontalFlick, bands: [0, 0, 10, 20]},
                {tag: "automatic", direction: Flickable.AutoFlickDirection, bands: [0, 0, 0, 0]},
                {tag: "both axes", direction: Flickable.HorizontalAndVerticalFlick, bands: [0, 0, 0, 0]}
            ]
        }

        function test_bands(data) {
            const control = createTemporaryObject(_sized, _root, {flickableDirection: data.direction, startFadeSize: 10, endFadeSize: 20})
            // Scrolled to the middle of a long content: both ends have more.
            createTemporaryObject(_block, holderOf(control), {width: 900, height: 900})
            innerFlickableOf(control).contentX = 100
            innerFlickableOf(control).contentY = 100
            const fade = fadeOf(control)
            compare([fade.topFadeSize, fade.bottomFadeSize, fade.leftFadeSize, fade.rightFadeSize], data.bands)
            compare(innerFlickableOf(control).flickableDirection, data.direction)
            // A horizontal one is pinned by top and bottom, any other by its sides.
            const horizontal = data.direction === Flickable.HorizontalFlick
            compare(pinnedAcross(control), {sides: !horizontal, topAndBottom: horizontal})
        }

        // A band fades only an end beyond which more content lies: the
        // first line of a page at rest is drawn in full.
        function test_bandsAtTheEnds_data() {
            return [
                {tag: "vertical at the start", direction: Flickable.VerticalFlick, length: 900, to: 0, bands: [0, 20, 0, 0]},
                {tag: "vertical at the end", direction: Flickable.VerticalFlick, length: 900, to: 600, bands: [10, 0, 0, 0]},
                {tag: "vertical, content fits", direction: Flickable.VerticalFlick, length: 250, to: 0, bands: [0, 0, 0, 0]},
                {tag: "horizontal at the start", direction: Flickable.HorizontalFlick, length: 900, to: 0, bands: [0, 0, 0, 20]},
                {tag: "horizontal at the end", direction: Flickable.HorizontalFlick, length: 900, to: 700, bands: [0, 0, 10, 0]}
            ]
        }

        function test_bandsAtTheEnds(data) {
            const control = createTemporaryObject(_sized, _root, {flickableDirection: data.direction, startFadeSize: 10, endFadeSize: 20})
            const horizontal = data.direction === Flickable.HorizontalFlick
            createTemporaryObject(_block, holderOf(control), horizontal ? {width: data.length, height: 100} : {height: data.length})
            if (horizontal)
                innerFlickableOf(control).contentX = data.to
            else
                innerFlickableOf(control).contentY = data.to
            const fade = fadeOf(control)
            compare([fade.topFadeSize, fade.bottomFadeSize, fade.leftFadeSize, fade.rightFadeSize], data.bands)
        }

        function test_directionChangedLater() {
            const control = createTemporaryObject(_sized, _root, {startFadeSize: 10, endFadeSize: 10})
            control.flickableDirection = Flickable.HorizontalFlick
            innerFlickableOf(control).contentWidth = 900
            innerFlickableOf(control).contentX = 100
            const fade = fadeOf(control)
            compare(fade.topFadeSize, 0)
            compare(fade.leftFadeSize, 10)
            compare(innerFlickableOf(control).flickableDirection, Flickable.HorizontalFlick)
            // The holder keeps the anchoring chosen at completion.
            compare(pinnedAcross(control), {sides: true, topAndBottom: false})
        }

        function test_verticalBarVisibility_data() {
            return [
                {tag: "shorter", length: 100, onlyIfRequired: true, shown: false},
                {tag: "exactly as tall", length: 300, onlyIfRequired: true, shown: false},
                {tag: "taller", length: 301, onlyIfRequired: true, shown: true},
                {tag: "shorter, always", length: 100, onlyIfRequired: false, shown: true}
            ]
        }

        function test_verticalBarVisibility(data) {
            const control = sized(data.length, {showScrollBarsOnlyIfRequired: data.onlyIfRequired})
            const bar = verticalBarOf(control)
            compare(innerFlickableOf(control).contentHeight, data.length)
            compare(bar.visible, data.shown)
            // The template keeps the size within the track.
            compare(bar.size, Math.min(1, 300 / data.length))
            if (data.shown && data.length <= 300) {
                waitForItemPolished(bar)
                compare(bar.contentItem.height, bar.height)
            }
            verify(!horizontalBarOf(control).visible)
            control.showVerticalScrollBar = false
            verify(!bar.visible)
        }

        function test_barsIdleAndMoving() {
            const control = sized(900)
            const bar = verticalBarOf(control)
            verify(bar.showOnlyIfActive)
            compare(bar.contentItem.opacity, 0.2)
            compare(bar.background.opacity, 0)
            const flick = innerFlickableOf(control)
            flick.flick(0, -1500)
            tryCompare(bar, "active", true)
            tryCompare(bar.contentItem, "opacity", 1, 1000)
            tryCompare(flick, "moving", false, 5000)
            tryCompare(bar.contentItem, "opacity", 0.2, 1000)
        }

        function test_barPositions_data() {
            const P = ZMUICA.ZelmoraFadeFlickable.ScrollBarPosition
            return [
                {tag: "right", vertical: P.Right, padding: 4, x: 200 - 5 - 4},
                {tag: "left", vertical: P.Left, padding: 4, x: 4},
                {tag: "top", vertical: P.Top, padding: 4, x: 0},
                {tag: "bottom", vertical: P.Bottom, padding: 4, x: 0},
                {tag: "outside", vertical: P.Right, padding: -30, x: 200 + 30 - 5}
            ]
        }

        function test_barPositions(data) {
            const control = sized(900, {verticalScrollBarPosition: data.vertical, verticalIndicatorPadding: data.padding})
            const bar = verticalBarOf(control)
            compare(bar.x, data.x)
            compare(bar.y, 0)
            compare(bar.height, 300)
        }

        function test_horizontalBarPositions_data() {
            const P = ZMUICA.ZelmoraFadeFlickable.ScrollBarPosition
            return [
                {tag: "bottom", position: P.Bottom, y: 300 - 5 - 3},
                {tag: "top", position: P.Top, y: 3},
                {tag: "left", position: P.Left, y: 0},
                {tag: "right", position: P.Right, y: 0}
            ]
        }

        function test_horizontalBarPositions(data) {
            const control = createTemporaryObject(_sized, _root, {
                flickableDirection: Flickable.HorizontalFlick, showHorizontalScrollBar: true,
                horizontalIndicatorPosition: data.position, horizontalScrollBarPadding: 3
            })
            createTemporaryObject(_block, holderOf(control), {width: 900, height: 100})
            const bar = horizontalBarOf(control)
            verify(bar.visible)
            compare(bar.orientation, Qt.Horizontal)
            compare(bar.y, data.y)
            compare(bar.x, 0)
            compare(bar.width, 200)
            compare(bar.size, 200 / 900)
        }

        function test_onlyTheFirstChildSetsTheSize() {
            const control = sized(500)
            createTemporaryObject(_block, holderOf(control), {height: 2000, width: 20})
            compare(innerFlickableOf(control).contentHeight, 500)
            compare(holderOf(control).children[1].y, 0)
        }

        function test_wizardPage() {
            const page = createTemporaryObject(_page, _root)
            compare(page.title, "Plan details")
            verify(!page.focus)
            compare(page.scrollBarColor, ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor)
            compare(page.scrollBarBackgroundColor, ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor)
            const flickable = page.children[0]
            compare(flickable.y, 20)
            compare(flickable.height, 400 - 40)
            compare(flickable.width, 300)
            // At rest at the top, only the end with more content fades.
            const fade = fadeOf(flickable)
            compare(fade.topFadeSize, 0)
            compare(fade.bottomFadeSize, 10)
            compare(fade.leftFadeSize, 0)
            innerFlickableOf(flickable).contentY = 200
            compare(fade.topFadeSize, 10)
            // The content is exactly as wide as the viewport.
            const content = page.contentItem[0]
            compare(content.parent.parent.parent, innerFlickableOf(flickable))
            compare(content.width, 300)
            const bar = verticalBarOf(flickable)
            verify(bar.visible)
            compare(bar.height, 400 - 40)
            // Inside the page, where the wizard's clipped stack still shows
            // it, and shown in full while the page rests.
            const barRight = bar.mapToItem(page, bar.width, 0).x
            compare(barRight, page.width)
            compare(bar.indicatorColor, page.scrollBarColor)
            verify(!bar.showOnlyIfActive)
            compare(bar.contentItem.opacity, 1)
        }

        function test_emptyWizardPage() {
            const page = createTemporaryObject(_emptyPage, _root)
            const flickable = page.children[0]
            compare(innerFlickableOf(flickable).contentHeight, 0)
            verify(!verticalBarOf(flickable).visible)
        }
    }
}
