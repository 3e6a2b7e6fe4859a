// A plain host of the floating plan timers: one small card per row of the
// timer list, with the plan's name, a status line, a close mark, and the
// place where the user leaves it reported back once the card rests.
import QtQuick
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer

Window {
    id: _container

    // Never 0 × 0: such a window leaves a dead corner on some desktops.
    width: 1
    height: 1
    x: Screen.width - 1
    y: Screen.height - 1
    title: ""
    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    visible: true

    // The status lines' colour: the dark theme's own one (40 % white) is too
    // faint on the dark card, the settings rows' text colour reads there.
    readonly property color messageColor: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
                                                                       : ZMUIS.ZelmoraTheme.timerWindowMessageColor

    function statusText(plan) {
        switch (plan.planStatus) {
        case 1: return qsTr("Active")
        case 2: return qsTr("Starting soon")
        case 3: return qsTr("Waiting for User")
        case 5: return qsTr("Paused")
        case 6: return qsTr("Break")
        default: return ""
        }
    }

    Repeater {
        model: controllerTimerWindows.timerWindows

        delegate: Item {
            id: _row

            required property var model
            required property string planId
            required property string title
            required property bool greyScale
            required property point position
            required property int windowWidth
            required property int windowHeight

            Window {
                id: _card

                property string message: ""
                property string additionalMessage: ""
                property bool restartRequired: false

                objectName: "timerCard"
                transientParent: null
                title: _row.title
                flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.FramelessWindowHint
                color: ZMUIS.ZelmoraTheme.timerWindowBackgroundColor
                x: _row.position.x
                y: _row.position.y
                width: _row.windowWidth
                height: _row.windowHeight
                visible: true

                function refresh() {
                    const index = windowControllerMain.planIndexById(_row.planId)
                    const plan = index >= 0 ? windowControllerMain.plans.get(index) : null
                    if (!plan)
                        return
                    message = _container.statusText(plan)
                    const left = plan.schedule ? plan.schedule.quickTimeLeft : 0
                    additionalMessage = plan.schedule && plan.schedule.style === 1 && left > 0
                            ? qsTr("%1 left").arg(utilsFunctions.getDurationAsStringHMS(left)) : ""
                }

                // A move is reported once the card has rested for a second.
                function moved() {
                    if (_reportTimer.running)
                        restartRequired = true
                    else
                        _reportTimer.start()
                }
                onXChanged: moved()
                onYChanged: moved()
                onVisibleChanged: if (visible) raise()
                Component.onCompleted: refresh()

                SteadyTimer {
                    id: _reportTimer
                    interval: 1000
                    onTriggered: {
                        if (_card.restartRequired) {
                            _card.restartRequired = false
                            start()
                        } else {
                            controllerTimerWindows.changePosition(_row.planId, Qt.point(_card.x, _card.y))
                        }
                    }
                }

                Connections {
                    target: controllerTimerWindows
                    function onTimerWindowsUpdated() { _card.refresh() }
                }

                MouseArea {
                    anchors.fill: parent
                    onPressed: _card.startSystemMove()
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: ZMUIS.ZelmoraTheme.timerWindowIconColor
                    border.width: 1
                }

                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 16
                    anchors.rightMargin: 28
                    spacing: 2

                    Text {
                        width: parent.width
                        text: _row.title + (_row.greyScale ? " [Delay]" : "")
                        color: ZMUIS.ZelmoraTheme.timerWindowTitleColor
                        font.family: _row.greyScale ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                                                    : ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
                        font.pixelSize: UI.fnt(14)
                        font.weight: _row.greyScale ? Font.DemiBold : Font.Bold
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: _card.message
                        color: _container.messageColor
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                        font.pixelSize: UI.fnt(12)
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: _card.additionalMessage
                        color: ZMUIS.ZelmoraTheme.darkTheme ? _container.messageColor
                                                            : ZMUIS.ZelmoraTheme.timerWindowAdditionalMessageColor
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                        font.pixelSize: UI.fnt(12)
                        elide: Text.ElideRight
                    }
                }

                Text {
                    objectName: "timerCloseMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: 8
                    anchors.topMargin: 4
                    text: "\u00d7"
                    color: _container.messageColor
                    font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                    font.pixelSize: UI.fnt(14)

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: {
                            _card.visible = false
                            controllerTimerWindows.hideTimer(_row.planId)
                        }
                    }
                }
            }
        }
    }
}
