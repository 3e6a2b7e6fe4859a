import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The first-run wizard over the whole window: goals, strictness, schedule and
// a summary of the starter plans. Every answer lives in controllerOnboarding;
// finishing or skipping hides the page. The keyboard stays on the page: Tab
// runs through the step's choices and the buttons, Space chooses, Enter goes
// on as Next does, and the arrow keys step between the buttons.
Rectangle {
    id: _itm

    // The footer's outlined buttons in the page's text colour: the accent
    // alone reads too faintly on the page's ground for their words.
    component FooterFlatButton: ZMUIC.ZelmoraFlatButton {
        textColor: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
        borderColor: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
    }
    objectName: "onboardingWizard"

    // On step 0 at least one goal must be chosen; the other steps may always go on.
    readonly property bool canGoOn: controllerOnboarding.currentStep !== 0 || controllerOnboarding.selectedUseCases > 0
    readonly property var stepTitles: [qsTr("What do you want to achieve?"), qsTr("How strict should it be?"),
                                       qsTr("When should blocking apply?"), qsTr("Ready to go!")]

    function next() {
        if (!canGoOn)
            return
        if (controllerOnboarding.currentStep === 0)
            controllerOnboarding.selectedTargetCategories =
                    controllerOnboarding.suggestedTargetsForUseCases(controllerOnboarding.selectedUseCases)
        if (controllerOnboarding.currentStep === 2)
            _summaryStep.refresh()
        controllerOnboarding.currentStep = controllerOnboarding.currentStep + 1
    }

    function finishOrNext() {
        if (controllerOnboarding.currentStep < 3)
            next()
        else
            controllerOnboarding.finish()
    }

    color: ZMUIS.ZelmoraTheme.onboardingWizardBackgroundColor

    Keys.onReturnPressed: finishOrNext()
    Keys.onEnterPressed: finishOrNext()

    // Nothing beneath the page can be reached while it is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    ZMUIC.ZelmoraFocusTrap {
        objectName: "onboardingFocus"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 40
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 80

            ZMUIC.ZelmoraLabel {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                visible: controllerOnboarding.currentStep === 0
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(13)
                color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
                text: qsTr("Welcome to %1 - let's set things up for you").arg(windowControllerMain.applicationDisplayName)
            }

            ZMUIC.ZelmoraLabel {
                objectName: "onboardingTitle"

                anchors.centerIn: parent
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(28)
                color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                text: controllerOnboarding.currentStep >= 0 && controllerOnboarding.currentStep < _itm.stepTitles.length
                      ? _itm.stepTitles[controllerOnboarding.currentStep] : ""
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 20
            spacing: 8

            Repeater {
                model: 4

                delegate: Rectangle {
                    required property int index

                    width: index === controllerOnboarding.currentStep ? 24 : 8
                    height: 8
                    radius: 4
                    color: index === controllerOnboarding.currentStep ? ZMUIS.ZelmoraTheme.onboardingWizardCurrentPageColor
                                                                      : ZMUIS.ZelmoraTheme.onboardingWizardInactiveDotColor

                    Behavior on width {
                        NumberAnimation { duration: 200 }
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: controllerOnboarding.currentStep

            UseCaseStep {}
            SeverityStep {}
            ScheduleStep {}
            SummaryStep {
                id: _summaryStep
            }
        }

        ZMUIC.ZelmoraLabel {
            objectName: "onboardingHint"

            Layout.alignment: Qt.AlignHCenter
            visible: !_itm.canGoOn
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            color: ZMUIS.ZelmoraTheme.onboardingWizardErrorTextColor
            text: qsTr("Please select at least one goal")
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            Layout.topMargin: 10

            FooterFlatButton {
                id: _skipButton
                objectName: "onboardingSkipButton"

                KeyNavigation.right: _backButton.visible ? _backButton : _nextButton
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Skip Setup")
                onClicked: controllerOnboarding.skip()
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                FooterFlatButton {
                    id: _backButton
                    objectName: "onboardingBackButton"

                    KeyNavigation.left: _skipButton
                    KeyNavigation.right: _nextButton
                    visible: controllerOnboarding.currentStep > 0
                    text: qsTr("Back")
                    onClicked: controllerOnboarding.currentStep = controllerOnboarding.currentStep - 1
                }

                ZMUIC.ZelmoraPushButton {
                    id: _nextButton
                    objectName: "onboardingNextButton"

                    KeyNavigation.left: _backButton.visible ? _backButton : _skipButton
                    enabled: _itm.canGoOn
                    opacity: enabled ? 1 : 0.5
                    text: controllerOnboarding.currentStep < 3 ? qsTr("Next") : qsTr("Create Plans")
                    onClicked: _itm.finishOrNext()
                }
            }
        }
    }
}
