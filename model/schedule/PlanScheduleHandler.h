#pragma once

#include "model/schedule/QQmlObjectListModel.h"
#include "model/schedule/TimeLine.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlanScheduleHandler)

// Timing mode of a schedule; the key texts are stored words.
class scheduleStyle : public QObject
{
    Q_OBJECT
public:
    // A fixed underlying type: stored numbers outside the list stay well-defined.
    enum Type : int { Undefined = -1, Quick = 1, Pomodoro = 2, Weekly = 3, DaySequence = 4 };
    Q_ENUM(Type)
};

class pomodoroState : public QObject
{
    Q_OBJECT
public:
    enum Type : int { Undefined = -1, Active = 1, Standby = 2, Idle = 3, Disabled = 4, Expired = 5 };
    Q_ENUM(Type)
};

// One numbered day of a day sequence.
class DayScheduleItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected RESET resetSelected NOTIFY selectedChanged)
    Q_PROPERTY(TimeLine *timeline READ timeline NOTIFY timelineChanged)

public:
    explicit DayScheduleItem(QObject *parent = nullptr);
    ~DayScheduleItem() override;

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    void resetSelected() { setSelected(false); }
    TimeLine *timeline() const { return m_timeline; }
    // Gives the day another time line (a copy owned elsewhere); the day deletes it with itself.
    void setTimeline(TimeLine *timeline);

signals:
    void selectedChanged(bool selected);
    void timelineChanged(TimeLine *timeline);

private:
    bool m_selected = false;
    QPointer<TimeLine> m_timeline;
};

