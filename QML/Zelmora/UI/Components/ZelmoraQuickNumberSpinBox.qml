import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// One zero-padded cell of the day, hour and minute editors, both step
// blocks stacked at its right end. While it has the focus the field keeps
// what is typed; otherwise (or once emptied) it shows the padded value.
ZelmoraSpinBoxBase {
    id: _itm

    property int padLength: 2

    // The value's text with "0" in front up to `size` characters (0 or none
    // counts as 2); a minus sign counts as a character.
    function padValue(value, size) {
        const length = size ? size : 2
        let text = String(value)
        while (text.length < length)
            text = "0" + text
        return text
    }

    focus: true
    width: 72
    opacity: enabled ? 1 : 0.6

    textFromValue: function(value) {
        return _itm.padValue(value, _itm.padLength)
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            _field.focus = true
            _field.forceActiveFocus()
        } else {
            _field.focus = false
            _privateProperties.showValue()
        }
    }
    onValueChanged: if (!activeFocus || _field.text.length === 0) _privateProperties.showValue()
    onPadLengthChanged: if (!activeFocus) _privateProperties.showValue()

    Connections {
        target: _itm.up
        function onPressedChanged() { _itm.leaveOnPress(_itm.up.pressed) }
    }

    background: Rectangle {
        color: _itm.backgroundColor
        radius: 3
    }

    contentItem: Item {
        TextInput {
            id: _field

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: _itm.width - _itm.indicatorWidth
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: _itm.textSize
            color: _itm.textColor
            selectionColor: _itm.textSelectionColor
            selectByMouse: true
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            readOnly: !_itm.editable
            validator: IntValidator {
                bottom: _itm.from
                top: _itm.to
            }

            // Emptied while editing: the padded value comes back.
            onTextChanged: if (text.length === 0) _privateProperties.showValue()

            cursorDelegate: ZelmoraSpinBoxCursor {
                fieldFocused: _field.activeFocus
                blinking: _field.activeFocus
                color: _itm.activeIndicatorIconColor
            }
        }

        // The base commits the text of its content item.
        property alias text: _field.text
    }

    up.indicator: Item {
        x: _itm.width - _itm.indicatorWidth
        y: 0
        width: _itm.indicatorWidth
        height: _itm.height / 2
        implicitWidth: width
        implicitHeight: height

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: _itm.indicatorColor
        }
        // Only the top-right corner stays rounded.
        Rectangle {
            width: parent.width - 3
            height: parent.height
            color: _itm.indicatorColor
        }
        Rectangle {
            y: 3
            width: parent.width
            height: parent.height - 3
            color: _itm.indicatorColor
        }

        ZMUIC.ZelmoraIcon {
            anchors.centerIn: parent
            source: "qrc:/resources/icons/quick_number_spinbox_up_indicator_icon.svg"
            clickable: false
            color: _itm.up.pressed ? _itm.activeIndicatorIconColor : _itm.indicatorIconColor

            Behavior on color { ColorAnimation { duration: 75; easing.type: Easing.OutCubic } }
        }
    }

    down.indicator: Item {
        x: _itm.width - _itm.indicatorWidth
        y: _itm.height / 2
        width: _itm.indicatorWidth
        height: _itm.height / 2
        implicitWidth: width
        implicitHeight: height

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: _itm.indicatorColor
        }
        // Only the bottom-right corner stays rounded.
        Rectangle {
            width: parent.width - 3
            height: parent.height
            color: _itm.indicatorColor
        }
        Rectangle {
            width: parent.width
            height: parent.height - 3
            color: _itm.indicatorColor
        }

        ZMUIC.ZelmoraIcon {
            anchors.centerIn: parent
            source: "qrc:/resources/icons/quick_number_spinbox_down_indicator_icon.svg"
            clickable: false
            color: _itm.down.pressed ? _itm.activeIndicatorIconColor : _itm.indicatorIconColor

            Behavior on color { ColorAnimation { duration: 75; easing.type: Easing.OutCubic } }
        }
    }

    Component.onCompleted: _privateProperties.showValue()

    QtObject {
        id: _privateProperties

        function showValue() {
            _field.text = _itm.textFromValue(_itm.value)
        }
    }
}
