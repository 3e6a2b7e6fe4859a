import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The sliding switch, the wizard switch that asks its owner (conditions,
// the model change, refusals with their message) and the settings row.
Item {
    id: _root

    width: 600
    height: 400

    Component {
        id: _switch

        CustomCheckBox {
            x: 20
            y: 20
        }
    }

    // A model flag as the rule page binds it.
    QtObject {
        id: _model

        property bool blockComputer: false
        property bool mayChange: true
        property bool switchWorks: true
        property int doSwitchCalls: 0
    }

    Component {
        id: _wizardSwitch

        WizardCheckBox {
            x: 20
            y: 80
            checked: _model.blockComputer
            switchOnCondition: function() { return _model.mayChange }
            switchOffCondition: function() { return _model.mayChange }
            doSwitch: function(value) {
                ++_model.doSwitchCalls
                if (!_model.switchWorks)
                    return false
                _model.blockComputer = value
                return true
            }
        }
    }

    Component {
        id: _row

        WizardSettingsRowItem {
            y: 200
            text: "Block the whole computer"
            description: "Instead of chosen applications and websites"
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsSwitches"
        when: windowShown

        function init() {
            _model.blockComputer = false
            _model.mayChange = true
            _model.switchWorks = true
            _model.doSwitchCalls = 0
        }

        function test_switchSlides() {
            const box = createTemporaryObject(_switch, _root)
            const handle = box.indicator
            compare(handle.width, 26)
            compare(handle.height, 26)
            compare(handle.x, 2)
            compare(box.opacity, 0.5)
            compare(box.background.color, Qt.color("#656878"))
            mouseClick(box)
            verify(box.checked)
            compare(box.state, "on")
            tryVerify(function() { return handle.x > 2 && handle.x < 34 })
            tryCompare(handle, "x", 34)
            compare(box.opacity, 1.0)
            compare(box.background.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            // The owner's change slides it too.
            box.checked = false
            compare(box.state, "off")
            tryCompare(handle, "x", 2)
        }

        function test_wizardSwitchCarriesOutTheChange() {
            const box = createTemporaryObject(_wizardSwitch, _root)
            const errors = createTemporaryObject(_spy, _root, {target: windowControllerMain, signalName: "showError"})
            compare(box.width, 40)
            compare(box.indicator.width, 16)
            mouseClick(box)
            verify(_model.blockComputer)
            verify(box.checked)
            mouseClick(box)
            verify(!_model.blockComputer)
            verify(!box.checked)
            compare(_model.doSwitchCalls, 2)
            compare(errors.count, 0)
        }

        function test_failedSwitchStays() {
            const box = createTemporaryObject(_wizardSwitch, _root)
            const errors = createTemporaryObject(_spy, _root, {target: windowControllerMain, signalName: "showError"})
            _model.switchWorks = false
            mouseClick(box)
            verify(!box.checked)
            compare(box.indicator.x, 2)
            compare(errors.count, 0)
            compare(_model.doSwitchCalls, 1)
        }

        function test_refusals_data() {
            return [
                {tag: "turning on", from: false, text: "Cannot enable this setting while any plan is enabled!"},
                {tag: "turning off", from: true, text: "Cannot disable this setting while any plan is enabled!"}
            ]
        }

        function test_refusals(data) {
            _model.blockComputer = data.from
            const box = createTemporaryObject(_wizardSwitch, _root)
            const errors = createTemporaryObject(_spy, _root, {target: windowControllerMain, signalName: "showError"})
            _model.mayChange = false
            mouseClick(box)
            compare(box.checked, data.from)
            compare(_model.blockComputer, data.from)
            compare(_model.doSwitchCalls, 0)
            compare(errors.count, 1)
            compare(errors.signalArguments[0][0], data.text)
            // An owner's own warning is shown as it is.
            box.warning = "Stop the running plans first"
            mouseClick(box)
            compare(errors.signalArguments[1][0], "Stop the running plans first")
        }

        function test_modelChangeConsultsNothing() {
            const box = createTemporaryObject(_wizardSwitch, _root)
            _model.mayChange = false
            _model.blockComputer = true
            verify(box.checked)
            compare(_model.doSwitchCalls, 0)
            tryCompare(box.indicator, "x", 40 - 2 - 16)
        }

        function test_wizardSwitchOpacity_data() {
            return [
                {tag: "enabled checked", enabled: true, checked: true, opacity: 1.0},
                {tag: "enabled unchecked", enabled: true, checked: false, opacity: 0.8},
                {tag: "disabled checked", enabled: false, checked: true, opacity: 0.5},
                {tag: "disabled unchecked", enabled: false, checked: false, opacity: 0.3}
            ]
        }

        function test_wizardSwitchOpacity(data) {
            _model.blockComputer = data.checked
            const box = createTemporaryObject(_wizardSwitch, _root, {enabled: data.enabled})
            fuzzyCompare(box.opacity, data.opacity, 0.001)
        }

        function test_settingsRow() {
            const row = createTemporaryObject(_row, _root)
            const title = row.children[0]
            const description = row.children[1]
            compare(row.height, 40)
            compare(row.width, _root.width)
            compare(title.x, 70)
            compare(description.x, 70)
            compare(title.font.pixelSize, UI.fnt(15))
            compare(description.font.pixelSize, UI.fnt(13))
            compare(title.color, Qt.color(ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor))
            fuzzyCompare(title.y + title.height / 2, 20 - 10, 0.5)
            compare(description.y, title.y + title.height + 5)
            row.description = ""
            fuzzyCompare(title.y + title.height / 2, 20 - 10, 0.5)
        }
    }
}
