#include "model/schedule/PlanScheduleHandler.h"

#include "model/ModelQml.h"
#include "model/QmlEnumHolder.h"
#include "platform/base/PropertyAssign.h"
#include "platform/base/UtilsFunctions.h"


Q_LOGGING_CATEGORY(lcPlanScheduleHandler, "zelmora.model.schedule.planschedulehandler")

// The schedule as a model: its days, copies, presets, selection and
// properties. Its timing is in PlanScheduleHandlerTiming.cpp, its stored forms
// in PlanScheduleHandlerStrings.cpp.

namespace {
constexpr int kDefaultDays = 30;
} // namespace

// ---------------------------------------------------------------- DayScheduleItem

DayScheduleItem::DayScheduleItem(QObject *parent)
    : QObject(parent)
    , m_timeline(new TimeLine(this))
{
}

DayScheduleItem::~DayScheduleItem()
{
    // A copied time line belongs to the schedule as QObject parent but lives only as long as this day.
    if (m_timeline && m_timeline->parent() != this)
        delete m_timeline.data();
}

void DayScheduleItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged(m_selected);
}

void DayScheduleItem::setTimeline(TimeLine *timeline)
{
    if (!timeline || timeline == m_timeline)
        return;
    TimeLine *old = m_timeline;
    m_timeline = timeline;
    emit timelineChanged(timeline);
    if (old)
        old->deleteLater();
}

// ---------------------------------------------------------------- PlanScheduleHandler

PlanScheduleHandler::PlanScheduleHandler(QObject *parent)
    : QObject(parent)
    , m_weeklyTimeLines(new WeeklyList(this))
    , m_daySequence(new DayList(this))
{
    for (int i = 0; i < kWeekDays; ++i)
        m_weeklyTimeLines->append(new TimeLine(this));
    UtilsFunctions *uf = UtilsFunctions::instance();
    setScheduleEndDate(uf->getCurrentDateTimeLocal());
    setPlanStartedDateTimeUtc(uf->getCurrentDateTimeUtc());
    m_daySequenceDaysCount = kDefaultDays;
    for (int i = 0; i < kDefaultDays; ++i)
        m_daySequence->append(new DayScheduleItem);
    initConnections();
}

PlanScheduleHandler::PlanScheduleHandler(const PlanScheduleHandler *other, QObject *parent)
    : QObject(parent)
    , m_weeklyTimeLines(new WeeklyList(this))
    , m_daySequence(new DayList(this))
{
    if (other) {
        setStyle(other->style());
        setQuickTimeTotal(other->quickTimeTotal() < 1 ? 300 : other->quickTimeTotal());
        m_quickTimeOwn = other->quickTimeOwn();
        setAutoEnable(other->autoEnable());
        setQuickPrompt(other->quickPrompt());
        setQuickReshow(other->quickReshow());
        setCountdownWhenOff(other->countdownWhenOff());
        setQuickDelayEnabled(other->quickDelayEnabled());
        setQuickDelayTime(other->quickDelayTime());
        setQuickDelayLeft(other->quickDelayLeft());
        setQuickBreakEnabled(other->quickBreakEnabled());
        setQuickBreakTime(other->quickBreakTime());
        setQuickBreakLeft(other->quickBreakLeft());
        setScheduleEndDateEnabled(other->scheduleEndDateEnabled());
        setScheduleEndDate(other->scheduleEndDate());
        setPlanStartedDateTimeUtc(other->planStartedDateTimeUtc());
        for (const TimeLine *tl : other->m_weeklyTimeLines->items())
            m_weeklyTimeLines->append(new TimeLine(tl, this));
        setPomodoroCount(other->pomodoroCount());
        setPomodoroLongBreakEvery(other->pomodoroLongBreakEvery());
        setPomodoroDuration(other->pomodoroDuration());
        setPomodoroShortBreak(other->pomodoroShortBreak());
        setPomodoroLongBreak(other->pomodoroLongBreak());
        setPomodoroBreakScreen(other->pomodoroBreakScreen());
        setPomodoroWaitForUser(other->pomodoroWaitForUser());
        setScheduledStart(other->scheduledStart());
        setScheduledStartDays(other->scheduledStartDays());
        setScheduledStartTime(other->scheduledStartTime());
        setActiveProtectionRunUpMins(other->activeProtectionRunUpMins());
        m_daySequenceDaysCount = int(other->m_daySequence->items().size());
        for (const DayScheduleItem *day : other->m_daySequence->items()) {
            auto *item = new DayScheduleItem(this);
            item->setTimeline(new TimeLine(day->timeline(), this));
            item->setSelected(day->selected());
            m_daySequence->append(item);
        }
    }
    initConnections();
    if (other) {
        const bool wasBlocked = blockSignals(true);
        setQuickTimeLeft(other->quickTimeLeft());
        setPomodoroCurrentTime(other->pomodoroCurrentTime());
        setPomodoroRemainingStepTime(other->pomodoroRemainingStepTime());
        setPomodoroTotalTime(other->pomodoroTotalTime());
        setPomodoroShortBreaks(other->pomodoroShortBreaks());
        setPomodoroLongBreaks(other->pomodoroLongBreaks());
        blockSignals(wasBlocked);
    }
}

