#include "watcher/Watcher.h"

#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/AddonBridge.h"
#include "watcher/IgnoredProcesses.h"
#include "watcher/WatcherDesktop.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/WebsiteAddresses.h"
#include "watcher/WindowClassification.h"
#include "watcher/SettingRead.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <utility>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcWatcher, "zelmora.watcher.watcher")

// ---- defaults of the neighbours ----

QString WatcherSettings::applicationDisplayName() const
{
    return QStringLiteral("Zelmora");
}

QString WatcherSettings::firefoxAddonPage() const
{
    return QStringLiteral(ZELMORA_ADDON_PAGE_FIREFOX);
}

QString WatcherSettings::chromiumAddonPage() const
{
    return QStringLiteral(ZELMORA_ADDON_PAGE_CHROMIUM);
}

void WatcherActivity::saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud, const QString &reason)
{
    Q_UNUSED(savePrev)
    Q_UNUSED(toCloud)
    Q_UNUSED(reason)
    if (purge)
        resetSession(info);
}

void WatcherActivity::resetSession(WindowInfoData &info)
{
    info.focusedSeconds = 0;
    info.visibleSeconds = 0;
    info.meetingSeconds = 0;
    info.keyboardSeconds = 0;
    info.sessionID = QStringLiteral("");
    info.sessionStart = QDateTime();
    info.lastActive = UtilsFunctions::instance()->getCurrentDateTimeUtc();
}

namespace {

// The harmless neighbour a watcher uses until it is given its own.
template <typename Neighbour>
Neighbour &fallback()
{
    static Neighbour neighbour;
    return neighbour;
}

} // namespace

// What the web-address step reads of the watcher and its neighbours.
class Watcher::FinderInputs : public WebAddressInputs
{
public:
    explicit FinderInputs(Watcher *w)
        : m_w(w)
    {
    }
    bool overrideUrls() const override { return readSetting(m_w->m_store, &ControllerSettings::overrideUrls, true); }
    bool cacheWebsites() const override { return readSetting(m_w->m_store, &ControllerSettings::cacheWebsites, true); }
    bool assumeWebsitesWithNoUrl() const override { return readSetting(m_w->m_store, &ControllerSettings::assumeWebsitesWithNoUrl); }
    QString windowTitle(int windowId) const override { return m_w->m_desktop->getWindowTitle(windowId); }
    QPoint cursorPos() const override { return m_w->m_desktop->cursorPos(); }
    QPoint lastCursorPos() const override { return m_w->m_state.lastCursorPos; }
    void setLastCursorPos(const QPoint &pos) override { m_w->m_state.lastCursorPos = pos; }
    void setLastInputTime(const QDateTime &local) override { m_w->m_state.lastInputTime = local; }
    bool activeTitleChanged() const override { return m_w->m_state.activeTitleChanged; }
    bool isIgnoredWindowTitle(const QString &title) const override { return m_w->m_state.ignoredWindowTitles.contains(title); }
    QString browserWindowUrl() const override { return m_w->m_state.browserWindowInfo.url; }
    QList<QPair<QString, QString>> siteCache() const override { return m_w->m_activity->siteCache(); }
    QString ownAddonExtensionId() const override { return m_w->m_settings->ownAddonExtensionId(); }

private:
    Watcher *m_w;
};

Watcher::Watcher(QObject *parent)
    : QObject(parent)
    , m_desktop(&fallback<UtilsLinuxDesktop>())
    , m_settings(&fallback<WatcherSettings>())
    , m_activity(&fallback<WatcherActivity>())
    , m_notices(&fallback<WatcherNotices>())
    , m_engine(&fallback<WatcherEngine>())
    , m_controller(&fallback<WatcherController>())
    , m_finderInputs(std::make_unique<FinderInputs>(this))
    , m_finder(nullptr, m_finderInputs.get())
{
    m_state.ignoredWindowTitles = {QStringLiteral("Print"), QStringLiteral("File Upload"), QStringLiteral("Help"),
                             QStringLiteral("Global Media Controls")};
    for (const QString &name : ignoredProcessNames())
        m_state.ignoredProcesses.insert(name);
    m_state.startTime = UtilsFunctions::instance()->systemLocal();
}

