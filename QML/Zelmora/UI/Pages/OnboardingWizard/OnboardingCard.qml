import QtQuick
import Zelmora.UI.Style as ZMUIS

// The card of every onboarding choice: a rounded box, highlighted with a
// light tint and a thicker border while selected; a click anywhere on it
// emits clicked.
Rectangle {
    id: _itm

    property bool selected: false

    signal clicked()

    radius: 12
    color: selected ? Qt.tint(ZMUIS.ZelmoraTheme.onboardingWizardCardColor,
                              Qt.rgba(Qt.color(ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor).r,
                                      Qt.color(ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor).g,
                                      Qt.color(ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor).b, 0.12))
                    : ZMUIS.ZelmoraTheme.onboardingWizardCardColor
    border.width: selected ? 2 : 1
    border.color: selected ? ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor : ZMUIS.ZelmoraTheme.onboardingWizardCardBorderColor

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _itm.clicked()
    }
}
