import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components.Basic as ZMUICB

// A settings row's combo box over {text, value} rows, at the row's right
// edge. `loaded` is set by its row once the stored value is shown, so that
// only the user's later choices are written.
ZMUICB.ZelmoraComboBox {
    property bool loaded: false

    // Its rows may be a plain list: looked up through the values they hold.
    function indexOfValue(value) {
        for (let i = 0; i < count; ++i) {
            if (valueAt(i) === value)
                return i
        }
        return -1
    }

    width: 126
    height: 30
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 24
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    ToolTip.visible: hovered && ToolTip.text !== ""
}
