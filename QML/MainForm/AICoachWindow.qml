import QtQuick
import QtQuick.Window
import Zelmora.UI.Style as ZMUIS

// The AI coach window, a top-level window created hidden. Until the coach
// screens arrive it holds only its frame.
Window {
    title: qsTr("AI Coach")
    visible: false
    width: 900
    height: 700
    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor
}
