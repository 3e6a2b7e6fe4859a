// The watcher tick: the active window, idle state and the target window, then
// the two passes over the window table with the session accounting, meetings
// and videos, the window lifecycle and the browser duties.
#include "watcher/AddonBridge.h"
#include "watcher/MeetingDetection.h"
#include "watcher/ProgramSignature.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherDesktop.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/WindowClassification.h"

#include "platform/base/ClockSource.h"
#include "platform/base/SteadyClock.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/SettingRead.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUuid>

namespace {

const QString &sessionSeparator()
{
    static const QString separator = QStringLiteral("||");
    return separator;
}

} // namespace

void Watcher::checkWins()
{
    // Guard against a tick re-entered through an event loop.
    if (m_state.watcherRunning) {
        qCWarning(lcWatcher) << "checkWins() already running";
        return;
    }
    m_state.watcherRunning = true;
    UtilsFunctions *clock = UtilsFunctions::instance();

    // Counters move once a second, however often the tick runs.
    const QDateTime now = clock->getCurrentDateTimeUtc();
    const bool newSecond = now != m_state.lastTickTime;

    // Only the enterprise edition has time outside working hours; it is asked once a minute.
    if (m_state.lastTickTime.time().minute() != now.time().minute())
        m_state.workingTime = m_settings->isParvenel() ? (m_cloud ? m_cloud->isWorkingTime() : true) : true;

    // The front window, read once for the whole tick.
    m_desktop->readActiveWindow(m_state.activeWindowInfo.processID, m_state.activeWindowInfo.title, m_state.activeWindowInfo.windowID);
    m_state.activeWindowChanged = false;

    // A new front window. A name that could not be read is read again, but only
    // while there is a process to read it from.
    const bool frontMoved = m_state.activeWindowInfo.windowID != m_state.lastActiveWindowID;
    if (frontMoved
        || (m_state.activeWindowInfo.processName.isEmpty() && m_state.activeWindowInfo.processID > 0)) {
        if (frontMoved)
            m_state.frontChangedAt = now;
        m_state.lastActiveWindowID = m_state.activeWindowInfo.windowID;
        m_state.activeWindowChanged = true;
        m_state.lastWindowChangeTime = now;
    }

    // A new front title; an empty one or the helper window's does not count.
    m_state.activeTitleChanged = false;
    const QString &activeTitle = m_state.activeWindowInfo.title;
    if (activeTitle != m_state.lastActiveTitle && !activeTitle.isEmpty() && activeTitle != QLatin1String("Helper")) {
        m_state.activeTitleChanged = true;
        m_state.lastActiveTitle = activeTitle;
    }
    const bool changed = m_state.activeWindowChanged || m_state.activeTitleChanged;

    // The class is read only when the window or its title changed.
    if (changed)
        m_state.activeWindowInfo.windowClass = m_desktop->getWindowClass(m_state.activeWindowInfo.windowID);

    // Idle time and userIsActive, read once; the rest of the tick uses the same reading.
    const int idleMs = clock->milliSecsIdle();
    const int idle = idleMs / 1000;
    m_lastIdleMs = idleMs;
    if (m_state.idleSeconds > qMax(idle, 30)) {
        qCInfo(lcWatcher).noquote() << "User is active. Was idle for" << UtilsFunctions::secsToHMS(m_state.idleSeconds);
        if (!m_userIsActive) {
            m_userIsActive = true;
            emit userIsActiveChanged(true);
        }
    } else if (idle == 30 && newSecond) {
        qCInfo(lcWatcher).noquote() << "User was idle for" << UtilsFunctions::secsToHMS(30);
        if (m_userIsActive) {
            m_userIsActive = false;
            emit userIsActiveChanged(false);
        }
    }
    m_state.idleSeconds = idle;

    // The process table is read again for a new front window or when asked to.
    if (m_state.activeWindowChanged || m_state.processRefreshRequested) {
        getRunningProcesses(true);
        m_state.processRefreshRequested = false;
    }
    if (m_processTableReplaced) {
        m_processTableReplaced = false;
        const QString &browserProcess = m_state.browserWindowInfo.processName;
        if (!browserProcess.isEmpty()) {
            bool running = false;
            for (auto it = m_state.runningProcesses.cbegin(); it != m_state.runningProcesses.cend() && !running; ++it)
                running = it->first == browserProcess;
            if (!running) {
                qCInfo(lcWatcher) << "Clearing browser window info." << browserProcess;
                m_state.browserWindowInfo = m_state.blankWindowInfo;
            }
        }
    }

    // The active window's data and the target.
    if (changed)
        refreshActiveWindow();

    // Whether the active window is tracked already.
    const bool activeKnown = m_state.appWindows.contains(m_state.activeWindowInfo.windowID);

    // The start and the end of the working time are logged once.
    if (m_state.workingTime != m_state.prevWorkingTime)
        qCInfo(lcWatcher) << (m_state.workingTime ? "Working time has started." : "Working time has ended.");

    // First pass, over a snapshot of the keys: the browser duties may run
    // an event loop, and a record may be gone when its turn comes.
    Pass pass;
    const QList<int> keys = m_state.appWindows.keys();
    // Every record's title is read in the pass: asked for at once.
    m_prefetchIds.clear();
    for (const WindowInfoData &r : std::as_const(m_state.appWindows))
        m_prefetchIds.append(r.windowID);
    m_desktop->prefetchTitles(m_prefetchIds);
    for (const int key : keys)
        firstPassRecord(key, newSecond, now, pass);
    m_desktop->dropPrefetched();

    // Sessions are saved and ended once every record has counted its second.
    sessionPasses(newSecond, pass);

    // A target window that is not tracked yet gets its record.
    if (m_state.targetAccepted && !activeKnown && !m_state.appWindows.contains(m_state.activeWindowInfo.windowID)
        && !m_state.targetWindowInfo.title.isEmpty() && !m_settlingWindows.contains(m_state.targetWindowInfo.windowID))
        enterNewTarget();

    // Second pass, with the minimised states it reads asked for at once.
    m_prefetchIds.clear();
    for (const WindowInfoData &r : std::as_const(m_state.appWindows)) {
        if (readsMinimized(r))
            m_prefetchIds.append(r.windowID);
    }
    m_desktop->prefetchStates(m_prefetchIds);
    secondPass(pass);
    m_desktop->dropPrefetched();

    // Flags for the plan tick.
    m_state.meetingTimedOut = pass.meetingTimedOut;
    const int idleLimit = qMax(pass.largestIdleLimit, 300);
    const bool systemIdle = m_state.idleSeconds >= idleLimit;
    if (systemIdle != m_state.systemIdle) {
        m_state.systemIdle = systemIdle;
        qCInfo(lcWatcher) << (systemIdle ? "System is idle" : "System is active");
    }
    m_state.idleForBlocking = systemIdle && (!m_state.frontChangedAt.isValid() || m_state.frontChangedAt.secsTo(now) >= idleLimit);

    // Properties that the engine and the screens read.
    setAppsOpen(pass.openWindows);
    setProtectSignOut(readSetting(m_store, &ControllerSettings::protectSignOut));
    lastBrowserWindowCheck();

    // What the next tick compares with; the cloud learns whether Zelmora itself is in front.
    m_state.lastTickTime = now;
    m_state.prevWorkingTime = m_state.workingTime;
    if (m_cloud) {
        const bool active = m_state.activeWindowInfo.title == m_settings->applicationDisplayName();
        if (active != m_cloud->zelmoraActive())
            m_cloud->setZelmoraActive(active);
    }

    // Pointer: a move is input, made idle milliseconds ago. Without any input
    // since the last reading it is where it was then, and is not asked for.
    const qint64 sincePointerRead = SteadyClock::now() - m_pointerReadMs;
    if (m_pointerReadMs < 0 || qint64(idleMs) < sincePointerRead + 100) {
        m_pointerReadMs = SteadyClock::now();
        const QPoint pos = m_desktop->cursorPos();
        if (pos != m_state.lastCursorPos) {
            m_state.lastCursorPos = pos;
            m_state.lastInputTime = clock->getCurrentDateTimeLocal().addMSecs(-qint64(idleMs));
        }
    }
    // Told whenever the target is another window, whoever changed it: a
    // window already in the table brings no "New active app window".
    if (m_state.targetWindowInfo.windowID != m_loggedTargetId) {
        m_loggedTargetId = m_state.targetWindowInfo.windowID;
        qCDebug(lcWatcher) << "Target window" << m_loggedTargetId << m_state.targetWindowInfo.processName
                           << m_state.targetWindowInfo.title;
    }
    m_state.watcherRunning = false;

    addSettledWindows();
    if (m_windowScanDeferred && !m_planTickRunning) {
        m_windowScanDeferred = false;
        QTimer::singleShot(0, this, &Watcher::getRunningProcessesWindows);
    }
    applyProcessScan();
    // The block decision for the new window is not left to the next plan tick.
    if (frontMoved && !m_planTickRunning)
        emit frontWindowChanged();
    else if (frontMoved && !m_tickFirstRead)
        m_frontMovedInTick = true; // the tick's loop has judged the one before
    if (m_planTickRunning)
        m_tickFirstRead = false;
}

