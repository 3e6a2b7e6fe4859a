import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import "Frames.js" as Frames

// What the effect layers draw, read back from the window: the panel's drop
// shadow and the icon's colour overlay.
Rectangle {
    id: _root

    width: 400
    height: 300
    color: "#FFFFFF"

    ZMUIC.ZelmoraElevatedPanel {
        id: _panel

        x: 60
        y: 40
        width: 120
        height: 80
        color: "#3360DC"
        radius: 10
        shadowColor: "#FF000000"
        shadowBlur: 0
        shadowVerticalOffset: 8
    }

    ZMUIC.ZelmoraIcon {
        id: _plain

        x: 250
        y: 40
        width: 42
        height: 42
        source: "qrc:/resources/icons/link_label_add_icon.svg"
    }

    ZMUIC.ZelmoraIcon {
        id: _red

        x: 250
        y: 120
        width: 42
        height: 42
        color: "#FF0000"
        source: "qrc:/resources/icons/link_label_add_icon.svg"
    }

    TestCase {
        id: _case

        name: "EffectPixels"
        when: windowShown

        function pixel(image, x, y) {
            return image.pixel(x, y)
        }

        function test_panelShadow() {
            _panel.shadowBlur = 0
            Frames.drawn(_case, _root)
            let image = grabImage(_root)
            // The surface itself, and a hard copy of it in the shadow colour 8 px lower.
            verify(Qt.colorEqual(image.pixel(120, 80), Qt.color("#3360DC")), "" + image.pixel(120, 80))
            verify(Qt.colorEqual(image.pixel(120, 124), Qt.color("#000000")), "" + image.pixel(120, 124))
            verify(Qt.colorEqual(image.pixel(120, 132), Qt.color("#FFFFFF")), "" + image.pixel(120, 132))

            _panel.shadowBlur = 12
            Frames.drawn(_case, _root)
            tryVerify(function() {
                image = grabImage(_root)
                const below = image.pixel(120, 126)
                return below.r < 0.99 && below.r > 0.0
            }, 2000, "a blurred shadow below the panel")
            verify(Qt.colorEqual(image.pixel(120, 80), Qt.color("#3360DC")), "" + image.pixel(120, 80))
            verify(image.pixel(120, 160).r > 0.99, "the shadow fades out")
        }

        function test_iconColours() {
            tryCompare(_plain.iconItem, "status", Image.Ready)
            tryCompare(_red.iconItem, "status", Image.Ready)
            Frames.drawn(_case, _root)
            const image = grabImage(_root)
            // The plus sign's centre: the image's own green, or solid red.
            const own = image.pixel(250 + 21, 40 + 21)
            verify(own.g > 0.5 && own.r < 0.3, "own colours: " + own)
            const red = image.pixel(250 + 21, 120 + 21)
            verify(red.r > 0.9 && red.g < 0.1 && red.b < 0.1, "tinted: " + red)
            // Outside the shape the background stays.
            verify(Qt.colorEqual(image.pixel(250 + 1, 120 + 1), Qt.color("#FFFFFF")), "" + image.pixel(250 + 1, 120 + 1))
        }
    }
}
