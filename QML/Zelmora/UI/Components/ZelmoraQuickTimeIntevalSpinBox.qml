import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.Utils.SteadyTimer

// A whole number of minutes shown as days, hours and minutes (01:02:03 for
// 1563). A complete typed entry is taken over at once. `preventEditing`
// refuses every change, `preventLeftEditing` every decrease; a refused step
// or arrow key emits actionPrevented(), a refused entry returns silently to
// `savedValue`, the value of the last accepted one.
ZelmoraSpinBoxBase {
    id: _itm

    property int savedValue: 0
    property bool preventEditing: false
    property bool preventLeftEditing: false
    property alias text: _field.text

    signal tabClicked()
    signal actionPrevented()

    function saveInput() {
        _privateProperties.commit()
    }

    from: 0
    to: 143999
    stepSize: 1
    wheelEnabled: false
    wrap: false
    // The field lies between the step blocks, which take their own presses.
    leftPadding: indicatorWidth
    rightPadding: indicatorWidth

    // Sets the field's mask to match the text it returns.
    textFromValue: function(value) {
        if (value === 0 && _itm.zeroTextReplacement !== "") {
            _field.inputMask = ""
            return _itm.zeroTextReplacement
        }
        _field.inputMask = "99:99:99"
        const days = Math.floor(value / 1440)
        const hours = Math.floor((value - days * 1440) / 60)
        const minutes = value - days * 1440 - hours * 60
        return [days, hours, minutes].map(_privateProperties.twoDigits).join(":")
    }
    // The spin box's own take-over of the field (on leaving it) obeys the
    // same refusals as a commit.
    valueFromText: function(text) {
        const read = _privateProperties.read(text)
        return _privateProperties.accepts(read) ? (isNaN(read) ? 0 : read) : _itm.savedValue
    }

    onDisplayTextChanged: _privateProperties.showValue()
    onZeroTextReplacementChanged: _privateProperties.showValue()
    Component.onCompleted: {
        // A locked box keeps the value its creator gave.
        savedValue = value
        _privateProperties.completed = true
        _privateProperties.showValue()
    }

    Keys.onPressed: function(event) { _refusals.keyPressed(event) }

    ZelmoraSpinBoxRefusals {
        id: _refusals

        box: _itm
        refuseUp: _itm.preventEditing
        refuseDown: _itm.preventEditing || _itm.preventLeftEditing
        leaveOnDownPress: true

        onPrevented: _itm.actionPrevented()
        onTabPressed: _itm.tabClicked()
    }

    contentItem: TextInput {
        id: _field

        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: _fit.pixelSize
        color: _itm.textColor
        selectionColor: _itm.textSelectionColor
        selectedTextColor: _privateProperties.selectedTextColor
        selectByMouse: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !_itm.editable
        opacity: _fit.elided ? 0 : _itm.enabled ? 1 : 0.5

        // Under the mask a blank digit is left out, so eight characters are
        // a complete entry; six without a colon are a free one.
        onTextChanged: {
            if (text.length === 8 || (text.length === 6 && text.indexOf(":") < 0))
                _privateProperties.commit()
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                _privateProperties.commit()
        }
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                _privateProperties.commit()
            }
        }

        cursorDelegate: ZelmoraSpinBoxCursor {
            fieldFocused: _field.activeFocus
            color: _itm.activeIndicatorIconColor
        }

        // Eight digits and colons at the full size are a little wider than
        // the room between the step blocks.
        ZelmoraSpinBoxTextFit {
            id: _fit

            anchors.fill: parent
            field: _field
            baseSize: _itm.textSize
            floorSize: UI.fnt(10)
        }
    }

    ZMUIC.ZelmoraLabel {
        id: _hint

        function hide() {
            _hintTimeout.stop()
            visible = false
        }
        function show(text, interval) {
            _hintTimeout.interval = interval
            _hintTimeout.start()
            visible = true
        }

        objectName: "hint"
        visible: false

        SteadyTimer {
            id: _hintTimeout

            interval: 3000
            repeat: false

            onTriggered: _hint.visible = false
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color selectedTextColor: "#FFFFFF"
        property bool completed: false
        property bool committing: false

        function twoDigits(number) {
            return number < 10 ? "0" + number : String(number)
        }
        // Days, hours and minutes at the colons; hours and minutes are not
        // limited. A missing or non-numeric piece reads as no number.
        function read(text) {
            if (_itm.zeroTextReplacement !== "" && text === _itm.zeroTextReplacement)
                return 0
            if (text.length === 0)
                return 0
            const pieces = text.split(":")
            if (pieces.length < 3)
                return NaN
            const days = parseInt(pieces[0], 10)
            const hours = parseInt(pieces[1], 10)
            const minutes = parseInt(pieces[2], 10)
            return days * 1440 + hours * 60 + minutes
        }
        function accepts(reading) {
            return !_itm.preventEditing && (!_itm.preventLeftEditing || reading >= _itm.value)
        }
        function commit() {
            if (!completed || committing)
                return
            committing = true
            const reading = read(_field.text)
            if (accepts(reading)) {
                _itm.value = isNaN(reading) ? 0 : reading
                _itm.savedValue = _itm.value
            } else {
                _itm.value = _itm.savedValue
            }
            committing = false
            showValue()
        }
        // The field shows the value's text, also when a commit left the
        // value as it was.
        function showValue() {
            const text = _itm.textFromValue(_itm.value)
            if (_field.text !== text)
                _field.text = text
        }
    }
}
