#pragma once

#include "stats/ActivityRecords.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcEvents)

// What an event needs of a plan; the main controller fills it from the plan.
struct PlanEventInfo
{
    QString uuid;
    QString planDataWithoutId; // the plan string without its uuid field: begins with the name
    QString scheduleStyleWord; // the schedule style's word ("Quick", "Weekly", ...)
};

// Receivers of recorded events. The defaults send nothing anywhere.
class EventCloud
{
public:
    virtual ~EventCloud() = default;
    virtual void recordEvent(const EventInfo &event) { Q_UNUSED(event) }
};

class PlanEventSink
{
public:
    virtual ~PlanEventSink() = default;
    virtual void savePlanEvent(const QString &type, const QString &planUuid, const QString &styleWord,
                               const QString &detail) = 0;
};

// Logs the program's general events and passes them to the cloud account when
// event sharing is on; hands plan events to the coach. GUI thread only.
class EventRecorder : public QObject
{
    Q_OBJECT

public:
    explicit EventRecorder(QObject *parent = nullptr);

    void setCloud(EventCloud *cloud) { m_cloud = cloud ? cloud : &m_noCloud; }
    EventCloud *cloud() const { return m_cloud; }
    // The coach's uploader; null when it does not exist (the enterprise edition).
    void setPlanEventSink(PlanEventSink *sink) { m_sink = sink; }
    PlanEventSink *planEventSink() const { return m_sink; }
    void setEnterprise(bool isParvenel) { m_isParvenel = isParvenel; }
    // The settings controller's shareEvents (off by default).
    void setShareEventsProvider(std::function<bool()> provider) { m_shareEvents = std::move(provider); }
    std::function<bool()> shareEventsProvider() const { return m_shareEvents; }

    void saveEvent(const QString &eventName, const QString &eventData = QString(),
                   const std::optional<PlanEventInfo> &plan = std::nullopt, const QString &appName = QString(),
                   const QString &processName = QString(), const QString &title = QString(),
                   const QString &website = QString());
    void savePlanEvent(const QString &eventType, const std::optional<PlanEventInfo> &plan,
                       const QString &detail = QString());

    static QString planNameOf(const QString &planDataWithoutId);

private:
    EventCloud m_noCloud;
    EventCloud *m_cloud = &m_noCloud;
    PlanEventSink *m_sink = nullptr;
    bool m_isParvenel = false;
    std::function<bool()> m_shareEvents = [] { return false; };
};
