import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Step 0: the goals, six cards of which any may be chosen; a click toggles
// the card's bit of controllerOnboarding.selectedUseCases.
Flickable {
    id: _itm

    readonly property var useCases: [
        {bit: 1, icon: "\u{1F4BC}", title: qsTr("Stay Focused at Work"), description: qsTr("Block distractions during work hours")},
        {bit: 2, icon: "\u{1F4F1}", title: qsTr("Limit Social Media"), description: qsTr("Time-limit social media usage")},
        {bit: 4, icon: "\u{1F512}", title: qsTr("Block Adult Content"), description: qsTr("Block adult and NSFW sites")},
        {bit: 8, icon: "\u{23F0}", title: qsTr("Screen Breaks"), description: qsTr("Take regular breaks from the screen")},
        {bit: 16, icon: "\u{1F33F}", title: qsTr("Digital Detox"), description: qsTr("Block all distractions for deep focus")},
        {bit: 32, icon: "\u{1F3AE}", title: qsTr("Limit Gaming"), description: qsTr("Limit time spent on gaming platforms")}
    ]

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: _grid.height
    ScrollBar.vertical: StepScrollBar {}

    Grid {
        id: _grid

        readonly property int cardWidth: (width - columnSpacing) / 2

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(700, _itm.width)
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: _itm.useCases

            delegate: OnboardingCard {
                id: _card

                required property var modelData
                readonly property bool chosen: (controllerOnboarding.selectedUseCases & modelData.bit) !== 0

                objectName: "useCaseCard" + modelData.bit
                width: _grid.cardWidth
                height: 90
                selected: chosen
                Accessible.name: modelData.title
                Accessible.description: modelData.description
                onClicked: controllerOnboarding.selectedUseCases = controllerOnboarding.selectedUseCases ^ modelData.bit

                Rectangle {
                    id: _iconCircle

                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    radius: 24
                    color: ZMUIS.ZelmoraTheme.onboardingWizardIconCircleColor

                    ZMUIC.ZelmoraLabel {
                        anchors.centerIn: parent
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(22)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: _card.modelData.icon
                    }
                }

                Column {
                    anchors.left: _iconCircle.right
                    anchors.leftMargin: 12
                    anchors.right: _check.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    ZMUIC.ZelmoraLabel {
                        width: parent.width
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(16)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        // A longer title than the English one takes a second line.
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: _card.modelData.title
                    }

                    ZMUIC.ZelmoraLabel {
                        width: parent.width
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(13)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
                        wrapMode: Text.WordWrap
                        text: _card.modelData.description
                    }
                }

                Rectangle {
                    id: _check

                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 12
                    color: _card.chosen ? ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor : "transparent"
                    border.width: _card.chosen ? 0 : 2
                    border.color: ZMUIS.ZelmoraTheme.onboardingWizardCardBorderColor

                    ZMUIC.ZelmoraLabel {
                        anchors.centerIn: parent
                        visible: _card.chosen
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(13)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardSelectedTextColor
                        text: "\u2713"
                    }
                }
            }
        }
    }
}
