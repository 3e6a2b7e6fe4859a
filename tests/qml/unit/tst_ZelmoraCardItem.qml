import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The choice card: a click only reports, the badge and colours follow
// `checked`, the texts hang below the card.
Item {
    id: _root

    width: 400
    height: 400

    Component {
        id: _card

        ZMUIC.ZelmoraCardItem {
            x: 50
            y: 20
            text: "Time limit"
            description: "Allow a set time per day, then block for the rest of it"
            iconSource: "qrc:/resources/icons/ai_coach_icon.svg"
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraCardItem"
        when: windowShown

        function parts(card) {
            const items = card.background.contentItem
            Frames.drawn(_case, card)
            let title = null
            let description = null
            for (let i = 0; i < card.children.length; ++i) {
                const child = card.children[i]
                if (child.text === card.text && child.wrapMode === Text.NoWrap)
                    title = child
                else if (child.text === card.description)
                    description = child
            }
            return {fill: items[0], effect: items[2], badge: items[3], title: title, description: description}
        }

        function test_clickOnlyReports() {
            const card = createTemporaryObject(_card, _root, {checkable: true})
            const clicks = createTemporaryObject(_spy, _root, {target: card, signalName: "clicked"})
            compare(card.width, 140)
            compare(card.height, 140)
            mouseClick(card)
            compare(clicks.count, 1)
            verify(!card.checked)
        }

        function test_checkedLook() {
            const card = createTemporaryObject(_card, _root)
            const p = parts(card)
            const circle = p.badge.children[0]
            const scale = p.badge.children[1].transform[0]
            compare(p.badge.state, "not_checked")
            compare(circle.width, 0)
            compare(scale.xScale, 0)
            compare(p.effect.saturation, -1)
            compare(p.effect.lightness, 0.5)
            verify(Qt.colorEqual(p.fill.color, "#FFFFFF"))
            card.checked = true
            // The circle waits 100 ms, then grows from half size.
            wait(50)
            compare(circle.width, 0)
            tryVerify(() => circle.width >= 14, 1000)
            tryCompare(circle, "width", 28, 1000)
            tryCompare(scale, "xScale", 1, 1000)
            tryCompare(p.effect, "saturation", 0, 1000)
            tryCompare(p.effect, "lightness", 0, 1000)
            tryVerify(() => Qt.colorEqual(p.fill.color, ZMUIS.ZelmoraTheme.mainColor), 1000)
            card.checked = false
            tryCompare(circle, "width", 0, 1000)
            tryCompare(scale, "yScale", 0, 1000)
        }

        function test_createdChecked() {
            const card = createTemporaryObject(_card, _root, {checked: true})
            const p = parts(card)
            compare(p.badge.children[0].width, 28)
            compare(p.badge.children[1].transform[0].xScale, 1)
            compare(p.effect.saturation, 0)
            compare(p.badge.x, 140 - 8 - 28)
            compare(p.badge.y, 8)
        }

        function test_texts() {
            const card = createTemporaryObject(_card, _root)
            const p = parts(card)
            compare(p.title.text, "Time limit")
            compare(p.title.y, 140 + 20)
            verify(Math.abs(p.title.x + p.title.width / 2 - 70) <= 0.5)
            compare(p.title.font.pixelSize, UI.fnt(16))
            compare(p.title.lineHeight, 25)
            compare(p.description.y, p.title.y + p.title.height + 20)
            compare(p.description.width, 140)
            compare(p.description.font.pixelSize, 14)
            verify(p.description.lineCount > 1)
            verify(Qt.colorEqual(p.title.color, "#343F4E"))
            card.text = "A title much longer than the card is wide"
            verify(p.title.width > 140)
            compare(p.title.lineCount, 1)
        }
    }
}
