import QtQuick
import Zelmora.Utils.SteadyTimer

// Passes a message on to the main window's error dialog a moment later, so
// that the dialog that produced it has closed first; a second message within
// that moment replaces the first.
SteadyTimer {
    id: _itm

    property string msg: ""
    property string title: ""

    function show(m, t) {
        msg = m
        title = t === undefined ? "" : t
        restart()
    }

    interval: 150
    onTriggered: windowControllerMain.showError(msg, title)
}
