import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer

// A small toast of an icon, a title, a subtitle and a message, shown for the
// notifications' display time from each showAnimated(); a click hides it.
// It does not place itself. The window's own title is the toast's title.
ZelmoraWindow {
    id: _itm

    property string subtitle: ""
    property string message: ""
    property string icon: ""
    property color iconColor: _privateProperties.defaultIconColor
    property color titleColor: _privateProperties.defaultTitleColor
    property color subtitleColor: _privateProperties.defaultSubtitleColor
    property color messageColor: _privateProperties.defaultMessageColor

    function showAnimated() {
        _hideTimer.stop()
        visible = true
        _hideTimer.start()
    }

    width: 300
    height: 96
    visible: false
    movable: false

    content: Item {
        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 30
            anchors.topMargin: 5
            anchors.bottomMargin: 5

            ZMUIC.ZelmoraIcon {
                id: _icon

                objectName: "icon"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                antialiasing: true
                smooth: true
                color: _itm.iconColor
                source: _itm.icon
                visible: _itm.icon !== ""
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                ZMUIC.ZelmoraLabel {
                    objectName: "titleLabel"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Layout.minimumHeight: implicitHeight
                    Layout.maximumHeight: implicitHeight
                    type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
                    size: UI.fnt(27)
                    lineHeight: UI.fnt(36)
                    font.letterSpacing: -4
                    wrapMode: ZMUIC.ZelmoraLabel.NoWrap
                    elide: ZMUIC.ZelmoraLabel.ElideRight
                    color: _itm.titleColor
                    text: _itm.title
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "subtitleLabel"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Layout.minimumHeight: implicitHeight
                    Layout.maximumHeight: implicitHeight
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    lineHeight: UI.fnt(16)
                    wrapMode: ZMUIC.ZelmoraLabel.NoWrap
                    elide: ZMUIC.ZelmoraLabel.ElideRight
                    color: _itm.subtitleColor
                    text: _itm.subtitle
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "messageLabel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    lineHeight: UI.fnt(16)
                    wrapMode: ZMUIC.ZelmoraLabel.WordWrap
                    elide: ZMUIC.ZelmoraLabel.ElideRight
                    color: _itm.messageColor
                    text: _itm.message
                }
            }
        }
    }

    // Over the frame and its content.
    MouseArea {
        objectName: "hideArea"
        anchors.fill: parent
        onClicked: _itm.hide()
    }

    SteadyTimer {
        id: _hideTimer

        interval: controllerNotifications.displayDuration
        onTriggered: _itm.hide()
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultIconColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTitleColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultSubtitleColor: ZMUIS.ZelmoraTheme.textFieldTextColor
        readonly property color defaultMessageColor: ZMUIS.ZelmoraTheme.textFieldTextColor
    }
}