void PlanScheduleHandler::registerQml()
{
    registerQmlEnumHolder(scheduleStyle::staticMetaObject, ModelQml::planScheduleEnumsUri, "scheduleStyle");
    registerQmlEnumHolder(pomodoroState::staticMetaObject, ModelQml::planScheduleEnumsUri, "pomodoroState");
}

void PlanScheduleHandler::initConnections()
{
    using P = PlanScheduleHandler;
    connect(this, &P::quickTimeTotalChanged, this, &P::changed);
    connect(this, &P::quickReshowChanged, this, &P::changed);
    connect(this, &P::quickPromptChanged, this, &P::changed);
    connect(this, &P::countdownWhenOffChanged, this, &P::changed);
    connect(this, &P::quickDelayEnabledChanged, this, &P::changed);
    connect(this, &P::quickDelayTimeChanged, this, &P::changed);
    connect(this, &P::quickBreakEnabledChanged, this, &P::changed);
    connect(this, &P::quickBreakTimeChanged, this, &P::changed);
    connect(this, &P::autoEnableChanged, this, &P::changed);
    connect(this, &P::scheduleEndDateEnabledChanged, this, &P::changed);
    connect(this, &P::scheduleEndDateChanged, this, &P::changed);
    connect(this, &P::planStartedDateTimeUtcChanged, this, &P::changed);
    connect(this, &P::pomodoroBreakScreenChanged, this, &P::changed);
    connect(this, &P::pomodoroWaitForUserChanged, this, &P::changed);
    connect(this, &P::scheduledStartChanged, this, &P::changed);
    connect(this, &P::weeklyTimeLinesChanged, this, &P::changed);
    connect(this, &P::styleChanged, this, &P::changed);
    connect(this, &P::activeProtectionRunUpMinsChanged, this, &P::changed);

    const int selectedRole = m_daySequence->roleForName(QByteArrayLiteral("selected"));
    connect(m_daySequence, &QAbstractItemModel::dataChanged, this,
            [this, selectedRole](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.contains(selectedRole))
                    updateActiveSelection();
            });
    connect(m_daySequence, &QAbstractItemModel::dataChanged, this, &P::daySequenceChanged);
    connect(m_daySequence, &QQmlObjectListModelBase::countChanged, this,
            [this]() {
                m_daySequenceDaysCount = m_daySequence->count();
                // A selected day that leaves the list takes its selection with it.
                if (m_daySequenceActiveSelection)
                    updateActiveSelection();
            });
    connect(this, &P::quickTimeTotalChanged, this, [this](int total) { setQuickTimeLeft(total); });
    connect(this, &P::pomodoroDurationChanged, this, [this]() { setPomodoroCurrentTime(0); });
    // The stamp is UTC whatever zone the writer used: keep its clock reading, label it UTC.
    connect(this, &P::planStartedDateTimeUtcChanged, this, [this]() { m_planStartedDateTimeUtc.setTimeSpec(Qt::UTC); });
}

void PlanScheduleHandler::updateActiveSelection()
{
    bool any = false;
    for (const DayScheduleItem *day : m_daySequence->items()) {
        if (day->selected()) {
            any = true;
            break;
        }
    }
    setDaySequenceActiveSelection(any);
}

