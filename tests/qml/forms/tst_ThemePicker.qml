import QtQuick
import QtTest

// The first-run theme picker: each card writes its night mode, and presses
// and wheel turns over the page never reach what lies beneath it.
Item {
    id: _root

    width: 1000
    height: 700

    property int pressesBeneath: 0
    property int wheelsBeneath: 0

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: _root.pressesBeneath++
        onWheel: function(wheel) { _root.wheelsBeneath++ }
    }

    Loader {
        id: _picker

        anchors.fill: parent
        source: "qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/ThemePicker.qml"
    }

    TestCase {
        name: "ThemePicker"
        when: windowShown

        property int savedMode: 0

        function initTestCase() { savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = savedMode }

        function init() {
            _root.pressesBeneath = 0
            _root.wheelsBeneath = 0
            UI.nightMode = -1
        }

        function card(name) {
            const found = findChild(_picker.item, name)
            verify(found, name)
            return found
        }

        function test_cardsWriteTheirMode_data() {
            return [
                {tag: "light", card: "lightThemeCard", mode: 0},
                {tag: "dark", card: "darkThemeCard", mode: 1}
            ]
        }

        function test_cardsWriteTheirMode(data) {
            verify(_picker.status === Loader.Ready)
            mouseClick(card(data.card))
            compare(UI.nightMode, data.mode)
            compare(_root.pressesBeneath, 0)
        }

        function test_pageSwallowsPressesAndWheels() {
            for (const button of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton])
                mouseClick(_picker.item, 10, 10, button)
            mouseWheel(_picker.item, 10, 10, 0, -120)
            compare(_root.pressesBeneath, 0)
            compare(_root.wheelsBeneath, 0)
            compare(UI.nightMode, -1)
        }
    }
}
