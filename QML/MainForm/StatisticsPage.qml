import QtQuick
import "../Items"

// The Activity tab. Its charts arrive with the statistics screens; until then
// it is the bare page that the main form switches to.
TabContents {
    tabName: qsTr("Activity")
}
