import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The modal in-window dialog: a title, the content its screen declares and a
// footer of buttons built from a list model of rows, laid out from the right.
// A click emits the signal of the row's role, then closes the dialog unless
// the row asks to stay open.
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

    signal help()

    function buttonIndexByRole(role) {
        if (!buttons || buttons.count === undefined)
            return -1
        for (let i = 0; i < buttons.count; ++i) {
            if (buttons.get(i).role === role)
                return i
        }
        return -1
    }

    anchors.centerIn: parent
    implicitWidth: 535
    width: implicitWidth
    modal: true
    focus: true
    leftPadding: 30
    rightPadding: 30
    bottomPadding: 0
    topPadding: title === "" ? 30 : 0
    spacing: 20

    background: ZMUIC.ZelmoraElevatedPanel {
        color: _itm.backgroundColor

        MouseArea {
            anchors.fill: parent
            preventStealing: true
        }
    }

    header: ZMUIC.ZelmoraLabel {
        visible: _itm.title !== ""
        type: ZMUIC.ZelmoraLabel.Type.TypeDialogTitle
        padding: 30
        color: _itm.titleColor
        text: _itm.title
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

    footer: Item {
        implicitHeight: 80

        Row {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: Qt.RightToLeft
            spacing: 20

            Repeater {
                model: _itm.buttons

                delegate: Item {
                    id: _slot

                    required property var model
                    readonly property var row: model

                    height: 30
                    width: Math.max(100, _measure.advanceWidth + 40)

                    TextMetrics {
                        id: _measure
                        font.pixelSize: UI.fnt(13)
                        text: _slot.row.text !== undefined ? _slot.row.text : ""
                    }

                    Loader {
                        anchors.fill: parent
                        sourceComponent: _slot.row.type === ZelmoraDialog.ButtonType.TypeFlat ? _flatButton : _pushButton
                        onLoaded: _privateProperties.setUpButton(item, _slot)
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
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 0.5; to: 1.0; easing.type: Easing.OutQuint; duration: 150 }
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
        }
    }

    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 1.0; to: 0.8; easing.type: Easing.OutQuint; duration: 100 }
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 100 }
        }
    }

    Component {
        id: _pushButton

        ZMUIC.ZelmoraPushButton {
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
            backgroundColorTopGradient: enabled ? ZMUIS.ZelmoraTheme.secondColor : "#8b8d99"
            backgroundColorBottomGradient: enabled ? ZMUIS.ZelmoraTheme.mainColor : "#8b8d99"
            shadowVisible: enabled
        }
    }

    Component {
        id: _flatButton

        ZMUIC.ZelmoraFlatButton {
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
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

        // The button follows its row's caption, enabled and visible keys.
        function setUpButton(button, slot) {
            button.text = Qt.binding(function() { return slot.row.text !== undefined ? slot.row.text : "" })
            button.enabled = Qt.binding(function() { return slot.row.enabled !== false })
            button.visible = Qt.binding(function() { return slot.row.visible !== false })
            button.clicked.connect(function() {
                const row = slot.row
                if (row.role === DialogButtonBox.AcceptRole)
                    _itm.accepted()
                else if (row.role === DialogButtonBox.RejectRole)
                    _itm.rejected()
                else if (row.role === DialogButtonBox.HelpRole)
                    _itm.help()
                if (row.showAfterClick !== true)
                    _itm.close()
            })
        }
    }
}