void PlanScheduleHandler::updateFrom(const PlanScheduleHandler *other, bool preserveCounters)
{
    if (!other || other == this)
        return;
    const bool wasBlocked = blockSignals(true);
    setStyle(other->style());
    setQuickTimeTotal(other->quickTimeTotal());
    m_quickTimeOwn = other->quickTimeOwn();
    setQuickBreakTime(other->quickBreakTime());
    setQuickPrompt(other->quickPrompt());
    setQuickReshow(other->quickReshow());
    setQuickDelayEnabled(other->quickDelayEnabled());
    setQuickDelayTime(other->quickDelayTime());
    setQuickBreakEnabled(other->quickBreakEnabled());
    setPomodoroCount(other->pomodoroCount());
    setPomodoroLongBreakEvery(other->pomodoroLongBreakEvery());
    setPomodoroDuration(other->pomodoroDuration());
    setPomodoroShortBreak(other->pomodoroShortBreak());
    setPomodoroLongBreak(other->pomodoroLongBreak());
    setPomodoroBreakScreen(other->pomodoroBreakScreen());
    setPomodoroWaitForUser(other->pomodoroWaitForUser());
    setScheduledStart(other->scheduledStart());
    setScheduledStartDays(other->scheduledStartDays());
    setScheduledStartTime(other->scheduledStartTime());
    setAutoEnable(other->autoEnable());
    setCountdownWhenOff(other->countdownWhenOff());
    setActiveProtectionRunUpMins(other->activeProtectionRunUpMins());
    setScheduleEndDateEnabled(other->scheduleEndDateEnabled());
    setScheduleEndDate(other->scheduleEndDate());
    setPlanStartedDateTimeUtc(other->planStartedDateTimeUtc());
    if (!preserveCounters) {
        setQuickTimeLeft(other->quickTimeLeft());
        setQuickBreakLeft(other->quickBreakLeft());
        setQuickDelayLeft(other->quickDelayLeft());
        setPomodoroTotalTime(other->pomodoroTotalTime());
        setPomodoroShortBreaks(other->pomodoroShortBreaks());
        setPomodoroLongBreaks(other->pomodoroLongBreaks());
        setPomodoroCurrentTime(other->pomodoroCurrentTime());
        setPomodoroRemainingStepTime(other->pomodoroRemainingStepTime());
    }
    m_weeklyTimeLines->clear();
    for (const TimeLine *tl : other->m_weeklyTimeLines->items())
        m_weeklyTimeLines->append(new TimeLine(tl, this));
    m_daySequence->clear();
    for (const DayScheduleItem *day : other->m_daySequence->items()) {
        auto *item = new DayScheduleItem(this);
        item->setTimeline(new TimeLine(day->timeline(), this));
        item->setSelected(day->selected());
        m_daySequence->append(item);
    }
    setDaySequenceStartDate(other->daySequenceStartDate());
    setDaySequenceActiveSelection(other->daySequenceActiveSelection());
    m_daySequenceDaysCount = other->m_daySequenceDaysCount;
    blockSignals(wasBlocked);
    emit changed();
    emit weeklyTimeLinesChanged();
    emit daySequenceChanged();
}

void PlanScheduleHandler::updateDaySequenceCount(int days)
{
    const int n = int(m_daySequence->items().size());
    if (days > n) {
        QList<DayScheduleItem *> added;
        added.reserve(days - n);
        for (int i = n; i < days; ++i)
            added.append(new DayScheduleItem(this));
        m_daySequence->append(added);
    } else if (days < n) {
        for (int i = n - 1; i >= qMax(days, 0); --i)
            m_daySequence->remove(i);
    }
}

// ---------------------------------------------------------------- presets and selection

void PlanScheduleHandler::cleanTimeIntervals()
{
    for (TimeLine *tl : m_weeklyTimeLines->items())
        tl->removeIntervals();
}

void PlanScheduleHandler::setNonStopPreset()
{
    for (TimeLine *tl : m_weeklyTimeLines->items()) {
        tl->removeIntervals();
        tl->createInterval(0, 86400);
    }
}

void PlanScheduleHandler::setOfficeHoursPreset()
{
    cleanTimeIntervals();
    for (int d = 1; d <= 5; ++d) {
        if (TimeLine *tl = weeklyTimeLine(d))
            tl->createInterval(32401, 61201);
    }
}

void PlanScheduleHandler::setWeekdaysPreset()
{
    cleanTimeIntervals();
    for (int d = 1; d <= 5; ++d) {
        if (TimeLine *tl = weeklyTimeLine(d))
            tl->createInterval(0, 86400);
    }
}

void PlanScheduleHandler::setWeekendPreset()
{
    cleanTimeIntervals();
    for (int d : {0, 6}) {
        if (TimeLine *tl = weeklyTimeLine(d))
            tl->createInterval(0, 86400);
    }
}

void PlanScheduleHandler::selectAll()
{
    for (DayScheduleItem *day : m_daySequence->items())
        day->setSelected(true);
}

void PlanScheduleHandler::unselectAll()
{
    for (DayScheduleItem *day : m_daySequence->items())
        day->setSelected(false);
}

void PlanScheduleHandler::invertSelection()
{
    for (DayScheduleItem *day : m_daySequence->items())
        day->setSelected(!day->selected());
}

