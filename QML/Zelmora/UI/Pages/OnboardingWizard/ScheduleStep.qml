import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Step 2: when the starter plans apply; a click on a card sets
// controllerOnboarding.scheduleType. Custom hours add whole-hour spin boxes
// and a toggle per day, in the order of the settings' first day of the week.
Flickable {
    id: _itm

    readonly property var schedules: [
        {value: 0, title: qsTr("Always On (24/7)"), description: qsTr("Plans are active all day, every day")},
        {value: 1, title: qsTr("Weekdays 9 AM - 5 PM"), description: qsTr("Active during typical work hours, Monday to Friday")},
        {value: 2, title: qsTr("Custom Hours"), description: qsTr("Set your own schedule")},
        {value: 3, title: qsTr("On Demand"), description: qsTr("Start and stop plans manually whenever you want")}
    ]
    readonly property var dayNames: [qsTr("Sun"), qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat")]

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: _column.height
    ScrollBar.vertical: StepScrollBar {}

    // The hours editor opens below the cards: brought into view when chosen.
    function showCustomHours() {
        if (controllerOnboarding.scheduleType !== 2)
            return
        const bottom = _customHours.y + _customHours.height + _column.spacing
        if (bottom > contentY + height)
            contentY = Math.max(0, Math.min(bottom - height, contentHeight - height))
    }

    Connections {
        target: controllerOnboarding
        function onScheduleTypeChanged() { Qt.callLater(_itm.showCustomHours) }
    }

    component HourSpinBox: ZMUIC.ZelmoraNumberSpinBox {
        from: 0
        to: 23
        editable: false
        textSize: UI.fnt(14)
        indicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorIconColor
        activeIndicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxActiveIndicatorIconColor
        indicatorColor: ZMUIS.ZelmoraTheme.onboardingWizardHourBoxIndicatorColor
        backgroundColor: ZMUIS.ZelmoraTheme.onboardingWizardHourBoxColor
        textColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextColor
        textSelectionColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextSelectionColor
        textFromValue: function(value) { return (value < 10 ? "0" : "") + value + ":00" }
    }

    Column {
        id: _column

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(550, _itm.width)
        spacing: 16

        ZMUIC.ZelmoraLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
            text: qsTr("Choose when your plans should be active.")
        }

        Repeater {
            model: _itm.schedules

            delegate: OnboardingCard {
                id: _card

                required property var modelData

                objectName: "scheduleCard" + modelData.value
                width: _column.width
                height: 70
                selected: controllerOnboarding.scheduleType === modelData.value
                exclusive: true
                Accessible.name: modelData.title
                Accessible.description: modelData.description
                onClicked: controllerOnboarding.scheduleType = modelData.value

                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: _radio.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(15)
                        font.bold: true
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: _card.modelData.title
                    }

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(13)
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

        Column {
            id: _customHours
            objectName: "customHoursPanel"

            anchors.horizontalCenter: parent.horizontalCenter
            visible: controllerOnboarding.scheduleType === 2
            spacing: 12

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                ZMUIC.ZelmoraLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(14)
                    color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                    text: qsTr("From:")
                }

                HourSpinBox {
                    objectName: "customStartSpinBox"

                    value: Math.floor(controllerOnboarding.customStartTime / 3600)
                    onValueModified: controllerOnboarding.customStartTime = value * 3600
                }

                ZMUIC.ZelmoraLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(14)
                    color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                    text: qsTr("To:")
                }

                HourSpinBox {
                    objectName: "customEndSpinBox"

                    value: Math.floor(controllerOnboarding.customEndTime / 3600)
                    onValueModified: controllerOnboarding.customEndTime = value * 3600
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Repeater {
                    model: 7

                    delegate: Rectangle {
                        id: _toggle

                        required property int index
                        readonly property int day: ((controllerSettings.startOfWeek + index) % 7 + 7) % 7
                        readonly property bool chosen: (controllerOnboarding.customDays & (1 << day)) !== 0

                        objectName: "dayToggle" + index
                        width: 42
                        height: 32
                        radius: 6
                        color: chosen ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.onboardingWizardCardColor
                        border.width: 1
                        border.color: chosen ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.onboardingWizardCardBorderColor

                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                            size: UI.fnt(12)
                            color: _toggle.chosen ? ZMUIS.ZelmoraTheme.onboardingWizardSelectedTextColor
                                                  : ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                            text: _itm.dayNames[_toggle.day]
                        }

                        function toggle() {
                            controllerOnboarding.customDays = controllerOnboarding.customDays ^ (1 << _toggle.day)
                        }

                        activeFocusOnTab: true
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: _itm.dayNames[_toggle.day]
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        Accessible.focusable: true
                        Accessible.onToggleAction: toggle()
                        Accessible.onPressAction: toggle()
                        Keys.onSpacePressed: toggle()

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: _toggle.toggle()
                        }

                        ZMUIC.ZelmoraFocusRing {
                            innerRadius: _toggle.radius
                            shown: _toggle.activeFocus
                        }
                    }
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
            text: qsTr("All plans will be created as disabled. Enable them from the Plans tab when you're ready.")
        }
    }
}
