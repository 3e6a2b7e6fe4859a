#include "platform/base/UtilsFunctions.h"
#include "stats/EventRecorder.h"
#include "support/TestClock.h"

#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_eventrecorder {

namespace {
class RecordingCloud : public EventCloud
{
public:
    void recordEvent(const EventInfo &e) override { events.append(e); }
    QList<EventInfo> events;
};
class RecordingSink : public PlanEventSink
{
public:
    void savePlanEvent(const QString &type, const QString &uuid, const QString &style, const QString &detail) override
    {
        calls.append({type, uuid, style, detail});
    }
    QList<QStringList> calls;
};
const PlanEventInfo kPlan{QStringLiteral("{1234}"), QStringLiteral("Focus|R^T^Y|1|R^T^Y|2"), QStringLiteral("Weekly")};
} // namespace

class TestEventRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestClock::install(); }
    void cleanup() { TestClock::uninstall(); }

    void logLineAndDefaults()
    {
        EventRecorder rec;
        RecordingCloud cloud;
        rec.setCloud(&cloud);
        QTest::failOnWarning(QRegularExpression(".*"));
        rec.saveEvent(QString(), QStringLiteral("data")); // no name: no line
        QTest::ignoreMessage(QtInfoMsg, "Status Active to Paused | Weekly | Focus");
        rec.saveEvent(QStringLiteral("Status Active to Paused"), QStringLiteral("Weekly"), kPlan);
        QTest::ignoreMessage(QtInfoMsg, "Show Helper");
        rec.saveEvent(QStringLiteral("Show Helper"));
        QVERIFY(cloud.events.isEmpty()); // shareEvents is off by default
    }

    void forwardingFollowsEditionAndSharing()
    {
        EventRecorder rec;
        RecordingCloud cloud;
        rec.setCloud(&cloud);
        rec.setShareEventsProvider([] { return true; });
        rec.saveEvent(QStringLiteral("Block website"), QStringLiteral("Close"), kPlan, QStringLiteral("Chrome"),
                      QStringLiteral("chrome"), QStringLiteral("News - Chrome"), QStringLiteral("news.com"));
        QCOMPARE(cloud.events.size(), 1);
        const EventInfo &e = cloud.events.first();
        QCOMPARE(e.event_name, QStringLiteral("Block website"));
        QCOMPARE(e.event_data, QStringLiteral("Close"));
        QVERIFY(e.plan_data.startsWith(QStringLiteral("Focus")));
        QCOMPARE(e.title, QStringLiteral("News - Chrome"));
        QCOMPARE(e.website, QStringLiteral("news.com"));
        QCOMPARE(e.app_process, QStringLiteral("chrome"));
        QCOMPARE(e.duration, 0);
        QCOMPARE(e.startedAt, UtilsFunctions::instance()->getCurrentDateTimeUtc());
        rec.setEnterprise(true);
        rec.saveEvent(QStringLiteral("Used Stop Code"));
        QCOMPARE(cloud.events.size(), 1);
    }

    void planEvents()
    {
        EventRecorder rec;
        rec.savePlanEvent(QStringLiteral("start"), kPlan); // no uploader (enterprise edition): nothing
        RecordingSink sink;
        rec.setPlanEventSink(&sink);
        rec.savePlanEvent(QStringLiteral("stop"), std::nullopt, QStringLiteral("manual"));
        QVERIFY(sink.calls.isEmpty());
        rec.savePlanEvent(QStringLiteral("stop"), kPlan, QStringLiteral("manual"));
        QCOMPARE(sink.calls, (QList<QStringList>{{"stop", "{1234}", "Weekly", "manual"}}));
    }
};

} // namespace tst_eventrecorder

QTEST_GUILESS_MAIN(tst_eventrecorder::TestEventRecorder)
#include "tst_eventrecorder.moc"
