import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The screenshot rig's gallery: the library's labels and surfaces, then
// every role of the theme as a swatch over a light and a dark ground.
Rectangle {
    id: _gallery

    width: 1600
    height: 1660
    color: ZMUIS.ZelmoraTheme.darkTheme ? "#2A3856" : "#FAF9FF"

    readonly property color textColor: ZMUIS.ZelmoraTheme.darkTheme ? "#FFFFFF" : "#161616"
    readonly property var labelTypes: [
        "TypeNormal", "TypeSmall", "TypeSemiBold", "TypeBold", "TypeCheckbox", "TypeRadioButton", "TypePushButton",
        "TypeFlatPushButton", "TypeCardItemLabel", "TypeFlatTextField", "TypeTextField", "TypeTableViewHeader",
        "TypeRuleTypeDescriptionHeader", "TypeTimeSpanLabel", "TypePageIndicatorLabelCurrentIndex",
        "TypePageIndicatorLabelCount", "TypeDropdownListItem", "TypeComboBox", "TypeSpinBox", "TypeDialogTitle",
        "TypeLinkLabel", "TypeHelperCounter", "TypeTabButton", "TypeDialogWindowTitle", "TypeWindowTitle"
    ]
    // The role names in the theme's order, from the screenshot program.
    readonly property var roles: themeRoles

    function valueText(value) {
        if (typeof value === "number" || typeof value === "string")
            return String(value)
        return value.toString()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        RowLayout {
            spacing: 16

            ZMUIC.ZelmoraLabel {
                type: ZMUIC.ZelmoraLabel.Type.TypeWindowTitle
                color: _gallery.textColor
                text: "Theme gallery, " + (ZMUIS.ZelmoraTheme.darkTheme ? "dark" : "light") + " theme, "
                      + _gallery.roles.length + " roles"
            }
            ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 1 }
            Repeater {
                model: ["mainColor", "secondColor"]
                delegate: RowLayout {
                    spacing: 6
                    Rectangle { implicitWidth: 28; implicitHeight: 28; radius: 14; color: ZMUIS.ZelmoraTheme[modelData] }
                    ZMUIC.ZelmoraLabel { color: _gallery.textColor; text: modelData + " " + ZMUIS.ZelmoraTheme[modelData] }
                }
            }
        }

        ZMUICB.ZelmoraLayoutSeparatorLine { color: ZMUIS.ZelmoraTheme.wizardSeparatorColor }

        // Every text role of the library.
        GridLayout {
                columns: 3
                columnSpacing: 30
                rowSpacing: 6
                flow: GridLayout.TopToBottom
                rows: 9

                Repeater {
                    model: _gallery.labelTypes
                    delegate: ZMUIC.ZelmoraLabel {
                        type: index
                        color: _gallery.textColor
                        text: modelData + " " + index + ": Focus time 09:30"
                    }
                }
        }

        // Links, timer text and surfaces.
        ColumnLayout {
                spacing: 12

                RowLayout {
                    spacing: 20
                    ZMUIC.ZelmoraLinkLabel { text: "Change Plan Type"; color: ZMUIS.ZelmoraTheme.linkLabelColor }
                    ZMUIC.ZelmoraIconLinkLabel { text: "Presets"; color: ZMUIS.ZelmoraTheme.linkLabelColor }
                    ZMUIC.ZelmoraTimerLabel { text: "25:00" }
                }

                RowLayout {
                    spacing: 16
                    ZMUIC.ZelmoraIcon { source: "qrc:/resources/icons/link_label_add_icon.svg" }
                    ZMUIC.ZelmoraIcon { source: "qrc:/resources/icons/link_label_add_icon.svg"; color: ZMUIS.ZelmoraTheme.mainColor; width: 32; height: 32 }
                    ZMUIC.ZelmoraIcon { source: ZMUIS.ZelmoraTheme.zelmoraLoginDialogIcon }
                    ZMUIC.ZelmoraLabel { color: _gallery.textColor; text: ZMUIS.ZelmoraTheme.zelmoraLoginDialogIcon }
                }

                RowLayout {
                    spacing: 36
                    Layout.topMargin: 10

                    ZMUIC.ZelmoraElevatedPanel {
                        implicitWidth: 140
                        implicitHeight: 140
                        radius: 15
                        shadowVerticalOffset: 4
                        shadowBlur: 24
                        color: ZMUIS.ZelmoraTheme.cardItemNotCheckedColor
                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            type: ZMUIC.ZelmoraLabel.Type.TypeCardItemLabel
                            color: ZMUIS.ZelmoraTheme.cardItemNotCheckedLabelColor
                            text: "Card"
                        }
                    }
                    ZMUIC.ZelmoraElevatedPanel {
                        implicitWidth: 140
                        implicitHeight: 140
                        radius: 15
                        shadowVerticalOffset: 4
                        shadowBlur: 24
                        color: ZMUIS.ZelmoraTheme.cardItemCheckedColor
                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            type: ZMUIC.ZelmoraLabel.Type.TypeCardItemLabel
                            color: ZMUIS.ZelmoraTheme.cardItemCheckedLabelColor
                            text: "Checked card"
                        }
                    }
                    ZMUIC.ZelmoraElevatedPanel {
                        implicitWidth: 120
                        implicitHeight: 28
                        radius: 14
                        shadowVerticalOffset: 5
                        shadowBlur: 19
                        shadowColor: "#634F97F0"
                        color: ZMUIS.ZelmoraTheme.chipItemActiveColor
                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            color: ZMUIS.ZelmoraTheme.chipItemActiveTextColor
                            text: "example.com"
                        }
                    }
                    ZMUIC.ZelmoraElevatedPanel {
                        implicitWidth: 260
                        implicitHeight: 140
                        color: ZMUIS.ZelmoraTheme.settingsPageSettingPanelBackgroundColor

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 0
                            ZMUIC.ZelmoraLabel { color: ZMUIS.ZelmoraTheme.wizardGroupboxTitleLabelColor; text: "Settings group"; type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold }
                            ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 15 }
                            ZMUICB.ZelmoraLayoutSeparatorLine { color: ZMUIS.ZelmoraTheme.wizardSeparatorColor }
                            ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 15 }
                            RowLayout {
                                ZMUIC.ZelmoraLabel { color: ZMUIS.ZelmoraTheme.wizardTextColor; text: "Left" }
                                ZMUICB.ZelmoraLayoutSeparatorLine {
                                    Layout.preferredHeight: 20
                                    orientation: ZMUICB.ZelmoraLayoutSeparatorLine.Orientation.Vertical
                                    color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
                                }
                                ZMUIC.ZelmoraLabel { color: ZMUIS.ZelmoraTheme.wizardTextColor; text: "Right" }
                            }
                            ZMUICB.ZelmoraLayoutSpacer {}
                        }
                    }
                }
            }

        ZMUICB.ZelmoraLayoutSeparatorLine { color: ZMUIS.ZelmoraTheme.wizardSeparatorColor }

        // Every role: a swatch over white and over black, the name and the value.
        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 18
            rowSpacing: 2
            flow: GridLayout.TopToBottom
            rows: Math.ceil(_gallery.roles.length / 4)

            Repeater {
                model: _gallery.roles
                delegate: RowLayout {
                    readonly property var value: ZMUIS.ZelmoraTheme[modelData]
                    readonly property bool isColor: typeof value === "object" && value.r !== undefined

                    spacing: 6
                    Layout.preferredWidth: 370

                    Item {
                        implicitWidth: 30
                        implicitHeight: 14
                        Rectangle { width: 15; height: 14; color: "#FFFFFF" }
                        Rectangle { x: 15; width: 15; height: 14; color: "#000000" }
                        Rectangle { anchors.fill: parent; color: isColor ? value : "transparent"; border.width: isColor ? 0 : 1; border.color: "#888888" }
                    }
                    ZMUIC.ZelmoraLabel {
                        Layout.fillWidth: true
                        type: ZMUIC.ZelmoraLabel.Type.TypeTimeSpanLabel
                        color: _gallery.textColor
                        elide: Text.ElideMiddle
                        text: modelData + "  " + (isColor ? value.toString().toUpperCase() : _gallery.valueText(value))
                    }
                }
            }
        }
    }
}
