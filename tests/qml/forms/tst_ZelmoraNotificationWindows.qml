import QtQuick
import QtTest
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The toast windows on the steady clock of the case: the generic one's
// size, rows and display time, and the basic one on the main controller's
// real notices.
Item {
    id: _root

    width: 400
    height: 300

    Component {
        id: _generic

        ZMUICG.ZelmoraNotificationWindow {
            title: "Focus time"
            subtitle: "Plan Deep Work"
            message: "A long message that wraps at word boundaries and runs out of room after the second of its lines here"
        }
    }

    Component {
        id: _basic

        ZMUICB.ZelmoraNotificationWindow {}
    }

    TestCase {
        id: _case
        name: "ZelmoraNotificationWindows"
        when: windowShown

        function init() {
            rig.holdSteadyClock()
        }

        function cleanup() {
            rig.releaseSteadyClock()
        }

        function test_layout() {
            const toast = createTemporaryObject(_generic, _root)
            verify(!toast.visible)
            compare(toast.width, 300)
            compare(toast.height, 96)
            const icon = findChild(toast.contentItem, "icon")
            const title = findChild(toast.contentItem, "titleLabel")
            const subtitle = findChild(toast.contentItem, "subtitleLabel")
            const message = findChild(toast.contentItem, "messageLabel")
            toast.showAnimated()
            // Without an icon the texts start at the row's left edge.
            verify(!icon.visible)
            tryCompare(title, "width", 220)
            compare(title.parent.x, 0)
            // Each line exactly its own height, the message the rest of the row.
            compare(title.height, title.implicitHeight)
            verify(title.height >= 36 && title.height <= 37)
            compare(subtitle.height, subtitle.implicitHeight)
            compare(message.height, 66 - title.height - subtitle.height)
            compare(message.wrapMode, Text.WordWrap)
            compare(title.elide, Text.ElideRight)
            toast.title = "A title far too long to fit on its single line at all"
            tryVerify(() => title.truncated)
            compare(title.height, title.implicitHeight)
            toast.icon = "qrc:/resources/icons/Pomodoro.png"
            verify(icon.visible)
            tryVerify(() => icon.width > 0 && title.parent.x >= icon.width)
        }

        // Two showings 3 s apart at 5000 ms: shown until 5 s after the second.
        function test_displayTime() {
            rig.notify("Shown", "for the display time", "pomodoro", 5000)
            const toast = createTemporaryObject(_generic, _root)
            toast.showAnimated()
            verify(toast.visible)
            rig.moveSteadyClock(3000)
            toast.showAnimated()
            rig.moveSteadyClock(4999)
            verify(toast.visible)
            rig.moveSteadyClock(1)
            verify(!toast.visible)
            // A click hides at once; the running timer later changes nothing.
            toast.showAnimated()
            Frames.drawn(_case, toast.contentItem)
            mouseClick(findChild(toast.contentItem, "hideArea"))
            verify(!toast.visible)
            rig.moveSteadyClock(5000)
            verify(!toast.visible)
        }

        function test_basicFollowsTheController() {
            const toast = createTemporaryObject(_basic, _root)
            verify(!toast.visible)
            rig.notify("Pomodoro", "Time for a break", "pomodoro_end", 4000)
            verify(toast.visible)
            compare(toast.title, "Pomodoro")
            compare(toast.message, "Time for a break")
            compare(toast.subtitle, "")
            compare(toast.icon, "qrc:/resources/icons/Pomodoro.png")
            tryCompare(findChild(toast.contentItem, "icon").iconItem, "status", Image.Ready)
            compare(toast.titleColor, ZMUIS.ZelmoraTheme.notificationWindowTitleColor)
            compare(toast.windowBackgroundColor, ZMUIS.ZelmoraTheme.notificationWindowBackgroundColor)
            rig.moveSteadyClock(3999)
            verify(toast.visible)
            rig.moveSteadyClock(1)
            verify(!toast.visible)
        }
    }
}
