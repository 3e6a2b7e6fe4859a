// The statistics page's model: the range shown, its refresh and the totals
// per target and per plan day.
#include "ControllerStatistic.h"

#include "platform/base/Heartbeat.h"
#include "platform/base/UtilsFunctions.h"
#include "stats/SqliteStatement.h"
#include "stats/StatisticsWorker.h"

#include <QLocale>
#include <QMap>
#include <QThread>

namespace {
constexpr int kFirstActivityMinSeconds = 10;

bool isBlankSite(const QString &s)
{
    return s.isEmpty() || s == QLatin1String(" ");
}

qsizetype listCount(QQmlListProperty<StatisticTarget> *p)
{
    return static_cast<QList<StatisticTarget *> *>(p->data)->size();
}
StatisticTarget *listAt(QQmlListProperty<StatisticTarget> *p, qsizetype i)
{
    return static_cast<QList<StatisticTarget *> *>(p->data)->value(i);
}
void listAppend(QQmlListProperty<StatisticTarget> *p, StatisticTarget *t)
{
    static_cast<QList<StatisticTarget *> *>(p->data)->append(t);
}
void listClear(QQmlListProperty<StatisticTarget> *p)
{
    static_cast<QList<StatisticTarget *> *>(p->data)->clear();
}
void listReplace(QQmlListProperty<StatisticTarget> *p, qsizetype i, StatisticTarget *t)
{
    auto *l = static_cast<QList<StatisticTarget *> *>(p->data);
    if (i >= 0 && i < l->size())
        (*l)[i] = t;
}
void listRemoveLast(QQmlListProperty<StatisticTarget> *p)
{
    auto *l = static_cast<QList<StatisticTarget *> *>(p->data);
    if (!l->isEmpty())
        l->removeLast();
}
} // namespace

QString ControllerStatistic::todayText(const QDate &day)
{
    return QStringLiteral("Today: ")
        + QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("ddd d MMMM"));
}

QQmlListProperty<StatisticTarget> ControllerStatistic::allTargetsProperty()
{
    return QQmlListProperty<StatisticTarget>(this, &m_allTargets, &listAppend, &listCount, &listAt, &listClear,
                                             &listReplace, &listRemoveLast);
}

QQmlListProperty<StatisticTarget> ControllerStatistic::historyAllTargetsProperty()
{
    return QQmlListProperty<StatisticTarget>(this, &m_historyAllTargets, &listAppend, &listCount, &listAt, &listClear,
                                             &listReplace, &listRemoveLast);
}

void ControllerStatistic::setHistoryFrom(const QString &value)
{
    if (value == m_historyFrom)
        return;
    m_historyFrom = value;
    const QDate from = QDate::fromString(m_historyFrom, QStringLiteral("yyyyMMdd"));
    const QDate to = QDate::fromString(m_historyTo, QStringLiteral("yyyyMMdd"));
    if (from.isValid() && to.isValid() && to < from)
        m_historyTo = m_historyFrom;
    emit historyDatesChanged();
}

void ControllerStatistic::setHistoryTo(const QString &value)
{
    if (value == m_historyTo)
        return;
    m_historyTo = value;
    const QDate from = QDate::fromString(m_historyFrom, QStringLiteral("yyyyMMdd"));
    const QDate to = QDate::fromString(m_historyTo, QStringLiteral("yyyyMMdd"));
    if (from.isValid() && to.isValid() && to < from)
        m_historyFrom = m_historyTo;
    emit historyDatesChanged();
}

void ControllerStatistic::setHistoryText(const QString &value)
{
    if (value == m_historyText)
        return;
    m_historyText = value;
    emit historyDatesChanged();
}

void ControllerStatistic::updateTimerState()
{
    if (m_activeViewCount > 0 && m_uiVisible) {
        if (!m_historyTimer->isActive()) {
            qCDebug(lcStatistic) << "Conditions met. Starting statistics timer.";
            Heartbeat::start(m_historyTimer);
        }
    } else if (m_historyTimer->isActive()) {
        qCDebug(lcStatistic) << "Conditions no longer met. Stopping statistics timer.";
        m_historyTimer->stop();
    }
}

