import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// A flat, pill-shaped combo box over an array of strings. Its list opens
// 4 px below it on an elevated panel and is cut to the room left down to
// `dropdownBottomPadding` above the window's bottom, scrolling if need be.
ZMUICG.ZelmoraComboBox {
    id: _itm

    property int dropdownBottomPadding: _privateProperties.defaultDropdownBottomPadding

    textRole: ""
    valueRole: ""
    width: 140
    implicitWidth: width
    topPadding: 0
    bottomPadding: 0
    backgroundRadius: 25
    backgroundFadeDuration: 150
    textFadeDuration: 175
    indicatorSource: "qrc:/resources/icons/flat_dropdown_arrow_icon.svg"

    delegate: ZMUIC.ZelmoraDropdownListItem {
        width: ListView.view ? ListView.view.width : 0
        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
        activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
        text: _itm.drawnText(modelData)
        highlighted: _itm.highlightedIndex === index
    }

    popup: ZMUICG.ZelmoraComboBoxPopup {
        id: _popup

        readonly property int bordersPadding: 40

        x: 0
        y: _itm.height + 4
        width: _itm.width
        height: _list.implicitHeight + bordersPadding
        panelColor: _itm.dropdownBackgroundColor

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
    }

    QtObject {
        id: _privateProperties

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
