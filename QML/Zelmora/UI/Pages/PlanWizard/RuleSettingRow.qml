import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One row of a rule page: a title with a one-line hint under it, and its
// field at the right edge, 150 px wide.
Item {
    id: _itm

    property alias text: _title.text
    property alias hint: _hint.text
    default property alias field: _field.data

    width: parent ? parent.width : 0
    height: Math.max(_labels.implicitHeight, 34)
    opacity: enabled ? 1 : 0.6

    Column {
        id: _labels

        anchors.left: parent.left
        anchors.right: _field.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        ZMUIC.ZelmoraLabel {
            id: _title

            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(15)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        }

        ZMUIC.ZelmoraLabel {
            id: _hint

            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(13)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
        }
    }

    Item {
        id: _field

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 34
    }
}
