import QtQuick
import "../Items"

// The Plans tab. Its table and buttons arrive with the plans page; until then
// it is the bare page that the main form switches to.
TabContents {
    tabName: qsTr("Plans")
}
