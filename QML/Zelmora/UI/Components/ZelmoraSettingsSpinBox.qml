import QtQuick

// The settings page's smaller count editor, with texts in place of 0 and -1.
// Each click on a step block steps once (no repeat while held); only the
// keyboard presses the base's step blocks.
ZelmoraSpinBoxBase {
    id: _itm

    property string minusOneTextReplacement: ""

    textSize: UI.fnt(13)
    indicatorWidth: 28
    width: 126
    height: 30

    textFromValue: function(value) {
        if (value === 0 && _itm.zeroTextReplacement !== "")
            return _itm.zeroTextReplacement
        if (value === -1 && _itm.minusOneTextReplacement !== "")
            return _itm.minusOneTextReplacement
        return String(value)
    }

    MouseArea {
        id: _downArea

        parent: _itm.down.indicator
        anchors.fill: parent
        enabled: _itm.enabled
        onClicked: _itm.decrease()
    }

    MouseArea {
        id: _upArea

        parent: _itm.up.indicator
        anchors.fill: parent
        enabled: _itm.enabled
        onClicked: _itm.increase()
    }
}
