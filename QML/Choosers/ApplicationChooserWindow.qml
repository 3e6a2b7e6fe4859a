import QtQuick
import QtQuick.Window
import "../Items"

// A frameless popup offering the four ways of naming an application
// target: an executable picked by the receiver's own file dialog, or a
// process name, a window title or an application name typed into a text
// chooser. The kinds travel untranslated, as the target lists name them.
// Each showing ends with at most one of accept() and decline().
Window {
    id: root

    signal openFileDialog()
    signal accept(var type, var value)
    signal decline()

    function animationShow(point) {
        root.width = 325
        root.x = point.x
        root.y = point.y
        backgroudFrame.visible = true
        backgroudFrame.opacity = 0
        backgroudFrame.height = 15
        _privateProperties.showing = true
        root.show()
        rollOut.start()
        root.requestActivate()
    }

    function hideWindow(shouldDecline) {
        // A window hidden by an outcome may still hear its focus go.
        const report = shouldDecline && _privateProperties.showing
        _privateProperties.showing = false
        root.hide()
        stringChooser.visible = false
        if (report)
            root.decline()
    }

    width: 325
    height: 144
    visible: false
    flags: Qt.FramelessWindowHint
    color: "transparent"

    onActiveFocusItemChanged: {
        if (!activeFocusItem)
            hideWindow(true)
    }

    Rectangle {
        id: backgroudFrame

        readonly property bool hovered: buttonAddExecutable.hovered || buttonAddProcessName.hovered
                                        || buttonAddWindowName.hovered || buttonAddApplicationName.hovered

        objectName: "backgroudFrame"
        z: 1
        width: root.width
        height: 15
        color: "transparent"
        opacity: 0

        ButtonActivatable {
            id: buttonAddExecutable

            objectName: "buttonAddExecutable"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: backgroudFrame.width
            height: root.height / 4
            text: qsTr("Add executable")
            color: "red"

            onClicked: root.openFileDialog()
        }

        ButtonActivatable {
            id: buttonAddProcessName

            objectName: "buttonAddProcessName"
            anchors.top: buttonAddExecutable.bottom
            anchors.topMargin: -5
            anchors.horizontalCenter: parent.horizontalCenter
            width: backgroudFrame.width
            height: root.height / 4
            text: qsTr("Add Process Name")
            color: "green"

            onClicked: _privateProperties.textStep("Process Name", qsTr("Enter Process Name"))
        }

        ButtonActivatable {
            id: buttonAddWindowName

            objectName: "buttonAddWindowName"
            anchors.top: buttonAddProcessName.bottom
            anchors.topMargin: -5
            anchors.horizontalCenter: parent.horizontalCenter
            width: backgroudFrame.width
            height: root.height / 4
            text: qsTr("Add Window Title")
            color: "yellow"

            onClicked: _privateProperties.textStep("Window Title", qsTr("Enter Window Title"))
        }

        ButtonActivatable {
            id: buttonAddApplicationName

            objectName: "buttonAddApplicationName"
            anchors.top: buttonAddWindowName.bottom
            anchors.topMargin: -5
            anchors.horizontalCenter: parent.horizontalCenter
            width: backgroudFrame.width
            height: root.height / 4
            text: qsTr("Add Application Name")
            color: "lightblue"

            onClicked: _privateProperties.textStep("Application Name", qsTr("Enter Application Name"))
        }
    }

    MouseArea {
        id: rootMouseArea

        objectName: "rootMouseArea"
        anchors.fill: parent
        z: 0
        propagateComposedEvents: true

        onClicked: function(mouse) {
            if (!backgroudFrame.hovered)
                root.hideWindow(true)
            else
                mouse.accepted = false
        }
    }

    ChooserRollOut {
        id: rollOut

        frame: backgroudFrame
        toHeight: root.height
    }

    StringChooser {
        id: stringChooser

        // The kind of the current text step.
        property string chooserType

        objectName: "stringChooser"
        z: 1
        visible: false
        echoMode: TextInput.Normal
        width: 160
        height: 70
        x: root.width / 2 - width / 2
        y: root.height / 2 - height / 2

        onAccept: {
            if (value !== "")
                root.accept(chooserType, value)
            else
                root.decline()
            root.hideWindow(false)
        }
        onDecline: root.hideWindow(false)
    }

    QtObject {
        id: _privateProperties

        // From animationShow() until the showing's outcome.
        property bool showing: false

        function textStep(kind, placeholder) {
            backgroudFrame.visible = false
            stringChooser.value = ""
            stringChooser.chooserType = kind
            stringChooser.text = placeholder
            stringChooser.visible = true
        }
    }
}
