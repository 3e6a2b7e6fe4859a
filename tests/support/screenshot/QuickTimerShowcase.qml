import QtQuick
import Zelmora.UI.Windows as ZMUIW

// The quick-timer window as the main form opens it, for the plan and the
// mode the screen publishes in `quickTimerShowcase`.
ZMUIW.QuickTimeScheduleWindow {
    index: quickTimerShowcase.index
    planName: quickTimerShowcase.planName
    extend: quickTimerShowcase.extend
    Component.onCompleted: {
        fixMinimalPeriodValue(quickTimerShowcase.extend)
        loadPlanValues()
    }
}
