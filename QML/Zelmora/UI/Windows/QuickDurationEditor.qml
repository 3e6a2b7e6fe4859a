import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A length in whole minutes, shown split into days, hours and minutes, one
// box each (the days box may be kept off screen), and the +10m and +30m
// buttons. The boxes reach one past their last value (24 hours, 60 minutes)
// so that a step onto it carries into the next unit; any change is joined
// into the compound value and split again, so the three parts always show
// the split of `compoundValue`. The length stops at the last value the days
// box can show.
Row {
    id: _itm

    property int compoundValue: 0
    property int daysRemaining: 0
    property int hoursRemaining: 0
    property int minutesRemaining: 0
    property bool showDays: true
    property int daysTo: 999
    property int quickIconSize: 34
    readonly property int maximumValue: (daysTo + 1) * 1440 - 1

    // Sets the length (kept within 0 and the maximum) and splits it.
    function setValue(minutes) {
        compoundValue = Math.max(0, Math.min(maximumValue, Math.trunc(minutes)))
        split()
    }

    function split() {
        const v = compoundValue
        const days = Math.floor(v / 1440)
        const hours = Math.floor((v - 1440 * days) / 60)
        daysRemaining = days
        hoursRemaining = hours
        minutesRemaining = v - 1440 * days - 60 * hours
    }

    function join() {
        setValue(1440 * daysRemaining + 60 * hoursRemaining + minutesRemaining)
    }

    function setDays(n) {
        daysRemaining = n
        join()
    }

    function setHours(n) {
        hoursRemaining = n
        join()
    }

    function setMinutes(n) {
        minutesRemaining = n
        join()
    }

    function quickIncrease(period) {
        setValue(compoundValue + period)
    }

    spacing: 24

    component PartLabel: ZMUIC.ZelmoraLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        // A fixed size: the boxes below do not grow with the font setting either.
        size: 14
        color: ZMUIS.ZelmoraTheme.appTextColor
        horizontalAlignment: Text.AlignHCenter
    }

    component PartBox: Column {
        id: _part

        property alias text: _caption.text
        property alias box: _box
        property int to: 60
        property int value: 0

        signal modified(int n)

        width: 64
        spacing: 8

        PartLabel {
            id: _caption
        }

        ZMUIC.ZelmoraQuickNumberSpinBox {
            id: _box

            anchors.horizontalCenter: parent.horizontalCenter
            focus: false
            Accessible.name: _caption.text
            from: 0
            to: _part.to
            value: _part.value
            indicatorIconColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxIndicatorIconColor
            activeIndicatorIconColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxActiveIndicatorIconColor
            indicatorColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxIndicatorColor
            backgroundColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxBackgroundColor
            textColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxTextColor
            textSelectionColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxTextSelectionColor
            // Arrow buttons, arrow keys and typed entries alike.
            onValueModified: _part.modified(value)
        }
    }

    component QuickAdd: Column {
        id: _add

        property int period: 10

        spacing: 8

        PartLabel {
            text: qsTr("+%1m").arg(_add.period)
        }

        ZMUIC.ZelmoraIconToolButton {
            objectName: "quickAdd" + _add.period

            anchors.horizontalCenter: parent.horizontalCenter
            width: 34
            height: 34
            // Tab reaches it; a click leaves the focus where it is.
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("+%1m").arg(_add.period)
            iconSize: _itm.quickIconSize
            iconSource: "qrc:/resources/icons/quick_timer_add_minutes_icon.svg"
            iconColor: ZMUIS.ZelmoraTheme.quickTimeIntervalSpinBoxIndicatorIconColor
            iconPressedColor: ZMUIS.ZelmoraTheme.quickTimeIntervalSpinBoxActiveIndicatorIconColor
            backgroundColor: "transparent"
            backgroundBorderColor: ZMUIS.ZelmoraTheme.quickTimeIntervalButtonBorderColor
            pressedBackgroundColor: ZMUIS.ZelmoraTheme.quickTimeIntervalButtonPressedColor
            pressedBackgroundBorderColor: ZMUIS.ZelmoraTheme.quickTimeIntervalButtonBorderColor
            backgroundBorderWidth: 1
            onClicked: _itm.quickIncrease(_add.period)
        }
    }

    PartBox {
        objectName: "daysBox"

        visible: _itm.showDays
        text: qsTr("Days")
        to: _itm.daysTo
        value: _itm.daysRemaining
        onModified: n => _itm.setDays(n)
    }

    PartBox {
        objectName: "hoursBox"

        text: qsTr("Hours")
        to: 24
        value: _itm.hoursRemaining
        onModified: n => _itm.setHours(n)
    }

    PartBox {
        objectName: "minutesBox"

        text: qsTr("Minutes")
        to: 60
        value: _itm.minutesRemaining
        onModified: n => _itm.setMinutes(n)
    }

    // The boxes reach 4 px past their 64 px columns.
    Row {
        leftPadding: 4
        spacing: 16

        QuickAdd {
            period: 10
        }

        QuickAdd {
            period: 30
        }
    }
}
