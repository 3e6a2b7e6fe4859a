import QtQuick
import QtQuick.Window
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Controllers.WindowControllerMain as ZMCWCM
import "qrc:/QML/MainForm"
import "../display/Frames.js" as Frames

// The main form on the real controllers: which sidebar buttons show for each
// edition, login state, sign-on mode, tracking and folder sync; its sizes
// around a height of 700; the tab switch of a click and the cross-fade of a
// change made elsewhere; the action buttons; the logout's refusals and
// question; the "New" badge by the day the form was made.
Item {
    id: _root

    width: 1000
    height: 700

    // What the root window gives the form.
    Window {
        id: appWindow

        function statisticsWindow() { return _statisticsStandIn }
        function aiCoachWindow() { return _coachStandIn }
        function accessGate() { return accessPasswordWin }
        function isMasterPasswordSet() { return false }
        function restoreWindowState() {}

        visible: false
    }

    QtObject {
        id: _statisticsStandIn

        property var calls: []

        function showNormal() { calls = calls.concat(["showNormal"]) }
        function raise() { calls = calls.concat(["raise"]) }
        function requestActivate() { calls = calls.concat(["requestActivate"]) }
    }

    QtObject {
        id: _coachStandIn

        property var calls: []

        function showNormal() { calls = calls.concat(["showNormal"]) }
        function raise() { calls = calls.concat(["raise"]) }
        function requestActivate() { calls = calls.concat(["requestActivate"]) }
    }

    QtObject {
        id: accessPasswordWin

        property int requests: 0

        function requestAccess() { ++requests }
    }

    Item {
        id: _popupStack

        property var messages: []

        function actionMessage(title, text, acceptCallback, rejectCallback) {
            messages = messages.concat([{title: title, text: text, accept: acceptCallback, reject: rejectCallback}])
        }
    }

    Component {
        id: _form

        MainForm {
            width: _root.width
            height: _root.height
        }
    }

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case
        name: "MainForm"
        when: windowShown

        readonly property var cloud: windowControllerMain.controllerParseServer
        readonly property var upperNames: ["plansButton", "activityButton", "aiCoachButton", "settingsButton", "syncButton",
                                           "loginButton", "logoutButton"]
        readonly property var lowerNames: ["docsButton", "helperButton", "quitButton"]

        function init() {
            controllerTabs.currentTab = "Groups"
            cloud.loggedIn = -1
            cloud.username = ""
            controllerSettings.trackWeb = true
            controllerSettings.trackApps = true
            controllerSettings.anonDataEnabled = -1
            windowControllerMain.showAnonymousConsent = false
            windowControllerMain.folderDeviceSync = false
            windowControllerMain.folderDeviceSyncDirection = ZMCWCM.folderDeviceSyncDirection.Both
            _popupStack.messages = []
            _statisticsStandIn.calls = []
            _coachStandIn.calls = []
            _errors.clear()
        }

        function cleanup() {
            animationClock.release()
            cloud.loggedIn = -1
            cloud.username = ""
            windowControllerMain.showAnonymousConsent = false
            windowControllerMain.folderDeviceSync = false
            while (windowControllerMain.planCount() > 0)
                windowControllerMain.deletePlan(0, false)
        }

        function makeForm(inputs) {
            const form = createTemporaryObject(_form, _root)
            const values = findChild(form, "mainFormInputs")
            for (const key in inputs)
                values[key] = inputs[key]
            return form
        }

        function shown(form, names) {
            return names.filter(function(name) { return findChild(form, name).visible })
        }

        function label(form, name) {
            return findChild(form, name).name
        }

        // A hidden button takes no room: the shown ones stand one under the
        // other from 24 px below the sidebar's top.
        function verifyStacked(form, names) {
            const sidebar = findChild(form, "mainFormSidebar")
            let y = 24
            for (const name of names) {
                const button = findChild(form, name)
                const top = y
                // The column lays out again before the next frame.
                tryVerify(function() { return button.mapToItem(sidebar, 0, 0).y === top }, 2000, name)
                y += button.height
            }
        }

        function test_sidebarButtons_data() {
            const all = ["plansButton", "activityButton", "aiCoachButton", "settingsButton"]
            return [
                {tag: "main, logged out", inputs: {}, loggedIn: -1,
                 upper: all.concat(["loginButton"]), lower: lowerNames},
                {tag: "main, guest", inputs: {}, loggedIn: 0,
                 upper: all.concat(["loginButton"]), lower: lowerNames},
                {tag: "main, logged in", inputs: {}, loggedIn: 1,
                 upper: all.concat(["logoutButton"]), lower: lowerNames},
                {tag: "no sign-on, logged out", inputs: {signOnMode: -1}, loggedIn: -1,
                 upper: all, lower: lowerNames},
                {tag: "no sign-on, logged in", inputs: {signOnMode: -1}, loggedIn: 1,
                 upper: all.concat(["logoutButton"]), lower: lowerNames},
                {tag: "user sign-on, guest", inputs: {signOnMode: 1}, loggedIn: 0,
                 upper: all.concat(["loginButton"]), lower: lowerNames},
                {tag: "no tracking", inputs: {}, loggedIn: -1, trackWeb: false, trackApps: false,
                 upper: ["plansButton", "aiCoachButton", "settingsButton", "loginButton"], lower: lowerNames},
                {tag: "apps tracked only", inputs: {}, loggedIn: -1, trackWeb: false,
                 upper: all.concat(["loginButton"]), lower: lowerNames},
                {tag: "sync both ways", inputs: {}, loggedIn: -1, sync: true, direction: ZMCWCM.folderDeviceSyncDirection.Both,
                 upper: all.concat(["syncButton", "loginButton"]), lower: lowerNames},
                {tag: "sync out", inputs: {}, loggedIn: 0, sync: true, direction: ZMCWCM.folderDeviceSyncDirection.Out,
                 upper: all.concat(["syncButton", "loginButton"]), lower: lowerNames},
                {tag: "sync in", inputs: {}, loggedIn: -1, sync: true, direction: ZMCWCM.folderDeviceSyncDirection.In,
                 upper: all.concat(["loginButton"]), lower: lowerNames},
                {tag: "sync while logged in", inputs: {}, loggedIn: 1, sync: true, direction: ZMCWCM.folderDeviceSyncDirection.Out,
                 upper: all.concat(["logoutButton"]), lower: lowerNames},
                {tag: "enterprise", inputs: {isZelmora: false, isParvenel: true}, loggedIn: -1,
                 upper: ["plansButton", "activityButton", "settingsButton", "loginButton"], lower: ["helperButton", "quitButton"]},
                {tag: "second brand", inputs: {isZelmora: false, isKalvoren: true}, loggedIn: -1,
                 upper: ["plansButton", "activityButton", "loginButton"], lower: ["quitButton"]}
            ]
        }

        function test_sidebarButtons(data) {
            controllerSettings.trackWeb = data.trackWeb !== false
            controllerSettings.trackApps = data.trackApps !== false
            if (data.sync) {
                windowControllerMain.folderDeviceSyncDirection = data.direction
                windowControllerMain.folderDeviceSync = true
            }
            cloud.loggedIn = data.loggedIn
            const form = makeForm(data.inputs)
            compare(shown(form, upperNames), data.upper)
            compare(shown(form, lowerNames), data.lower)
            verifyStacked(form, data.upper)
            // The lower group stands on Quit, 27 px above the bottom.
            const sidebar = findChild(form, "mainFormSidebar")
            let bottom = form.height - 27
            for (const name of data.lower.slice().reverse()) {
                const button = findChild(form, name)
                const edge = bottom
                tryVerify(function() { return button.mapToItem(form, 0, 0).y + button.height === edge }, 2000, name)
                bottom -= button.height
            }
        }

        // Every condition follows its input while the form stands.
        function test_buttonsFollowTheirInputs() {
            const form = makeForm({})
            verify(findChild(form, "loginButton").visible)
            cloud.loggedIn = 1
            verify(!findChild(form, "loginButton").visible)
            verify(findChild(form, "logoutButton").visible)
            controllerSettings.trackWeb = false
            verify(findChild(form, "activityButton").visible)
            controllerSettings.trackApps = false
            verify(!findChild(form, "activityButton").visible)
            verifyStacked(form, ["plansButton", "aiCoachButton", "settingsButton", "logoutButton"])
            windowControllerMain.folderDeviceSync = true
            verify(!findChild(form, "syncButton").visible)
            cloud.loggedIn = 0
            verify(findChild(form, "syncButton").visible)
        }

        function test_labels() {
            const form = makeForm({})
            compare(upperNames.concat(lowerNames).map(function(name) { return label(form, name) }),
                    ["Plans", "Activity", "AI Coach", "Settings", "Sync", "Login", "Logout", "Docs", "Helper", "Quit"])
            compare(findChild(form, "mainFormVersion").text, windowControllerMain.appVersion)
            compare(findChild(form, "mainFormTitle").text, Qt.application.displayName)
            compare(String(findChild(form, "mainFormLogo").source), "qrc:/resources/icons/Zelmora_white.svg")
        }

        function test_sizes_data() {
            return [
                {tag: "600", height: 600, header: 54, button: 51},
                {tag: "699", height: 699, header: 699 * 0.09, button: 699 * 0.085},
                {tag: "700", height: 700, header: 63, button: 59.5},
                {tag: "900", height: 900, header: 63, button: 59.5}
            ]
        }

        function test_sizes(data) {
            const form = makeForm({})
            form.height = data.height
            const header = findChild(form, "mainFormHeader")
            fuzzyCompare(header.height, data.header, 0.001)
            compare(header.width, form.width)
            const sidebar = findChild(form, "mainFormSidebar")
            compare(sidebar.width, 150)
            compare(sidebar.y, header.height)
            fuzzyCompare(sidebar.height, data.height - header.height, 0.001)
            for (const name of upperNames.concat(lowerNames))
                fuzzyCompare(findChild(form, name).height, data.button, 0.001)
            const body = findChild(form, "mainFormTabBody")
            compare(body.x, 174)
            compare(body.y, header.height)
            compare(body.width, form.width - 174)
            const clock = findChild(form, "bottomInformationPanel")
            compare(clock.height, 18)
            compare(clock.mapToItem(form, clock.width, clock.height).x, form.width)
            fuzzyCompare(clock.mapToItem(form, clock.width, clock.height).y, form.height, 0.001)
            const logo = findChild(form, "mainFormLogo")
            verify(logo.height <= header.height * 0.7 + 0.001)
        }

        // A page's 300 ms fade in.
        function fadedIn(page) {
            Frames.transitioned(_case, page, "opacity", 1, 300)
        }

        function pages(form) {
            return ["plansTab", "statisticsTab", "settingsTab"].filter(function(name) {
                return findChild(form, name).visible
            })
        }

        // The form starts on Plans, which fades in.
        function test_startsOnPlans() {
            const form = makeForm({})
            compare(controllerTabs.currentTab, "Plans")
            compare(findChild(form, "plansButton").state, "Active")
            compare(pages(form), ["plansTab"])
            fadedIn(findChild(form, "plansTab"))
            compare(findChild(form, "tabStateGroup").state, "")
        }

        function test_tabClickHidesTheOldPageAtOnce_data() {
            return [
                {tag: "Activity", button: "activityButton", page: "statisticsTab", state: "statistics"},
                {tag: "Settings", button: "settingsButton", page: "settingsTab", state: "settings"}
            ]
        }

        function test_tabClickHidesTheOldPageAtOnce(data) {
            const form = makeForm({})
            const plans = findChild(form, "plansTab")
            fadedIn(plans)
            mouseClick(findChild(form, data.button))
            compare(controllerTabs.currentTab, data.tag)
            compare(findChild(form, "tabStateGroup").state, data.state)
            compare(pages(form), [data.page])
            const page = findChild(form, data.page)
            verify(page.opacity < 1)
            fadedIn(page)
            compare(pages(form), [data.page])
            compare(plans.opacity, 0)
            for (const name of ["plansButton", "activityButton", "settingsButton"])
                compare(findChild(form, name).state, name === data.button ? "Active" : "Inactive", name)
            mouseClick(findChild(form, "plansButton"))
            compare(pages(form), ["plansTab"])
            fadedIn(plans)
        }

        // The plans page or the root window opening the settings: both pages
        // are shown while one fades out and the other in.
        function test_currentTabChangedElsewhereCrossFades() {
            const form = makeForm({})
            mouseClick(findChild(form, "activityButton"))
            const activity = findChild(form, "statisticsTab")
            fadedIn(activity)
            // On a held clock: a loaded machine may run a whole fade
            // between two looks at the opacities.
            animationClock.hold()
            controllerTabs.currentTab = qsTr("Settings")
            compare(pages(form), ["statisticsTab", "settingsTab"])
            const settings = findChild(form, "settingsTab")
            animationClock.advance(0)
            animationClock.advance(150)
            verify(activity.opacity > 0 && activity.opacity < 1, "fading out at " + activity.opacity)
            verify(settings.opacity > 0 && settings.opacity < 1, "fading in at " + settings.opacity)
            compare(pages(form), ["statisticsTab", "settingsTab"])
            animationClock.advance(200)
            compare(settings.opacity, 1)
            compare(pages(form), ["settingsTab"])
            compare(findChild(form, "settingsButton").state, "Active")
            compare(findChild(form, "activityButton").state, "Inactive")
        }

        // A new language renames the open page's tab; the page stays shown.
        function test_languageChangeKeepsTheOpenPage() {
            const form = makeForm({})
            mouseClick(findChild(form, "settingsButton"))
            const settings = findChild(form, "settingsTab")
            fadedIn(settings)
            try {
                languages.setLocaleRequest("de")
                verify(settings.tabName !== "Settings")
                verify(settings.currentTab)
                verify(!findChild(form, "tabFader").running)
                compare(settings.opacity, 1)
                compare(pages(form), ["settingsTab"])
            } finally {
                languages.setLocaleRequest("en")
            }
            compare(settings.tabName, "Settings")
            verify(settings.currentTab)
        }

        // Turning tracking off hides the button but not the page shown.
        function test_activityPageStaysWhenItsButtonGoes() {
            const form = makeForm({})
            mouseClick(findChild(form, "activityButton"))
            fadedIn(findChild(form, "statisticsTab"))
            controllerSettings.trackWeb = false
            controllerSettings.trackApps = false
            verify(!findChild(form, "activityButton").visible)
            compare(pages(form), ["statisticsTab"])
        }

        function test_activityDoubleClickOpensTheWindow() {
            const form = makeForm({})
            const button = findChild(form, "activityButton")
            mouseClick(button)
            compare(_statisticsStandIn.calls, [])
            mouseDoubleClickSequence(button)
            compare(controllerTabs.currentTab, "Activity")
            compare(_statisticsStandIn.calls, ["showNormal", "raise", "requestActivate"])
        }

        function test_aiCoach_data() {
            return [
                {tag: "no consent, logged out", consent: -1, loggedIn: -1, window: false},
                {tag: "consent, guest", consent: 1, loggedIn: 0, window: false},
                {tag: "refused, logged in", consent: 0, loggedIn: 1, window: false},
                {tag: "consent, logged in", consent: 1, loggedIn: 1, window: true}
            ]
        }

        function test_aiCoach(data) {
            controllerSettings.anonDataEnabled = data.consent
            cloud.loggedIn = data.loggedIn
            const form = makeForm({})
            mouseClick(findChild(form, "aiCoachButton"))
            compare(windowControllerMain.showAnonymousConsent, !data.window)
            compare(_coachStandIn.calls, data.window ? ["showNormal", "raise", "requestActivate"] : [])
            compare(controllerTabs.currentTab, "Plans")
            compare(findChild(form, "aiCoachButton").state, "Inactive")
        }

        function test_loginAsksForTheDialog() {
            const form = makeForm({})
            const settings = findChild(form, "settingsButton")
            cloud.showDialog = false
            mouseClick(findChild(form, "loginButton"))
            verify(cloud.showDialog)
            cloud.showDialog = false
            compare(controllerTabs.currentTab, "Plans")
        }

        function addEnabledPlan() {
            const count = windowControllerMain.planCount()
            windowControllerMain.importTemplate(0)
            compare(windowControllerMain.planCount(), count + 1)
            const listed = windowControllerMain.plans.get(windowControllerMain.planCount() - 1)
            listed.updatePlanStatus(ZMMFP.planStatus.Active, true)
            verify(windowControllerMain.isPlanEnabled())
        }

        function test_logout_data() {
            const auto = "Cannot logout while using auto-login mode!\nCurrently logged in as: ann@example.org"
            return [
                {tag: "manual, no plan", mode: 0, planOn: false, debug: false, ask: true},
                {tag: "manual, plan on", mode: 0, planOn: true, debug: false, error: "Cannot logout while plans are enabled!"},
                {tag: "manual, plan on, debug", mode: 0, planOn: true, debug: true, ask: true},
                {tag: "user, no plan", mode: 1, planOn: false, debug: false, error: auto},
                {tag: "computer, plan on", mode: 2, planOn: true, debug: false, error: auto},
                {tag: "user, no plan, debug", mode: 1, planOn: false, debug: true, error: auto},
                {tag: "no sign-on, no plan", mode: -1, planOn: false, debug: false, error: auto}
            ]
        }

        // Refusals go to the error dialog and change nothing; the question's
        // Cancel does nothing either.
        function test_logout(data) {
            if (data.planOn)
                addEnabledPlan()
            cloud.username = "ann@example.org"
            cloud.loggedIn = 1
            const form = makeForm({signOnMode: data.mode, isDebug: function() { return data.debug }})
            mouseClick(findChild(form, "logoutButton"))
            if (data.ask) {
                compare(_errors.count, 0)
                compare(_popupStack.messages.length, 1)
                const message = _popupStack.messages[0]
                compare(message.title, "Logout?")
                compare(message.text, "Currently logged in as: ann@example.org\nAre you sure you want to logout?")
                verify(typeof message.reject === "function")
                message.reject()
            } else {
                compare(_popupStack.messages.length, 0)
                compare(_errors.count, 1)
                compare(_errors.signalArguments[0][0], data.error)
            }
            compare(cloud.loggedIn, 1)
            compare(cloud.username, "ann@example.org")
            compare(controllerTabs.currentTab, "Plans")
        }

        function test_newBadge_data() {
            return [
                {tag: "31 March 2026", date: new Date(2026, 2, 31, 23, 59), shown: true},
                {tag: "1 April 2026", date: new Date(2026, 3, 1, 0, 0), shown: false},
                {tag: "today by the program clock", date: null, shown: UI.localNow() < new Date(2026, 3, 1)}
            ]
        }

        function test_newBadge(data) {
            const form = makeForm(data.date ? {createdAt: data.date} : {})
            const badge = findChild(form, "docsNewBadge")
            compare(badge.visible, data.shown)
            compare(badge.height, 16)
            compare(badge.radius, 8)
            compare(badge.x, 100)
            const docs = findChild(form, "docsButton")
            fuzzyCompare(badge.y + badge.height / 2, docs.height / 2, 0.5)
        }
    }
}
