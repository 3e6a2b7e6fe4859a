import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One raised panel of a settings tab: its rows one under the other with
// 16 px side margins and no spacing, the panel exactly as high as they are
// (a hidden row takes no room).
ZMUIC.ZelmoraElevatedPanel {
    id: _panel

    default property alias rows: _rows.data
    property int verticalMargin: 0

    width: parent ? parent.width : 0
    height: _rows.implicitHeight + 2 * verticalMargin
    color: ZMUIS.ZelmoraTheme.settingsPageSettingPanelBackgroundColor

    ColumnLayout {
        id: _rows

        y: _panel.verticalMargin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0
    }
}
