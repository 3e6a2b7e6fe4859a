import QtQuick

// Fits a spin box's text into the room between its step blocks: a word too
// wide at the field's size ("Unlimited") is drawn smaller, down to
// `floorSize`; one too wide even then is shown elided while the field is not
// being edited. The field binds its pixel size to `pixelSize` and hides its
// own text while `elided`.
Item {
    id: _itm

    property TextInput field: null
    property int baseSize: 16
    property int floorSize: 10
    readonly property int pixelSize: _privateProperties.fitted
    readonly property bool elided: _privateProperties.tooWide && !!field && !field.activeFocus

    Text {
        anchors.fill: parent
        visible: _itm.elided
        text: _itm.field ? _itm.field.text : ""
        font.family: _itm.field ? _itm.field.font.family : ""
        font.weight: _itm.field ? _itm.field.font.weight : Font.Normal
        font.pixelSize: _itm.floorSize
        color: _itm.field ? _itm.field.color : "transparent"
        opacity: _itm.field ? _itm.field.enabled ? 1 : 0.5 : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    TextMetrics {
        id: _metrics

        font.family: _itm.field ? _itm.field.font.family : ""
        font.weight: _itm.field ? _itm.field.font.weight : Font.Normal
        font.pixelSize: _itm.baseSize
        text: _itm.field ? _itm.field.text : ""
    }

    QtObject {
        id: _privateProperties

        // The text's width scales with its pixel size.
        readonly property real naturalWidth: _metrics.advanceWidth
        readonly property int fitted: naturalWidth <= _itm.width || naturalWidth <= 0 || _itm.width <= 0
                                      ? _itm.baseSize
                                      : Math.max(_itm.floorSize, Math.floor(_itm.baseSize * _itm.width / naturalWidth))
        readonly property bool tooWide: _itm.width > 0 && naturalWidth * _itm.floorSize / Math.max(1, _itm.baseSize) > _itm.width
    }
}
