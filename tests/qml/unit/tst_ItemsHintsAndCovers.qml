import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The hover tooltip, the link label, the popup menu, the error cover, the
// shadow under an item and the particle trail's settings.
Item {
    id: _root

    width: 800
    height: 600

    Component {
        id: _tooltip

        Tooltip {
            x: 100
            y: 100
            text: "Blocked sites stay blocked while a plan runs"
        }
    }

    Component {
        id: _label

        CustomLabel {
            x: 300
            y: 40
            width: 200
            text: "Terms of use"
        }
    }

    Component {
        id: _menu

        PopupMenu {
            Action { text: "Edit" }
            Action { text: "Duplicate" }
            Action { text: "Delete" }
        }
    }

    // Something under the cover that must not be reached.
    Component {
        id: _covered

        Item {
            property int clicksBeneath: 0
            property alias mask: _mask

            width: 400
            height: 300

            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBeneath++
            }

            ErrorMask {
                id: _mask

                anchors.fill: parent
                errorText: "The plan could not be saved"
            }
        }
    }

    Component {
        id: _shadowed

        Item {
            property alias shadow: _shadow
            property alias panel: _panel

            MyShadow {
                id: _shadow

                source: _panel
            }

            Rectangle {
                id: _panel

                x: 40
                y: 30
                width: 200
                height: 100
            }
        }
    }

    Component {
        id: _particles

        Particles {
            width: 200
            height: 200
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsHintsAndCovers"
        when: windowShown

        // The pointer starts away from the items, so that each move to them is a move.
        function init() {
            mouseMove(_root, 790, 590)
        }

        function test_tooltipFollowsThePointer() {
            const tip = createTemporaryObject(_tooltip, _root)
            const layer = findChild(tip, "labelLayer")
            const text = findChild(tip, "labelText")
            compare([tip.width, tip.height], [32, 32])
            verify(!layer.visible)
            // Until it has shown once the item keeps its own z.
            compare(tip.z, 0)
            mouseMove(tip, 16, 16)
            verify(layer.visible)
            compare(tip.z, 3)
            compare(layer.width, 115)
            compare(layer.height, text.contentHeight + 10)
            verify(text.lineCount > 1)
            // Centred on the icon, reaching beyond it.
            fuzzyCompare(layer.x + layer.width / 2, 16, 0.5)
            fuzzyCompare(layer.y + layer.height / 2, 16, 0.5)
            mouseMove(_root, 700, 500)
            verify(!layer.visible)
            compare(tip.z, 1)
        }

        function test_tooltipEmptyText() {
            const tip = createTemporaryObject(_tooltip, _root, {text: ""})
            const layer = findChild(tip, "labelLayer")
            mouseMove(tip, 16, 16)
            verify(layer.visible)
            compare(layer.width, 115)
            verify(layer.height > 10)
        }

        function test_linkLabelCursor() {
            const label = createTemporaryObject(_label, _root)
            const area = findChild(label, "controlMouseArea")
            const clicked = createTemporaryObject(_spy, _root, {target: label, signalName: "clicked"})
            verify(label.font.underline)
            compare(label.elide, Text.ElideRight)
            compare(area.cursorShape, Qt.ArrowCursor)
            mouseMove(label, 10, 5)
            compare(area.cursorShape, Qt.PointingHandCursor)
            compare(area.prevCursorShape, Qt.ArrowCursor)
            mouseClick(label, 10, 5)
            compare(clicked.count, 1)
            mouseMove(_root, 700, 500)
            compare(area.cursorShape, Qt.ArrowCursor)
            compare(area.prevCursorShape, null)
            // Switched to tool-tip mode while the hand shows: the hand stays.
            mouseMove(label, 10, 5)
            label.enableTooltip = true
            mouseMove(_root, 700, 500)
            compare(area.cursorShape, Qt.PointingHandCursor)
        }

        function test_labelToolTipWhileCutOff() {
            const label = createTemporaryObject(_label, _root, {enableTooltip: true, width: 40})
            const tip = findChild(label, "toolTip")
            const area = findChild(label, "controlMouseArea")
            verify(label.truncated)
            mouseMove(label, 10, 5)
            compare(area.cursorShape, Qt.ArrowCursor)
            tryCompare(tip, "visible", true)
            compare(tip.text, "Terms of use")
            compare(tip.z, 3)
            // Wide enough to show it all: no tool tip while the pointer stays.
            label.width = 300
            verify(!label.truncated)
            tryCompare(tip, "visible", false)
            const clicked = createTemporaryObject(_spy, _root, {target: label, signalName: "clicked"})
            mouseClick(label, 10, 5)
            compare(clicked.count, 1)
        }

        function test_menuHidesDisabledRows() {
            const menu = createTemporaryObject(_menu, _root)
            menu.popup(50, 50)
            tryCompare(menu, "opened", true)
            const rows = [menu.itemAt(0), menu.itemAt(1), menu.itemAt(2)]
            compare(rows.map(function(row) { return row.height }), [30, 30, 30])
            compare(rows[0].contentItem.color, Qt.color("#383941"))
            tryCompare(menu.contentItem, "contentHeight", 90)
            // Disabled while open: the row goes at once, and comes back.
            menu.actionAt(1).enabled = false
            verify(!rows[1].visible)
            compare(rows[1].height, 0)
            tryCompare(menu.contentItem, "contentHeight", 60)
            menu.currentIndex = 2
            verify(rows[2].highlighted)
            compare(rows[2].contentItem.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            menu.actionAt(1).enabled = true
            verify(rows[1].visible)
            tryCompare(menu.contentItem, "contentHeight", 90)
            menu.close()
        }

        function test_errorMaskClosesOnAClick() {
            const holder = createTemporaryObject(_covered, _root)
            const mask = holder.mask
            const message = findChild(mask, "messageText")
            const hint = findChild(mask, "errorHelpText")
            verify(mask.visible)
            compare(mask.color, Qt.color("#e6878282"))
            compare(message.width, 360)
            compare(message.x, 20)
            compare(message.y + message.height / 2, 150 - 20)
            compare(hint.text, "(Click anywhere to close this message)")
            compare(hint.y + hint.height, 295)
            mouseClick(mask, 390, 290)
            verify(!mask.visible)
            compare(holder.clicksBeneath, 0)
            // Shown again by its host, hidden by the next click.
            mask.visible = true
            mouseClick(mask, 10, 10)
            verify(!mask.visible)
            compare(holder.clicksBeneath, 0)
        }

        function test_shadowFollowsItsSource() {
            const holder = createTemporaryObject(_shadowed, _root)
            const shadow = holder.shadow
            const panel = holder.panel
            const geometry = function(item) { return [item.x, item.y, item.width, item.height] }
            compare(geometry(shadow), [40, 30, 200, 100])
            compare(findChild(shadow, "whiteRect").color, Qt.color(ZMUIS.ZelmoraTheme.plansPagePlansListViewBackgroundColor))
            panel.x = 60
            panel.width = 250
            compare(geometry(shadow), [60, 30, 250, 100])
            verify(shadow.visible)
            panel.visible = false
            verify(!shadow.visible)
            panel.visible = true
            verify(shadow.visible)
        }

        function test_particleSettings() {
            const trail = createTemporaryObject(_particles, _root)
            const normal = findChild(trail, "trailsNormal")
            const stars = findChild(trail, "trailsStars")
            compare([trail.speed, trail.emiterRate, trail.emiterLife, trail.size], [1500, 1200, 450, 4])
            fuzzyCompare(trail.alpha, 0.8, 1e-6)
            compare(stars.lifeSpan, 562)
            trail.emiterLife = 1000
            compare(stars.lifeSpan, 1250)
            trail.emiterRate = 300
            trail.size = 6
            compare([stars.emitRate, stars.size, stars.sizeVariation], [300, 6, 2])
            compare(stars.velocityFromMovement, 8)
            trail.disableVelocity()
            compare(normal.velocity, trail.dummyDirection)
            compare(normal.acceleration, trail.dummyDirection)
            compare(stars.velocity, trail.dummyDirection)
            compare(stars.velocityFromMovement, 0)
        }
    }
}
