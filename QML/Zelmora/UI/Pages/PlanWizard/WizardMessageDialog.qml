import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A wizard dialog that says one thing.
WizardDialog {
    property alias message: _message.text

    ZMUIC.ZelmoraLabel {
        id: _message

        width: parent.width
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        wrapMode: Text.WordWrap
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }
}
