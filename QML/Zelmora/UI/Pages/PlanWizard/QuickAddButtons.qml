import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Two quick-add buttons, each under its label ("+3h"); a click adds its
// step times `stepMinutes` minutes.
Row {
    id: _itm

    property var steps: []
    property string letter: ""
    property int stepMinutes: 1

    signal add(int minutes)

    spacing: 10

    // The buttons stay when the set changes; only their steps do.
    Repeater {
        model: 2

        delegate: Column {
            required property int index
            readonly property int modelData: _itm.steps.length > index ? _itm.steps[index] : 0

            spacing: 4

            ZMUIC.ZelmoraLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(12)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: "+" + parent.modelData + _itm.letter
            }

            ZMUIC.ZelmoraIconToolButton {
                objectName: "quickAdd" + parent.index

                width: 34
                height: 34
                iconSize: 26
                iconSource: "qrc:/resources/icons/quick_timer_add_minutes_icon.svg"
                iconColor: ZMUIS.ZelmoraTheme.planWizardBackIconColor
                onClicked: _itm.add(parent.modelData * _itm.stepMinutes)
            }
        }
    }
}
