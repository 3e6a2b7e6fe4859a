import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One card of a type chooser in its 160 px cell; the chooser decides which
// card is checked. Its name and description hang below the card, into
// `labelRoom` when the cells wrap into rows.
Item {
    id: _itm

    property string text: ""
    property string description: ""
    property string iconSource: ""
    property bool checked: false
    property int labelRoom: 0
    // The card's own name: a click at its centre lands on the card.
    property alias cardObjectName: _card.objectName

    signal clicked()

    width: 160
    height: 160 + labelRoom

    ZMUIC.ZelmoraCardItem {
        id: _card

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        text: _itm.text
        description: _itm.description
        iconSource: _itm.iconSource
        checked: _itm.checked
        checkedColor: ZMUIS.ZelmoraTheme.cardItemCheckedColor
        notCheckedColor: ZMUIS.ZelmoraTheme.cardItemNotCheckedColor
        cardCheckColor: ZMUIS.ZelmoraTheme.cardItemCardCheckColor
        checkedLabelColor: ZMUIS.ZelmoraTheme.cardItemCheckedLabelColor
        notCheckedLabelColor: ZMUIS.ZelmoraTheme.cardItemNotCheckedLabelColor
        onClicked: _itm.clicked()
    }
}
