import QtQuick

// A settings combo box over `rows` whose texts follow the language shown.
// A new list would reset the box to its first row, and a row's handler would
// save that reset as the user's choice: the list is swapped in with `loaded`
// off and the choice put back.
SettingsComboBox {
    property var rows: []

    onRowsChanged: {
        if (!loaded) {
            model = rows
            return
        }
        const kept = currentIndex
        loaded = false
        model = rows
        currentIndex = kept
        loaded = true
    }
}
