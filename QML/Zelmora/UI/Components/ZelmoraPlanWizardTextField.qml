import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The plan wizard's single-line field on a filled, rounded background. Return
// and Enter are taken here and reported as `enterPressed()`.
FocusScope {
    id: _itm

    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color placeholderColor: _privateProperties.defaultPlaceholderColor
    property color textColor: _privateProperties.defaultTextColor
    property string placeholderText: ""
    property alias text: _editor.text
    property int textHorizontalAlignment: _privateProperties.defaultTextHorizontalAlignment
    property alias readOnly: _editor.readOnly

    signal enterPressed()

    function setFocus() {
        _editor.forceActiveFocus()
    }

    height: 40
    implicitHeight: height
    implicitWidth: width
    // Tab reaches the field as a whole; Tab in its editor goes first to the
    // key handlers a caller attaches to it.
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        color: _itm.backgroundColor
        radius: 5

        ZMUIC.ZelmoraFocusRing {
            shown: _editor.activeFocus
        }
    }

    ZMUIC.ZelmoraLabel {
        anchors.left: parent.left
        anchors.right: parent.right
        // Just past the empty field's cursor, which would cross its first letter.
        anchors.leftMargin: 15 + 4
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        text: _itm.placeholderText
        color: _itm.placeholderColor
        opacity: 0.5
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        visible: _itm.text.length === 0
    }

    TextInput {
        id: _editor

        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        clip: true
        selectByMouse: true
        focus: true
        Accessible.name: _itm.placeholderText
        color: _itm.textColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(14)
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: _itm.textHorizontalAlignment

        Keys.onReturnPressed: function(event) {
            event.accepted = true
            _itm.enterPressed()
        }
        Keys.onEnterPressed: function(event) {
            event.accepted = true
            _itm.enterPressed()
        }

        cursorDelegate: ZelmoraTextCursor {
            lineHeight: 18
            color: _itm.indicatorColor
            fieldFocused: _editor.activeFocus
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultIndicatorColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultBackgroundColor: "#E4E4EB"
        readonly property color defaultPlaceholderColor: "#656878"
        readonly property color defaultTextColor: "#656878"
        readonly property int defaultTextHorizontalAlignment: Qt.AlignLeft
    }
}