// When a plan applies: quick timer, pomodoro, weekly time lines or a day sequence.
class PlanScheduleHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(scheduleStyle::Type style READ style WRITE setStyle RESET resetStyle NOTIFY styleChanged)
    Q_PROPERTY(int quickTimeTotal READ quickTimeTotal WRITE setQuickTimeTotal RESET resetQuickTimeTotal NOTIFY quickTimeTotalChanged)
    Q_PROPERTY(int quickTimeLeft READ quickTimeLeft WRITE setQuickTimeLeft RESET resetQuickTimeLeft NOTIFY quickTimeLeftChanged)
    Q_PROPERTY(int pomodoroCount READ pomodoroCount WRITE setPomodoroCount RESET resetPomodoroCount NOTIFY pomodoroCountChanged)
    Q_PROPERTY(int pomodoroLongBreakEvery READ pomodoroLongBreakEvery WRITE setPomodoroLongBreakEvery RESET resetPomodoroLongBreakEvery NOTIFY pomodoroLongBreakEveryChanged)
    Q_PROPERTY(int pomodoroTotalTime READ pomodoroTotalTime WRITE setPomodoroTotalTime RESET resetPomodoroTotalTime NOTIFY pomodoroTotalTimeChanged)
    Q_PROPERTY(int pomodoroDuration READ pomodoroDuration WRITE setPomodoroDuration RESET resetPomodoroDuration NOTIFY pomodoroDurationChanged)
    Q_PROPERTY(int pomodoroShortBreak READ pomodoroShortBreak WRITE setPomodoroShortBreak RESET resetPomodoroShortBreak NOTIFY pomodoroShortBreakChanged)
    Q_PROPERTY(int pomodoroLongBreak READ pomodoroLongBreak WRITE setPomodoroLongBreak RESET resetPomodoroLongBreak NOTIFY pomodoroLongBreakChanged)
    Q_PROPERTY(int pomodoroShortBreaks READ pomodoroShortBreaks WRITE setPomodoroShortBreaks RESET resetPomodoroShortBreaks NOTIFY pomodoroShortBreaksChanged)
    Q_PROPERTY(int pomodoroLongBreaks READ pomodoroLongBreaks WRITE setPomodoroLongBreaks RESET resetPomodoroLongBreaks NOTIFY pomodoroLongBreaksChanged)
    Q_PROPERTY(int pomodoroCurrentTime READ pomodoroCurrentTime WRITE setPomodoroCurrentTime RESET resetPomodoroCurrentTime NOTIFY pomodoroCurrentTimeChanged)
    Q_PROPERTY(int pomodoroRemainingStepTime READ pomodoroRemainingStepTime WRITE setPomodoroRemainingStepTime RESET resetPomodoroRemainingStepTime NOTIFY pomodoroRemainingStepTimeChanged)
    Q_PROPERTY(bool pomodoroBreakScreen READ pomodoroBreakScreen WRITE setPomodoroBreakScreen RESET resetPomodoroBreakScreen NOTIFY pomodoroBreakScreenChanged)
    Q_PROPERTY(bool pomodoroWaitForUser READ pomodoroWaitForUser WRITE setPomodoroWaitForUser RESET resetPomodoroWaitForUser NOTIFY pomodoroWaitForUserChanged)
    Q_PROPERTY(bool scheduledStart READ scheduledStart WRITE setScheduledStart RESET resetScheduledStart NOTIFY scheduledStartChanged)
    Q_PROPERTY(int scheduledStartDays READ scheduledStartDays WRITE setScheduledStartDays RESET resetScheduledStartDays NOTIFY scheduledStartDaysChanged)
    Q_PROPERTY(int scheduledStartTime READ scheduledStartTime WRITE setScheduledStartTime RESET resetScheduledStartTime NOTIFY scheduledStartTimeChanged)
    Q_PROPERTY(bool autoEnable READ autoEnable WRITE setAutoEnable RESET resetAutoEnable NOTIFY autoEnableChanged)
    Q_PROPERTY(bool quickPrompt READ quickPrompt WRITE setQuickPrompt RESET resetQuickPrompt NOTIFY quickPromptChanged)
    Q_PROPERTY(bool quickReshow READ quickReshow WRITE setQuickReshow RESET resetQuickReshow NOTIFY quickReshowChanged)
    Q_PROPERTY(TimeLine* dailyTimeLine READ dailyTimeLine WRITE setDailyTimeLine RESET resetDailyTimeLine NOTIFY dailyTimeLineChanged)
    Q_PROPERTY(bool dailyWorkingUntilEnabled READ dailyWorkingUntilEnabled WRITE setDailyWorkingUntilEnabled RESET resetDailyWorkingUntilEnabled NOTIFY dailyWorkingUntilEnabledChanged)
    Q_PROPERTY(QDateTime dailyWorkingUntilDate READ dailyWorkingUntilDate WRITE setDailyWorkingUntilDate RESET resetDailyWorkingUntilDate NOTIFY dailyWorkingUntilDateChanged)
    Q_PROPERTY(QQmlObjectListModelBase *daySequence READ daySequence CONSTANT)
    Q_PROPERTY(QDate daySequenceStartDate READ daySequenceStartDate NOTIFY daySequenceStartDateChanged)
    Q_PROPERTY(bool daySequenceActiveSelection READ daySequenceActiveSelection NOTIFY daySequenceActiveSelectionChanged)
    Q_PROPERTY(int activeProtectionRunUpMins READ activeProtectionRunUpMins WRITE setActiveProtectionRunUpMins RESET resetActiveProtectionRunUpMins NOTIFY activeProtectionRunUpMinsChanged)
    Q_PROPERTY(bool countdownWhenOff READ countdownWhenOff WRITE setCountdownWhenOff RESET resetCountdownWhenOff NOTIFY countdownWhenOffChanged)
    Q_PROPERTY(bool quickDelayEnabled READ quickDelayEnabled WRITE setQuickDelayEnabled RESET resetQuickDelayEnabled NOTIFY quickDelayEnabledChanged)
    Q_PROPERTY(int quickDelayTime READ quickDelayTime WRITE setQuickDelayTime RESET resetQuickDelayTime NOTIFY quickDelayTimeChanged)
    Q_PROPERTY(int quickDelayLeft READ quickDelayLeft WRITE setQuickDelayLeft RESET resetQuickDelayLeft NOTIFY quickDelayLeftChanged)
    Q_PROPERTY(bool quickBreakEnabled READ quickBreakEnabled WRITE setQuickBreakEnabled RESET resetQuickBreakEnabled NOTIFY quickBreakEnabledChanged)
    Q_PROPERTY(int quickBreakTime READ quickBreakTime WRITE setQuickBreakTime RESET resetQuickBreakTime NOTIFY quickBreakTimeChanged)
    Q_PROPERTY(int quickBreakLeft READ quickBreakLeft WRITE setQuickBreakLeft RESET resetQuickBreakLeft NOTIFY quickBreakLeftChanged)
    Q_PROPERTY(QQmlObjectListModelBase *weeklyTimeLines READ weeklyTimeLines CONSTANT)
    Q_PROPERTY(bool scheduleEndDateEnabled READ scheduleEndDateEnabled WRITE setScheduleEndDateEnabled RESET resetScheduleEndDateEnabled NOTIFY scheduleEndDateEnabledChanged)
    Q_PROPERTY(QDateTime scheduleEndDate READ scheduleEndDate WRITE setScheduleEndDate RESET resetScheduleEndDate NOTIFY scheduleEndDateChanged)
    Q_PROPERTY(QDateTime planStartedDateTimeUtc READ planStartedDateTimeUtc WRITE setPlanStartedDateTimeUtc RESET resetPlanStartedDateTimeUtc NOTIFY planStartedDateTimeUtcChanged)

