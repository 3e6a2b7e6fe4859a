#include "engine/PlanEngine.h"

#include "model/Plan.h"
#include "watcher/AddonBridge.h"
#include "watcher/Watcher.h"
#include "watcher/WebAddressFinder.h"
#include "watcher/SettingRead.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
struct AppAction {
    const char *eventData;
    const char *blockAction;
    bool close;
    const char *message;
};

AppAction appAction(int action)
{
    switch (action) {
    case ApplicationBlockActionEnum::Close:
        return {"Close", "Close", true, "Closed app"};
    case ApplicationBlockActionEnum::Kill:
        return {"Kill", "Kill", true, "Killed app"};
    case ApplicationBlockActionEnum::Hide:
        return {"Minimize", "Hide", false, "Minimized app"};
    case ApplicationBlockActionEnum::Delete:
        return {"Minimize", "Delete", false, "Minimized app"};
    default:
        return {"Minimize", "Minimize", false, "Minimized app"};
    }
}
} // namespace

QString PlanEngine::blockApp(const WindowInfoData &info, int action, const QString &planUuid)
{
    if (info.appName == m_settings->applicationDisplayName())
        return QString(); // the program never blocks itself
    if (info.windowID <= 0) {
        // No window to act on: nothing is carried out, so nothing is recorded.
        qCWarning(lcEngine) << "blockApp: no window to act on for" << info.appName << info.title;
        return QString();
    }
    const AppAction a = appAction(action);
    m_events->saveEvent(QStringLiteral("Block application"), QString::fromLatin1(a.eventData), nullptr, info.appName,
                        info.processName, info.title, info.website);
    m_events->saveBlockEvent(planUuid, info.processName, QStringLiteral("app"), QString::fromLatin1(a.blockAction));
    if (a.close)
        m_actions->closeWindow(info.windowID);
    else
        m_actions->minimizeWindow(info.windowID);
    return QString::fromLatin1(a.message);
}

bool PlanEngine::isSafeToKill(int processId, const QString &expectedName)
{
    // -1 and 0 stand for unknown and none, and a kill of -1 would reach every
    // process of the user; 1 is init.
    if (processId <= 1 || processId == int(QCoreApplication::applicationPid())) {
        qCWarning(lcEngine) << "Refusing to kill process ID" << processId << expectedName;
        return false;
    }
    const QString now = m_actions->processName(processId);
    if (now.isEmpty() || (!expectedName.isEmpty() && now != expectedName)) {
        qCWarning(lcEngine) << "Process ID" << processId << "is no longer" << expectedName << "but" << now
                            << "- not killed";
        return false;
    }
    return true;
}

void PlanEngine::killProcessID(int processId)
{
    qCInfo(lcEngine) << "Kill Process ID:" << processId;
    if (isSafeToKill(processId, QString()))
        m_actions->killProcessId(processId);
}

void PlanEngine::killProcessName(const QString &name)
{
    qCInfo(lcEngine) << "Kill Process Name:" << name;
    if (name.isEmpty())
        return;
    // By pid from the process table, each one's name checked in /proc first,
    // never our own process nor init.
    QList<int> pids;
    const QHash<int, QPair<QString, QString>> &processes = m_watcher.state().runningProcesses;
    for (auto it = processes.cbegin(); it != processes.cend(); ++it) {
        if (it->first == name)
            pids.append(it.key());
    }
    for (int pid : pids) {
        if (isSafeToKill(pid, name))
            m_actions->killProcessId(pid);
    }
}

