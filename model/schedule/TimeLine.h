#pragma once

#include "model/schedule/QQmlObjectListModel.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTimeLine)

// One interval of a day, in seconds since local midnight; 86400 is the end of
// the day and the end second itself still lies inside.
class TimeLineInterval : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int start READ start WRITE setStart RESET resetStart NOTIFY startChanged)
    Q_PROPERTY(int end READ end WRITE setEnd RESET resetEnd NOTIFY endChanged)

public:
    explicit TimeLineInterval(QObject *parent = nullptr) : QObject(parent) {}
    TimeLineInterval(QObject *parent, int start, int end) : QObject(parent)
    {
        setStart(start);
        setEnd(end);
    }

    int start() const { return m_start; }
    int end() const { return m_end; }

    void setStart(int start)
    {
        if (m_start == start)
            return;
        m_start = start;
        emit startChanged(m_start);
    }
    void setEnd(int end)
    {
        if (m_end == end)
            return;
        m_end = end;
        emit endChanged(m_end);
    }
    void resetStart() { setStart(0); }
    void resetEnd() { setEnd(0); }

signals:
    void startChanged(int start);
    void endChanged(int end);

private:
    int m_start = 0;
    int m_end = 0;
};

// The active intervals of one day, in the order they were added.
class TimeLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase *intervals READ intervals CONSTANT)

public:
    using IntervalList = QQmlObjectListModel<TimeLineInterval>;

    explicit TimeLine(QObject *parent = nullptr);
    TimeLine(const TimeLine *other, QObject *parent);

    QQmlObjectListModelBase *intervals() const { return m_intervals; }
    IntervalList *intervalList() const { return m_intervals; }
    int intervalCount() const { return int(m_intervals->items().size()); }

    Q_INVOKABLE void createInterval(int start, int end);
    Q_INVOKABLE bool moveInterval(int index, int start, int end);
    Q_INVOKABLE void removeInterval(int index);
    Q_INVOKABLE void removeIntervals();
    Q_INVOKABLE int containsTime(int time) const;
    Q_INVOKABLE int timeLeft(int specificTime = -1) const;
    Q_INVOKABLE int intervalEnd(int specificTime = -1) const;
    Q_INVOKABLE int nextIntervalStart(int startFrom = 0) const;
    Q_INVOKABLE void mergeIntervals();

    // Replaces every interval by the given (start, end) pairs, unrounded.
    void setIntervals(const QList<QPair<int, int>> &pairs);

    QString saveData() const;
    // Appends the intervals of a time line string.
    void loadData(const QString &text);

signals:
    void intervalsChanged();

private:
    IntervalList *m_intervals;
};
