import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// A whole number of minutes shown as hours and minutes (01:30 for 90), a
// duration or a time of day alike. Typed text goes through the internal
// clock's time parser. Only an edit is committed: focusing and leaving the
// field keeps the value, also one whose text the parser would not read
// back (25 hours and more).
ZelmoraSpinBoxBase {
    id: _itm

    from: 0
    to: 1440 * 999
    // The spacing the style gives its spin boxes.
    padding: 6
    leftPadding: padding + indicatorWidth
    rightPadding: padding + indicatorWidth

    // Sets the field's mask to match the text it returns.
    textFromValue: function(value) {
        if (_itm.value === 0 && _itm.zeroTextReplacement !== "") {
            _field.inputMask = ""
            return _itm.zeroTextReplacement
        }
        _field.inputMask = "99:99"
        const hours = Math.floor(value / 60)
        const minutes = Math.round((value / 60 - hours) * 60)
        return _privateProperties.twoDigits(hours) + " : " + _privateProperties.twoDigits(minutes)
    }
    valueFromText: function(text) {
        if (!_privateProperties.edited)
            return _itm.value
        return utilsFunctions.timeFromText(utilsFunctions.validateTimeText(text)) / 60
    }

    onActiveFocusChanged: {
        if (activeFocus)
            _privateProperties.edited = false
        else
            _privateProperties.showValue()
    }
    // A step while the field is being edited replaces the typed text.
    onValueChanged: _privateProperties.showValue()
    onZeroTextReplacementChanged: _privateProperties.showValue()

    // The up block keeps the focus in the field, so it commits the typed
    // time itself before the step; otherwise the step would start from the
    // old value and the typed time would be lost.
    Connections {
        target: _itm.up
        function onPressedChanged() {
            if (_itm.up.pressed)
                _privateProperties.commitTyped()
        }
    }

    background: Rectangle {
        color: _itm.backgroundColor
    }

    contentItem: TextInput {
        id: _field

        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: _itm.textSize
        color: _itm.textColor
        selectionColor: _itm.textSelectionColor
        selectByMouse: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        opacity: _itm.enabled ? 1 : 0.5
        readOnly: !_itm.editable

        onTextEdited: {
            _privateProperties.edited = true
            // The unmasked field, emptied, shows the zero replacement again.
            if (text.length === 0)
                _privateProperties.showValue()
        }

        cursorDelegate: ZelmoraSpinBoxCursor {
            fieldFocused: _field.activeFocus
            color: _itm.activeIndicatorIconColor
        }
    }

    Component.onCompleted: _privateProperties.showValue()

    QtObject {
        id: _privateProperties

        // Whether the user typed since the field took the focus.
        property bool edited: false

        function twoDigits(number) {
            return number < 10 ? "0" + number : String(number)
        }
        function commitTyped() {
            if (!edited)
                return
            const typed = Math.max(_itm.from, Math.min(_itm.to, _itm.valueFromText(_field.text)))
            edited = false
            if (typed !== _itm.value) {
                _itm.value = typed
                _itm.valueModified()
            }
        }
        function showValue() {
            _field.text = _itm.textFromValue(_itm.value)
            edited = false
        }
    }
}