bool Watcher::acceptsTarget(const QString &title) const
{
    return !title.isEmpty() && !m_state.ignoredWindowTitles.contains(title)
        && !title.contains(QLatin1String("Developer Tools - Zelmora"))
        && !title.contains(QLatin1String("DevTools - chrome-extension"))
        && !title.endsWith(QLatin1String("has been added to Chrome"));
}

void Watcher::refreshActiveWindow()
{
    WindowInfoData &a = m_state.activeWindowInfo;
    a.processName = m_desktop->getProcessName(a.processID);
    a.appName = m_desktop->getAppNameTemporary(a.windowID);
    a.processType = WindowClassification::getProcessType(a.processName, a.appName, a.windowClass, a.title);
    a.isLocation = WindowClassification::isLocation(a);
    if (a.isLocation)
        a.folderLocation = WindowClassification::getFolderLocation(a);

    // Without an active process or window the title is only the last one
    // seen: no target. A window without a process id is a target by its id.
    if ((a.processID > 0 || a.windowID > 0) && acceptsTarget(a.title)) {
        m_state.targetWindowInfo = a;
        m_state.targetAccepted = true;
        m_state.lastWindowChangeTime = UtilsFunctions::instance()->getCurrentDateTimeUtc();
    } else {
        m_state.targetAccepted = false;
        // The previous target stays unless it has gone.
        if (m_state.targetWindowInfo.windowID <= 0 || m_desktop->getWindowTitle(m_state.targetWindowInfo.windowID).isEmpty())
            m_state.targetWindowInfo = m_state.blankWindowInfo;
    }
    SteadyTimer::singleShot(500, this, [this] { getRunningProcessesWindows(); });
}

