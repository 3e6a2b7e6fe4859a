import QtQuick
import "qrc:/QML/MainForm"

// The plans page as the main form holds it, made afresh for each case, with
// what the cases look up on it.
Item {
    id: _host

    property var page: null
    property var test: null

    function open() {
        page = test.createTemporaryObject(_pageComponent, _host)
        page.opacity = 1
        return page
    }

    function child(name) { return test.findChild(page, name) }
    function panel() { return child("passwordRectangle") }
    function inPanel(name) { return test.findChild(panel(), name) }
    function dialog() { return child("stopCodeRequestDialog") }
    function inDialog(name) { return test.findChild(dialog(), name) }

    anchors.fill: parent

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _host.width
            height: _host.height
        }
    }
}