void ControllerStatistic::registerStatisticsView()
{
    ++m_activeViewCount;
    qCDebug(lcStatistic) << "A statistics view became active. Active view count:" << m_activeViewCount;
    if (m_activeViewCount == 1 && m_uiVisible)
        refreshHistory();
    updateTimerState();
}

void ControllerStatistic::unregisterStatisticsView()
{
    if (m_activeViewCount > 0)
        --m_activeViewCount;
    qCDebug(lcStatistic) << "A statistics view became inactive. Active view count:" << m_activeViewCount;
    updateTimerState();
}

void ControllerStatistic::setUiGloballyVisible(bool visible)
{
    if (visible == m_uiVisible)
        return;
    qCDebug(lcStatistic).noquote() << "Global UI visibility changed to:" << (visible ? "true" : "false");
    m_uiVisible = visible;
    updateTimerState();
}

void ControllerStatistic::refreshHistory()
{
    qCDebug(lcStatistic) << "Refresh requested by UI.";
    requestHistoryRefresh();
}

ActivityTotals::Range ControllerStatistic::refreshRange()
{
    UtilsFunctions *uf = UtilsFunctions::instance(false);
    const QDate today = uf->getTodayWithOffset();
    if (today != m_lastSeenPlanDay) {
        m_lastSeenPlanDay = today;
        if (m_historyText.startsWith(QLatin1String("Today:"))) {
            qCDebug(lcStatistic) << "Day has rolled over. Automatically updating statistics to the new 'Today'.";
            m_historyFrom = today.toString(QStringLiteral("yyyyMMdd"));
            m_historyTo = m_historyFrom;
            m_historyText = todayText(today);
            emit historyDatesChanged();
        }
    }
    ActivityTotals::Range range;
    range.from = QDate::fromString(m_historyFrom, QStringLiteral("yyyyMMdd"));
    range.to = QDate::fromString(m_historyTo, QStringLiteral("yyyyMMdd"));
    range.hour = uf->nextDayOffsetHours();
    return range;
}

void ControllerStatistic::updateHistoryTargets()
{
    const ActivityTotals::Range range = refreshRange();
    ActivityTotals::Figures figures;
    if (sqlite3 *db = sqliteHandle(m_store))
        figures = ActivityTotals::compute(db, range, true);
    else
        figures.firstError = figures.lastError = figures.passError = QStringLiteral("Database is not open");
    applyFigures(range, figures);
}

void ControllerStatistic::requestHistoryRefresh()
{
    if (m_refreshInFlight) {
        m_refreshAgain = true;
        return;
    }
    m_refreshInFlight = true;
    const ActivityTotals::Range range = refreshRange();
    StatisticsWorker *w = worker();
    QMetaObject::invokeMethod(w, [this, w, range] {
        const ActivityTotals::Figures figures = w->refresh(range);
        QMetaObject::invokeMethod(this, [this, range, figures] {
            m_refreshInFlight = false;
            // A range chosen while the figures were made: they are of the old
            // one, and the new one is asked for instead.
            if (range.from != QDate::fromString(m_historyFrom, QStringLiteral("yyyyMMdd"))
                || range.to != QDate::fromString(m_historyTo, QStringLiteral("yyyyMMdd"))) {
                m_refreshAgain = false;
                requestHistoryRefresh();
                return;
            }
            applyFigures(range, figures);
            if (m_refreshAgain) {
                m_refreshAgain = false;
                requestHistoryRefresh();
            }
        });
    });
}

