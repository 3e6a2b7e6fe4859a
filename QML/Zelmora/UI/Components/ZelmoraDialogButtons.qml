import QtQuick

// A dialog's buttons as {type, role, text} rows (the first at the right). The
// rows are a binding, not ListElements: enum values of a QML file do not
// resolve in a ListElement. The model is filled again whenever the rows
// change, so that the texts follow a new language.
ListModel {
    property var rows: []

    onRowsChanged: {
        clear()
        for (const row of rows)
            append(row)
    }
}
