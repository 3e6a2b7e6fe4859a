// Waits for a frame of the item's window drawn from now on. The window is
// asked for one: a scene with nothing left to change draws none, and the
// wait would run out its time-out.
function drawn(test, item) {
    item.Window.window.update()
    test.verify(test.waitForRendering(item), "a frame drawn")
}
