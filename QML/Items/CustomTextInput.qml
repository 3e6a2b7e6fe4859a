import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The older screens' single-line field on a transparent-white band. Return
// confirms (and travels on), Escape abandons, Tab is reported to the owner,
// which moves the focus itself.
Rectangle {
    id: _itm

    property alias text: _input.text
    property alias placeholderText: _placeholder.text
    property alias validator: _input.validator
    property alias pixelSize: _placeholder.font.pixelSize
    property alias echoMode: _input.echoMode
    property alias enabled: _input.enabled
    property alias horizontalAlignment: _input.horizontalAlignment
    property alias verticalAlignment: _input.verticalAlignment
    property alias textInputFocus: _input.focus

    signal accept()
    signal decline()
    signal tabClicked()

    function setFocus() {
        _input.forceActiveFocus()
    }

    radius: 8
    border.width: 1
    border.color: ZMUIS.ZelmoraTheme.customTextInputBorderColor
    // Drawn instead of any fill colour an owner sets.
    gradient: Gradient {
        GradientStop { position: 0.0; color: "transparent" }
        // The dark theme's field colour there: the white band glared on dark windows.
        GradientStop { position: 0.5; color: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.textFieldBackgroundColor : ZMUIS.ZelmoraTheme.customTextInputGradientColor }
        GradientStop { position: 1; color: "transparent" }
    }

    Text {
        id: _placeholder

        // Centred, but past the cursor while the field has the focus: the
        // empty field's cursor stands in its middle, through the placeholder.
        readonly property bool pastCursor: _input.activeFocus

        anchors.fill: parent
        anchors.leftMargin: pastCursor ? _input.x + _input.cursorRectangle.x + _input.cursorRectangle.width + 4 : 0
        horizontalAlignment: pastCursor ? Text.AlignLeft : Text.AlignHCenter
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: ZMUIS.ZelmoraTheme.customTextInputPlaceholderColor
        renderType: Text.NativeRendering
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(10)
        opacity: _input.text.length === 0 ? 0.9 : 0
        visible: _input.text.length === 0
    }

    TextInput {
        id: _input

        anchors.fill: parent
        anchors.margins: 5
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignTop
        renderType: Text.NativeRendering
        color: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.pageTitleLabelColor : "black"
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: _placeholder.font.pixelSize
        clip: true
        selectByMouse: true

        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                _itm.accept()
                event.accepted = false
            } else if (event.key === Qt.Key_Escape) {
                event.accepted = true
                _itm.decline()
            } else if (event.key === Qt.Key_Tab) {
                event.accepted = true
                _itm.tabClicked()
            }
        }
    }
}
