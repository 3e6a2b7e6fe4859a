import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A 12-hour clock on three wheels: hours 01 to 12, minutes 00 to 59, AM or
// PM. The chosen time stays in the wheels.
Rectangle {
    id: _itm

    // The text of a wheel's item: the hour wheel counts from 1.
    function formatText(count, modelData) {
        const number = count === 12 ? modelData + 1 : modelData
        const text = String(number)
        return text.length < 2 ? "0" + text : text
    }

    width: frame.implicitWidth + 10
    height: frame.implicitHeight + 10
    color: ZMUIS.ZelmoraTheme.v1TimeFieldColor

    component WheelText: Text {
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(13)
        color: ZMUIS.ZelmoraTheme.v1TimeFieldTextColor
    }

    Component {
        id: delegateComponent

        Label {
            text: _itm.formatText(Tumbler.tumbler.count, modelData)
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(13)
            color: ZMUIS.ZelmoraTheme.v1TimeFieldTextColor
        }
    }

    Frame {
        id: frame

        objectName: "frame"
        anchors.centerIn: parent
        padding: 0

        Row {
            id: row

            spacing: 0

            Item {
                width: hoursTumbler.width
                height: hoursTumbler.height

                WheelText {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                    text: "^"
                }

                Tumbler {
                    id: hoursTumbler

                    objectName: "hoursTumbler"
                    model: 12
                    delegate: delegateComponent
                }

                WheelText {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                    text: "v"
                }
            }

            WheelText {
                height: hoursTumbler.height
                verticalAlignment: Text.AlignVCenter
                text: ":"
            }

            Tumbler {
                id: minutesTumbler

                objectName: "minutesTumbler"
                model: 60
                delegate: delegateComponent
            }

            Tumbler {
                id: amPmTumbler

                objectName: "amPmTumbler"
                model: [qsTr("AM"), qsTr("PM")]
                delegate: delegateComponent
            }
        }
    }
}
