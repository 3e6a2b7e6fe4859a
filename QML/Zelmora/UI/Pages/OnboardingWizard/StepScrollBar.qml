import QtQuick
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// The scroll bar of a step taller than its place. It stays shown while the
// step rests, so that what lies below the fold is not hidden without a sign.
ZMUICG.ZelmoraScrollBar {
    width: 8
    visible: size < 1.0
    showOnlyIfActive: false
    indicatorColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor
    backgroundColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor
}
