import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The volume level slider and its popup: the handle's place and growth, and
// the label of the level.
Item {
    id: _root

    width: 300
    height: 500

    Button {
        id: _volumeButton

        x: 100
        y: 400
        width: 48
        height: 48

        ZMUICA.ZelmoraVolumeLevelSliderPopup {
            id: _popup

            x: (parent.width - width) / 2
            y: -height - 10
        }
    }

    Component {
        id: _slider

        ZMUICA.ZelmoraVolumeLevelSlider {
            x: 20
            y: 20
            height: 200
        }
    }

    TestCase {
        id: _case
        name: "ZelmoraVolumeLevelSlider"
        when: windowShown

        function sliderOf(popup) { return popup.contentItem.children[0].children[0] }
        function labelOf(popup) { return popup.contentItem.children[0].children[1] }

        function test_sliderDefaults() {
            const slider = createTemporaryObject(_slider, _root)
            compare(slider.orientation, Qt.Vertical)
            compare(slider.snapMode, Slider.NoSnap)
            compare(slider.from, 0)
            compare(slider.to, 1)
            compare(slider.value, 0)
            compare(slider.topPadding, 0)
            compare(slider.bottomPadding, 0)
            compare(slider.backgroundColor, ZMUIS.ZelmoraTheme.zelmoraVolumeLevelSliderBackgroundColor)
            compare(slider.handleColor, ZMUIS.ZelmoraTheme.zelmoraVolumeLevelSliderrHandleColor)
            compare(slider.background.width, 2)
            compare(slider.background.height, 200)
            compare(slider.background.radius, 2)
            compare(slider.background.x, (slider.width - 2) / 2)
            // The lowest level at the bottom of the track.
            const handle = slider.handle
            compare(handle.width, 24)
            compare(handle.height, 8)
            compare(handle.radius, 4)
            compare(handle.y + handle.height, slider.availableHeight)
            slider.value = 1
            compare(handle.y, 0)
        }

        function test_handleGrowsWhilePressed() {
            const slider = createTemporaryObject(_slider, _root, {value: 0.5, handleActiveColor: "#FF0000"})
            const handle = slider.handle
            mousePress(handle, handle.width / 2, handle.height / 2)
            verify(slider.pressed)
            verify(Qt.colorEqual(handle.color, "#FF0000"))
            tryCompare(handle, "implicitHeight", 12, 1000)
            compare(handle.width, 24)
            compare(handle.radius, 6)
            mouseRelease(handle, handle.width / 2, handle.height / 2)
            tryCompare(handle, "implicitHeight", 8, 1000)
        }

        function test_levelLabel_data() {
            return [
                {tag: "lowest", value: 0, text: "Off"},
                {tag: "tiny", value: 0.004, text: "0"},
                {tag: "half up", value: 0.125, text: "13"},
                {tag: "half", value: 0.5, text: "50"},
                {tag: "full", value: 1, text: "100"}
            ]
        }

        function test_levelLabel(data) {
            sliderOf(_popup).value = data.value
            compare(labelOf(_popup).text, data.text)
            compare(labelOf(_popup).font.pixelSize, UI.fnt(18))
            compare(labelOf(_popup).color, ZMUIS.ZelmoraTheme.wizardTextColor)
        }

        function test_popup() {
            compare(_popup.width, 48)
            compare(_popup.height, 282)
            compare(_popup.leftPadding, 0)
            compare(_popup.rightPadding, 0)
            verify(_popup.modal)
            _popup.open()
            Frames.transitioned(_case, _popup, "opened", true, 275)
            // Risen into its place 10 px above the button.
            compare(_popup.y, -_popup.height - 10)
            compare(_popup.scale, 1)
            compare(_popup.background.radius, 8)
            // A press on the panel stays there.
            mouseClick(_popup.background, 24, 270)
            verify(_popup.opened)
            // A press on its button leaves the closing to the button's click.
            mousePress(_volumeButton, 24, 24)
            verify(_popup.opened)
            mouseRelease(_volumeButton, 24, 24)
            verify(_popup.opened)
            // A press outside the popup and its button closes it.
            mouseClick(_root, 10, 10)
            Frames.transitioned(_case, _popup, "visible", false, 220)
            _popup.open()
            Frames.transitioned(_case, _popup, "opened", true, 275)
            keyClick(Qt.Key_Escape)
            Frames.transitioned(_case, _popup, "visible", false, 220)
            compare(_popup.y, 30 - _popup.height)
        }
    }
}