Watcher::~Watcher()
{
    // The worker reads through the desktop this watcher was given.
    if (m_scanWatcher)
        m_scanWatcher->waitForFinished();
}

void Watcher::setDesktop(WatcherDesktop *desktop)
{
    m_desktop = desktop ? desktop : &fallback<UtilsLinuxDesktop>();
}
void Watcher::setSettings(WatcherSettings *settings)
{
    m_settings = settings ? settings : &fallback<WatcherSettings>();
}
void Watcher::setActivity(WatcherActivity *activity)
{
    m_activity = activity ? activity : &fallback<WatcherActivity>();
}
void Watcher::setNotices(WatcherNotices *notices)
{
    m_notices = notices ? notices : &fallback<WatcherNotices>();
}
void Watcher::setCloud(WatcherCloud *cloud)
{
    m_cloud = cloud;
}
void Watcher::setEngine(WatcherEngine *engine)
{
    m_engine = engine ? engine : &fallback<WatcherEngine>();
}
void Watcher::setController(WatcherController *controller)
{
    m_controller = controller ? controller : &fallback<WatcherController>();
}
void Watcher::setAddonBridge(const AddonBridge *addon)
{
    m_addon = addon;
    m_finder.setAddonBridge(addon);
}

void Watcher::setAppsOpen(int count)
{
    if (m_appsOpen == count)
        return;
    m_appsOpen = count;
    emit appsOpenChanged(count);
}

void Watcher::setProtectSignOut(bool on)
{
    if (m_protectSignOut == on)
        return;
    m_protectSignOut = on;
    emit protectSignOutChanged(on);
}

bool Watcher::isSafeToKill(int processId, const QString &expectedName)
{
    // -1 and 0 stand for unknown and none, and a kill of -1 would reach
    // every process of the user; 1 is init.
    if (processId <= 1 || processId == int(QCoreApplication::applicationPid())) {
        qCWarning(lcWatcher) << "Refusing to kill process ID" << processId << expectedName;
        return false;
    }
    const QString now = m_desktop->getProcessName(processId);
    if (expectedName.isEmpty() || now != expectedName) {
        qCWarning(lcWatcher) << "Process ID" << processId << "is no longer" << expectedName << "but" << now
                             << "- not killed";
        return false;
    }
    return true;
}

// ---- start-up ----