bool PlanEngine::activateWindow(const WindowInfoData &info)
{
    const WindowInfoData &active = m_watcher.state().activeWindowInfo;
    // Taken before the events run: they may change the table that holds the record.
    const int windowId = info.windowID;
    const int processId = info.processID;
    const QString title = info.title;
    if (windowId == active.windowID) {
        qCDebug(lcEngine) << "windowActive" << true;
        return true;
    }
    m_actions->activateWindow(windowId);
    // The window manager takes a moment to raise the window: each try waits a
    // little longer for it, at most a third of a second in all.
    int waitMs = 10;
    for (int n = 1; n <= 5; ++n, waitMs *= 2) {
        qCInfo(lcEngine) << "Waiting for application window to become active:" << n << "Expected process ID"
                         << processId << "Actual" << active.processID << "Expected window ID" << windowId
                         << "Actual" << active.windowID << "Expected window title" << title << "Actual"
                         << active.title;
        m_actions->waitForActivation(windowId, waitMs);
        qCInfo(lcEngine) << "get the active process ID and window ID again";
        int processNow = active.processID;
        QString titleNow = active.title;
        int windowNow = active.windowID;
        m_actions->getActiveWindowInfo(processNow, titleNow, windowNow);
        m_watcher.setActiveWindow(processNow, titleNow, windowNow);
        qCInfo(lcEngine) << "m_activeWindowInfo.processID" << active.processID << "m_activeWindowInfo.windowID"
                         << active.windowID << "m_activeWindowInfo.title" << active.title;
        if (active.windowID == windowId) {
            qCInfo(lcEngine) << "Window successfully activated on attempt" << n;
            return true;
        }
    }
    return false;
}

bool PlanEngine::reloadTab(const WindowInfoData &info)
{
    qCDebug(lcEngine) << "reloadTab()";
    qCInfo(lcEngine) << "Try to reload browser window:" << info.title;
    return activateWindow(info);
}

// A key chord goes only to the window it is meant for: another window may
// have come to the front since the activation.
static bool stillInFront(EngineActions *actions, const WindowInfoData &info)
{
    int pid = 0;
    int windowId = 0;
    QString title;
    actions->getActiveWindowInfo(pid, title, windowId);
    if (windowId != info.windowID || windowId <= 0) {
        qCWarning(lcEngine) << "Window" << info.windowID << "is not in front (" << windowId << title
                            << ") - no key chord sent";
        return false;
    }
    return true;
}

void PlanEngine::closeTab(const WindowInfoData &info)
{
    if (info.processName.isEmpty()) {
        qCWarning(lcEngine) << "closeTab() browser process name is empty";
        return;
    }
    qCInfo(lcEngine) << "closeTab()" << info.processName << info.appName;
    if (WebAddressFinder::pipTitles().contains(info.title)) {
        m_websiteActionTaken = !blockApp(info, ApplicationBlockActionEnum::Close, QString()).isEmpty();
        return;
    }
    if (!stillInFront(m_actions, info))
        return;
    m_actions->closeTab();
    m_websiteActionTaken = true;
    const WindowInfoData &blocked = m_watcher.state().blockedSiteWindowInfo;
    qCInfo(lcEngine) << "Closing tab" << blocked.url << blocked.title;
}

void PlanEngine::newTab(const WindowInfoData &info)
{
    qCInfo(lcEngine) << "newTab()";
    if (WebAddressFinder::pipTitles().contains(info.title)) {
        m_websiteActionTaken = !blockApp(info, ApplicationBlockActionEnum::Close, QString()).isEmpty();
        return;
    }
    if (!stillInFront(m_actions, info))
        return;
    m_actions->newTab();
    m_websiteActionTaken = true;
}

void PlanEngine::goHome(const WindowInfoData &info)
{
    qCInfo(lcEngine) << "goHome()";
    if (WebAddressFinder::pipTitles().contains(info.title)) {
        m_websiteActionTaken = !blockApp(info, ApplicationBlockActionEnum::Close, QString()).isEmpty();
        return;
    }
    if (!stillInFront(m_actions, info))
        return;
    m_actions->sendHome();
    m_websiteActionTaken = true;
}

void PlanEngine::openBrowser(const QString &program, const QString &url)
{
    m_actions->startProgram(program, {url});
}

std::optional<bool> PlanEngine::blockWebsiteLater(const WindowInfoData &info, int action, const QString &planUuid,
                                                  int windowId, std::function<void(bool)> done)
{
    bool activated = false;
    bool gone = false;
    const int wait = blockWebsiteStart(info, action, planUuid, activated, gone);
    if (wait < 0)
        return gone;
    // Each check waits with its own state: the watcher's may wait beside the tick's.
    SiteCheck check{info, action, activated, planUuid, windowId, std::move(done)};
    m_actions->after(this, wait, [this, check = std::move(check)] { finishSiteCheck(check); });
    return std::nullopt;
}

