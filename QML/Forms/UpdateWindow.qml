import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The update prompt: the announced version, its release notes when there are
// any, and the three answers. It never closes by itself (no Escape, no click
// outside); each answer closes it.
Popup {
    id: _itm

    readonly property bool _hasNotes: controllerSettings.whatsNew !== undefined && controllerSettings.whatsNew !== ""

    signal openSettings()
    signal skipVersion()

    width: 360
    height: _hasNotes ? 340 : 180
    // Centred on the main window until it is dragged.
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    z: 1
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null

    contentItem: Rectangle {
        radius: 5
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.mainColor
        color: ZMUIS.ZelmoraTheme.dialogBackgroundColor

        MouseArea {
            property point pressPoint

            anchors.fill: parent
            onPressed: function(mouse) {
                pressPoint = Qt.point(mouse.x, mouse.y)
            }
            onPositionChanged: function(mouse) {
                _itm.x += mouse.x - pressPoint.x
                _itm.y += mouse.y - pressPoint.y
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTr("Update Available!")
                color: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.pageTitleLabelColor : ZMUIS.ZelmoraTheme.mainColor
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
                font.bold: true
                font.pixelSize: UI.fnt(15)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Text {
                objectName: "versionText"
                Layout.fillWidth: true
                text: qsTr("Version %1 is ready to install.").arg(controllerSettings.latestVersion)
                color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(12)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Rectangle {
                objectName: "notesBox"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: _itm._hasNotes
                color: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
                radius: 4
                border.width: 1
                border.color: ZMUIS.ZelmoraTheme.wizardSeparatorColor

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 4

                    Text {
                        text: qsTr("What's New")
                        color: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.pageTitleLabelColor : ZMUIS.ZelmoraTheme.mainColor
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
                        font.bold: true
                        font.pixelSize: UI.fnt(11)
                    }

                    Flickable {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        contentHeight: _notes.height
                        boundsBehavior: Flickable.StopAtBounds
                        flickableDirection: Flickable.VerticalFlick
                        ScrollBar.vertical: ScrollBar {
                            policy: ScrollBar.AsNeeded
                        }

                        Text {
                            id: _notes
                            objectName: "notesText"
                            width: parent.width
                            text: controllerSettings.whatsNew
                            textFormat: Text.PlainText
                            color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
                            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                            font.pixelSize: UI.fnt(11)
                            wrapMode: Text.WordWrap
                            lineHeight: 1.3
                        }
                    }
                }
            }

            Item {
                Layout.fillHeight: !_itm._hasNotes
                Layout.fillWidth: true
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                ZMDialogButton {
                    objectName: "notNowButton"
                    text: qsTr("Not Now")
                    onClicked: _itm.close()
                }

                ZMDialogButton {
                    objectName: "updateNowButton"
                    text: qsTr("Update Now")
                    isBlue: true
                    onClicked: {
                        _itm.openSettings()
                        _itm.close()
                    }
                }
            }

            Text {
                objectName: "skipVersionLink"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Skip this version")
                color: ZMUIS.ZelmoraTheme.linkLabelColor
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(11)
                font.underline: true

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        _itm.skipVersion()
                        _itm.close()
                    }
                }
            }
        }
    }
}