// ---- first pass ----

void Watcher::firstPassRecord(int key, bool newSecond, const QDateTime &now, Pass &pass)
{
    auto found = m_state.appWindows.find(key);
    if (found == m_state.appWindows.end())
        return;
    WindowInfoData &r = *found;
    const bool isActive = r.windowID == m_state.activeWindowInfo.windowID;

    // A session starts with the record's first counted second.
    if (newSecond && !r.sessionStart.isValid())
        r.sessionStart = now;

    // A session stays alive while its window is visible, recently used or in front.
    const QString session = sessionKey(r);
    if (r.visible || r.lastActive.secsTo(now) < r.idleLimit || isActive)
        pass.alive.insert(session);

    // When working time starts the counters start afresh; when it ends the session is saved.
    if (m_state.workingTime != m_state.prevWorkingTime) {
        if (m_state.workingTime) {
            r.sessionStart = now;
            r.focusedSeconds = r.visibleSeconds = r.trackedSeconds = r.meetingSeconds = r.keyboardSeconds = 0;
            r.sessionID = QStringLiteral("");
        } else {
            m_activity->saveActivity(r, true, false, true, QStringLiteral("working time ended"));
        }
    }

    // Counting, once a second.
    if (newSecond) {
        const bool breakHidden = m_engine->planBreakHidden();
        ++r.trackedSeconds;
        const bool countedVisible = r.visible && m_state.idleSeconds < r.idleLimit && breakHidden;
        if (countedVisible)
            ++r.visibleSeconds;
        bool counts = countedVisible;
        if (isActive) {
            r.lastActive = now.addSecs(-m_state.idleSeconds);
            const bool typing = m_state.idleSeconds == 0 && m_state.stillSeconds > 0;
            if (m_state.idleSeconds < r.idleLimit && breakHidden) {
                ++r.focusedSeconds;
                if (typing)
                    ++r.keyboardSeconds;
                counts = true;
            } else if (typing) {
                ++r.keyboardSeconds;
                counts = true;
            }
        }
        if (counts)
            pass.counted.insert(session);
    }

    // Program signature. Without a path there is nothing to read.
    if (r.programSignature.isEmpty() && !r.processPath.isEmpty()) {
        r.programSignature = ProgramSignature::getAppSignature(r.processPath);
        qCInfo(lcWatcher) << "Program Signature:" << r.processName << r.programSignature;
    }

    // The title is read on every tick (asked for at once before the pass).
    r.title = m_desktop->getWindowTitle(r.windowID);
    r.titleChanged = r.title != r.prevTitle;

    // Meetings and videos, target data, browser duties or protections.
    if (newSecond)
        detectMeetingAndVideo(r);
    if (r.windowID == m_state.targetWindowInfo.windowID) {
        m_state.targetWindowInfo.programSignature = r.programSignature;
        if (r.processType == WindowInfoData::APPLICATION) {
            r.folderLocation = r.isLocation ? WindowClassification::getFolderLocation(r) : QStringLiteral("");
            m_state.targetWindowInfo.folderLocation = r.folderLocation;
        }
    }
    if (r.processType == WindowInfoData::BROWSER)
        browserDuties(key, newSecond);
    else
        applicationProtections(key);

    // End-of-pass copies; the record may have gone in an event loop of the duties.
    found = m_state.appWindows.find(key);
    if (found == m_state.appWindows.end())
        return;
    WindowInfoData &e = *found;
    e.prevUrl = e.url;
    e.prevWebsite = e.website;
    e.prevTitle = e.title;
    if (!e.appName.isEmpty())
        e.prevAppName = e.appName;
    if (e.windowID != 0)
        e.prevWindowID = e.windowID;
    if (!e.processName.isEmpty())
        e.prevProcessName = e.processName;
}

