import QtQuick

// Two independent time-range fields side by side.
Row {
    spacing: 0

    TimeSelection {
        objectName: "firstRange"
    }

    TimeSelection {
        objectName: "secondRange"
    }
}