void PlanEngine::blockWebsiteThen(const WindowInfoData &info, int action, const QString &planUuid, int windowId,
                                  std::function<void(bool gone)> done)
{
    if (const std::optional<bool> gone = blockWebsiteLater(info, action, planUuid, windowId, done))
        done(*gone);
}

void PlanEngine::finishSiteCheck(SiteCheck check)
{
    const WindowInfoData *record = check.windowId ? m_watcher.rereadWebsite(check.windowId, check.activated) : nullptr;
    Plan *plan = check.planUuid.isEmpty() ? nullptr : planByUuid(check.planUuid);
    const bool gone = record ? judgeSiteBlock(*record, check.action, plan)
                             : blockWebsiteFinish(check.copy, check.action, check.activated, plan);
    if (check.done)
        check.done(gone);
}

int PlanEngine::blockWebsiteStart(const WindowInfoData &info, int &action, const QString &planUuid, bool &activated,
                                  bool &gone)
{
    m_websiteActionTaken = false;
    if (info.processName.isEmpty()) {
        qCWarning(lcEngine) << "blockWebsite() browser process name is empty";
        gone = false;
        return -1;
    }
    if (info.processID <= 0 || info.windowID <= 0) {
        // Nothing can be acted on, so the site is not gone either.
        qCWarning(lcEngine) << "Invalid browser window info";
        gone = false;
        return -1;
    }
    if (action == WebsiteBlockActionEnum::BlockPage)
        action = WebsiteBlockActionEnum::CloseTab;

    activated = activateWindow(info);
    const WindowInfoData &blocked = m_watcher.state().blockedSiteWindowInfo;
    if (blocked.url.isEmpty() && blocked.title.isEmpty()) {
        m_watcher.setBlockedSite(info);
        if (m_pendingSite.windowID != info.windowID || !planUuid.isEmpty())
            m_pendingSitePlanUuid = planUuid;
        m_pendingSite = info;
    }
    if (m_websiteBlockStep != 0) {
        qCInfo(lcEngine) << "Block failed count:" << m_websiteBlockFailCount;
        ++m_websiteBlockFailCount;
    } else {
        qCInfo(lcEngine) << "New block attempt";
    }

    // The wait before the re-check: 250 ms, and 250 more after an add-on command.
    int wait = 250;
    auto addonStep = [&] {
        if (!m_addon->connected())
            return;
        qCInfo(lcEngine) << "Try to close tab with addon";
        const bool sent = m_addon->blockWebAddress(info.url, action, QString());
        wait += 250;
        if (sent) {
            qCInfo(lcEngine) << "Send addon command SUCCESS";
            m_watcher.setAddonBlock(info);
            m_websiteActionTaken = true;
        } else {
            qCInfo(lcEngine) << "Send addon command FAILED";
        }
        m_websiteBlockStep = 0;
    };

    switch (action) {
    case WebsiteBlockActionEnum::CloseTab:
    case WebsiteBlockActionEnum::Network:
    case WebsiteBlockActionEnum::CloseWindow:
        // Without an add-on to ask, the keys are the only means: a call that
        // finds the page still there sends them again (the tab may have been
        // closed and the next one shows the same page, or the window came to
        // the front too late for the last try).
        if (m_websiteBlockStep == 0 || !m_addon->connected()) {
            m_websiteBlockStep = 1;
            if (activated)
                closeTab(info);
            else
                addonStep();
        } else if (m_websiteBlockStep == 1) {
            addonStep();
        }
        break;
    case WebsiteBlockActionEnum::SendHome:
        if (m_websiteBlockStep == 0) {
            goHome(info);
            m_websiteBlockStep = 1;
        } else if (m_websiteBlockStep == 1) {
            newTab(info);
            m_websiteBlockStep = 2;
        } else {
            closeTab(info);
            m_websiteBlockStep = 0;
        }
        break;
    case WebsiteBlockActionEnum::NewTab:
        if (m_websiteBlockStep == 0) {
            newTab(info);
            m_websiteBlockStep = 1;
        } else {
            closeTab(info);
            m_websiteBlockStep = 0;
        }
        break;
    default:
        break;
    }
    return wait;
}

