import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The count badges of a plan row's target column: a red pill with the
// number of blocked targets (or "all") and a green one with the number of
// allowed targets, each grey while the plan is not running or has nothing
// to count. A whole-computer plan shows only the block pill.
Item {
    id: _itm

    property int allowCount: 0
    property int blockCount: 0
    property bool allBlocked: false
    property bool blockComputer: false
    property bool active: false

    implicitWidth: 70
    implicitHeight: 18

    // One pill: an icon and a label 2 px inside its edges.
    component Badge: Item {
        id: _badge

        property bool lit: false
        property color greyColor: "transparent"
        property color startColor: "transparent"
        property color endColor: "transparent"
        property string iconSource: ""
        property bool squareIcon: true
        property alias text: _label.text

        // Grows for a word longer than a count ("all" in other languages).
        width: Math.max(31, _icon.x + _icon.width + _label.implicitWidth + 4)
        height: 18

        Rectangle {
            anchors.fill: parent
            radius: 70
            visible: !_badge.lit
            color: _badge.greyColor
        }

        Rectangle {
            anchors.fill: parent
            radius: 70
            visible: _badge.lit
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: _badge.startColor }
                GradientStop { position: 1; color: _badge.endColor }
            }
        }

        Image {
            id: _icon

            x: 2
            anchors.verticalCenter: parent.verticalCenter
            height: 14
            width: _badge.squareIcon ? 14 : implicitWidth * height / Math.max(1, implicitHeight)
            sourceSize.height: 14
            fillMode: Image.PreserveAspectFit
            source: _badge.iconSource
        }

        ZMUIC.ZelmoraLabel {
            id: _label

            anchors.left: _icon.right
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
            size: UI.fnt(9)
            color: ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelLabelColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 7

        Badge {
            objectName: "blockBadge"

            readonly property bool all: _itm.allBlocked || _itm.blockComputer

            anchors.verticalCenter: parent.verticalCenter
            lit: _itm.active && (_itm.blockCount > 0 || all)
            // The block pill's grey is the role named after the allow list.
            greyColor: _itm.blockComputer ? ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelBlockComputerGrayedColor
                                          : ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelAllowlistGrayedColor
            startColor: ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelBlockGradientStartColor
            endColor: ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelAllowlistActiveColor
            iconSource: "qrc:/resources/icons/plan_list_delegate_block" + (_itm.blockComputer ? "_computer" : "")
                        + (lit ? "_active" : "") + "_icon.svg"
            text: all ? qsTr("all") : String(_itm.blockCount)
        }

        Badge {
            objectName: "allowBadge"

            anchors.verticalCenter: parent.verticalCenter
            visible: !_itm.blockComputer
            lit: _itm.active && _itm.allowCount > 0
            greyColor: ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelBlocklistGrayedColor
            startColor: ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelAllowGradientStartColor
            endColor: ZMUIS.ZelmoraTheme.blockingItemsStatisticsPanelBlocklistActiveColor
            squareIcon: false
            iconSource: lit ? "qrc:/resources/icons/plan_list_delegate_allowed_active_icon.svg"
                            : "qrc:/resources/icons/plan_list_delegate_allowed_icon.svg"
            text: String(_itm.allowCount)
        }
    }
}
