// Waits for a frame of the item's window drawn from now on. The window is
// asked for one: a scene with nothing left to change draws none, and the
// wait would run out its time-out.
function drawn(test, item) {
    item.Window.window.update()
    test.verify(test.waitForRendering(item), "a frame drawn")
}

// Runs a transition of the given length at once on the runner's held
// animation clock, then checks where it left the object: the case does not
// sit out the transition's time, and a longer one fails.
function transitioned(test, object, property, value, ms) {
    animationClock.hold()
    animationClock.advance(0)
    animationClock.advance(ms)
    animationClock.release()
    test.compare(object[property], value)
}
