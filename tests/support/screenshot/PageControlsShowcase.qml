import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The screenshot rig's showcase of the page controls: titles and page
// indicators, the tab bar, chips, check boxes and radio buttons, choice
// cards and interval chips, in the theme's colours as the screens bind them.
Rectangle {
    id: _showcase

    readonly property color textColor: ZMUIS.ZelmoraTheme.wizardTextColor

    function openPopups() {
        _underline.show()
    }

    width: 1400
    height: 900
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        color: _showcase.textColor
    }

    ButtonGroup { id: _modes }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 30
        spacing: 22

        Caption { text: qsTr("Page titles and indicators") }

        RowLayout {
            spacing: 60

            ColumnLayout {
                spacing: 8

                ZMUIC.ZelmoraPageTitleLabel {
                    text: qsTr("Choose what to block")
                    color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
                }
                ZMUIC.ZelmoraPageTitleUnderline {
                    id: _underline

                    color: ZMUIS.ZelmoraTheme.pageTitleUnderlineColor
                }
            }

            Item {
                Layout.preferredWidth: 300
                Layout.preferredHeight: 50

                ZMUIC.ZelmoraPageTitleEditable {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Deep work")
                }
            }

            ColumnLayout {
                spacing: 2

                ZMUIC.ZelmoraPageIndicator {
                    count: 6
                    currentIndex: 2
                    color: ZMUIS.ZelmoraTheme.pageIndicatorColor
                }
                ZMUIC.ZelmoraPageIndicatorLabel {
                    Layout.leftMargin: 6
                    currentIndex: 3
                    count: 6
                    currentPageColor: ZMUIS.ZelmoraTheme.pageIndicatorLabelCurrentPageColor
                    pageCountColor: ZMUIS.ZelmoraTheme.pageIndicatorLabelPageCountColor
                }
            }
        }

        Caption { text: qsTr("Tab bar") }

        ZMUIC.ZelmoraTabBar {
            Layout.preferredWidth: 560
            Layout.preferredHeight: 40
            currentIndex: 1
            underlineColor: ZMUIS.ZelmoraTheme.tabBarUnderlineColor
            highlightColor: ZMUIS.ZelmoraTheme.tabBarHighlightColor

            Repeater {
                model: [qsTr("Block list"), qsTr("Allow list"), qsTr("Predefined groups of websites")]

                ZMUIC.ZelmoraTabButton {
                    text: modelData
                    textColor: ZMUIS.ZelmoraTheme.tabButtonTextColor
                }
            }
        }

        Caption { text: qsTr("Chips") }

        RowLayout {
            spacing: 14

            ZMUIC.ZelmoraChipItem {
                text: qsTr("Social media")
                checked: true
                color: ZMUIS.ZelmoraTheme.chipItemColor
                activeColor: ZMUIS.ZelmoraTheme.chipItemActiveColor
                textColor: ZMUIS.ZelmoraTheme.chipItemTextColor
                activeTextColor: ZMUIS.ZelmoraTheme.chipItemActiveTextColor
            }
            ZMUIC.ZelmoraChipItem {
                text: qsTr("News")
                color: ZMUIS.ZelmoraTheme.chipItemColor
                activeColor: ZMUIS.ZelmoraTheme.chipItemActiveColor
                textColor: ZMUIS.ZelmoraTheme.chipItemTextColor
                activeTextColor: ZMUIS.ZelmoraTheme.chipItemActiveTextColor
            }
            ZMUIC.ZelmoraChipItem {
                text: qsTr("Video and streaming sites")
                color: ZMUIS.ZelmoraTheme.chipItemColor
                textColor: ZMUIS.ZelmoraTheme.chipItemTextColor
            }
            ZMUIC.ZelmoraChipButton {
                Layout.leftMargin: 20
                text: qsTr("Clear all")
                Layout.preferredWidth: 112
                Layout.preferredHeight: 24
            }
            ZMUIC.ZelmoraChipButton {
                text: qsTr("Import links")
                iconSource: "qrc:/resources/icons/link_label_add_icon.svg"
            }
        }

        Caption { text: qsTr("Check boxes and radio buttons") }

        RowLayout {
            spacing: 28

            ZMUIC.ZelmoraCheckbox { text: qsTr("Remember me") }
            ZMUIC.ZelmoraCheckbox { text: qsTr("Start with the system"); checked: true }
            ZMUIC.ZelmoraCheckbox { text: qsTr("Locked"); checked: true; enabled: false }
            ZMUIC.ZelmoraCheckbox { text: qsTr("Unavailable"); enabled: false }
            ZMUIC.ZelmoraCheckbox { checked: true }
            ZMUIC.ZelmoraRadioButton {
                Layout.leftMargin: 30
                text: qsTr("Some websites")
                checked: true
                ButtonGroup.group: _modes
                textColor: ZMUIS.ZelmoraTheme.radioButtonTextColor
                frameColor: ZMUIS.ZelmoraTheme.radioButtonFrameColor
                activeColor: ZMUIS.ZelmoraTheme.radioButtonActiveColor
            }
            ZMUIC.ZelmoraRadioButton {
                Layout.leftMargin: 40
                text: qsTr("All websites")
                ButtonGroup.group: _modes
                textColor: ZMUIS.ZelmoraTheme.radioButtonTextColor
                frameColor: ZMUIS.ZelmoraTheme.radioButtonFrameColor
                activeColor: ZMUIS.ZelmoraTheme.radioButtonActiveColor
            }
        }

        Caption { text: qsTr("Cards") }

        RowLayout {
            spacing: 30
            Layout.preferredHeight: 250
            Layout.alignment: Qt.AlignTop

            Repeater {
                model: [
                    {title: qsTr("Just block"), description: qsTr("Block the targets while the plan runs"), checked: true},
                    {title: qsTr("Time limit"), description: qsTr("Allow a set time, then block"), checked: false},
                    {title: qsTr("Screen breaks"), description: qsTr("Take a break after a stretch of work"), checked: false}
                ]

                Item {
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 250
                    Layout.alignment: Qt.AlignTop

                    ZMUIC.ZelmoraCardItem {
                        x: 10
                        y: 10
                        text: modelData.title
                        description: modelData.description
                        checked: modelData.checked
                        iconSource: "qrc:/resources/icons/ai_coach_icon.svg"
                        checkedColor: ZMUIS.ZelmoraTheme.cardItemCheckedColor
                        notCheckedColor: ZMUIS.ZelmoraTheme.cardItemNotCheckedColor
                        cardCheckColor: ZMUIS.ZelmoraTheme.cardItemCardCheckColor
                        checkedLabelColor: ZMUIS.ZelmoraTheme.cardItemCheckedLabelColor
                        notCheckedLabelColor: ZMUIS.ZelmoraTheme.cardItemNotCheckedLabelColor
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 40
                spacing: 14

                Caption { text: qsTr("Interval chips") }

                ZMUIC.ZelmoraTimeSpanLabel {
                    startTime: new Date(2026, 2, 4, 9, 0)
                    stopTime: new Date(2026, 2, 4, 12, 30)
                    color: ZMUIS.ZelmoraTheme.timeSpanLabelColor
                    innerColor: ZMUIS.ZelmoraTheme.timeSpanLabelInnerColor
                }
                ZMUIC.ZelmoraTimeSpanLabel {
                    width: 200
                    removable: false
                    startTime: new Date(2026, 2, 4, 13, 0)
                    stopTime: new Date(2026, 2, 5, 0, 0)
                    color: ZMUIS.ZelmoraTheme.timeSpanLabelColor
                    innerColor: ZMUIS.ZelmoraTheme.timeSpanLabelInnerColor
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