void Watcher::setCurrentWindow(const QString &name)
{
    QElapsedTimer elapsed;
    elapsed.start();
    bool firstTick = false;
    if (name == QLatin1String("MainForm")) {
        m_controller->runLaunchAgent();
        if (!m_planTimer) {
            if (m_settings->saveActivityLocal())
                m_activity->loadExclusions();
            m_controller->loadPlans();
            m_queltPC = m_settings->testAccountNames().contains(readSetting(m_store, &ControllerSettings::parseServerUsername));

            startTicks();

            m_startMinimizedTimer = new SteadyTimer(this);
            m_startMinimizedTimer->setSingleShot(true);
            m_startMinimizedTimer->setInterval(5000);
            connect(m_startMinimizedTimer, &SteadyTimer::timeout, this, [this] { m_controller->enableStartMinimized(); });
            m_startMinimizedTimer->start();

            // A window that comes to the front is seen at once, not at the next timer tick.
            if (m_desktop->watchActiveWindow(this, [this] { activeWindowChanged(); }))
                qCDebug(lcWatcher) << "Watching the active window";
            firstTick = true;
        }
        if (!m_mouseTimer) {
            qCDebug(lcWatcher) << "m_mouseTimer initialisation";
            m_mouseTimer = std::make_unique<SteadyTimer>();
            m_state.pointerPos = m_desktop->cursorPos();
            m_state.stillSeconds = 0;
            connect(m_mouseTimer.get(), &SteadyTimer::timeout, this, &Watcher::mouseTimerTick);
            m_mouseTimer->start(1000);
        }
        if (!m_checkClockTimer) {
            qCDebug(lcWatcher) << "m_checkClockTimer initialisation";
            m_checkClockTimer = std::make_unique<SteadyTimer>();
            connect(m_checkClockTimer.get(), &SteadyTimer::timeout, this, [this] { m_controller->clockTimerCheck(); });
            m_checkClockTimer->start(15000);
        }
        if (!m_processTimer) {
            m_processTimer = std::make_unique<SteadyTimer>();
            connect(m_processTimer.get(), &SteadyTimer::timeout, this, [this] { getRunningProcesses(); });
            m_processTimer->start(30000);
        }
    }
    // The plans are loaded: the first tick judges them now, before the main
    // page is built, not a second later; it starts the timer's second afresh.
    if (firstTick)
        m_controller->checkPlans();
    m_currentWindow = name;
    emit currentWindowChanged();
    qCDebug(lcWatcher) << "void WindowControllerMain::setCurrentWindow(const QString&)"
                       << "Elapsed time:" << elapsed.elapsed() << "ms";
}

namespace {
constexpr Watcher::Tick kEachTick[] = {Watcher::WindowTick,  Watcher::PlanTick,       Watcher::StartMinimizedTick,
                                       Watcher::PointerTick, Watcher::ClockCheckTick, Watcher::ProcessTick};
} // namespace

void Watcher::startTicks()
{
    if (m_planTimer)
        return;
    // The names of the applications brought to the front come from these.
    m_desktop->prepareAppNames();
    m_watcherTimer = new SteadyTimer(this);
    m_watcherTimer->setObjectName(QStringLiteral("watcher timer"));
    m_watcherTimer->setInterval(200);
    connect(m_watcherTimer, &SteadyTimer::timeout, this, [this] {
        ++m_timerTicks;
        // The plan tick reads the desktop itself, twice each second: the
        // timer's own read is for while no plan tick comes.
        if (m_planTickRunning || (m_planTickAtMs >= 0 && SteadyClock::now() - m_planTickAtMs < kPlanTickCoverMs))
            return;
        checkWins();
    });
    m_watcherTimer->start();

    m_planTimer = new SteadyTimer(this);
    m_planTimer->setObjectName(QStringLiteral("plan timer"));
    m_planTimer->setInterval(1000);
    connect(m_planTimer, &SteadyTimer::timeout, this, [this] { m_controller->checkPlans(); });
    m_planTimer->start();
}

SteadyTimer *Watcher::timer(Tick which) const
{
    switch (which) {
    case WindowTick:
        return m_watcherTimer;
    case PlanTick:
        return m_planTimer;
    case StartMinimizedTick:
        return m_startMinimizedTimer;
    case PointerTick:
        return m_mouseTimer.get();
    case ClockCheckTick:
        return m_checkClockTimer.get();
    case ProcessTick:
        return m_processTimer.get();
    case AllTicks:
        break;
    }
    return nullptr;
}

void Watcher::pauseTicks(Ticks which)
{
    for (const Tick tick : kEachTick) {
        if (which.testFlag(tick))
            if (SteadyTimer *t = timer(tick))
                t->stop();
    }
}

void Watcher::resumeTicks(Ticks which)
{
    for (const Tick tick : kEachTick) {
        if (which.testFlag(tick))
            if (SteadyTimer *t = timer(tick))
                t->start();
    }
}

