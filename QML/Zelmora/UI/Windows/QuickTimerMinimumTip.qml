import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Where the quick-timer windows say, for ten seconds, that a length below
// the one they opened with is refused: a line of no height above the
// session editor.
Item {
    id: _itm

    property int minimalValue: 0

    function show() {
        _tip.visible = true
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 0

    ZMUIC.ZelmoraToolTip {
        id: _tip
        objectName: "minimumTip"

        alignment: Qt.AlignTop
        modal: false
        timeout: 10000
        backgroundColor: ZMUIS.ZelmoraTheme.tooltipErrorBackgroudColor
        textColor: ZMUIS.ZelmoraTheme.tooltipErrorTextColor
        // Engines without the clock's texts show the tip without them.
        text: typeof utilsFunctions === "undefined" ? ""
              : qsTr("You cannot set a time period that is less than the previous one: %1")
                .arg(utilsFunctions.secsToHM(_itm.minimalValue * 60, true))
    }
}