public:
    using WeeklyList = QQmlObjectListModel<TimeLine>;
    using DayList = QQmlObjectListModel<DayScheduleItem>;

    explicit PlanScheduleHandler(QObject *parent = nullptr);
    PlanScheduleHandler(const PlanScheduleHandler *other, QObject *parent);

    static void registerQml();

    // Takes over another schedule's content; with preserveCounters the running counters stay.
    void updateFrom(const PlanScheduleHandler *other, bool preserveCounters);

    QQmlObjectListModelBase *daySequence() const { return m_daySequence; }
    QQmlObjectListModelBase *weeklyTimeLines() const { return m_weeklyTimeLines; }
    DayList *dayList() const { return m_daySequence; }
    WeeklyList *weeklyList() const { return m_weeklyTimeLines; }
    int daySequenceDaysCount() const { return m_daySequenceDaysCount; }
    // Days from the start stamp to now, counted by calendar dates (UTC in normal operation).
    int daySequenceDayIndex() const;

    scheduleStyle::Type style() const { return m_style; }
    void setStyle(scheduleStyle::Type value);
    void resetStyle() { setStyle(scheduleStyle::Undefined); }
    int quickTimeTotal() const { return m_quickTimeTotal; }
    void setQuickTimeTotal(int value);
    void resetQuickTimeTotal() { setQuickTimeTotal(300); }
    // A run with a length of its own (a command's --time): the plan's own
    // length is kept and comes back when the run ends (endRunTime). 0 while
    // the run has the plan's own length.
    int quickTimeOwn() const { return m_quickTimeOwn; }
    void setQuickTimeForRun(int seconds);
    void endRunTime();
    int quickTimeLeft() const { return m_quickTimeLeft; }
    void setQuickTimeLeft(int value);
    void resetQuickTimeLeft() { setQuickTimeLeft(0); }
    int pomodoroCount() const { return m_pomodoroCount; }
    void setPomodoroCount(int value);
    void resetPomodoroCount() { setPomodoroCount(4); }
    int pomodoroLongBreakEvery() const { return m_pomodoroLongBreakEvery; }
    void setPomodoroLongBreakEvery(int value);
    void resetPomodoroLongBreakEvery() { setPomodoroLongBreakEvery(4); }
    int pomodoroTotalTime() const { return m_pomodoroTotalTime; }
    void setPomodoroTotalTime(int value);
    void resetPomodoroTotalTime() { setPomodoroTotalTime(0); }
    int pomodoroDuration() const { return m_pomodoroDuration; }
    void setPomodoroDuration(int value);
    void resetPomodoroDuration() { setPomodoroDuration(1500); }
    int pomodoroShortBreak() const { return m_pomodoroShortBreak; }
    void setPomodoroShortBreak(int value);
    void resetPomodoroShortBreak() { setPomodoroShortBreak(300); }
    int pomodoroLongBreak() const { return m_pomodoroLongBreak; }
    void setPomodoroLongBreak(int value);
    void resetPomodoroLongBreak() { setPomodoroLongBreak(600); }
    int pomodoroShortBreaks() const { return m_pomodoroShortBreaks; }
    void setPomodoroShortBreaks(int value);
    void resetPomodoroShortBreaks() { setPomodoroShortBreaks(0); }
    int pomodoroLongBreaks() const { return m_pomodoroLongBreaks; }
    void setPomodoroLongBreaks(int value);
    void resetPomodoroLongBreaks() { setPomodoroLongBreaks(0); }
    int pomodoroCurrentTime() const { return m_pomodoroCurrentTime; }
    void setPomodoroCurrentTime(int value);
    void resetPomodoroCurrentTime() { setPomodoroCurrentTime(0); }
    int pomodoroRemainingStepTime() const { return m_pomodoroRemainingStepTime; }
    void setPomodoroRemainingStepTime(int value);
    void resetPomodoroRemainingStepTime() { setPomodoroRemainingStepTime(0); }
    bool pomodoroBreakScreen() const { return m_pomodoroBreakScreen; }
    void setPomodoroBreakScreen(bool value);
    void resetPomodoroBreakScreen() { setPomodoroBreakScreen(false); }
    bool pomodoroWaitForUser() const { return m_pomodoroWaitForUser; }
    void setPomodoroWaitForUser(bool value);
    void resetPomodoroWaitForUser() { setPomodoroWaitForUser(false); }
    bool scheduledStart() const { return m_scheduledStart; }
    void setScheduledStart(bool value);
    void resetScheduledStart() { setScheduledStart(false); }
    int scheduledStartDays() const { return m_scheduledStartDays; }
    void setScheduledStartDays(int value);
    void resetScheduledStartDays() { setScheduledStartDays(62); }
    int scheduledStartTime() const { return m_scheduledStartTime; }
    void setScheduledStartTime(int value);
    void resetScheduledStartTime() { setScheduledStartTime(540); }
    bool autoEnable() const { return m_autoEnable; }
    void setAutoEnable(bool value);
    void resetAutoEnable() { setAutoEnable(false); }
    bool quickPrompt() const { return m_quickPrompt; }
    void setQuickPrompt(bool value);
    void resetQuickPrompt() { setQuickPrompt(true); }
    bool quickReshow() const { return m_quickReshow; }
    void setQuickReshow(bool value);
    void resetQuickReshow() { setQuickReshow(false); }
    TimeLine *dailyTimeLine() const { return m_dailyTimeLine; }
    void setDailyTimeLine(TimeLine *value);
    void resetDailyTimeLine() { setDailyTimeLine(nullptr); }
    bool dailyWorkingUntilEnabled() const { return m_dailyWorkingUntilEnabled; }
    void setDailyWorkingUntilEnabled(bool value);
    void resetDailyWorkingUntilEnabled() { setDailyWorkingUntilEnabled(false); }
    QDateTime dailyWorkingUntilDate() const { return m_dailyWorkingUntilDate; }
    void setDailyWorkingUntilDate(const QDateTime &value);
    void resetDailyWorkingUntilDate() { setDailyWorkingUntilDate(QDateTime()); }
    QDate daySequenceStartDate() const { return m_daySequenceStartDate; }
    // Not writable from QML.
    void setDaySequenceStartDate(const QDate &value);
    bool daySequenceActiveSelection() const { return m_daySequenceActiveSelection; }
    int activeProtectionRunUpMins() const { return m_activeProtectionRunUpMins; }
    void setActiveProtectionRunUpMins(int value);
    void resetActiveProtectionRunUpMins() { setActiveProtectionRunUpMins(0); }
    bool countdownWhenOff() const { return m_countdownWhenOff; }
    void setCountdownWhenOff(bool value);
    void resetCountdownWhenOff() { setCountdownWhenOff(true); }
    bool quickDelayEnabled() const { return m_quickDelayEnabled; }
    void setQuickDelayEnabled(bool value);
    void resetQuickDelayEnabled() { setQuickDelayEnabled(false); }
    int quickDelayTime() const { return m_quickDelayTime; }
    void setQuickDelayTime(int value);
    void resetQuickDelayTime() { setQuickDelayTime(300); }
    int quickDelayLeft() const { return m_quickDelayLeft; }
    void setQuickDelayLeft(int value);
    void resetQuickDelayLeft() { setQuickDelayLeft(0); }
    bool quickBreakEnabled() const { return m_quickBreakEnabled; }
    void setQuickBreakEnabled(bool value);
    void resetQuickBreakEnabled() { setQuickBreakEnabled(false); }
    int quickBreakTime() const { return m_quickBreakTime; }
    void setQuickBreakTime(int value);
    void resetQuickBreakTime() { setQuickBreakTime(300); }
    int quickBreakLeft() const { return m_quickBreakLeft; }
    void setQuickBreakLeft(int value);
    void resetQuickBreakLeft() { setQuickBreakLeft(0); }
    bool scheduleEndDateEnabled() const { return m_scheduleEndDateEnabled; }
    void setScheduleEndDateEnabled(bool value);
    void resetScheduleEndDateEnabled() { setScheduleEndDateEnabled(false); }
    QDateTime scheduleEndDate() const { return m_scheduleEndDate; }
    void setScheduleEndDate(const QDateTime &value);
    void resetScheduleEndDate() { setScheduleEndDate(QDateTime()); }
    QDateTime planStartedDateTimeUtc() const { return m_planStartedDateTimeUtc; }
    void setPlanStartedDateTimeUtc(const QDateTime &value);
    void resetPlanStartedDateTimeUtc() { setPlanStartedDateTimeUtc(QDateTime()); }

    Q_INVOKABLE void updateDaySequenceCount(int days);

    // Timing
    Q_INVOKABLE int timeUntil() const;
    int timeLeft() const;
    Q_INVOKABLE bool isInActiveProtectionRunUp() const;
    Q_INVOKABLE void reset();
    Q_INVOKABLE void setStartedNow();
    Q_INVOKABLE void skipQuickDelay();

    // Presets
    Q_INVOKABLE void setNonStopPreset();
    Q_INVOKABLE void setOfficeHoursPreset();
    Q_INVOKABLE void setWeekdaysPreset();
    Q_INVOKABLE void setWeekendPreset();
    Q_INVOKABLE void cleanTimeIntervals();

    // Day selection
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void unselectAll();
    Q_INVOKABLE void invertSelection();
    Q_INVOKABLE void selectOddDaySequence();
    Q_INVOKABLE void selectEvenDaySequence();
    Q_INVOKABLE void selectNonEmpty();
    Q_INVOKABLE void selectCustomDaySequence(int activeDays, int skipDays);
    Q_INVOKABLE void cleanDaySequenceIntervals();

    // Stored forms
    QString saveData() const;
    void loadData(const QString &text);
    void saveDataParseServer(QJsonObject &json) const;
    void loadDataParseServer(const QJsonObject &json);

    static QString scheduleStyleToString(const scheduleStyle::Type &value);
    static QString pomodoroStateToString(const pomodoroState::Type &value);

