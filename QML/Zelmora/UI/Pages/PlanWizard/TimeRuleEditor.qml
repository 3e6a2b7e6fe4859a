import QtQuick
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The editor of the Time Limit and Time Goal pages: the time allowed (or
// the goal) in one interval, and the interval with its unit. Both are kept
// as minutes, between 1 minute and their caps, the time never above the
// interval, and written into the rule as seconds at every change. Only the
// user's edits, the quick-add buttons and the unit selector change them.
Item {
    id: _itm

    // The Time Goal page: its differences are listed with the page.
    property bool goal: false
    property bool planIsRunning: false
    property bool hardenOnly: false
    readonly property var rule: controllerPlanWizard.currentPlan.rule
    // What the page puts under the rows (its "Change Plan Type" link).
    default property alias footer: _footer.data

    function loadPlan() {
        _state.originalLimitAllowed = Math.floor(rule.limitAllowed / 60)
        _state.allowed = rule.limitAllowed / 60
        _state.period = rule.limitPeriod / 60
        _state.normalisePeriod()
        _state.normaliseAllowed()
        _state.showParts()
    }

    ZMUIC.ZelmoraLabel {
        id: _header

        width: parent.width
        type: ZMUIC.ZelmoraLabel.Type.TypeRuleTypeDescriptionHeader
        wrapMode: Text.WordWrap
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        text: _itm.goal ? qsTr("Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.")
                        : qsTr("Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.")
    }

    Row {
        id: _timeRow
        objectName: "timeAllowedRow"

        anchors.top: _header.bottom
        anchors.topMargin: 40
        spacing: 20
        enabled: !(_itm.goal && _itm.planIsRunning)
        opacity: enabled ? 1 : 0.6

        ZMUIC.ZelmoraLabel {
            width: 160
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(15)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            text: _itm.goal ? qsTr("Time Goal") : qsTr("Time Allowed")
        }

        LabelledField {
            caption: qsTr("Hours")

            WizardQuickNumber {
                id: _allowedHours
                objectName: "allowedHoursField"

                from: 0
                to: _itm.goal || _state.units !== ZMMFTH.limitUnits.PerHourMin ? 9999 : Math.max(24, _state.allowedHours)
                onActiveFocusChanged: if (activeFocus) _state.allowedHelper = "Hours"
                onValueModified: {
                    _state.allowedHelper = "Hours"
                    _state.editAllowedHours(value)
                }
            }
        }

        LabelledField {
            caption: qsTr("Minutes")

            WizardQuickNumber {
                id: _allowedMinutes
                objectName: "allowedMinutesField"

                from: 0
                to: _itm.goal ? 60 : 59
                onActiveFocusChanged: if (activeFocus) _state.allowedHelper = "Minutes"
                onValueModified: {
                    _state.allowedHelper = "Minutes"
                    _state.editAllowedMinutes(value)
                }
            }
        }

        QuickAddButtons {
            objectName: "allowedQuickAdd"

            anchors.bottom: parent.bottom
            visible: _itm.goal || !_itm.hardenOnly
            steps: _state.allowedHelper === "Hours" ? [3, 8] : [5, 15]
            letter: _state.allowedHelper === "Hours" ? "h" : "m"
            stepMinutes: _state.allowedHelper === "Hours" ? 60 : 1
            onAdd: function(minutes) { _state.addAllowed(minutes) }
        }
    }

    ZMUICB.ZelmoraLayoutSeparatorLine {
        id: _separator

        anchors.top: _timeRow.bottom
        anchors.topMargin: 20
        width: parent.width
        height: 1
        color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
    }

    Row {
        id: _intervalRow
        objectName: "timeIntervalRow"

        anchors.top: _separator.bottom
        anchors.topMargin: 20
        spacing: 20
        enabled: !_itm.planIsRunning
        opacity: enabled ? 1 : 0.6

        ZMUIC.ZelmoraLabel {
            width: 160
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(15)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            text: qsTr("Time Interval")
        }

        ZMUICB.ZelmoraComboBox {
            id: _units
            objectName: "limitUnitsBox"

            anchors.bottom: parent.bottom
            width: 160
            height: 34
            textRole: "text"
            valueRole: "value"
            // The values are those of limitUnits: PerHourMin, PerDay, PerWeek, PerMonth.
            model: ListModel {
                ListElement { value: 0; text: qsTr("Per Hour/Minute") }
                ListElement { value: 1; text: qsTr("Per Day") }
                ListElement { value: 2; text: qsTr("Per Week") }
                ListElement { value: 3; text: qsTr("Per Month") }
            }
            onActivated: function(index) { _state.pickUnit(_units.valueAt(index)) }

            Component.onCompleted: {
                currentIndex = indexOfValue(_itm.rule.limitUnits)
                _state.units = _itm.rule.limitUnits
                _state.periodHelper = _state.unitHelper()
                _state.unitReady = true
            }
        }

        LabelledField {
            visible: _state.units === ZMMFTH.limitUnits.PerHourMin
            caption: qsTr("Hours")

            WizardQuickNumber {
                id: _periodHours
                objectName: "intervalHoursField"

                from: 0
                to: Math.max(24, _state.periodHours)
                onActiveFocusChanged: if (activeFocus) _state.periodHelper = "Hours"
                onValueModified: {
                    _state.periodHelper = "Hours"
                    _state.editPeriodHours(value)
                }
            }
        }

        LabelledField {
            caption: _state.unitWord()

            WizardQuickNumber {
                id: _periodValue
                objectName: "intervalValueField"

                from: _state.units === ZMMFTH.limitUnits.PerHourMin ? 0 : 1
                to: _state.units === ZMMFTH.limitUnits.PerHourMin ? 60 : 9999
                onActiveFocusChanged: if (activeFocus) _state.periodHelper = _state.unitHelper()
                onValueModified: {
                    _state.periodHelper = _state.unitHelper()
                    _state.editPeriodValue(value)
                }
            }
        }

        QuickAddButtons {
            objectName: "intervalQuickAdd"

            anchors.bottom: parent.bottom
            steps: _state.helperSteps(_state.periodHelper)
            letter: _state.helperLetter(_state.periodHelper)
            stepMinutes: _state.helperMinutes(_state.periodHelper)
            onAdd: function(minutes) { _state.addPeriod(minutes) }
        }
    }

    Item {
        id: _footer

        anchors.top: _intervalRow.bottom
        anchors.topMargin: 80
        width: parent.width
        height: childrenRect.height
    }

    QtObject {
        id: _state

        // The time allowed (T) and the interval (P), in minutes; fractions survive a load.
        property real allowed: 5
        property real period: 60
        property int originalLimitAllowed: 0
        property int units: ZMMFTH.limitUnits.PerHourMin
        property bool unitReady: false
        property string allowedHelper: "Minutes"
        property string periodHelper: "Minutes"

        readonly property int allowedHours: Math.floor(allowed / 60)
        readonly property real allowedMinutes: allowed - 60 * allowedHours
        readonly property int periodHours: Math.trunc(period / 60)
        readonly property real periodMinutes: period - 60 * periodHours

        readonly property int maxAllowed: 9999 * 60 + 59
        // The most limitPeriod holds in seconds bounds every unit's cap.
        readonly property int maxStoredPeriod: Math.floor(2147483647 / 60)
        readonly property int minimalAllowed: Math.floor(_itm.rule.minimalLimitAllowed / 60)
        readonly property int minimalPeriod: Math.floor(_itm.rule.minimalLimitPeriod / 60)

        function unitMinutes(unit) {
            switch (unit) {
            case ZMMFTH.limitUnits.PerDay: return 1440
            case ZMMFTH.limitUnits.PerWeek: return 10080
            case ZMMFTH.limitUnits.PerMonth: return 43200
            }
            return 60
        }

        function maxPeriod() {
            const cap = units === ZMMFTH.limitUnits.PerHourMin ? 9999 * 60 + 59 : 9999 * unitMinutes(units)
            return Math.min(cap, maxStoredPeriod)
        }

        function allowedCap() {
            return !_itm.goal && _itm.hardenOnly ? Math.min(maxAllowed, originalLimitAllowed) : maxAllowed
        }

        function unitHelper() {
            switch (units) {
            case ZMMFTH.limitUnits.PerDay: return "Days"
            case ZMMFTH.limitUnits.PerWeek: return "Weeks"
            case ZMMFTH.limitUnits.PerMonth: return "Months"
            }
            return "Minutes"
        }

        function unitWord() {
            switch (units) {
            case ZMMFTH.limitUnits.PerDay: return qsTr("Days")
            case ZMMFTH.limitUnits.PerWeek: return qsTr("Weeks")
            case ZMMFTH.limitUnits.PerMonth: return qsTr("Months")
            }
            return qsTr("Minutes")
        }

        function helperSteps(helper) {
            switch (helper) {
            case "Hours": return [4, 8]
            case "Days": return [3, 7]
            case "Weeks": return [2, 4]
            case "Months": return [3, 6]
            }
            return [5, 15]
        }

        function helperLetter(helper) {
            switch (helper) {
            case "Hours": return "h"
            case "Days": return "d"
            case "Weeks": return "w"
            }
            return "m"
        }

        // A quick-add month is 31 days.
        function helperMinutes(helper) {
            switch (helper) {
            case "Hours": return 60
            case "Days": return 1440
            case "Weeks": return 10080
            case "Months": return 44640
            }
            return 1
        }

        function setAllowed(minutes) {
            allowed = minutes
            const seconds = Math.round(minutes * 60)
            if (_itm.rule.limitAllowed !== seconds)
                _itm.rule.limitAllowed = seconds
        }

        function setPeriod(minutes) {
            period = minutes
            const seconds = Math.round(minutes * 60)
            if (_itm.rule.limitPeriod !== seconds)
                _itm.rule.limitPeriod = seconds
        }

        function normalisePeriod() {
            if (period < minimalPeriod)
                setPeriod(1)
            if (allowed > period) {
                setAllowed(period)
                normaliseAllowed()
            }
        }

        function normaliseAllowed() {
            if (allowed < minimalAllowed)
                setAllowed(1)
            if (period < allowed) {
                switch (units) {
                case ZMMFTH.limitUnits.PerDay:
                    setPeriod(Math.ceil(allowed / 1440) * 1440)
                    break
                case ZMMFTH.limitUnits.PerWeek:
                    setPeriod(Math.ceil(allowed / 10080) * 10080)
                    break
                case ZMMFTH.limitUnits.PerMonth:
                    setPeriod((Math.floor(allowed / 43200) + 1) * 43200)
                    break
                default:
                    setPeriod(allowed)
                }
                normalisePeriod()
            }
        }

        // The fields show the parts; a field only reports what the user changed.
        function showParts() {
            _allowedHours.value = allowedHours
            _allowedMinutes.value = Math.round(allowedMinutes)
            _periodHours.value = periodHours
            switch (units) {
            case ZMMFTH.limitUnits.PerDay:
                _periodValue.value = Math.trunc(period / 1440)
                break
            case ZMMFTH.limitUnits.PerWeek:
                _periodValue.value = Math.trunc(period / 10080)
                break
            case ZMMFTH.limitUnits.PerMonth:
                _periodValue.value = Math.trunc(period / 43200)
                break
            default:
                _periodValue.value = Math.round(periodMinutes)
            }
        }

        function changeAllowed(minutes) {
            setAllowed(minutes)
            normaliseAllowed()
            showParts()
        }

        function changePeriod(minutes) {
            setPeriod(minutes)
            normalisePeriod()
            showParts()
        }

        function editAllowedHours(hours) {
            const minutes = !_itm.goal && hours === 24 ? 0 : allowedMinutes
            changeAllowed(Math.min(allowedCap(), 60 * hours + minutes))
        }

        function editAllowedMinutes(minutes) {
            changeAllowed(Math.min(allowedCap(), 60 * allowedHours + minutes))
        }

        function addAllowed(minutes) {
            changeAllowed(Math.min(maxAllowed, allowed + minutes))
        }

        function editPeriodHours(hours) {
            const minutes = !_itm.goal && hours === 24 ? 0 : periodMinutes
            changePeriod(Math.min(maxPeriod(), 60 * hours + minutes))
        }

        function editPeriodValue(value) {
            if (units === ZMMFTH.limitUnits.PerHourMin)
                changePeriod(Math.min(maxPeriod(), 60 * periodHours + value))
            else
                changePeriod(Math.min(maxPeriod(), unitMinutes(units) * value))
        }

        function addPeriod(minutes) {
            changePeriod(Math.min(maxPeriod(), period + minutes))
        }

        function pickUnit(unit) {
            if (!unitReady)
                return
            _itm.rule.limitUnits = unit
            units = unit
            if (!_itm.goal) {
                setPeriod(unitMinutes(unit))
            } else if (unit === ZMMFTH.limitUnits.PerHourMin) {
                setPeriod(Math.min(24, periodHours) * 60 + periodMinutes)
            } else {
                const size = unitMinutes(unit)
                setPeriod(Math.max(1, Math.min(9999, Math.trunc(period / size))) * size)
            }
            normalisePeriod()
            periodHelper = unitHelper()
            showParts()
        }
    }
}
