import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.DevTools.Components as ZMUIDTC
import Zelmora.UI.Pages.OnboardingWizard
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The screenshot rig's gallery of the widgets bound to other controllers:
// the wizard's target table, the calendar open, the weekday toggles, the
// onboarding targets page and a developer overlay; the dropdown window and
// the toast of the notice raised are shown one after the other at their places and grabbed there.
// The table's rows are the gallery's own: nothing is written to a plan.
Rectangle {
    id: _showcase

    readonly property int popupCount: 2

    function popupWindow(index) {
        return [_dropdown, _toast][index]
    }
    function showPopup(index) {
        const window = popupWindow(index)
        const at = [_dropdownPlace, _toastPlace][index].mapToGlobal(0, 0)
        window.x = at.x
        window.y = at.y
        if (index === 0) {
            window.show()
            window.requestActivate()
        } else {
            window.showAnimated()
        }
    }
    function popupSettled(index) {
        const window = popupWindow(index)
        const frame = window.contentItem.children[0]
        return window.visible && window.opacity === 1 && frame.opacity === 1 && frame.scale === 1
    }
    function popupOffset(index) {
        return [_dropdownPlace, _toastPlace][index].mapToItem(_showcase, 0, 0)
    }

    width: 1100
    height: 760
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    Caption { x: 20; y: 14; text: qsTr("Wizard target table") }

    WizardTable {
        id: _table

        x: 20
        y: 40
        width: 600
        height: 150
        isSites: true
        Component.onCompleted: {
            appendRow("URL", "news.example.com", true)
            appendRow("Title", "Breaking news", true)
            appendRow("URL", "video.example.org", true)
        }
    }

    Caption { x: 20; y: 206; text: qsTr("Predefined targets") }

    WizardTable {
        x: 20
        y: 232
        width: 600
        height: 100
        isPredefined: true
        Component.onCompleted: {
            appendRow("Process Name", "steam", true)
            appendRow("Window Title", "Solitaire", true)
        }
    }

    Caption { x: 20; y: 348; text: qsTr("Weekdays") }

    WeekDaySelection {
        id: _weekdays

        x: 20
        y: 374
        width: 600
        height: 34
        // Once the toggles have built their days.
        Component.onCompleted: Qt.callLater(() => {
            for (const position of [0, 1, 2, 5, 6])
                model.setProperty(position, "checked", true)
            checkSelected()
        })
    }

    Caption { x: 20; y: 424; text: qsTr("Item size overlay") }

    Rectangle {
        x: 20
        y: 450
        width: 180
        height: 60
        color: "transparent"
        border.color: ZMUIS.ZelmoraTheme.v1BreakSelectionBorderColor

        ZMUIDTC.ZelmoraItemSizeDebugger {}
    }

    Caption { x: 660; y: 14; text: qsTr("Calendar") }

    CustomCalendar {
        x: 660
        y: 40
        Component.onCompleted: visible = true
    }

    Caption { x: 660; y: 330; text: qsTr("Dropdown window") }

    // Places kept free for the two windows.
    Item { id: _dropdownPlace; x: 660; y: 356; width: 270; height: 171 }
    Item { id: _toastPlace; x: 240; y: 440; width: 300; height: 96 }

    Caption { x: 20; y: 530; text: qsTr("Onboarding targets") }

    TargetsStep {
        x: 20
        y: 556
        width: 1060
        height: 200
    }

    ZMUIC.ZelmoraDropdownListPopupWindow {
        id: _dropdown

        itemsModel: ListModel {
            ListElement { name: "Rename"; action: "rename" }
            ListElement { name: "Duplicate"; action: "duplicate" }
            ListElement { name: "Delete"; action: "remove" }
        }
        callbacks: ({rename: function() {}, duplicate: function() {}, remove: function() {}})
    }

    // The notice the rig raised before the gallery loaded.
    ZMUICB.ZelmoraNotificationWindow {
        id: _toast
    }
}
