import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A combo box over rows {value, text}: a rounded box with its text and arrow
// and a dropdown list that slides down into place. Nine colour properties
// with fixed defaults paint it; the Basic box binds them to the theme. The
// flat box takes the same parts with its own corner, fades and arrow.
T.ComboBox {
    id: _itm

    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color activeBackgroundColor: _privateProperties.defaultActiveBackgroundColor
    property color borderColor: _privateProperties.defaultBorderColor
    property color activeBorderColor: _privateProperties.defaultActiveBorderColor
    property color textColor: _privateProperties.defaultTextColor
    property color activeTextColor: _privateProperties.defaultActiveTextColor
    property color dropdownBackgroundColor: _privateProperties.defaultDropdownBackgroundColor
    property color dropdownListItemColor: _privateProperties.defaultDropdownListItemColor
    property color dropdownListItemActiveColor: _privateProperties.defaultDropdownListItemActiveColor
    property int backgroundRadius: 5
    property int backgroundFadeDuration: 250
    property int textFadeDuration: 250
    property url indicatorSource: "qrc:/resources/icons/dropdown_arrow_icon.svg"
    // What is drawn for an entry's text, when the entries are stored words
    // shown translated; the box's own texts stay the stored words.
    property var shownText: null

    function drawnText(text) {
        return shownText ? shownText(text) : text
    }

    // The index of the first row whose field `value` is strictly equal to
    // `value`, or -1. Read through the model's count and get(i), whatever
    // `valueRole` names; a plain array (the flat box's texts) is searched for
    // the value itself.
    function indexOfValue(value) {
        const rows = model
        if (Array.isArray(rows))
            return rows.indexOf(value)
        if (rows === null || rows === undefined || typeof rows.get !== "function" || rows.count === undefined) {
            console.warn("ZelmoraComboBox.indexOfValue: the combo box has no list model")
            return -1
        }
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.get(i)
            if (row && row.value === value)
                return i
        }
        return -1
    }

    textRole: "text"
    valueRole: "value"
    height: 40
    implicitHeight: height
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 15
    rightPadding: 10 + (indicator ? indicator.width : 0) + 10

    background: Rectangle {
        radius: _itm.backgroundRadius
        border.width: 1
        color: _itm.down ? _itm.activeBackgroundColor : _itm.backgroundColor
        border.color: _itm.down ? _itm.activeBorderColor : _itm.borderColor

        Behavior on color { ColorAnimation { duration: _itm.backgroundFadeDuration; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: _itm.backgroundFadeDuration; easing.type: Easing.OutCubic } }

        ZMUIC.ZelmoraFocusRing {
            innerRadius: _itm.backgroundRadius
            shown: _itm.visualFocus
        }
    }

    contentItem: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeComboBox
        font.letterSpacing: 0
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // A word a little wider than a narrow box is shown whole in a
        // smaller size before it is elided.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(font.pixelSize * 0.8))
        text: _itm.drawnText(_itm.displayText)
        color: _itm.down ? _itm.activeTextColor : _itm.textColor

        Behavior on color { ColorAnimation { duration: _itm.textFadeDuration; easing.type: Easing.OutCubic } }
    }

    indicator: ZMUIC.ZelmoraIcon {
        x: _itm.width - width - 10
        y: (_itm.height - height) / 2
        source: _itm.indicatorSource
        color: _itm.down ? _itm.activeTextColor : _itm.textColor
    }

    delegate: ZMUIC.ZelmoraDropdownListItem {
        required property var model
        required property int index

        width: ListView.view ? ListView.view.width : 0
        height: 40
        color: _itm.dropdownListItemColor
        activeColor: _itm.dropdownListItemActiveColor
        // The box's own reading of the row: a list of plain texts (an empty
        // textRole) shows each text, as the box's field does.
        text: _itm.drawnText(_itm.textAt(index))
        highlighted: _itm.highlightedIndex === index
    }

    popup: ZelmoraComboBoxPopup {
        y: _itm.height + 2
        width: _itm.width
        topMargin: 10
        bottomMargin: 10
        height: Math.min(_list.contentHeight + 40, _itm.Window.height - 20)
        modal: true
        panelColor: _itm.dropdownBackgroundColor

        // Nothing behind the list is dimmed.
        Overlay.modal: Item {}

        contentItem: ListView {
            id: _list

            clip: true
            implicitHeight: contentHeight
            model: _itm.delegateModel
            currentIndex: _itm.highlightedIndex
            spacing: 11
            interactive: height < contentHeight

            ScrollIndicator.vertical: ZelmoraScrollIndicator {
                visible: _list.interactive
            }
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
        readonly property color defaultDropdownListItemColor: "#383941"
        readonly property color defaultDropdownListItemActiveColor: ZMUIS.ZelmoraTheme.mainColor
    }
}
