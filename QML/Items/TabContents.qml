import QtQuick

// The base of the main form's pages: the page of the current tab fades in
// and takes input, the others fade out and hide at the end of their fade.
// The fade animations are the main form's `faderAnimator` and
// `showerAnimator`, found by id in the document that holds the pages.
// `opened` turns true the first time the page is the current tab and stays
// so: a page makes its content then, and keeps it.
Item {
    id: _itm

    property string tabName: ""
    // Follows the current tab only, once made: a new language renames the
    // tab under the name the current tab still holds, and must not hide the
    // page. So the binding ends as the page is complete.
    property bool currentTab: controllerTabs.currentTab === tabName
    property bool opened: false

    signal activateWindow()

    enabled: currentTab
    opacity: 0
    // Hidden while transparent, from the start.
    visible: false

    onActivateWindow: parent.activateWindow()
    onOpacityChanged: visible = opacity !== 0
    Component.onCompleted: {
        currentTab = currentTab
        if (currentTab)
            opened = true
    }
    Connections {
        target: controllerTabs
        function onCurrentTabChanged() { _itm.currentTab = controllerTabs.currentTab === _itm.tabName }
    }

    onCurrentTabChanged: {
        if (currentTab) {
            opened = true
            showerAnimator.stop()
            visible = true
            showerAnimator.target = _itm
            showerAnimator.start()
        } else {
            faderAnimator.stop()
            faderAnimator.target = _itm
            faderAnimator.start()
        }
    }
}
