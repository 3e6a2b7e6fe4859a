import QtQuick
import QtQuick.Layouts

// A one-pixel rule between groups of rows (or columns) of a layout: 1 px
// across, filling its layout along its length. The maximum along the length
// is left unbounded, since a maximum of 0 keeps the line at zero length.
Rectangle {
    id: _itm

    enum Orientation {
        Horizontal,
        Vertical
    }

    property var orientation: ZelmoraLayoutSeparatorLine.Orientation.Horizontal

    color: _privateProperties.defaultColor

    Layout.minimumHeight: orientation === ZelmoraLayoutSeparatorLine.Orientation.Horizontal ? 1 : 0
    Layout.preferredHeight: orientation === ZelmoraLayoutSeparatorLine.Orientation.Horizontal ? 1 : 0
    Layout.maximumHeight: orientation === ZelmoraLayoutSeparatorLine.Orientation.Horizontal ? 1
                          : orientation === ZelmoraLayoutSeparatorLine.Orientation.Vertical ? Number.POSITIVE_INFINITY : 0
    Layout.minimumWidth: orientation === ZelmoraLayoutSeparatorLine.Orientation.Vertical ? 1 : 0
    Layout.preferredWidth: orientation === ZelmoraLayoutSeparatorLine.Orientation.Vertical ? 1 : 0
    Layout.maximumWidth: orientation === ZelmoraLayoutSeparatorLine.Orientation.Vertical ? 1
                         : orientation === ZelmoraLayoutSeparatorLine.Orientation.Horizontal ? Number.POSITIVE_INFINITY : 0
    Layout.fillWidth: orientation === ZelmoraLayoutSeparatorLine.Orientation.Horizontal
    Layout.fillHeight: orientation === ZelmoraLayoutSeparatorLine.Orientation.Vertical

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#707070"
    }
}
