import QtQuick
import QtQuick.Window
import Zelmora.Models.Plan as ZMMFP
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Stand-in of the protection challenge window, until its own arrives: the
// same members, a frameless window on top that says which protection the
// guarded action needs, and the pause it applies itself. No typed text is
// taken here, so nothing guarded is ever run from it.
Window {
    id: _itm

    property string requestId: ""
    property bool isPauseAction: false
    property var actionFunction: null
    property int planIndex: -1
    property string protectionName: ""
    property int pauseMinutes: 5

    function show(isRandom, protectionNameToUse, perfect, planIndexToUse, onSuccess) {
        requestId = ""
        protectionName = protectionNameToUse
        planIndex = planIndexToUse
        isPauseAction = protectionNameToUse === "protectionPause"
        actionFunction = onSuccess
        const plan = planIndex >= 0 && planIndex < windowControllerMain.plans.count ? windowControllerMain.plans.get(planIndex) : null
        if (plan)
            windowControllerMain.saveEvent("Password prompt to " + protectionNameToUse, "", plan)
        visible = true
        raise()
    }

    // The chosen minutes become the pause; the plan is paused at once.
    function applyPause() {
        const plan = planIndex >= 0 && planIndex < windowControllerMain.plans.count ? windowControllerMain.plans.get(planIndex) : null
        if (!plan)
            return
        plan.rule.pauseTemporaryLength = pauseMinutes * 60
        plan.rule.pauseCountUsed = plan.rule.pauseCountUsed + 1
        plan.rule.pauseLengthUsed = 0
        plan.updatePlanStatus(ZMMFP.planStatus.Paused, true)
    }

    width: 420
    height: 160
    visible: false
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Window
    color: ZMUIS.ZelmoraTheme.dialogBackgroundColor

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(14)
            text: qsTr("This action is protected.")
        }

        ZMUIC.ZelmoraPushButton {
            text: qsTr("Close")
            onClicked: _itm.visible = false
        }
    }
}
