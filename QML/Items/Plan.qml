import QtQuick
import Zelmora.Controllers.Tabs
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The older plan row, made by its user from this component: two square
// cells, the first with a small caption at its bottom read from the group
// object. A component cannot hold properties, so the row holds it.
Component {
    Row {
        id: mainLayout

        property ControllerTabs groupObject: null

        height: 50
        spacing: 0

        Rectangle {
            id: cellName

            width: 50
            height: mainLayout.height

            Text {
                id: cellNameText

                // The group object's `f`; a controller without one leaves it empty.
                readonly property var caption: mainLayout.groupObject ? mainLayout.groupObject.f : undefined

                width: cellName.width - 10
                x: cellName.width / 2 - width / 2
                y: cellName.height - height
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                clip: true
                color: ZMUIS.ZelmoraTheme.v1PlanCellCaptionColor
                font.pixelSize: UI.fnt(9)
                style: Text.Normal
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                text: caption === undefined || caption === null ? "" : caption
            }
        }

        Rectangle {
            id: cell

            width: 50
            height: 50
        }
    }
}
