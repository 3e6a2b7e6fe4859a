// The stored forms of a schedule: the plan string's part and the cloud object's fields.
#include "model/schedule/PlanScheduleHandler.h"

#include "platform/base/UtilsFunctions.h"
#include "store/base/Separators.h"

#include <QJsonValue>

#include <cmath>

namespace {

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

QString flagText(bool value)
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

QString PlanScheduleHandler::scheduleStyleToString(const scheduleStyle::Type &value)
{
    const QString key = styleKey(value);
    return key.isEmpty() ? QStringLiteral("Unknown") : key;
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
        flagText(m_quickBreakEnabled),
        QString::number(m_quickBreakTime),
        QString::number(m_quickBreakLeft),
        dayListText(m_weeklyTimeLines->items()),
        flagText(m_scheduleEndDateEnabled),
        m_scheduleEndDate.toString(Qt::TextDate),
        QString::number(m_pomodoroCount),
        QString::number(m_pomodoroDuration),
        QString::number(m_pomodoroShortBreak),
        QString::number(m_pomodoroLongBreak),
        QString::number(m_pomodoroCurrentTime),
        flagText(m_quickReshow),
        flagText(m_autoEnable),
        flagText(m_quickPrompt),
        flagText(m_pomodoroBreakScreen),
        QStringLiteral("0"),
        flagText(m_pomodoroWaitForUser),
        flagText(m_scheduledStart),
        QString::number(m_scheduledStartDays),
        QString::number(m_scheduledStartTime),
        m_planStartedDateTimeUtc.toString(Qt::TextDate),
        flagText(m_quickDelayEnabled),
        QString::number(m_quickDelayTime),
        QString::number(m_quickDelayLeft),
        QString::number(m_daySequenceDaysCount),
        dayListText(dayLines),
        flagText(m_countdownWhenOff),
        QString::number(m_pomodoroLongBreakEvery),
        QString::number(m_activeProtectionRunUpMins),
        QString::number(m_quickTimeOwn),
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
    m_quickTimeOwn = n >= 34 ? qMax(0, toNumber(part(p + 4))) : 0;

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
