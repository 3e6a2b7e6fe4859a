import QtQuick
import "../Items"

// The accept and decline pictures of the text choosers, 30 px from either
// side. Return on the accept picture accepts; Return on the decline picture
// and Escape on either decline; Tab walks accept, decline and back to
// `firstField`.
Item {
    id: _itm

    property Item firstField: null
    readonly property bool hovered: buttonAccept.hovered || buttonDecline.hovered
    readonly property alias acceptButton: buttonAccept

    signal accept()
    signal decline()

    height: 30

    ButtonImage {
        id: buttonAccept

        objectName: "buttonAccept"
        x: 30
        width: 30
        height: 30
        source: "../../resources/icons/ok-512.png"

        onClicked: _itm.accept()
        Keys.onPressed: function(event) {
            event.accepted = true
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                _itm.accept()
            else if (event.key === Qt.Key_Escape)
                _itm.decline()
            else if (event.key === Qt.Key_Tab)
                buttonDecline.forceActiveFocus()
            else
                event.accepted = false
        }
    }

    ButtonImage {
        id: buttonDecline

        objectName: "buttonDecline"
        x: _itm.width - 30 - width
        width: 30
        height: 30
        source: "../../resources/icons/cancel-512.png"

        onClicked: _itm.decline()
        Keys.onPressed: function(event) {
            event.accepted = true
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape)
                _itm.decline()
            else if (event.key === Qt.Key_Tab && _itm.firstField)
                _itm.firstField.setFocus()
            else
                event.accepted = false
        }
    }
}
