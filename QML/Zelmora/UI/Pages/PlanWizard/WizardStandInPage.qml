import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Style as ZMUIS

// A step whose settings this version does not edit yet: it keeps the page
// contract and says so. What the step does offer goes into `extra`.
ZMUICA.ZelmoraWizardPage {
    id: _page

    default property alias extra: _extra.data

    function loadPlan() {}

    contentItem: Column {
        width: _page.width - 30
        spacing: 30

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeRuleTypeDescriptionHeader
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            text: qsTr("These settings cannot be edited here yet.")
        }

        Column {
            id: _extra

            width: parent.width
            spacing: 12
        }
    }
}
