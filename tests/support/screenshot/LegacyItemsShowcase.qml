import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The screenshot rig's showcase of the older items' lines, hints and
// covers: target lines (one expanded), the old plan row, the wizard's step
// dots, the warning tooltip (shown by a click on it), the link labels, the
// breaks page, the error cover, the shadowed panel and the particle trail;
// `openPopups()` opens the popup menu with a disabled row hidden.
Rectangle {
    id: _showcase

    // Opened by the screenshot command once the screen is shown.
    function openPopups() {
        _menu.popup(_menuAnchor, 0, 0)
    }

    // The tooltip shows while the pointer rests on it.
    function clickPoints() {
        const centre = _tooltip.mapToItem(_showcase, _tooltip.width / 2, _tooltip.height / 2)
        return [[Math.round(centre.x), Math.round(centre.y)]]
    }

    width: 1100
    height: 760
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    // The older items keep their own light colours in either theme.
    component Surface: Rectangle {
        color: "#FFFFFF"
        radius: 6
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.v1BreakSelectionBorderColor
    }

    Plan {
        id: _planRow
    }

    PopupMenu {
        id: _menu

        Action { text: qsTr("Edit") }
        Action { text: qsTr("Duplicate") }
        Action { text: qsTr("Export"); enabled: false }
        Action { text: qsTr("Delete") }
    }

    ColumnLayout {
        x: 40
        y: 30
        width: 480
        spacing: 14

        Caption { text: qsTr("Target lines") }

        Surface {
            Layout.fillWidth: true
            Layout.preferredHeight: _lines.height + 20

            Column {
                id: _lines

                y: 10
                width: parent.width

                FocusTargetLine {
                    width: parent.width
                    isFirstTarget: true
                    Component.onCompleted: shortText = "news.example.com"
                }
                FocusTargetLine {
                    width: parent.width
                    isFirstTarget: true
                    isTargetBlock: false
                    Component.onCompleted: shortText = "docs.example.net"
                }
                FocusTargetLine {
                    width: parent.width
                    Component.onCompleted: shortText = "averyveryverylongtitleofabrowserwindowthatwrapsinsideitswordsattheendofthelineandgoeson"
                }
                FocusTargetLine {
                    width: parent.width
                    isFirstTarget: true
                    expandedTitle: qsTr("Block target")
                    expandedText: "video.example.org"
                    Component.onCompleted: {
                        shortText = "video.example.org"
                        expanded = true
                    }
                }
            }
        }

        Caption { text: qsTr("Old plan row and wizard progress") }

        Surface {
            Layout.fillWidth: true
            Layout.preferredHeight: 90

            // The row's two white cells, framed.
            Rectangle {
                x: 20
                y: 19
                width: 102
                height: 52
                color: ZMUIS.ZelmoraTheme.v1BreakSelectionBorderColor

                Loader {
                    x: 1
                    y: 1
                    sourceComponent: _planRow
                    onLoaded: item.groupObject = controllerTabs
                }
            }
            PlanWizardProgress {
                x: 180
                y: 15
                width: 200
                height: 60
                index: 2
            }
        }

        Caption { text: qsTr("Tooltip, labels and menu") }

        Surface {
            Layout.fillWidth: true
            Layout.preferredHeight: 60

            RowLayout {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 30

                Item { Layout.preferredWidth: 50 }
                Tooltip {
                    id: _tooltip

                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    text: qsTr("Blocked sites stay blocked while a plan runs")
                }
                Item { Layout.preferredWidth: 40 }
                CustomLabel {
                    Layout.preferredWidth: 120
                    text: qsTr("Terms of use")
                    color: ZMUIS.ZelmoraTheme.mainColor
                }
                CustomLabel {
                    Layout.preferredWidth: 120
                    enableTooltip: true
                    text: qsTr("A label cut off at its end")
                    color: "#656878"
                }
                Item {
                    id: _menuAnchor

                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 1
                }
            }
        }
    }

    ColumnLayout {
        x: 580
        y: 30
        width: 480
        spacing: 14

        Caption { text: qsTr("Breaks list") }

        Surface {
            Layout.fillWidth: true
            Layout.preferredHeight: 210
            clip: true

            // The whole width of an entry, at 40 %.
            BreaksList {
                x: 10
                y: 10
                width: 1150
                height: 475
                scale: 0.4
                transformOrigin: Item.TopLeft
            }
        }

        Caption { text: qsTr("Error mask and shadow") }

        RowLayout {
            spacing: 30

            Surface {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 120

                ZMUIC.ZelmoraLabel {
                    anchors.centerIn: parent
                    text: qsTr("Covered content")
                }
                ErrorMask {
                    anchors.fill: parent
                    errorText: qsTr("The plan could not be saved.")
                }
            }
            Item {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 120

                MyShadow {
                    source: _shadowed
                }
                Item {
                    id: _shadowed

                    x: 10
                    y: 10
                    width: 200
                    height: 100

                    ZMUIC.ZelmoraLabel {
                        anchors.centerIn: parent
                        text: qsTr("A shadowed panel")
                        color: ZMUIS.ZelmoraTheme.wizardTextColor
                    }
                }
            }
        }

        Caption { text: qsTr("Particle trail") }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 130
            radius: 6
            color: "#14161C"

            Particles {
                anchors.fill: parent
                currentPath: Path {
                    startX: 40
                    startY: 30
                    PathLine { x: 440; y: 30 }
                    PathLine { x: 440; y: 100 }
                    PathLine { x: 40; y: 100 }
                    PathLine { x: 40; y: 30 }
                }
            }
        }
    }
}
