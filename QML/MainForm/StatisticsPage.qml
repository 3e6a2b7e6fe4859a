import QtQuick
import "../Items"

// The Activity tab: the Activity view with its pop-out icon. The view
// registers for the controller's refreshes while this tab shows. It is made
// the first time the tab shows.
TabContents {
    id: _itm

    tabName: qsTr("Activity")

    Loader {
        anchors.fill: parent
        active: _itm.opened
        sourceComponent: Component {
            StatisticsContent {
                objectName: "statisticsTabContent"

                showPopoutButton: true
                // The main form's clock strip, 18 px high, sits over the corner.
                bottomClearance: 18
            }
        }
    }
}
