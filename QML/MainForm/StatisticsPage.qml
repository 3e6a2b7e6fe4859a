import QtQuick
import "../Items"

// The Activity tab: the Activity view with its pop-out icon. The view
// registers for the controller's refreshes while this tab shows.
TabContents {
    id: _itm

    tabName: qsTr("Activity")

    StatisticsContent {
        objectName: "statisticsTabContent"

        anchors.fill: parent
        showPopoutButton: true
    }
}
