import QtQuick

// The base of the main form's pages: the page of the current tab fades in
// and takes input, the others fade out and hide at the end of their fade.
// The fade animations are the main form's `faderAnimator` and
// `showerAnimator`, found by id in the document that holds the pages.
Item {
    id: _itm

    property string tabName: ""
    property bool currentTab: controllerTabs.currentTab === tabName

    signal activateWindow()

    enabled: currentTab
    opacity: 0
    // Hidden while transparent, from the start.
    visible: false

    onActivateWindow: parent.activateWindow()
    onOpacityChanged: visible = opacity !== 0
    onCurrentTabChanged: {
        if (currentTab) {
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
