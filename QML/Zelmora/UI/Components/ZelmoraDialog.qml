import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The modal in-window dialog: a title, the content its screen declares and
// a row of buttons described by a list model, laid out from the right. A
// click emits the signal of its row's role first and then closes the dialog,
// unless the row asks to stay open. Tab reaches the buttons in reading order;
// Enter, where no button holds the focus, presses the first Accept button.
Dialog {
    id: _itm

    enum ButtonType {
        TypeNormal,
        TypeFlat
    }

    property var buttons: []
    property color overlayColor: _privateProperties.defaultOverlayColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color titleColor: _privateProperties.defaultTitleColor
    property int maximumContentSize: _privateProperties.defaultMaximumContentSize
    property bool showAfterClick: false
    // Asked before an Accept click is reported: a dialog that validates its
    // entry returns false to keep a refused click to itself.
    property var acceptCondition: function() { return true }
    // Escape in the content presses the first Cancel (Reject) button, for
    // dialogs that a press outside must not close.
    property bool escapeCancels: false

    signal help()

    // The index of the first row with this role, or -1.
    function buttonIndexByRole(role) {
        for (let i = 0; i < _privateProperties.rowCount(); ++i) {
            const row = _privateProperties.rowAt(i)
            if (row && row.role === role)
                return i
        }
        return -1
    }

    // Enter's button: the first Accept row, as a click on it.
    function activateDefaultButton() {
        const index = buttonIndexByRole(DialogButtonBox.AcceptRole)
        if (index >= 0)
            activateButton(index)
    }

    // A click on the row at `index`, as its button would make it; a hidden
    // or disabled button takes none.
    function activateButton(index) {
        const row = _privateProperties.rowAt(index)
        if (!row || row.enabled === false || row.visible === false)
            return
        if (row.role === DialogButtonBox.AcceptRole) {
            if (!_itm.acceptCondition())
                return
            _itm.accepted()
        } else if (row.role === DialogButtonBox.RejectRole) {
            _itm.rejected()
        } else if (row.role === DialogButtonBox.HelpRole) {
            _itm.help()
        }
        if (row.showAfterClick !== true)
            _itm.close()
    }

    anchors.centerIn: parent
    implicitWidth: 535
    width: implicitWidth
    leftPadding: 30
    rightPadding: 30
    bottomPadding: 0
    topPadding: title === "" ? 30 : 0
    spacing: 20
    modal: true
    focus: true

    // Each opening starts in the content, whichever button had the focus
    // when it last closed: Enter is the default button's again.
    onAboutToShow: contentItem.focus = true

    // The content as a focus scope: the item its screen marks with `focus`
    // gets the focus when the dialog opens, and Enter in it that no field
    // takes presses the default button.
    contentItem: FocusScope {
        id: _content

        // A field commits what it holds when it loses the focus, before the
        // button acts on it; a dialog that stays open gives the focus back.
        function acceptByKey() {
            const field = Window.activeFocusItem
            _itm.footer.forceActiveFocus()
            _itm.activateDefaultButton()
            if (_itm.opened && field)
                field.forceActiveFocus()
        }

        focus: true

        Keys.onReturnPressed: acceptByKey()
        Keys.onEnterPressed: acceptByKey()
        Keys.onEscapePressed: function(event) {
            const index = _itm.escapeCancels ? _itm.buttonIndexByRole(DialogButtonBox.RejectRole) : -1
            event.accepted = index >= 0
            if (index >= 0)
                _itm.activateButton(index)
        }
    }

    background: ZMUIC.ZelmoraElevatedPanel {
        color: _itm.backgroundColor

        // Presses on the panel stay on it.
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            propagateComposedEvents: false
        }
    }

    header: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeDialogTitle
        padding: 30
        color: _itm.titleColor
        text: _itm.title
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        visible: _itm.title !== ""
    }

    footer: Item {
        implicitHeight: 80
        height: 80

        // The model's first row stands at the right edge: the slots are made
        // from the last row to the first, so that they stand, and Tab meets
        // them, from left to right.
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            Repeater {
                model: _privateProperties.rowCount()

                delegate: Item {
                    id: _slot

                    required property int index
                    readonly property int row: _privateProperties.rowCount() - 1 - index
                    readonly property var model: _privateProperties.rowAt(row) || {}

                    width: Math.max(100, _captionMetrics.advanceWidth + 40)
                    height: 30

                    TextMetrics {
                        id: _captionMetrics

                        font.pixelSize: UI.fnt(13)
                        text: _slot.model.text === undefined ? "" : _slot.model.text
                    }

                    Loader {
                        anchors.fill: parent
                        sourceComponent: _slot.model.type === ZelmoraDialog.ButtonType.TypeFlat ? _flatButton : _pushButton
                        // The row as the model gives it, so that keys only some rows
                        // carry read as missing on the others.
                        onLoaded: {
                            const row = function() { return _privateProperties.rowAt(_slot.row) || {} }
                            item.enabled = Qt.binding(function() { return row().enabled !== false })
                            item.visible = Qt.binding(function() { return row().visible !== false })
                            item.text = Qt.binding(function() { return row().text === undefined ? "" : row().text })
                            item.clicked.connect(function() { _itm.activateButton(_slot.row) })
                        }
                    }
                }
            }
        }
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(_itm.overlayColor.r, _itm.overlayColor.g, _itm.overlayColor.b, 0.32)

        Behavior on opacity { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.5; to: 1.0; duration: 150; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.8; duration: 100; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100; easing.type: Easing.OutCubic }
    }

    Component {
        id: _pushButton

        ZMUIC.ZelmoraPushButton {
            // Fills its slot (the loader), whatever its caption asks for.
            anchors.fill: parent
            backgroundColorTopGradient: enabled ? ZMUIS.ZelmoraTheme.secondColor : ZMUIS.ZelmoraTheme.dialogDisabledButtonColor
            backgroundColorBottomGradient: enabled ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.dialogDisabledButtonColor
            shadowVisible: enabled
        }
    }

    Component {
        id: _flatButton

        ZMUIC.ZelmoraFlatButton {
            anchors.fill: parent
            textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
            borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
            pressedBackgroundOpacity: ZMUIS.ZelmoraTheme.flatButtonPressedBackgroundOpacity
        }
    }

    QtObject {
        id: _privateProperties

        readonly property int defaultMaximumContentSize: 400
        readonly property color defaultOverlayColor: "#161616"
        readonly property color defaultBackgroundColor: ZMUIS.ZelmoraTheme.windowBackgroundColor
        readonly property color defaultTitleColor: ZMUIS.ZelmoraTheme.pageTitleLabelColor

        // The model is a ListModel, or an array until a screen sets one.
        function rowCount() {
            if (!_itm.buttons)
                return 0
            return _itm.buttons.count !== undefined ? _itm.buttons.count : (_itm.buttons.length || 0)
        }
        function rowAt(index) {
            if (index < 0 || index >= rowCount())
                return null
            return _itm.buttons.get ? _itm.buttons.get(index) : _itm.buttons[index]
        }
    }
}