void ControllerStatistic::applyFigures(const ActivityTotals::Range &range, const ActivityTotals::Figures &figures)
{
    m_firstActivityTimestamp = -1;
    if (!figures.firstError.isEmpty()) {
        qCCritical(lcStatistic) << "[FAIL] First significant activity query failed:" << figures.firstError;
    } else {
        QString line;
        if (figures.firstStarted >= 0) {
            m_firstActivityTimestamp = figures.firstStarted * 1000;
            line = QStringLiteral("First activity (>=%1s) in range was: %2 for %3 seconds, starting at %4.")
                       .arg(kFirstActivityMinSeconds)
                       .arg(figures.firstWhat)
                       .arg(figures.firstFocused)
                       .arg(QDateTime::fromSecsSinceEpoch(figures.firstStarted).toLocalTime().toString(QStringLiteral("hh:mm:ss")));
        } else {
            line = QStringLiteral("No first activity (>=%1s) found in the selected time range.").arg(kFirstActivityMinSeconds);
        }
        if (line != m_firstActivityLine) {
            m_firstActivityLine = line;
            qCInfo(lcStatistic).noquote() << line;
        }
    }
    m_lastActivityTimestamp = -1;
    if (!figures.lastError.isEmpty())
        qCCritical(lcStatistic) << "[FAIL] Last activity query failed:" << figures.lastError;
    else if (figures.lastStarted >= 0)
        m_lastActivityTimestamp = figures.lastStarted * 1000;
    emit historyDatesChanged();

    if (!figures.passError.isEmpty()) {
        qCCritical(lcStatistic) << "[FAIL] Daily totals query failed:" << figures.passError;
        qCCritical(lcStatistic) << "[FAIL] Website history query failed:" << figures.passError;
        qCCritical(lcStatistic) << "[FAIL] App history query failed:" << figures.passError;
    }
    if (figures.daily != m_dailyTotals) {
        m_dailyTotals = figures.daily;
        emit dailyTotalsChanged();
    }

    const int dayNumber = int(range.from.toJulianDay());
    QMap<QString, StatisticTarget *> byName;
    for (const ActivityTotals::Figures::Target &t : figures.sites) {
        const QString name = QString::fromUtf8(t.name);
        const int focused = int(t.focused);
        byName.insert(name, new StatisticTarget(name, dayNumber, QString(), QString(), focused,
                                                qMax(focused, int(t.visible)), t.sessions, 0, true, this));
    }
    for (const ActivityTotals::Figures::Target &t : figures.apps) {
        const QString name = QString::fromUtf8(t.name);
        if (isBlankSite(name))
            continue;
        const int focused = int(t.focused);
        auto *target = new StatisticTarget(name, dayNumber, QString(), QString(), focused,
                                           qMax(focused, int(t.visible)), t.sessions, 0, false, this);
        if (StatisticTarget *site = byName.value(name))
            delete site;
        byName.insert(name, target);
    }

    qDeleteAll(m_historyAllTargets);
    m_historyAllTargets = byName.values();
    qCDebug(lcStatistic) << "[4] Created" << m_historyAllTargets.size() << "final StatisticTarget objects.";
    emit historyTargetsChanged();
}

void ControllerStatistic::incBlocks(const QString &name)
{
    for (StatisticTarget *t : std::as_const(m_allTargets)) {
        if (t->processName() == name) {
            t->setBlocks(t->blocks() + 1);
            return;
        }
    }
}

void ControllerStatistic::addExclusion(const QString &) {}
void ControllerStatistic::removeExclusion(const QString &) {}

QString ControllerStatistic::extractProcessName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

int ControllerStatistic::formattedDateToSec(const QString &date)
{
    return int(QDateTime(QDate::fromString(date, QStringLiteral("yyyyMMdd")), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());
}

bool ControllerStatistic::loadHistory(QList<StatisticTarget *> &data, const QString &from, const QString &to)
{
    return loadHistory(data, formattedDateToSec(from), formattedDateToSec(to));
}

bool ControllerStatistic::loadHistory(QList<StatisticTarget *> &, int, int)
{
    qCDebug(lcStatistic) << "Legacy loadHistory(data, from, to) called.";
    return true;
}

bool ControllerStatistic::loadHistory()
{
    qCDebug(lcStatistic) << "Legacy loadHistory() called, but is deprecated.";
    return true;
}
