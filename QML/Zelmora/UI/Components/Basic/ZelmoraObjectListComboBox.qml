import QtQuick

// A combo box whose rows it builds itself from a controller's list of
// objects (`count` and `get(i)`), each row {value, text} taken from the
// properties named by `valueRole` and `textRole`. The rows follow the list
// only when `prepareData()` is emitted.
ZelmoraComboBox {
    id: _itm

    property var objectList

    signal prepareData()

    onModelChanged: prepareData()

    Component.onCompleted: {
        model = _privateProperties.rows
        prepareData.connect(_privateProperties.rebuild)
        _privateProperties.rebuild()
    }

    QtObject {
        id: _privateProperties

        property ListModel rows: ListModel {}

        function rebuild() {
            rows.clear()
            const list = _itm.objectList
            // A list not set yet is no fault of its own; one set to something
            // that is not a list is.
            if (list === undefined) {
                console.info("Data model for ComboBox was not set properly")
                return
            }
            if (!list || typeof list.get !== "function" || list.count === undefined) {
                console.warn("Data model for ComboBox was not set properly")
                return
            }
            for (let i = 0; i < list.count; ++i) {
                const object = list.get(i)
                if (!object)
                    continue
                rows.append({"value": object[_itm.valueRole], "text": object[_itm.textRole]})
            }
        }
    }
}
