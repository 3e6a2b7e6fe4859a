// Date and duration texts of UtilsFunctions.
#include "UtilsFunctions.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct SourceText {
    const char *source;
    const char *comment;
};

struct UnitWords {
    SourceText shortForm;
    SourceText fullForm;
};

constexpr UnitWords kSeconds{QT_TRANSLATE_NOOP3("QObject", "%1s", "short seconds"),
                             QT_TRANSLATE_NOOP3("QObject", "%1 secs", "time duration")};
constexpr UnitWords kMinutes{QT_TRANSLATE_NOOP3("QObject", "%1m", "short minutes"),
                             QT_TRANSLATE_NOOP3("QObject", "%1 mins", "time duration")};
constexpr UnitWords kHours{QT_TRANSLATE_NOOP3("QObject", "%1h", "short hours"),
                           QT_TRANSLATE_NOOP3("QObject", "%1 hours", "time duration")};
constexpr UnitWords kDays{QT_TRANSLATE_NOOP3("QObject", "%1d", "short days"),
                          QT_TRANSLATE_NOOP3("QObject", "%1 days", "time duration")};

QString unit(const UnitWords &words, int v, bool full)
{
    const SourceText &text = full ? words.fullForm : words.shortForm;
    return QCoreApplication::translate("QObject", text.source, text.comment).arg(v);
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// A decimal number; anything unreadable counts as 0.
int readNumber(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

int inRange(int v, int lo, int hi)
{
    return (v >= lo && v <= hi) ? v : 0;
}

// Hours and minutes of a typed duration.
void parseTimeText(const QString &text, int &hours, int &minutes)
{
    hours = 0;
    minutes = 0;
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        hours = inRange(readNumber(text.left(colon)), 0, 24);
        minutes = inRange(readNumber(text.mid(colon + 1)), 0, 59);
        return;
    }
    if (text.size() <= 2) {
        const int n = inRange(readNumber(text), 0, 99);
        if (n >= 60) {
            hours = 1;
            minutes = n - 60;
        } else {
            minutes = n;
        }
        return;
    }
    if (text.size() <= 4) {
        minutes = inRange(readNumber(text.right(2)), 0, 59);
        hours = inRange(readNumber(text.left(text.size() - 2)), 0, 24);
    }
}

} // namespace

QString UtilsFunctions::secsToHMS(int value, bool fullLabel, bool showDays)
{
    QString sign;
    qint64 v = value;
    if (v < 0) {
        sign = QStringLiteral("-");
        v = -v;
    }
    const int days = showDays ? int(v / 86400) : 0;
    const qint64 rest = showDays ? v % 86400 : v;
    const int hours = int(rest / 3600);
    const int minutes = int((rest % 3600) / 60);
    const int seconds = int(v % 60);
    QString text = sign;
    if (days != 0)
        text += unit(kDays, days, fullLabel) + QLatin1Char(' ');
    if (days != 0 || hours != 0)
        text += unit(kHours, hours, fullLabel) + QLatin1Char(' ');
    if (days != 0 || hours != 0 || minutes != 0)
        text += unit(kMinutes, minutes, fullLabel) + QLatin1Char(' ');
    text += unit(kSeconds, seconds, fullLabel);
    return text;
}

QString UtilsFunctions::secsToHM(int value, bool fullLabel)
{
    const int days = value / 86400;
    const int hours = (value % 86400) / 3600;
    const int minutes = (value % 86400 % 3600) / 60;
    if (days == 0 && hours == 0 && minutes == 0)
        return QString();
    QString text;
    if (days != 0)
        text += unit(kDays, days, fullLabel) + QLatin1Char(' ');
    if (days != 0 || hours != 0)
        text += unit(kHours, hours, fullLabel) + QLatin1Char(' ');
    text += unit(kMinutes, minutes, fullLabel);
    return text;
}

