#include "engine/duties/PlanDuties.h"

#include "engine/PlanEngine.h"
#include "engine/breaks/BreakScreens.h"
#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/clock/TrustedClock.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/SettingRead.h"

Q_LOGGING_CATEGORY(lcDuties, "zelmora.engine.duties.planduties")

namespace {
DutySettings g_noSettings;
EnginePlans g_noPlans;
EngineEvents g_noEvents;
WatcherNotices g_noNotices;
EngineActions g_realActions;
DutyAddon g_noAddon;
DutyTimerWindows g_noTimerWindows;
DutyCloud g_noCloud;
DutyStatistics g_noStatistics;
} // namespace

PlanDuties::PlanDuties(PlanEngine &engine, Watcher &watcher, BreakScreens &breaks, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_watcher(watcher)
    , m_breaks(breaks)
    , m_settings(&g_noSettings)
    , m_plans(&g_noPlans)
    , m_events(&g_noEvents)
    , m_notices(&g_noNotices)
    , m_actions(&g_realActions)
    , m_addon(&g_noAddon)
    , m_timerWindows(&g_noTimerWindows)
    , m_cloud(&g_noCloud)
    , m_statistics(&g_noStatistics)
{
    m_lastPlanEnabled = m_engine.planEnabled();
}

PlanDuties::~PlanDuties() = default;

void PlanDuties::setSettings(DutySettings *settings) { m_settings = settings ? settings : &g_noSettings; }
void PlanDuties::setPlans(EnginePlans *plans) { m_plans = plans ? plans : &g_noPlans; }
void PlanDuties::setEvents(EngineEvents *events) { m_events = events ? events : &g_noEvents; }
void PlanDuties::setNotices(WatcherNotices *notices) { m_notices = notices ? notices : &g_noNotices; }
void PlanDuties::setActions(EngineActions *actions) { m_actions = actions ? actions : &g_realActions; }
void PlanDuties::setAddon(DutyAddon *addon) { m_addon = addon ? addon : &g_noAddon; }
void PlanDuties::setTimerWindows(DutyTimerWindows *timerWindows)
{
    m_timerWindows = timerWindows ? timerWindows : &g_noTimerWindows;
}
void PlanDuties::setCloud(DutyCloud *cloud) { m_cloud = cloud ? cloud : &g_noCloud; }
void PlanDuties::setStatistics(DutyStatistics *statistics) { m_statistics = statistics ? statistics : &g_noStatistics; }
void PlanDuties::setTrustedClock(TrustedClock *clock) { m_trustedClock = clock; }
void PlanDuties::setSyncSettings(QSettings *sync)
{
    m_sync = sync;
    m_clockKey.close();
}

void PlanDuties::tickStarted()
{
    m_strongestSkip = nullptr;
    m_strongestPause = nullptr;
    m_abortedBefore.clear();
    m_breaks.syncEngineState();
    // A stopped plan's row shows nothing finer than minutes.
    const qint64 minute = UtilsFunctions::instance()->getCurrentDateTimeUtc().toSecsSinceEpoch() / 60;
    m_minuteTurned = minute != m_tickMinute;
    m_tickMinute = minute;
}

void PlanDuties::beforeStatusUpdate(Plan *plan)
{
    if (plan->planBreakAborted())
        m_abortedBefore.insert(plan);
}

void PlanDuties::clockTimerCheck()
{
    if (m_trustedClock)
        m_trustedClock->clockTimerCheck();
}

void PlanDuties::getRunningProcessesWindows()
{
    m_watcher.getRunningProcessesWindows();
}

// ---- Scheduled start of a stopped plan ----

void PlanDuties::stoppedPlan(Plan *plan, int index)
{
    Q_UNUSED(index)
    if (m_minuteTurned)
        emit plan->ticked();
    if (ownsBreak(plan)) {
        plan->setPlanBreakAborted(false);
        qCInfo(lcDuties) << "Hide plan break window - plan is stopped" << plan->name();
        m_breaks.hideBreakWindow();
    }
    scheduledStart(plan);
}

void PlanDuties::scheduledStart(Plan *plan)
{
    PlanScheduleHandler *schedule = plan->schedule();
    UtilsFunctions *clock = UtilsFunctions::instance();
    const scheduleStyle::Type style = schedule->style();

    if (style == scheduleStyle::Weekly && schedule->autoEnable()) {
        const QDate changed = plan->statusChangeDate();
        if (changed.isValid() && changed != clock->getTodayWithOffset()) {
            qCInfo(lcDuties) << "Auto starting plan:" << plan->name() << "Last status change date:"
                             << changed.toString(QStringLiteral("yyyy.MM.dd"));
            plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        }
        return;
    }
    if (style == scheduleStyle::DaySequence) {
        schedule->reset();
        return;
    }
    if ((style != scheduleStyle::Pomodoro && style != scheduleStyle::Quick) || !schedule->scheduledStart())
        return;
    if (clock->getCurrentHour() * 60 + clock->getCurrentMinute() != schedule->scheduledStartTime()
        || clock->getCurrentSecond() > 3)
        return;
    const int dayIndex = clock->getDayIndex();
    const int days = schedule->scheduledStartDays();
    if (!(days & (1 << dayIndex)))
        return;

    QList<bool> flags;
    for (int d = 0; d < 7; ++d)
        flags << bool(days & (1 << d));
    if (style == scheduleStyle::Pomodoro) {
        qCInfo(lcDuties) << "Pomodoro current day index is:" << dayIndex << "Pomodoro days enabled" << flags;
        plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        qCInfo(lcDuties) << "Plan" << plan->name() << "started by Pomodoro schedule";
        return;
    }
    qCInfo(lcDuties) << "Quick scheduled start current day index is:" << dayIndex << "Quick scheduled start days enabled"
                     << flags;
    if (schedule->quickDelayEnabled()) {
        plan->updatePlanStatus(PlanStatusEnum::Standby, false, QString());
        qCInfo(lcDuties) << "Plan" << plan->name() << "started by Quick schedule (with delay)";
    } else {
        plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        qCInfo(lcDuties) << "Plan" << plan->name() << "started by Quick schedule";
    }
}

// ---- Duties after the loop ----

void PlanDuties::afterLoop(int enabledCount, int activeCount, bool forcedShorts, bool forcedReels)
{
    Q_UNUSED(enabledCount)
    Q_UNUSED(activeCount)
    UtilsFunctions *clock = UtilsFunctions::instance();
    const int s = clock->getCurrentSecond();

    // The engine has stored the counts and both flags; what follows needs the picture.
    orphanedBreakScreen();
    m_breaks.syncEngineState();

    const bool enabled = m_engine.planEnabled();
    if (m_lastPlanEnabled && !enabled)
        m_cloud->activateDelayedPartners();
    m_lastPlanEnabled = enabled;

    if (s % 5 == 0 && (forcedShorts != m_forcedShortsSent || forcedReels != m_forcedReelsSent)) {
        m_forcedShortsSent = forcedShorts;
        m_forcedReelsSent = forcedReels;
        m_addon->enforceDistractionBlocking(forcedShorts, forcedReels);
    }

    if (enabled)
        sweepEnabled();
    if (m_engine.planActive())
        sweepActive();

    writeClockKeys(s);

    QList<Plan *> plans;
    const int n = m_plans->count();
    plans.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (Plan *plan = m_plans->at(i))
            plans.append(plan);
    }
    m_timerWindows->updateTimerWindows(plans, readSetting(m_store, &ControllerSettings::selectiveShowTimers));
}

