import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// The current report, scrolled, with its version and a menu to copy it.
Flickable {
    id: _flickable
    objectName: "reportArea"

    // The report as the engine renders it, and the coach's version.
    property string html: ""
    property string version: ""

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    contentWidth: width
    contentHeight: _reportText.height + (_versionLabel.visible ? _versionLabel.height + 12 : 0)

    ScrollBar.vertical: ZMUICG.ZelmoraScrollBar {
        id: _scrollBar
        objectName: "scrollBar"

        width: 10
        policy: ScrollBar.AlwaysOn
    }

    // The report as the engine renders it: its text is escaped there,
    // and nothing in it is a link.
    TextEdit {
        id: _reportText
        objectName: "reportText"

        width: _flickable.width - _scrollBar.width - 4
        readOnly: true
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.WordWrap
        selectByMouse: true
        // The selection outlives the context menu taking the focus.
        persistentSelection: true
        selectionColor: ZMUIS.ZelmoraTheme.coachSelectionColor
        selectedTextColor: ZMUIS.ZelmoraTheme.coachSelectedTextColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        text: _flickable.html

        MouseArea {
            objectName: "reportTextMenuArea"

            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            cursorShape: Qt.IBeamCursor
            onClicked: _contextMenu.popup()
        }
    }

    Text {
        id: _versionLabel
        objectName: "versionLabel"

        anchors.top: _reportText.bottom
        anchors.topMargin: 12
        anchors.right: _reportText.right
        visible: _flickable.version !== ""
        textFormat: Text.PlainText
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(11)
        color: ZMUIS.ZelmoraTheme.coachVersionTextColor
        text: qsTr("AI Coach v%1").arg(_flickable.version)
    }

    // Over the whole window, where it opens at the pointer.
    Menu {
        id: _contextMenu
        objectName: "reportContextMenu"

        parent: _flickable.Window.contentItem

        MenuItem {
            objectName: "copyItem"

            text: qsTr("Copy")
            enabled: _reportText.selectedText !== ""
            onTriggered: _reportText.copy()
        }

        MenuItem {
            objectName: "selectAllItem"

            text: qsTr("Select All")
            onTriggered: _reportText.selectAll()
        }
    }
}
