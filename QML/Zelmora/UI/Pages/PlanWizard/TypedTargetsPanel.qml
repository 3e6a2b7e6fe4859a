import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "TargetPages.js" as TargetPages

// "Add Your Own": targets typed one at a time (Enter adds the line) or
// pasted by the thousand, listed newest first. The texts listed are kept in
// a text set, so a paste finds its duplicates without scanning the list.
Item {
    id: _panel

    property int maxItemsCount: 0
    property string placeholderText: ""
    // Pasted entries fade in one by one.
    property bool fadeIn: false
    property var isAdded: function(text) { return false }
    property color alreadyAddedColor: "transparent"
    readonly property int count: _entries.count
    property alias text: _field.text

    signal limitReached()

    // Enter: the field's text, trimmed, as one entry.
    function addTyped() {
        const text = _field.text.trim()
        _private.setField("")
        if (text === "" || _private.listed[text] === true)
            return
        _private.listed[text] = true
        _entries.insert(0, {text: text})
    }

    function removeAt(index) {
        delete _private.listed[_entries.get(index).text]
        _entries.remove(index)
    }

    function clearAll() {
        _private.listed = TargetPages.textSet()
        _entries.clear()
        _private.setField("")
    }

    // The listed texts not yet in the plan, then the field's own text.
    function values() {
        const values = []
        for (let i = 0; i < _entries.count; ++i) {
            const text = _entries.get(i).text
            if (!isAdded(text))
                values.push(text)
        }
        // Trimmed as Enter would: a pasted single line keeps its line break.
        const typed = _field.text.trim()
        if (typed !== "" && !isAdded(typed) && _private.listed[typed] !== true)
            values.push(typed)
        return values
    }

    // The "Already added!" notes follow a new type.
    function refreshNotes() {
        _private.notesRevision++
    }

    ZMUIC.ZelmoraChipButton {
        id: _clearAll
        objectName: "clearAllButton"

        x: 20
        y: 20
        width: 112
        height: 24
        visible: _entries.count > 0
        textSize: UI.fnt(12)
        text: qsTr("Clear All")
        onClicked: _panel.clearAll()
    }

    ZMUIC.ZelmoraFlatTextField {
        id: _field
        objectName: "typedTargetsField"

        x: 20
        y: 56
        width: parent.width - 40
        height: 40
        focus: true
        returnBreaksLine: false
        textColor: ZMUIS.ZelmoraTheme.flatTextFieldTextColor
        indicatorColor: ZMUIS.ZelmoraTheme.flatTextFieldIndicatorColor
        placeholderColor: ZMUIS.ZelmoraTheme.flatTextFieldPlaceholderColor
        placeholderText: _entries.count > 0 ? qsTr("Type Another") : _panel.placeholderText
        onEnterPressed: _panel.addTyped()
        onTextEdited: _private.takePaste()
    }

    Rectangle {
        anchors.left: _field.left
        anchors.right: _field.right
        anchors.top: _field.bottom
        height: 1
        color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
    }

    ListView {
        id: _list
        objectName: "typedTargetsList"

        anchors.top: _field.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        x: 25
        width: parent.width - 50
        clip: true
        spacing: 20
        boundsBehavior: Flickable.StopAtBounds
        model: _entries
        ScrollBar.vertical: ScrollBar {
            policy: _list.contentHeight > _list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        add: Transition {
            enabled: _panel.fadeIn

            SequentialAnimation {
                PauseAnimation { duration: Math.min(ViewTransition.index - ViewTransition.targetIndexes[0], 20) * 40 }
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            }
        }

        delegate: Item {
            id: _row

            required property int index
            required property string text
            readonly property bool added: {
                _private.notesRevision
                return _panel.isAdded(text)
            }

            width: ListView.view.width
            height: 19

            HoverHandler {
                id: _hover
            }

            ZMUIC.ZelmoraLabel {
                id: _text

                width: Math.min(implicitWidth, parent.width - _note.implicitWidth - 60)
                anchors.verticalCenter: parent.verticalCenter
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                elide: Text.ElideRight
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: _row.text
            }

            ZMUIC.ZelmoraLabel {
                id: _note

                anchors.left: _text.right
                anchors.leftMargin: 15
                anchors.verticalCenter: parent.verticalCenter
                visible: _row.added
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(13)
                font.italic: true
                color: _panel.alreadyAddedColor
                text: qsTr("Already added!")
            }

            ZMUIC.ZelmoraIcon {
                objectName: "removeTypedTarget"

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 19
                height: 19
                visible: _hover.hovered
                source: "qrc:/resources/icons/list_entry_remove_icon.svg"
                clickable: true
                clickAreaSize: 19
                onClicked: _panel.removeAt(_row.index)
            }
        }
    }

    ListModel {
        id: _entries
    }

    QtObject {
        id: _private

        property var listed: TargetPages.textSet()
        property int notesRevision: 0
        property bool settingField: false

        function setField(text) {
            settingField = true
            _field.text = text
            settingField = false
        }

        // Two lines or more are a paste: each new line once, on top in pasted order.
        function takePaste() {
            if (settingField)
                return
            const lines = TargetPages.splitLines(_field.text)
            if (lines.length > _panel.maxItemsCount) {
                setField("")
                _panel.limitReached()
                return
            }
            if (lines.length < 2)
                return
            const fresh = []
            for (let i = 0; i < lines.length; ++i) {
                if (listed[lines[i]] !== true) {
                    listed[lines[i]] = true
                    fresh.push({text: lines[i]})
                }
            }
            setField("")
            if (fresh.length > 0)
                _entries.insert(0, fresh)
        }
    }
}
