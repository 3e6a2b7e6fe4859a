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
    test.tryCompare(page, "opacity", 1)
    page.openTab(tab)
    return page
}
