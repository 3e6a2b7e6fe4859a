import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The card of every onboarding choice: a rounded box, highlighted with a
// light tint and a thicker border while selected; a click anywhere on it
// emits clicked, as Space does while it holds the focus. Tab reaches it and
// the arrow keys step to the next or previous card of its step. It names
// itself to the accessibility bus as a check box, or as a radio button when
// it is one of a set of which one is chosen (`exclusive`).
Rectangle {
    id: _itm

    property bool selected: false
    property bool exclusive: false
    readonly property bool isOnboardingCard: true

    signal clicked()

    // The card before or after this one in the focus chain, or null.
    function neighbour(forward) {
        const next = nextItemInFocusChain(forward)
        return next && next.isOnboardingCard === true && next.parent === parent ? next : null
    }

    function stepTo(forward) {
        const next = neighbour(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    radius: 12
    color: selected ? Qt.tint(ZMUIS.ZelmoraTheme.onboardingWizardCardColor,
                              Qt.rgba(Qt.color(ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor).r,
                                      Qt.color(ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor).g,
                                      Qt.color(ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor).b, 0.12))
                    : ZMUIS.ZelmoraTheme.onboardingWizardCardColor
    border.width: selected ? 2 : 1
    border.color: selected ? ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor : ZMUIS.ZelmoraTheme.onboardingWizardCardBorderColor

    activeFocusOnTab: true
    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.focusable: true
    Accessible.onPressAction: _itm.clicked()
    Accessible.onToggleAction: _itm.clicked()
    Keys.onSpacePressed: _itm.clicked()
    Keys.onRightPressed: stepTo(true)
    Keys.onDownPressed: stepTo(true)
    Keys.onLeftPressed: stepTo(false)
    Keys.onUpPressed: stepTo(false)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _itm.clicked()
    }

    // Inside: the cards of the top row touch the edge of the scrolled page.
    ZMUIC.ZelmoraFocusRing {
        inside: true
        innerRadius: _itm.radius
        shown: _itm.activeFocus
    }
}
