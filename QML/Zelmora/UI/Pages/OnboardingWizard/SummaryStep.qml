import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Step 3: the starter plans the answers give, each with a switch to create it
// enabled and, unless the hours are custom, its own schedule.
ColumnLayout {
    id: _itm

    // The rows last read from the controller.
    property var plans: []
    readonly property var scheduleTypes: [0, 1, 3]
    // The control of a row that held the keyboard focus when the rows were
    // read again, {useCase, name}: the new row's takes it over.
    property var refocus: null

    function refresh() {
        plans = controllerOnboarding.planSummary()
    }

    // Reads the rows again after a change made by the keyboard on `control`.
    function refreshKeeping(control, useCase, name) {
        const focused = control.activeFocus || (control.popup !== undefined && control.popup.visible)
        refocus = focused ? {useCase: useCase, name: name} : null
        refresh()
    }

    spacing: 12

    ZMUIC.ZelmoraLabel {
        objectName: "summaryLine"

        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
        text: qsTr("%n plan(s) will be created. Toggle on to enable right away.", "", _itm.plans.length)
    }

    ListView {
        objectName: "summaryList"

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: 700
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: _itm.plans

        delegate: Rectangle {
            id: _row

            required property var modelData

            Component.onCompleted: {
                const wanted = _itm.refocus
                if (!wanted || wanted.useCase !== modelData.useCase)
                    return
                _itm.refocus = null
                const control = wanted.name === "switch" ? _switch : _combo
                control.forceActiveFocus(Qt.TabFocusReason)
            }

            width: ListView.view.width
            height: _content.implicitHeight + 24
            radius: 8
            color: ZMUIS.ZelmoraTheme.onboardingWizardCardColor
            border.width: 1
            border.color: ZMUIS.ZelmoraTheme.onboardingWizardCardBorderColor

            ColumnLayout {
                id: _content

                anchors.fill: parent
                anchors.margins: 12
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true

                    ZMUIC.ZelmoraLabel {
                        Layout.fillWidth: true
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(16)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: _row.modelData.name
                    }

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(11)
                        color: _row.modelData.enabled ? ZMUIS.ZelmoraTheme.mainColor
                                                      : ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
                        text: _row.modelData.enabled ? qsTr("Enabled") : qsTr("Disabled")
                    }

                    Rectangle {
                        id: _switch
                        objectName: "summarySwitch" + _row.modelData.useCase

                        function toggle() {
                            controllerOnboarding.setPlanEnabled(_row.modelData.useCase, !_row.modelData.enabled)
                            _itm.refreshKeeping(_switch, _row.modelData.useCase, "switch")
                        }

                        activeFocusOnTab: true
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: _row.modelData.name
                        Accessible.checkable: true
                        Accessible.checked: _row.modelData.enabled
                        Accessible.focusable: true
                        Accessible.onToggleAction: toggle()
                        Accessible.onPressAction: toggle()
                        Keys.onSpacePressed: toggle()
                        implicitWidth: 40
                        implicitHeight: 20
                        radius: 10
                        color: _row.modelData.enabled ? ZMUIS.ZelmoraTheme.mainColor
                                                      : ZMUIS.ZelmoraTheme.onboardingWizardInactiveDotColor

                        Rectangle {
                            x: _row.modelData.enabled ? parent.width - width - 2 : 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            radius: 8
                            color: ZMUIS.ZelmoraTheme.onboardingWizardCardColor

                            Behavior on x {
                                NumberAnimation { duration: 200 }
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: _switch.toggle()
                        }

                        ZMUIC.ZelmoraFocusRing {
                            innerRadius: _switch.radius
                            shown: _switch.activeFocus
                        }
                    }
                }

                ZMUIC.ZelmoraLabel {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    color: ZMUIS.ZelmoraTheme.onboardingWizardSecondaryTextColor
                    text: _row.modelData.description
                }

                Row {
                    Layout.topMargin: 4
                    spacing: 16

                    ZMUIC.ZelmoraLabel {
                        objectName: "summaryTargets" + _row.modelData.useCase

                        visible: _row.modelData.targets > 0
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(12)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: qsTr("%n target(s)", "", _row.modelData.targets)
                    }

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(12)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: _row.modelData.severity
                    }
                }

                Row {
                    Layout.topMargin: 4
                    spacing: 8

                    ZMUIC.ZelmoraLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(12)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: qsTr("Schedule:")
                    }

                    ZMUIC.ZelmoraLabel {
                        objectName: "summarySchedule" + _row.modelData.useCase

                        anchors.verticalCenter: parent.verticalCenter
                        visible: _row.modelData.scheduleType === 2
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(12)
                        color: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        text: _row.modelData.schedule
                    }

                    ZMUIC.ZelmoraFlatComboBox {
                        id: _combo
                        objectName: "summaryCombo" + _row.modelData.useCase

                        visible: _row.modelData.scheduleType !== 2
                        width: 180
                        height: 32
                        font.pixelSize: UI.fnt(12)
                        textColor: ZMUIS.ZelmoraTheme.onboardingWizardTextColor
                        model: [qsTr("Always On (24/7)"), qsTr("Weekdays 9-5"), qsTr("On Demand")]
                        currentIndex: Math.max(0, _itm.scheduleTypes.indexOf(_row.modelData.scheduleType))
                        onActivated: function(index) {
                            controllerOnboarding.setPlanScheduleOverride(_row.modelData.useCase, _itm.scheduleTypes[index])
                            _itm.refreshKeeping(_combo, _row.modelData.useCase, "combo")
                        }
                    }
                }
            }
        }
    }
}