void Watcher::planTickStarted()
{
    m_planTickAtMs = SteadyClock::now();
    // A new front window or front title is told by the desktop as it comes
    // (activeWindowChanged), so the timer keeps the shared beat of a second
    // and wakes the program with the plan tick, not between. Set only once:
    // a new interval counts from now and would put off its next beat.
    if (m_watcherTimer && m_watcherTimer->interval() != 1000)
        m_watcherTimer->setInterval(1000);
    if (m_planTimer)
        m_planTimer->setInterval(1000);
}

// ---- what the plan tick and the sessions change ----

const WindowInfoData *Watcher::watchedWindow(int windowId) const
{
    const auto it = m_state.appWindows.constFind(windowId);
    return it == m_state.appWindows.cend() ? nullptr : &*it;
}

WindowInfoData *Watcher::record(int windowId)
{
    const auto it = m_state.appWindows.find(windowId);
    return it == m_state.appWindows.end() ? nullptr : &*it;
}

void Watcher::setTargetMatch(const QString &matchedTarget)
{
    m_state.targetWindowInfo.matchedTarget = matchedTarget;
}

void Watcher::frontWindowHidden()
{
    if (WindowInfoData *r = record(m_state.targetWindowInfo.windowID))
        *r = m_state.targetWindowInfo;
    clearFrontWindow();
}

void Watcher::markMinimized(int windowId)
{
    if (WindowInfoData *r = record(windowId))
        r->visible = false;
}

void Watcher::forgetShown(int windowId, bool page)
{
    if (WindowInfoData *r = record(windowId))
        clearWindowInfo(*r, page);
}

int Watcher::countUrlFailure(int windowId)
{
    WindowInfoData *r = record(windowId);
    return r ? ++r->urlFailCount : 0;
}

void Watcher::clearUrlFailures(int windowId)
{
    if (WindowInfoData *r = record(windowId))
        r->urlFailCount = 0;
}

const WindowInfoData *Watcher::rereadWebsite(int windowId, bool active)
{
    WindowInfoData *r = record(windowId);
    if (r)
        m_finder.getWebsite(*r, active);
    return r;
}

void Watcher::joinSession(const QList<int> &windowIds, const QString &sessionId, const QDateTime &start)
{
    for (const int id : windowIds) {
        if (WindowInfoData *r = record(id)) {
            r->sessionID = sessionId;
            r->sessionStart = start;
        }
    }
}

void Watcher::nameSession(const QList<int> &windowIds, const QString &sessionId)
{
    for (const int id : windowIds) {
        if (WindowInfoData *r = record(id))
            r->sessionID = sessionId;
    }
}

void Watcher::resetSessions(const QList<int> &windowIds, const QDateTime &at)
{
    for (const int id : windowIds) {
        if (WindowInfoData *r = record(id)) {
            r->focusedSeconds = 0;
            r->visibleSeconds = 0;
            r->meetingSeconds = 0;
            r->keyboardSeconds = 0;
            r->sessionID.clear();
            r->sessionStart = QDateTime();
            r->lastActive = at;
        }
    }
}

void Watcher::markSessionSaved(const QList<int> &windowIds, const QDateTime &at)
{
    for (const int id : windowIds) {
        if (WindowInfoData *r = record(id))
            r->lastCloudSave = at;
    }
}

void Watcher::endSessions(const QString &reason, bool heldOnly, WatcherActivity *activity)
{
    WatcherActivity *store = activity ? activity : m_activity;
    for (WindowInfoData &r : m_state.appWindows) {
        if (heldOnly && !(r.sessionStart.isValid() && (r.focusedSeconds > 0 || r.visibleSeconds > 0)))
            continue;
        store->saveActivity(r, true, false, true, reason);
    }
}

void Watcher::clearFrontWindow()
{
    m_state.activeWindowInfo = m_state.blankWindowInfo;
    m_state.targetWindowInfo = m_state.blankWindowInfo;
}

void Watcher::setActiveWindow(int processId, const QString &title, int windowId)
{
    m_state.activeWindowInfo.processID = processId;
    m_state.activeWindowInfo.title = title;
    m_state.activeWindowInfo.windowID = windowId;
}

