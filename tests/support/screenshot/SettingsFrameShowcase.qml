import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"
import "qrc:/QML/MainForm"

// The screenshot rig's settings page: the real page in the room the main
// form gives it (its fader, shower and dialog parent), its General column
// holding a sample panel of rows and switches until the tabs bring theirs.
Rectangle {
    id: mainForm

    width: 826
    height: 637
    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor

    NumberAnimation {
        id: faderAnimator

        property: "opacity"
        from: target ? target.opacity : 1
        to: 0
        duration: 300
        onStopped: if (target) target.opacity = 0
    }

    NumberAnimation {
        id: showerAnimator

        property: "opacity"
        from: 0
        to: 1
        duration: 300
        onStopped: if (target) target.opacity = 1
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

    SettingsPage {
        id: _page

        anchors.fill: parent
    }

    Component {
        id: _samplePanel

        ZMUIC.ZelmoraElevatedPanel {
            width: parent ? parent.width : 0
            height: _rows.implicitHeight
            color: ZMUIS.ZelmoraTheme.settingsPageSettingPanelBackgroundColor

            ColumnLayout {
                id: _rows

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 0

                SettingsRowItem {
                    Layout.fillWidth: true
                    text: qsTr("Detect Very Popular Websites By Title Always")

                    SettingsCheckBox {
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        checked: true
                    }
                }
                ZMUICB.ZelmoraLayoutSeparatorLine {
                    color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
                }
                SettingsRowItem {
                    Layout.fillWidth: true
                    text: qsTr("Block Browser If Renamed <i>(Caution!)</i>")

                    SettingsCheckBox {
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        checked: false
                    }
                }
            }
        }
    }

    // Called once the window shows: the page fades in as it does in the main form.
    function showPage() {
        controllerTabs.currentTab = _page.tabName
    }

    Component.onCompleted: _samplePanel.createObject(findByName(_page, "generalSettingsTab"))
}