void PlanScheduleHandler::selectOddDaySequence()
{
    const QList<DayScheduleItem *> &days = m_daySequence->items();
    for (int p = 0; p < days.size(); ++p)
        days.at(p)->setSelected(p % 2 == 0);
}

void PlanScheduleHandler::selectEvenDaySequence()
{
    const QList<DayScheduleItem *> &days = m_daySequence->items();
    for (int p = 0; p < days.size(); ++p)
        days.at(p)->setSelected(p % 2 == 1);
}

void PlanScheduleHandler::selectNonEmpty()
{
    for (DayScheduleItem *day : m_daySequence->items())
        day->setSelected(day->timeline()->intervalCount() > 0);
}

void PlanScheduleHandler::selectCustomDaySequence(int activeDays, int skipDays)
{
    int a = activeDays;
    int s = skipDays;
    for (DayScheduleItem *day : m_daySequence->items()) {
        if (a > 0) {
            day->setSelected(true);
            --a;
        } else if (a == 0 && s > 0) {
            day->setSelected(false);
            --s;
        }
        if (s == 0) {
            a = activeDays;
            s = skipDays;
        }
    }
}

void PlanScheduleHandler::cleanDaySequenceIntervals()
{
    for (DayScheduleItem *day : m_daySequence->items()) {
        day->setSelected(false);
        day->timeline()->removeIntervals();
    }
}

// ---------------------------------------------------------------- properties

void PlanScheduleHandler::setStyle(scheduleStyle::Type value) { assignProperty(this, m_style, value, &PlanScheduleHandler::styleChanged); }
void PlanScheduleHandler::setQuickTimeTotal(int value) { assignProperty(this, m_quickTimeTotal, value, &PlanScheduleHandler::quickTimeTotalChanged); }

void PlanScheduleHandler::setQuickTimeForRun(int seconds)
{
    if (m_quickTimeOwn <= 0)
        m_quickTimeOwn = m_quickTimeTotal;
    setQuickTimeTotal(seconds);
}