bool Watcher::takeTickWindow()
{
    const bool changed = m_state.activeWindowInfo.windowID != m_state.lastTickWindowInfo.windowID;
    m_state.lastTickWindowInfo = m_state.activeWindowInfo;
    return changed;
}

void Watcher::noteWindowGone()
{
    m_state.lastWindowChangeTime = UtilsFunctions::instance()->getCurrentDateTimeUtc();
}

void Watcher::setIgnoredLists(const QSet<QString> &windowTitles, const QSet<QString> &processes)
{
    m_state.ignoredWindowTitles = windowTitles;
    m_state.ignoredProcesses = processes;
}

void Watcher::activeWindowChanged()
{
    // A tick in progress has read the window before it came: it is judged
    // once the tick ends, not a whole tick later.
    if (m_planTickRunning || m_state.watcherRunning) {
        m_activationPending = true;
        return;
    }
    checkWins();
}

void Watcher::setPlanTickRunning(bool running)
{
    m_planTickRunning = running;
    m_tickFirstRead = running;
    if (running)
        return;
    // What moved in front after the tick judged the front window is judged
    // right after it, not by the next tick.
    const bool moved = std::exchange(m_frontMovedInTick, false);
    if (moved || std::exchange(m_activationPending, false)) {
        QTimer::singleShot(0, this, [this, moved] {
            if (m_planTickRunning || m_state.watcherRunning) {
                m_activationPending = true;
                m_frontMovedInTick = m_frontMovedInTick || moved;
                return;
            }
            const int front = m_state.lastActiveWindowID;
            checkWins(); // tells of a front window that moved since itself
            if (moved && m_state.lastActiveWindowID == front)
                emit frontWindowChanged();
        });
    }
    if (m_windowScanDeferred) {
        m_windowScanDeferred = false;
        QTimer::singleShot(0, this, &Watcher::getRunningProcessesWindows);
    }
    if (m_processScanDeferred) {
        m_processScanDeferred = false;
        QTimer::singleShot(0, this, [this] { getRunningProcesses(); });
    }
    addSettledWindows();
    applyProcessScan();
}

void Watcher::mouseTimerTick()
{
    // The pointer is asked for (a round trip to the display) only after
    // input since the last reading: without any, it is where it was.
    const qint64 now = SteadyClock::now();
    const int idleMs = UtilsFunctions::instance()->milliSecsIdle();
    QPoint pos = m_state.pointerPos;
    if (m_stillReadMs < 0 || qint64(idleMs) < now - m_stillReadMs + 100) {
        m_stillReadMs = now;
        pos = m_desktop->cursorPos();
    }
    if (pos == m_state.pointerPos)
        ++m_state.stillSeconds;
    else
        m_state.stillSeconds = 0;
    m_state.pointerPos = pos;
}

// ---- process table and application windows ----

bool Watcher::throttled(qint64 &lastMs, const char *name)
{
    const qint64 now = SteadyClock::now();
    if (lastMs >= 0 && now - lastMs < 1000) {
        qCDebug(lcWatcher).noquote() << QLatin1String(name) + QLatin1String(" called too quickly. Ignoring.");
        return true;
    }
    return false;
}

