import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The older switches, bars and layouts of the items folder: the sliding
// switch and the view switch, the options and combo buttons, the tab bar,
// the wizard's step dots, the breaks page, the target line and the old
// plan row.
Item {
    id: _root

    width: 1300
    height: 700

    Component {
        id: _switch

        CustomToggleButton {
            x: 20
            y: 20
        }
    }

    // An owner that hears the view switch from its creation on.
    Component {
        id: _viewOwner

        Item {
            property var heard: []
            property alias buttons: _buttons

            x: 20
            y: 60
            width: 200
            height: 100

            SelectViewButtons {
                id: _buttons

                width: 80
                height: 40
                onPlansView: parent.heard.push("plans")
                onSettingsView: parent.heard.push("settings")
            }
        }
    }

    Component {
        id: _options

        ButtonOptionsView {
            x: 20
            y: 120
            width: 200
            height: 30
            text: "Options"
        }
    }

    Component {
        id: _combo

        ButtonCombo {
            x: 20
            y: 160
            width: 160
            height: 32
            text: "Every day"
        }
    }

    Component {
        id: _tabBar

        HorizontalTabBar {
            x: 20
            y: 220
        }
    }

    Component {
        id: _progress

        PlanWizardProgress {
            x: 20
            y: 300
        }
    }

    Component {
        id: _breaks

        BreaksList {
            width: 600
            height: 400
        }
    }

    Component {
        id: _line

        FocusTargetLine {
            x: 20
            y: 400
            width: 200
        }
    }

    Plan {
        id: _plan
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsLegacyControls"
        when: windowShown

        function cleanup() {
            animationClock.release()
            UI.fontScaleLevel = 0
        }

        function test_switchSlidesOnlyWhenTheOwnerSays() {
            const toggle = createTemporaryObject(_switch, _root)
            const clicked = createTemporaryObject(_spy, _root, {target: toggle, signalName: "clicked"})
            const handle = findChild(toggle, "handle")
            verify(toggle.loaded)
            compare([toggle.width, toggle.height], [40, 20])
            compare([handle.x, handle.y, handle.width, handle.height, handle.radius], [2, 2, 16, 16, 8])
            compare(toggle.state, "off")
            mouseClick(toggle)
            compare(clicked.count, 1)
            verify(!toggle.checked)
            compare(handle.x, 2)
            animationClock.hold()
            toggle.checked = true
            compare(toggle.state, "on")
            animationClock.advance(0)
            animationClock.advance(100)
            verify(handle.x > 2 && handle.x < 22, "half way at " + handle.x)
            animationClock.advance(100)
            compare(handle.x, 22)
            toggle.checked = false
            animationClock.advance(0)
            animationClock.advance(200)
            compare(handle.x, 2)
        }

        function test_switchOfAnotherHeight() {
            const toggle = createTemporaryObject(_switch, _root, {width: 60, height: 30})
            const handle = findChild(toggle, "handle")
            compare([handle.width, handle.height], [26, 26])
            compare(toggle.children[0].radius, 15)
            compare(toggle.children[0].color, Qt.color(ZMUIS.ZelmoraTheme.v1CustomToggleButtonBackgroundColor))
            toggle.checked = true
            compare(toggle.children[0].color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            tryCompare(handle, "x", 32)
        }

        function test_viewSwitch() {
            const owner = createTemporaryObject(_viewOwner, _root)
            const buttons = owner.buttons
            const settings = findChild(buttons, "settingsViewBtn")
            const plans = findChild(buttons, "plansViewBtn")
            // The initial selection is reported to the owner.
            compare(owner.heard, ["plans"])
            compare(plans.color, Qt.color("#539331"))
            compare(settings.color, Qt.color("transparent"))
            compare([plans.x, plans.width, plans.height], [40, 40, 40])
            mouseClick(settings)
            compare(owner.heard, ["plans", "settings"])
            compare(settings.color, Qt.color("#539331"))
            compare(plans.color, Qt.color("transparent"))
            // The fills are assigned, not bound: a new colour waits for a click.
            buttons.selectedColor = "red"
            compare(settings.color, Qt.color("#539331"))
            mouseClick(settings)
            compare(owner.heard, ["plans", "settings", "settings"])
            compare(settings.color, Qt.color("red"))
            mouseClick(plans)
            compare(plans.color, Qt.color("red"))
            compare(owner.heard.length, 4)
        }

        function test_optionsClickAnywhere_data() {
            return [{tag: "middle", x: 100, y: 15}, {tag: "border", x: 0, y: 0}, {tag: "far corner", x: 199, y: 29}]
        }

        function test_optionsClickAnywhere(data) {
            const bar = createTemporaryObject(_options, _root)
            const clicked = createTemporaryObject(_spy, _root, {target: bar, signalName: "clicked"})
            mouseClick(bar, data.x, data.y)
            compare(clicked.count, 1)
            compare(bar.color, Qt.color("white"))
            compare(bar.border.color, Qt.color("#e8e8e8"))
            compare(bar.children[0].x, 10)
        }

        function test_combo() {
            const combo = createTemporaryObject(_combo, _root)
            const clicked = createTemporaryObject(_spy, _root, {target: combo, signalName: "clicked"})
            const frame = combo.contentItem
            const icon = frame.children[0]
            const label = frame.children[1].children[0]
            // The square icon place stays even without an icon.
            compare(icon.width, frame.height)
            compare(frame.children[1].width, frame.width - frame.height)
            compare(label.horizontalAlignment, Text.AlignHCenter)
            compare(combo.background.border.color, Qt.color("#e6e6e6"))
            mousePress(combo)
            compare(combo.background.border.color, Qt.color("#737373"))
            mouseRelease(combo)
            compare(combo.background.border.color, Qt.color("#e6e6e6"))
            compare(clicked.count, 1)
            combo.iconSource = "qrc:/resources/icons/dropdown_arrow_icon.svg"
            combo.enabled = false
            compare(label.opacity, 0.3)
            compare(combo.background.opacity, 0.3)
            compare(icon.opacity, 1)
            verify(combo.implicitWidth > label.implicitWidth + icon.width)
        }

        function tabs(bar) {
            const list = findChild(bar, "list")
            return [list.itemAtIndex(0), list.itemAtIndex(1)]
        }

        function test_tabBar() {
            const bar = createTemporaryObject(_tabBar, _root)
            compare([bar.width, bar.height], [500, 48])
            const [first, second] = tabs(bar)
            const label = function(tab) { return findChild(tab, "label") }
            const indicator = function(tab) { return findChild(tab, "indicator") }
            compare(label(first).text, "Websites")
            compare(label(second).text, "Applications")
            compare(label(first).color, Qt.color(ZMUIS.ZelmoraTheme.v1HorizontalTabBarActiveTextColor))
            compare(label(second).color, Qt.color(ZMUIS.ZelmoraTheme.v1HorizontalTabBarTextColor))
            compare([indicator(first).height, indicator(first).radius, indicator(first).y], [4, 2, 46])
            compare(indicator(second).height, 0)
            compare(label(first).font.pixelSize, 14)
            compare(first.width, label(first).implicitWidth + 20)
            verify(second.width > first.width)
            const changed = createTemporaryObject(_spy, _root, {target: bar, signalName: "currentIndexChanged"})
            mouseClick(second)
            compare(bar.currentIndex, 1)
            compare([indicator(first).height, indicator(second).height], [0, 4])
            mouseClick(second)
            compare(changed.count, 1)
            bar.currentIndex = 5
            compare([indicator(first).height, indicator(second).height], [0, 0])
            compare(label(second).color, Qt.color(ZMUIS.ZelmoraTheme.v1HorizontalTabBarTextColor))
        }

        function test_tabBarFontScale() {
            UI.fontScaleLevel = 2
            const bar = createTemporaryObject(_tabBar, _root, {model: ["One", "Two", "Three"]})
            const third = findChild(bar, "list").itemAtIndex(2)
            compare(findChild(third, "label").font.pixelSize, 21)
            compare(findChild(third, "label").text, "Three")
        }

        function dots(progress) {
            const list = findChild(progress, "list")
            const sizes = []
            const opacities = []
            for (let i = 0; i < list.count; ++i) {
                const circle = list.itemAtIndex(i).children[0]
                sizes.push(circle.height)
                opacities.push(circle.opacity)
                compare(circle.width, circle.height)
            }
            return {sizes: sizes, opacities: opacities}
        }

        function test_wizardDots_data() {
            return [
                {tag: "first", index: 0, sizes: [18, 14, 8, 8, 8, 8], opacities: [1, 0.41, 0.31, 0.31, 0.31, 0.31], step: "1", total: "/6"},
                {tag: "last", index: 5, sizes: [8, 8, 8, 8, 14, 18], opacities: [0.31, 0.31, 0.31, 0.31, 0.41, 1], step: "6", total: "/6"},
                {tag: "none", index: -1, sizes: [14, 8, 8, 8, 8, 8], opacities: [0.41, 0.31, 0.31, 0.31, 0.31, 0.31], step: "0", total: "/6"},
                {tag: "list model", index: 1, model: ["a", "b", "c"], sizes: [14, 18, 14], opacities: [0.41, 1, 0.41], step: "2", total: "/3"}
            ]
        }

        function test_wizardDots(data) {
            const progress = createTemporaryObject(_progress, _root, data.model ? {model: data.model} : {})
            compare([progress.width, progress.height], [320, 240])
            progress.index = data.index
            const seen = dots(progress)
            compare(seen.sizes, data.sizes)
            for (let i = 0; i < seen.opacities.length; ++i)
                fuzzyCompare(seen.opacities[i], data.opacities[i], 1e-6)
            const step = findChild(progress, "step")
            const total = findChild(progress, "total")
            compare(step.text, data.step)
            compare(total.text, data.total)
            // The smaller total stands on the row's bottom, 7 px under the dots.
            compare(total.height, step.height)
            compare(step.parent.y, 25)
        }

        function test_breaksPage() {
            const page = createTemporaryObject(_breaks, _root)
            const flickable = findChild(page, "flickable")
            const column = findChild(page, "breaks")
            compare(column.height, 4747)
            compare(flickable.contentHeight, 4847)
            compare(flickable.contentWidth, 600)
            const entries = []
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].width === 1107)
                    entries.push(column.children[i])
            }
            compare(entries.length, 10)
            compare(entries[1].y - entries[0].y, 483)
            compare(entries[9].children[0].text, "Break 9")
            const remove = entries[0].children[1]
            compare(remove.text, "Remove Break")
            compare(remove.x, 1107 - remove.width)
            compare(remove.color, Qt.color("#FF1A03"))
            const panel = entries[0].children[2]
            compare([panel.width, panel.height, panel.y], [1102, 352, entries[0].children[0].height + 12])
            compare(findChild(page, "addBreak").y, 4747 + 18)
        }

        function test_targetLineTexts() {
            const line = createTemporaryObject(_line, _root)
            const label = findChild(line, "shortLabel")
            line.shortText = "news.example.com"
            compare(label.text, "news.example.com")
            compare(label.x, 39)
            compare(line.height, label.contentHeight + 10)
            compare(line.currentHeight, line.height)
            line.expanded = true
            line.shortText = "held back"
            compare(label.text, "news.example.com")
            line.expanded = false
            compare(label.text, "news.example.com")
            // A long word wraps inside itself and the line grows.
            const oneLine = line.height
            line.shortText = "averyveryverylongwordthatcannotfitonthelineatall.example.com"
            verify(label.lineCount > 1)
            verify(line.height > oneLine)
            compare(line.height, label.contentHeight + 10)
            compare(line.currentHeight, line.height)
        }

        function test_targetLineLayer() {
            const line = createTemporaryObject(_line, _root, {expandedTitle: "Block", expandedText: "news.example.com"})
            line.shortText = "news"
            const layer = findChild(line, "labelLayer")
            verify(!layer.visible)
            compare(line.z, 0)
            compare(layer.x, 29)
            line.expanded = true
            verify(layer.visible)
            compare(line.z, 2)
            fuzzyCompare(layer.y + layer.height / 2, line.height / 2, 0.5)
            line.isTopItem = true
            compare(layer.y, 0)
            line.isTopItem = false
            fuzzyCompare(layer.y + layer.height / 2, line.height / 2, 0.5)
            line.expanded = false
            compare(line.z, 1)
            // The marker: black for a block target, white for an allow target.
            verify(!line.isFirstTarget)
            line.isFirstTarget = true
            const marker = line.children[0]
            verify(String(marker.source).endsWith("/resources/icons/BlackCircle.png"))
            tryCompare(marker, "status", Image.Ready)
            line.isTargetBlock = false
            verify(String(marker.source).endsWith("/resources/icons/WhiteCircle.png"))
            tryCompare(marker, "status", Image.Ready)
        }

        function test_oldPlanRow() {
            const row = _plan.createObject(_root, {groupObject: controllerTabs})
            verify(row)
            compare([row.width, row.height], [100, 50])
            const caption = row.children[0].children[0]
            compare(caption.text, "")
            compare([caption.width, caption.x, caption.y], [40, 5, 50 - caption.height])
            compare(caption.color, Qt.color("white"))
            row.destroy()
        }
    }
}
