import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// What the count and time editors share: their colours and defaults, a step
// block at either end, and a field between them whose text is fitted into
// the room left. A press on the down block first commits what is typed by
// moving the focus away; `leaveOnPress` does the same for the other presses
// an editor wants it on. An editor with its own field or blocks puts them in
// place of these.
SpinBox {
    id: _itm

    property color indicatorIconColor: _privateProperties.defaultIndicatorIconColor
    property color activeIndicatorIconColor: _privateProperties.defaultActiveIndicatorIconColor
    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color textColor: _privateProperties.defaultTextColor
    property color textSelectionColor: _privateProperties.defaultTextSelectionColor
    property string zeroTextReplacement: ""
    property int textSize: UI.fnt(16)
    property int indicatorWidth: 34

    function leaveOnPress(pressed) {
        if (pressed && _itm.parent)
            _itm.parent.forceActiveFocus()
    }

    value: 0
    editable: true
    width: 130
    height: 34
    implicitWidth: width
    implicitHeight: height
    padding: 0
    leftPadding: 0
    rightPadding: 0

    valueFromText: function(text) {
        return parseInt(text)
    }

    Connections {
        target: _itm.down
        function onPressedChanged() { _itm.leaveOnPress(_itm.down.pressed) }
    }

    background: Item {
        Rectangle {
            x: 10
            width: parent.width - 2 * 10
            height: parent.height
            color: _itm.backgroundColor
        }

        ZMUIC.ZelmoraFocusRing {
            innerRadius: 3
            shown: _itm.visualFocus
        }
    }

    // The base commits the text of its content item.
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
            width: Math.max(0, _itm.width - 2 * _itm.indicatorWidth - 4)
            height: parent.height
            field: _field
            baseSize: _itm.textSize
            floorSize: UI.fnt(10)
        }

        // The field may still show an entry the commit clamped; the
        // committed value is what it shows once the focus is gone.
        Connections {
            target: _itm
            function onActiveFocusChanged() {
                if (!_itm.activeFocus)
                    _field.text = Qt.binding(function() { return _itm.displayText })
            }
        }
    }

    down.indicator: ZelmoraSpinBoxIndicator {
        x: 0
        width: _itm.indicatorWidth
        height: _itm.height
        implicitWidth: width
        implicitHeight: height
        opacity: _itm.enabled ? 1 : 0.6
        outerSideLeft: true
        blockColor: _itm.indicatorColor
        iconColor: _itm.down.pressed ? _itm.activeIndicatorIconColor : _itm.indicatorIconColor
        iconSource: "qrc:/resources/icons/spinbox_down_indicator_icon.svg"
    }

    up.indicator: ZelmoraSpinBoxIndicator {
        x: _itm.width - width
        width: _itm.indicatorWidth
        height: _itm.height
        implicitWidth: width
        implicitHeight: height
        opacity: _itm.enabled ? 1 : 0.6
        outerSideLeft: false
        blockColor: _itm.indicatorColor
        iconColor: _itm.up.pressed ? _itm.activeIndicatorIconColor : _itm.indicatorIconColor
        iconSource: "qrc:/resources/icons/spinbox_up_indicator_icon.svg"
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
