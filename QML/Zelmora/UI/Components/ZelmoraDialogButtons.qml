import QtQuick

// A dialog's buttons as {type, role, text} rows (the first at the right). The
// rows are a binding, not ListElements: enum values of a QML file do not
// resolve in a ListElement. The model is filled again whenever the rows
// change, so that the texts follow a new language; `filled` tells a dialog
// that sets a row's state itself to set it again.
ListModel {
    property var rows: []

    signal filled()

    onRowsChanged: {
        clear()
        for (const row of rows)
            append(row)
        filled()
    }
}
