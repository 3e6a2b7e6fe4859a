import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Stand-in of the template chooser, until its own window arrives: `show`
// lists the standard templates with a check box each, and the confirmation
// hands the checked positions to `importSelectedTemplates` of the instance.
ZMUIC.ZelmoraDialog {
    id: _itm

    // Set by the page that holds the chooser.
    property var importSelectedTemplates: function(values, isCommunity) {}

    function show() {
        _rows.clear()
        const templates = windowControllerMain.planTemplates
        for (let i = 0; i < templates.length; ++i)
            _rows.append({name: templates[i].name, checked: false})
        open()
    }

    title: qsTr("Import Plans")
    width: 480
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    buttons: ListModel {
        id: _buttons
    }

    Component.onCompleted: {
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Import")})
    }

    onAccepted: {
        const chosen = []
        for (let i = 0; i < _rows.count; ++i) {
            if (_rows.get(i).checked)
                chosen.push(i)
        }
        if (chosen.length > 0)
            importSelectedTemplates(chosen, false)
    }

    ListModel {
        id: _rows
    }

    ListView {
        width: parent ? parent.width : 0
        implicitHeight: Math.min(300, contentHeight)
        clip: true
        model: _rows

        delegate: ZMUIC.ZelmoraCheckbox {
            required property int index
            required property var model

            text: model.name
            checked: model.checked
            onToggled: _rows.setProperty(index, "checked", checked)
        }
    }
}
