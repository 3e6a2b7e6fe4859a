import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// A dialog in a frameless window of its own: a title, the body its user
// gives, and a strip of buttons from a list model, laid out from right to
// left. A click emits the signal of the button's role and then closes the
// window, unless the row asks to stay open.
ZMUICG.ZelmoraWindow {
    id: _itm

    enum ButtonType {
        TypeNormal,
        TypeFlat
    }

    property alias windowContent: _contentArea.data
    property alias buttons: _buttonsView.model
    property color titleColor: _privateProperties.defaultTitleColor

    signal accepted()
    signal rejected()
    signal help()

    shadowLayerOffset: 10

    content: ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ZMUIC.ZelmoraLabel {
            Layout.fillWidth: true
            type: ZMUIC.ZelmoraLabel.Type.TypeDialogTitle
            padding: 30
            color: _itm.titleColor
            text: _itm.title
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }

        FocusScope {
            id: _contentArea

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        FocusScope {
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            Layout.minimumHeight: 80
            Layout.maximumHeight: 80

            ListView {
                id: _buttonsView

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                orientation: ListView.Horizontal
                layoutDirection: Qt.RightToLeft
                spacing: 20
                boundsBehavior: Flickable.StopAtBounds
                snapMode: ListView.SnapToItem
                focus: false
                activeFocusOnTab: false

                delegate: Item {
                    id: _cell

                    required property var model

                    width: 100
                    height: 30
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

                    Loader {
                        anchors.fill: parent
                        sourceComponent: _cell.model.type === ZelmoraDialogWindow.ButtonType.TypeFlat ? _flatButton : _pushButton
                        onLoaded: _privateProperties.setUpButton(item, _cell.model)
                    }
                }
            }
        }
    }

    Component {
        id: _pushButton

        ZMUIC.ZelmoraPushButton {
            // Fills its cell (the loader), whatever its caption asks for.
            anchors.fill: parent
        }
    }

    Component {
        id: _flatButton

        ZMUIC.ZelmoraFlatButton {
            // Fills its cell (the loader), whatever its caption asks for.
            anchors.fill: parent
            textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
            borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
            pressedBackgroundOpacity: ZMUIS.ZelmoraTheme.flatButtonPressedBackgroundOpacity
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultTitleColor: ZMUIS.ZelmoraTheme.mainColor

        // The caption is read once; each click emits the role's signal before
        // the window closes, so a listener still sees it shown.
        function setUpButton(button, row) {
            button.text = row.text
            button.clicked.connect(function() {
                if (row.role === DialogButtonBox.AcceptRole)
                    _itm.accepted()
                else if (row.role === DialogButtonBox.RejectRole)
                    _itm.rejected()
                else if (row.role === DialogButtonBox.HelpRole)
                    _itm.help()
                if (row.showAfterClick !== true)
                    _itm.close()
            })
        }
    }
}
