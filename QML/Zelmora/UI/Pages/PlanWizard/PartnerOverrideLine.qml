import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Whether an accountability partner may lift a protection: the handler's
// `allowPartnerOverride`, under the protection's row while it is protected
// and the account has partners.
Item {
    id: _line

    // The protection's row on the page.
    property var row: null
    readonly property string key: row ? row.key : ""
    readonly property var handler: row ? row.handler : null
    // Forced on: the box shows ticked and cannot be changed.
    property bool required: false
    // A running plan may lose an override but not gain one.
    readonly property bool planIsRunning: row && row.page ? row.page.planIsRunning : false

    objectName: key + "PartnerOverride"
    width: parent ? parent.width : 0
    height: 34
    visible: row !== null && row.visible && row.valueType !== 0 && row.page.partnerLinesShown

    ZMUIC.ZelmoraCheckbox {
        id: _box
        objectName: _line.key + "PartnerOverrideBox"

        x: _line.width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        text: ""
        checked: _line.handler !== null && _line.handler.allowPartnerOverride
        enabled: !_line.required && (!_line.planIsRunning || checked)
        onToggled: if (_line.handler) _line.handler.allowPartnerOverride = checked
    }

    ZMUIC.ZelmoraLabel {
        objectName: _line.key + "PartnerOverrideLabel"

        anchors.left: _box.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        opacity: _box.enabled ? 1 : 0.6
        text: _line.required ? qsTr("Partner Override (required)") : qsTr("Partner Override")

        HoverTip {
            objectName: _line.key + "PartnerOverrideTip"

            timeout: 5000
            text: qsTr("Allow an accountability partner to override this protection")
        }
    }
}
