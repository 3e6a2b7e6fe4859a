import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import "QuickTimer.js" as QuickTimer

// The quick-timer window: how long a Quick plan runs before it starts (the
// session length, an optional delay before it and screen break after it,
// and whether the window comes back when the plan stops), or, in extend
// mode, a new time left for the running plan that may not be lower than the
// one it opened with. Every edit is written into the plan at once; only
// Start or Apply commits it, and Cancel undoes nothing. Enter starts or
// applies as the button does, Escape cancels; the window stays on its
// screen when it grows.
//
// The plan is the one at `index` when the window opens or is asked again,
// and is held by its identity from then on, so a row that moves meanwhile
// is never written to.
ZMUICG.ZelmoraWindow {
    id: _itm

    property int index: 0
    property string planName: ""
    // Declared for its owners; the window does not read it.
    property int blockingType: 0
    property bool extend: false
    property string sessionWord: "Focus session"
    readonly property alias planId: _privateProperties.planId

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
    function setBreakDays(n) { _breakEditor.setDays(n) }
    function setBreakHours(n) { _breakEditor.setHours(n) }
    function setBreakMinutes(n) { _breakEditor.setMinutes(n) }
    function quickIncreaseBreak(period) { _breakEditor.quickIncrease(period) }

    function recalculateValues() {
        _sessionEditor.split()
        _delayEditor.split()
        _breakEditor.split()
    }

    // Takes the plan at `index` and loads its values: the owner calls it for
    // every request, also one that comes while the window shows, before it
    // shows the window (a Window's change signals of its visibility do not
    // come at once when it is shown and hidden from C++ and QML alike).
    function loadPlanValues() {
        _privateProperties.planId = QuickTimer.idAt(index)
        const plan = _privateProperties.plan()
        if (!plan)
            return
        const fixed = _privateProperties.minimalValueFixed
        _sessionEditor.setValue(QuickTimer.openingMinutes(plan))
        _breakCheck.checked = plan.schedule.quickBreakEnabled && !QuickTimer.isScreenBreak(plan)
        if (!fixed)
            _breakEditor.setValue(plan.schedule.quickBreakTime / 60)
        _delayCheck.checked = plan.schedule.quickDelayEnabled
        if (!fixed)
            _delayEditor.setValue(plan.schedule.quickDelayTime / 60)
        _reshowCheck.checked = plan.schedule.quickReshow
        sessionWord = plan.rule.sessionWord()
        _privateProperties.screenBreak = QuickTimer.isScreenBreak(plan)
        _privateProperties.minimalValue = _sessionEditor.compoundValue
        recalculateValues()
    }

    // Start or Apply. A start changes the status, which hides the window on
    // the way; the rest of the accept still runs.
    function acceptValues() {
        if (!QuickTimer.acceptValues(_privateProperties.plan(), _sessionEditor, _privateProperties.minimalValueFixed,
                                     _privateProperties.minimalValue, _delayCheck.checked)) {
            _minimumTip.show()
            return
        }
        closeWindow()
    }

    function cancel() {
        closeWindow()
    }

    // Every way out leaves extend mode.
    function closeWindow() {
        fixMinimalPeriodValue(false)
        hide()
    }

    visible: false
    width: 700
    readonly property int fullHeight: Math.max(438, _content.implicitHeight + 60 + 2 * shadowLayerOffset)
    height: fullHeight
    windowBackgroundColor: ZMUIS.ZelmoraTheme.windowBackgroundColor
    shadowLayerOffset: 10
    windowElevation: 5

    Behavior on height {
        SmoothedAnimation { velocity: 200 }
    }

    onVisibleChanged: {
        if (!visible)
            fixMinimalPeriodValue(false)
        else
            _content.forceActiveFocus()
    }
    // Growing (a ticked break or delay) never takes Start and Cancel off the screen. The window moves
    // first to where its full height fits, and once more when the window manager reports that
    // height: each growth step is asked for at the place last reported, so an answer still on its
    // way can undo the first move, and a move at every step would ask again for a height already
    // left behind.
    onFullHeightChanged: if (visible) windowControllerMain.keepWindowOnScreen(_itm, fullHeight)
    onHeightChanged: if (visible && height === fullHeight) windowControllerMain.keepWindowOnScreen(_itm, fullHeight)

    QtObject {
        id: _privateProperties
        objectName: "quickScheduleState"

        property string planId: ""
        property int minimalValue: 0
        property bool minimalValueFixed: false
        property bool screenBreak: false
        readonly property alias compoundValue: _sessionEditor.compoundValue
        readonly property alias delayCompoundValue: _delayEditor.compoundValue
        readonly property alias breakCompoundValue: _breakEditor.compoundValue

        function plan() {
            return QuickTimer.planById(planId)
        }
    }

    content: [
        // Two soft discs behind the content, seen only where they lie on the panel.
        Item {
            anchors.fill: parent
            anchors.margins: 1
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: _itm.width - 2 * _itm.shadowLayerOffset - 2
                    height: _itm.height - 2 * _itm.shadowLayerOffset - 2
                    radius: 4
                }
            }

            Rectangle {
                x: 49 - 173
                y: parent.height - 29 + 175 - height
                width: 275
                height: 267
                radius: width / 2
                color: ZMUIS.ZelmoraTheme.planWizardBottomDecorationCircleColor
            }

            Rectangle {
                x: parent.width - 49 + 132 - width
                y: 29 - 118
                width: 178
                height: 178
                radius: width / 2
                color: ZMUIS.ZelmoraTheme.planWizardTopDecorationCircleColor
            }
        },

        ColumnLayout {
            id: _content

            // A typed entry is committed (its box loses the focus) before it is taken.
            function acceptByKey() {
                forceActiveFocus()
                _itm.acceptValues()
            }

            anchors.fill: parent
            anchors.leftMargin: 50
            anchors.rightMargin: 50
            anchors.topMargin: 30
            anchors.bottomMargin: 30
            spacing: 0
            Keys.onEscapePressed: _itm.cancel()
            Keys.onReturnPressed: acceptByKey()
            Keys.onEnterPressed: acceptByKey()

            // The title sizes itself; the layout takes its height from it.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: _title.height

                ZMUIC.ZelmoraPageTitleEditable {
                    id: _title
                    objectName: "quickScheduleTitle"

                    text: _itm.planName
                    onTextEdited: {
                        const plan = _privateProperties.plan()
                        if (plan)
                            plan.name = text
                    }
                }
            }

            Item { Layout.preferredHeight: 20 }

            ZMUIC.ZelmoraPageTitleUnderline {
                id: _underline

                color: ZMUIS.ZelmoraTheme.pageTitleUnderlineColor
                Component.onCompleted: show()
            }

            Item { Layout.preferredHeight: 35 }

            RowLayout {
                objectName: "delayRow"

                Layout.fillWidth: true
                // A label that wraps keeps the row from reaching into the next.
                Layout.preferredHeight: Math.max(_delayCheck.checked ? 100 : 30,
                                                 _delayCheck.visible ? 20 + _delayCheck.implicitHeight : 0)
                spacing: 0

                ZMUIC.ZelmoraCheckbox {
                    id: _delayCheck
                    objectName: "delayCheck"

                    Layout.preferredWidth: 160
                    Layout.topMargin: 20
                    Layout.rightMargin: 30
                    Layout.alignment: Qt.AlignTop
                    visible: !_itm.extend
                    wrapMode: Text.WordWrap
                    text: qsTr("Delay before start")
                    onCheckedChanged: {
                        const plan = _privateProperties.plan()
                        if (plan)
                            plan.schedule.quickDelayEnabled = checked
                    }
                }

                QuickDurationEditor {
                    id: _delayEditor
                    objectName: "delayEditor"

                    Layout.alignment: Qt.AlignTop
                    visible: _delayCheck.checked
                    enabled: _delayCheck.checked
                    showDays: false
                    daysTo: 99
                    quickIconSize: 26
                    onCompoundValueChanged: {
                        const plan = _privateProperties.plan()
                        if (plan)
                            plan.schedule.quickDelayTime = compoundValue * 60
                    }
                }

                Item { Layout.fillWidth: true }
            }

            Item { Layout.fillHeight: true }

            Item { Layout.preferredHeight: _itm.extend && _delayCheck.checked ? 30 : 20 }

            // The minimum tooltip stands above the session row.
            QuickTimerMinimumTip {
                id: _minimumTip

                minimalValue: _privateProperties.minimalValue
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                spacing: 0

                ZMUIC.ZelmoraLabel {
                    objectName: "sessionDescription"

                    Layout.leftMargin: 34
                    Layout.topMargin: 20
                    // A word a little longer than the column (Japanese has no
                    // spaces to wrap at) widens it rather than losing its last letter.
                    Layout.preferredWidth: Math.max(136, Math.min(implicitWidth + 10, 180))
                    Layout.alignment: Qt.AlignTop
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(14)
                    color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                    wrapMode: Text.WordWrap
                    text: _itm.sessionWord === qsTr("Focus session") ? qsTr("Focus session time") : qsTr("Session duration")
                }

                QuickDurationEditor {
                    id: _sessionEditor
                    objectName: "sessionEditor"

                    Layout.alignment: Qt.AlignTop
                    onCompoundValueChanged: {
                        const plan = _privateProperties.plan()
                        if (plan && !_privateProperties.minimalValueFixed)
                            plan.schedule.quickTimeTotal = compoundValue * 60
                    }
                }

                Item { Layout.fillWidth: true }
            }

            Item { Layout.preferredHeight: 16 }

            RowLayout {
                objectName: "breakRow"

                Layout.fillWidth: true
                // A label that wraps keeps the row from reaching into the next.
                Layout.preferredHeight: Math.max(_breakCheck.checked ? 100 : 30,
                                                 _breakCheck.visible ? 20 + _breakCheck.implicitHeight : 0)
                spacing: 0

                ZMUIC.ZelmoraCheckbox {
                    id: _breakCheck
                    objectName: "breakCheck"

                    Layout.preferredWidth: 160
                    Layout.topMargin: 20
                    Layout.rightMargin: 30
                    Layout.alignment: Qt.AlignTop
                    visible: !_itm.extend && !_privateProperties.screenBreak
                    wrapMode: Text.WordWrap
                    text: qsTr("Screen break after %1").arg(_itm.sessionWord.toLowerCase())
                    onCheckedChanged: {
                        const plan = _privateProperties.plan()
                        if (plan)
                            plan.schedule.quickBreakEnabled = checked
                    }
                }

                QuickDurationEditor {
                    id: _breakEditor
                    objectName: "breakEditor"

                    Layout.alignment: Qt.AlignTop
                    visible: _breakCheck.checked
                    enabled: _breakCheck.checked
                    showDays: false
                    daysTo: 99
                    quickIconSize: 26
                    onCompoundValueChanged: {
                        const plan = _privateProperties.plan()
                        if (plan)
                            plan.schedule.quickBreakTime = compoundValue * 60
                    }
                }

                Item { Layout.fillWidth: true }
            }

            Item { Layout.preferredHeight: 16 }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: _breakCheck.checked ? 100 : 50

                ZMUIC.ZelmoraCheckbox {
                    id: _reshowCheck
                    objectName: "reshowCheck"

                    text: qsTr("Reshow on stop")
                    onCheckedChanged: {
                        const plan = _privateProperties.plan()
                        if (plan)
                            plan.schedule.quickReshow = checked
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }

            QuickTimerButtons {
                acceptText: _privateProperties.minimalValueFixed ? qsTr("Apply") : qsTr("Start")
                onAcceptClicked: _itm.acceptValues()
                onCancelClicked: _itm.cancel()
            }
        }
    ]

    // A new plan's title comes in with a fade, its underline from further out.
    onPlanNameChanged: {
        _titleFade.restart()
        _underline.initialWidth = 150
        _underline.show()
    }

    NumberAnimation {
        id: _titleFade

        target: _title
        property: "opacity"
        from: 0
        to: 1
        duration: 275
        easing.type: Easing.OutCubic
    }
}
