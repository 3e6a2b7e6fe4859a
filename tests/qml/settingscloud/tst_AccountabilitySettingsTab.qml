import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import "../settings"
import "../settings/SettingsChecks.js" as Checks

// The Accountability tab of an account of the test cloud: its partner rows
// in every state, the invitation with its rule and messages, the removal of
// a pending partner, Refresh, and the lock with its refusal while plans run.
SettingsHost {
    id: _host

    TestCase {
        id: _case

        name: "AccountabilitySettingsTab"
        when: windowShown

        readonly property var cloud: windowControllerMain.controllerParseServer

        function initTestCase() {
            verify(settingsRig.signIn())
        }

        function init() {
            settingsRig.clearPlans()
            settingsRig.tick()
            controllerTabs.currentTab = qsTr("Settings")
        }

        function cleanup() {
            settingsRig.clearPlans()
            settingsRig.tick()
            cloud.partnerLoading = false
        }

        function newTab() {
            const page = Checks.newPage(_case, _host, 4)
            const tab = findChild(page, "accountabilitySettingsTab")
            verify(tab.visible)
            return tab
        }

        // A time `minutes` away from the program's clock, as the cloud writes it.
        function isoIn(minutes) {
            return new Date(utilsFunctions.getCurrentDateTimeUtc().getTime() + minutes * 60000).toISOString()
        }

        // The partner rows, in list order.
        function rowItems(tab) {
            const column = findChild(tab, "partnerColumn")
            const list = []
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].modelData !== undefined)
                    list.push(column.children[i])
            }
            return list
        }

        // What they show: {name, state, color, remove}.
        function rows(tab) {
            return rowItems(tab).map(function(row) {
                return {name: findChild(row, "partnerName").text, state: findChild(row, "partnerState").text,
                        color: String(findChild(row, "partnerState").color),
                        remove: findChild(row, "removePartnerButton").visible}
            })
        }

        function statusDialog(tab) {
            return findChild(tab, "partnerStatusDialog")
        }

        function waitForStatus(tab, text) {
            const dialog = statusDialog(tab)
            tryCompare(dialog, "opened", true, 20000)
            compare(dialog.text, text)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        function footerButton(dialog, text) {
            const stack = [dialog.footer]
            while (stack.length > 0) {
                const item = stack.pop()
                if (item.text === text && item.clicked !== undefined && item.visible)
                    return item
                for (let i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
            }
            return null
        }

        function test_partnerStates() {
            const suffix = " - stop all plans to activate immediately"
            // The light theme's warning orange, darkened to reach AA contrast on white.
            const orange = String(Qt.color("#a85600"))
            const green = String(Qt.color("#4caf50"))
            const emails = ["pending", "soon", "hour", "later", "days", "passed", "active"].map(function(stem) {
                return settingsRig.uniqueEmail(stem)
            })
            verify(settingsRig.setPartners([
                {email: emails[0], name: "Pat"},
                {email: emails[1], name: "", confirmed: true, activatesAt: isoIn(30)},
                {email: emails[2], name: "Hal", confirmed: true, activatesAt: isoIn(60)},
                {email: emails[3], name: "Lou", confirmed: true, activatesAt: isoIn(61)},
                {email: emails[4], name: "Dee", confirmed: true, activatesAt: isoIn(25 * 60 + 10)},
                {email: emails[5], name: "Max", confirmed: true, activatesAt: isoIn(-5)},
                {email: emails[6], name: "Ada", confirmed: true}
            ]))
            const tab = newTab()
            compare(rows(tab), [
                {name: "Pat (" + emails[0] + ")", state: "Pending", color: orange, remove: true},
                {name: " (" + emails[1] + ")", state: "Active in < 1 hour" + suffix, color: orange, remove: false},
                {name: "Hal (" + emails[2] + ")", state: "Active in < 1 hour" + suffix, color: orange, remove: false},
                {name: "Lou (" + emails[3] + ")", state: "Active in 2 hours" + suffix, color: orange, remove: false},
                {name: "Dee (" + emails[4] + ")", state: "Active in 26 hours" + suffix, color: orange, remove: false},
                {name: "Max (" + emails[5] + ")", state: "Confirmed", color: green, remove: false},
                {name: "Ada (" + emails[6] + ")", state: "Confirmed", color: green, remove: false}
            ])
            verify(cloud.hasPartners)
        }

        // A name is shown as typed, markup included.
        function test_partnerNameIsPlainText() {
            const email = settingsRig.uniqueEmail("marked")
            verify(settingsRig.setPartners([{email: email, name: "<b>Bo</b>"}]))
            const label = findChild(rowItems(newTab())[0], "partnerName")
            compare(label.text, "<b>Bo</b> (" + email + ")")
            const plain = createTemporaryQmlObject("import QtQuick; Text { textFormat: Text.PlainText }", _case)
            plain.font = label.font
            plain.text = label.text
            fuzzyCompare(label.implicitWidth, plain.implicitWidth, 1)
        }

        function test_emptyListShowsTheControls() {
            verify(settingsRig.setPartners([]))
            const tab = newTab()
            compare(rows(tab), [])
            verify(findChild(tab, "addPartnerRow").visible)
            verify(findChild(tab, "partnerButtonRow").visible)
            verify(!findChild(tab, "partnersLockedNote").visible)
            verify(!cloud.hasPartners)
        }

        function test_addNeedsAnAtSignAfterTheStart_data() {
            return [
                {tag: "empty", text: "", enabled: false},
                {tag: "no at sign", text: "pat.example.org", enabled: false},
                {tag: "at sign first", text: "@example.org", enabled: false},
                {tag: "nothing after the at sign", text: "p@", enabled: true},
                {tag: "an address", text: "pat@example.org", enabled: true},
                {tag: "an address, a request in flight", text: "pat@example.org", loading: true, enabled: false}
            ]
        }

        function test_addNeedsAnAtSignAfterTheStart(data) {
            const tab = newTab()
            findChild(tab, "partnerEmailField").text = data.text
            cloud.partnerLoading = data.loading === true
            compare(findChild(tab, "addPartnerButton").enabled, data.enabled)
            compare(findChild(tab, "refreshPartnersButton").enabled, data.loading !== true)
        }

        function test_addPartner_data() {
            return [
                {tag: "no plan enabled", plans: false,
                 delay: "This partner will be active immediately after confirming."},
                {tag: "a plan enabled", plans: true,
                 delay: "Since your plans are currently running, this partner will have a 24-hour activation delay after confirming."}
            ]
        }

        // The invitation goes as typed; its message tells of the delay, the
        // fields empty, and the fresh list shows the partner as pending.
        function test_addPartner(data) {
            verify(settingsRig.setPartners([]))
            if (data.plans) {
                settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
                settingsRig.tick()
            }
            const tab = newTab()
            const note = "Note: Partners added while plans are running will have a 24-hour activation delay."
            compare(findChild(tab, "partnerExplanation").text.indexOf(note) >= 0, data.plans)
            const email = settingsRig.uniqueEmail("invited")
            const field = findChild(tab, "partnerEmailField")
            const name = findChild(tab, "partnerNameField")
            mouseClick(field)
            keyClick(Qt.Key_Tab)
            verify(name.activeFocus)
            field.text = email
            name.text = "Sam"
            mouseClick(findChild(tab, "addPartnerButton"))
            waitForStatus(tab, "Invitation sent to " + email + ". Ask them to check their email and click the confirmation link.\n\n"
                          + data.delay)
            compare(field.text, "")
            compare(name.text, "")
            tryCompare(findChild(tab, "partnerRows"), "count", 1, 20000)
            compare(rows(tab)[0].name, "Sam (" + email + ")")
            compare(rows(tab)[0].state, "Pending")
        }

        function test_addRefusedKeepsTheFields() {
            verify(settingsRig.setPartners([]))
            const tab = newTab()
            findChild(tab, "partnerEmailField").text = "pat@example"
            findChild(tab, "partnerNameField").text = "Pat"
            mouseClick(findChild(tab, "addPartnerButton"))
            waitForStatus(tab, "Failed to add partner: A valid e-mail address is required.")
            compare(findChild(tab, "partnerEmailField").text, "pat@example")
            compare(findChild(tab, "partnerNameField").text, "Pat")
            compare(rows(tab), [])
        }

        function test_removePendingPartner() {
            const pending = settingsRig.uniqueEmail("leaving")
            const confirmed = settingsRig.uniqueEmail("staying")
            verify(settingsRig.setPartners([{email: pending, name: "Pat"}, {email: confirmed, name: "Ann", confirmed: true}]))
            const tab = newTab()
            compare(rows(tab).map(function(row) { return row.remove }), [true, false])
            const calls = settingsRig.partnerCalls("removeAccountabilityPartner")
            mouseClick(findChild(rowItems(tab)[0], "removePartnerButton"))
            waitForStatus(tab, "Partner removed.")
            tryCompare(findChild(tab, "partnerRows"), "count", 1, 20000)
            compare(rows(tab)[0].name, "Ann (" + confirmed + ")")
            compare(settingsRig.partnerCalls("removeAccountabilityPartner"), calls + 1)
        }

        // The rows are made when the list changes: a partner who confirmed
        // on the cloud shows so after Refresh.
        function test_refreshTakesTheCloudsList() {
            const email = settingsRig.uniqueEmail("confirming")
            verify(settingsRig.setPartners([{email: email, name: "Pat"}]))
            const tab = newTab()
            compare(rows(tab)[0].state, "Pending")
            verify(settingsRig.confirmPartner(email))
            compare(rows(tab)[0].state, "Pending")
            mouseClick(findChild(tab, "refreshPartnersButton"))
            tryVerify(function() { return rows(tab)[0].state === "Confirmed" }, 20000)
        }

        // Locked behind its question; with a plan enabled it cannot be
        // unlocked, without one a click unlocks it at once.
        function test_lockAndUnlock() {
            verify(settingsRig.setPartners([{email: settingsRig.uniqueEmail("locked"), name: "Pat"}]))
            const tab = newTab()
            const button = findChild(tab, "lockPartnersButton")
            const dialog = findChild(tab, "lockPartnersDialog")
            compare(button.text, "Lock Accountability Partners")
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            mouseClick(footerButton(dialog, "Cancel"))
            tryCompare(dialog, "visible", false)
            verify(!cloud.lockPartners)

            mouseClick(button)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Lock Accountability Partners")
            mouseClick(footerButton(dialog, "Lock"))
            tryCompare(dialog, "visible", false)
            verify(cloud.lockPartners)
            tryVerify(function() { return settingsRig.userField("lockPartners") === true }, 20000)
            verify(findChild(tab, "partnersLockedNote").visible)
            verify(!findChild(tab, "addPartnerRow").visible)
            verify(!findChild(tab, "addPartnerTitle").visible)
            verify(!rows(tab)[0].remove)
            compare(button.text, "Unlock Accountability Partners")

            settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
            settingsRig.tick()
            verify(!button.enabled)
            verify(findChild(tab, "unlockHint").visible)
            mouseClick(button)
            verify(cloud.lockPartners)

            settingsRig.clearPlans()
            settingsRig.tick()
            verify(button.enabled)
            verify(!findChild(tab, "unlockHint").visible)
            mouseClick(button)
            verify(!cloud.lockPartners)
            verify(findChild(tab, "addPartnerRow").visible)
            verify(rows(tab)[0].remove)
            tryVerify(function() { return settingsRig.userField("lockPartners") === false }, 20000)
        }
    }
}