void PlanDuties::orphanedBreakScreen()
{
    const QString id = m_breaks.planBreakId();
    if (m_breaks.planBreakHidden() || id.isEmpty())
        return;
    const int n = m_plans->count();
    for (int i = 0; i < n; ++i) {
        const Plan *plan = m_plans->at(i);
        if (!plan || plan->uuid() != id)
            continue;
        const PlanStatusEnum::Type status = plan->planStatus();
        if (status == PlanStatusEnum::Active || status == PlanStatusEnum::Standby || status == PlanStatusEnum::Break)
            return;
        // A pomodoro break that waits for the user keeps its screen.
        if (status == PlanStatusEnum::Idle && m_breaks.planBreakPomodoroIdle())
            return;
    }
    qCWarning(lcDuties) << "Break screen orphaned - no active plan with ID" << id << "found. Dismissing.";
    m_breaks.hideBreakWindow();
}

namespace {
// Sets a key only when its value differs, so that an unchanged file is not rewritten.
void setChanged(QSettings &file, const QString &key, const QVariant &value)
{
    if (!file.contains(key) || file.value(key).toString() != value.toString())
        file.setValue(key, value);
}

} // namespace

void PlanDuties::storeClock()
{
    if (!readSetting(m_store, &ControllerSettings::internalClock) || !m_sync)
        return;
    const QString key = QStringLiteral("ClockDateTimeUtc");
    const QString now = UtilsFunctions::instance()->getCurrentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss"));
    if (m_clockKey.write(m_sync->fileName(), now.toLatin1()))
        return;
    // Not there yet, or in another form: written whole once, in place from then on.
    m_sync->setValue(key, now);
    m_sync->sync();
}

void PlanDuties::writeClockKeys(int second)
{
    if (!readSetting(m_store, &ControllerSettings::internalClock) || !m_sync)
        return;
    // The instant every second, so that a restart resumes from the last one.
    storeClock();
    if (m_clockZonePending || second == 0) {
        m_clockZonePending = false;
        UtilsFunctions *clock = UtilsFunctions::instance();
        setChanged(*m_sync, QStringLiteral("TimeZone"), clock->getCurrentTimeZone());
        setChanged(*m_sync, QStringLiteral("OffsetFromUtc"), clock->getOffsetFromUtc());
    }
}

void PlanDuties::screenTimeAlert()
{
    if (!readSetting(m_store, &ControllerSettings::screenTimeAlertEnabled))
        return;
    const QDate today = UtilsFunctions::instance()->getTodayWithOffset();
    if (today == m_screenTimeAlertDay)
        return;
    const qint64 focused = m_statistics->getTodayFocusedSeconds();
    const bool weekend = today.dayOfWeek() >= Qt::Saturday;
    const qint64 limit = qint64(weekend ? readSetting(m_store, &ControllerSettings::screenTimeAlertWeekendHours)
                                        : readSetting(m_store, &ControllerSettings::screenTimeAlertWeekdayHours)) * 3600;
    if (focused < limit || (focused - limit) % 300 > 59)
        return;
    const qint64 hours = focused / 3600;
    const qint64 minutes = (focused % 3600) / 60;
    qCInfo(lcDuties).nospace() << "[ScreenTimeAlert] Firing notification: " << hours << "h " << minutes << "m";
    m_notices->notify(true, tr("Screen Time Alert"), tr("You've been at the screen for %1h %2m today.").arg(hours).arg(minutes),
                      QStringLiteral("notify.wav"), 20000, QStringLiteral("screenTimeAlert"));
    m_screenTimeAlertDay = today;
}
