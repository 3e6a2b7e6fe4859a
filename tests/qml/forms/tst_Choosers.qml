import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/QML/Items"
import "qrc:/QML/Choosers"
import "../display/Frames.js" as Frames

// The activatable image button and the choosers built on it: the button's
// pictures, margins, shades and caption; the text and password panels'
// keys, pictures and background clicks; the chooser popup's buttons built
// from its lists and the actions it runs; the application chooser's
// outcomes. The windows' real focus and pointer are in the display tests.
Item {
    id: _root

    width: 700
    height: 500

    // Counts the Return presses that reach past a panel.
    Item {
        id: _holder

        property int returns: 0

        x: 20
        y: 20
        width: 400
        height: 300

        Keys.onReturnPressed: returns++
    }

    Component {
        id: _button

        ButtonActivatable {
            width: 200
            height: 40
            text: "Go"
            color: "green"
        }
    }

    Rectangle {
        id: _blackStage

        x: 300
        y: 400
        width: 300
        height: 64
        color: "black"
    }

    Component {
        id: _bareButton

        ButtonActivatable {}
    }

    Component {
        id: _stringChooser

        StringChooser {
            x: 10
            y: 10
            visible: false
        }
    }

    Component {
        id: _passwordChooser

        StringChooserPassword {
            x: 10
            y: 10
            visible: false
        }
    }

    Component {
        id: _onBlack

        Rectangle {
            property alias source: _picture.source
            readonly property alias picture: _picture

            width: 256
            height: 256
            color: "black"

            Image {
                id: _picture

                anchors.fill: parent
            }
        }
    }

    Component {
        id: _chooser

        ChooserCommon {}
    }

    Component {
        id: _appChooser

        ApplicationChooserWindow {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "Choosers"
        when: windowShown

        // The chooser windows take the activation; the panels' cases need
        // the test's window active again.
        function init() {
            _holder.returns = 0
            _root.Window.window.requestActivate()
            tryVerify(function() { return _root.Window.window.active })
            mouseMove(_root, 690, 490)
        }

        // A window's content takes its size once the window system has
        // placed the shown window.
        function shown(window) {
            tryVerify(function() { return window.active && window.contentItem.width === window.width
                                   && window.contentItem.height === window.height }, 5000, "the window is shown and active")
        }

        function spy(target, signalName) {
            return createTemporaryObject(_spy, _root, {target: target, signalName: signalName})
        }

        // A mouse area tells the pointer's entry before its position.
        function hover(item, x, y) {
            mouseMove(item, x - 1, y)
            mouseMove(item, x, y)
        }

        function test_buttonPictures_data() {
            return ["red", "yellow", "green", "lightblue", "none"].map(function(name) { return {tag: name, color: name} })
        }

        // Each colour name picks its drawn bar, 300 by 64: opaque, lighter
        // above the gloss edge than below it, with only shadow around it
        // (drawn over black, the margin stays black).
        function test_buttonPictures(data) {
            const button = createTemporaryObject(_bareButton, _blackStage, {color: data.color})
            tryCompare(button, "status", Image.Ready)
            compare(String(button.source), "qrc:/resources/icons/ButtonActivable_" + data.color + ".png")
            compare(button.implicitWidth, 300)
            compare(button.implicitHeight, 64)
            Frames.drawn(_case, button)
            const picture = grabImage(_blackStage)
            const upper = picture.pixel(150, 16)
            const lower = picture.pixel(150, 44)
            verify(upper.r + upper.g + upper.b > lower.r + lower.g + lower.b, data.color)
            verify(lower.r + lower.g + lower.b > 0.6, data.color + " bar: " + lower)
            const margin = picture.pixel(1, 32)
            verify(margin.r + margin.g + margin.b < 0.1, data.color + " margin: " + margin)
        }

        function test_buttonUnknownColourDrawsNoPicture() {
            ignoreWarning(/ButtonActivable_purple\.png/)
            const button = createTemporaryObject(_button, _holder, {color: "purple"})
            tryCompare(button, "status", Image.Error)
            const clicked = spy(button, "clicked")
            mouseClick(button, 100, 20)
            compare(clicked.count, 1)
        }

        function test_buttonMargins_data() {
            return [
                {tag: "left margin", x: 4, y: 20, inside: false},
                {tag: "right margin", x: 195, y: 20, inside: false},
                {tag: "top margin", x: 100, y: 3, inside: false},
                {tag: "bottom margin", x: 100, y: 36, inside: false},
                {tag: "first column inside", x: 5, y: 20, inside: true},
                {tag: "last row inside", x: 100, y: 35, inside: true}
            ]
        }

        function test_buttonMargins(data) {
            const button = createTemporaryObject(_button, _holder)
            const clicked = spy(button, "clicked")
            hover(button, data.x, data.y)
            compare(button.hovered, data.inside)
            compare(findChild(button, "hoverShade").visible, data.inside)
            mouseClick(button, data.x, data.y)
            compare(clicked.count, data.inside ? 1 : 0)
        }

        function test_buttonShadesAndCaption() {
            const button = createTemporaryObject(_button, _holder)
            const clicked = spy(button, "clicked")
            const hoverShade = findChild(button, "hoverShade")
            const pressShade = findChild(button, "pressShade")
            const title = findChild(button, "title")
            compare(title.width, 196)
            compare(title.font.pixelSize, UI.fnt(14))
            compare(button.textColor, Qt.color("white"))
            hover(button, 100, 20)
            compare(button.mouseX, 100 - 5)
            compare(button.mouseY, 20 - 4)
            verify(hoverShade.visible && !pressShade.visible)
            compare(hoverShade.width, 192)
            compare(hoverShade.radius, 6)
            const rest = title.y
            mousePress(button, 100, 20)
            verify(pressShade.visible && !hoverShade.visible)
            compare(title.y, rest - 1)
            // Dragged out and let go there: no click, no shade, caption at rest.
            mouseMove(button, 100, 60)
            verify(!pressShade.visible && !hoverShade.visible)
            compare(title.y, rest)
            mouseRelease(button, 100, 60)
            compare(clicked.count, 0)
            // Only the left button clicks.
            mouseClick(button, 100, 20, Qt.RightButton)
            compare(clicked.count, 0)
            mouseClick(button, 100, 20)
            compare(clicked.count, 1)
        }

        function test_buttonCaptionSizeElideAndColourSwap() {
            const button = createTemporaryObject(_button, _holder, {pixelSize: 12})
            const title = findChild(button, "title")
            compare(title.font.pixelSize, 12)
            button.text = "A caption far too long to stand on a button two hundred pixels wide"
            verify(title.truncated)
            tryCompare(button, "status", Image.Ready)
            button.color = "red"
            compare(String(button.source), "qrc:/resources/icons/ButtonActivable_red.png")
            tryCompare(button, "status", Image.Ready)
            compare(findChild(button, "title"), title)
        }

        // The panels, shown by their holder.
        function shownPanel(component) {
            const panel = createTemporaryObject(component, _holder)
            panel.visible = true
            return panel
        }

        function test_textPanelLayout() {
            const panel = shownPanel(_stringChooser)
            const field = findChild(panel, "textInputName")
            const accept = findChild(panel, "buttonAccept")
            const decline = findChild(panel, "buttonDecline")
            compare(panel.echoMode, TextInput.Password)
            compare(field.height, 26)
            compare(field.width, 150)
            compare(field.pixelSize, UI.fnt(13))
            compare(accept.mapToItem(panel, 0, 0), Qt.point(30, 32))
            compare(decline.mapToItem(panel, 0, 0), Qt.point(90, 32))
            tryCompare(accept, "status", Image.Ready)
            tryCompare(decline, "status", Image.Ready)
            compare(accept.sourceSize, Qt.size(512, 512))
            panel.width = 160
            panel.height = 70
            compare(decline.mapToItem(panel, 0, 0), Qt.point(100, 32))
        }

        // The accept and decline pictures are white discs with their marks
        // cut out: drawn over black, the mark shows black.
        function test_acceptAndDeclinePictures_data() {
            return [
                {tag: "accept", source: "qrc:/resources/icons/ok-512.png", mark: [111, 170]},
                {tag: "decline", source: "qrc:/resources/icons/cancel-512.png", mark: [128, 128]}
            ]
        }

        function test_acceptAndDeclinePictures(data) {
            const board = createTemporaryObject(_onBlack, _root, {source: data.source})
            tryCompare(board.picture, "status", Image.Ready)
            compare(board.picture.sourceSize, Qt.size(512, 512))
            Frames.drawn(_case, board)
            const image = grabImage(board)
            const disc = image.pixel(128, 12)
            verify(disc.r > 0.95 && disc.g > 0.95 && disc.b > 0.95, "white disc: " + disc)
            const mark = image.pixel(data.mark[0], data.mark[1])
            verify(mark.r < 0.05 && mark.g < 0.05 && mark.b < 0.05, "cut-out mark: " + mark)
            const corner = image.pixel(2, 2)
            verify(corner.r < 0.05, "transparent corner: " + corner)
        }

        function test_passwordPanelLayout() {
            const panel = shownPanel(_passwordChooser)
            compare(panel.height, 94)
            const second = findChild(panel, "textInputNameConf")
            compare(second.mapToItem(panel, 0, 0), Qt.point(0, 32))
            compare(findChild(panel, "buttonAccept").mapToItem(panel, 0, 0), Qt.point(30, 64))
            compare(findChild(panel, "buttonDecline").mapToItem(panel, 0, 0), Qt.point(90, 64))
            panel.echoMode = TextInput.Normal
            compare(second.echoMode, TextInput.Normal)
            panel.height = 120
            compare(panel.height, 120)
        }

        function test_panelKeys_data() {
            return [
                {tag: "text panel", component: _stringChooser, order: ["textInputName", "buttonAccept", "buttonDecline"]},
                {tag: "password panel", component: _passwordChooser,
                    order: ["textInputName", "textInputNameConf", "buttonAccept", "buttonDecline"]}
            ]
        }

        // Return and Escape in every element, Tab around the whole order;
        // Return in a field reaches the holder, nothing else does.
        function test_panelKeys(data) {
            const panel = shownPanel(data.component)
            const accepted = spy(panel, "accept")
            const declined = spy(panel, "decline")
            const first = findChild(panel, "textInputName")
            verify(first.children[1].activeFocus, "showing puts the focus into the first field")
            keyClick("a")
            compare(panel.value, "a")
            const count = data.order.length
            for (let i = 0; i < count; ++i) {
                const name = data.order[i]
                const element = findChild(panel, name)
                const focusItem = name.indexOf("button") === 0 ? element : element.children[1]
                verify(focusItem.activeFocus, name + " has the focus")
                const returnsBefore = _holder.returns
                const acceptsBefore = accepted.count
                const declinesBefore = declined.count
                keyClick(Qt.Key_Return)
                if (name === "buttonDecline") {
                    compare(declined.count, declinesBefore + 1, name)
                    compare(accepted.count, acceptsBefore, name)
                } else {
                    compare(accepted.count, acceptsBefore + 1, name)
                }
                compare(_holder.returns, returnsBefore + (name.indexOf("textInput") === 0 ? 1 : 0), name)
                keyClick(Qt.Key_Escape)
                compare(declined.count, declinesBefore + 1 + (name === "buttonDecline" ? 1 : 0), name)
                keyClick(Qt.Key_Tab)
            }
            verify(first.children[1].activeFocus, "Tab came back to the first field")
            compare(_holder.returns, count - 2)
        }

        function test_panelBackgroundClicks_data() {
            return [
                {tag: "text: field's height passes on", component: _stringChooser, x: 75, y: 26, declines: false},
                {tag: "text: a pixel lower declines", component: _stringChooser, x: 75, y: 27, declines: true},
                {tag: "text: between the pictures", component: _stringChooser, x: 75, y: 47, declines: true},
                {tag: "text: strip below them", component: _stringChooser, x: 20, y: 70, declines: true},
                {tag: "text: a picture's corner is the picture's", component: _stringChooser, x: 31, y: 33, declines: false},
                {tag: "password: first field's rim", component: _passwordChooser, x: 2, y: 13, declines: false},
                {tag: "password: y 26", component: _passwordChooser, x: 75, y: 26, declines: false},
                {tag: "password: gap between the fields", component: _passwordChooser, x: 75, y: 29, declines: true},
                {tag: "password: second field's rim", component: _passwordChooser, x: 2, y: 45, declines: true}
            ]
        }

        function test_panelBackgroundClicks(data) {
            const panel = shownPanel(data.component)
            const accepted = spy(panel, "accept")
            const declined = spy(panel, "decline")
            mouseClick(panel, data.x, data.y)
            compare(declined.count, data.declines ? 1 : 0)
            compare(accepted.count, 0)
        }

        function test_panelPicturesClick() {
            const panel = shownPanel(_stringChooser)
            const accepted = spy(panel, "accept")
            const declined = spy(panel, "decline")
            mouseClick(findChild(panel, "buttonAccept"))
            compare(accepted.count, 1)
            compare(panel.value, "")
            mouseClick(findChild(panel, "buttonDecline"))
            compare(declined.count, 1)
        }

        function test_panelShownAgainKeepsText() {
            const panel = shownPanel(_stringChooser)
            keyClick("x")
            _holder.forceActiveFocus()
            panel.visible = false
            panel.visible = true
            verify(findChild(panel, "textInputName").children[1].activeFocus)
            compare(panel.value, "x")
        }

        // The popup's buttons: one per entry of the shortest list, 31 px
        // apart, the window as tall as 36 px per button.
        function test_chooserBuildsButtons_data() {
            return [
                {tag: "three", names: ["A", "B", "C"], colors: ["red", "green", "yellow"], actions: 3, built: 3},
                {tag: "fewer colours", names: ["A", "B", "C"], colors: ["red"], actions: 3, built: 1},
                {tag: "fewer actions", names: ["A", "B"], colors: ["red", "green"], actions: 1, built: 1},
                {tag: "none", names: [], colors: [], actions: 0, built: 0}
            ]
        }

        function test_chooserBuildsButtons(data) {
            const chooser = createTemporaryObject(_chooser, _root)
            const actions = []
            for (let i = 0; i < data.actions; ++i)
                actions.push(function() {})
            chooser.actions = actions
            chooser.names = data.names
            chooser.colors = data.colors
            const frame = findChild(chooser.contentItem, "backgroudFrame")
            compare(frame.buttons.length, data.built)
            compare(chooser.height, Math.max(1, data.built * 36))
            compare(chooser.isAlters, actions.map(function() { return false }))
            for (let i = 0; i < data.built; ++i) {
                const button = frame.buttons[i]
                compare(button.y, i * 31)
                compare(button.height, 35)
                compare(button.width, 300)
                compare(button.text, data.names[i])
                compare(button.color, data.colors[i])
                compare(button.pixelSize, 12)
            }
        }

        // Names and colours first, actions last: built all the same; a change
        // of the actions builds twice.
        function test_chooserListsInAnyOrder() {
            const chooser = createTemporaryObject(_chooser, _root)
            const frame = findChild(chooser.contentItem, "backgroudFrame")
            chooser.names = ["A", "B"]
            chooser.colors = ["red", "green"]
            compare(frame.buttons.length, 0)
            const rebuilt = spy(frame, "buttonsChanged")
            chooser.actions = [function() {}, function() {}]
            compare(frame.buttons.length, 2)
            compare(rebuilt.count, 4)
            compare(chooser.alterActions.length, 2)
            compare(chooser.alterNames, ["A", "B"])
            compare(chooser.alterColors, ["red", "green"])
        }

        function test_chooserClickHidesThenRuns() {
            const chooser = createTemporaryObject(_chooser, _root)
            let seen = []
            chooser.names = ["Stop", "Pause"]
            chooser.colors = ["red", "yellow"]
            chooser.actions = [function() { seen.push("stop " + chooser.visible) }, function() { seen.push("pause " + chooser.visible) }]
            chooser.animationDuration = 0
            chooser.animationShow(Qt.point(40, 60))
            shown(chooser)
            compare(chooser.x, 40)
            compare(chooser.y, 60)
            const frame = findChild(chooser.contentItem, "backgroudFrame")
            tryCompare(frame, "height", 72)
            tryCompare(frame, "opacity", 1)
            mouseClick(frame.buttons[1], 150, 20)
            compare(seen, ["pause false"])
            verify(!chooser.visible)
            // Shown again: the same buttons, the animation from the top.
            chooser.animationDuration = 1000
            chooser.animationShow(Qt.point(40, 60))
            compare(frame.height, 15)
            compare(frame.opacity, 0)
            compare(frame.buttons.length, 2)
        }

        function test_chooserClicksBesideTheButtons_data() {
            return [
                {tag: "a button's margin", x: 2, y: 15},
                {tag: "the strip below the last button", x: 150, y: 70}
            ]
        }

        function test_chooserClicksBesideTheButtons(data) {
            const chooser = createTemporaryObject(_chooser, _root, {animationDuration: 0})
            let runs = 0
            chooser.names = ["A", "B"]
            chooser.colors = ["red", "green"]
            chooser.actions = [function() { runs++ }, function() { runs++ }]
            chooser.animationShow(Qt.point(40, 60))
            shown(chooser)
            const frame = findChild(chooser.contentItem, "backgroudFrame")
            tryCompare(frame, "height", 72)
            mouseMove(chooser.contentItem, data.x, data.y)
            mouseClick(chooser.contentItem, data.x, data.y)
            verify(!chooser.visible)
            compare(runs, 0)
        }

        function test_chooserActionThatIsNoFunction() {
            const chooser = createTemporaryObject(_chooser, _root, {animationDuration: 0})
            chooser.names = ["A"]
            chooser.colors = ["red"]
            chooser.actions = ["not a function"]
            chooser.animationShow(Qt.point(40, 60))
            shown(chooser)
            const frame = findChild(chooser.contentItem, "backgroudFrame")
            ignoreWarning(/TypeError/)
            mouseClick(frame.buttons[0], 150, 20)
            verify(!chooser.visible)
        }

        function shownAppChooser() {
            const chooser = createTemporaryObject(_appChooser, _root)
            chooser.animationShow(Qt.point(30, 40))
            shown(chooser)
            return chooser
        }

        // Four buttons 31 px apart, 36 px high, each over the one before.
        function test_appChooserButtons() {
            const chooser = shownAppChooser()
            const names = ["buttonAddExecutable", "buttonAddProcessName", "buttonAddWindowName", "buttonAddApplicationName"]
            const colors = ["red", "green", "yellow", "lightblue"]
            for (let i = 0; i < 4; ++i) {
                const button = findChild(chooser.contentItem, names[i])
                compare(button.mapToItem(chooser.contentItem, 0, 0).y, 31 * i, names[i])
                compare(button.height, 36)
                compare(button.width, 325)
                compare(button.color, colors[i])
            }
            const textStep = findChild(chooser.contentItem, "stringChooser")
            compare(Qt.point(textStep.x, textStep.y), Qt.point(82.5, 37))
            compare(textStep.echoMode, TextInput.Normal)
        }

        function test_appChooserTypedTargets_data() {
            return [
                {tag: "process name", button: "buttonAddProcessName", kind: "Process Name", placeholder: "Enter Process Name", typed: "firefox"},
                {tag: "window title", button: "buttonAddWindowName", kind: "Window Title", placeholder: "Enter Window Title", typed: "News - Reader"},
                {tag: "application name", button: "buttonAddApplicationName", kind: "Application Name", placeholder: "Enter Application Name", typed: "Game"},
                {tag: "blanks only", button: "buttonAddProcessName", kind: "Process Name", placeholder: "Enter Process Name", typed: "   "}
            ]
        }

        function test_appChooserTypedTargets(data) {
            const chooser = shownAppChooser()
            const accepted = spy(chooser, "accept")
            const declined = spy(chooser, "decline")
            const textStep = findChild(chooser.contentItem, "stringChooser")
            textStep.value = "left over"
            mouseClick(findChild(chooser.contentItem, data.button), 150, 18)
            verify(textStep.visible)
            verify(!findChild(chooser.contentItem, "backgroudFrame").visible)
            compare(textStep.value, "")
            compare(textStep.text, data.placeholder)
            compare(textStep.chooserType, data.kind)
            for (const character of data.typed)
                keyClick(character)
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(accepted.signalArguments[0][0], data.kind)
            compare(accepted.signalArguments[0][1], data.typed)
            verify(!chooser.visible)
            verify(!textStep.visible)
            // The window hidden by its outcome hears its focus go: nothing more.
            wait(50)
            compare(declined.count, 0)
            // The next showing starts at the buttons.
            chooser.animationShow(Qt.point(30, 40))
            verify(findChild(chooser.contentItem, "backgroudFrame").visible)
        }

        function test_appChooserEndings_data() {
            return [
                {tag: "empty text accepted", end: "emptyAccept", declines: 1},
                {tag: "cancel in the text step", end: "cancel", declines: 0},
                {tag: "click beside the buttons", end: "beside", declines: 1},
                {tag: "click in the strip between two buttons' areas", end: "between", declines: 1},
                {tag: "click below the last button", end: "below", declines: 1}
            ]
        }

        function test_appChooserEndings(data) {
            const chooser = shownAppChooser()
            const accepted = spy(chooser, "accept")
            const declined = spy(chooser, "decline")
            const content = chooser.contentItem
            if (data.end === "emptyAccept" || data.end === "cancel") {
                mouseClick(findChild(content, "buttonAddWindowName"), 150, 18)
                keyClick(data.end === "cancel" ? Qt.Key_Escape : Qt.Key_Return)
            } else {
                const points = {beside: [2, 15], between: [150, 33], below: [150, 135]}
                const at = points[data.end]
                mouseMove(content, at[0], at[1])
                mouseClick(content, at[0], at[1])
            }
            verify(!chooser.visible)
            wait(50)
            compare(accepted.count, 0)
            compare(declined.count, data.declines)
        }

        function test_appChooserExecutable() {
            const chooser = shownAppChooser()
            const opened = spy(chooser, "openFileDialog")
            const declined = spy(chooser, "decline")
            mouseClick(findChild(chooser.contentItem, "buttonAddExecutable"), 150, 18)
            compare(opened.count, 1)
            verify(chooser.visible)
            verify(findChild(chooser.contentItem, "backgroudFrame").visible)
            compare(declined.count, 0)
        }

        // Shown again while typing: the buttons under the still-open text step.
        function test_appChooserShownDuringTextStep() {
            const chooser = shownAppChooser()
            const textStep = findChild(chooser.contentItem, "stringChooser")
            mouseClick(findChild(chooser.contentItem, "buttonAddProcessName"), 150, 18)
            chooser.animationShow(Qt.point(30, 40))
            verify(findChild(chooser.contentItem, "backgroudFrame").visible)
            verify(textStep.visible)
        }
    }
}
