import QtQuick
import QtTest
import "../settings"
import "../settings/SettingsChecks.js" as Checks

// The System tab's coach rows on an account of the test cloud: the consent
// switch stores the choice and writes it to the account's record, and the
// coach's upload and deletion answers show in the status dialog; the real
// uploader sends to the test cloud through the proxy stand-in.
SettingsHost {
    id: _host

    TestCase {
        id: _case

        name: "SystemCoachRows"
        when: windowShown

        function initTestCase() {
            verify(settingsRig.signIn())
        }

        function init() {
            controllerTabs.currentTab = qsTr("Settings")
            tryVerify(settingsRig.consentUploadDone, 10000)
        }

        function newTab() {
            const page = Checks.newPage(_case, _host, 2)
            const tab = findChild(page, "blockSettingsTab")
            verify(tab.visible)
            return tab
        }

        function statusAfter(tab, text) {
            const dialog = findChild(tab, "anonStatusDialog")
            tryCompare(dialog, "opened", true, 20000)
            compare(dialog.text, text)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // Manual results show, results of the coach's own timer do not; the
        // deletion's answer shows whichever tab is up.
        function test_coachAnswers() {
            controllerSettings.anonDataEnabled = 1
            tryVerify(settingsRig.consentUploadDone, 10000)
            const page = Checks.newPage(_case, _host, 2)
            const tab = findChild(page, "blockSettingsTab")
            const dialog = findChild(tab, "anonStatusDialog")
            tab.developerRow = true
            const upload = findChild(tab, "uploadButton")

            settingsRig.useCoachToken(503)
            verify(settingsRig.addActivityRows(3))
            ignoreWarning(/AI Coach: Token request failed/)
            Checks.click(_case, upload)
            statusAfter(tab, "Upload failed. Please check your internet connection and try again.")

            settingsRig.useCoachToken()
            Checks.click(_case, upload)
            statusAfter(tab, "Activity data uploaded successfully.")
            compare(settingsRig.coachCalls("saveAnonymousActivity"), 1)

            verify(settingsRig.addActivityRows(2))
            verify(settingsRig.timedUpload())
            tryVerify(function() { return settingsRig.coachCalls("saveAnonymousActivity") === 2 }, 20000)
            tryVerify(function() { return !anonymousUploader.uploading }, 20000)
            verify(!dialog.visible)
            verify(settingsRig.failNextCoachCall())
            verify(settingsRig.addActivityRows(2))
            ignoreWarning(/AI Coach: Upload failed/)
            verify(settingsRig.timedUpload())
            tryVerify(function() { return !anonymousUploader.uploading }, 20000)
            verify(!dialog.visible)

            controllerSettings.anonDataEnabled = 0
            page.openTab(0)
            anonymousUploader.requestDeletion()
            statusAfter(tab, "Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.")
            compare(settingsRig.coachCalls("deleteAnonymousActivity"), 1)
            verify(settingsRig.failNextCoachCall())
            ignoreWarning(/AI Coach: Deletion failed/)
            page.openTab(2)
            Checks.click(_case, findChild(tab, "deleteDataButton"))
            const confirm = findChild(tab, "deleteDataDialog")
            tryCompare(confirm, "opened", true)
            confirm.accept()
            statusAfter(tab, "Failed to delete data: Request failed. Please try again.")
        }

        // Each click stores the choice in the coach's file and writes it to
        // the account's record; the reports and deletion rows follow.
        function test_consentWritesAndTellsTheCloud() {
            controllerSettings.anonDataEnabled = 1
            tryVerify(settingsRig.consentUploadDone, 10000)
            const tab = newTab()
            const box = findChild(tab, "anonDataRowSwitch")
            verify(box.checked)
            Checks.click(_case, box)
            compare(controllerSettings.anonDataEnabled, 0)
            compare(Number(settingsRig.storedCoach("AnonymousData/preference")), 0)
            verify(!findChild(tab, "autoCoachRow").visible)
            verify(findChild(tab, "deleteDataRow").visible)
            tryVerify(function() { return settingsRig.userField("anonDataEnabled") === false }, 20000)
            Checks.click(_case, box)
            compare(controllerSettings.anonDataEnabled, 1)
            compare(Number(settingsRig.storedCoach("AnonymousData/preference")), 1)
            verify(findChild(tab, "autoCoachRow").visible)
            verify(!findChild(tab, "deleteDataRow").visible)
            tryVerify(function() { return settingsRig.userField("anonDataEnabled") === true }, 20000)
        }
    }
}
