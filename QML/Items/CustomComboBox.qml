import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The older screens' combo box over a list of strings. Its popup shows every
// entry (no height limit) on a shadowed panel. `loaded` is the owner's flag:
// set once the stored choice is applied, so the owner's change handler
// writes back only the user's choices.
ComboBox {
    id: _itm

    property bool loaded: false

    width: 126
    height: 30
    implicitWidth: width
    implicitHeight: height
    // The text keeps its own 16 px from the left edge.
    leftPadding: 0
    font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
    font.pixelSize: UI.fnt(13)

    background: Rectangle {
        radius: 5
        border.width: 1
        color: _itm.popup.visible ? ZMUIS.ZelmoraTheme.comboBoxActiveBackgroundColor : ZMUIS.ZelmoraTheme.comboBoxBackgroundColor
        border.color: _itm.popup.visible ? ZMUIS.ZelmoraTheme.comboBoxActiveBorderColor : ZMUIS.ZelmoraTheme.comboBoxBorderColor
    }

    contentItem: Text {
        leftPadding: 16
        text: _itm.displayText
        font: _itm.font
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !_itm.enabled ? ZMUIS.ZelmoraTheme.comboBoxDisabledTextColor
                             : (_itm.popup.visible ? ZMUIS.ZelmoraTheme.comboBoxActiveTextColor : ZMUIS.ZelmoraTheme.comboBoxTextColor)
    }

    indicator: Canvas {
        id: _chevron

        readonly property color strokeColor: _itm.popup.visible ? ZMUIS.ZelmoraTheme.comboBoxActiveTextColor
                                                                : ZMUIS.ZelmoraTheme.comboBoxTextColor

        x: _itm.width - width - _itm.rightPadding
        y: _itm.topPadding + (_itm.availableHeight - height) / 2
        width: 12
        height: 8
        contextType: "2d"

        onStrokeColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width / 2, height)
            ctx.lineTo(width, 0)
            ctx.stroke()
        }

        Connections {
            target: _itm
            function onPressedChanged() { _chevron.requestPaint() }
        }
    }

    delegate: ItemDelegate {
        required property int index
        required property var modelData

        width: _itm.width
        background: Item {}
        highlighted: _itm.highlightedIndex === index

        contentItem: Text {
            text: modelData
            font: _itm.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: parent.highlighted ? ZMUIS.ZelmoraTheme.comboBoxDropdownListItemActiveColor
                                      : ZMUIS.ZelmoraTheme.comboBoxDropdownListItemColor
        }
    }

    popup: Popup {
        y: _itm.height + 2
        width: _itm.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: _itm.popup.visible ? _itm.delegateModel : null
            currentIndex: _itm.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Item {
            Rectangle {
                id: _panel

                anchors.fill: parent
                color: ZMUIS.ZelmoraTheme.comboBoxDropdownBackgroundColor
                visible: false
            }

            DropShadow {
                anchors.fill: _panel
                source: _panel
                verticalOffset: ZMUIS.ZelmoraTheme.v1CustomComboBoxDropdownShadowYOffset
                radius: ZMUIS.ZelmoraTheme.v1CustomComboBoxDropdownShadowBlur
                samples: 2 * radius + 1
                color: ZMUIS.ZelmoraTheme.v1CustomComboBoxDropdownShadowColor
                transparentBorder: true
                cached: true
            }
        }
    }
}