QString UtilsFunctions::getDurationAsStringHMS(int value)
{
    const int hours = value / 3600;
    const int minutes = (value % 3600) / 60;
    const int seconds = value % 60;
    QString text;
    if (hours != 0)
        text = QString::number(hours) + QLatin1Char(':');
    return text + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

QString UtilsFunctions::convertMinutesToString(int value)
{
    const int days = value / 1440;
    const int hours = (value % 1440) / 60;
    const int minutes = value % 60;
    const QString minutePart = minutes < 2
        ? QCoreApplication::translate("QObject", "%1 minute ").arg(minutes)
        : QCoreApplication::translate("QObject", "%1 minutes ").arg(minutes);
    QString hourPart;
    QString dayPart;
    if (days != 0 || hours != 0) {
        hourPart = (value % 1440) > 119
            ? QCoreApplication::translate("QObject", "%1 hours ").arg(hours)
            : QCoreApplication::translate("QObject", "%1 hour ").arg(hours);
        if (days != 0) {
            dayPart = value < 2880 ? QCoreApplication::translate("QObject", "%1 day ").arg(days)
                                   : QCoreApplication::translate("QObject", "%1 days ").arg(days);
        }
    }
    return dayPart + hourPart + minutePart;
}

QString UtilsFunctions::convertDaysToString(int value)
{
    const int weeks = value / 7;
    const int days = value % 7;
    QString text;
    if (weeks != 0)
        text = QCoreApplication::translate("QObject", "%n week(s) ", "duration", weeks);
    return text + QCoreApplication::translate("QObject", "%n day(s)", "duration", days);
}

namespace {
QLocale &clockLocale()
{
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

bool ownLanguage()
{
    const QLocale::Language language = clockLocale().language();
    return language != QLocale::English && language != QLocale::C;
}

// A language other than English writes a time of day as its locale does.
bool ownClock(bool militaryTime)
{
    return !militaryTime && ownLanguage();
}
} // namespace

void UtilsFunctions::setClockLocale(const QLocale &locale)
{
    clockLocale() = locale;
}

QLocale UtilsFunctions::chosenLocale()
{
    return ownLanguage() ? clockLocale() : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString UtilsFunctions::dateText(const QDate &date, const QString &englishFormat, QLocale::FormatType ownForm)
{
    return ownLanguage() ? clockLocale().toString(date, ownForm) : chosenLocale().toString(date, englishFormat);
}

QString UtilsFunctions::dateTimeText(const QDateTime &at, const QString &englishFormat, QLocale::FormatType ownForm)
{
    return ownLanguage() ? clockLocale().toString(at, ownForm) : chosenLocale().toString(at, englishFormat);
}

QString UtilsFunctions::getClockText(int secs, bool militaryTime, const QString &englishFormat)
{
    const QTime time = QTime(0, 0).addSecs(secs);
    if (militaryTime)
        return time.toString(QStringLiteral("HH:mm"));
    if (ownClock(militaryTime))
        return clockLocale().toString(time, QLocale::ShortFormat);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, englishFormat);
}

QString UtilsFunctions::getTimeAsString(int secs, bool militaryTime, bool replaceMidnight)
{
    int h = 0;
    int m = 0;
    bool am = true;
    if (secs >= 0 && secs <= 86399) {
        h = secs / 3600;
        m = (secs % 3600) / 60;
        am = secs < 43200;
    } else {
        secs = 0;
    }
    QString text;
    if (ownClock(militaryTime)) {
        text = replaceMidnight && h == 0 && m == 0 ? QStringLiteral("midnight")
                                                   : clockLocale().toString(QTime(h, m), QLocale::ShortFormat);
    } else if (militaryTime) {
        text = twoDigits(h) + QLatin1Char(':') + twoDigits(m);
        if (replaceMidnight && text == QLatin1String("00:00"))
            text = QStringLiteral("midnight");
    } else {
        int hour = h;
        if (secs >= 46800)
            hour = h - 12;
        else if (h == 0)
            hour = 12;
        text = QString::number(hour) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(' ')
            + (am ? QStringLiteral("AM") : QStringLiteral("PM"));
        if (replaceMidnight && text == QLatin1String("12:00 AM"))
            text = QStringLiteral("midnight");
    }
    return text;
}

QString UtilsFunctions::getCurrentTimeString(bool militaryTime) const
{
    const QTime t = getCurrentTime();
    if (militaryTime)
        return t.toString(QStringLiteral("hh:mm"));
    if (ownClock(militaryTime))
        return clockLocale().toString(t, QLocale::ShortFormat);
    return QLocale::c().toString(t, QStringLiteral("h:mm AP"));
}

QString UtilsFunctions::validateTimeText(const QString &text)
{
    int hours = 0;
    int minutes = 0;
    parseTimeText(text, hours, minutes);
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes);
}

int UtilsFunctions::timeFromText(const QString &text)
{
    int hours = 0;
    int minutes = 0;
    parseTimeText(text, hours, minutes);
    return hours * 3600 + minutes * 60;
}

QString UtilsFunctions::getDayName(int weekday)
{
    switch (weekday) {
    case 0: return QCoreApplication::translate("QObject", "Sunday");
    case 1: return QCoreApplication::translate("QObject", "Monday");
    case 2: return QCoreApplication::translate("QObject", "Tuesday");
    case 3: return QCoreApplication::translate("QObject", "Wednesday");
    case 4: return QCoreApplication::translate("QObject", "Thursday");
    case 5: return QCoreApplication::translate("QObject", "Friday");
    case 6: return QCoreApplication::translate("QObject", "Saturday");
    default: return QString();
    }
}

int UtilsFunctions::getDisplayDayIndex(int position, int startOfWeek)
{
    return (position + startOfWeek) % 7;
}

QString UtilsFunctions::getDisplayDayName(int position, int startOfWeek)
{
    return getDayName(getDisplayDayIndex(position, startOfWeek));
}

QDate UtilsFunctions::getWeekStartDate(int startOfWeek) const
{
    const QDate day = getTodayWithOffset();
    const int w = day.dayOfWeek();
    const int s = startOfWeek == 0 ? 7 : startOfWeek;
    int k = w - s;
    if (k < 0)
        k += 7;
    return day.addDays(-k);
}

QDate UtilsFunctions::getMondayDate() const
{
    QLocale::setDefault(QLocale::c());
    const QDate day = getTodayWithOffset();
    return day.addDays(1 - day.dayOfWeek());
}

QString UtilsFunctions::getStringFromDate(const QDate &date)
{
    const QString text = QString::number(date.year()) + twoDigits(date.month()) + twoDigits(date.day());
    qCDebug(lcUtilsFunctions) << "todayPath:" << text;
    return text;
}

QDate UtilsFunctions::getDateFromString(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

QDateTime UtilsFunctions::getNoonFromDateString(const QString &text)
{
    const QDateTime result = getDateFromString(text).startOfDay().addSecs(43200);
    qCDebug(lcUtilsFunctions) << "dateTime:" << result;
    return result;
}

int UtilsFunctions::getWeekFromDate(const QDateTime &date)
{
    return date.date().weekNumber();
}

int UtilsFunctions::getMonthFromDate(const QDateTime &date)
{
    return date.isValid() ? date.date().month() : 0;
}

int UtilsFunctions::getMinsBetween(const QDateTime &start, const QDateTime &end)
{
    return int(start.secsTo(end) / 60);
}

int UtilsFunctions::getHoursBetween(const QDateTime &start, const QDateTime &end)
{
    return int(start.secsTo(end) / 3600);
}

int UtilsFunctions::getWeeksBetween(const QDateTime &start, const QDateTime &end)
{
    return int(start.daysTo(end) / 7);
}

int UtilsFunctions::getMonthsBetween(const QDateTime &start, const QDateTime &end)
{
    return (end.date().year() * 12 + end.date().month()) - (start.date().year() * 12 + start.date().month());
}
