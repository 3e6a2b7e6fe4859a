import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"
import "qrc:/QML/MainForm"
import "../display/Frames.js" as Frames

// The settings page's frame on the real controllers: the inner tab bar as
// the login state changes, one column per tab scrolled to the top, the
// restart warning's action, and the guarded switch with its settings row.
Item {
    id: _root

    width: 1000
    height: 700

    // The page as the program shows it: in the main form, which fades it
    // in and parents its dialogs.
    Component {
        id: _form

        MainForm {
            id: mainForm

            anchors.fill: parent
        }
    }

    QtObject {
        id: _model

        property bool value: false
        property bool onAllowed: true
        property bool offAllowed: true
        property bool moves: true
        property var calls: []
    }

    Component {
        id: _switch

        SettingsCheckBox {
            x: 20
            y: 20
            checked: _model.value
            switchOnCondition: function() { return _model.onAllowed }
            switchOffCondition: function() { return _model.offAllowed }
            doSwitch: function(target) {
                _model.calls = _model.calls.concat([target])
                if (_model.moves)
                    _model.value = target
                return _model.moves
            }
        }
    }

    Component {
        id: _settingSwitch

        SettingsCheckBox {
            x: 20
            y: 20
            checked: controllerSettings.cacheWebsites
            doSwitch: function(target) {
                _model.calls = _model.calls.concat([target])
                controllerSettings.cacheWebsites = target
                return true
            }
        }
    }

    Component {
        id: _row

        SettingsRowItem {
            text: "Block Browser If Renamed <i>(Caution!)</i>"
        }
    }

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case
        name: "SettingsPage"
        when: windowShown

        readonly property var cloud: windowControllerMain.controllerParseServer

        function init() {
            cloud.loggedIn = -1
            controllerTabs.currentTab = qsTr("Settings")
            _model.value = false
            _model.onAllowed = true
            _model.offAllowed = true
            _model.moves = true
            _model.calls = []
            _errors.clear()
        }

        function cleanup() {
            animationClock.release()
            cloud.loggedIn = -1
        }

        // A new form's settings page, shown as the current tab; the form goes
        // after the test.
        function newPage() {
            return shownPage(createTemporaryObject(_form, _root))
        }

        // The form starts on its first tab; the page fades in over 300 ms.
        function shownPage(form) {
            const page = findChild(form, "settingsTab")
            controllerTabs.currentTab = qsTr("Settings")
            Frames.transitioned(_case, page, "opacity", 1, 300)
            return page
        }

        function titles(bar) {
            const list = []
            for (let i = 0; i < bar.count; ++i)
                list.push(bar.itemAt(i).text)
            return list
        }

        function visibleColumns(page) {
            const names = ["generalSettingsTab", "browserSettingsTab", "blockSettingsTab", "notificationSettingsTab",
                           "accountabilitySettingsTab", "synchronizationSettingsTab"]
            return names.filter(function(name) { return findChild(page, name).visible })
        }

        // The first item below `item` that shows `text`.
        function byText(item, text) {
            if (!item)
                return null
            if (item.text === text && item.clicked !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = byText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_tabBarFollowsTheLogin_data() {
            const four = ["General", "Browsers", "System", "Notification"]
            return [
                {tag: "logged out", state: -1, tabs: four.concat(["Sync"]), fifth: "synchronizationSettingsTab"},
                {tag: "guest", state: 0, tabs: four.concat(["Sync"]), fifth: "synchronizationSettingsTab"},
                {tag: "logged in", state: 1, tabs: four.concat(["Accountability"]), fifth: "accountabilitySettingsTab"}
            ]
        }

        // Every change of the login state rebuilds the bar; the fifth tab
        // selected before stays selected and shows the new tab's column.
        function test_tabBarFollowsTheLogin(data) {
            const page = newPage()
            const bar = findChild(page, "settingsTabBar")
            compare(titles(bar), ["General", "Browsers", "System", "Notification", "Sync"])
            compare(bar.currentIndex, 0)
            page.openTab(4)
            compare(visibleColumns(page), ["synchronizationSettingsTab"])
            cloud.loggedIn = data.state
            compare(titles(bar), data.tabs)
            compare(bar.currentIndex, 4)
            compare(visibleColumns(page), [data.fifth])
            cloud.loggedIn = -1
            compare(titles(bar), ["General", "Browsers", "System", "Notification", "Sync"])
            compare(visibleColumns(page), ["synchronizationSettingsTab"])
        }

        function test_eachTabShowsItsColumnFromTheTop_data() {
            return [
                {tag: "General", index: 0, column: "generalSettingsTab"},
                {tag: "Browsers", index: 1, column: "browserSettingsTab"},
                {tag: "System", index: 2, column: "blockSettingsTab"},
                {tag: "Notification", index: 3, column: "notificationSettingsTab"},
                {tag: "Sync", index: 4, column: "synchronizationSettingsTab"}
            ]
        }

        function test_eachTabShowsItsColumnFromTheTop(data) {
            const page = newPage()
            const bar = findChild(page, "settingsTabBar")
            const flickable = findChild(page, "settingsFlickable")
            compare(flickable.contentHeight, 1600)
            // Chosen by a click on its button, from a page scrolled down.
            page.openTab(data.index === 0 ? 1 : 0)
            flickable.contentY = 400
            verify(waitForItemPolished(bar.contentItem))
            mouseClick(bar.itemAt(data.index))
            compare(bar.currentIndex, data.index)
            compare(flickable.contentY, 0)
            compare(visibleColumns(page), [data.column])
        }

        // Stored seconds, shown as minutes.
        function test_completionLoadsTheIntervals() {
            const saved = [controllerSettings.notificationsSeparator, controllerSettings.notificationsSeparatorAbove,
                           controllerSettings.notificationsSeparatorBelow]
            controllerSettings.notificationsSeparator = 900
            controllerSettings.notificationsSeparatorAbove = 3600
            controllerSettings.notificationsSeparatorBelow = 120
            const page = newPage()
            const tab = findChild(page, "notificationSettingsTab")
            compare(tab.separatorThreshold, 15)
            compare(tab.separatorAbove, 60)
            compare(tab.separatorBelow, 2)
            compare(page.tabName, "Settings")
            controllerSettings.notificationsSeparator = saved[0]
            controllerSettings.notificationsSeparatorAbove = saved[1]
            controllerSettings.notificationsSeparatorBelow = saved[2]
        }

        function test_warningRunsOnlyTheLastActionOnce_data() {
            return [
                {tag: "OK", answer: "OK", runs: 1},
                {tag: "Cancel", answer: "Cancel", runs: 0},
                {tag: "Escape", answer: "Escape", runs: 0}
            ]
        }

        function test_warningRunsOnlyTheLastActionOnce(data) {
            const form = createTemporaryObject(_form, _root)
            const page = shownPage(form)
            const dialog = findChild(page, "warnDlg")
            compare(dialog.parent, form)
            compare(dialog.title, "Warning")
            let first = 0
            let last = 0
            dialog.onAcceptedAction = function() { ++first }
            dialog.open()
            dialog.onAcceptedAction = function() { ++last }
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            if (data.answer === "Escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(byText(dialog.footer, data.answer))
            Frames.transitioned(_case, dialog, "visible", false, 100)
            compare(first, 0)
            compare(last, data.runs)
            compare(dialog.onAcceptedAction, null)
            // Confirmed again with no new action: nothing runs.
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            mouseClick(byText(dialog.footer, "OK"))
            Frames.transitioned(_case, dialog, "visible", false, 100)
            compare(first, 0)
            compare(last, data.runs)
        }

        function test_switchNextState_data() {
            return [
                {tag: "on, may go off", from: true, offAllowed: true, moves: true, to: false, calls: [false], error: ""},
                {tag: "on, doSwitch refuses", from: true, offAllowed: true, moves: false, to: true, calls: [false], error: ""},
                {tag: "on, may not go off", from: true, offAllowed: false, moves: true, to: true, calls: [],
                 error: "Cannot disable this setting while any plan is enabled!"},
                {tag: "off, may go on", from: false, onAllowed: true, moves: true, to: true, calls: [true], error: ""},
                {tag: "off, doSwitch refuses", from: false, onAllowed: true, moves: false, to: false, calls: [true], error: ""},
                {tag: "off, may not go on", from: false, onAllowed: false, moves: true, to: false, calls: [],
                 error: "Cannot disable this setting while any plan is enabled!"},
                {tag: "own warning", from: true, offAllowed: false, moves: true, to: true, calls: [],
                 warning: "Stop the running plans first", error: "Stop the running plans first"},
                {tag: "plain toggle, on", from: true, plain: true, to: false, calls: [], error: ""},
                {tag: "plain toggle, off", from: false, plain: true, onAllowed: false, to: true, calls: [], error: ""}
            ]
        }

        // A click asks only the condition of its direction, and doSwitch only
        // when that allows the move.
        function test_switchNextState(data) {
            _model.value = data.from
            // The condition of the other direction would refuse: it must not be asked.
            _model.onAllowed = data.onAllowed !== undefined ? data.onAllowed : false
            _model.offAllowed = data.offAllowed !== undefined ? data.offAllowed : false
            _model.moves = data.moves !== false
            const box = createTemporaryObject(_switch, _root, {newLogic: data.plain !== true})
            if (data.warning)
                box.warning = data.warning
            compare(box.width, 40)
            compare(box.height, 20)
            mouseClick(box)
            compare(box.checked, data.to)
            compare(_model.calls, data.calls)
            compare(_errors.count, data.error === "" ? 0 : 1)
            if (data.error !== "")
                compare(_errors.signalArguments[0][0], data.error)
        }

        function test_switchFollowsItsSettingWithoutDoSwitch() {
            const saved = controllerSettings.cacheWebsites
            controllerSettings.cacheWebsites = false
            const box = createTemporaryObject(_settingSwitch, _root)
            verify(!box.checked)
            controllerSettings.cacheWebsites = true
            verify(box.checked)
            compare(box.state, "on")
            controllerSettings.cacheWebsites = false
            verify(!box.checked)
            compare(_model.calls, [])
            // A click still writes it, and the binding holds afterwards.
            mouseClick(box)
            verify(controllerSettings.cacheWebsites)
            compare(_model.calls, [true])
            controllerSettings.cacheWebsites = false
            verify(!box.checked)
            controllerSettings.cacheWebsites = saved
        }

        function test_settingsRow() {
            const row = createTemporaryObject(_row, _root)
            const label = row.children[0]
            compare(row.height, 40)
            compare(row.width, _root.width)
            compare(label.x, 20)
            fuzzyCompare(label.y + label.height / 2, 20, 0.5)
            compare(label.font.pixelSize, UI.fnt(14))
            compare(label.color, Qt.color(ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor))
            compare(label.textFormat, Text.RichText)
            // The markup is rendered, not shown.
            const plain = createTemporaryQmlObject("import QtQuick; Text { textFormat: Text.PlainText }", _root)
            plain.font = label.font
            plain.text = label.text
            verify(label.implicitWidth < plain.implicitWidth - 20)
        }
    }
}