void Watcher::detectMeetingAndVideo(WindowInfoData &r)
{
    const bool meeting = MeetingDetection::isMeeting(r);
    if (meeting != r.inMeeting) {
        qCInfo(lcWatcher) << (meeting ? "Meeting detected" : "Meeting ended") << r.appName;
        m_activity->saveActivity(r, true, false, true, QStringLiteral("meeting status changed"));
        r.inMeeting = meeting;
        r.idleLimit = meeting ? MeetingDetection::MeetingIdleLimit : MeetingDetection::DefaultIdleLimit;
    }
    if (r.inMeeting && r.meetingSeconds < m_meetingSecondsCap)
        ++r.meetingSeconds;

    const bool video = MeetingDetection::isVideo(r);
    if (video != r.watchingVideo) {
        qCInfo(lcWatcher) << (video ? "Video detected" : "Video ended") << r.title << r.url;
        r.watchingVideo = video;
        r.idleLimit = video ? (m_settings->isParvenel() ? MeetingDetection::VideoIdleLimitEnterprise
                                                        : MeetingDetection::VideoIdleLimit)
                            : MeetingDetection::DefaultIdleLimit;
    }
}

void Watcher::websiteChange(WindowInfoData &r)
{
    // Leaving a page without an address ends the browser's own session too:
    // its checkpoints are stored under the browser, not under the next site.
    if (r.website == r.prevWebsite)
        return;
    qCInfo(lcWatcher).noquote() << "Website changed from" << r.prevWebsite << "to" << r.website
                                << ". Purging old session.";
    m_activity->saveActivity(r, true, true, true, QStringLiteral("website changed"));
    r.sessionStart = UtilsFunctions::instance()->getCurrentDateTimeUtc();
}

