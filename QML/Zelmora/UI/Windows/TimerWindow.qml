import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer

// One floating plan timer: a small card above every window with the plan's
// icon, its name (with " [Delay]" while it waits to start) and one or two
// message lines. Dragging the card moves it; where it comes to rest is
// reported once, a second or two after the last move, never per move. The
// close mark hides the card at once and asks its owner to drop the timer.
ZMUICG.ZelmoraWindow {
    id: _itm

    property string planId: ""
    property string icon: ""
    property string message: ""
    property string additionalMessage: ""
    property bool showAdditionalMessage: false
    property bool greyScale: false
    property color iconColor: ZMUIS.ZelmoraTheme.timerWindowIconColor
    property color titleColor: ZMUIS.ZelmoraTheme.timerWindowTitleColor
    property color messageColor: _privateProperties.defaultMessageColor
    property color additionalMessageColor: _privateProperties.defaultAdditionalMessageColor

    signal hideTimer()
    signal changePosition(var position)

    objectName: "timerCard"
    title: ""
    x: 0
    y: 0
    width: 280
    height: 96
    visible: false
    flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.FramelessWindowHint
    windowBackgroundColor: ZMUIS.ZelmoraTheme.timerWindowBackgroundColor
    shadowLayerOffset: 10
    windowElevation: 5
    shadowEnabled: false
    movable: true

    onXChanged: _privateProperties.moved()
    onYChanged: _privateProperties.moved()
    onVisibleChanged: {
        if (visible)
            raise()
    }

    content: [
        ZMUIC.ZelmoraIcon {
            objectName: "timerCloseMark"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 8
            anchors.topMargin: 6
            z: 1
            width: 8
            height: 8
            source: "qrc:/resources/icons/close_icon.svg"
            color: ZMUIS.ZelmoraTheme.planWizardCloseIconColor
            clickable: true
            clickAreaSize: 24
            onClicked: {
                _itm.visible = false
                _itm.hideTimer()
            }
        },

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 12

            ZMUIC.ZelmoraIcon {
                Layout.preferredWidth: 28
                Layout.alignment: Qt.AlignVCenter
                source: _itm.icon
                color: _itm.iconColor
            }

            // Each line is as tall as its line height: the font's own line
            // spacing would not fit three lines into the card.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: !_itm.showAdditionalMessage
                Layout.alignment: Qt.AlignVCenter
                spacing: 2

                ZMUIC.ZelmoraLabel {
                    objectName: "timerTitle"
                    Layout.fillWidth: true
                    Layout.preferredHeight: lineHeight
                    type: _itm.greyScale ? ZMUIC.ZelmoraLabel.Type.TypeSemiBold : ZMUIC.ZelmoraLabel.Type.TypeBold
                    size: UI.fnt(14)
                    lineHeight: UI.fnt(15)
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    color: _itm.titleColor
                    text: _itm.title + (_itm.greyScale ? " [Delay]" : "")
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "timerMessage"
                    visible: !_itm.showAdditionalMessage
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(13)
                    lineHeight: UI.fnt(14)
                    wrapMode: Text.WordWrap
                    // A longer sentence (the time comes last in some languages) shrinks
                    // to fit before it is cut.
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.round(size * 0.7)
                    elide: Text.ElideRight
                    color: _itm.messageColor
                    text: _itm.message
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "timerMessageLine"
                    visible: _itm.showAdditionalMessage
                    Layout.fillWidth: true
                    Layout.preferredHeight: lineHeight
                    type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
                    size: UI.fnt(12)
                    lineHeight: UI.fnt(12)
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(size * 0.7)
                    elide: Text.ElideRight
                    color: _itm.messageColor
                    text: _itm.message
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "timerAdditionalMessage"
                    visible: _itm.showAdditionalMessage
                    Layout.fillWidth: true
                    Layout.preferredHeight: lineHeight
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    lineHeight: UI.fnt(12)
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(size * 0.7)
                    elide: Text.ElideRight
                    color: _itm.additionalMessageColor
                    text: _itm.additionalMessage
                }
            }
        }
    ]

    SteadyTimer {
        id: _reportTimer

        interval: 1000
        onTriggered: {
            if (_privateProperties.restartRequired) {
                _privateProperties.restartRequired = false
                start()
            } else {
                _itm.changePosition(Qt.point(_itm.x, _itm.y))
            }
        }
    }

    QtObject {
        id: _privateProperties

        property bool restartRequired: false

        // The theme's message colours are 40 % white on the dark card and
        // half-grey on the light one, too faint to read; readable roles of
        // the same theme stand in where they fall short.
        readonly property color defaultMessageColor: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
                                                                                  : ZMUIS.ZelmoraTheme.timerWindowMessageColor
        readonly property color defaultAdditionalMessageColor: ZMUIS.ZelmoraTheme.appTextColor

        function moved() {
            if (_reportTimer.running)
                restartRequired = true
            else
                _reportTimer.start()
        }
    }
}
