import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A 34 px square icon button of the time editors under its caption ("+5m",
// "Reset"); it shows pressed while it is held.
Column {
    id: _itm

    property alias caption: _caption.text
    property alias iconSource: _button.iconSource
    property alias buttonObjectName: _button.objectName

    signal clicked()

    spacing: 4

    ZMUIC.ZelmoraLabel {
        id: _caption

        anchors.horizontalCenter: parent.horizontalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(12)
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    ZMUIC.ZelmoraIconToolButton {
        id: _button

        width: 34
        height: 34
        iconSize: 26
        iconColor: ZMUIS.ZelmoraTheme.planWizardBackIconColor
        onClicked: _itm.clicked()
    }
}
