#include "model/schedule/TimeLine.h"

#include "platform/base/UtilsFunctions.h"
#include "store/base/Separators.h"

#include <QStringView>

Q_LOGGING_CATEGORY(lcTimeLine, "zelmora.model.schedule.timeline")

namespace {

int nowDayTime()
{
    return UtilsFunctions::instance()->getDayTime();
}

// Overlap as the interval editor sees it: touching ends and identical
// intervals stay apart.
bool overlaps(int sA, int eA, int sB, int eB)
{
    return (sB < sA && eB > sA) || (sB < eA && eB > eA) || (sB > sA && sB < eA) || (eB > sA && eB < eA);
}

} // namespace

TimeLine::TimeLine(QObject *parent)
    : QObject(parent)
    , m_intervals(new IntervalList(this))
{
}

TimeLine::TimeLine(const TimeLine *other, QObject *parent)
    : TimeLine(parent)
{
    if (!other)
        return;
    for (const TimeLineInterval *iv : other->m_intervals->items())
        createInterval(iv->start(), iv->end());
}

void TimeLine::createInterval(int start, int end)
{
    const int s = int(UtilsFunctions::roundDown(start, 60));
    const int e = int(UtilsFunctions::roundDown(end, 60));
    m_intervals->append(new TimeLineInterval(this, s, e));
}

bool TimeLine::moveInterval(int index, int start, int end)
{
    if (index < 0 || start > end || index >= m_intervals->items().size())
        return false;
    TimeLineInterval *iv = m_intervals->itemAt(index);
    iv->setStart(start);
    iv->setEnd(end);
    return true;
}

void TimeLine::removeInterval(int index)
{
    if (index >= 0 && index < m_intervals->items().size())
        m_intervals->remove(index);
}

void TimeLine::removeIntervals()
{
    m_intervals->clear();
}

int TimeLine::containsTime(int time) const
{
    const QList<TimeLineInterval *> &items = m_intervals->items();
    for (int i = 0, n = int(items.size()); i < n; ++i) {
        const TimeLineInterval *iv = items.at(i);
        if (iv->start() <= time && time <= iv->end())
            return i;
    }
    return -1;
}

int TimeLine::timeLeft(int specificTime) const
{
    const int t = specificTime == -1 ? nowDayTime() : specificTime;
    const int i = containsTime(t);
    return i < 0 ? 0 : m_intervals->itemAt(i)->end() - t;
}

int TimeLine::intervalEnd(int specificTime) const
{
    const int t = specificTime == -1 ? nowDayTime() : specificTime;
    const int i = containsTime(t);
    return i < 0 ? 0 : m_intervals->itemAt(i)->end();
}

int TimeLine::nextIntervalStart(int startFrom) const
{
    int result = 86400;
    for (const TimeLineInterval *iv : m_intervals->items()) {
        if (iv->start() >= startFrom && iv->start() < result)
            result = iv->start();
    }
    return result;
}

void TimeLine::mergeIntervals()
{
    if (m_intervals->items().isEmpty())
        return;
    bool merged = false;
    int i = 0;
    while (i < m_intervals->items().size()) {
        bool restart = false;
        for (int j = i; j < m_intervals->items().size(); ++j) {
            TimeLineInterval *a = m_intervals->itemAt(i);
            const TimeLineInterval *b = m_intervals->itemAt(j);
            if (!overlaps(a->start(), a->end(), b->start(), b->end()))
                continue;
            a->setStart(qMin(a->start(), b->start()));
            a->setEnd(qMax(a->end(), b->end()));
            m_intervals->remove(j);
            merged = true;
            restart = true;
            break;
        }
        i = restart ? 0 : i + 1;
    }
    if (merged)
        emit intervalsChanged();
}

void TimeLine::setIntervals(const QList<QPair<int, int>> &pairs)
{
    m_intervals->clear();
    for (const auto &p : pairs)
        m_intervals->append(new TimeLineInterval(this, p.first, p.second));
    emit intervalsChanged();
}

QString TimeLine::saveData() const
{
    QString out;
    for (const TimeLineInterval *iv : m_intervals->items()) {
        out += QString::number(iv->start());
        out += QLatin1Char(':');
        out += QString::number(iv->end());
        out += Separators::LVL_TIMELINE;
    }
    return out;
}

void TimeLine::loadData(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList pieces = text.split(Separators::LVL_TIMELINE, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const QList<QStringView> parts = QStringView(piece).split(QLatin1Char(':'));
        if (parts.size() < 2) {
            // Nothing to tell a start from an end: skip it rather than invent an interval.
            qCWarning(lcTimeLine) << "TimeLine loadData: skipping an interval without ':' in" << piece;
            continue;
        }
        createInterval(parts.at(0).toInt(), parts.at(1).toInt());
    }
    emit intervalsChanged();
}
