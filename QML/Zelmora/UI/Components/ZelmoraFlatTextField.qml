import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A borderless, wrapping entry box for lists typed or pasted one entry a
// line. Its hint hides while the box has focus and comes back when the
// text is emptied or the focus leaves an empty box. With `returnBreaksLine`
// false, Return and Enter emit enterPressed() instead of breaking the line.
FocusScope {
    id: _itm

    property color textColor: _privateProperties.defaultTextColor
    // Part of the interface; the text area keeps the style's own cursor.
    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property color placeholderColor: _privateProperties.defaultPlaceholderColor
    property string placeholderText: ""
    property alias text: _area.text
    property alias selectByMouse: _area.selectByMouse
    property bool returnBreaksLine: true

    signal textEdited()
    signal enterPressed()

    height: 30
    implicitHeight: height

    ZMUIC.ZelmoraLabel {
        id: _placeholder

        x: 5
        anchors.verticalCenter: parent.verticalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        text: _itm.placeholderText
        color: _itm.placeholderColor
        elide: Text.ElideNone
        wrapMode: Text.NoWrap
        clip: false
        visible: _area.text.length === 0
        opacity: _area.activeFocus ? 0.6 : 0.3

        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }

    TextArea {
        id: _area

        anchors.fill: parent
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        focus: true
        activeFocusOnTab: true
        Accessible.name: _itm.placeholderText
        color: _itm.textColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(14)
        verticalAlignment: TextEdit.AlignVCenter
        horizontalAlignment: TextEdit.AlignLeft
        leftPadding: 5

        onActiveFocusChanged: {
            if (activeFocus)
                _placeholder.visible = false
            else if (text.length === 0)
                _placeholder.visible = true
        }
        onTextChanged: {
            _itm.textEdited()
            _placeholder.visible = text.length === 0
        }
        Keys.onPressed: function(event) {
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !_itm.returnBreaksLine) {
                event.accepted = true
                _itm.enterPressed()
            }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultTextColor: ZMUIS.ZelmoraTheme.textFieldTextColor
        readonly property color defaultIndicatorColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultPlaceholderColor: ZMUIS.ZelmoraTheme.textFieldTextColor
    }
}
