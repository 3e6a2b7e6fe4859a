import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import "../display/Frames.js" as Frames

// Icons and link labels: sizes, click areas and the signals they emit.
Item {
    id: _root

    width: 400
    height: 300

    Component {
        id: _icon

        ZMUIC.ZelmoraIcon {
            source: "qrc:/resources/icons/link_label_add_icon.svg"
        }
    }

    Component {
        id: _link

        ZMUIC.ZelmoraLinkLabel {
            text: "Change Plan Type"
        }
    }

    Component {
        id: _iconLink

        ZMUIC.ZelmoraIconLinkLabel {
            text: "Presets"
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraIconAndLinks"
        when: windowShown

        function test_iconTakesItsImageSize() {
            const icon = createTemporaryObject(_icon, _root)
            tryCompare(icon.iconItem, "status", Image.Ready)
            compare(icon.implicitWidth, 21)
            compare(icon.implicitHeight, 21)
            verify(Qt.colorEqual(icon.color, "transparent"))
            verify(icon.iconItem.visible)
            icon.color = "red"
            verify(!icon.iconItem.visible)
        }

        function test_iconClicks() {
            const icon = createTemporaryObject(_icon, _root, { x: 20, y: 20, width: 21, height: 21 })
            tryCompare(icon.iconItem, "status", Image.Ready)
            const clicks = createTemporaryObject(_spy, _root, { target: icon, signalName: "clicked" })
            const holds = createTemporaryObject(_spy, _root, { target: icon, signalName: "pressAndHold" })
            mouseClick(icon)
            compare(clicks.count, 0)
            icon.clickable = true
            icon.clickAreaSize = 41
            mouseClick(icon, -5, -5)
            compare(clicks.count, 1)
            mousePress(icon)
            tryCompare(holds, "count", 1)
            mouseRelease(icon)
            compare(clicks.count, 1)
        }

        function test_linkLabel() {
            const link = createTemporaryObject(_link, _root, { x: 10, y: 10 })
            verify(Qt.colorEqual(link.color, "#0CB817"))
            compare(link.font.pixelSize, UI.fnt(17))
            verify(link.font.underline)
            compare(link.lineHeight, 24)
            compare(link.width, link.implicitWidth + 10)
            compare(link.height, link.implicitHeight + 10)
            compare(link.horizontalAlignment, Text.AlignHCenter)
            const clicks = createTemporaryObject(_spy, _root, { target: link, signalName: "clicked" })
            mouseClick(link, 2, 2)
            compare(clicks.count, 1)
            mouseClick(link, link.width / 2, link.height / 2, Qt.RightButton)
            compare(clicks.count, 1)
        }

        function test_iconLinkClicksOnce_data() {
            return [{ tag: "icon", where: "icon" }, { tag: "text", where: "text" }, { tag: "gap", where: "gap" }]
        }

        function test_iconLinkClicksOnce(data) {
            const link = createTemporaryObject(_iconLink, _root, { x: 10, y: 100 })
            const clicks = createTemporaryObject(_spy, _root, { target: link, signalName: "clicked" })
            Frames.drawn(_case, link)
            verify(Qt.colorEqual(link.color, "#000000"))
            compare(link.iconSize, 21)
            const row = link.contentItem
            const icon = row.children[0]
            const label = row.children[1]
            compare(icon.width, 21)
            compare(label.x - (icon.x + icon.width), 11)
            if (data.where === "icon")
                mouseClick(icon)
            else if (data.where === "text")
                mouseClick(label)
            else
                mouseClick(link, icon.x + icon.width + 5, link.height / 2)
            compare(clicks.count, 1)
        }

        function test_iconLinkFollowsItsText() {
            const link = createTemporaryObject(_iconLink, _root)
            Frames.drawn(_case, link)
            const before = link.implicitWidth
            link.text = "Quick Select and more"
            tryVerify(function() { return link.implicitWidth > before })
            compare(link.contentItem.children[0].width, 21)
        }
    }
}
