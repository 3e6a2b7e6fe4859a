import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The settings page's smaller count editor, with texts in place of 0 and -1.
// Each click on a step block steps once (no repeat while held).
SpinBox {
    id: _itm

    property color indicatorIconColor: _privateProperties.defaultIndicatorIconColor
    property color activeIndicatorIconColor: _privateProperties.defaultActiveIndicatorIconColor
    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color textColor: _privateProperties.defaultTextColor
    property color textSelectionColor: _privateProperties.defaultTextSelectionColor
    property string zeroTextReplacement: ""
    property string minusOneTextReplacement: ""
    property int textSize: UI.fnt(13)

    value: 0
    editable: true
    width: 126
    height: 30
    implicitWidth: width
    implicitHeight: height
    padding: 0
    leftPadding: 0
    rightPadding: 0

    textFromValue: function(value) {
        if (value === 0 && _itm.zeroTextReplacement !== "")
            return _itm.zeroTextReplacement
        if (value === -1 && _itm.minusOneTextReplacement !== "")
            return _itm.minusOneTextReplacement
        return String(value)
    }
    valueFromText: function(text) {
        return parseInt(text)
    }

    onActiveFocusChanged: if (!activeFocus) _field.text = Qt.binding(function() { return _itm.displayText })

    // Only the keyboard presses the base's down block here (the mouse areas
    // take the clicks).
    Connections {
        target: _itm.down
        function onPressedChanged() {
            if (_itm.down.pressed && _itm.parent)
                _itm.parent.forceActiveFocus()
        }
    }

    background: Item {
        Rectangle {
            x: 10
            width: parent.width - 2 * 10
            height: parent.height
            color: _itm.backgroundColor
        }
    }

    // The field fills the room between the step blocks, its text centred
    // and fitted into it; the base commits the text of its content item.
    contentItem: Item {
        property alias text: _field.text

        TextInput {
            id: _field

            anchors.centerIn: parent
            width: _fit.width
            clip: true
            text: _itm.displayText
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: _fit.pixelSize
            color: _itm.textColor
            selectionColor: _itm.textSelectionColor
            selectByMouse: true
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            opacity: _fit.elided ? 0 : _itm.enabled ? 1 : 0.5
            readOnly: !_itm.editable
            validator: IntValidator {
                bottom: _itm.from
                top: _itm.to
            }

            cursorDelegate: ZelmoraSpinBoxCursor {
                fieldFocused: _field.activeFocus
                color: _itm.activeIndicatorIconColor
            }
        }

        ZelmoraSpinBoxTextFit {
            id: _fit

            anchors.centerIn: parent
            width: Math.max(0, _itm.width - 2 * 28 - 4)
            height: parent.height
            field: _field
            baseSize: _itm.textSize
            floorSize: UI.fnt(10)
        }
    }

    down.indicator: ZelmoraSpinBoxIndicator {
        x: 0
        width: 28
        height: _itm.height
        implicitWidth: width
        implicitHeight: height
        opacity: _itm.enabled ? 1 : 0.6
        outerSideLeft: true
        blockColor: _itm.indicatorColor
        iconColor: _itm.down.pressed ? _itm.activeIndicatorIconColor : _itm.indicatorIconColor
        iconSource: "qrc:/resources/icons/spinbox_down_indicator_icon.svg"

        MouseArea {
            id: _downArea

            anchors.fill: parent
            enabled: _itm.enabled
            onClicked: _itm.decrease()
        }
    }

    up.indicator: ZelmoraSpinBoxIndicator {
        x: _itm.width - width
        width: 28
        height: _itm.height
        implicitWidth: width
        implicitHeight: height
        opacity: _itm.enabled ? 1 : 0.6
        outerSideLeft: false
        blockColor: _itm.indicatorColor
        iconColor: _itm.up.pressed ? _itm.activeIndicatorIconColor : _itm.indicatorIconColor
        iconSource: "qrc:/resources/icons/spinbox_up_indicator_icon.svg"

        MouseArea {
            id: _upArea

            anchors.fill: parent
            enabled: _itm.enabled
            onClicked: _itm.increase()
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultIndicatorIconColor: "#383941"
        readonly property color defaultActiveIndicatorIconColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultIndicatorColor: "#C9CBD5"
        readonly property color defaultBackgroundColor: "#E4E4EB"
        readonly property color defaultTextColor: "#383941"
        readonly property color defaultTextSelectionColor: "#21be2b"
    }
}
