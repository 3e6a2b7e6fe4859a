import QtQuick
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "../JS/DateTexts.js" as DateTexts

// The clock strip in the bottom right corner of the tab body: the time of
// the program's clock, and its date while expanded. The label is rewritten
// every second while the strip can be seen, so it turns within a second of
// the minute or of the 24-hour setting; it rests while its window is hidden
// and is rewritten at once when it shows again.
Item {
    id: _itm

    property color color: ZMUIS.ZelmoraTheme.bottomInformationPanelBackgroundColor
    property color contentColor: ZMUIS.ZelmoraTheme.bottomInformationPanelTextColor
    property int radius: 4
    property bool expanded: false
    readonly property alias text: _clock.text

    // The mark, the label and the gap at the right end.
    implicitWidth: height - 2 + _clock.implicitWidth + 16
    width: implicitWidth
    height: 18

    // The first text is laid out at once; later changes ease.
    Behavior on width {
        enabled: _privateProperties.shown

        NumberAnimation {
            duration: 125
            easing.type: _itm.expanded ? Easing.OutQuart : Easing.InOutCubic
        }
    }

    // Reaches past the bottom and right edges: only the top left corner shows round.
    ZMUIC.ZelmoraElevatedPanel {
        objectName: "bottomInformationPanelBackground"

        width: parent.width + _itm.radius
        height: parent.height + _itm.radius
        radius: _itm.radius
        color: _itm.color
    }

    Row {
        anchors.right: parent.right
        height: parent.height

        ZMUIC.ZelmoraIcon {
            objectName: "bottomInformationPanelExpandMark"

            Accessible.name: _itm.expanded ? qsTr("Show less") : qsTr("Show more")

            anchors.verticalCenter: parent.verticalCenter
            width: _itm.height - 2
            height: width
            clickable: true
            color: _itm.contentColor
            source: _itm.expanded ? "qrc:/resources/icons/bottom_info_panel_collapse_right_icon.svg"
                                  : "qrc:/resources/icons/bottom_info_panel_expand_left_icon.svg"
            onClicked: {
                _itm.expanded = !_itm.expanded
                _privateProperties.rewrite()
            }
        }

        ZMUIC.ZelmoraLabel {
            id: _clock

            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            color: _itm.contentColor
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            width: 16
            height: 1
        }
    }

    Component.onCompleted: {
        _privateProperties.rewrite()
        _privateProperties.shown = true
    }

    QtObject {
        id: _privateProperties

        property bool shown: false

        function rewrite() {
            const time = utilsFunctions.getCurrentTimeString(controllerSettings.militaryTime)
            _clock.text = _itm.expanded
                    ? time + " " + DateTexts.dateText(utilsFunctions.getCurrentDateTimeLocal(), languages.currentLocale,
                                                        "dddd d MMMM, yyyy", Locale.LongFormat)
                    : time
        }
    }

    SteadyTimer {
        objectName: "bottomInformationPanelTimer"

        interval: 1000
        running: _itm.visible && _itm.Window.visibility !== Window.Hidden
        repeat: true
        // Once at the start, as soon as the strip can be seen again.
        onRunningChanged: if (running) _privateProperties.rewrite()
        onTriggered: _privateProperties.rewrite()
    }
}
