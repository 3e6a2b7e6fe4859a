import QtQuick
import QtTest
import Zelmora.UI.Dialogs as ZMUID

// The login dialog's link labels: blanks at the ends of a text stay visible
// in rich text, so that the link row reads "Sign up free | Reset password".
Item {
    id: _root

    width: 600
    height: 200

    Component {
        id: _linkLabel

        ZMUID.ZelmoraLoginDialog.LoginLinkLabel {}
    }

    TestCase {
        name: "ZelmoraLoginDialog"
        when: windowShown

        function test_edgeBlanksStay() {
            const spaced = createTemporaryObject(_linkLabel, _root, {template: " | %1Reset password%2"})
            const bare = createTemporaryObject(_linkLabel, _root, {template: "| %1Reset password%2"})
            const trailing = createTemporaryObject(_linkLabel, _root, {template: "| %1Reset password%2 "})
            verify(spaced && bare && trailing)
            verify(spaced.implicitWidth > bare.implicitWidth + 1,
                   "leading blank: " + spaced.implicitWidth + " vs " + bare.implicitWidth)
            verify(trailing.implicitWidth > bare.implicitWidth + 1,
                   "trailing blank: " + trailing.implicitWidth + " vs " + bare.implicitWidth)
        }
    }
}
