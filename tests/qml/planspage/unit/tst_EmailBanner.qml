import QtQuick
import QtTest
import "qrc:/QML/MainForm"

// The e-mail banner of the page with the real main controller and the
// e-mail service stand-in: its states and the title links by subscription
// state, the form each opening fills, Save and its 2500 ms confirmation
// (on the wall clock and to the millisecond on a held one),
// Save without an address, Cancel and the dismissal.
Item {
    id: _root

    width: 1100
    height: 700

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _root.width
            height: _root.height
        }
    }

    TestCase {
        id: _case

        name: "EmailBanner"
        when: windowShown

        property var page: null
        property var banner: null

        function child(name) { return findChild(page, name) }
        function boxes() {
            return ["cbGettingStarted", "cbProductUpdates", "cbBlogPosts", "cbBetaTester"].map(n => child(n).checked)
        }

        function setTopics(gettingStarted, productUpdates, blogPosts, betaTester) {
            windowControllerMain.emailSubGettingStarted = gettingStarted
            windowControllerMain.emailSubProductUpdates = productUpdates
            windowControllerMain.emailSubBlogPosts = blogPosts
            windowControllerMain.emailSubBetaTester = betaTester
        }

        // The form takes clicks once the banner has grown to hold it.
        function waitForForm() {
            tryVerify(() => banner.height === child("bannerForm").implicitHeight + 24)
        }

        function init() {
            planRig.clearEmailDismissal()
            windowControllerMain.controllerParseServer.username = "ann@example.com"
            windowControllerMain.emailSubscriptionStatus = 1
            setTopics(true, true, true, false)
            controllerTabs.currentTab = "Plans"
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            banner = child("subscribeBanner")
        }

        function cleanup() {
            planRig.releaseSteadyClock()
            windowControllerMain.emailSubscriptionStatus = 0
            windowControllerMain.controllerParseServer.username = ""
            planRig.clearEmailDismissal()
        }

        function test_states_data() {
            return [
                {tag: "undetermined", status: 0, dismissed: false, banner: false, subscribed: false, subscribe: false},
                {tag: "not subscribed", status: 1, dismissed: false, banner: true, subscribed: false, subscribe: false},
                {tag: "not subscribed, dismissed", status: 1, dismissed: true, banner: false, subscribed: false, subscribe: true},
                {tag: "subscribed", status: 2, dismissed: false, banner: false, subscribed: true, subscribe: false},
                {tag: "check failed", status: 3, dismissed: false, banner: false, subscribed: false, subscribe: false}
            ]
        }

        function test_states(data) {
            if (data.dismissed)
                windowControllerMain.dismissEmailSubscribe()
            windowControllerMain.emailSubscriptionStatus = data.status
            compare(banner.visible, data.banner)
            compare(child("subscribedInline").visible, data.subscribed)
            compare(child("unsubscribedInline").visible, data.subscribe)
            tryCompare(banner, "height", data.banner ? 44 : 0)
            compare(child("bannerCollapsedRow").visible, data.banner)
            // The table starts under the banner while it shows.
            const table = child("listHandler")
            const frame = child("pageTitleFrame")
            compare(table.y, (data.banner ? banner.y + banner.height : frame.y + frame.height) + 5)
        }

        function test_otherEditionShowsNothing() {
            child("plansPageInputs").isZelmora = false
            verify(!banner.visible)
            windowControllerMain.emailSubscriptionStatus = 2
            verify(!child("subscribedInline").visible)
        }

        function test_formFilling_data() {
            return [
                {tag: "Subscribe button", status: 1, open: () => mouseClick(child("bannerSubscribeButton")), boxes: [true, true, true, false]},
                {tag: "Subscribe link", status: 1, dismissed: true, open: () => mouseClick(child("unsubscribedInline")), boxes: [true, true, true, false]},
                {tag: "Subscribed link", status: 2, open: () => mouseClick(child("subscribedInline")), boxes: [false, true, false, true]},
                {tag: "request, subscribed", status: 2, open: () => windowControllerMain.requestShowSubscribe(), boxes: [false, true, false, true]},
                {tag: "request, not subscribed", status: 1, open: () => windowControllerMain.requestShowSubscribe(), boxes: [true, true, true, true]}
            ]
        }

        function test_formFilling(data) {
            if (data.dismissed)
                windowControllerMain.dismissEmailSubscribe()
            windowControllerMain.emailSubscriptionStatus = data.status
            setTopics(false, true, false, data.tag === "Subscribed link")
            // Every box starts off the way the table does not expect.
            for (const name of ["cbGettingStarted", "cbProductUpdates", "cbBlogPosts", "cbBetaTester"])
                child(name).checked = !data.boxes[["cbGettingStarted", "cbProductUpdates", "cbBlogPosts", "cbBetaTester"].indexOf(name)]
            data.open()
            verify(banner.subscribeExpanded)
            verify(banner.visible)
            compare(child("subscribeEmailField").text, "ann@example.com")
            compare(boxes(), data.boxes)
            verify(child("bannerForm").visible)
            verify(!child("subscribedInline").visible)
            verify(!child("unsubscribedInline").visible)
        }

        function test_save_data() {
            return [
                {tag: "first subscription", status: 1, boxes: [true, true, true, false], text: "\u2713 You're subscribed! Thanks for staying in the loop.", after: 2},
                {tag: "changed topics", status: 2, boxes: [true, false, false, true], text: "\u2713 Preferences updated!", after: 2},
                {tag: "unsubscribe", status: 2, boxes: [false, false, false, false], text: "\u2713 You've been unsubscribed.", after: 1}
            ]
        }

        // The confirmation stays its 2500 ms also when the service answers
        // within them; then the banner follows the new state. On a held
        // clock, which stands while the answer comes.
        function test_save(data) {
            windowControllerMain.emailSubscriptionStatus = data.status
            banner.fillForm(data.boxes[0], data.boxes[1], data.boxes[2], data.boxes[3])
            waitForForm()
            const before = planRig.emailRequestCount()
            planRig.holdSteadyClock()
            mouseClick(child("bannerSaveButton"))
            verify(banner.subscribeSuccess)
            compare(child("bannerConfirmation").text, data.text)
            verify(child("bannerConfirmation").visible)
            compare(banner.lastActionWasUnsubscribe, data.after === 1)
            tryVerify(() => planRig.emailRequestCount() === before + 1)
            verify(planRig.lastEmailBody().indexOf("ann@example.com") >= 0)
            tryCompare(windowControllerMain, "emailSubscriptionStatus", data.after)
            planRig.advanceSteadyClock(2499)
            verify(banner.subscribeSuccess)
            planRig.advanceSteadyClock(1)
            verify(!banner.subscribeSuccess)
            verify(!banner.subscribeExpanded)
            compare(banner.visible, data.after === 1)
        }

        // On a held clock: the confirmation shows for 2500 ms to the
        // millisecond, then the form closes.
        function test_confirmationLasts2500ms() {
            banner.fillForm(true, true, true, false)
            waitForForm()
            const before = planRig.emailRequestCount()
            planRig.holdSteadyClock()
            mouseClick(child("bannerSaveButton"))
            verify(banner.subscribeSuccess)
            planRig.advanceSteadyClock(2499)
            verify(banner.subscribeSuccess)
            verify(banner.subscribeExpanded)
            planRig.advanceSteadyClock(1)
            verify(!banner.subscribeSuccess)
            verify(!banner.subscribeExpanded)
            planRig.releaseSteadyClock()
            // The service's answer is awaited here, not in the next case.
            tryVerify(() => planRig.emailRequestCount() === before + 1)
            tryCompare(windowControllerMain, "emailSubscriptionStatus", 2)
        }

        function test_saveWithoutAddressConfirmsNothing() {
            windowControllerMain.controllerParseServer.username = ""
            banner.fillForm(true, true, true, false)
            compare(child("subscribeEmailField").text, "")
            waitForForm()
            const before = planRig.emailRequestCount()
            mouseClick(child("bannerSaveButton"))
            verify(!banner.subscribeSuccess)
            verify(banner.subscribeExpanded)
            compare(planRig.emailRequestCount(), before)
        }

        function test_cancelSendsNothing() {
            mouseClick(child("bannerSubscribeButton"))
            verify(banner.subscribeExpanded)
            waitForForm()
            const before = planRig.emailRequestCount()
            mouseClick(child("bannerCancelButton"))
            verify(!banner.subscribeExpanded)
            compare(planRig.emailRequestCount(), before)
            verify(child("bannerCollapsedRow").visible)
        }

        function test_dismissHidesTheBanner() {
            verify(banner.visible)
            mouseClick(child("bannerCloseButton"))
            compare(windowControllerMain.emailSubscriptionStatus, 0)
            verify(!banner.visible)
            verify(windowControllerMain.isEmailSubscribeDismissed())
        }
    }
}
