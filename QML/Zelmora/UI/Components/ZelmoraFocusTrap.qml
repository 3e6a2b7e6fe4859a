import QtQuick
import QtQuick.Controls

// Keeps the keyboard focus of its window inside `scope` while the scope is
// shown, as a page that covers everything beneath it needs: it takes the
// focus when the scope shows, Tab past the scope's last control comes back
// to its first, Backtab past the first goes to the last, and focus that
// leaves for anything else returns to it, so that no covered control beneath
// can be reached or pressed. Popups stay free to take the focus while they
// are open. Keys that no control takes go on to the scope's own handlers.
Item {
    id: _itm

    property Item scope: parent
    property bool active: scope !== null && scope.visible && scope.enabled
    // Where the focus goes when the trap takes it: a focus scope that hands
    // it on to the control it marks (a stack view to its page's field), or
    // else the trap itself.
    property Item home: null

    // Takes the focus for the scope: on the trap itself nothing shows a ring
    // yet, a key pressed now reaches no control beneath, and Tab goes to the
    // scope's first control (Backtab to its last).
    function takeFocus() {
        if (home) {
            home.forceActiveFocus()
            if (takesTab(_itm.Window.activeFocusItem))
                return
        }
        _itm.forceActiveFocus()
    }

    // Whether Tab pressed on the item moves on from it: an item that takes
    // no Tab itself, nor any field it lies in, passes the key to the window,
    // which starts again from its own first control, beneath the scope.
    function takesTab(item) {
        for (let at = item; at && at !== scope; at = at.parent)
            if (at.activeFocusOnTab)
                return true
        return false
    }

    function contains(item) {
        for (let at = item; at; at = at.parent)
            if (at === scope)
                return true
        return false
    }

    // An item of a popup lies under the window's overlay, not in the scene.
    function inPopup(item) {
        const overlay = Overlay.overlay
        for (let at = item; at && overlay; at = at.parent)
            if (at === overlay)
                return true
        return false
    }

    function firstInScope() {
        const first = scope.nextItemInFocusChain(true)
        return first && contains(first) ? first : null
    }

    function lastInScope() {
        const first = firstInScope()
        let last = first
        for (let at = first, steps = 0; at && steps < 500; ++steps) {
            const next = at.nextItemInFocusChain(true)
            if (!next || next === first || !contains(next))
                break
            last = next
            at = next
        }
        return last
    }

    width: 0
    height: 0

    Keys.onTabPressed: {
        const first = firstInScope()
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onBacktabPressed: {
        const last = lastInScope()
        if (last)
            last.forceActiveFocus(Qt.BacktabFocusReason)
    }
    // The arrow keys, before any control holds the focus, go to the first.
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Left && event.key !== Qt.Key_Right && event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
            return
        const first = firstInScope()
        event.accepted = first !== null
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    onActiveChanged: if (active) takeFocus()
    Component.onCompleted: if (active) takeFocus()

    Connections {
        target: _itm.Window.window

        function onActiveFocusItemChanged() { _privateProperties.follow() }
    }

    QtObject {
        id: _privateProperties

        property Item lastInside: null

        // Where the focus went: kept when inside the scope or a popup, else
        // brought back (once the change that moved it has finished).
        function follow() {
            const now = _itm.Window.activeFocusItem
            if (!_itm.active || !_itm.scope)
                return
            if (now && _itm.contains(now)) {
                lastInside = now
                return
            }
            if (now && _itm.inPopup(now))
                return
            // Tab or Backtab from the scope's edge: round to its other end.
            const before = lastInside
            const backwards = before !== null && now !== null && before.nextItemInFocusChain(false) === now
            const forwards = before !== null && now !== null && before.nextItemInFocusChain(true) === now
            Qt.callLater(bringBack, backwards, forwards)
        }

        function bringBack(backwards, forwards) {
            const now = _itm.Window.activeFocusItem
            if (!_itm.active || (now && (_itm.contains(now) || _itm.inPopup(now))))
                return
            const target = backwards ? _itm.lastInScope() : (forwards ? _itm.firstInScope() : null)
            if (target)
                target.forceActiveFocus(backwards ? Qt.BacktabFocusReason : Qt.TabFocusReason)
            else
                _itm.takeFocus()
        }
    }
}
