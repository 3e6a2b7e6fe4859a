import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The button row of the quick-timer windows: Start or Apply, and Cancel,
// at the right end. A plain row, not a nested layout: the accept button
// widens when its text turns from Start to Apply after the window is
// built, and a row inside the window's layout would keep the old place.
Item {
    id: _itm

    property string acceptText: ""

    signal acceptClicked()
    signal cancelClicked()

    Layout.fillWidth: true
    Layout.preferredHeight: 48
    implicitWidth: _buttons.implicitWidth
    implicitHeight: 48

    Row {
        id: _buttons

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 21

        ZMUIC.ZelmoraPushButton {
            objectName: "acceptButton"

            text: _itm.acceptText
            onClicked: _itm.acceptClicked()
        }

        ZMUIC.ZelmoraFlatButton {
            objectName: "cancelButton"

            text: qsTr("Cancel")
            textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
            borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
            pressedBackgroundOpacity: ZMUIS.ZelmoraTheme.flatButtonPressedBackgroundOpacity
            onClicked: _itm.cancelClicked()
        }
    }
}
