#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <functional>
#include <memory>

class ClockSource;

Q_DECLARE_LOGGING_CATEGORY(lcUtilsFunctions)

// The internal clock: every time decision of the program reads "now" here
// instead of the system clock, plus the plan day, idle time and the date and
// duration texts. One object per process, reached through instance().
class UtilsFunctions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int nextDayOffsetHours READ nextDayOffsetHours WRITE setNextDayOffsetHours RESET resetNextDayOffsetHours NOTIFY nextDayOffsetHoursChanged)
    Q_PROPERTY(int startOfWeek READ startOfWeek WRITE setStartOfWeek RESET resetStartOfWeek NOTIFY startOfWeekChanged)

public:
    static UtilsFunctions *instance(bool internalClock = false);

    // Replaces where system time and idle time come from (nullptr: the real
    // system). The clock restarts from the new source at once.
    void installClockSource(std::shared_ptr<ClockSource> source);
    ClockSource *clockSource() const { return m_source.get(); }
    // The system's own time (not the internal clock), read through the source.
    QDateTime systemUtc() const;
    QDateTime systemLocal() const;

    // The stored device id (setting COMMON_DEVICE_ID), supplied by the settings store.
    void setDeviceIdProvider(std::function<QString()> provider);

    int nextDayOffsetHours() const { return m_nextDayOffsetHours; }
    void setNextDayOffsetHours(int hours);
    void resetNextDayOffsetHours() { setNextDayOffsetHours(0); }
    int startOfWeek() const { return m_startOfWeek; }
    void setStartOfWeek(int day);
    void resetStartOfWeek() { setStartOfWeek(1); }

    // Clock
    Q_INVOKABLE void clockTimerTick();
    void setCurrentDateTimeUtc(const QDateTime &instant);
    void setInternalClock(bool on);
    void setCurrentTimeZone(const QString &zone);
    void setOffsetFromUtc(int seconds);
    Q_INVOKABLE bool getInternalClock() const { return m_internalClock; }
    Q_INVOKABLE QDateTime getCurrentDateTimeUtc() const { return m_currentDateTimeUtc; }
    Q_INVOKABLE QDateTime getCurrentDateTimeLocal() const { return m_currentDateTimeLocal; }
    Q_INVOKABLE QTime getCurrentTime() const { return m_currentDateTimeLocal.time(); }
    Q_INVOKABLE QString getCurrentTimeZone() const { return m_currentTimeZone; }
    Q_INVOKABLE int getOffsetFromUtc() const { return m_offsetFromUtc; }
    Q_INVOKABLE int getCurrentHour() const { return m_currentDateTimeLocal.time().hour(); }
    Q_INVOKABLE int getCurrentMinute() const { return m_currentDateTimeLocal.time().minute(); }
    Q_INVOKABLE int getCurrentSecond() const { return m_currentDateTimeLocal.time().second(); }
    Q_INVOKABLE int getCurrentDay() const { return m_currentDateTimeLocal.date().day(); }
    Q_INVOKABLE int getDayTime() const;
    Q_INVOKABLE QDateTime getFutureDateTime(int secs) const { return m_currentDateTimeLocal.addSecs(secs); }
    Q_INVOKABLE int getDayIndex(int addDays = 0) const;
    Q_INVOKABLE QDate getTodayWithOffset() const;
    Q_INVOKABLE QDate getYesterdayWithOffset() const { return getTodayWithOffset().addDays(-1); }

    // Other services
    Q_INVOKABLE int milliSecsIdle();
    Q_INVOKABLE int secondsIdle() { return milliSecsIdle() / 1000; }
    Q_INVOKABLE QSize getScreenSize() const;
    Q_INVOKABLE QPoint getMousePosition() const;
    Q_INVOKABLE void copyIntoClipboard(const QString &text);
    Q_INVOKABLE QString getDeviceId() const;
    Q_INVOKABLE QString normalizePath(QString path) const;
    Q_INVOKABLE static qint64 roundDown(qint64 n, qint64 m);
    Q_INVOKABLE static qint64 roundUp(qint64 n, qint64 m);
    Q_INVOKABLE bool isMultilineText(const QString &text) const { return text.contains(QLatin1Char('\n')); }
    static QStringList getFilesFromDirectory(const QString &path);

    // Duration texts
    Q_INVOKABLE static QString secsToHMS(int value, bool fullLabel = false, bool showDays = true);
    Q_INVOKABLE static QString secsToHM(int value, bool fullLabel = false);
    Q_INVOKABLE static QString getDurationAsStringHMS(int value);
    Q_INVOKABLE static QString convertMinutesToString(int value);
    Q_INVOKABLE static QString convertDaysToString(int value);

    // Times of day
    Q_INVOKABLE static QString getTimeAsString(int secs, bool militaryTime = false, bool replaceMidnight = false);
    Q_INVOKABLE QString getCurrentTimeString(bool militaryTime) const;
    // The chosen language's locale, whose own clock the texts without the
    // 24-hour switch follow; English keeps its "9:05 PM" form.
    static void setClockLocale(const QLocale &locale);
    // A time of day (seconds since midnight) for the screens' own clock
    // texts: "HH:mm" with the 24-hour switch, else the chosen language's
    // clock, English in `englishFormat`.
    Q_INVOKABLE static QString getClockText(int secs, bool militaryTime, const QString &englishFormat);
    // The chosen language's locale, or English as in the US when it is English.
    static QLocale chosenLocale();
    // A date (or date and time) in the English format given, else in the
    // chosen language's own long or short form.
    static QString dateText(const QDate &date, const QString &englishFormat, QLocale::FormatType ownForm);
    static QString dateTimeText(const QDateTime &at, const QString &englishFormat, QLocale::FormatType ownForm);

    // Typed durations
    Q_INVOKABLE static QString validateTimeText(const QString &text);
    Q_INVOKABLE static int timeFromText(const QString &text);

    // Day names and weeks
    Q_INVOKABLE static QString getDayName(int weekday);
    Q_INVOKABLE static int getDisplayDayIndex(int position, int startOfWeek);
    Q_INVOKABLE static QString getDisplayDayName(int position, int startOfWeek);
    Q_INVOKABLE QDate getWeekStartDate(int startOfWeek) const;
    Q_INVOKABLE QDate getLastWeekStartDate(int startOfWeek) const { return getWeekStartDate(startOfWeek).addDays(-7); }
    Q_INVOKABLE QDate getLastWeekEndDate(int startOfWeek) const { return getWeekStartDate(startOfWeek).addDays(-1); }
    Q_INVOKABLE QDate getMondayDate() const;
    Q_INVOKABLE QDate getLastWeekStartDate() const { return getMondayDate().addDays(-7); }
    Q_INVOKABLE QDate getLastWeekEndDate() const { return getMondayDate().addDays(-1); }

    // Dates and spans
    Q_INVOKABLE static QString getStringFromDate(const QDate &date);
    Q_INVOKABLE static QDate getDateFromString(const QString &text);
    Q_INVOKABLE static QDateTime getNoonFromDateString(const QString &text);
    Q_INVOKABLE static int getWeekFromDate(const QDateTime &date);
    Q_INVOKABLE static int getMonthFromDate(const QDateTime &date);
    Q_INVOKABLE static int getMinsBetween(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE static int getHoursBetween(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE static int getWeeksBetween(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE static int getMonthsBetween(const QDateTime &start, const QDateTime &end);

signals:
    void nextDayOffsetHoursChanged(int hours);
    void startOfWeekChanged(int day);

private:
    explicit UtilsFunctions(bool internalClock);
    ~UtilsFunctions() override;

    int m_nextDayOffsetHours = 0;
    int m_startOfWeek = 1;
    std::unique_ptr<QTimer> m_clockTimer;
    QDateTime m_currentDateTimeUtc;
    QDateTime m_currentDateTimeLocal;
    QString m_currentTimeZone;
    int m_offsetFromUtc = 0;
    bool m_internalClock = false;
    std::shared_ptr<ClockSource> m_source;
    std::function<QString()> m_deviceIdProvider;
};
