import QtQuick
import QtQuick.Window
import "../Items"

// A frameless popup that rolls out a column of coloured action buttons at a
// screen point and runs the action of the one clicked. Its owner hands it
// parallel lists of captions, colour names and actions; it hides on a
// click, on a click beside the buttons and when it loses the focus.
Window {
    id: root

    property int defaultWidth: 300
    property int buttonHeight: 35
    property int buttonFontSize: 12
    property int animationDuration: 1000
    property var colors: []
    property var alterColors: []
    property var names: []
    property var alterNames: []
    property var actions: []
    property var alterActions: []
    property var isAlters: []

    function animationShow(point) {
        rollOut.stop()
        root.width = root.defaultWidth
        root.x = point.x
        root.y = point.y
        backgroudFrame.visible = true
        backgroudFrame.opacity = 0
        backgroudFrame.height = 15
        root.show()
        rollOut.toHeight = root.height
        rollOut.start()
        root.requestActivate()
    }

    function hideWindow() {
        root.hide()
    }

    width: defaultWidth
    height: 120
    visible: false
    flags: Qt.FramelessWindowHint
    color: "transparent"

    onColorsChanged: {
        alterColors = colors
        backgroudFrame.updateButtons()
    }
    onNamesChanged: {
        alterNames = names
        backgroudFrame.updateButtons()
    }
    onActionsChanged: {
        alterActions = actions
        isAlters = []
        for (let i = 0; i < actions.length; ++i)
            isAlters.push(false)
        backgroudFrame.updateButtons()
    }
    onIsAltersChanged: backgroudFrame.updateButtons()
    onActiveFocusItemChanged: {
        if (!activeFocusItem)
            hideWindow()
    }

    Rectangle {
        id: backgroudFrame

        // The buttons now shown, in order.
        property var buttons: []

        function updateButtons() {
            for (let i = buttons.length - 1; i >= 0; --i) {
                if (buttons[i])
                    buttons[i].destroy()
                buttons[i] = null
            }
            buttons = []
            const count = Math.min(root.isAlters.length, root.colors.length, root.alterActions.length, root.names.length)
            const built = []
            for (let i = 0; i < count; ++i) {
                built.push(componentChooserButton.createObject(backgroudFrame, {
                    text: root.names[i],
                    index: i,
                    topAnchor: backgroudFrame.top,
                    topAnchorMargin: i * (root.buttonHeight - 4),
                    color: root.colors[i],
                    pixelSize: root.buttonFontSize
                }))
            }
            buttons = built
        }
        function isHovered() {
            return buttons.some(function(button) { return !!button && button.hovered })
        }

        objectName: "backgroudFrame"
        z: 1
        width: root.width
        height: 20
        color: "transparent"
        clip: true
        opacity: 0

        onButtonsChanged: root.height = Math.max(1, buttons.length * (root.buttonHeight + 1))
    }

    Component {
        id: componentChooserButton

        ButtonActivatable {
            id: chooserButton

            property var topAnchor
            property var topAnchorMargin
            property int index: 0

            anchors.top: topAnchor
            anchors.topMargin: topAnchorMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: backgroudFrame.width
            height: root.buttonHeight

            onClicked: {
                root.hideWindow()
                root.actions[chooserButton.index]()
            }
        }
    }

    MouseArea {
        id: rootMouseArea

        objectName: "rootMouseArea"
        anchors.fill: parent
        z: 0
        propagateComposedEvents: true

        onClicked: function(mouse) {
            if (!backgroudFrame.isHovered())
                root.hideWindow()
            else
                mouse.accepted = false
        }
    }

    ChooserRollOut {
        id: rollOut

        frame: backgroudFrame
        toHeight: root.height
        duration: root.animationDuration
    }
}