void Watcher::getRunningProcesses(bool force)
{
    if (!force && m_planTickRunning) {
        m_processScanDeferred = true;
        return;
    }
    if (!force && throttled(m_lastProcessesMs, "getRunningProcesses"))
        return;
    m_lastProcessesMs = SteadyClock::now();
    if (m_desktop->scansOnAnyThread() && !m_state.runningProcesses.isEmpty()) {
        // Reading /proc takes the GUI thread tens of milliseconds on a busy
        // machine: the worker reads it, and the tick goes on with the table it
        // has. Only the first table, which nothing could use before, is read here.
        noteActiveProcess();
        if (m_scanWatcher && m_scanWatcher->isRunning())
            m_scanAgain = true;
        else
            startProcessScan();
        return;
    }
    ProcessScan scan = readProcessTable(m_desktop, m_state.ignoredProcesses, m_state.runningProcesses, m_state.activeWindowInfo.processID);
    if (scan.activeFound) {
        m_state.activeWindowInfo.processName = scan.activeName;
        m_state.activeWindowInfo.processPath = scan.activePath;
    }
    m_state.runningProcesses = std::move(scan.table);
    m_processTableReplaced = true;
    qCInfo(lcWatcher) << "void WindowControllerMain::getRunningProcesses(bool)"
                      << "Elapsed time:" << scan.elapsedMs << "ms";
}

Watcher::ProcessScan Watcher::readProcessTable(WatcherDesktop *desktop, const QSet<QString> &ignored,
                                               const QHash<int, QPair<QString, QString>> &known, int activePid)
{
    QElapsedTimer elapsed;
    elapsed.start();
    ProcessScan result;
    const QMap<int, QString> scan = desktop->listProcesses();
    result.table.reserve(scan.size());
    for (auto it = scan.cbegin(); it != scan.cend(); ++it) {
        const QString &name = it.value();
        if (name.isEmpty() || ignored.contains(name))
            continue;
        const auto recorded = known.constFind(it.key());
        const QString path = recorded != known.cend() && !recorded->second.isEmpty() ? recorded->second
                                                                                     : desktop->getProcessPath(it.key());
        if (it.key() == activePid) {
            result.activeFound = true;
            result.activeName = name;
            result.activePath = path;
        }
        if (!path.isEmpty())
            result.table.insert(it.key(), qMakePair(name, path));
    }
    result.elapsedMs = elapsed.elapsed();
    return result;
}

// What a scan tells of the active window's process, read at once: the tick
// that asked for the scan judges that window now.
void Watcher::noteActiveProcess()
{
    const int pid = m_state.activeWindowInfo.processID;
    if (pid <= 0)
        return;
    const QString name = m_desktop->getProcessName(pid);
    if (name.isEmpty() || m_state.ignoredProcesses.contains(name) || !UtilsLinuxDesktop::isListedName(name))
        return;
    m_state.activeWindowInfo.processName = name;
    m_state.activeWindowInfo.processPath = getProcessPath(pid);
}

void Watcher::startProcessScan()
{
    if (!m_scanWatcher) {
        m_scanWatcher = std::make_unique<QFutureWatcher<ProcessScan>>();
        connect(m_scanWatcher.get(), &QFutureWatcherBase::finished, this, &Watcher::processScanFinished);
    }
    WatcherDesktop *desktop = m_desktop;
    m_scanWatcher->setFuture(QtConcurrent::run([desktop, ignored = m_state.ignoredProcesses, known = m_state.runningProcesses] {
        return readProcessTable(desktop, ignored, known, 0);
    }));
}

void Watcher::processScanFinished()
{
    m_pendingScan = m_scanWatcher->result();
    applyProcessScan();
    if (m_scanAgain) {
        m_scanAgain = false;
        startProcessScan();
    }
}

void Watcher::applyProcessScan()
{
    if (!m_pendingScan || m_planTickRunning || m_state.watcherRunning)
        return;
    m_state.runningProcesses = std::move(m_pendingScan->table);
    const qint64 ms = m_pendingScan->elapsedMs;
    m_pendingScan.reset();
    m_processTableReplaced = true;
    qCInfo(lcWatcher) << "void WindowControllerMain::getRunningProcesses(bool)"
                      << "Elapsed time:" << ms << "ms";
}

QMap<int, QString> Watcher::getProcesses()
{
    return m_desktop->listProcesses();
}

