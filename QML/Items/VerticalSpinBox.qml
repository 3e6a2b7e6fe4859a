import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A narrow spin box with its up arrow above and its down arrow below the
// value: a two-digit number, or one text of `items` with the value as its
// index. Typed text is taken over on Return or when the focus leaves.
SpinBox {
    id: _itm

    property var items: []
    property int arrowWidth: 9
    property int arrowHeight: 5

    width: 22
    height: 52
    editable: true
    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: arrowHeight + 5
    bottomPadding: arrowHeight + 5

    textFromValue: function(value) {
        console.debug("textFromValue: " + value)
        if (_itm.items.length === 0) {
            const text = String(value)
            return text.length < 2 ? "0" + text : text
        }
        return _itm.items[value]
    }
    valueFromText: function(text) {
        console.debug("valueFromText: " + text)
        if (_itm.items.length === 0)
            return Number(text)
        return _itm.items.indexOf(text)
    }

    background: Rectangle {
        color: ZMUIS.ZelmoraTheme.v1TimeFieldColor
    }

    up.indicator: Image {
        x: 0
        y: 0
        width: _itm.width
        height: _itm.arrowHeight + 5
        source: "../../resources/icons/arrow-up.svg"
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(_itm.arrowWidth, _itm.arrowHeight)
    }

    contentItem: TextInput {
        z: 2
        text: _itm.displayText
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pointSize: 13
        selectByMouse: true
        overwriteMode: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
    }

    down.indicator: Image {
        x: 0
        y: _itm.height - height
        width: _itm.width
        height: _itm.arrowHeight + 5
        source: "../../resources/icons/arrow-down.svg"
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(_itm.arrowWidth, _itm.arrowHeight)
    }
}
