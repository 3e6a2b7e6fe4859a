import QtQuick

// The way back to the timing mode chooser under a timing page.
ChangePlanTypeLink {
    objectName: "changeTimingModeLink"

    text: qsTr("Change Timing Mode")
}
