import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import "../Choosers"

// A spin box of a plain number ("n") or of minutes shown as hours and
// minutes ("hh:mm"), with a prefix and words for the two ends. A click on
// its middle third opens a text chooser where the value is typed. The two
// prevent switches refuse steps (every step, or lowering only) and report
// each refused attempt.
SpinBox {
    id: _itm

    property string format: ""
    property string wordFull: ""
    property string wordNone: ""
    property string placeholderText: ""
    property string prefix: ""
    property int savedValue: 0
    property bool preventEditing: false
    property bool preventLeftEditing: false
    property alias stringChooserVisible: stringChooser.visible
    property alias stringChooserHeight: stringChooser.height
    property alias enableStringChooser: mouseArea.enabled

    signal tabClicked()
    signal actionPrevented()

    height: 30
    editable: false

    onFormatChanged: _privateProperties.applyFormat()
    Component.onCompleted: _privateProperties.applyFormat()

    Keys.onPressed: function(event) { _refusals.keyPressed(event) }

    ZMUIC.ZelmoraSpinBoxRefusals {
        id: _refusals

        box: _itm
        refuseUp: _itm.preventEditing
        refuseDown: _itm.preventEditing || _itm.preventLeftEditing

        onPrevented: _itm.actionPrevented()
        onTabPressed: _itm.tabClicked()
    }

    MouseArea {
        objectName: "refusalArea"
        x: 30
        z: 3
        width: Math.max(0, _itm.width - 60)
        height: _itm.height
        visible: _itm.preventEditing

        onClicked: _itm.actionPrevented()
    }

    MouseArea {
        id: mouseArea

        objectName: "mouseArea"
        x: _itm.width / 3
        z: 3
        width: _itm.width / 3
        height: _itm.height

        onClicked: {
            _itm.savedValue = _itm.value
            stringChooser.value = ""
            stringChooser.visible = true
        }
    }

    StringChooser {
        id: stringChooser

        objectName: "stringChooser"
        x: (_itm.width - width) / 2
        y: 0
        z: 3
        width: 160
        height: 70
        visible: false
        echoMode: TextInput.Normal
        text: _itm.placeholderText

        // The chooser reaches below the spin box: it is raised over the
        // neighbouring items while shown.
        onVisibleChanged: {
            if (visible !== _privateProperties.raised) {
                _itm.z += visible ? 1 : -1
                _privateProperties.raised = visible
            }
        }
        onAccept: {
            if (_itm.format === "hh:mm")
                _itm.value = utilsFunctions.timeFromText(utilsFunctions.validateTimeText(value)) / 60
            else if (_itm.format === "n")
                _itm.value = _privateProperties.number(value)
            visible = false
        }
        onDecline: {
            if (visible) {
                _itm.value = _itm.savedValue
                visible = false
            } else if (_itm.parent) {
                _itm.parent.forceActiveFocus()
            }
        }
    }

    QtObject {
        id: _privateProperties

        property bool raised: false

        function twoDigits(number, locale) {
            return (number < 10 ? "0" : "") + Number(number).toLocaleString(locale, "f", 0)
        }
        // A typed text as a whole number; none at all ends at `from`.
        function number(text) {
            const read = Number(text)
            return isNaN(read) ? _itm.from : Math.trunc(read)
        }
        function applyFormat() {
            if (_itm.format === "hh:mm") {
                _itm.textFromValue = function(value, locale) {
                    if (value === _itm.to && _itm.wordFull !== "")
                        return _itm.wordFull
                    if (value === _itm.from && _itm.wordNone !== "")
                        return _itm.wordNone
                    return _itm.prefix + twoDigits(Math.floor(value / 60), locale) + ":" + twoDigits(value % 60, locale)
                }
            } else if (_itm.format === "n") {
                _itm.textFromValue = function(value, locale) {
                    return _itm.prefix + Number(value).toLocaleString(locale, "f", 0)
                }
            }
        }
    }
}
