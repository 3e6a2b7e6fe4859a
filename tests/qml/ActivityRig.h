#pragma once

// What the Activity view's cases drive: sessions written into the real
// activity store of the real main controller's statistics controller, its
// refresh on the calling thread, and the controllable clock.
#include "app/WindowControllerMain.h"
#include "stats/ActivityRecords.h"
#include "stats/ControllerStatistic.h"
#include "support/TestClock.h"

#include <QDateTime>
#include <QObject>
#include <QSqlQuery>

#include <memory>
#include <utility>

class ActivityRig : public QObject
{
    Q_OBJECT

public:
    ActivityRig(WindowControllerMain *main, std::shared_ptr<TestClock> clock)
        : m_main(main), m_clock(std::move(clock))
    {
    }

    // The internal clock's local wall-clock time ("2026-12-16T09:30:00").
    Q_INVOKABLE void setLocal(const QString &isoLocal)
    {
        m_clock->setLocal(QDateTime::fromString(isoLocal, Qt::ISODate));
    }

    // One session from a local start time; an empty site is an application's.
    Q_INVOKABLE bool addSession(const QString &app, const QString &site, const QString &isoLocalStart, int focused,
                                int visible = 0)
    {
        ActivityInfo a;
        a.startedAt = QDateTime::fromString(isoLocalStart, Qt::ISODate).toUTC();
        a.endedAt = a.startedAt.addSecs(focused);
        a.appName = app;
        a.website = site.isEmpty() ? QString() : site;
        a.title = QStringLiteral("title");
        a.focusedTime = focused;
        a.visibleTime = visible;
        a.timeOffset = QStringLiteral("0");
        return statistic()->saveLocalActivity(a);
    }

    Q_INVOKABLE void clearSessions() { statistic()->clearHistory(); }

    // The controller's refresh, finished when this returns.
    Q_INVOKABLE void refresh() { statistic()->updateHistoryTargets(); }

    // The stored sessions of an application or a website, on every date.
    Q_INVOKABLE int sessionCount(const QString &name)
    {
        QSqlQuery q(statistic()->store());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM activity WHERE appName = ? OR website = ?"));
        q.addBindValue(name);
        q.addBindValue(name);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    // A refresh on the statistics' own thread has not come back yet.
    Q_INVOKABLE bool refreshing() { return statistic()->isRefreshing(); }

    Q_INVOKABLE int activeViewCount() { return statistic()->activeViewCount(); }

private:
    ControllerStatistic *statistic() const { return m_main->getControllerStatistic(); }

    WindowControllerMain *m_main;
    std::shared_ptr<TestClock> m_clock;
};
