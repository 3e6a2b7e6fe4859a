import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import "../Items"
import "../Zelmora/UI/JS/DateTexts.js" as DateTexts

// The Activity view's chart panel: the donut of the chart mode's measure
// with its title, the range's first and last activity, the three totals
// and, when the range has activity, a bar per day against the busiest one.
// It shows what the view computed and writes nothing back.
ZMUIC.ZelmoraElevatedPanel {
    id: _itm

    // The Activity view whose figures the panel shows.
    property Item view: null
    readonly property alias chart: _chart
    readonly property alias dailyTotalsModel: _dailyTotalsModel

    color: ZMUIS.ZelmoraTheme.statisticsPageViewBackgroundColor

    ListModel {
        id: _dailyTotalsModel
    }

    // A centred line of the panel's texts.
    component PanelText: Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(15)
        color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateTextColor
    }

    // A panel shorter than its texts (the main window at its smallest)
    // scrolls them, with a bar that says so.
    Flickable {
        id: _scroller
        objectName: "chartPanelScroller"

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: Math.max(height, _content.implicitHeight)

        ScrollBar.vertical: ZMUICG.ZelmoraScrollBar {
            width: 6
            visible: size < 1.0
            indicatorColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarColor
            backgroundColor: ZMUIS.ZelmoraTheme.planWizardPageScrollBarBackgroundColor
        }

        ColumnLayout {
            id: _content

            width: _scroller.width
            height: _scroller.contentHeight
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: _title.height + _chart.height + 16
                color: ZMUIS.ZelmoraTheme.statisticsPageViewBackgroundColor

                Text {
                    id: _title
                    objectName: "chartTitle"

                    y: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                    font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                    font.pixelSize: UI.fnt(18)
                    color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateTextColor
                    text: {
                        const mode = _itm.view ? _itm.view.chartMode : "active"
                        return mode === "onscreen" ? qsTr("On-Screen Time") : (mode === "launches" ? qsTr("Launches") : qsTr("Active Time"))
                    }
                }

                StatisticsChart {
                    id: _chart
                    objectName: "statisticsChart"

                    anchors.top: _title.bottom
                    anchors.topMargin: 8
                    width: parent.width
                    height: Math.min(width, 320)
                    colors: _itm.view ? _itm.view.colors : []
                }
            }

            PanelText {
                objectName: "firstActivityText"
                Layout.topMargin: 15
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("First Activity: %1").arg(_itm.view ? _itm.view.firstActivityTime : "")
            }

            PanelText {
                objectName: "lastActivityText"
                Layout.topMargin: 5
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("Last Activity: %1").arg(_itm.view ? _itm.view.lastActivityTime : "")
            }

            PanelText {
                objectName: "activeTotalText"
                Layout.topMargin: 15
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
                font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
                font.pixelSize: UI.fnt(16)
                text: qsTr("Active: %1").arg(utilsFunctions.secsToHMS(_itm.view ? _itm.view.totalTime : 0, false, false))
            }

            PanelText {
                objectName: "onscreenTotalText"
                Layout.topMargin: 4
                text: qsTr("On-screen: %1").arg(utilsFunctions.secsToHMS(_itm.view ? _itm.view.totalVisibleTime : 0, false, false))
            }

            PanelText {
                objectName: "launchesTotalText"
                Layout.topMargin: 4
                text: qsTr("Launches: %1").arg(_itm.view ? _itm.view.totalLaunches : 0)
            }

            // Without daily totals the texts stay right under the chart.
            Item {
                objectName: "dailyTotalsFiller"
                Layout.fillHeight: true
                visible: _dailyTotalsModel.count === 0
            }

            ColumnLayout {
                id: _daily
                objectName: "dailyTotalsSection"

                readonly property int headerSize: _itm.width > 245 ? UI.fnt(13) : UI.fnt(12)

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: _dailyTotalsModel.count > 0
                spacing: 0

                PanelText {
                    Layout.topMargin: 20
                    Layout.bottomMargin: 8
                    font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                    font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                    font.pixelSize: UI.fnt(16)
                    text: qsTr("Daily Totals")
                }

                Item {
                    objectName: "dailyTotalsHeader"

                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.bottomMargin: 4
                    Layout.preferredHeight: _dateHeader.implicitHeight

                    Text {
                        id: _dateHeader
                        objectName: "dailyDateHeader"

                        width: parent.width * 0.35
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                        font.pixelSize: _daily.headerSize
                        color: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
                        text: qsTr("Date")
                    }

                    Text {
                        objectName: "dailyActiveHeader"

                        x: parent.width * 0.8
                        width: parent.width * 0.2
                        horizontalAlignment: Text.AlignRight
                        font: _dateHeader.font
                        color: ZMUIS.ZelmoraTheme.statisticsPageDailyTotalsColor
                        text: qsTr("Active")
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.preferredHeight: 1
                    color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor
                }

                ListView {
                    id: _dailyList
                    objectName: "dailyTotalsList"

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // At least a few days show where the panel has to scroll.
                    Layout.minimumHeight: Math.min(contentHeight, 4 * 32)
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: _dailyTotalsModel

                    ScrollBar.vertical: ScrollBar {
                        policy: _dailyList.contentHeight > _dailyList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    delegate: Item {
                        id: _day

                        required property int index
                        required property string dateStr
                        required property int focusTimeSecs

                        readonly property real w: _dailyList.width
                        // 245 px itself still shows no bars.
                        readonly property bool bars: w > 245
                        readonly property int textSize: bars ? UI.fnt(13) : UI.fnt(12)
                        readonly property real maximum: _itm.view ? _itm.view.maxDailyFocusSecs : 0

                        width: w
                        height: bars ? 32 : 28

                        Text {
                            objectName: "dayText"

                            width: _day.w * 0.35
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                            font.pixelSize: _day.textSize
                            color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateTextColor
                            // Noon of the day, so that no time zone moves it.
                            text: DateTexts.dateText(utilsFunctions.getNoonFromDateString(_day.dateStr.replace(/-/g, "")),
                                                     languages.currentLocale, "ddd d MMM", Locale.ShortFormat)
                        }

                        Rectangle {
                            objectName: "dayBar"

                            // A time written wider than its column (Japanese) takes
                            // the end of the bar's band: the bar stops short of it.
                            readonly property real room: Math.min(0.45 * _day.w,
                                                                  _day.w - _dayActive.contentWidth - 6 - x)

                            x: _day.w * 0.35
                            anchors.verticalCenter: parent.verticalCenter
                            visible: _day.bars
                            width: _day.maximum > 0 ? Math.max(4, Math.min(0.45 * _day.w * _day.focusTimeSecs / _day.maximum, room)) : 0
                            height: 16
                            radius: 3
                            color: ZMUIS.ZelmoraTheme.statisticsPageDailyTotalsColor
                            opacity: 0.55
                        }

                        Text {
                            id: _dayActive
                            objectName: "dayActiveText"

                            x: _day.w * 0.8
                            width: _day.w * 0.2
                            height: parent.height
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                            font.pixelSize: _day.textSize
                            color: ZMUIS.ZelmoraTheme.statisticsPageDailyTotalsColor
                            text: utilsFunctions.secsToHM(_day.focusTimeSecs, false)
                        }

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            visible: _day.index < _dailyList.count - 1
                            color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor
                        }
                    }
                }
            }
        }
    }
}
