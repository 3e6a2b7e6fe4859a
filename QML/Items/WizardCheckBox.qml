import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// A small switch that asks its owner before it changes: the owner's
// condition may refuse the change (its warning is shown and nothing moves),
// and `doSwitch` carries the change out in the model and says whether it
// took place. Changes of `checked` from the model consult nothing.
CustomCheckBox {
    id: _itm

    property var switchOffCondition: function() { return true }
    property var switchOnCondition: function() { return true }
    property var doSwitch: function(value) { return true }
    property string warning: _privateProperties.defaultWarning

    width: 40
    height: 20
    opacity: enabled ? (checked ? 1.0 : 0.8) : (checked ? 0.5 : 0.3)

    nextCheckState: function() {
        if (checked) {
            if (switchOffCondition())
                return doSwitch(false) ? Qt.Unchecked : Qt.Checked
            if (!switchOffCondition())
                windowControllerMain.showError(_privateProperties.refusal(false))
            return Qt.Checked
        }
        if (switchOnCondition())
            return doSwitch(true) ? Qt.Checked : Qt.Unchecked
        if (!switchOnCondition())
            windowControllerMain.showError(_privateProperties.refusal(true))
        return Qt.Unchecked
    }

    QtObject {
        id: _privateProperties

        readonly property string defaultWarning: "Cannot disable this setting while any plan is enabled!"

        // The owner's warning, or, while it is the default, one that says
        // which way was refused.
        function refusal(turningOn) {
            if (_itm.warning !== defaultWarning)
                return _itm.warning
            return turningOn ? qsTr("Cannot enable this setting while any plan is enabled!")
                             : qsTr("Cannot disable this setting while any plan is enabled!")
        }
    }
}
