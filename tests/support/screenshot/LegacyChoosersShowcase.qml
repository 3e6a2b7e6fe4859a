import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"
import "qrc:/QML/Choosers"

// The screenshot rig's gallery of the choosers: the activatable image
// buttons in their five colours, the text and password panels, and the
// chooser popup and the application chooser (at its buttons and in its text
// step) shown one after the other at their places: each takes the focus,
// which hides the one before, so the rig grabs each while it is shown.
Rectangle {
    id: _showcase

    readonly property int popupCount: 3

    function popupWindow(index) {
        return [_chooser, _appChooser, _appChooserTyping][index]
    }
    function showPopup(index) {
        const anchor = [_chooserPlace, _appChooserPlace, _appChooserTypingPlace][index]
        const window = popupWindow(index)
        window.animationShow(anchor.mapToGlobal(0, 0))
        if (index === 2) {
            findByName(window.contentItem, "buttonAddProcessName").clicked()
            findByName(window.contentItem, "stringChooser").value = "thunderbird"
        }
    }
    function popupSettled(index) {
        const frame = findByName(popupWindow(index).contentItem, "backgroudFrame")
        return popupWindow(index).visible && (!frame.visible || (frame.opacity === 1 && frame.height === popupWindow(index).height))
    }
    // Where a popup window stands in the gallery.
    function popupOffset(index) {
        const anchor = [_chooserPlace, _appChooserPlace, _appChooserTypingPlace][index]
        return anchor.mapToItem(_showcase, 0, 0)
    }
    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    width: 1100
    height: 640
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    // A place kept free for a popup window.
    component PopupPlace: Rectangle {
        color: "transparent"
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.v1BreakSelectionBorderColor
        radius: 4
    }

    ChooserCommon {
        id: _chooser

        animationDuration: 300
        names: [qsTr("Stop the plan"), qsTr("Pause for 10 minutes"), qsTr("Skip this break"), qsTr("Keep going")]
        colors: ["red", "yellow", "green", "lightblue"]
        actions: [function() {}, function() {}, function() {}, function() {}]
    }

    ApplicationChooserWindow {
        id: _appChooser
    }

    ApplicationChooserWindow {
        id: _appChooserTyping
    }

    ColumnLayout {
        x: 40
        y: 30
        width: parent.width - 80
        spacing: 16

        Caption { text: qsTr("Activatable image buttons") }

        RowLayout {
            spacing: 16

            Repeater {
                model: [["red", qsTr("Delete")], ["yellow", qsTr("Pause")], ["green", qsTr("Start")],
                    ["lightblue", qsTr("Import")], ["none", qsTr("Cancel")]]

                ButtonActivatable {
                    Layout.preferredWidth: 170
                    Layout.preferredHeight: 40
                    color: modelData[0]
                    text: modelData[1]
                }
            }
        }

        ButtonActivatable {
            Layout.preferredWidth: 170
            Layout.preferredHeight: 40
            color: "green"
            text: qsTr("A caption longer than its button")
        }

        RowLayout {
            spacing: 40

            ColumnLayout {
                spacing: 12
                Layout.alignment: Qt.AlignTop

                Caption { text: qsTr("Chooser popup") }
                PopupPlace {
                    id: _chooserPlace

                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 144
                }
            }

            ColumnLayout {
                spacing: 12
                Layout.alignment: Qt.AlignTop

                Caption { text: qsTr("Application chooser") }
                PopupPlace {
                    id: _appChooserPlace

                    Layout.preferredWidth: 325
                    Layout.preferredHeight: 144
                }
            }

            ColumnLayout {
                spacing: 12
                Layout.alignment: Qt.AlignTop

                Caption { text: qsTr("Application chooser, typing") }
                PopupPlace {
                    id: _appChooserTypingPlace

                    Layout.preferredWidth: 325
                    Layout.preferredHeight: 144
                }
            }
        }

        Caption { text: qsTr("Text and password choosers") }

        RowLayout {
            spacing: 40

            StringChooser {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 160
                Layout.preferredHeight: 70
                echoMode: TextInput.Normal
                text: qsTr("Enter Process Name")
            }
            StringChooser {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 160
                Layout.preferredHeight: 70
                echoMode: TextInput.Normal
                value: "firefox"
            }
            StringChooser {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 160
                Layout.preferredHeight: 70
                value: "secret"
            }
            StringChooserPassword {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 160
                // A layout sizes what it holds: the panel's own height.
                Layout.preferredHeight: 94
                text: qsTr("Password")
                textConf: qsTr("Repeat password")
                value: "secret"
            }
        }
    }
}
