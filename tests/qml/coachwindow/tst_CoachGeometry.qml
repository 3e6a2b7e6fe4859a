import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QML/MainForm" as MainForm

// The coach window's place and size: the stored record is applied when it
// keeps the minimum size and overlaps the screen, saved 500 ms after the last
// move or resize while the window is shown and never while it is hidden;
// and its icon, the program's with the coach symbol over its corner.
TestCase {
    id: _case

    name: "CoachGeometry"
    when: windowShown

    Component {
        id: _coachWindow

        MainForm.AICoachWindow {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    function createWindow(stored) {
        anonymousUploader.saveSetting("windowGeometry", stored)
        const window = createTemporaryObject(_coachWindow, _case)
        verify(window)
        return window
    }

    function stored() {
        return anonymousUploader.loadSetting("windowGeometry", "")
    }

    function init() {
        anonymousUploader.saveSetting("windowGeometry", "")
    }

    function test_restore_data() {
        const w = Screen.width
        const h = Screen.height
        return [
            {tag: "nothing stored", stored: "", applied: null},
            {tag: "smaller than the minimum", stored: "100,100,500,400", applied: null},
            {tag: "three fields", stored: "100,100,750", applied: null},
            {tag: "a field starting with a letter", stored: "100,y100,750,600", applied: null},
            {tag: "x -800 at width 750", stored: "-800,100,750,600", applied: null},
            {tag: "x -700 at width 750", stored: "-700,100,750,600", applied: [-700, 100, 750, 600]},
            {tag: "a size beyond the screen", stored: "10,20," + (w + 500) + "," + (h + 400),
             applied: [10, 20, w + 500, h + 400]},
            {tag: "right of the screen", stored: w + ",100,750,600", applied: null},
            {tag: "below the screen", stored: "100," + h + ",750,600", applied: null},
            {tag: "numbers read from the leading digits", stored: " 120px,+80,750.9,600 ", applied: [120, 80, 750, 600]}
        ]
    }

    function test_restore(data) {
        const window = createWindow(data.stored)
        if (data.applied) {
            compare([window.x, window.y, window.width, window.height], data.applied)
        } else {
            compare(window.width, 750)
            compare(window.height, Math.floor(Math.max(450, Math.min(0.8 * Screen.height, 900))))
            verify(window.x !== -800)
        }
        compare(window.minimumWidth, 550)
        compare(window.minimumHeight, 450)
        // The hidden window's moves and resizes of the restore wrote nothing back.
        coachRig.advanceSteady(1000)
        compare(stored(), data.stored)
    }

    // The window system reports a move or a resize after the event loop has run.
    function change(window, property, value) {
        const spy = createTemporaryObject(_spy, _case, {target: window, signalName: property + "Changed"})
        window[property] = value
        tryVerify(() => spy.count > 0)
    }

    function test_savedOncePausedWhileShown() {
        const window = createWindow("")
        window.show()
        waitForRendering(window.contentItem)
        // Whatever the platform made of the first show is saved first.
        coachRig.advanceSteady(600)
        anonymousUploader.saveSetting("windowGeometry", "")

        change(window, "x", 30)
        coachRig.advanceSteady(300)
        change(window, "y", 40)
        coachRig.advanceSteady(300)
        compare(stored(), "", "a move restarts the pause")
        change(window, "width", 820)
        change(window, "height", 610)
        coachRig.advanceSteady(499)
        compare(stored(), "")
        coachRig.advanceSteady(1)
        compare(stored(), "30,40,820,610")
    }

    function test_iconIsTheProgramsWithTheCoachSymbol() {
        const icon = coachRig.iconOf(createWindow(""))
        compare(icon.sizes, [16, 24, 32, 48, 64, 128, 256])
        verify(Qt.colorEqual(icon.upperLeft, icon.baseUpperLeft), "the program icon stays in the upper left")
        verify(icon.upperLeft.a > 0, "the program icon is there")
        verify(Qt.colorEqual(icon.lowerRight, "#7C5CE0"), "the coach symbol lies in the lower right: " + icon.lowerRight)
    }
}
