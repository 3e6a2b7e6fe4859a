import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A one-line text over a thin segmented strip showing a share from 0 to 1
// (used time or launches, or the part of the period gone by). The strip
// ends at that share of its width; the active look is stronger and in the
// main colour.
Item {
    id: _itm

    property string text
    property alias value: _bar.value
    property bool isPlanStatusEnabled: false
    property bool isPlanStatusActive: false

    Text {
        id: _text

        // One line shows, cut with an ellipsis when more follow. What follows
        // is left out, so that a change there alone (a countdown each second)
        // leaves the text as it is and the window draws no frame for it.
        text: {
            const end = _itm.text.indexOf("\n")
            return end < 0 ? _itm.text : _itm.text.slice(0, end) + "\n\u2026"
        }
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        clip: true
        font.pixelSize: UI.fnt(_itm.isPlanStatusActive ? ZMUIS.ZelmoraTheme.v1TypeLineActiveTextSize : ZMUIS.ZelmoraTheme.v1TypeLineTextSize)
        font.family: _itm.isPlanStatusActive ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name : ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.weight: _itm.isPlanStatusActive ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight : ZMUIC.ZelmoraFontsFactory.segoeUIRegular.font.weight
        color: _itm.isPlanStatusActive ? ZMUIS.ZelmoraTheme.v1TypeLineActiveTextColor : ZMUIS.ZelmoraTheme.v1TypeLineTextColor
    }

    ProgressBar {
        id: _bar

        readonly property color stripColor: _itm.isPlanStatusActive ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.typeLineInactiveStripColor

        anchors.top: _text.bottom
        anchors.topMargin: 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        height: 3
        from: 0
        to: 1
        padding: 0

        background: Rectangle {
            radius: 3
            opacity: 0.1
            color: _bar.stripColor
        }

        contentItem: Item {
            clip: true

            // Segments of 20 px at a pitch of 21 px, up to the share's end,
            // in whole pixels: the share of a long period moves a thousandth
            // of a pixel a second, and each move would draw a frame.
            Item {
                width: Math.round(_bar.visualPosition * parent.width)
                height: parent.height
                clip: true

                Row {
                    spacing: 1

                    Repeater {
                        model: _bar.width > 0 ? Math.ceil(_bar.visualPosition * _bar.width / 21) : 1

                        Rectangle {
                            width: 20
                            height: _bar.height
                            radius: height
                            color: _bar.stripColor
                        }
                    }
                }
            }
        }
    }
}
