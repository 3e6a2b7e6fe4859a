import QtQuick
import Zelmora.UI.Style as ZMUIS

// The radio circle of a strictness or schedule card.
Rectangle {
    property bool checked: false

    width: 22
    height: 22
    radius: 11
    color: "transparent"
    border.width: 2
    border.color: checked ? ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor : ZMUIS.ZelmoraTheme.onboardingWizardCardBorderColor

    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        visible: parent.checked
        color: ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor
    }
}
