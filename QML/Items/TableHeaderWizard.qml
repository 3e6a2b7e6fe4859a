import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A title cell of the wizard's target table: bold, centred, cut at the right.
Rectangle {
    id: _itm

    property alias text: _textLabel.text

    height: parent ? parent.height : 0
    color: ZMUIS.ZelmoraTheme.v1TableHeaderWizardColor
    border.color: ZMUIS.ZelmoraTheme.v1TableHeaderWizardBorderColor

    Text {
        id: _textLabel

        objectName: "textLabel"
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.v1TableHeaderWizardTextColor
        font.pixelSize: UI.fnt(10)
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
