#include "model/schedule/PlanScheduleHandler.h"

#include "platform/base/UtilsFunctions.h"
#include "store/base/Separators.h"

#include <QJsonValue>
#include <QtQml/qqml.h>

#include <cmath>

Q_LOGGING_CATEGORY(lcPlanScheduleHandler, "Zelmora.Models.PlanScheduleHandler")

namespace {

constexpr int kWeekDays = 7;
constexpr int kDefaultDays = 30;

const char *const kStyleKeys[] = {"Undefined", "Quick", "Pomodoro", "Weekly", "DaySequence"};
const scheduleStyle::Type kStyleValues[] = {scheduleStyle::Undefined, scheduleStyle::Quick, scheduleStyle::Pomodoro,
                                            scheduleStyle::Weekly, scheduleStyle::DaySequence};

// The stored word of a style; empty for a value without a key.
QString styleKey(scheduleStyle::Type style)
{
    for (size_t i = 0; i < std::size(kStyleValues); ++i) {
        if (kStyleValues[i] == style)
            return QLatin1String(kStyleKeys[i]);
    }
    return QString();
}

// Case matters; anything else is Undefined.
scheduleStyle::Type styleFromKey(const QString &key)
{
    for (size_t i = 0; i < std::size(kStyleKeys); ++i) {
        if (key == QLatin1String(kStyleKeys[i]))
            return kStyleValues[i];
    }
    return scheduleStyle::Undefined;
}

// Decimal int; not a number, or beyond the int range, reads as 0.
int toNumber(const QString &text)
{
    return text.toInt();
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A whole JSON number inside the int range, else 0.
int jsonInt(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < double(INT_MIN) || d > double(INT_MAX))
        return 0;
    return int(d);
}

bool jsonBool(const QJsonObject &json, const QString &key, bool fallback)
{
    const QJsonValue v = json.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

QString dayListText(const QList<TimeLine *> &lines)
{
    QString out;
    for (const TimeLine *tl : lines) {
        out += tl->saveData();
        out += Separators::LVL_2;
    }
    return out;
}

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
    const char *uri = "Zelmora.Models.PlanScheduleHandler";
    const QString reason = QStringLiteral("Enum class can not be instantiated!");
    // Meta-object registrations: QML takes no type name in lower case.
    qmlRegisterUncreatableMetaObject(scheduleStyle::staticMetaObject, uri, 1, 0, "scheduleStyle", reason);
    qmlRegisterUncreatableMetaObject(pomodoroState::staticMetaObject, uri, 1, 0, "pomodoroState", reason);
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

// ---------------------------------------------------------------- timing

TimeLine *PlanScheduleHandler::weeklyTimeLine(int weekday) const
{
    return m_weeklyTimeLines->itemAt(weekday);
}

int PlanScheduleHandler::daySequenceDayIndex() const
{
    const qint64 days = m_planStartedDateTimeUtc.daysTo(UtilsFunctions::instance()->getCurrentDateTimeUtc());
    return int(qBound(qint64(INT_MIN), days, qint64(INT_MAX)));
}

// Today's line of the day sequence; none before the first day or after the last.
TimeLine *PlanScheduleHandler::currentDayTimeLine() const
{
    const DayScheduleItem *day = m_daySequence->itemAt(daySequenceDayIndex());
    return day ? day->timeline() : nullptr;
}

int PlanScheduleHandler::timeUntil() const
{
    const TimeLine *tl = nullptr;
    if (m_style == scheduleStyle::Weekly)
        tl = weeklyTimeLine(UtilsFunctions::instance()->getDayIndex(0));
    else if (m_style == scheduleStyle::DaySequence)
        tl = currentDayTimeLine();
    if (!tl)
        return 0;
    const int now = UtilsFunctions::instance()->getDayTime();
    return tl->nextIntervalStart(now) - now;
}

int PlanScheduleHandler::timeLeft() const
{
    switch (m_style) {
    case scheduleStyle::Quick:
        return m_quickTimeLeft;
    case scheduleStyle::Pomodoro:
        return m_pomodoroRemainingStepTime;
    case scheduleStyle::Weekly: {
        const UtilsFunctions *uf = UtilsFunctions::instance();
        const TimeLine *today = weeklyTimeLine(uf->getDayIndex(0));
        if (!today)
            return 0;
        const int now = uf->getDayTime();
        const int left = today->timeLeft(now);
        if (today->intervalEnd(now) == 86400) {
            // A run to midnight goes on into tomorrow's interval from 00:00.
            const TimeLine *tomorrow = weeklyTimeLine(uf->getDayIndex(1));
            if (tomorrow && tomorrow->nextIntervalStart(0) == 0)
                return left + tomorrow->timeLeft(0);
        }
        return left;
    }
    case scheduleStyle::DaySequence: {
        const TimeLine *tl = currentDayTimeLine();
        return tl ? tl->timeLeft(UtilsFunctions::instance()->getDayTime()) : 0;
    }
    default:
        return 0;
    }
}

bool PlanScheduleHandler::isInActiveProtectionRunUp() const
{
    if (m_activeProtectionRunUpMins <= 0)
        return false;
    const int t = timeUntil();
    if (t <= 0)
        return false;
    return qint64(m_activeProtectionRunUpMins) * 60 >= t;
}

void PlanScheduleHandler::setStartedNow()
{
    setQuickTimeLeft(m_quickTimeTotal);
    m_planStartedDateTimeUtc = UtilsFunctions::instance()->getCurrentDateTimeUtc();
}

void PlanScheduleHandler::reset()
{
    setQuickDelayLeft(m_quickDelayTime);
    setPomodoroCurrentTime(0);
    setStartedNow();
}

void PlanScheduleHandler::skipQuickDelay()
{
    setQuickDelayLeft(0);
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

// ---------------------------------------------------------------- stored forms

QString PlanScheduleHandler::scheduleStyleToString(const scheduleStyle::Type &value)
{
    switch (value) {
    case scheduleStyle::Undefined: return QStringLiteral("Undefined");
    case scheduleStyle::Quick: return QStringLiteral("Quick");
    case scheduleStyle::Pomodoro: return QStringLiteral("Pomodoro");
    case scheduleStyle::Weekly: return QStringLiteral("Weekly");
    case scheduleStyle::DaySequence: return QStringLiteral("DaySequence");
    }
    return QStringLiteral("Unknown");
}

QString PlanScheduleHandler::pomodoroStateToString(const pomodoroState::Type &value)
{
    switch (value) {
    case pomodoroState::Undefined: return QStringLiteral("Undefined");
    case pomodoroState::Active: return QStringLiteral("Active");
    case pomodoroState::Standby: return QStringLiteral("Standby");
    case pomodoroState::Idle: return QStringLiteral("Idle");
    case pomodoroState::Disabled: return QStringLiteral("Disabled");
    case pomodoroState::Expired: return QStringLiteral("Expired");
    }
    return QStringLiteral("Unknown");
}

QString PlanScheduleHandler::saveData() const
{
    QList<TimeLine *> dayLines;
    dayLines.reserve(m_daySequence->items().size());
    for (const DayScheduleItem *day : m_daySequence->items())
        dayLines.append(day->timeline());
    const QStringList fields = {
        styleKey(m_style),
        QString::number(m_quickTimeTotal),
        QString::number(m_quickTimeLeft),
        boolText(m_quickBreakEnabled),
        QString::number(m_quickBreakTime),
        QString::number(m_quickBreakLeft),
        dayListText(m_weeklyTimeLines->items()),
        boolText(m_scheduleEndDateEnabled),
        m_scheduleEndDate.toString(Qt::TextDate),
        QString::number(m_pomodoroCount),
        QString::number(m_pomodoroDuration),
        QString::number(m_pomodoroShortBreak),
        QString::number(m_pomodoroLongBreak),
        QString::number(m_pomodoroCurrentTime),
        boolText(m_quickReshow),
        boolText(m_autoEnable),
        boolText(m_quickPrompt),
        boolText(m_pomodoroBreakScreen),
        QStringLiteral("0"),
        boolText(m_pomodoroWaitForUser),
        boolText(m_scheduledStart),
        QString::number(m_scheduledStartDays),
        QString::number(m_scheduledStartTime),
        m_planStartedDateTimeUtc.toString(Qt::TextDate),
        boolText(m_quickDelayEnabled),
        QString::number(m_quickDelayTime),
        QString::number(m_quickDelayLeft),
        QString::number(m_daySequenceDaysCount),
        dayListText(dayLines),
        boolText(m_countdownWhenOff),
        QString::number(m_pomodoroLongBreakEvery),
        QString::number(m_activeProtectionRunUpMins),
    };
    return Separators::joinTerminated(fields, Separators::LVL_1);
}

void PlanScheduleHandler::readDayList(const QString &text)
{
    const QStringList pieces = Separators::split(text, Separators::LVL_2);
    m_daySequence->clear();
    for (int i = 0; i + 1 < pieces.size(); ++i) {
        auto *day = new DayScheduleItem(this);
        day->timeline()->loadData(pieces.at(i));
        m_daySequence->append(day);
    }
}

void PlanScheduleHandler::loadData(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = Separators::split(text, Separators::LVL_1);
    const int n = int(parts.size());
    qCDebug(lcPlanScheduleHandler) << "PlanScheduleHandler Load: +" << "count:" << n;
    if (n <= 11)
        return;
    const auto part = [&parts, n](int i) { return i >= 0 && i < n ? parts.at(i) : QString(); };
    const auto flag = [&part](int i) { return toNumber(part(i)) != 0; };

    m_style = part(0).isEmpty() ? scheduleStyle::Undefined : styleFromKey(part(0));
    m_quickTimeTotal = toNumber(part(1));
    m_quickTimeLeft = toNumber(part(2));
    m_quickBreakEnabled = part(3) == QLatin1String("1");
    m_quickBreakTime = toNumber(part(4));
    if (m_quickBreakTime == 0)
        m_quickBreakTime = 300;
    m_quickBreakLeft = toNumber(part(5));

    if (part(6).contains(Separators::LVL_2)) {
        const QStringList pieces = Separators::split(part(6), Separators::LVL_2);
        for (int i = 0; i < kWeekDays; ++i) {
            if (TimeLine *tl = weeklyTimeLine(i))
                tl->loadData(pieces.value(i));
        }
    }

    m_scheduleEndDateEnabled = part(7) == QLatin1String("1");
    m_scheduleEndDate = QDateTime::fromString(part(8), Qt::TextDate);
    m_pomodoroCount = toNumber(part(9));
    m_pomodoroDuration = qMax(60, toNumber(part(10)));
    m_pomodoroShortBreak = qMax(60, toNumber(part(11)));
    m_pomodoroLongBreak = qMax(60, toNumber(part(12)));

    if (n >= 16) {
        m_pomodoroCurrentTime = toNumber(part(13));
        m_quickReshow = flag(14);
    }
    m_autoEnable = n >= 17 ? flag(15) : false;
    m_quickPrompt = n >= 18 ? flag(16) : true;
    m_pomodoroBreakScreen = n >= 19 ? flag(17) : false;
    m_pomodoroWaitForUser = n >= 21 ? flag(19) : false;
    m_scheduledStart = n >= 22 ? flag(20) : false;
    m_scheduledStartDays = n >= 23 ? toNumber(part(21)) : 62;
    m_scheduledStartTime = n >= 24 ? toNumber(part(22)) : 540;
    QDateTime started;
    if (n >= 25)
        started = QDateTime::fromString(part(23), Qt::TextDate);
    m_planStartedDateTimeUtc = started.isValid() ? started : UtilsFunctions::instance()->getCurrentDateTimeUtc();

    int p;
    if (n <= 15)
        p = 14;
    else if (n <= 18)
        p = n;
    else if (n <= 20)
        p = 19;
    else if (n <= 24)
        p = n - 1;
    else
        p = 24;

    if (n >= 28) {
        m_quickDelayEnabled = part(p) == QLatin1String("1");
        m_quickDelayTime = toNumber(part(p + 1));
        if (m_quickDelayTime == 0)
            m_quickDelayTime = 300;
        m_quickDelayLeft = toNumber(part(p + 2));
        if (n >= 29) {
            m_daySequenceDaysCount = toNumber(part(p + 3));
            p += 4;
        } else {
            p += 3;
        }
    }

    if (part(p).contains(Separators::LVL_2))
        readDayList(part(p));

    if (n >= 31)
        m_countdownWhenOff = part(p + 1) != QLatin1String("0");
    if (n >= 32)
        m_pomodoroLongBreakEvery = toNumber(part(p + 2));
    if (n >= 33)
        m_activeProtectionRunUpMins = toNumber(part(p + 3));

    emit changed();
}

void PlanScheduleHandler::saveDataParseServer(QJsonObject &json) const
{
    QList<TimeLine *> dayLines;
    for (const DayScheduleItem *day : m_daySequence->items())
        dayLines.append(day->timeline());
    json.insert(QStringLiteral("scheduleType"), styleKey(m_style));
    json.insert(QStringLiteral("weeklyTimeLines"), dayListText(m_weeklyTimeLines->items()));
    json.insert(QStringLiteral("daySequenceDaysCount"), m_daySequenceDaysCount);
    json.insert(QStringLiteral("daySequence"), dayListText(dayLines));
    json.insert(QStringLiteral("scheduleEndDateEnabled"), m_scheduleEndDateEnabled);
    const QString endDate = m_scheduleEndDate.toString(QStringLiteral("yyyyMMdd"));
    json.insert(QStringLiteral("scheduleEndDate"), endDate);
    qCDebug(lcPlanScheduleHandler) << "scheduleEndDate" << endDate;
    json.insert(QStringLiteral("pomodoroCount"), m_pomodoroCount);
    json.insert(QStringLiteral("pomodoroLongBreakEvery"), m_pomodoroLongBreakEvery);
    json.insert(QStringLiteral("pomodoroDuration"), m_pomodoroDuration);
    json.insert(QStringLiteral("pomodoroShortBreak"), m_pomodoroShortBreak);
    json.insert(QStringLiteral("pomodoroLongBreak"), m_pomodoroLongBreak);
    json.insert(QStringLiteral("pomodoroCurrentTime"), m_pomodoroCurrentTime);
    json.insert(QStringLiteral("autoEnable"), m_autoEnable);
    json.insert(QStringLiteral("quickPrompt"), m_quickPrompt);
    json.insert(QStringLiteral("quickReshow"), m_quickReshow);
    json.insert(QStringLiteral("quickUseClock"), m_countdownWhenOff);
    json.insert(QStringLiteral("quickTimeTotal"), m_quickTimeTotal);
    json.insert(QStringLiteral("quickTimeLeft"), m_quickTimeLeft);
    json.insert(QStringLiteral("quickDelayEnabled"), m_quickDelayEnabled);
    json.insert(QStringLiteral("quickDelayTime"), m_quickDelayTime);
    json.insert(QStringLiteral("quickDelayLeft"), m_quickDelayLeft);
    json.insert(QStringLiteral("quickBreakEnabled"), m_quickBreakEnabled);
    json.insert(QStringLiteral("quickBreakTime"), m_quickBreakTime);
    json.insert(QStringLiteral("quickBreakLeft"), m_quickBreakLeft);
    json.insert(QStringLiteral("pomodoroBreakScreen"), m_pomodoroBreakScreen);
    json.insert(QStringLiteral("pomodoroWaitForUser"), m_pomodoroWaitForUser);
    json.insert(QStringLiteral("pomodoroScheduledStart"), m_scheduledStart);
    json.insert(QStringLiteral("pomodoroScheduledStartDays"), m_scheduledStartDays);
    json.insert(QStringLiteral("pomodoroScheduledStartTime"), m_scheduledStartTime);
    json.insert(QStringLiteral("startedDateTime"), m_planStartedDateTimeUtc.toString(Qt::ISODate));
    json.insert(QStringLiteral("activeProtectionRunUpMins"), m_activeProtectionRunUpMins);
}

void PlanScheduleHandler::loadDataParseServer(const QJsonObject &json)
{
    qCInfo(lcPlanScheduleHandler) << "loadDataParseServer";
    m_style = styleFromKey(json.value(QStringLiteral("scheduleType")).toString());

    m_quickTimeTotal = jsonInt(json, QStringLiteral("quickTimeTotal"));
    m_quickTimeLeft = jsonInt(json, QStringLiteral("quickTimeLeft"));
    m_quickDelayEnabled = jsonBool(json, QStringLiteral("quickDelayEnabled"), false);
    m_quickDelayTime = jsonInt(json, QStringLiteral("quickDelayTime"));
    if (m_quickDelayTime == 0)
        m_quickDelayTime = 300;
    m_quickDelayLeft = jsonInt(json, QStringLiteral("quickDelayLeft"));
    m_quickBreakEnabled = jsonBool(json, QStringLiteral("quickBreakEnabled"), false);
    m_quickBreakTime = jsonInt(json, QStringLiteral("quickBreakTime"));
    if (m_quickBreakTime == 0)
        m_quickBreakTime = 300;
    m_quickBreakLeft = jsonInt(json, QStringLiteral("quickBreakLeft"));

    const QString weekly = json.value(QStringLiteral("weeklyTimeLines")).toString();
    const QStringList pieces = Separators::split(weekly, Separators::LVL_2);
    if (pieces.size() < m_weeklyTimeLines->items().size()) {
        qCWarning(lcPlanScheduleHandler) << "Cannot parse weeklyTimeLines" << weekly;
    } else {
        const QList<TimeLine *> &lines = m_weeklyTimeLines->items();
        for (int i = 0; i < lines.size(); ++i)
            lines.at(i)->loadData(pieces.at(i));
    }

    m_scheduleEndDateEnabled = jsonBool(json, QStringLiteral("scheduleEndDateEnabled"), false);
    m_scheduleEndDate = QDateTime::fromString(json.value(QStringLiteral("scheduleEndDate")).toString(),
                                              QStringLiteral("yyyyMMdd"));
    m_pomodoroCount = jsonInt(json, QStringLiteral("pomodoroCount"));
    m_pomodoroLongBreakEvery = jsonInt(json, QStringLiteral("pomodoroLongBreakEvery"));
    m_pomodoroDuration = jsonInt(json, QStringLiteral("pomodoroDuration"));
    m_pomodoroShortBreak = jsonInt(json, QStringLiteral("pomodoroShortBreak"));
    m_pomodoroLongBreak = jsonInt(json, QStringLiteral("pomodoroLongBreak"));
    m_pomodoroCurrentTime = jsonInt(json, QStringLiteral("pomodoroCurrentTime"));

    m_autoEnable = jsonBool(json, QStringLiteral("autoEnable"), false);
    m_quickPrompt = jsonBool(json, QStringLiteral("quickPrompt"), false);
    m_quickReshow = jsonBool(json, QStringLiteral("quickReshow"), false);
    m_countdownWhenOff = jsonBool(json, QStringLiteral("quickUseClock"), true);
    m_pomodoroBreakScreen = jsonBool(json, QStringLiteral("pomodoroBreakScreen"), false);
    m_pomodoroWaitForUser = jsonBool(json, QStringLiteral("pomodoroWaitForUser"), false);
    m_scheduledStart = jsonBool(json, QStringLiteral("pomodoroScheduledStart"), false);
    m_scheduledStartDays = json.contains(QStringLiteral("pomodoroScheduledStartDays"))
        ? jsonInt(json, QStringLiteral("pomodoroScheduledStartDays")) : 62;
    m_scheduledStartTime = json.contains(QStringLiteral("pomodoroScheduledStartTime"))
        ? jsonInt(json, QStringLiteral("pomodoroScheduledStartTime")) : 540;

    if (json.contains(QStringLiteral("startedDateTime"))) {
        const QString text = json.value(QStringLiteral("startedDateTime")).toString();
        const QDateTime started = QDateTime::fromString(text, Qt::ISODate);
        if (started.isValid())
            m_planStartedDateTimeUtc = started;
        else
            qCWarning(lcPlanScheduleHandler) << "loadDataParseServer: unreadable startedDateTime kept as before:" << text;
    }
    if (json.contains(QStringLiteral("activeProtectionRunUpMins")))
        m_activeProtectionRunUpMins = jsonInt(json, QStringLiteral("activeProtectionRunUpMins"));

    m_daySequenceDaysCount = jsonInt(json, QStringLiteral("daySequenceDaysCount"));
    readDayList(json.value(QStringLiteral("daySequence")).toString());
}

// ---------------------------------------------------------------- property setters

void PlanScheduleHandler::setStyle(scheduleStyle::Type value)
{
    if (m_style == value)
        return;
    m_style = value;
    emit styleChanged(m_style);
}

void PlanScheduleHandler::setQuickTimeTotal(int value)
{
    if (m_quickTimeTotal == value)
        return;
    m_quickTimeTotal = value;
    emit quickTimeTotalChanged(m_quickTimeTotal);
}

void PlanScheduleHandler::setQuickTimeLeft(int value)
{
    if (m_quickTimeLeft == value)
        return;
    m_quickTimeLeft = value;
    emit quickTimeLeftChanged(m_quickTimeLeft);
}

void PlanScheduleHandler::setPomodoroCount(int value)
{
    if (m_pomodoroCount == value)
        return;
    m_pomodoroCount = value;
    emit pomodoroCountChanged(m_pomodoroCount);
}

void PlanScheduleHandler::setPomodoroLongBreakEvery(int value)
{
    if (m_pomodoroLongBreakEvery == value)
        return;
    m_pomodoroLongBreakEvery = value;
    emit pomodoroLongBreakEveryChanged(m_pomodoroLongBreakEvery);
}

void PlanScheduleHandler::setPomodoroTotalTime(int value)
{
    if (m_pomodoroTotalTime == value)
        return;
    m_pomodoroTotalTime = value;
    emit pomodoroTotalTimeChanged(m_pomodoroTotalTime);
}

void PlanScheduleHandler::setPomodoroDuration(int value)
{
    if (m_pomodoroDuration == value)
        return;
    m_pomodoroDuration = value;
    emit pomodoroDurationChanged(m_pomodoroDuration);
}

void PlanScheduleHandler::setPomodoroShortBreak(int value)
{
    if (m_pomodoroShortBreak == value)
        return;
    m_pomodoroShortBreak = value;
    emit pomodoroShortBreakChanged(m_pomodoroShortBreak);
}

void PlanScheduleHandler::setPomodoroLongBreak(int value)
{
    if (m_pomodoroLongBreak == value)
        return;
    m_pomodoroLongBreak = value;
    emit pomodoroLongBreakChanged(m_pomodoroLongBreak);
}

void PlanScheduleHandler::setPomodoroShortBreaks(int value)
{
    if (m_pomodoroShortBreaks == value)
        return;
    m_pomodoroShortBreaks = value;
    emit pomodoroShortBreaksChanged(m_pomodoroShortBreaks);
}

void PlanScheduleHandler::setPomodoroLongBreaks(int value)
{
    if (m_pomodoroLongBreaks == value)
        return;
    m_pomodoroLongBreaks = value;
    emit pomodoroLongBreaksChanged(m_pomodoroLongBreaks);
}

void PlanScheduleHandler::setPomodoroCurrentTime(int value)
{
    if (m_pomodoroCurrentTime == value)
        return;
    m_pomodoroCurrentTime = value;
    emit pomodoroCurrentTimeChanged(m_pomodoroCurrentTime);
}

void PlanScheduleHandler::setPomodoroRemainingStepTime(int value)
{
    if (m_pomodoroRemainingStepTime == value)
        return;
    m_pomodoroRemainingStepTime = value;
    emit pomodoroRemainingStepTimeChanged(m_pomodoroRemainingStepTime);
}

void PlanScheduleHandler::setPomodoroBreakScreen(bool value)
{
    if (m_pomodoroBreakScreen == value)
        return;
    m_pomodoroBreakScreen = value;
    emit pomodoroBreakScreenChanged(m_pomodoroBreakScreen);
}

void PlanScheduleHandler::setPomodoroWaitForUser(bool value)
{
    if (m_pomodoroWaitForUser == value)
        return;
    m_pomodoroWaitForUser = value;
    emit pomodoroWaitForUserChanged(m_pomodoroWaitForUser);
}

void PlanScheduleHandler::setScheduledStart(bool value)
{
    if (m_scheduledStart == value)
        return;
    m_scheduledStart = value;
    emit scheduledStartChanged(m_scheduledStart);
}

void PlanScheduleHandler::setScheduledStartDays(int value)
{
    if (m_scheduledStartDays == value)
        return;
    m_scheduledStartDays = value;
    emit scheduledStartDaysChanged(m_scheduledStartDays);
}

void PlanScheduleHandler::setScheduledStartTime(int value)
{
    if (m_scheduledStartTime == value)
        return;
    m_scheduledStartTime = value;
    emit scheduledStartTimeChanged(m_scheduledStartTime);
}

void PlanScheduleHandler::setAutoEnable(bool value)
{
    if (m_autoEnable == value)
        return;
    m_autoEnable = value;
    emit autoEnableChanged(m_autoEnable);
}

void PlanScheduleHandler::setQuickPrompt(bool value)
{
    if (m_quickPrompt == value)
        return;
    m_quickPrompt = value;
    emit quickPromptChanged(m_quickPrompt);
}

void PlanScheduleHandler::setQuickReshow(bool value)
{
    if (m_quickReshow == value)
        return;
    m_quickReshow = value;
    emit quickReshowChanged(m_quickReshow);
}

void PlanScheduleHandler::setDailyTimeLine(TimeLine *value)
{
    if (m_dailyTimeLine == value)
        return;
    m_dailyTimeLine = value;
    emit dailyTimeLineChanged(m_dailyTimeLine);
}

void PlanScheduleHandler::setDailyWorkingUntilEnabled(bool value)
{
    if (m_dailyWorkingUntilEnabled == value)
        return;
    m_dailyWorkingUntilEnabled = value;
    emit dailyWorkingUntilEnabledChanged(m_dailyWorkingUntilEnabled);
}

void PlanScheduleHandler::setDailyWorkingUntilDate(const QDateTime &value)
{
    if (m_dailyWorkingUntilDate == value)
        return;
    m_dailyWorkingUntilDate = value;
    emit dailyWorkingUntilDateChanged(m_dailyWorkingUntilDate);
}

void PlanScheduleHandler::setDaySequenceStartDate(const QDate &value)
{
    if (m_daySequenceStartDate == value)
        return;
    m_daySequenceStartDate = value;
    emit daySequenceStartDateChanged(m_daySequenceStartDate);
}

void PlanScheduleHandler::setDaySequenceActiveSelection(bool value)
{
    if (m_daySequenceActiveSelection == value)
        return;
    m_daySequenceActiveSelection = value;
    emit daySequenceActiveSelectionChanged(m_daySequenceActiveSelection);
}

void PlanScheduleHandler::setActiveProtectionRunUpMins(int value)
{
    if (m_activeProtectionRunUpMins == value)
        return;
    m_activeProtectionRunUpMins = value;
    emit activeProtectionRunUpMinsChanged(m_activeProtectionRunUpMins);
}

void PlanScheduleHandler::setCountdownWhenOff(bool value)
{
    if (m_countdownWhenOff == value)
        return;
    m_countdownWhenOff = value;
    emit countdownWhenOffChanged(m_countdownWhenOff);
}

void PlanScheduleHandler::setQuickDelayEnabled(bool value)
{
    if (m_quickDelayEnabled == value)
        return;
    m_quickDelayEnabled = value;
    emit quickDelayEnabledChanged(m_quickDelayEnabled);
}

void PlanScheduleHandler::setQuickDelayTime(int value)
{
    if (m_quickDelayTime == value)
        return;
    m_quickDelayTime = value;
    emit quickDelayTimeChanged(m_quickDelayTime);
}

void PlanScheduleHandler::setQuickDelayLeft(int value)
{
    if (m_quickDelayLeft == value)
        return;
    m_quickDelayLeft = value;
    emit quickDelayLeftChanged(m_quickDelayLeft);
}

void PlanScheduleHandler::setQuickBreakEnabled(bool value)
{
    if (m_quickBreakEnabled == value)
        return;
    m_quickBreakEnabled = value;
    emit quickBreakEnabledChanged(m_quickBreakEnabled);
}

void PlanScheduleHandler::setQuickBreakTime(int value)
{
    if (m_quickBreakTime == value)
        return;
    m_quickBreakTime = value;
    emit quickBreakTimeChanged(m_quickBreakTime);
}

void PlanScheduleHandler::setQuickBreakLeft(int value)
{
    if (m_quickBreakLeft == value)
        return;
    m_quickBreakLeft = value;
    emit quickBreakLeftChanged(m_quickBreakLeft);
}

void PlanScheduleHandler::setScheduleEndDateEnabled(bool value)
{
    if (m_scheduleEndDateEnabled == value)
        return;
    m_scheduleEndDateEnabled = value;
    emit scheduleEndDateEnabledChanged(m_scheduleEndDateEnabled);
}

void PlanScheduleHandler::setScheduleEndDate(const QDateTime &value)
{
    if (m_scheduleEndDate == value)
        return;
    m_scheduleEndDate = value;
    emit scheduleEndDateChanged(m_scheduleEndDate);
}

void PlanScheduleHandler::setPlanStartedDateTimeUtc(const QDateTime &value)
{
    if (m_planStartedDateTimeUtc == value)
        return;
    m_planStartedDateTimeUtc = value;
    emit planStartedDateTimeUtcChanged(m_planStartedDateTimeUtc);
}
