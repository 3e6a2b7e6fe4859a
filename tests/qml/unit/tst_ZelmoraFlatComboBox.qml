import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The flat combo box with its list cut to the room left in the window, the
// dropdown list and its entries.
Item {
    id: _root

    width: 400
    height: 600

    Component {
        id: _flat

        ZMUIC.ZelmoraFlatComboBox {
            x: 20
            y: 20
            model: ["Block", "Allow", "Warn"]
        }
    }

    Component {
        id: _menu

        ZMUIC.ZelmoraDropdownList {
            ZMUIC.ZelmoraDropdownListItem { text: "Edit" }
            ZMUIC.ZelmoraDropdownListItem { text: "Locked"; readOnly: true }
            ZMUIC.ZelmoraDropdownListItem { text: "Hidden"; visible: false; height: 0 }
            ZMUIC.ZelmoraDropdownListItem { text: "Remove" }
        }
    }

    Component {
        id: _longMenu

        ZMUIC.ZelmoraDropdownList {
            Repeater {
                model: 30

                ZMUIC.ZelmoraDropdownListItem { text: "Entry " + index }
            }
        }
    }

    Component {
        id: _item

        ZMUIC.ZelmoraDropdownListItem {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraFlatComboBox"
        when: windowShown

        function cleanup() {
            animationClock.release()
        }

        function openPopup(box) {
            box.popup.open()
            Frames.transitioned(_case, box.popup, "opened", true, 220)
            waitForItemPolished(box.popup.contentItem)
        }

        function entries(count) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push("Entry " + i)
            return list
        }

        function test_defaults() {
            const box = createTemporaryObject(_flat, _root)
            compare(box.width, 140)
            compare(box.height, 40)
            compare(box.implicitWidth, 140)
            verify(Qt.colorEqual(box.backgroundColor, "#1A656878"))
            verify(Qt.colorEqual(box.activeBackgroundColor, "transparent"))
            verify(Qt.colorEqual(box.borderColor, "#1A656878"))
            compare(box.activeBorderColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(box.textColor, "#656878"))
            verify(Qt.colorEqual(box.activeTextColor, "#383941"))
            verify(Qt.colorEqual(box.dropdownBackgroundColor, "#FFFFFF"))
            compare(box.dropdownBottomPadding, 16)
            compare(box.background.radius, 25)
            compare(box.contentItem.x, 15)
            compare(box.contentItem.x + box.contentItem.width, box.indicator.x - 10)
            compare(box.indicator.x + box.indicator.width, box.width - 10)
            compare(box.indicator.source, "qrc:/resources/icons/flat_dropdown_arrow_icon.svg")
            compare(box.displayText, "Block")
            compare(box.popup.bordersPadding, 40)
        }

        // Its model is a plain array of texts, each text its own value.
        function test_indexOfValue_data() {
            return [
                {tag: "first", value: "Block", index: 0},
                {tag: "last", value: "Warn", index: 2},
                {tag: "missing", value: "Ask", index: -1}
            ]
        }

        function test_indexOfValue(data) {
            const box = createTemporaryObject(_flat, _root)
            compare(box.indexOfValue(data.value), data.index)
        }

        function test_shortListDoesNotScroll() {
            const box = createTemporaryObject(_flat, _root)
            openPopup(box)
            const list = box.popup.contentItem
            compare(box.popup.x, 0)
            compare(box.popup.y, box.height + 4)
            compare(box.popup.width, box.width)
            compare(box.popup.topPadding, 15)
            verify(!list.scrolls)
            compare(list.implicitHeight, list.contentHeight)
            compare(box.popup.height, list.contentHeight + 40)
            verify(!list.ScrollBar.vertical.visible)
            compare(list.maximumAvailableHeght, _root.height - 20 - 40 - 16 - 40)
            const entry = list.itemAtIndex(1)
            compare(entry.text, "Allow")
            compare(entry.color, ZMUIS.ZelmoraTheme.dropdownListItemColor)
            compare(entry.activeColor, ZMUIS.ZelmoraTheme.dropdownListItemActiveColor)
        }

        function test_listAsTallAsTheRoomScrolls() {
            const box = createTemporaryObject(_flat, _root)
            openPopup(box)
            const list = box.popup.contentItem
            const room = list.maximumAvailableHeght
            // Entries exactly as tall as the room left: equality counts as too tall.
            box.popup.close()
            Frames.transitioned(_case, box.popup, "visible", false, 220)
            box.dropdownBottomPadding += room - list.contentHeight
            openPopup(box)
            compare(list.maximumAvailableHeght, list.contentHeight)
            verify(list.scrolls)
            verify(list.ScrollBar.vertical.visible)
            compare(list.ScrollBar.vertical.size, 1)
            compare(list.ScrollBar.vertical.contentItem.opacity, 1)
            compare(list.ScrollBar.vertical.background.opacity, 1)
            verify(Qt.colorEqual(list.ScrollBar.vertical.indicatorColor, ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor))
        }

        function test_longListEndsAboveTheWindowBottom() {
            const box = createTemporaryObject(_flat, _root, {model: entries(40)})
            openPopup(box)
            const list = box.popup.contentItem
            verify(list.scrolls)
            verify(list.interactive)
            const popupBottom = box.y + box.popup.y + box.popup.height
            compare(_root.height - popupBottom, box.dropdownBottomPadding - 4)
        }

        function test_downLook() {
            const box = createTemporaryObject(_flat, _root, {activeBackgroundColor: "#224466"})
            openPopup(box)
            tryVerify(function() { return Qt.colorEqual(box.background.border.color, box.activeBorderColor) }, 1000)
            tryVerify(function() { return Qt.colorEqual(box.background.color, "#224466") }, 1000)
            tryVerify(function() { return Qt.colorEqual(box.contentItem.color, "#383941") }, 1000)
            verify(Qt.colorEqual(box.indicator.color, "#383941"))
            box.popup.close()
            Frames.transitioned(_case, box.popup, "visible", false, 220)
            verify(Qt.colorEqual(box.indicator.color, "#656878"))
            tryVerify(function() { return Qt.colorEqual(box.background.border.color, "#1A656878") }, 1000)
        }

        function test_choosingAnEntry() {
            const box = createTemporaryObject(_flat, _root)
            const activated = createTemporaryObject(_spy, _root, {target: box, signalName: "activated"})
            mouseClick(box)
            Frames.transitioned(_case, box.popup, "opened", true, 220)
            const entry = box.popup.contentItem.itemAtIndex(2)
            mouseClick(entry)
            compare(activated.count, 1)
            compare(box.currentText, "Warn")
            Frames.transitioned(_case, box.popup, "visible", false, 220)
        }

        function test_itemDefaults() {
            const item = createTemporaryObject(_item, _root, {text: "Rename"})
            verify(Qt.colorEqual(item.color, "#383941"))
            compare(item.activeColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            verify(!item.readOnly)
            verify(!item.bold)
            compare(item.bottomPadding, 11)
            compare(item.contentItem.type, ZMUIC.ZelmoraLabel.Type.TypeDropdownListItem)
            compare(item.contentItem.lineHeight, 21)
            compare(item.contentItem.horizontalAlignment, Text.AlignHCenter)
            compare(item.contentItem.text, "Rename")
            compare(item.background.children.length, 0)
            item.bold = true
            compare(item.contentItem.font.weight, Font.Bold)
            item.visible = false
            compare(item.bottomPadding, 0)
        }

        function test_itemHover() {
            // Offscreen reports no hover effects, which a desktop has: switch
            // hover on as the desktop does.
            const item = createTemporaryObject(_item, _root, {text: "Rename", width: 200, activeColor: "#FF0000", hoverEnabled: true})
            mouseMove(item, 100, 10)
            tryCompare(item, "hovered", true)
            verify(Qt.colorEqual(item.contentItem.color, "#FF0000"))
            mouseMove(_root, 300, 500)
            tryCompare(item, "hovered", false)
            verify(Qt.colorEqual(item.contentItem.color, "#383941"))
        }

        function test_dropdownList() {
            const menu = createTemporaryObject(_menu, _root)
            verify(Qt.colorEqual(menu.color, "#FFFFFF"))
            menu.open()
            Frames.transitioned(_case, menu, "opened", true, 220)
            compare(menu.width, 220)
            compare(menu.background.color, menu.color)
            compare(menu.scale, 1)
            compare(menu.opacity, 1)
            const list = menu.contentItem
            verify(!list.interactive)
            verify(list.clip)
            compare(list.spacing, 0)
            const locked = menu.itemAt(1)
            verify(!locked.enabled)
            compare(locked.contentItem.opacity, 0.4)
            const triggered = createTemporaryObject(_spy, _root, {target: locked, signalName: "triggered"})
            mouseClick(locked)
            compare(triggered.count, 0)
            verify(menu.opened)
            // A read-only entry keeps its colour under the pointer.
            mouseMove(locked, locked.width / 2, locked.height / 2)
            verify(Qt.colorEqual(locked.contentItem.color, "#383941"))
            compare(menu.itemAt(2).bottomPadding, 0)
            const remove = menu.itemAt(3)
            const removed = createTemporaryObject(_spy, _root, {target: remove, signalName: "triggered"})
            mouseClick(remove)
            compare(removed.count, 1)
            Frames.transitioned(_case, menu, "visible", false, 220)
        }

        function test_longDropdownListScrolls() {
            const menu = createTemporaryObject(_longMenu, _root)
            menu.open()
            Frames.transitioned(_case, menu, "opened", true, 220)
            verify(menu.contentItem.contentHeight > _root.height)
            verify(menu.contentItem.interactive)
        }
    }
}
