import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// One interval of a day as a chip: a clock, "start to stop" in the user's
// clock format (following the setting live) and an optional remove button.
Item {
    id: _itm

    property bool removable: true
    property color color: _privateProperties.defaultColor
    property color innerColor: _privateProperties.defaultInnerColor
    property date startTime: UI.localNow()
    property date stopTime: UI.localNow()
    readonly property alias text: _text.text

    signal removeClicked()

    width: 270
    height: 40
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        anchors.fill: parent
        color: _itm.innerColor
        border.width: 1
        border.color: _itm.color
        radius: 8

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 11
            anchors.rightMargin: 11
            spacing: 0

            Image {
                Layout.preferredWidth: implicitWidth
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
                source: "qrc:/resources/icons/time_span_clock_icon.svg"
                fillMode: Image.PreserveAspectFit
                smooth: true
                antialiasing: true
            }

            ZMUICB.ZelmoraLayoutSpacer { fixedWidth: 20 }

            ZMUIC.ZelmoraLabel {
                id: _text

                Layout.preferredWidth: implicitWidth
                Layout.alignment: Qt.AlignVCenter
                type: ZMUIC.ZelmoraLabel.Type.TypeTimeSpanLabel
                color: _itm.color
                text: qsTr("%1  to  %2").arg(_privateProperties.format(_itm.startTime))
                                       .arg(_privateProperties.format(_itm.stopTime))
            }

            ZMUICB.ZelmoraLayoutSpacer {}

            Item {
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.alignment: Qt.AlignVCenter
                visible: _itm.removable

                ZMUIC.ZelmoraIcon {
                    anchors.fill: parent
                    source: "qrc:/resources/icons/close_icon.svg"
                    color: _itm.color
                    clickable: true
                    smooth: true
                    antialiasing: true
                    onClicked: _itm.removeClicked()
                }
            }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultInnerColor: "#F3F5F8"
        function format(time) {
            const secs = time.getHours() * 3600 + time.getMinutes() * 60 + time.getSeconds()
            return utilsFunctions.getClockText(secs, controllerSettings.militaryTime, "hh:mm A")
        }
    }
}
