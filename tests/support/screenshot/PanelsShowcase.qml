import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Panels as ZMUIP
import Zelmora.UI.Panels.PlansPage as ZMUIPPP
import Zelmora.UI.Style as ZMUIS

// The small panels of the main form: the clock strip collapsed and
// expanded in the corner of a page, or the count badges of a plan row in
// each of their states on the row's background (`panelsShowcase` picks).
Rectangle {
    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(12)
        color: ZMUIS.ZelmoraTheme.appTextColor
    }

    Column {
        visible: panelsShowcase === "clock"
        x: 20
        y: 20
        spacing: 16

        Repeater {
            model: [false, true]

            delegate: Column {
                required property bool modelData

                spacing: 6

                Caption {
                    text: modelData ? qsTr("Expanded") : qsTr("Collapsed")
                }

                // A corner of a page, the strip in its bottom right.
                Rectangle {
                    width: 380
                    height: 60
                    clip: true
                    color: ZMUIS.ZelmoraTheme.plansPagePlansListViewBackgroundColor

                    ZMUIP.ZelmoraBottomInformationPanel {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        expanded: modelData
                    }
                }
            }
        }
    }

    Grid {
        visible: panelsShowcase === "badges"
        x: 20
        y: 20
        columns: 2
        columnSpacing: 20
        rowSpacing: 10

        Repeater {
            model: [
                {caption: qsTr("Stopped, 3 blocked, 1 allowed"), active: false, block: 3, allow: 1, all: false, computer: false},
                {caption: qsTr("Running, 3 blocked, none allowed"), active: true, block: 3, allow: 0, all: false, computer: false},
                {caption: qsTr("Running, 12 blocked, 4 allowed"), active: true, block: 12, allow: 4, all: false, computer: false},
                {caption: qsTr("Running, all blocked but 2"), active: true, block: 5, allow: 2, all: true, computer: false},
                {caption: qsTr("Running, nothing in the lists"), active: true, block: 0, allow: 0, all: false, computer: false},
                {caption: qsTr("Whole computer, stopped"), active: false, block: 0, allow: 0, all: false, computer: true},
                {caption: qsTr("Whole computer, running"), active: true, block: 0, allow: 0, all: false, computer: true},
                {caption: qsTr("Waiting, all blocked"), active: false, block: 0, allow: 3, all: true, computer: false}
            ]

            delegate: Row {
                required property var modelData

                spacing: 10

                Rectangle {
                    width: 120
                    height: 40
                    color: ZMUIS.ZelmoraTheme.plansPagePlansListViewBackgroundColor

                    ZMUIPPP.ZelmoraBlockingItemsStatisticsPanel {
                        anchors.centerIn: parent
                        active: modelData.active
                        blockCount: modelData.block
                        allowCount: modelData.allow
                        allBlocked: modelData.all
                        blockComputer: modelData.computer
                    }
                }

                Caption {
                    width: 230
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.caption
                }
            }
        }
    }
}
