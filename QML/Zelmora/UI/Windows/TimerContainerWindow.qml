import QtQuick
import QtQuick.Window
import Zelmora.Models.PlanScheduleHandler as ZMMFSH
import "../JS/TimerWindowControllerHelpers.js" as TWCHJS

// The host of the floating plan timers: an invisible window of one
// transparent pixel in the bottom right corner of its screen (never 0 × 0,
// which leaves a dead corner on some desktops) that makes one timer card
// per row of the timer controller's list. Each card takes its place, size
// and looks from its row and its texts from the plan at every refresh.
Window {
    id: _container

    title: ""
    width: 1
    height: 1
    x: Screen.virtualX + Screen.width - 1
    y: Screen.virtualY + Screen.height - 1
    color: "transparent"
    // Out of the window manager's hands on X11, so that it sits exactly on
    // that pixel; Wayland shows a tool tip only over a parent, so there it is
    // a tool window, placed as the compositor likes.
    flags: (Qt.platform.pluginName.startsWith("wayland") ? Qt.Tool : Qt.ToolTip) | Qt.FramelessWindowHint
           | Qt.WindowDoesNotAcceptFocus
    visible: true

    // The card's two lines from the plan's texts: for a pomodoro the step
    // and what follows it, otherwise the first lines of the limit and the
    // schedule. A card whose plan is gone keeps its texts.
    function updateTexts(card) {
        const planIndex = windowControllerMain.planIndexById(card.planId)
        const plan = planIndex >= 0 ? windowControllerMain.plans.get(planIndex) : null
        if (!plan)
            return
        const schedulingText = TWCHJS.getSchedulingText(planIndex)
        if (plan.schedule.style === ZMMFSH.scheduleStyle.Pomodoro) {
            card.message = _container.firstLine(schedulingText)
            card.additionalMessage = utilsFunctions.isMultilineText(schedulingText)
                    ? schedulingText.slice(schedulingText.indexOf("\n") + 1) : schedulingText
        } else {
            card.message = _container.firstLine(TWCHJS.getLimitTypeText(planIndex))
            card.additionalMessage = _container.firstLine(schedulingText)
        }
    }

    function firstLine(text) {
        return utilsFunctions.isMultilineText(text) ? text.slice(0, text.indexOf("\n")) : text
    }

    Repeater {
        model: controllerTimerWindows.timerWindows

        delegate: Item {
            id: _row

            required property point position
            required property int windowWidth
            required property int windowHeight
            required property string planId
            required property string icon
            required property string title
            required property bool showAdditionalMessage
            required property bool greyScale

            TimerWindow {
                id: _card

                width: _row.windowWidth
                height: _row.windowHeight
                planId: _row.planId
                icon: _row.icon
                title: _row.title
                showAdditionalMessage: _row.showAdditionalMessage
                greyScale: _row.greyScale
                visible: true

                onChangePosition: (position) => controllerTimerWindows.changePosition(planId, position)
                onHideTimer: controllerTimerWindows.hideTimer(planId)
                // A free window, not one kept with the container: the item
                // it is declared in makes it the container's transient, and
                // a declared null does not hold against that.
                Component.onCompleted: transientParent = null
            }

            // A drag writes the card's place itself; the row's place (a
            // reset, the stored one) still moves it afterwards.
            Binding {
                target: _card
                property: "x"
                value: _row.position.x
            }
            Binding {
                target: _card
                property: "y"
                value: _row.position.y
            }

            Connections {
                target: controllerTimerWindows
                function onTimerWindowsUpdated() { _container.updateTexts(_card) }
            }
        }
    }
}
