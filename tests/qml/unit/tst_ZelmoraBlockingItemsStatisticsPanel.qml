import QtQuick
import QtTest
import Zelmora.UI.Panels.PlansPage as ZMUIPPP
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// A plan row's count badges for each kind of plan: which pill is coloured,
// what it reads, its icon and its grey.
Item {
    id: _root

    width: 200
    height: 100

    Component {
        id: _panel

        ZMUIPPP.ZelmoraBlockingItemsStatisticsPanel {}
    }

    TestCase {
        id: _case
        name: "ZelmoraBlockingItemsStatisticsPanel"
        when: windowShown

        readonly property string icons: "qrc:/resources/icons/"

        function test_badges_data() {
            return [
                {tag: "stopped, with targets", active: false, block: 3, allow: 2, all: false, computer: false,
                 blockLit: false, blockText: "3", blockIcon: "plan_list_delegate_block_icon.svg",
                 allowShown: true, allowLit: false, allowText: "2", allowIcon: "plan_list_delegate_allowed_icon.svg"},
                {tag: "running, 3 blocked and none allowed", active: true, block: 3, allow: 0, all: false, computer: false,
                 blockLit: true, blockText: "3", blockIcon: "plan_list_delegate_block_active_icon.svg",
                 allowShown: true, allowLit: false, allowText: "0", allowIcon: "plan_list_delegate_allowed_icon.svg"},
                {tag: "running, both lists", active: true, block: 12, allow: 4, all: false, computer: false,
                 blockLit: true, blockText: "12", blockIcon: "plan_list_delegate_block_active_icon.svg",
                 allowShown: true, allowLit: true, allowText: "4", allowIcon: "plan_list_delegate_allowed_active_icon.svg"},
                {tag: "running, nothing listed", active: true, block: 0, allow: 0, all: false, computer: false,
                 blockLit: false, blockText: "0", blockIcon: "plan_list_delegate_block_icon.svg",
                 allowShown: true, allowLit: false, allowText: "0", allowIcon: "plan_list_delegate_allowed_icon.svg"},
                {tag: "running, everything blocked but the allowed", active: true, block: 0, allow: 2, all: true, computer: false,
                 blockLit: true, blockText: "all", blockIcon: "plan_list_delegate_block_active_icon.svg",
                 allowShown: true, allowLit: true, allowText: "2", allowIcon: "plan_list_delegate_allowed_active_icon.svg"},
                {tag: "waiting, everything blocked", active: false, block: 5, allow: 1, all: true, computer: false,
                 blockLit: false, blockText: "all", blockIcon: "plan_list_delegate_block_icon.svg",
                 allowShown: true, allowLit: false, allowText: "1", allowIcon: "plan_list_delegate_allowed_icon.svg"},
                {tag: "whole computer, running", active: true, block: 0, allow: 3, all: false, computer: true,
                 blockLit: true, blockText: "all", blockIcon: "plan_list_delegate_block_computer_active_icon.svg",
                 allowShown: false},
                {tag: "whole computer, stopped", active: false, block: 0, allow: 0, all: false, computer: true,
                 blockLit: false, blockText: "all", blockIcon: "plan_list_delegate_block_computer_icon.svg",
                 allowShown: false}
            ]
        }

        // A word longer than a count (the "all" of other languages) widens
        // its pill instead of running out of it; counts and the English
        // word keep the pill's own width.
        function test_wordStaysInItsPill_data() {
            return [
                {tag: "count", text: "12", keepsWidth: true},
                {tag: "English word", text: "all", keepsWidth: true},
                {tag: "longer word", text: "alle", keepsWidth: false},
                {tag: "wide glyphs", text: "\u3059\u3079\u3066", keepsWidth: false}
            ]
        }

        function test_wordStaysInItsPill(data) {
            const panel = createTemporaryObject(_panel, _root, {active: true, allBlocked: true})
            const block = findChild(panel, "blockBadge")
            block.text = data.text
            const label = block.children[3]
            compare(label.text, data.text)
            Frames.drawn(_case, block)
            const right = label.x + (label.width + label.contentWidth) / 2
            verify(right <= block.width - 2, "label ends at " + right + " in a pill " + block.width + " wide")
            if (data.keepsWidth)
                compare(block.width, 31)
        }

        function test_badges(data) {
            const panel = createTemporaryObject(_panel, _root, {
                active: data.active, blockCount: data.block, allowCount: data.allow,
                allBlocked: data.all, blockComputer: data.computer
            })
            compare(panel.implicitWidth, 70)
            const block = findChild(panel, "blockBadge")
            compare(block.lit, data.blockLit)
            compare(block.text, data.blockText)
            compare(block.iconSource, icons + data.blockIcon)
            // The block pill's grey is the role named after the allow list.
            verify(Qt.colorEqual(block.greyColor, data.computer ? ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelBlockComputerGrayedColor
                                                               : ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelAllowlistGrayedColor))
            const allow = findChild(panel, "allowBadge")
            compare(allow.visible, data.allowShown)
            if (!data.allowShown)
                return
            compare(allow.lit, data.allowLit)
            compare(allow.text, data.allowText)
            compare(allow.iconSource, icons + data.allowIcon)
            verify(Qt.colorEqual(allow.greyColor, ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelBlocklistGrayedColor))
        }
    }
}
