import QtQuick
import Zelmora.UI.Style as ZMUIS
import Zelmora.UI.Windows as ZMUIW

// The extend time dialog over a break screen's background, opened as the
// break screen opens it for the plan published in `quickTimerShowcase`.
Rectangle {
    color: ZMUIS.ZelmoraTheme.planBreaksWindowBackgroundColor

    function openPopups() {
        _dialog.fixMinimalPeriodValue(true)
        _dialog.visible = true
    }

    ZMUIW.ExtendTimeDialog {
        id: _dialog

        index: quickTimerShowcase.index
        planName: quickTimerShowcase.planName
    }
}