void Watcher::browserDuties(int key, bool newSecond)
{
    WindowInfoData *r = &m_state.appWindows[key];
    const bool secondary = readSetting(m_store, &ControllerSettings::blockBrowsersSecondary);

    // The first window seen of each browser program is its main window.
    if (secondary && !m_state.browserMainWindows.contains(r->processName))
        m_state.browserMainWindows.insert(r->processName, r->windowID);

    if (r->windowID == m_state.targetWindowInfo.windowID) {
        // The target browser window.
        m_finder.getWebsite(*r, true);
        websiteChange(*r);
        addonCountdown(key, newSecond);
        auto it = m_state.appWindows.find(key);
        if (it == m_state.appWindows.end())
            return;
        r = &*it;
        m_state.browserWindowInfo = *r;
        if (m_lastIdleMs > 999 && !m_state.browserWindowInfo.waitingForUrl)
            m_activity->saveCachedSite(m_state.browserWindowInfo, false);
    } else {
        // A background browser window.
        m_finder.getWebsite(*r, false);
        websiteChange(*r);
    }

    // A browser's secondary windows, when those are blocked.
    if (!secondary)
        return;
    const int main = m_state.browserMainWindows.value(r->processName, 0);
    if (r->windowID == main)
        return;
    if ((!r->title.contains(r->processName) && r->processName == QLatin1String("Google Chrome"))
        || r->title.startsWith(QLatin1String("Sign in")))
        return;
    bool activated = false;
    if (m_state.appWindows.contains(main)) {
        WindowInfoData mainRecord = m_state.appWindows.value(main);
        activated = m_engine->activateWindow(mainRecord);
    }
    // Activation may have run an event loop.
    auto it = m_state.appWindows.find(key);
    if (it == m_state.appWindows.end())
        return;
    r = &*it;
    if (activated) {
        // A block of this window that waits for its re-check is not sent again.
        if (m_secondaryBlocks.contains(key))
            return;
        qCInfo(lcWatcher) << "Block secondary browser window:" << r->title << "Main ID:" << main;
        m_secondaryBlocks.insert(key);
        const WindowInfoData target = *r;
        m_engine->blockWebsiteThen(target, WatcherEngine::WebsiteCloseWindow, QString(), key,
                                   [this, key](bool closed) { secondaryWindowBlocked(key, closed); });
    } else {
        qCInfo(lcWatcher) << "Stored main window (ID" << main << ") is invalid/closed. Promoting current window (ID"
                          << r->windowID << ") to primary.";
        m_state.browserMainWindows.insert(r->processName, r->windowID);
    }
}

void Watcher::secondaryWindowBlocked(int key, bool closed)
{
    m_secondaryBlocks.remove(key);
    if (closed)
        m_notices->notify(m_notices->notifyBlock(), tr("Protection"), tr("Secondary browser window was blocked."),
                          QStringLiteral("blocked.wav"), 5000, QString());
}

void Watcher::addonCountdown(int key, bool newSecond)
{
    WindowInfoData *r = &m_state.appWindows[key];
    const bool connected = m_addon && m_addon->connected();
    if (!readSetting(m_store, &ControllerSettings::blockBrowserIfNoAddon) || !r->addonBrowser || r->title.isEmpty() || connected) {
        r->addonMissingSeconds = 0;
        m_addonPageOpened.remove(r->windowID);
        return;
    }
    if (newSecond) {
        if (!r->title.startsWith(QLatin1String("New tab"), Qt::CaseInsensitive)) {
            ++r->addonMissingSeconds;
            qCInfo(lcWatcher) << "Addon failed for" << r->addonMissingSeconds << "seconds";
        }
        const int n = r->addonMissingSeconds;
        const int left = 36 - n;
        if (n == 3) {
            // nothing
        } else if (n < 6 || n > 35) {
            m_state.processRefreshRequested = true;
        } else if (left % 5 == 0) {
            m_notices->notify(true, tr("Install Addon"),
                              tr("Addon is not found. Browser will be blocked in %1 seconds.").arg(left),
                              QStringLiteral("notify.wav"), 5000, QString());
            // The page opens once per countdown, however long the count stands at 6.
            if (n == 6 && !m_addonPageOpened.contains(r->windowID)) {
                m_addonPageOpened.insert(r->windowID);
                const QString page = WebAddressFinder::isFirefoxBrowser(r->processName, r->appName)
                    ? m_settings->firefoxAddonPage()
                    : m_settings->chromiumAddonPage();
                const QString program = r->processPath;
                if (!page.isEmpty())
                    m_engine->openBrowser(program, page);
            }
            m_state.processRefreshRequested = true;
        } else if (n >= 32) {
            m_state.processRefreshRequested = true;
        }
    } else if (r->addonMissingSeconds >= 36) {
        WindowInfoData target = *r;
        m_engine->blockApp(target, WatcherEngine::AppClose, QString());
        auto it = m_state.appWindows.find(key);
        if (it != m_state.appWindows.end())
            *it = target;
        m_notices->notify(m_notices->notifyBlock(), tr("Protection"),
                          tr("Browser was blocked because addon is not found. Please install our addon!"),
                          QStringLiteral("blocked.wav"), 5000, QString());
    }
}

