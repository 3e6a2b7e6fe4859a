import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The controls' attached tool tips (`ToolTip.text`, `ToolTip.visible`)
// share one instance per engine, which the toolkit's plain style draws
// white in both themes, tight round its text and over the row above.
// Placed once in an engine's root window, this gives that instance the
// library's bubble: the theme's tool tip colours, room round the text, and
// a place below its control, which it then never covers.
Item {
    id: _itm

    readonly property int maximumBubbleWidth: 320

    visible: false

    Component.onCompleted: {
        const tip = ToolTip.toolTip
        if (!tip)
            return
        tip.leftPadding = tip.rightPadding = 12
        tip.topPadding = tip.bottomPadding = 7
        // Made inside the popup's own item: a popup is no item, and a graphical
        // object given one as parent is left out of the scene with a warning.
        const host = tip.background ? tip.background.parent : tip.contentItem ? tip.contentItem.parent : null
        tip.background = _bubble.createObject(host, {tip: tip})
        tip.contentItem = _text.createObject(host, {tip: tip})
        tip.x = Qt.binding(function() { return tip.parent ? Math.round((tip.parent.width - tip.width) / 2) : 0 })
        tip.y = Qt.binding(function() { return tip.parent ? tip.parent.height + 4 : 0 })
    }

    Component {
        id: _bubble

        Rectangle {
            property var tip

            radius: 4
            color: ZMUIS.ZelmoraTheme.tooltipBackgroudColor
        }
    }

    Component {
        id: _text

        Item {
            property var tip

            // Wrapped within the bubble's widest, as the library's tool tip.
            implicitWidth: Math.min(_label.implicitWidth, _itm.maximumBubbleWidth - 24)
            implicitHeight: _label.height

            ZMUIC.ZelmoraLabel {
                id: _label

                width: parent.width
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                font.letterSpacing: 0
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: ZMUIS.ZelmoraTheme.tooltipTextColor
                text: parent.tip ? parent.tip.text : ""
            }
        }
    }
}
