import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The Activity view's title bar: which targets show (all, applications,
// websites), whether browsers are hidden, the pop-out icon and the bin that
// clears all history. "All" and "Applications" each keep their own choice
// of hiding browsers, in the view's `allHideBrowsers` and `appsHideBrowsers`.
Item {
    id: _itm

    // The Activity view this bar belongs to.
    property Item view: null
    property bool showPopoutButton: false
    readonly property int typeFilter: _typeFilter.currentIndex
    readonly property bool hideBrowsers: _hideBrowsers.checked

    // The controls' values as they stand: the change handlers rebuild
    // before the two properties above follow.
    function currentTypeFilter() { return _typeFilter.currentIndex }
    function currentHideBrowsers() { return _hideBrowsers.checked }

    // Refused while statistics are protected (read at the click); otherwise
    // asked in the main window, also from the pop-out window.
    function requestClearHistory() {
        if (controllerSettings.protectStatistics) {
            windowControllerMain.showError(qsTr("Cannot clear history while 'Protect Statistics' is enabled! (Settings->System)"))
            return
        }
        _popupStack.actionMessage(qsTr("Confirm action"), qsTr("Clear all history ?"),
                                  function() { _itm.view.clearHistory() }, function() {})
    }

    // The owner's rows follow each change the user makes, once the bar stands.
    function _changed() {
        if (_privateProperties.ready && view)
            view._processAndDisplayStatistics(true)
    }

    function openWindow() {
        const window = appWindow && appWindow.statisticsWindow ? appWindow.statisticsWindow() : null
        if (!window)
            return
        window.showNormal()
        window.raise()
        window.requestActivate()
    }

    CustomComboBox {
        id: _typeFilter
        objectName: "typeFilter"

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        // Fixed words: the filter's entries are not translated.
        model: ["All", "Applications", "Websites"]
        onCurrentIndexChanged: {
            if (!_privateProperties.ready || !_itm.view)
                return
            if (currentIndex === 0)
                _hideBrowsers.checked = _itm.view.allHideBrowsers
            else if (currentIndex === 1)
                _hideBrowsers.checked = _itm.view.appsHideBrowsers
            _itm._changed()
        }
    }

    ZMUIC.ZelmoraCheckbox {
        id: _hideBrowsers
        objectName: "hideBrowsers"

        anchors.left: _typeFilter.right
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: _typeFilter.currentIndex !== 2
        text: qsTr("Hide Browsers")
        checked: true
        onCheckedChanged: {
            if (!_privateProperties.ready || !_itm.view)
                return
            if (_typeFilter.currentIndex === 0)
                _itm.view.allHideBrowsers = checked
            else if (_typeFilter.currentIndex === 1)
                _itm.view.appsHideBrowsers = checked
            _itm._changed()
        }
    }

    ZMUIC.ZelmoraIcon {
        objectName: "popoutIcon"

        anchors.right: _bin.left
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        visible: _itm.showPopoutButton
        source: "qrc:/resources/icons/open-link.svg"
        color: ZMUIS.ZelmoraTheme.statisticsPageCustomDatesLabelColor

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _itm.openWindow()
        }
    }

    ZMUIC.ZelmoraIcon {
        id: _bin
        objectName: "clearHistoryIcon"

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: "qrc:/resources/icons/bin.svg"
        color: ZMUIS.ZelmoraTheme.statisticsPageCustomDatesLabelColor

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _itm.requestClearHistory()
        }
    }

    QtObject {
        id: _privateProperties

        property bool ready: false
    }

    Component.onCompleted: _privateProperties.ready = true
}
