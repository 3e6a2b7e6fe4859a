import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The single-line field of forms and dialogs, also for passwords. Its
// border shows while it has focus or while a caller forces it (with an
// error colour, the field's only error look); otherwise it melts into the
// fill. Enter and Return travel on to the caller's key handlers.
FocusScope {
    id: _itm

    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property color placeholderTextColor: _privateProperties.defaultPlaceholderTextColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color activeBorderColor: _privateProperties.defaultActiveBorderColor
    property color textColor: _privateProperties.defaultTextColor
    property bool forceShowBorder: false
    property string placeholderText: ""
    // What a screen reader calls the field; its placeholder when empty.
    property string accessibleName: ""
    property alias text: _editor.text
    property alias echoMode: _editor.echoMode
    property alias selectByMouse: _editor.selectByMouse
    property alias cursorPosition: _editor.cursorPosition
    property bool readOnly: false

    function selectAll() {
        _editor.selectAll()
    }

    // A masked text never reaches the clipboard.
    function copy() {
        if (_editor.echoMode === TextInput.Normal)
            _editor.copy()
    }

    function setFocus() {
        _editor.forceActiveFocus()
    }

    height: 40
    implicitHeight: height
    // Tab reaches the field as a whole; Tab in its editor goes first to the
    // key handlers a caller attaches to it.
    activeFocusOnTab: true
    implicitWidth: width
    clip: true

    Rectangle {
        anchors.fill: parent
        color: _itm.backgroundColor
        radius: 3
        border.width: 1
        border.color: (_editor.activeFocus || _itm.forceShowBorder) ? _itm.activeBorderColor : _itm.backgroundColor

        Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.Linear } }
    }

    ZMUIC.ZelmoraLabel {
        anchors.left: parent.left
        anchors.right: parent.right
        // Just past the empty field's cursor, which would cross its first letter.
        anchors.leftMargin: 20 + 4
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(15)
        text: _itm.placeholderText
        color: _itm.placeholderTextColor
        elide: Text.ElideRight
        visible: _itm.text.length === 0
        opacity: _editor.activeFocus ? 0.5 : 1.0
    }

    TextInput {
        id: _editor

        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: TextInput.AlignLeft
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(15)
        color: _itm.readOnly ? ZMUIS.ZelmoraTheme.textFieldReadOnlyTextColor : _itm.textColor
        readOnly: _itm.readOnly
        selectByMouse: true
        focus: true
        Accessible.name: _itm.accessibleName !== "" ? _itm.accessibleName : _itm.placeholderText
        Accessible.passwordEdit: echoMode !== TextInput.Normal

        cursorDelegate: ZelmoraTextCursor {
            lineHeight: 22
            color: _itm.indicatorColor
            fieldFocused: _editor.activeFocus
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultIndicatorColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultPlaceholderTextColor: "#66161616"
        readonly property color defaultBackgroundColor: "#F4F4FB"
        readonly property color defaultActiveBorderColor: "#4E81EF"
        readonly property color defaultTextColor: "#5E6368"
    }
}