signals:
    void styleChanged(scheduleStyle::Type value);
    void quickTimeTotalChanged(int value);
    void quickTimeLeftChanged(int value);
    void pomodoroCountChanged(int value);
    void pomodoroLongBreakEveryChanged(int value);
    void pomodoroTotalTimeChanged(int value);
    void pomodoroDurationChanged(int value);
    void pomodoroShortBreakChanged(int value);
    void pomodoroLongBreakChanged(int value);
    void pomodoroShortBreaksChanged(int value);
    void pomodoroLongBreaksChanged(int value);
    void pomodoroCurrentTimeChanged(int value);
    void pomodoroRemainingStepTimeChanged(int value);
    void pomodoroBreakScreenChanged(bool value);
    void pomodoroWaitForUserChanged(bool value);
    void scheduledStartChanged(bool value);
    void scheduledStartDaysChanged(int value);
    void scheduledStartTimeChanged(int value);
    void autoEnableChanged(bool value);
    void quickPromptChanged(bool value);
    void quickReshowChanged(bool value);
    void dailyTimeLineChanged(TimeLine *value);
    void dailyWorkingUntilEnabledChanged(bool value);
    void dailyWorkingUntilDateChanged(const QDateTime &value);
    void daySequenceStartDateChanged(const QDate &value);
    void daySequenceActiveSelectionChanged(bool value);
    void activeProtectionRunUpMinsChanged(int value);
    void countdownWhenOffChanged(bool value);
    void quickDelayEnabledChanged(bool value);
    void quickDelayTimeChanged(int value);
    void quickDelayLeftChanged(int value);
    void quickBreakEnabledChanged(bool value);
    void quickBreakTimeChanged(int value);
    void quickBreakLeftChanged(int value);
    void scheduleEndDateEnabledChanged(bool value);
    void scheduleEndDateChanged(const QDateTime &value);
    void planStartedDateTimeUtcChanged(const QDateTime &value);
    void changed();
    void weeklyTimeLinesChanged();
    void daySequenceChanged();

