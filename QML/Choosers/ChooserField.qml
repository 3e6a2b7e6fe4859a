import QtQuick
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The field of the text choosers: a 26 px line as wide as its panel,
// password dots unless the holder asks for plain text.
CustomTextInput {
    width: parent ? parent.width : 150
    height: 26
    z: 1
    echoMode: TextInput.Password
    color: ZMUIS.ZelmoraTheme.v1StringChooserFieldColor
    radius: 3
    border.width: 2
    border.color: ZMUIS.ZelmoraTheme.v1StringChooserFieldBorderColor
    pixelSize: UI.fnt(13)
}
