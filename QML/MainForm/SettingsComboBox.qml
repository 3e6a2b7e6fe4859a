import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components.Basic as ZMUICB

// A settings row's combo box over {text, value} rows, at the row's right
// edge. `loaded` is set by its row once the stored value is shown, so that
// only the user's later choices are written.
ZMUICB.ZelmoraComboBox {
    id: _combo

    property bool loaded: false

    // The widest of its rows' texts at the smallest size the box's field
    // shrinks a text to: a longer language widens the box leftwards, into
    // the row's free space, rather than cutting a choice short. The field
    // lays a text out a pixel or so wider than the metrics measure it.
    readonly property real widestText: {
        if (!model)
            return 0
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, _metrics.advanceWidth(textAt(i)))
        return Math.ceil(widest) + 2
    }

    // Its rows may be a plain list: looked up through the values they hold.
    function indexOfValue(value) {
        for (let i = 0; i < count; ++i) {
            if (valueAt(i) === value)
                return i
        }
        return -1
    }

    width: Math.max(126, widestText + leftPadding + rightPadding)
    height: 30
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 24
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    ToolTip.visible: hovered && ToolTip.text !== ""

    FontMetrics {
        id: _metrics

        font: Qt.font({
            family: _combo.contentItem.font.family,
            weight: _combo.contentItem.font.weight,
            capitalization: _combo.contentItem.font.capitalization,
            pixelSize: _combo.contentItem.minimumPixelSize
        })
    }
}
