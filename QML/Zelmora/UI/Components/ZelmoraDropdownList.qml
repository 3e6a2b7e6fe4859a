import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// A themed menu on an elevated panel that grows and fades in when it opens.
// Screens fill it with ZelmoraDropdownListItem entries and place it themselves.
// It takes the keyboard when it opens: the arrow keys run through its
// entries, Enter chooses one, Escape closes it.
Menu {
    id: _itm

    property color color: _privateProperties.defaultColor
    // The width its widest shown entry's text takes, the menu's paddings
    // included: a host that gives the menu a narrow width lets it grow to
    // this for longer texts.
    readonly property real entriesWidth: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible && entry.contentItem)
                widest = Math.max(widest, entry.contentItem.implicitWidth)
        }
        return Math.ceil(widest) + leftPadding + rightPadding
    }

    focus: true
    // Kept clear of the window's edges wherever it is opened.
    margins: 10

    background: ZMUIC.ZelmoraElevatedPanel {
        implicitWidth: 220
        color: _itm.color
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: _itm.contentModel
        spacing: 0
        clip: true
        currentIndex: _itm.currentIndex
        // Scrolls only when the entries do not fit the window that shows the menu.
        interactive: Window.window ? contentHeight > Window.window.height : false
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#FFFFFF"
    }
}
