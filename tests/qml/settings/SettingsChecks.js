// What the settings cases check in settings.ini.

// The settings string's fields; the master password's is left out, as it is
// enciphered anew at every save.
function fields(text) {
    const list = text.split("|A^S^D|")
    list[27] = ""
    return list
}

// The file holds the settings controller's state as it is now.
function verifyStored(test) {
    test.compare(fields(settingsRig.storedTools()), fields(settingsRig.liveTools()))
    const access = controllerSettings.accessProtection
    test.compare(settingsRig.storedAccess(), {type: access.type, password: access.password, randomLength: access.randomLength})
}

// A new page on the given inner tab, faded in; it goes after the case.
function newPage(test, host, tab) {
    const page = test.createTemporaryObject(host.pageComponent, host)
    // Its fade-in ends within a few frames; tryCompare would sleep 50 ms a look.
    for (let waited = 0; page.opacity !== 1 && waited < 5000; waited += 5)
        test.wait(5)
    test.compare(page.opacity, 1)
    page.openTab(tab)
    return page
}

// Scrolls the page until the item is inside the view, as a user would, and
// clicks it.
function click(test, item) {
    let flickable = item.parent
    while (flickable && flickable.objectName !== "settingsFlickable")
        flickable = flickable.parent
    const y = item.mapToItem(flickable.contentItem, 0, 0).y
    flickable.contentY = Math.max(0, Math.min(y - flickable.height / 2, flickable.contentHeight - flickable.height))
    test.verify(test.waitForItemPolished(flickable.contentItem))
    test.mouseClick(item)
}
