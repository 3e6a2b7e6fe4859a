import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// The older screens' one-line text field: a framed input with a placeholder.
// Enter reports accept; Tab reports tabClicked and goes no further.
Rectangle {
    id: _itm

    property alias text: _input.text
    property alias placeholderText: _placeholder.text
    property alias validator: _input.validator
    property alias pixelSize: _placeholder.font.pixelSize
    property alias echoMode: _input.echoMode
    property alias horizontalAlignment: _input.horizontalAlignment
    property alias verticalAlignment: _input.verticalAlignment
    property alias textInputFocus: _input.focus

    signal accept()
    signal tabClicked()

    radius: 8
    border.width: 1
    border.color: "#00adb1"
    gradient: Gradient {
        GradientStop { position: 0.0; color: "transparent" }
        GradientStop { position: 0.5; color: "#f0ffffff" }
        GradientStop { position: 1.0; color: "transparent" }
    }

    Text {
        id: _placeholder
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#888888"
        renderType: Text.NativeRendering
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(10)
        opacity: _input.text.length === 0 ? 0.9 : 0
        visible: _input.text.length === 0
    }

    TextInput {
        id: _input
        objectName: "customTextInputField"
        anchors.fill: parent
        anchors.margins: 5
        horizontalAlignment: TextInput.AlignHCenter
        renderType: Text.NativeRendering
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: _placeholder.font.pixelSize
        clip: true
        selectByMouse: true
        onAccepted: _itm.accept()
        Keys.onTabPressed: function(event) {
            event.accepted = true
            _itm.tabClicked()
        }
    }
}