void Watcher::applicationProtections(int key)
{
    WindowInfoData *r = &m_state.appWindows[key];
    if (readSetting(m_store, &ControllerSettings::protectUninstallers) && WindowClassification::isUninstaller(*r)) {
        WindowInfoData target = *r;
        m_engine->blockApp(target, WatcherEngine::AppKill, QString());
        auto it = m_state.appWindows.find(key);
        if (it == m_state.appWindows.end())
            return;
        *it = target;
        r = &*it;
    }
    if (!WindowClassification::isTaskManagerApp(*r))
        return;
    const bool launch = m_state.startTime.secsTo(UtilsFunctions::instance()->systemLocal()) <= 9;
    const bool applies = (m_engine->planEnabled() && readSetting(m_store, &ControllerSettings::blockTaskManager))
                         || (readSetting(m_store, &ControllerSettings::protectProcess) && launch);
    if (!applies)
        return;
    const QString reason = launch ? tr("blocked during launch!") : tr("blocked while any plan is enabled!");
    const int processId = r->processID;
    const QString processName = r->processName;
    if (isSafeToKill(processId, processName)) {
        m_engine->killProcessID(processId);
        m_notices->notify(m_notices->notifyBlock(), tr("Protection"), QStringLiteral("%1 %2").arg(processName, reason),
                          QStringLiteral("blocked.wav"), 5000, QString());
    }
    // The record leaves the table in the second pass either way; a window
    // that is still there comes back with fresh data from the next scan.
    auto it = m_state.appWindows.find(key);
    if (it != m_state.appWindows.end())
        clearWindowInfo(*it, false);
}

// ---- session passes ----

void Watcher::sessionPasses(bool newSecond, Pass &pass)
{
    // Session map: each key to the first record of the table that has it.
    QHash<QString, int> sessionMap;
    sessionMap.reserve(m_state.appWindows.size());
    for (auto it = m_state.appWindows.cbegin(); it != m_state.appWindows.cend(); ++it) {
        const QString k = sessionKey(*it);
        if (!sessionMap.contains(k))
            sessionMap.insert(k, it.key());
    }

    // Local save every 30 seconds.
    if (newSecond) {
        ++m_state.localSaveSeconds;
        if (m_state.localSaveSeconds > 29) {
            m_state.localSaveSeconds = 0;
            for (const QString &k : std::as_const(pass.counted)) {
                const auto id = sessionMap.constFind(k);
                if (id == sessionMap.cend())
                    continue;
                auto it = m_state.appWindows.find(*id);
                if (it != m_state.appWindows.end())
                    m_activity->saveActivity(*it, false, false, false, QStringLiteral("local save"));
            }
        }
    }

    // Cloud save in the enterprise edition.
    if (newSecond && m_settings->isParvenel() && m_state.workingTime && m_state.idleSeconds <= 30) {
        const QDateTime systemNow = UtilsFunctions::instance()->systemUtc();
        QSet<QString> cloud;
        for (auto it = m_state.appWindows.cbegin(); it != m_state.appWindows.cend(); ++it) {
            const WindowInfoData &r = *it;
            if (r.appName.isEmpty())
                continue;
            if (r.processType == WindowInfoData::BROWSER && r.website.isEmpty())
                continue;
            const bool due = r.sessionID.isEmpty() ? r.visibleSeconds > 59 : r.lastCloudSave.secsTo(systemNow) > 119;
            if (due)
                cloud.insert(sessionKey(r));
        }
        for (const QString &k : std::as_const(cloud)) {
            const auto id = sessionMap.constFind(k);
            if (id == sessionMap.cend())
                continue;
            auto it = m_state.appWindows.find(*id);
            if (it == m_state.appWindows.end())
                continue;
            if (it->sessionID.isEmpty()) {
                it->sessionID = QUuid::createUuid().toString(QUuid::WithoutBraces);
                qCInfo(lcWatcher) << "First save for" << k << "using temp object-ID:" << it->sessionID;
            }
            m_activity->saveActivity(*it, false, false, true, QStringLiteral("cloud save"));
            it = m_state.appWindows.find(*id);
            if (it != m_state.appWindows.end())
                it->lastCloudSave = UtilsFunctions::instance()->systemUtc();
        }
    }

    // Sessions that are no longer alive end.
    for (const QString &ended : std::as_const(m_state.aliveSessions)) {
        if (pass.alive.contains(ended))
            continue;
        if (!ended.contains(sessionSeparator()) && pass.purged.contains(ended))
            continue;
        for (auto it = m_state.appWindows.begin(); it != m_state.appWindows.end(); ++it) {
            WindowInfoData &r = *it;
            const QString k = r.processType == WindowInfoData::BROWSER && !r.prevWebsite.isEmpty()
                ? r.appName + sessionSeparator() + r.prevWebsite
                : r.appName;
            if (k != ended)
                continue;
            qCInfo(lcWatcher).noquote() << "Session ended for" << ended << ". Triggering purge.";
            m_activity->saveActivity(r, true, false, true, QStringLiteral("session ended"));
            if (r.processType == WindowInfoData::APPLICATION)
                pass.purged.insert(r.appName);
            break;
        }
    }
    m_state.aliveSessions = pass.alive;
}

