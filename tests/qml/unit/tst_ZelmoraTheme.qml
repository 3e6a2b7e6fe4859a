import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS

// The theme in an engine set up as the program's: it follows the real `UI`
// object and the real main controller, and a binding follows its roles.
Item {
    id: _root

    Rectangle {
        id: _swatch

        color: ZMUIS.ZelmoraTheme.planWizardColor
        border.color: ZMUIS.ZelmoraTheme.zelmoraLoginDialogLinkTextColor
    }

    TestCase {
        name: "ZelmoraTheme"

        function cleanup() {
            UI.nightMode = 0
            tryCompare(_swatch, "color", Qt.color("#FFFFFF"))
        }

        function test_followsTheUserInterfaceObject() {
            UI.nightMode = 0
            tryCompare(_swatch, "color", Qt.color("#FFFFFF"))
            compare(ZMUIS.ZelmoraTheme.kalvorenTheme, false)
            compare(ZMUIS.ZelmoraTheme.mainColor, "#4F97F0")
            compare(ZMUIS.ZelmoraTheme.zelmoraLoginDialogIcon, "qrc:/resources/icons/" + windowControllerMain.applicationName + "_blue.svg")
            compare(_swatch.border.color, Qt.color("#4F97F0"))

            UI.nightMode = 1
            compare(ZMUIS.ZelmoraTheme.darkTheme, true)
            compare(ZMUIS.ZelmoraTheme.mainColor, "#5844E1")
            // The login dialog's colours change in the same step, the others ease.
            compare(_swatch.border.color, Qt.color("#FFFFFF"))
            verify(_swatch.color !== Qt.color("#2A3856"))
            tryCompare(_swatch, "color", Qt.color("#2A3856"), 1000)
            compare(ZMUIS.ZelmoraTheme.zelmoraLoginDialogIcon, "qrc:/resources/icons/Zelmora_white.svg")
        }

        function test_logosShip() {
            for (const file of ["qrc:/resources/icons/Zelmora_white.svg", "qrc:/resources/icons/Zelmora_blue.svg"]) {
                const image = Qt.createQmlObject('import QtQuick; Image { source: "' + file + '" }', _root)
                tryCompare(image, "status", Image.Ready)
                image.destroy()
            }
        }
    }
}
