import QtQuick
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/MainForm"

// The Activity view on its own, as a window of the tests holds it, on the
// main form's background.
Rectangle {
    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor

    StatisticsContent {
        anchors.fill: parent
        hostShown: false
    }
}
