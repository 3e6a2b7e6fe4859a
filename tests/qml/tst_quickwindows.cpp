// The Qt Quick Test runner of the quick-timer windows and the Plans tab's
// small windows: a real main controller with its plan list, plan tick,
// templates and settings, the controllable clock, and the test cloud, where
// the community templates come from. The QML cases reach these through the
// context object `quickRig`.
#include "QuickMainSetup.h"
#include "app/BuiltInData.h"
#include "app/WindowControllerMain.h"
#include "cloud/ControllerParseServer.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "stats/EventRecorder.h"
#include "store/controller/ControllerSettings.h"
#include "support/TestCloudServer.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTranslator>
#include <QUuid>
#include <QtQuickTest>

#include <algorithm>
#include <memory>
#include <utility>

// A catalogue that knows the built-in templates' descriptions: each comes
// back marked, so a screen shows whether it asked for the translation.
class DescriptionCatalogue : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return qstrcmp(context, "BuiltInData") == 0 && texts.contains(text) ? QStringLiteral("» ") + text : QString();
    }
    bool isEmpty() const override { return false; }

    QStringList texts;
};

// What the QML cases drive: the plans, the clock, the recorded events and
// the templates of the test cloud.
class QuickRig : public QObject, public EventCloud, public PlanEventSink
{
    Q_OBJECT

public:
    QuickRig(WindowControllerMain *main, std::shared_ptr<TestClock> clock, TestCloudServer *server)
        : m_main(main), m_clock(std::move(clock)), m_server(server), m_cloudBefore(main->eventRecorder()->cloud()),
          m_sinkBefore(main->eventRecorder()->planEventSink()),
          m_shareBefore(main->eventRecorder()->shareEventsProvider())
    {
        // The events reach the rig where they would leave for the cloud account.
        m_main->eventRecorder()->setCloud(this);
        m_main->eventRecorder()->setShareEventsProvider([] { return true; });
        m_main->eventRecorder()->setPlanEventSink(this);
    }

    // The program's own links come back, as the controller outlives the rig.
    ~QuickRig() override
    {
        m_main->eventRecorder()->setCloud(m_cloudBefore);
        m_main->eventRecorder()->setPlanEventSink(m_sinkBefore);
        m_main->eventRecorder()->setShareEventsProvider(m_shareBefore);
    }

    void recordEvent(const EventInfo &event) override { m_events.append(event); }
    void savePlanEvent(const QString &type, const QString &planUuid, const QString &, const QString &) override
    {
        m_planEvents.append({type, planUuid});
    }

    // A stopped, unprotected plan with a Quick schedule, committed into the list.
    Q_INVOKABLE Plan *addQuickPlan(const QString &name, int ruleType)
    {
        auto *plan = new Plan();
        plan->setName(name);
        for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(), plan->protectionPause(),
                                                  plan->protectionAllowlist(), plan->protectionSkipBreak(),
                                                  plan->protectionDisabled()})
            protection->setType(protectionType::Unprotected);
        plan->rule()->setType(RuleTypeEnum::Type(ruleType));
        plan->schedule()->setStyle(scheduleStyle::Quick);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
        m_main->commitPlanChange(plan);
        return plan;
    }
    Q_INVOKABLE void clearPlans() { m_main->clearPlans(); }
    Q_INVOKABLE QStringList planNames() const
    {
        QStringList names;
        for (int i = 0; i < m_main->planCount(); ++i)
            names << m_main->getPlan(i)->name();
        return names;
    }

    // The clock moves on without a tick.
    Q_INVOKABLE void advance(int seconds) { m_clock->advance(seconds); }
    // One plan tick, as its 1 s timer runs it, after the clock moved on.
    Q_INVOKABLE void tick(int seconds = 1)
    {
        m_clock->advance(seconds);
        m_main->checkPlans();
    }

    // The events recorded from now on, as {name, data, appName, processName}
    // of those with the name.
    Q_INVOKABLE void recordEvents()
    {
        m_events.clear();
        m_planEvents.clear();
    }
    // How often the plan was committed (its "edit" plan events).
    Q_INVOKABLE int commits(const QString &planUuid) const
    {
        return int(std::count(m_planEvents.cbegin(), m_planEvents.cend(),
                              std::pair<QString, QString>(QStringLiteral("edit"), planUuid)));
    }
    Q_INVOKABLE QVariantList events(const QString &name) const
    {
        QVariantList found;
        for (const EventInfo &event : m_events) {
            if (event.event_name == name)
                found << QVariantMap{{QStringLiteral("name"), event.event_name},
                                     {QStringLiteral("data"), event.event_data},
                                     {QStringLiteral("appName"), event.app_name},
                                     {QStringLiteral("processName"), event.app_process}};
        }
        return found;
    }

    // Community templates of the test cloud with these names (and a
    // description each); false when the cloud refused one.
    Q_INVOKABLE bool addCommunityTemplates(const QStringList &names)
    {
        for (const QString &name : names) {
            const QJsonObject fields{{QStringLiteral("name"), name},
                                     {QStringLiteral("description"), name + QStringLiteral(" described")},
                                     {QStringLiteral("planId"), QUuid::createUuid().toString()},
                                     {QStringLiteral("community"), true}};
            if (!m_server->master("POST", QStringLiteral("classes/Template"), fields).ok())
                return false;
        }
        return true;
    }
    // An empty file alone in a new folder of the test's temporary folder; its path.
    Q_INVOKABLE QString lonelyFile(const QString &name)
    {
        const QString folder = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::WriteOnly) ? file.fileName() : QString();
    }
    // The built-in templates' descriptions in a catalogue of their own while
    // `on`; the descriptions it knows.
    Q_INVOKABLE QStringList catalogueDescriptions(bool on)
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        m_catalogue.texts.clear();
        if (on) {
            for (const BuiltInData::TemplateText &text : BuiltInData::planTemplates())
                m_catalogue.texts << text.description;
            QCoreApplication::installTranslator(&m_catalogue);
        }
        return m_catalogue.texts;
    }
    // A unique stem for this run's templates.
    Q_INVOKABLE QString uniqueName(const QString &stem) const { return TestCloudServer::uniqueUserName(stem); }
    // The cloud client's state (-1 logged out, 0 guest, 1 account).
    Q_INVOKABLE int loggedIn() const { return m_main->controllerParseServer()->loggedIn(); }

private:
    WindowControllerMain *m_main;
    std::shared_ptr<TestClock> m_clock;
    TestCloudServer *m_server;
    EventCloud *m_cloudBefore;
    PlanEventSink *m_sinkBefore;
    std::function<bool()> m_shareBefore;
    QList<EventInfo> m_events;
    QList<std::pair<QString, QString>> m_planEvents;
    DescriptionCatalogue m_catalogue;
};

class QuickWindowsSetup : public QuickMainSetup
{
public:
    QuickWindowsSetup()
        : QuickMainSetup(
              Options::onTestCloud(QStringLiteral("zelmora-quickwindows"), "tst_quickwindows", QStringLiteral("quickRig")))
    {
    }

protected:
    std::unique_ptr<QObject> makeRig() override { return std::make_unique<QuickRig>(main(), clock(), &server()); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_quickwindows, QuickWindowsSetup)

#include "tst_quickwindows.moc"
