import QtQuick
import QtQuick.Layouts
import Zelmora.Models.Plan as ZMMFP
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "QuickTimer.js" as QuickTimer

// The break screen's dialog that gives a running Quick plan more time: the
// duration editor, opening and accept of the quick-timer window, without its
// break and reshow options. In extend mode (the only one the break screen
// uses) nothing reaches the plan before Apply; Cancel, Escape and a press
// outside close it with nothing written.
ZMUIC.ZelmoraDialog {
    id: _itm

    property int index: 0
    property string planName: ""
    property int blockingType: 0
    property bool extend: true
    property string sessionWord: "Focus session"

    function fixMinimalPeriodValue(value) {
        _privateProperties.minimalValueFixed = value
    }

    function setDays(n) { _sessionEditor.setDays(n) }
    function setHours(n) { _sessionEditor.setHours(n) }
    function setMinutes(n) { _sessionEditor.setMinutes(n) }
    function quickIncrease(period) { _sessionEditor.quickIncrease(period) }
    function setDelayDays(n) { _delayEditor.setDays(n) }
    function setDelayHours(n) { _delayEditor.setHours(n) }
    function setDelayMinutes(n) { _delayEditor.setMinutes(n) }
    function quickIncreaseDelay(period) { _delayEditor.quickIncrease(period) }

    function recalculateValues() {
        _sessionEditor.split()
        _delayEditor.split()
    }

    function loadPlanValues() {
        _privateProperties.planId = QuickTimer.idAt(index)
        const plan = _privateProperties.plan()
        if (!plan)
            return
        _sessionEditor.setValue(QuickTimer.openingMinutes(plan))
        _delayCheck.checked = plan.schedule.quickDelayEnabled
        if (!extend)
            _delayEditor.setValue(plan.schedule.quickDelayTime / 60)
        sessionWord = plan.rule.sessionWord()
        _privateProperties.minimalValue = _sessionEditor.compoundValue
        recalculateValues()
    }

    function acceptValues() {
        if (!QuickTimer.acceptValues(_privateProperties.plan(), _sessionEditor, _privateProperties.minimalValueFixed,
                                     _privateProperties.minimalValue, _delayCheck.checked)) {
            _minimumTip.show()
            return
        }
        close()
    }

    width: 600
    height: 432
    leftPadding: 50
    rightPadding: 50
    topPadding: 30
    bottomPadding: 30
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.windowBackgroundColor

    onVisibleChanged: {
        if (visible)
            loadPlanValues()
        else
            fixMinimalPeriodValue(false)
    }

    QtObject {
        id: _privateProperties
        objectName: "extendTimeState"

        property string planId: ""
        property int minimalValue: 0
        property bool minimalValueFixed: false
        readonly property alias compoundValue: _sessionEditor.compoundValue
        readonly property alias delayCompoundValue: _delayEditor.compoundValue

        function plan() {
            return QuickTimer.planById(planId)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Only shows the plan: typing here changes nothing.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: _title.height

            ZMUIC.ZelmoraPageTitleEditable {
                id: _title
                objectName: "extendTitle"

                text: _itm.planName
            }
        }

        Item { Layout.preferredHeight: 5 }

        ZMUIC.ZelmoraPageTitleUnderline {
            color: ZMUIS.ZelmoraTheme.pageTitleUnderlineColor
            Component.onCompleted: show()
        }

        Item { Layout.preferredHeight: 35 }

        ZMUIC.ZelmoraLabel {
            objectName: "extendHeader"

            Layout.fillWidth: true
            type: ZMUIC.ZelmoraLabel.Type.TypeRuleTypeDescriptionHeader
            color: ZMUIS.ZelmoraTheme.quickPeriodTextColor
            wrapMode: Text.WordWrap
            text: _itm.extend ? qsTr("Would you like to add more time for plan:")
                  : _itm.blockingType === ZMMFP.blockingType.BlockComputer ? qsTr("Ready for a break? Set your time for plan:")
                  : qsTr("Ready to focus? Set your time for plan:")
        }

        Item { Layout.fillHeight: true }

        QuickTimerMinimumTip {
            id: _minimumTip

            minimalValue: _privateProperties.minimalValue
        }

        QuickDurationEditor {
            id: _sessionEditor
            objectName: "sessionEditor"

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 64
            onCompoundValueChanged: {
                const plan = _privateProperties.plan()
                if (plan && !_privateProperties.minimalValueFixed)
                    plan.schedule.quickTimeTotal = compoundValue * 60
            }
        }

        Item { Layout.preferredHeight: 16 }

        ZMUIC.ZelmoraCheckbox {
            id: _delayCheck
            objectName: "delayCheck"

            Layout.alignment: Qt.AlignRight
            visible: !_itm.extend
            text: qsTr("Delay before %1").arg(_itm.sessionWord.toLowerCase())
            onCheckedChanged: {
                const plan = _privateProperties.plan()
                if (plan)
                    plan.schedule.quickDelayEnabled = checked
            }
        }

        Item {
            Layout.preferredHeight: 16
            visible: _delayEditor.visible
        }

        QuickDurationEditor {
            id: _delayEditor
            objectName: "delayEditor"

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 64
            visible: !_itm.extend && _delayCheck.checked
            showDays: false
            daysTo: 99
            quickIconSize: 26
            onCompoundValueChanged: {
                const plan = _privateProperties.plan()
                if (plan)
                    plan.schedule.quickDelayTime = compoundValue * 60
            }
        }

        Item { Layout.fillHeight: true }

        QuickTimerButtons {
            acceptText: _privateProperties.minimalValueFixed ? qsTr("Apply") : qsTr("Start")
            onAcceptClicked: _itm.acceptValues()
            onCancelClicked: _itm.close()
        }
    }
}
