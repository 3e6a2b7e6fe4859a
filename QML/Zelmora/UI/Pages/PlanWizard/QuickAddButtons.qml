import QtQuick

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

        delegate: CaptionedIconButton {
            required property int index
            readonly property int modelData: _itm.steps.length > index ? _itm.steps[index] : 0

            buttonObjectName: "quickAdd" + index
            caption: "+" + modelData + _itm.letter
            iconSource: "qrc:/resources/icons/quick_timer_add_minutes_icon.svg"
            onClicked: _itm.add(modelData * _itm.stepMinutes)
        }
    }
}
