import QtQuick
import QtTest
import "qrc:/QML/Items"

// The buttons and the corner picker painted on a canvas: only the painted
// shape reacts, presses beside it are taken and reach nothing beneath, and
// the colour factor shades fills and labels as the pointer rests, hovers
// and presses (the fills read back from the painted canvas).
Item {
    id: _root

    width: 700
    height: 400

    // A mouse area beneath the button counts what falls through.
    Item {
        id: _stage

        property int pressesBeneath: 0

        x: 20
        y: 20
        width: 400
        height: 200

        MouseArea {
            anchors.fill: parent
            onPressed: _stage.pressesBeneath++
        }
    }

    Component {
        id: _highlightable

        ButtonHighlightable {
            text: "Go"
        }
    }

    Component {
        id: _togglable

        ButtonHighlightableTogglable {}
    }

    Component {
        id: _done

        ButtonDone {
            text: "Done"
        }
    }

    Component {
        id: _next

        ButtonNext {
            text: "Next"
        }
    }

    Component {
        id: _toggle

        ButtonToggle {
            textLeft: "On"
            textRight: "Off"
        }
    }

    Component {
        id: _picker

        Picker {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsPaintedButtons"
        when: windowShown

        // The pointer starts away from the buttons, so that each move to
        // them is a move.
        function init() {
            _stage.pressesBeneath = 0
            mouseMove(_root, 690, 390)
        }

        // A mouse area tells the pointer's entry before its position, so a
        // hover is an entry and a move.
        function hover(item, x, y) {
            mouseMove(item, x - 1, y)
            mouseMove(item, x, y)
        }

        function painted(component, width, height, properties) {
            const initial = properties || {}
            initial.width = width
            initial.height = height
            const button = createTemporaryObject(component, _stage, initial)
            const canvas = findChild(button, "canvas")
            tryVerify(function() { return !!canvas.ctx }, 5000, "the canvas painted")
            return button
        }

        // The painted colour at a point of an item, within a step of
        // rounding. Read from the whole window: a grab of the item alone
        // draws a canvas inside a moved parent shifted by that move.
        function verifyPixel(item, x, y, wanted) {
            const target = Qt.color(wanted)
            const at = item.mapToItem(_root, x, y)
            tryVerify(function() {
                const pixel = grabImage(_root).pixel(at.x, at.y)
                return Math.abs(pixel.r - target.r) <= 2 / 255 && Math.abs(pixel.g - target.g) <= 2 / 255
                        && Math.abs(pixel.b - target.b) <= 2 / 255
            }, 3000, "(" + x + ", " + y + ") painted " + wanted)
        }

        function test_pressBesideTheShape_data() {
            return [
                {tag: "highlightable", component: _highlightable, w: 200, h: 50, beside: [2, 2], inside: [100, 25], signalName: "clicked"},
                {tag: "togglable", component: _togglable, w: 200, h: 50, beside: [3, 46], inside: [100, 25], signalName: "clicked"},
                {tag: "done", component: _done, w: 200, h: 50, beside: [2, 2], inside: [100, 25], signalName: "clicked"},
                {tag: "next", component: _next, w: 200, h: 50, beside: [195, 5], inside: [100, 25], signalName: "clicked"},
                {tag: "next backward", component: _next, w: 200, h: 50, beside: [2, 2], inside: [100, 25], signalName: "clicked", backward: true},
                {tag: "toggle", component: _toggle, w: 200, h: 50, beside: [198, 48], inside: [150, 25], signalName: "clickedRight"},
                {tag: "picker", component: _picker, w: 200, h: 100, beside: [2, 97], inside: [50, 75], signalName: "clicked"}
            ]
        }

        function test_pressBesideTheShape(data) {
            const button = painted(data.component, data.w, data.h, data.backward ? {isBackward: true} : {})
            const spy = createTemporaryObject(_spy, _root, {target: button, signalName: data.signalName})
            hover(button, data.beside[0], data.beside[1])
            mouseClick(button, data.beside[0], data.beside[1])
            compare(spy.count, 0)
            compare(_stage.pressesBeneath, 0)
            if (data.tag === "picker")
                compare(button.activeButton, 0)
            if (data.tag === "toggle")
                verify(button.isLeftActive)
            hover(button, data.inside[0], data.inside[1])
            mouseClick(button, data.inside[0], data.inside[1])
            compare(spy.count, 1)
            compare(_stage.pressesBeneath, 0)
        }

        // A click before the first paint has no outline to land in.
        function test_neverPaintedNeverClicks_data() {
            return [
                {tag: "highlightable", component: _highlightable, signalName: "clicked"},
                {tag: "togglable", component: _togglable, signalName: "clicked"},
                {tag: "done", component: _done, signalName: "clicked"},
                {tag: "next", component: _next, signalName: "clicked"},
                {tag: "toggle", component: _toggle, signalName: "clickedLeft"},
                {tag: "picker", component: _picker, signalName: "clicked"}
            ]
        }

        function test_neverPaintedNeverClicks(data) {
            const button = createTemporaryObject(data.component, _stage, {width: 200, height: 100})
            const spy = createTemporaryObject(_spy, _root, {target: button, signalName: data.signalName})
            verify(!findChild(button, "canvas").ctx)
            mouseClick(button, 60, 50)
            compare(spy.count, 0)
            compare(_stage.pressesBeneath, 0)
            // Once painted the same click counts.
            tryVerify(function() { return !!findChild(button, "canvas").ctx })
            hover(button, 60, 50)
            mouseClick(button, 60, 50)
            compare(spy.count, 1)
        }

        // Rest, hover and pressed: both stops of the fill and the label.
        function test_colourFactors_data() {
            return [
                {tag: "done", component: _done, first: [40, 30], second: [260, 30],
                    rest: ["#6699cc", "#80b3e6", "#424242"], hover: ["#70a8e0", "#8cc4fc", "#494949"],
                    pressed: ["#5c8ab8", "#73a1cf", "#3c3c3c"]},
                {tag: "next", component: _next, first: [40, 30], second: [235, 30],
                    rest: ["#cfcfcf", "#bdbdbd", "#424242"], hover: ["#e3e3e3", "#d0d0d0", "#494949"],
                    pressed: ["#bababa", "#aaaaaa", "#3c3c3c"]},
                {tag: "highlightable", component: _highlightable, first: [70, 10], second: [250, 10],
                    rest: ["#b3b3b3", "#b3b3b3", "#424242"], hover: ["#a8e0a8", "#c4fcc4", "#494949"],
                    pressed: ["#8ab88a", "#a1cfa1", "#3c3c3c"]}
            ]
        }

        function test_colourFactors(data) {
            const button = painted(data.component, 300, 60)
            const title = findChild(button, "title")
            const check = function(look) {
                verifyPixel(button, data.first[0], data.first[1], look[0])
                verifyPixel(button, data.second[0], data.second[1], look[1])
                compare(title.color, Qt.color(look[2]))
            }
            check(data.rest)
            hover(button, 150, 30)
            check(data.hover)
            mousePress(button, 150, 30)
            check(data.pressed)
            mouseRelease(button, 150, 30)
            check(data.hover)
        }

        // Leaving always ends at rest: the factor returns to 1.0, except
        // that the highlightable label keeps the shade it had.
        function test_leavingEndsAtRest_data() {
            return [
                {tag: "done", component: _done, label: "#424242"},
                {tag: "next", component: _next, label: "#424242"},
                {tag: "highlightable", component: _highlightable, label: "#494949"},
                {tag: "togglable", component: _togglable, label: "#b3b3b3", alternate: true}
            ]
        }

        function test_leavingEndsAtRest(data) {
            const button = painted(data.component, 300, 60)
            if (data.alternate)
                button.isAlternate = true
            const title = findChild(button, "title")
            hover(button, 150, 30)
            mouseMove(_root, 650, 350)
            compare(title.color, Qt.color(data.label))
            if (data.tag === "highlightable") {
                verify(button.grayScale)
                verifyPixel(button, 250, 10, "#b3b3b3")
            }
        }

        // Pressed on the shape, dragged off it and released there.
        function test_dragOffTheShape_data() {
            return [
                {tag: "done", component: _done, factor: 1.0},
                {tag: "next", component: _next, factor: 1.0},
                {tag: "highlightable", component: _highlightable, factor: 0.9},
                {tag: "togglable", component: _togglable, factor: 1.0}
            ]
        }

        function test_dragOffTheShape(data) {
            const button = painted(data.component, 200, 50)
            const spy = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            hover(button, 100, 25)
            mousePress(button, 100, 25)
            hover(button, 3, 3)
            const factor = data.tag === "togglable" ? button.colorDiff : findChild(button, "mouseArea").colorDiff
            compare(factor, data.factor)
            if (data.tag === "highlightable")
                verify(button.grayScale)
            mouseRelease(button, 3, 3)
            compare(spy.count, 0)
        }

        function test_doneWithoutHover() {
            const button = painted(_done, 200, 50)
            button.hoverEnabled = false
            const title = findChild(button, "title")
            hover(button, 100, 25)
            compare(title.color, Qt.color("#424242"))
            verify(!button.containsMouse)
            mousePress(button, 100, 25)
            compare(title.color, Qt.color("#3c3c3c"))
            verify(button.containsMouse)
            mouseRelease(button, 100, 25)
            compare(title.color, Qt.color("#424242"))
        }

        // The label follows the chosen colour times the factor, clamped and opaque.
        function test_togglableLabel_data() {
            return [
                {tag: "basic rest", alternate: false, textColor: "white", move: false, colour: "#ffffff", text: "Enabled"},
                {tag: "basic pressed", alternate: false, textColor: "white", press: true, colour: "#e6e6e6", text: "Enabled"},
                {tag: "alternate rest", alternate: true, colour: "#b3b3b3", text: "Enabled"},
                {tag: "alternate hover", alternate: true, move: true, colour: "#c4c4c4", text: "Enabled"},
                {tag: "alternate pressed", alternate: true, press: true, colour: "#a1a1a1", alternateText: "Disabled", text: "Disabled"},
                {tag: "translucent text", alternate: false, textColor: "#80ff0000", colour: "#ff0000", text: "Enabled"}
            ]
        }

        function test_togglableLabel(data) {
            const button = painted(_togglable, 200, 50)
            const title = findChild(button, "title")
            const clicked = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            button.isAlternate = data.alternate
            if (data.textColor)
                button.textColor = data.textColor
            if (data.alternateText)
                button.alternateText = data.alternateText
            if (data.move || data.press)
                hover(button, 100, 25)
            if (data.press)
                mousePress(button, 100, 25)
            compare(title.color, Qt.color(data.colour))
            compare(title.text, data.text)
            if (data.press) {
                mouseRelease(button, 100, 25)
                compare(clicked.count, 1)
                // Only the owner switches it.
                compare(button.isAlternate, data.alternate)
            }
        }

        function test_togglableHoveredCoversTheCorners() {
            const button = painted(_togglable, 200, 50)
            hover(button, 3, 3)
            verify(button.hovered)
            compare(button.colorDiff, 1.0)
        }

        function test_toggleHalves_data() {
            return [
                {tag: "left", x: 50, signalName: "clickedLeft", left: true},
                {tag: "centre line", x: 100, signalName: "clickedRight", left: false},
                {tag: "right", x: 150, signalName: "clickedRight", left: false},
                {tag: "kept by the owner", x: 150, signalName: "clickedRight", left: true, prevent: true}
            ]
        }

        function test_toggleHalves(data) {
            const button = painted(_toggle, 200, 50)
            button.preventValueChange = !!data.prevent
            const spy = createTemporaryObject(_spy, _root, {target: button, signalName: data.signalName})
            let activeWhenHeard = null
            spy.target[data.signalName].connect(function() { activeWhenHeard = button.isLeftActive })
            hover(button, data.x, 25)
            mouseClick(button, data.x, 25)
            compare(spy.count, 1)
            // The signal comes before the change.
            compare(activeWhenHeard, true)
            compare(button.isLeftActive, data.left)
            // The active half filled green, the other grey.
            verifyPixel(button, 30, 25, data.left ? "#80b380" : "#8c8c8c")
            verifyPixel(button, 175, 25, data.left ? "#999999" : "#99cc99")
        }

        function test_pickerQuadrants_data() {
            return [
                {tag: "centre line, top", x: 0.5, y: 0.25, active: 1},
                {tag: "left, centre line", x: 0.25, y: 0.5, active: 2},
                {tag: "bottom right", x: 0.75, y: 0.75, active: 3},
                {tag: "top left", x: 0.25, y: 0.25, active: 0}
            ]
        }

        function test_pickerQuadrants(data) {
            const picker = painted(_picker, 200, 100)
            picker.activeButton = data.active === 0 ? 3 : 0
            const clicked = createTemporaryObject(_spy, _root, {target: picker, signalName: "clicked"})
            const area = findChild(picker, "mouseArea")
            hover(area, area.width * data.x, area.height * data.y)
            mouseClick(area, area.width * data.x, area.height * data.y)
            compare(picker.activeButton, data.active)
            compare(clicked.count, 1)
        }

        function test_pickerSameQuadrantAndOutsideWrites() {
            const picker = painted(_picker, 200, 100)
            const clicked = createTemporaryObject(_spy, _root, {target: picker, signalName: "clicked"})
            const changed = createTemporaryObject(_spy, _root, {target: picker, signalName: "activeButtonChanged"})
            hover(picker, 50, 25)
            mouseClick(picker, 50, 25)
            compare(clicked.count, 1)
            compare(changed.count, 0)
            // The chosen quadrant takes the blue gradient over the grey panel.
            verifyPixel(picker, 15, 40, "#6699cc")
            picker.activeButton = 3
            compare(clicked.count, 1)
            verifyPixel(picker, 15, 40, "#8c8c8c")
            verifyPixel(picker, 192, 62, "#80b3e6")
        }

        function test_pickerLabels() {
            const picker = createTemporaryObject(_picker, _stage, {width: 200, height: 100,
                                                     texts: ["A", "B", "C", "D", "E"]})
            const labels = []
            for (let i = 0; i < picker.children.length; ++i) {
                if (picker.children[i].text !== undefined)
                    labels.push(picker.children[i])
            }
            compare(labels.map(function(label) { return label.text }), ["A", "B", "C", "D", "E"])
            compare(labels.map(function(label) { return [label.x, label.y] }), [[0, 0], [100, 0], [0, 50], [100, 50], [0, 50]])
            compare(labels[0].width, 96)
            // Later resizing resizes the labels but keeps them in place.
            picker.width = 300
            compare(labels[1].width, 146)
            compare(labels[1].x, 100)
        }
    }
}
