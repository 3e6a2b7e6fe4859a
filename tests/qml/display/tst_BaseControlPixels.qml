import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import "Frames.js" as Frames

// What the base controls' effect layers draw, read back from the screen:
// the edge fades, the gradient band, the buttons' faces, glows and tinted
// icons, and the frameless window's elevation shadow.
Rectangle {
    id: _root

    width: 600
    height: 400
    color: "#FFFFFF"

    Component {
        id: _fade

        ZMUICB.ZelmoraBorderFadeContainer {
            x: 20
            y: 20
            width: 200
            height: 100

            contentItem: Rectangle {
                anchors.fill: parent
                color: "#FF0000"
            }
        }
    }

    Component {
        id: _band

        ZMUICB.ZelmoraTransparentGradient {
            x: 300
            y: 20
            width: 100
            height: 40
            baseColor: "#0000FF"
            orientation: ZMUICB.ZelmoraTransparentGradient.Orientation.RightToLeft
        }
    }

    Component {
        id: _page

        ZMUICA.ZelmoraWizardPage {
            x: 250
            y: 100
            width: 200
            height: 200

            contentItem: Column {
                width: parent.parent.parent.width

                Repeater {
                    model: 20

                    Rectangle {
                        width: 200
                        height: 30
                        color: "#00FF00"
                    }
                }
            }
        }
    }

    Component {
        id: _push

        ZMUIC.ZelmoraPushButton {
            x: 40
            y: 200
            width: 120
            text: ""
        }
    }

    Component {
        id: _iconTool

        ZMUIC.ZelmoraIconToolButton {
            x: 200
            y: 300
            width: 34
            height: 34
            iconSize: 26
            iconColor: "#FF0000"
            iconSource: "qrc:/resources/icons/link_label_add_icon.svg"
        }
    }

    Component {
        id: _tool

        ZMUICB.ZelmoraToolButton {
            x: 300
            y: 300
            size: 48
            iconSize: 36
            iconColor: "#0000FF"
            iconSource: "qrc:/resources/icons/link_label_add_icon.svg"
        }
    }

    Component {
        id: _window

        ZMUICG.ZelmoraWindow {
            x: 700
            y: 100
            width: 200
            height: 140
            // Painted here so the margin reads white where no shadow falls.
            color: "#FFFFFF"
            windowBackgroundColor: "#FFFFFF"
        }
    }

    TestCase {
        id: _case
        name: "BaseControlPixels"
        when: windowShown

        function near(a, b) {
            return Math.abs(a - b) < 0.08
        }

        function grabbed() {
            Frames.drawn(_case, _root)
            return grabImage(_root)
        }

        function test_allZeroBandsShowTheContent() {
            createTemporaryObject(_fade, _root)
            const image = grabbed()
            for (const p of [[20, 20], [120, 70], [219, 119]])
                verify(Qt.colorEqual(image.pixel(p[0], p[1]), "#FF0000"), p + ": " + image.pixel(p[0], p[1]))
        }

        function test_topBand() {
            createTemporaryObject(_fade, _root, {topFadeSize: 10})
            const image = grabbed()
            // Red at alpha a over white reads as green and blue of 1 - a.
            for (const x of [21, 120, 218]) {
                verify(image.pixel(x, 20).g > 0.9, "edge " + image.pixel(x, 20))
                verify(near(image.pixel(x, 25).g, 0.5), "half way " + image.pixel(x, 25))
                verify(Qt.colorEqual(image.pixel(x, 31), "#FF0000"), "inside " + image.pixel(x, 31))
            }
            verify(Qt.colorEqual(image.pixel(120, 119), "#FF0000"))
        }

        function test_leftBand() {
            createTemporaryObject(_fade, _root, {leftFadeSize: 10})
            const image = grabbed()
            for (const y of [21, 70, 118]) {
                verify(image.pixel(20, y).g > 0.9, "edge " + image.pixel(20, y))
                verify(Qt.colorEqual(image.pixel(31, y), "#FF0000"), "inside " + image.pixel(31, y))
            }
        }

        function test_overlappingBands() {
            createTemporaryObject(_fade, _root, {topFadeSize: 80, bottomFadeSize: 80})
            const image = grabbed()
            // Each band leaves 5/8 of the alpha at the middle, the two together less.
            const middle = image.pixel(120, 70).g
            verify(middle > 0.5 && middle < 0.9, "" + image.pixel(120, 70))
        }

        function test_partialBaseColor() {
            const container = createTemporaryObject(_fade, _root, {topFadeSize: 10})
            container.children[0].children[0].baseColor = "#80FFFFFF"
            const image = grabbed()
            // The edge pixel keeps about half of its own alpha.
            verify(near(image.pixel(120, 20).g, 0.5), "" + image.pixel(120, 20))
        }

        function test_gradientBandOnItsOwn() {
            createTemporaryObject(_band, _root)
            const image = grabbed()
            verify(image.pixel(300, 40).r > 0.95, "transparent at the left: " + image.pixel(300, 40))
            const right = image.pixel(399, 40)
            verify(right.b > 0.95 && right.r < 0.1, "opaque at the right: " + right)
        }

        function test_wizardPageFadesOnlyWhereMoreLies() {
            const page = createTemporaryObject(_page, _root)
            let image = grabbed()
            // The viewport starts 20 px down. At rest at the top its first
            // row is drawn whole; its last rows fade, more lies below.
            verify(Qt.colorEqual(image.pixel(300, 120), "#00FF00"), "top edge " + image.pixel(300, 120))
            verify(Qt.colorEqual(image.pixel(300, 140), "#00FF00"), "" + image.pixel(300, 140))
            verify(image.pixel(300, 279).r > 0.8, "bottom edge " + image.pixel(300, 279))
            // Scrolled down, content lies above as well: the top fades too.
            const flickable = page.children[0].children[0].contentItem[0].children[0]
            flickable.contentY = 100
            image = grabbed()
            verify(image.pixel(300, 120).r > 0.9, "top edge scrolled " + image.pixel(300, 120))
            verify(image.pixel(300, 279).r > 0.8, "bottom edge scrolled " + image.pixel(300, 279))
        }

        function test_pushButtonFaceAndGlow() {
            const button = createTemporaryObject(_push, _root)
            let image = grabbed()
            const face = image.pixel(100, 215)
            verify(Qt.colorEqual(face, ZMUIS.ZelmoraTheme.mainColor), "face " + face)
            // The glow shows just below the face; the corners are cut round.
            const below = image.pixel(100, 232)
            verify(below.r < 0.99 || below.g < 0.99, "glow " + below)
            verify(image.pixel(40, 200).r > 0.9, "rounded corner " + image.pixel(40, 200))
            button.shadowVisible = false
            image = grabbed()
            verify(Qt.colorEqual(image.pixel(100, 232), "#FFFFFF"), "no glow " + image.pixel(100, 232))
        }

        function test_iconsShowInOneColour() {
            const iconTool = createTemporaryObject(_iconTool, _root)
            const tool = createTemporaryObject(_tool, _root)
            tryCompare(iconTool.contentItem.children[0], "status", Image.Ready)
            tryCompare(tool.background.children[0].iconItem, "status", Image.Ready)
            const image = grabbed()
            // The plus sign's centre: the image's own green becomes the icon colour.
            const iconCentre = image.pixel(200 + 17, 300 + 17)
            verify(iconCentre.r > 0.9 && iconCentre.g < 0.15, "" + iconCentre)
            const toolCentre = image.pixel(300 + 24, 300 + 24)
            verify(toolCentre.b > 0.9 && toolCentre.g < 0.15, "" + toolCentre)
        }

        function test_windowShadow() {
            const window = createTemporaryObject(_window, _root)
            tryCompare(window, "visible", true)
            const panel = window.contentItem.children[0]
            tryCompare(panel, "scale", 1, 3000)
            Frames.drawn(_case, window.contentItem)
            let image = grabImage(window.contentItem)
            // Below the panel, in the margin: shadowed, then plain once the shadow is off.
            const shadow = image.pixel(100, 134)
            verify(shadow.r < 0.97, "shadow " + shadow)
            const border = image.pixel(100, 10)
            verify(Qt.colorEqual(border, ZMUIS.ZelmoraTheme.mainColor), "accent border " + border)
            window.shadowEnabled = false
            Frames.drawn(_case, window.contentItem)
            image = grabImage(window.contentItem)
            verify(Qt.colorEqual(image.pixel(100, 134), "#FFFFFF"), "no shadow " + image.pixel(100, 134))
        }
    }
}