void PlanScheduleHandler::endRunTime()
{
    if (m_quickTimeOwn <= 0)
        return;
    const int own = m_quickTimeOwn;
    m_quickTimeOwn = 0;
    setQuickTimeTotal(own);
}
void PlanScheduleHandler::setQuickTimeLeft(int value) { assignProperty(this, m_quickTimeLeft, value, &PlanScheduleHandler::quickTimeLeftChanged); }
void PlanScheduleHandler::setPomodoroCount(int value) { assignProperty(this, m_pomodoroCount, value, &PlanScheduleHandler::pomodoroCountChanged); }
void PlanScheduleHandler::setPomodoroLongBreakEvery(int value) { assignProperty(this, m_pomodoroLongBreakEvery, value, &PlanScheduleHandler::pomodoroLongBreakEveryChanged); }
void PlanScheduleHandler::setPomodoroTotalTime(int value) { assignProperty(this, m_pomodoroTotalTime, value, &PlanScheduleHandler::pomodoroTotalTimeChanged); }
void PlanScheduleHandler::setPomodoroDuration(int value) { assignProperty(this, m_pomodoroDuration, value, &PlanScheduleHandler::pomodoroDurationChanged); }
void PlanScheduleHandler::setPomodoroShortBreak(int value) { assignProperty(this, m_pomodoroShortBreak, value, &PlanScheduleHandler::pomodoroShortBreakChanged); }
void PlanScheduleHandler::setPomodoroLongBreak(int value) { assignProperty(this, m_pomodoroLongBreak, value, &PlanScheduleHandler::pomodoroLongBreakChanged); }
void PlanScheduleHandler::setPomodoroShortBreaks(int value) { assignProperty(this, m_pomodoroShortBreaks, value, &PlanScheduleHandler::pomodoroShortBreaksChanged); }
void PlanScheduleHandler::setPomodoroLongBreaks(int value) { assignProperty(this, m_pomodoroLongBreaks, value, &PlanScheduleHandler::pomodoroLongBreaksChanged); }
void PlanScheduleHandler::setPomodoroCurrentTime(int value) { assignProperty(this, m_pomodoroCurrentTime, value, &PlanScheduleHandler::pomodoroCurrentTimeChanged); }
void PlanScheduleHandler::setPomodoroRemainingStepTime(int value) { assignProperty(this, m_pomodoroRemainingStepTime, value, &PlanScheduleHandler::pomodoroRemainingStepTimeChanged); }
void PlanScheduleHandler::setPomodoroBreakScreen(bool value) { assignProperty(this, m_pomodoroBreakScreen, value, &PlanScheduleHandler::pomodoroBreakScreenChanged); }
void PlanScheduleHandler::setPomodoroWaitForUser(bool value) { assignProperty(this, m_pomodoroWaitForUser, value, &PlanScheduleHandler::pomodoroWaitForUserChanged); }
void PlanScheduleHandler::setScheduledStart(bool value) { assignProperty(this, m_scheduledStart, value, &PlanScheduleHandler::scheduledStartChanged); }
void PlanScheduleHandler::setScheduledStartDays(int value) { assignProperty(this, m_scheduledStartDays, value, &PlanScheduleHandler::scheduledStartDaysChanged); }
void PlanScheduleHandler::setScheduledStartTime(int value) { assignProperty(this, m_scheduledStartTime, value, &PlanScheduleHandler::scheduledStartTimeChanged); }
void PlanScheduleHandler::setAutoEnable(bool value) { assignProperty(this, m_autoEnable, value, &PlanScheduleHandler::autoEnableChanged); }
void PlanScheduleHandler::setQuickPrompt(bool value) { assignProperty(this, m_quickPrompt, value, &PlanScheduleHandler::quickPromptChanged); }
void PlanScheduleHandler::setQuickReshow(bool value) { assignProperty(this, m_quickReshow, value, &PlanScheduleHandler::quickReshowChanged); }
void PlanScheduleHandler::setDailyTimeLine(TimeLine *value) { assignProperty(this, m_dailyTimeLine, value, &PlanScheduleHandler::dailyTimeLineChanged); }
void PlanScheduleHandler::setDailyWorkingUntilEnabled(bool value) { assignProperty(this, m_dailyWorkingUntilEnabled, value, &PlanScheduleHandler::dailyWorkingUntilEnabledChanged); }
void PlanScheduleHandler::setDailyWorkingUntilDate(const QDateTime &value) { assignProperty(this, m_dailyWorkingUntilDate, value, &PlanScheduleHandler::dailyWorkingUntilDateChanged); }
void PlanScheduleHandler::setDaySequenceStartDate(const QDate &value) { assignProperty(this, m_daySequenceStartDate, value, &PlanScheduleHandler::daySequenceStartDateChanged); }
void PlanScheduleHandler::setDaySequenceActiveSelection(bool value) { assignProperty(this, m_daySequenceActiveSelection, value, &PlanScheduleHandler::daySequenceActiveSelectionChanged); }
void PlanScheduleHandler::setActiveProtectionRunUpMins(int value) { assignProperty(this, m_activeProtectionRunUpMins, value, &PlanScheduleHandler::activeProtectionRunUpMinsChanged); }
void PlanScheduleHandler::setCountdownWhenOff(bool value) { assignProperty(this, m_countdownWhenOff, value, &PlanScheduleHandler::countdownWhenOffChanged); }
void PlanScheduleHandler::setQuickDelayEnabled(bool value) { assignProperty(this, m_quickDelayEnabled, value, &PlanScheduleHandler::quickDelayEnabledChanged); }
void PlanScheduleHandler::setQuickDelayTime(int value) { assignProperty(this, m_quickDelayTime, value, &PlanScheduleHandler::quickDelayTimeChanged); }
void PlanScheduleHandler::setQuickDelayLeft(int value) { assignProperty(this, m_quickDelayLeft, value, &PlanScheduleHandler::quickDelayLeftChanged); }
void PlanScheduleHandler::setQuickBreakEnabled(bool value) { assignProperty(this, m_quickBreakEnabled, value, &PlanScheduleHandler::quickBreakEnabledChanged); }
void PlanScheduleHandler::setQuickBreakTime(int value) { assignProperty(this, m_quickBreakTime, value, &PlanScheduleHandler::quickBreakTimeChanged); }
void PlanScheduleHandler::setQuickBreakLeft(int value) { assignProperty(this, m_quickBreakLeft, value, &PlanScheduleHandler::quickBreakLeftChanged); }
void PlanScheduleHandler::setScheduleEndDateEnabled(bool value) { assignProperty(this, m_scheduleEndDateEnabled, value, &PlanScheduleHandler::scheduleEndDateEnabledChanged); }
void PlanScheduleHandler::setScheduleEndDate(const QDateTime &value) { assignProperty(this, m_scheduleEndDate, value, &PlanScheduleHandler::scheduleEndDateChanged); }
void PlanScheduleHandler::setPlanStartedDateTimeUtc(const QDateTime &value) { assignProperty(this, m_planStartedDateTimeUtc, value, &PlanScheduleHandler::planStartedDateTimeUtcChanged); }
