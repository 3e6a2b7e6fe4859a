import QtQuick
import QtQuick.Window
import QtQuick.Shapes
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer

// The notice window: the controller sets its flags and moves it before each
// notice; it sizes itself to the texts, hides after the display time and
// reports clicks on coach notices. Classic style for ordinary notices, the
// modern one for coach notices and the screen-time alert. Its colours are
// fixed, the same in both themes.
Window {
    id: root

    readonly property bool isAICoach: controllerNotifications.notificationAction === "openAICoach"
    readonly property bool isScreenTime: controllerNotifications.notificationAction === "screenTimeAlert"
    readonly property bool isModernStyle: isAICoach || isScreenTime

    visible: false
    color: "transparent"
    width: isModernStyle ? 340 : 300
    height: isModernStyle ? Math.max(messageText.contentHeight + titleText.contentHeight + 30, 80)
                          : Math.max(messageText.contentHeight + titleText.contentHeight + 15, 64 + 10)

    // The window lives for the whole run: its sizes follow a later change of
    // the font scale too, which a bare UI.fnt() call would not notice.
    function fnt(pixelSize) {
        return UI.fontScale > 0 ? UI.fnt(pixelSize) : pixelSize
    }

    function showNotice() {
        root.visible = true
        root.raise()
        displayTimer.start()
    }

    Connections {
        target: controllerNotifications
        function onShowAnimated() {
            displayTimer.stop()
            // A window on screen takes the next notice as it is: hiding and
            // showing it again would hold the GUI thread for its first frame.
            // The new texts and style are bound, and come in its next frame.
            if (root.visible) {
                root.showNotice()
                return
            }
            Qt.callLater(root.showNotice)
        }
    }

    SteadyTimer {
        id: displayTimer
        interval: controllerNotifications.displayDuration
        onTriggered: root.visible = false
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: root.isModernStyle ? 12 : 11
        border.width: 1
        border.color: root.isModernStyle ? ZMUIS.ZelmoraTheme.notificationsModernBorderColor : "white"
        color: root.isModernStyle ? ZMUIS.ZelmoraTheme.notificationsModernBackgroundColor : "transparent"
        gradient: root.isModernStyle ? null : classicGradient

        RadialGradient {
            id: classicGradient
            centerRadius: (root.width - 10) / 2
            GradientStop { position: 0.0; color: ZMUIS.ZelmoraTheme.notificationsClassicGradientStartColor }
            GradientStop { position: 1.0; color: ZMUIS.ZelmoraTheme.notificationsClassicGradientEndColor }
        }

        Rectangle {
            id: outline
            visible: root.isModernStyle
            z: -1
            anchors.fill: parent
            anchors.margins: -1
            radius: 13
            color: "transparent"
            border.width: 1
            border.color: ZMUIS.ZelmoraTheme.notificationsModernOutlineColor
        }
    }

    Item {
        id: logoBox
        anchors.left: parent.left
        anchors.leftMargin: root.isModernStyle ? 10 : 5
        anchors.verticalCenter: parent.verticalCenter
        width: root.isModernStyle ? 48 : 64
        height: width

        Image {
            id: logoImage
            anchors.fill: parent
            source: controllerNotifications.logo
            sourceSize: Qt.size(128, 128)
            fillMode: Image.PreserveAspectFit
            mipmap: true
            antialiasing: true
        }

        Image {
            id: coachMark
            objectName: "coachMark"
            visible: root.isAICoach
            width: 24
            height: 24
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -4
            anchors.bottomMargin: -4
            source: "qrc:/resources/icons/ai_coach_icon.svg"
            sourceSize: Qt.size(48, 48)
            mipmap: true
            antialiasing: true
        }
    }

    Text {
        id: closeCross
        objectName: "closeCross"
        visible: root.isModernStyle
        z: 10
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 6
        anchors.rightMargin: 8
        text: "\u2715"
        color: ZMUIS.ZelmoraTheme.notificationsModernCloseCrossColor
        font.pixelSize: root.fnt(12)

        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.NoButton
        }
    }

    Text {
        id: titleText
        objectName: "titleText"
        anchors.top: parent.top
        anchors.topMargin: root.isModernStyle ? 10 : 5
        anchors.left: logoBox.right
        anchors.leftMargin: root.isModernStyle ? 12 : 10
        anchors.right: root.isModernStyle ? closeCross.left : parent.right
        anchors.rightMargin: root.isModernStyle ? 4 : 10
        text: controllerNotifications.title
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
        font.pixelSize: root.isModernStyle ? root.fnt(13) : root.fnt(14)
        color: ZMUIS.ZelmoraTheme.notificationsTitleColor
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.isModernStyle ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    Text {
        id: messageText
        objectName: "messageText"
        anchors.top: titleText.bottom
        anchors.topMargin: root.isModernStyle ? 4 : 5
        anchors.left: titleText.left
        anchors.right: parent.right
        anchors.rightMargin: root.isModernStyle ? 12 : 10
        text: controllerNotifications.message
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: root.fnt(11)
        color: root.isModernStyle ? ZMUIS.ZelmoraTheme.notificationsModernMessageColor : "white"
        wrapMode: Text.WordWrap
        horizontalAlignment: root.isModernStyle ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: root.isModernStyle ? Text.AlignTop : Text.AlignVCenter
    }

    // In front of everything: the whole notice is one click target.
    MouseArea {
        id: clickArea
        anchors.fill: parent
        z: 100
        cursorShape: root.isAICoach ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: function (mouse) {
            if (root.isModernStyle && closeCross.visible) {
                const p = clickArea.mapToItem(closeCross, mouse.x, mouse.y)
                if (p.x >= -4 && p.x <= closeCross.width + 4 && p.y >= -4 && p.y <= closeCross.height + 4) {
                    controllerNotifications.dismissNotification()
                    root.visible = false
                    return
                }
            }
            if (root.isAICoach)
                controllerNotifications.notificationClicked()
            root.visible = false
        }
    }
}
