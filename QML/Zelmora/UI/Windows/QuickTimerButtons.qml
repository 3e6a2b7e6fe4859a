import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The button row of the quick-timer windows: Start or Apply, and Cancel,
// at the right end.
RowLayout {
    id: _itm

    property string acceptText: ""

    signal acceptClicked()
    signal cancelClicked()

    Layout.fillWidth: true
    Layout.preferredHeight: 48
    spacing: 21

    Item { Layout.fillWidth: true }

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