void Watcher::applyIdleTimeout(WindowInfoData &r, Pass &pass)
{
    if (r.visibleSeconds > r.idleLimit)
        r.visibleSeconds -= r.idleLimit;
    if (r.windowID == m_state.activeWindowInfo.windowID && r.focusedSeconds > r.idleLimit)
        r.focusedSeconds -= r.idleLimit;
    if (r.inMeeting && r.meetingSeconds > r.idleLimit) {
        r.meetingSeconds -= r.idleLimit;
        pass.meetingTimedOut = true;
    }
    m_activity->saveActivity(r, true, false, true, QStringLiteral("screen was locked or system idle"));
}

// ---- window lifecycle ----

void Watcher::enterNewTarget()
{
    UtilsFunctions *clock = UtilsFunctions::instance();
    WindowInfoData &t = m_state.targetWindowInfo;
    bool inherited = false;
    if (t.processType == WindowInfoData::APPLICATION) {
        for (auto it = m_state.appWindows.cbegin(); it != m_state.appWindows.cend(); ++it) {
            if (it->appName == t.appName && it->sessionStart.isValid()) {
                qCInfo(lcWatcher).noquote() << "Found existing session for" << t.appName << ". Inheriting session data.";
                t.sessionStart = it->sessionStart;
                t.sessionID = it->sessionID;
                inherited = true;
                break;
            }
        }
    }
    if (!inherited) {
        t.sessionStart = clock->getCurrentDateTimeUtc();
        t.sessionID = QStringLiteral("");
    }
    t.focusedSeconds = t.visibleSeconds = t.trackedSeconds = t.meetingSeconds = t.keyboardSeconds = 0;
    t.lastActive = clock->getCurrentDateTimeUtc();
    t.url = QStringLiteral("");
    t.isLocation = WindowClassification::isLocation(t);

    if (t.processType == WindowInfoData::BROWSER && !t.title.isEmpty() && t.title != QLatin1String("Mozilla Firefox")) {
        // Lets a new browser window settle on its first page title; the
        // ticks meanwhile leave it to this wait.
        m_settlingWindows.insert(t.windowID);
        SteadyTimer::singleShot(500, this, [this, settling = t] {
            m_settledWindows.append(settling);
            addSettledWindows();
        });
        return;
    }
    addNewTarget(m_state.targetWindowInfo);
}

void Watcher::addSettledWindows()
{
    // While the table is walked, the records join it when that walk ends.
    if (m_state.watcherRunning || m_planTickRunning)
        return;
    while (!m_settledWindows.isEmpty()) {
        WindowInfoData settling = m_settledWindows.takeFirst();
        m_settlingWindows.remove(settling.windowID);
        // The window in front still is this one: the target takes the address too.
        const bool front = m_state.targetWindowInfo.windowID == settling.windowID;
        WindowInfoData &record = front ? m_state.targetWindowInfo : settling;
        m_finder.getWebsite(record, true);
        m_state.browserWindowInfo = record;
        // Registered as it would have been by the tick that saw it: a window
        // list read meanwhile may have entered other windows of the browser,
        // and the table's order must not make one of them the main window.
        if (readSetting(m_store, &ControllerSettings::blockBrowsersSecondary) && !m_state.browserMainWindows.contains(record.processName))
            m_state.browserMainWindows.insert(record.processName, record.windowID);
        addNewTarget(record);
    }
}

