import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The categories the starter plans block and the extra sites typed by the
// user; everything shown lives in controllerOnboarding and is written back
// at once.
Item {
    id: _itm

    component CategoryRow: Rectangle {
        id: catRow

        property string text
        property string description
        property bool selected: false

        signal toggled()

        height: 60
        radius: 8
        color: {
            const tint = ZMUIS.ZelmoraTheme.pageIndicatorLabelCurrentPageColor
            return selected ? Qt.rgba(tint.r, tint.g, tint.b, 0.05) : "transparent"
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: catRow.toggled()
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12

            CheckBox {
                objectName: "checkBox"
                checked: catRow.selected
                onClicked: catRow.toggled()
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                ZMUIC.ZelmoraLabel {
                    Layout.fillWidth: true
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(15)
                    color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
                    text: catRow.text
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "description"
                    Layout.fillWidth: true
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    color: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                    elide: ZMUIC.ZelmoraLabel.ElideRight
                    text: catRow.description
                }
            }
        }
    }

    function toggleCategory(flag) {
        controllerOnboarding.selectedTargetCategories = controllerOnboarding.selectedTargetCategories ^ flag
    }

    function isSelected(flag) {
        return (controllerOnboarding.selectedTargetCategories & flag) !== 0
    }

    Flickable {
        objectName: "flickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: _col.height
        ScrollBar.vertical: StepScrollBar {}
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: _col

            objectName: "column"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(600, _itm.width)
            spacing: 8

            ZMUIC.ZelmoraLabel {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                color: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                wrapMode: ZMUIC.ZelmoraLabel.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Select categories to block. These have been suggested based on your goals.")
            }

            Repeater {
                model: [
                    {flag: 1, title: qsTr("Social Media"),
                     description: qsTr("Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn")},
                    {flag: 2, title: qsTr("Messaging"), description: qsTr("WhatsApp, Slack, Discord, Telegram, Messenger")},
                    {flag: 4, title: qsTr("News"), description: qsTr("CNN, BBC, NY Times, Google News, The Guardian, Reuters")},
                    {flag: 8, title: qsTr("Video & Streaming"), description: qsTr("YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video")},
                    {flag: 16, title: qsTr("Gaming"), description: qsTr("Steam, Epic Games, GOG, Roblox, EA")},
                    {flag: 32, title: qsTr("Adult Content"), description: qsTr("Blocks adult and NSFW websites by title detection")}
                ]

                delegate: CategoryRow {
                    required property var modelData

                    objectName: "categoryRow" + modelData.flag
                    Layout.fillWidth: true
                    text: modelData.title
                    description: modelData.description
                    selected: _itm.isSelected(modelData.flag)
                    onToggled: _itm.toggleCategory(modelData.flag)
                }
            }

            ZMUICB.ZelmoraLayoutSeparatorLine {
                Layout.topMargin: 12
                color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
            }

            ZMUIC.ZelmoraLabel {
                Layout.fillWidth: true
                Layout.topMargin: 4
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
                text: qsTr("Custom websites (optional)")
            }

            ZMUIC.ZelmoraLabel {
                Layout.fillWidth: true
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(12)
                color: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                wrapMode: ZMUIC.ZelmoraLabel.WordWrap
                text: qsTr("Add extra URLs separated by commas or new lines")
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                radius: 8
                color: ZMUIS.ZelmoraTheme.settingsPageSettingPanelBackgroundColor
                border.width: 1
                border.color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
                // Text taller than the box is cut at its edge.
                clip: true

                TextArea {
                    objectName: "customUrlsArea"
                    anchors.fill: parent
                    anchors.margins: 8
                    font.pixelSize: UI.fnt(13)
                    color: ZMUIS.ZelmoraTheme.textFieldTextColor
                    placeholderText: "example.com, news.example.org"
                    placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                    wrapMode: TextArea.Wrap
                    text: controllerOnboarding.customUrls
                    onTextChanged: controllerOnboarding.customUrls = text
                }
            }
        }
    }
}
