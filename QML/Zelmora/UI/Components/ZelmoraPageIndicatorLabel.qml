import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB

// The step counter under the page dots: the current number, then "/count".
// A new number fades in; the count does not.
Item {
    id: _itm

    property int currentIndex: _defaultProperties.defaultCurrentIndex
    property int count: _defaultProperties.defaultCount
    property color currentPageColor: _defaultProperties.defaultCurrentPageColor
    property color pageCountColor: _defaultProperties.defaultPageCountColor

    width: 30
    height: 26

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ZMUIC.ZelmoraLabel {
            id: _current

            property bool built: false

            type: ZMUIC.ZelmoraLabel.Type.TypePageIndicatorLabelCurrentIndex
            Layout.preferredWidth: implicitWidth
            Layout.alignment: Qt.AlignBottom
            color: _itm.currentPageColor
            text: _itm.currentIndex.toString()
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize

            onTextChanged: {
                if (built)
                    _fadeIn.restart()
            }
            Component.onCompleted: built = true

            NumberAnimation on opacity {
                id: _fadeIn

                running: false
                from: 0
                to: 1
                duration: 1000
                easing.type: Easing.OutCubic
            }
        }

        ZMUIC.ZelmoraLabel {
            type: ZMUIC.ZelmoraLabel.Type.TypePageIndicatorLabelCount
            Layout.preferredWidth: implicitWidth
            Layout.alignment: Qt.AlignBottom
            color: _itm.pageCountColor
            text: qsTr("/%1").arg(_itm.count)
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize
        }

        ZMUICB.ZelmoraLayoutSpacer {}
    }

    QtObject {
        id: _defaultProperties

        readonly property int defaultCurrentIndex: 0
        readonly property int defaultCount: 0
        readonly property color defaultCurrentPageColor: "#343F4E"
        readonly property color defaultPageCountColor: "#656878"
    }
}
