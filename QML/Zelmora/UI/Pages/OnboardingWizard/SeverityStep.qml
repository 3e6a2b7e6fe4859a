import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Step 1: how strictly the starter plans enforce blocking; a click on a card
// sets controllerOnboarding.severity to its level.
Flickable {
    id: _itm

    readonly property var levels: [
        {level: 0, title: qsTr("Gentle Reminders"),
         description: qsTr("Time limit of 1 hour per day. No password protection. Easy to pause or stop.")},
        {level: 1, title: qsTr("Firm but Flexible"),
         description: qsTr("Time limit of 30 minutes per day. Random password protection. Limited pauses.")},
        {level: 2, title: qsTr("Lock it Down"),
         description: qsTr("Complete block with strong password protection. No pauses or workarounds.")}
    ]

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: _column.height
    ScrollBar.vertical: StepScrollBar {}

    Column {
        id: _column

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(550, _itm.width)
        spacing: 16

        ZMUIC.ZelmoraLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
            text: qsTr("Choose how strictly your plans should enforce blocking.")
        }

        Repeater {
            model: _itm.levels

            delegate: OnboardingCard {
                id: _card

                required property var modelData

                objectName: "severityCard" + modelData.level
                width: _column.width
                height: 90
                selected: controllerOnboarding.severity === modelData.level
                exclusive: true
                Accessible.name: modelData.title
                Accessible.description: modelData.description
                onClicked: controllerOnboarding.severity = modelData.level

                Row {
                    id: _bars

                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    height: 40
                    spacing: 3

                    Repeater {
                        model: [24, 32, 40]

                        delegate: Rectangle {
                            required property int index
                            required property int modelData

                            anchors.bottom: parent.bottom
                            width: 6
                            height: modelData
                            radius: 2
                            color: index <= _card.modelData.level ? ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor
                                                                  : ZMUIS.ZelmoraTheme.onboardingWizardInactiveDotColor
                        }
                    }
                }

                Column {
                    anchors.left: _bars.right
                    anchors.leftMargin: 20
                    anchors.right: _radio.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    ZMUIC.ZelmoraLabel {
                        width: parent.width
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(16)
                        font.bold: true
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: _card.modelData.title
                    }

                    ZMUIC.ZelmoraLabel {
                        width: parent.width
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(13)
                        wrapMode: Text.WordWrap
                        color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
                        text: _card.modelData.description
                    }
                }

                OnboardingRadio {
                    id: _radio

                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    checked: _card.selected
                }
            }
        }

        ZMUIC.ZelmoraLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
            text: qsTr("You can always adjust these settings later for each plan individually.")
        }
    }
}
