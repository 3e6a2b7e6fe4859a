import QtQuick
import Zelmora.UI.Style as ZMUIS

// The base of every page of the plan wizard: a title for the wizard frame,
// three requests to it, and a vertical fading flickable for the content.
FocusScope {
    id: _itm

    property string title: ""
    property color scrollBarColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor
    property color scrollBarBackgroundColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor
    property alias contentItem: _flickable.content

    signal backRequested()
    signal nextRequested()
    signal updateControlsRequested()

    focus: false

    ZelmoraFadeFlickable {
        id: _flickable

        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        flickableDirection: Flickable.VerticalFlick
        startFadeSize: 10
        endFadeSize: 10
        showVerticalScrollBar: true
        // A page taller than its place says so before the user scrolls.
        scrollBarsShownAtRest: true
        verticalScrollBarPosition: ZelmoraFadeFlickable.ScrollBarPosition.Right
        scrollBarColor: _itm.scrollBarColor
        scrollBarBackgroundColor: _itm.scrollBarBackgroundColor
    }
}
