import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// A flat, pill-shaped combo box over an array of strings. Its list opens
// 4 px below it on an elevated panel and is cut to the room left down to
// `dropdownBottomPadding` above the window's bottom, scrolling if need be.
ComboBox {
    id: _itm

    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color activeBackgroundColor: _privateProperties.defaultActiveBackgroundColor
    property color borderColor: _privateProperties.defaultBorderColor
    property color activeBorderColor: _privateProperties.defaultActiveBorderColor
    property color textColor: _privateProperties.defaultTextColor
    property color activeTextColor: _privateProperties.defaultActiveTextColor
    property color dropdownBackgroundColor: _privateProperties.defaultDropdownBackgroundColor
    property int dropdownBottomPadding: _privateProperties.defaultDropdownBottomPadding

    width: 140
    height: 40
    implicitWidth: width
    implicitHeight: height
    leftPadding: 15
    rightPadding: 10 + indicator.width + 10
    topPadding: 0
    bottomPadding: 0

    background: Rectangle {
        radius: 25
        border.width: 1
        color: _itm.down ? _itm.activeBackgroundColor : _itm.backgroundColor
        border.color: _itm.down ? _itm.activeBorderColor : _itm.borderColor

        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }

    contentItem: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeComboBox
        font.letterSpacing: 0
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: _itm.displayText
        color: _itm.down ? _itm.activeTextColor : _itm.textColor

        Behavior on color { ColorAnimation { duration: 175; easing.type: Easing.OutCubic } }
    }

    indicator: ZMUIC.ZelmoraIcon {
        x: _itm.width - width - 10
        y: (_itm.height - height) / 2
        source: "qrc:/resources/icons/flat_dropdown_arrow_icon.svg"
        color: _itm.down ? _itm.activeTextColor : _itm.textColor
    }

    delegate: ZMUIC.ZelmoraDropdownListItem {
        width: ListView.view ? ListView.view.width : 0
        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
        activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
        text: modelData
        highlighted: _itm.highlightedIndex === index
    }

    popup: Popup {
        id: _popup

        readonly property int bordersPadding: 40

        x: 0
        y: _itm.height + 4
        width: _itm.width
        height: _list.implicitHeight + bordersPadding
        topPadding: 15

        background: ZMUIC.ZelmoraElevatedPanel {
            color: _itm.dropdownBackgroundColor
        }

        contentItem: ListView {
            id: _list

            readonly property int maximumAvailableHeght: _privateProperties.roomLeft(_popup.visible)
            readonly property bool scrolls: _itm.Window.window !== null && contentHeight >= maximumAvailableHeght

            clip: true
            spacing: 11
            model: _itm.delegateModel
            currentIndex: _itm.highlightedIndex
            implicitHeight: scrolls ? maximumAvailableHeght : contentHeight
            interactive: scrolls

            ScrollBar.vertical: ZMUICG.ZelmoraScrollBar {
                visible: _list.scrolls
                orientation: Qt.Vertical
                size: _list.height / _list.contentHeight
                indicatorColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor
                backgroundColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor
                showOnlyIfActive: false
                active: _list.movingVertically
            }
        }

        enter: Transition {
            NumberAnimation { property: "topPadding"; from: -20; to: 15; duration: 220; easing.type: Easing.OutQuint }
            NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
        }

        exit: Transition {
            NumberAnimation { property: "topPadding"; from: 15; to: -20; duration: 220; easing.type: Easing.OutQuint }
            NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBackgroundColor: "#1A656878"
        readonly property color defaultActiveBackgroundColor: "transparent"
        readonly property color defaultBorderColor: "#1A656878"
        readonly property color defaultActiveBorderColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTextColor: "#656878"
        readonly property color defaultActiveTextColor: "#383941"
        readonly property color defaultDropdownBackgroundColor: "#FFFFFF"
        readonly property int defaultDropdownBottomPadding: 16

        // Room below the box down to the window's bottom, less the paddings.
        // Taking the popup's visibility makes the binding read it again each
        // time the list opens, as the box may have moved in its window.
        function roomLeft(popupVisible) {
            const window = _itm.Window.window
            if (!window)
                return 0
            return _itm.Window.height - _itm.mapToItem(window.contentItem, 0, 0).y - _itm.height
                   - _itm.dropdownBottomPadding - _itm.popup.bordersPadding
        }
    }
}