private:
    static constexpr int kWeekDays = 7;

    void initConnections();
    void updateActiveSelection();
    void setDaySequenceActiveSelection(bool value);
    TimeLine *weeklyTimeLine(int weekday) const;
    TimeLine *currentDayTimeLine() const;
    // Replaces the days by one per day-list piece (the last piece, after the final separator, is no day).
    void readDayList(const QString &text);

    WeeklyList *m_weeklyTimeLines;
    DayList *m_daySequence;
    int m_daySequenceDaysCount = 0;
    scheduleStyle::Type m_style = scheduleStyle::Undefined;
    int m_quickTimeTotal = 300;
    int m_quickTimeOwn = 0;
    int m_quickTimeLeft = 0;
    int m_pomodoroCount = 4;
    int m_pomodoroLongBreakEvery = 4;
    int m_pomodoroTotalTime = 0;
    int m_pomodoroDuration = 1500;
    int m_pomodoroShortBreak = 300;
    int m_pomodoroLongBreak = 600;
    int m_pomodoroShortBreaks = 0;
    int m_pomodoroLongBreaks = 0;
    int m_pomodoroCurrentTime = 0;
    int m_pomodoroRemainingStepTime = 0;
    bool m_pomodoroBreakScreen = false;
    bool m_pomodoroWaitForUser = false;
    bool m_scheduledStart = false;
    int m_scheduledStartDays = 62;
    int m_scheduledStartTime = 540;
    bool m_autoEnable = false;
    bool m_quickPrompt = true;
    bool m_quickReshow = false;
    TimeLine *m_dailyTimeLine = nullptr;
    bool m_dailyWorkingUntilEnabled = false;
    QDateTime m_dailyWorkingUntilDate = QDateTime();
    QDate m_daySequenceStartDate = QDate();
    bool m_daySequenceActiveSelection = false;
    int m_activeProtectionRunUpMins = 0;
    bool m_countdownWhenOff = true;
    bool m_quickDelayEnabled = false;
    int m_quickDelayTime = 300;
    int m_quickDelayLeft = 0;
    bool m_quickBreakEnabled = false;
    int m_quickBreakTime = 300;
    int m_quickBreakLeft = 0;
    bool m_scheduleEndDateEnabled = false;
    QDateTime m_scheduleEndDate = QDateTime();
    QDateTime m_planStartedDateTimeUtc = QDateTime();
};
