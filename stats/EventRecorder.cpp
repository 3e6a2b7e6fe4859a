#include "EventRecorder.h"

#include "platform/base/UtilsFunctions.h"

#include <QStringList>

Q_LOGGING_CATEGORY(lcEvents, "zelmora.stats.eventrecorder")

EventRecorder::EventRecorder(QObject *parent)
    : QObject(parent)
{
}

QString EventRecorder::planNameOf(const QString &planDataWithoutId)
{
    const qsizetype cut = planDataWithoutId.indexOf(QLatin1String("|R^T^Y|"));
    return cut < 0 ? planDataWithoutId : planDataWithoutId.left(cut);
}

void EventRecorder::saveEvent(const QString &eventName, const QString &eventData,
                              const std::optional<PlanEventInfo> &plan, const QString &appName,
                              const QString &processName, const QString &title, const QString &website)
{
    const QString planData = plan ? plan->planDataWithoutId : QString();
    const QString planName = plan ? planNameOf(planData) : QString();

    if (!eventName.isEmpty()) {
        QStringList parts;
        for (const QString *p : {&eventName, &eventData, &planName}) {
            if (!p->isEmpty())
                parts.append(*p);
        }
        qCInfo(lcEvents).noquote() << parts.join(QStringLiteral(" | "));
    }

    if (m_isParvenel || !m_shareEvents())
        return;
    EventInfo event;
    event.startedAt = UtilsFunctions::instance()->getCurrentDateTimeUtc();
    event.event_name = eventName;
    event.event_data = eventData;
    event.plan_data = planData;
    event.app_name = appName;
    event.app_process = processName;
    event.title = title;
    event.website = website;
    event.duration = 0;
    event.sendUsername = false;
    m_cloud->recordEvent(event);
}

void EventRecorder::savePlanEvent(const QString &eventType, const std::optional<PlanEventInfo> &plan,
                                  const QString &detail)
{
    if (!plan || !m_sink)
        return;
    m_sink->savePlanEvent(eventType, plan->uuid, plan->scheduleStyleWord, detail);
}