void Watcher::addNewTarget(const WindowInfoData &record)
{
    if (record.processType == WindowInfoData::BROWSER && !WebAddressFinder::pipTitles().contains(record.title)) {
        for (auto it = m_state.appWindows.begin(); it != m_state.appWindows.end(); ++it) {
            if (it->processName != record.processName)
                continue;
            qCInfo(lcWatcher) << "Clear original browser window URL and get website again";
            it->url = QStringLiteral("");
            m_finder.getWebsite(*it, false);
        }
    }
    qCDebug(lcWatcher) << "New active app window" << record.windowID << record.processName << record.title;
    m_state.appWindows.insert(record.windowID, record);
}

void Watcher::handOverTime(WindowInfoData &r, const QString &reason)
{
    const QString key = sessionKey(r);
    for (auto it = m_state.appWindows.begin(); it != m_state.appWindows.end(); ++it) {
        if (it.key() == r.windowID || it->processName.isEmpty() || sessionKey(*it) != key)
            continue;
        it->focusedSeconds += r.focusedSeconds;
        it->visibleSeconds += r.visibleSeconds;
        it->meetingSeconds += r.meetingSeconds;
        it->keyboardSeconds += r.keyboardSeconds;
        return;
    }
    // No surviving window of the session: its time is saved before the
    // record goes, shown or minimised.
    m_activity->saveActivity(r, true, true, true, reason);
}

bool Watcher::readsMinimized(const WindowInfoData &r)
{
    return (!r.processName.isEmpty() || r.processID <= 0) && !r.title.isEmpty();
}

void Watcher::secondPass(Pass &pass)
{
    const QString ownProcess = m_settings->applicationDisplayName() + QStringLiteral(".exe");
    for (auto it = m_state.appWindows.begin(); it != m_state.appWindows.end(); ++it) {
        WindowInfoData &r = *it;
        const bool browser = r.processType == WindowInfoData::BROWSER;

        // Whether the window is shown; a minimised state is read only where it can be.
        bool shown;
        if (readsMinimized(r)) {
            r.minimized = m_desktop->isWindowMinimized(r.windowID);
            shown = !r.minimized;
        } else {
            r.minimized = false;
            shown = !r.title.isEmpty();
        }

        // Program gone. A window that names no process has no process
        // name to lose: it is gone when its window is (or it was cleared).
        const bool gone = r.processName.isEmpty() && (r.processID > 0 || r.title.isEmpty() || r.appName.isEmpty());
        if (gone) {
            handOverTime(r, QStringLiteral("app window closed"));
            if (browser) {
                m_state.shownBrowserWindows.remove(r.windowID);
                m_state.browserWindowInfo = m_state.blankWindowInfo;
                m_state.browserMainWindows.clear();
            }
            qCDebug(lcWatcher) << "Remove window - not exists" << r.processName << r.title;
            m_addonPageOpened.remove(it.key());
            m_state.appWindows.erase(it);
            return;
        }

        if (shown) {
            // Shown, or restored.
            if (browser) {
                m_state.shownBrowserWindows.insert(r.windowID, r.processID);
                m_state.browserWindowSeen = true;
            }
            if (!r.visible)
                r.visible = true;
        } else if (r.visible) {
            if (!r.minimized) {
                // The window disappeared. Only the target's own record
                // takes the target with it.
                if (r.windowID == m_state.targetWindowInfo.windowID)
                    m_state.targetWindowInfo = m_state.blankWindowInfo;
                handOverTime(r, QStringLiteral("app window closed"));
                if (browser) {
                    m_state.browserWindowInfo = m_state.blankWindowInfo;
                    m_state.shownBrowserWindows.remove(r.windowID);
                }
                m_addonPageOpened.remove(it.key());
                m_state.appWindows.erase(it);
                return;
            }
            // Minimised.
            r.visible = false;
        }

        // Idle limit and time-out.
        pass.largestIdleLimit = qMax(pass.largestIdleLimit, r.idleLimit);
        if (m_state.idleSeconds >= r.idleLimit)
            applyIdleTimeout(r, pass);

        // Open application windows.
        if (r.processName != ownProcess)
            ++pass.openWindows;
    }
}

void Watcher::lastBrowserWindowCheck()
{
    if (m_state.shownBrowserWindows.isEmpty() && m_state.browserWindowSeen) {
        m_state.browserWindowInfo = m_state.blankWindowInfo;
        m_state.browserMainWindows.clear();
        m_state.browserWindowSeen = false;
    }
}
