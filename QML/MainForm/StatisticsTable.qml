import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The Activity view's table: a header of four sortable columns and the menu
// column over one row per shown target. It owns the rows' model, which the
// view fills; a header click asks the view to sort, a click in a row's menu
// cell asks it to open its row menu.
Item {
    id: _itm

    property alias statsModel: statsModel
    property alias listView: _list
    // The view's sort state, shown by the header's arrow.
    property string sortBy: "focusTime"
    property bool sortAscending: false
    // The palette of the colour keys: pairs of ring and centre colour.
    property var colors: []
    // Name, Active Time, On-screen Time, Launches and the menu column: the
    // name takes what the four fixed columns leave.
    readonly property var headerWidths: [width - 420, 120, 140, 80, 80]

    // A sortable header cell was clicked: its field and the chart mode it sets.
    signal sortClicked(string field, string chartMode)
    // A row's menu cell was clicked: the row's name and the icon it hangs from.
    signal menuClicked(string targetName, Item icon)

    ListModel {
        id: statsModel
    }

    ZMUIC.ZelmoraElevatedPanel {
        anchors.fill: parent
        anchors.topMargin: 50
        color: ZMUIS.ZelmoraTheme.statisticsPageViewBackgroundColor
    }

    // A header cell that sorts: its label and, in the sorted column, the
    // arrow 5 px after it.
    component SortCell: Item {
        id: _cell

        required property string field
        required property string mode
        property alias text: _label.text
        property bool centred: true
        readonly property bool sorted: _itm.sortBy === field

        height: parent ? parent.height : 0

        Row {
            x: _cell.centred ? (_cell.width - width) / 2 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5

            Text {
                id: _label

                anchors.verticalCenter: parent.verticalCenter
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(16)
                color: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
            }

            ZMUIC.ZelmoraRoundedTriangle {
                objectName: "sortArrow"

                anchors.verticalCenter: parent.verticalCenter
                visible: _cell.sorted
                triangleWidth: 8
                triangleHeight: 8
                radius: 1
                color: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
                // The triangle points up: down while the largest come first.
                rotation: _itm.sortAscending ? 0 : 180
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _itm.sortClicked(_cell.field, _cell.mode)
        }
    }

    // A row's text: centred in its cell and its row's height.
    component RowText: Text {
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(18)
        color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateTextColor
    }

    // A duration: some languages write it longer, so it is drawn smaller
    // before it is cut, and kept apart from the next column's.
    component TimeText: RowText {
        leftPadding: 4
        rightPadding: 4
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: UI.fnt(12)
        elide: Text.ElideRight
    }

    ListView {
        id: _list
        objectName: "statisticsListView"

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: statsModel
        headerPositioning: ListView.OverlayHeader

        ScrollBar.vertical: ScrollBar {
            width: 16
            // Shown while the rows run past the view, not only while it moves.
            policy: _list.contentHeight > _list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        header: Rectangle {
            objectName: "statisticsHeader"

            z: 2
            width: _list.width
            height: 50
            color: ZMUIS.ZelmoraTheme.statisticsPageViewTitleBackgroundColor

            Row {
                anchors.fill: parent

                SortCell {
                    objectName: "nameHeader"
                    width: _itm.headerWidths[0]
                    field: "targetName"
                    mode: "active"
                    centred: false
                    text: qsTr("Name")
                }

                SortCell {
                    objectName: "activeTimeHeader"
                    width: _itm.headerWidths[1]
                    field: "focusTime"
                    mode: "active"
                    text: qsTr("Active Time")
                }

                SortCell {
                    objectName: "onscreenTimeHeader"
                    width: _itm.headerWidths[2]
                    field: "visibleTime"
                    mode: "onscreen"
                    text: qsTr("On-screen Time")
                }

                SortCell {
                    objectName: "launchesHeader"
                    width: _itm.headerWidths[3]
                    field: "launches"
                    mode: "launches"
                    text: qsTr("Launches")
                }

                TableHeader {
                    width: _itm.headerWidths[4]
                    text: ""
                }
            }
        }

        delegate: Rectangle {
            id: _row

            required property int index
            required property string targetName
            required property int focusTime
            required property int visibleTime
            required property int launches
            required property int targetPosition

            readonly property var keyColors: _itm.colors.length > 0 ? _itm.colors[targetPosition % _itm.colors.length] : null

            width: _list.width
            height: 42
            color: ZMUIS.ZelmoraTheme.statisticsPageViewBackgroundColor

            Row {
                height: parent.height

                Item {
                    width: _itm.headerWidths[0]
                    height: parent.height

                    Rectangle {
                        id: _key
                        objectName: "colorKey"

                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        radius: 9
                        color: _row.keyColors ? _row.keyColors[0] : "transparent"

                        Rectangle {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            radius: 6
                            color: _row.keyColors ? _row.keyColors[1] : "transparent"
                        }
                    }

                    RowText {
                        objectName: "nameText"

                        x: _key.x + _key.width + 15
                        width: Math.max(0, parent.width - x)
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: UI.fnt(17)
                        wrapMode: Text.WrapAnywhere
                        elide: Text.ElideRight
                        text: _row.targetName
                    }
                }

                TimeText {
                    objectName: "activeTimeText"
                    width: _itm.headerWidths[1]
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    text: utilsFunctions.secsToHMS(_row.focusTime, false, false)
                }

                TimeText {
                    objectName: "onscreenTimeText"
                    width: _itm.headerWidths[2]
                    text: utilsFunctions.secsToHMS(_row.visibleTime, false, false)
                }

                RowText {
                    objectName: "launchesText"
                    width: _itm.headerWidths[3]
                    leftPadding: 5
                    rightPadding: 5
                    clip: true
                    wrapMode: Text.WordWrap
                    text: _row.launches
                }

                Item {
                    objectName: "menuCell"

                    width: _itm.headerWidths[4]
                    height: parent.height

                    Image {
                        id: _menuIcon
                        objectName: "menuIcon"

                        anchors.centerIn: parent
                        height: parent.height
                        source: "qrc:/resources/icons/ellipses_icon.svg"
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        scale: _menuArea.containsMouse ? 1.2 : 1.0
                    }

                    MouseArea {
                        id: _menuArea

                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: _itm.menuClicked(_row.targetName, _menuIcon)
                    }
                }
            }

            Rectangle {
                x: 18
                anchors.bottom: parent.bottom
                width: parent.width - 18 - 38
                height: 1
                visible: _row.index < _list.count - 1
                color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor
            }
        }
    }
}
