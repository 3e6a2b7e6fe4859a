import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The clock strip at the foot of the tab body, 18 px high. Until the
// quick-start screens bring its own contents it shows the time of day.
Item {
    id: _itm

    implicitWidth: _clock.implicitWidth + 16
    height: 18

    ZMUIC.ZelmoraLabel {
        id: _clock

        anchors.centerIn: parent
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(11)
        color: ZMUIS.ZelmoraTheme.appTextColor
        text: Qt.formatTime(_privateProperties.now, Qt.locale().timeFormat(Locale.ShortFormat))
    }

    QtObject {
        id: _privateProperties

        property date now: new Date()
    }

    Timer {
        interval: 30000
        running: _itm.visible
        repeat: true
        onTriggered: _privateProperties.now = new Date()
    }
}