QString Watcher::getProcessPath(int processId)
{
    const auto it = m_state.runningProcesses.constFind(processId);
    if (it != m_state.runningProcesses.cend() && !it->second.isEmpty())
        return it->second;
    return m_desktop->getProcessPath(processId);
}

QString Watcher::getApplicationName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void Watcher::getRunningProcessesWindows()
{
    if (m_state.watcherRunning || m_planTickRunning) {
        // Called from an event loop run inside a tick: the table is being
        // walked, so the scan waits for the tick to end.
        m_windowScanDeferred = true;
        return;
    }
    if (throttled(m_lastAppWindowsMs, "getRunningProcessesWindows"))
        return;
    m_lastAppWindowsMs = SteadyClock::now();
    QElapsedTimer elapsed;
    elapsed.start();

    const QList<int> ids = m_desktop->windowIdList();
    m_desktop->prefetchProcessIds(ids);
    QSet<QString> runningWindowProcesses;
    for (const int windowId : ids) {
        const int processId = m_desktop->getWindowProcessId(windowId);
        const QString processName = m_desktop->getProcessName(processId);
        if (m_state.ignoredProcesses.contains(processName))
            continue;
        runningWindowProcesses.insert(processName);
        const auto known = m_state.appWindows.find(windowId);
        if (known != m_state.appWindows.end()) {
            // (No pid reads as -1 here and as 0 from the window in front.)
            if (known->processID == processId || (known->processID <= 0 && processId <= 0))
                continue; // a known record is refreshed by the tick, not here
            // The X server gives a closed window's id to a later window: one
            // of another process is another window, read afresh.
            qCInfo(lcWatcher) << "Window id" << windowId << "now belongs to process" << processId << "not"
                              << known->processID << known->processName << known->title;
            handOverTime(*known, QStringLiteral("app window closed"));
            m_addonPageOpened.remove(windowId);
            m_state.shownBrowserWindows.remove(windowId);
            m_state.appWindows.erase(known);
        }
        // The remaining queries cost more, so they are made for new windows only.
        const QString processPath = m_desktop->getProcessPath(processId);
        const QString appName = m_desktop->getAppNameTemporary(windowId);
        const QString windowClass = m_desktop->getWindowClass(windowId);
        const QString title = m_desktop->getWindowTitle(windowId);
        qCInfo(lcWatcher) << "New running app window found." << processName << title << windowId;
        WindowInfoData r;
        r.sessionStart = UtilsFunctions::instance()->getCurrentDateTimeUtc();
        r.windowID = windowId;
        r.processID = processId;
        r.windowClass = windowClass;
        r.title = title;
        r.processName = processName;
        r.appName = appName;
        r.processPath = processPath;
        r.processType = WindowClassification::getProcessType(processName, appName, windowClass, title);
        r.isLocation = WindowClassification::isLocation(r);
        m_state.appWindows.insert(windowId, r);
    }
    m_desktop->dropPrefetched();

    // At most one record whose program has ended leaves per call.
    for (auto it = m_state.appWindows.begin(); it != m_state.appWindows.end(); ++it) {
        WindowInfoData &r = it.value();
        if (r.windowID == m_state.activeWindowInfo.windowID || runningWindowProcesses.contains(r.processName))
            continue;
        qCInfo(lcWatcher) << "App process CLOSED:" << r.processName << r.title;
        // Saved whether shown or minimised: a minimised window still holds
        // the seconds it gathered before.
        m_activity->saveActivity(r, true, true, true, QStringLiteral("app process closed"));
        m_addonPageOpened.remove(it.key());
        m_state.appWindows.erase(it);
        break;
    }
    qCInfo(lcWatcher) << "void WindowControllerMain::getRunningProcessesWindows()"
                      << "Elapsed time:" << elapsed.elapsed() << "ms";
}

QList<WindowInfoData> Watcher::getOpenWindows() const
{
    return QList<WindowInfoData>(m_state.appWindows.cbegin(), m_state.appWindows.cend());
}
