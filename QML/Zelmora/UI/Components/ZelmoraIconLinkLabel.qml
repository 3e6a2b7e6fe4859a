import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC

// A link with a leading icon; a click on the icon, the text or the gap
// between them emits clicked() once.
AbstractButton {
    id: _itm

    property color color: _privateProperties.defaultColor
    property int textSize: UI.fnt(17)
    property string iconSource: _privateProperties.defaultIconSource
    property int iconSize: 21

    leftInset: 0
    leftPadding: 0
    background: Item {
        ZMUIC.ZelmoraFocusRing {
            innerRadius: 3
            shown: _itm.visualFocus
        }
    }

    contentItem: RowLayout {
        spacing: 0

        ZMUIC.ZelmoraIcon {
            Layout.minimumWidth: _itm.iconSize
            Layout.preferredWidth: _itm.iconSize
            Layout.maximumWidth: _itm.iconSize
            Layout.minimumHeight: _itm.iconSize
            Layout.preferredHeight: _itm.iconSize
            Layout.maximumHeight: _itm.iconSize
            Layout.alignment: Qt.AlignVCenter
            clickable: true
            tabStop: false
            color: _itm.color
            source: _itm.iconSource
            onClicked: _itm.clicked()
        }

        ZMUIC.ZelmoraLinkLabel {
            Layout.preferredWidth: implicitWidth
            Layout.leftMargin: 11
            Layout.alignment: Qt.AlignVCenter
            size: _itm.textSize
            color: _itm.color
            elide: Text.ElideNone
            wrapMode: Text.NoWrap
            text: _itm.text
            tabStop: false
            onClicked: _itm.clicked()
        }
    }

    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#000000"
        readonly property string defaultIconSource: "qrc:/resources/icons/link_label_add_icon.svg"
    }
}
