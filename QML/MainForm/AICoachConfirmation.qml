import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The question before a suggested change is applied, with its preview.
// It closes when another report (or another change at its index)
// becomes current: Apply only ever applies what was previewed.
Item {
    id: _confirmDialog
    objectName: "confirmDialog"

    // The coach engine whose change is previewed and applied.
    property var coach: null

    property int actionIndex: -1
    property string previewText: ""
    // The report and the change the preview was made of.
    property int reportIndex: -1
    property string actionKey: ""

    function openFor(index) {
        actionIndex = index
        previewText = coach.getActionPreview(index)
        reportIndex = coach.currentReportIndex
        actionKey = changeKey(index)
        visible = true
    }

    function closeIfStale() {
        if (visible && ((coach ? coach.currentReportIndex : -1) !== reportIndex
                        || changeKey(actionIndex) !== actionKey))
            visible = false
    }

    // The change at index of the current report, as one text to compare.
    function changeKey(index) {
        const list = coach ? coach.currentActions : []
        return index >= 0 && index < list.length ? JSON.stringify(list[index]) : ""
    }

    // The preview's lines, with their indents, as the styled text's line breaks.
    function previewMarkup(preview) {
        return preview.split("\n").map(line => {
            const indent = line.match(/^ */)[0].length
            return "&nbsp;".repeat(indent) + line.substring(indent)
        }).join("<br>")
    }

    anchors.fill: parent
    z: 100
    visible: false

    Rectangle {
        objectName: "confirmBackdrop"

        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.coachConfirmBackdropColor

        MouseArea {
            anchors.fill: parent
            onClicked: _confirmDialog.visible = false
        }
    }

    Rectangle {
        objectName: "confirmBox"

        anchors.centerIn: parent
        width: Math.min(_confirmDialog.width - 60, 450)
        height: _confirmColumn.height + 40
        radius: 8
        color: ZMUIS.ZelmoraTheme.windowBackgroundColor
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.coachConfirmBorderColor

        // Clicks inside the box never reach the backdrop.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: _confirmColumn

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            spacing: 12

            Text {
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(15)
                font.bold: true
                color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                text: qsTr("Apply Change?")
            }

            Text {
                objectName: "previewText"

                width: parent.width
                // The engine escapes every name it puts in the preview.
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                lineHeight: 1.4
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(12)
                color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                text: _confirmDialog.previewMarkup(_confirmDialog.previewText)
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                ZMDialogButton {
                    objectName: "confirmCancel"

                    minimumWidth: 100
                    height: 30
                    text: qsTr("Cancel")
                    onClicked: _confirmDialog.visible = false
                }

                ZMDialogButton {
                    objectName: "confirmApply"

                    minimumWidth: 100
                    height: 30
                    text: qsTr("Apply")
                    onClicked: {
                        _confirmDialog.visible = false
                        _confirmDialog.coach.applyAction(_confirmDialog.actionIndex)
                    }
                }
            }
        }
    }
}
