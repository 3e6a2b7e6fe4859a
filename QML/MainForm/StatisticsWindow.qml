import QtQuick
import QtQuick.Window
import Zelmora.UI.Style as ZMUIS

// The separate Activity window, a top-level window created hidden. Until
// the statistics screens arrive it holds only its frame.
Window {
    title: qsTr("Activity")
    visible: false
    width: 1000
    height: 700
    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor
}
