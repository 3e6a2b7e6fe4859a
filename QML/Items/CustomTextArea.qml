import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The field for protection passwords, random texts and approval codes.
// Single-line (`isMultiLine` false) it confirms on Return instead of breaking
// the line; Escape abandons and Tab is reported in both modes.
Rectangle {
    id: _itm

    property alias text: _area.text
    // What a screen reader calls the field; its placeholder when empty.
    property string accessibleName: ""
    property alias placeholderText: _area.placeholderText
    property alias verticalAlignment: _area.verticalAlignment
    property alias horizontalAlignment: _area.horizontalAlignment
    property alias pixelSize: _area.font.pixelSize
    property alias cursorPosition: _area.cursorPosition
    property alias selectByMouse: _area.selectByMouse
    property alias selectByKeyboard: _area.selectByKeyboard
    readonly property alias inputFocus: _area.activeFocus
    property bool isMultiLine: true
    property bool borderVisible: true

    signal accept()
    signal decline()
    signal tabClicked()

    function setFocus() {
        _area.forceActiveFocus()
    }

    function dropFocus() {
        _area.focus = false
    }

    color: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
    border.width: 1
    border.color: borderVisible ? ZMUIS.ZelmoraTheme.mainColor : "transparent"
    radius: borderVisible ? 3 : 0

    ScrollView {
        id: _view

        anchors.fill: parent

        TextArea {
            id: _area

            width: _view.width
            height: _view.height
            wrapMode: TextEdit.WrapAnywhere
            color: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
            placeholderTextColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
            font.pixelSize: UI.fnt(15)
            clip: true
            Accessible.name: _itm.accessibleName !== "" ? _itm.accessibleName : placeholderText

            Keys.onPressed: function(event) {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (!_itm.isMultiLine) {
                        event.accepted = true
                        _itm.accept()
                    }
                } else if (event.key === Qt.Key_Escape) {
                    event.accepted = true
                    _itm.decline()
                } else if (event.key === Qt.Key_Tab) {
                    event.accepted = true
                    _itm.tabClicked()
                }
            }
        }
    }
}
