import QtQuick
import QtQuick.Layouts
import QtTest
import Zelmora.UI.Components.Basic as ZMUICB
import "../display/Frames.js" as Frames

// The layout spacer reads its sizes once; the separator line keeps 1 px
// across and spans its layout along its length.
Item {
    id: _root

    width: 300
    height: 200

    Component {
        id: _column

        ColumnLayout {
            property alias spacer: _spacer
            property alias below: _below
            property real gap: 20

            width: 300
            height: 200
            spacing: 0

            Rectangle { implicitHeight: 10; Layout.fillWidth: true }
            ZMUICB.ZelmoraLayoutSpacer { id: _spacer }
            Rectangle { id: _below; implicitHeight: 10; implicitWidth: 10 }
        }
    }

    Component {
        id: _fixedColumn

        ColumnLayout {
            property alias spacer: _spacer
            property real gap: 20

            width: 300
            height: 200
            spacing: 0

            ZMUICB.ZelmoraLayoutSpacer { id: _spacer; fixedHeight: gap }
            Rectangle { implicitHeight: 10; implicitWidth: 10 }
            Item { Layout.fillHeight: true }
        }
    }

    Component {
        id: _row

        RowLayout {
            property alias spacer: _spacer

            width: 300
            height: 40
            spacing: 0

            Rectangle { implicitWidth: 100; implicitHeight: 10 }
            ZMUICB.ZelmoraLayoutSpacer { id: _spacer; fixedHeight: 0 }
        }
    }

    Component {
        id: _lines

        ColumnLayout {
            property alias horizontal: _horizontal
            property alias vertical: _vertical

            width: 300
            height: 200

            ZMUICB.ZelmoraLayoutSeparatorLine { id: _horizontal }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ZMUICB.ZelmoraLayoutSeparatorLine {
                    id: _vertical
                    orientation: ZMUICB.ZelmoraLayoutSeparatorLine.Orientation.Vertical
                }
            }
        }
    }

    TestCase {
        id: _case
        name: "ZelmoraLayout"
        when: windowShown

        function test_unsizedSpacerFillsBothWays() {
            const layout = createTemporaryObject(_column, _root)
            Frames.drawn(_case, layout)
            compare(layout.spacer.width, 300)
            compare(layout.spacer.height, 180)
            compare(layout.below.y, 190)
            verify(layout.spacer.Layout.fillWidth && layout.spacer.Layout.fillHeight)
        }

        function test_fixedSizeIsReadOnce() {
            const layout = createTemporaryObject(_fixedColumn, _root)
            Frames.drawn(_case, layout)
            compare(layout.spacer.height, 20)
            compare(layout.spacer.Layout.minimumHeight, 20)
            compare(layout.spacer.Layout.maximumHeight, 20)
            compare(layout.spacer.width, 300)
            verify(layout.spacer.Layout.fillWidth)
            verify(!layout.spacer.Layout.fillHeight)
            layout.gap = 30
            compare(layout.spacer.fixedHeight, 30)
            compare(layout.spacer.Layout.preferredHeight, 20)
        }

        function test_zeroHeightSpacerFillsTheWidth() {
            const layout = createTemporaryObject(_row, _root)
            Frames.drawn(_case, layout)
            compare(layout.spacer.height, 0)
            compare(layout.spacer.width, 200)
        }

        function test_separatorHints() {
            const layout = createTemporaryObject(_lines, _root)
            Frames.drawn(_case, layout)
            const h = layout.horizontal
            compare(h.color, "#707070")
            compare([h.Layout.minimumHeight, h.Layout.preferredHeight, h.Layout.maximumHeight], [1, 1, 1])
            compare([h.Layout.minimumWidth, h.Layout.preferredWidth, h.Layout.maximumWidth], [0, 0, Infinity])
            verify(h.Layout.fillWidth && !h.Layout.fillHeight)
            compare(h.height, 1)
            compare(h.width, layout.width)
            const v = layout.vertical
            compare([v.Layout.minimumWidth, v.Layout.preferredWidth, v.Layout.maximumWidth], [1, 1, 1])
            compare([v.Layout.minimumHeight, v.Layout.preferredHeight, v.Layout.maximumHeight], [0, 0, Infinity])
            verify(v.Layout.fillHeight && !v.Layout.fillWidth)
            compare(v.width, 1)
            verify(v.height > 100)
        }

        function test_separatorOtherOrientation_data() {
            return [{ tag: "two", value: 2 }, { tag: "text zero", value: "0" }]
        }

        function test_separatorOtherOrientation(data) {
            const layout = createTemporaryObject(_lines, _root)
            const h = layout.horizontal
            h.orientation = data.value
            compare([h.Layout.minimumHeight, h.Layout.preferredHeight, h.Layout.maximumHeight,
                     h.Layout.minimumWidth, h.Layout.preferredWidth, h.Layout.maximumWidth], [0, 0, 0, 0, 0, 0])
            verify(!h.Layout.fillWidth && !h.Layout.fillHeight)
            h.orientation = ZMUICB.ZelmoraLayoutSeparatorLine.Orientation.Vertical
            compare(h.Layout.preferredWidth, 1)
        }
    }
}
