import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The suggested changes of the current report, each applied after its preview.
Column {
    id: _actionsPanel
    objectName: "actionsPanel"

    // The current report's changes, and the marks of those applied
    // (read again whenever appliedVersion moves).
    property var actions: []
    property var appliedActions: ({})
    property int appliedVersion: 0

    // Apply pressed on the change at index.
    signal applyRequested(int index)

    function summaryOf(action) {
        return action && typeof action.summary === "string" ? action.summary : ""
    }

    spacing: 6

    AICoachRuleLine {}

    Text {
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(12)
        font.bold: true
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        text: qsTr("Suggested Changes")
    }

    Repeater {
        objectName: "actionRows"

        model: _actionsPanel.actions

        Row {
            id: _actionRow

            required property var modelData
            required property int index
            readonly property bool applied: _actionsPanel.appliedVersion > -1 && _actionsPanel.appliedActions[index] === true

            objectName: "actionRow" + index
            width: _actionsPanel.width
            spacing: 8

            Text {
                objectName: "actionSummary"

                anchors.verticalCenter: parent.verticalCenter
                width: _actionRow.width - _actionButton.width - 8
                wrapMode: Text.WordWrap
                // The service's words: shown as they are, never as markup.
                textFormat: Text.PlainText
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(12)
                color: _actionRow.applied ? ZMUIS.ZelmoraTheme.coachSuccessTextColor
                                          : ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                text: _actionsPanel.summaryOf(_actionRow.modelData) + (_actionRow.applied ? qsTr(" (applied)") : "")
            }

            ZMDialogButton {
                id: _actionButton
                objectName: "actionButton"

                anchors.verticalCenter: parent.verticalCenter
                minimumWidth: 70
                height: 26
                enabled: !_actionRow.applied
                isActive: enabled
                text: _actionRow.applied ? qsTr("Done") : qsTr("Apply")
                onClicked: _actionsPanel.applyRequested(_actionRow.index)
            }
        }
    }
}
