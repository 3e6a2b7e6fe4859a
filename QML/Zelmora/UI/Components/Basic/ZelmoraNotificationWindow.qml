import QtQuick
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// The toast bound to the notifications controller: its texts, its icon and
// its announcements, in the theme's notification colours.
ZMUICG.ZelmoraNotificationWindow {
    id: _itm

    icon: controllerNotifications.logo
    title: controllerNotifications.title
    subtitle: controllerNotifications.subtitle
    message: controllerNotifications.message
    windowBackgroundColor: ZMUIS.ZelmoraTheme.notificationWindowBackgroundColor
    iconColor: ZMUIS.ZelmoraTheme.notificationWindowIconColor
    titleColor: ZMUIS.ZelmoraTheme.notificationWindowTitleColor
    subtitleColor: ZMUIS.ZelmoraTheme.notificationWindowSubtitleColor
    messageColor: ZMUIS.ZelmoraTheme.notificationWindowMessageColor
    shadowLayerOffset: Qt.platform.os === "osx" ? 0 : 10

    Connections {
        target: controllerNotifications

        function onShowAnimated() {
            _itm.showAnimated()
        }
    }
}