bool PlanEngine::blockWebsiteFinish(WindowInfoData &info, int action, bool activated, Plan *plan)
{
    m_watcher.webAddressFinder().getWebsite(info, activated);
    return judgeSiteBlock(info, action, plan);
}

bool PlanEngine::judgeSiteBlock(const WindowInfoData &info, int action, Plan *plan)
{
    const WindowInfoData &blocked = m_watcher.state().blockedSiteWindowInfo;

    const bool stillShown = info.windowID == blocked.windowID && (info.title == blocked.title || blocked.urlFromTitle)
        && info.url == blocked.url;
    if (stillShown) {
        qCInfo(lcEngine) << "Website did not close yet. Fail Count:" << m_websiteBlockFailCount << info.title
                         << info.url;
        if (m_websiteBlockFailCount >= 1
            && (readSetting(m_store, &ControllerSettings::blockBrowsersAsFallback)
                || action == WebsiteBlockActionEnum::CloseWindow)) {
            qCInfo(lcEngine) << "Close browser tab failed, so close the browser app.";
            if (!blockApp(info, ApplicationBlockActionEnum::Close, QString()).isEmpty())
                m_websiteActionTaken = true;
            m_notices->notify(m_notices->notifyBlock(), tr("Protection"),
                              tr("Browser was blocked because website block failed."), QStringLiteral("blocked.wav"),
                              5000, QString());
            m_watcher.clearBlockedSite();
            resetWebsiteBlockSteps();
            return true;
        }
        return false;
    }

    websiteGone(blocked, plan);
    return true;
}

void PlanEngine::websiteGone(const WindowInfoData &blocked, Plan *plan)
{
    qCInfo(lcEngine) << "Website closed successfully" << blocked.url << blocked.title;
    m_events->saveCachedSite(blocked, true);
    if (plan) {
        const QString actionText = Plan::websiteBlockActionToString(plan->websiteBlockAction());
        m_events->saveEvent(QStringLiteral("Block website"), actionText, plan, blocked.appName, blocked.processName,
                            blocked.title, blocked.website);
        m_events->saveBlockEvent(plan->uuid(), blocked.website, QStringLiteral("website"), actionText);
    }
    m_watcher.clearBlockedSite();
    resetWebsiteBlockSteps();
}

void PlanEngine::endBlockIfGone()
{
    if (m_pendingSite.windowID <= 0 || (m_pendingSite.url.isEmpty() && m_pendingSite.title.isEmpty()))
        return;
    const WindowInfoData blocked = m_pendingSite;
    if (!m_watcher.webAddressFinder().windowTitle(blocked.windowID).isEmpty()) {
        // The window is there: the block goes on while it shows the page.
        WindowInfoData now = blocked;
        m_watcher.webAddressFinder().getWebsite(now, false);
        if ((now.title == blocked.title || blocked.urlFromTitle) && now.url == blocked.url)
            return;
    }
    websiteGone(blocked, m_pendingSitePlanUuid.isEmpty() ? nullptr : planByUuid(m_pendingSitePlanUuid));
}

void PlanEngine::resetWebsiteBlockSteps()
{
    m_websiteBlockStep = 0;
    m_websiteBlockFailCount = 0;
    m_pendingSite = WindowInfoData();
    m_pendingSitePlanUuid.clear();
}

void PlanEngine::blockWebsiteTimeout()
{
    if (m_retryRunning)
        return; // the retry in progress uses the record
    if (m_tick.running) {
        // A tick in progress may be waiting for a website block of its own.
        m_retryDue = true;
        return;
    }
    qCWarning(lcEngine) << "Addon block website timeout";
    WindowInfoData info = m_watcher.state().addonBlockWindowInfo;
    if (info.processName.isEmpty()) {
        m_watcher.clearAddonBlock();
        return;
    }
    m_retryRunning = true;
    auto finished = [this](bool) {
        m_watcher.clearAddonBlock();
        m_retryRunning = false;
        runQueuedTick();
    };
    // The record is a copy: the retry re-checks that copy after its wait.
    if (const std::optional<bool> gone = blockWebsiteLater(info, WebsiteBlockActionEnum::CloseTab, QString(), 0, finished))
        finished(*gone);
}
