#include "app/commands/CliCommandHandler.h"
#include "plans/list/PlanEdits.h"
#include "plans/list/PlanTestKit.h"
#include "platform/base/UtilsFunctions.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {
// The hint names the program as it was started: here, this test.
QString passwordHint(const QString &plan)
{
    return QStringLiteral("Plan '%1' is password-protected. Use: %2 --stop \"%1\" --password \"your_password\"")
        .arg(plan, QFileInfo(QCoreApplication::arguments().at(0)).fileName());
}

QJsonObject command(const QString &cmd, const QString &plan = QString(), const QJsonObject &more = {})
{
    QJsonObject object = more;
    object.insert(QStringLiteral("cmd"), cmd);
    if (!plan.isNull())
        object.insert(QStringLiteral("plan"), plan);
    return object;
}

// Both ends of one local connection, the primary's end as the peer.
struct SocketPair
{
    bool connect()
    {
        const QString name = QStringLiteral("zelmora-cli-test-%1").arg(QCoreApplication::applicationPid());
        if (!server.listen(name))
            return false;
        client.connectToServer(name);
        if (!client.waitForConnected(2000) || !server.waitForNewConnection(2000))
            return false;
        peer = server.nextPendingConnection();
        return peer != nullptr;
    }
    QLocalServer server;
    QLocalSocket client;
    QLocalSocket *peer = nullptr;
};

Plan *protect(Plan *plan, PlanProtectionHandler *protection, protectionType::Type type, const QString &password = QString())
{
    protection->setType(type);
    if (!password.isEmpty())
        protection->setPassword(password);
    return plan;
}
} // namespace

class TestCliCommands : public QObject
{
    Q_OBJECT

    PlanStoreEnv *m_env = nullptr;
    TestCollectionHooks *m_hooks = nullptr;
    EventLog *m_events = nullptr;
    PlanList *m_list = nullptr;
    PlanEdits *m_edits = nullptr;
    CliCommandHandler *m_cli = nullptr;
    std::shared_ptr<TestClock> m_clock;

    Plan *add(const QString &name, scheduleStyle::Type style, PlanStatusEnum::Type status)
    {
        Plan *plan = makePlan(m_list, name, style, status);
        m_list->appendPlan(plan);
        return plan;
    }
    Plan *plan(const QString &name) { return m_list->findPlanByName(name); }

private slots:
    void initTestCase()
    {
        m_env = PlanStoreEnv::createEmpty();
    }
    void cleanupTestCase() { delete m_env; }
    void init()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC), 0);
        m_hooks = new TestCollectionHooks;
        m_events = new EventLog;
        m_list = new PlanList(nullptr, m_hooks);
        m_edits = new PlanEdits(m_list);
        m_cli = new CliCommandHandler(m_list, m_edits);
        add(QStringLiteral("Weekly"), scheduleStyle::Weekly, PlanStatusEnum::Disabled);
        add(QStringLiteral("Quick"), scheduleStyle::Quick, PlanStatusEnum::Disabled);
        // A new plan's active protection is Random; this one is left open.
        Plan *p = add(QStringLiteral("Running"), scheduleStyle::Weekly, PlanStatusEnum::Active);
        protect(p, p->protectionActive(), protectionType::Unprotected);
        p = add(QStringLiteral("Locked"), scheduleStyle::Weekly, PlanStatusEnum::Active);
        protect(p, p->protectionActive(), protectionType::Enforced);
        p = add(QStringLiteral("Random"), scheduleStyle::Weekly, PlanStatusEnum::Active);
        protect(p, p->protectionActive(), protectionType::Random);
        p = add(QStringLiteral("Secret"), scheduleStyle::Weekly, PlanStatusEnum::Active);
        protect(p, p->protectionActive(), protectionType::Password, QStringLiteral("Pa55"));
        p = add(QStringLiteral("Waiting"), scheduleStyle::Weekly, PlanStatusEnum::Standby);
        protect(p, p->protectionStandby(), protectionType::Password, QStringLiteral("Pa55"));
        protect(p, p->protectionActive(), protectionType::Enforced);
        p = add(QStringLiteral("Old"), scheduleStyle::Weekly, PlanStatusEnum::Expired);
        protect(p, p->protectionActive(), protectionType::Enforced);
        m_events->planEvents.clear();
    }
    void cleanup()
    {
        delete m_cli;
        delete m_edits;
        delete m_list;
        delete m_events;
        delete m_hooks;
        QThreadPool::globalInstance()->waitForDone(5000);
        TestClock::uninstall();
    }

    void listing()
    {
        const QJsonObject reply = m_cli->handleCliCommand(command(QStringLiteral("list")));
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(), true);
        QVERIFY(!reply.contains(QStringLiteral("message")));
        const QJsonArray plans = reply.value(QStringLiteral("plans")).toArray();
        QCOMPARE(plans.size(), m_list->planCount());
        const QJsonObject first = plans.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("Weekly"));
        QCOMPARE(first.value(QStringLiteral("status")).toString(), QStringLiteral("Disabled"));
        QCOMPARE(first.value(QStringLiteral("uuid")).toString(), m_list->getPlan(0)->uuid());
        QCOMPARE(plans.at(6).toObject().value(QStringLiteral("status")).toString(), QStringLiteral("Standby"));

        m_list->clearPlans();
        QCOMPARE(m_cli->handleCliCommand(command(QStringLiteral("list"))).value(QStringLiteral("plans")).toArray().size(), 0);
    }

    void replies_data()
    {
        QTest::addColumn<QJsonObject>("cmd");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("planAfter");
        QTest::addColumn<QString>("statusAfter");
        const QJsonObject time10{{QStringLiteral("time"), 10}};
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("no plan name") << command(QStringLiteral("start"), QString()) << false << "No plan name specified" << 3 << "" << "";
        row("empty plan name") << command(QStringLiteral("stop"), QStringLiteral("")) << false << "No plan name specified" << 3 << "" << "";
        row("unknown plan") << command(QStringLiteral("start"), QStringLiteral("Nope")) << false << "Plan not found: Nope" << 1 << "" << "";
        row("unknown command") << command(QStringLiteral("pause"), QStringLiteral("Weekly")) << false << "Unknown command: pause" << 3
                               << "Weekly" << "Disabled";
        row("unknown command, unknown plan") << command(QStringLiteral("pause"), QStringLiteral("Nope")) << false
                                             << "Plan not found: Nope" << 1 << "" << "";
        row("time on a weekly plan") << command(QStringLiteral("start"), QStringLiteral("Weekly"), time10) << false
                                     << "--time is only supported for Quick Timer plans (plan 'Weekly' is Weekly)." << 2
                                     << "Weekly" << "Disabled";
        row("stop with a time") << command(QStringLiteral("stop"), QStringLiteral("Running"), time10) << false
                                << "--time is only supported for Quick Timer plans (plan 'Running' is Weekly)." << 2
                                << "Running" << "Active";
        row("restart of a weekly plan") << command(QStringLiteral("restart"), QStringLiteral("weekly")) << false
                                        << "--restart is only supported for Quick Timer plans (plan 'Weekly' is Weekly). Use --start/--stop instead."
                                        << 2 << "Weekly" << "Disabled";
        row("start") << command(QStringLiteral("start"), QStringLiteral("weekly")) << true << "Plan 'Weekly' started" << 0
                     << "Weekly" << "Active";
        row("start of an active plan") << command(QStringLiteral("start"), QStringLiteral("Running")) << true
                                       << "Plan 'Running' is already active" << 0 << "Running" << "Active";
        row("stop of a stopped plan") << command(QStringLiteral("stop"), QStringLiteral("Weekly")) << true
                                      << "Plan 'Weekly' is already stopped" << 0 << "Weekly" << "Disabled";
        row("stop") << command(QStringLiteral("stop"), QStringLiteral("Running")) << true << "Plan 'Running' stopped" << 0
                    << "Running" << "Disabled";
        row("stop, forced protection") << command(QStringLiteral("stop"), QStringLiteral("Locked")) << false
                                       << "Cannot stop plan 'Locked': it has Forced protection and cannot be stopped by any means until it expires."
                                       << 2 << "Locked" << "Active";
        row("stop, random protection") << command(QStringLiteral("stop"), QStringLiteral("Random")) << false
                                       << "Cannot stop plan 'Random': it has Random Character protection and cannot be stopped via CLI."
                                       << 2 << "Random" << "Active";
        row("stop, no password") << command(QStringLiteral("stop"), QStringLiteral("Secret")) << false
                                 << passwordHint(QStringLiteral("Secret"))
                                 << 2 << "Secret" << "Active";
        row("stop, wrong password") << command(QStringLiteral("stop"), QStringLiteral("Secret"), {{QStringLiteral("password"), QStringLiteral("pa55")}})
                                    << false << "Incorrect password for plan 'Secret'." << 2 << "Secret" << "Active";
        row("stop, right password") << command(QStringLiteral("stop"), QStringLiteral("Secret"), {{QStringLiteral("password"), QStringLiteral("Pa55")}})
                                    << true << "Plan 'Secret' stopped" << 0 << "Secret" << "Disabled";
        row("stop on standby asks the standby protection") << command(QStringLiteral("stop"), QStringLiteral("Waiting")) << false
                                                           << passwordHint(QStringLiteral("Waiting"))
                                                           << 2 << "Waiting" << "Standby";
        row("stop of an expired plan") << command(QStringLiteral("stop"), QStringLiteral("Old")) << true << "Plan 'Old' stopped" << 0
                                       << "Old" << "Disabled";
        row("minutes out of range") << command(QStringLiteral("start"), QStringLiteral("Quick"), {{QStringLiteral("time"), 40000000}})
                                    << false << "Time must be at most 35791394 minutes." << 2 << "Quick" << "Disabled";
        row("restart of a stopped quick timer starts it") << command(QStringLiteral("restart"), QStringLiteral("Quick"), time10) << true
                                                          << "Plan 'Quick' started" << 0 << "Quick" << "Active";
    }
    void replies()
    {
        QFETCH(QJsonObject, cmd);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QFETCH(int, exitCode);
        QFETCH(QString, planAfter);
        QFETCH(QString, statusAfter);
        QSignalSpy rows(m_list, &PlanList::planDataUpdated);
        const QJsonObject reply = m_cli->handleCliCommand(cmd);
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(), ok);
        if (ok) {
            QCOMPARE(reply.value(QStringLiteral("message")).toString(), text);
            QVERIFY(!reply.contains(QStringLiteral("exit")));
        } else {
            QCOMPARE(reply.value(QStringLiteral("error")).toString(), text);
            QCOMPARE(reply.value(QStringLiteral("exit")).toInt(), exitCode);
        }
        if (!planAfter.isEmpty())
            QCOMPARE(Plan::planStatusToString(plan(planAfter)->planStatus()), statusAfter);
        const bool changedStatus = ok && !text.contains(QLatin1String("already"));
        // The published change refreshes the row; the plan's own change signal may refresh it again.
        QCOMPARE(rows.isEmpty(), !changedStatus);
        QCOMPARE(m_hooks->uploadsByIndex.size(), changedStatus ? 1 : 0);
    }

    void startByUuidInOtherCaseBeatsAName()
    {
        Plan *target = plan(QStringLiteral("Weekly"));
        plan(QStringLiteral("Quick"))->setName(target->uuid().toUpper());
        const QJsonObject reply = m_cli->handleCliCommand(command(QStringLiteral("start"), target->uuid().toUpper()));
        QCOMPARE(reply.value(QStringLiteral("message")).toString(), QStringLiteral("Plan 'Weekly' started"));
        QCOMPARE(target->planStatus(), PlanStatusEnum::Active);
        QCOMPARE(m_events->planEvents, QStringList{QStringLiteral("start|Weekly|")});
    }

    // The time is that run's: once it ends the plan has its own length again.
    void startWithATimeSetsTheQuickTimer()
    {
        Plan *quick = plan(QStringLiteral("Quick"));
        const int own = quick->schedule()->quickTimeTotal();
        QVERIFY(own != 1500);
        m_cli->handleCliCommand(command(QStringLiteral("start"), QStringLiteral("Quick"), {{QStringLiteral("time"), 25}}));
        QCOMPARE(quick->planStatus(), PlanStatusEnum::Active);
        QCOMPARE(quick->schedule()->quickTimeTotal(), 1500);
        QCOMPARE(quick->schedule()->quickTimeLeft(), 1500);
        quick->updatePlanStatus(PlanStatusEnum::Disabled, false, QString());
        QCOMPARE(quick->schedule()->quickTimeTotal(), own);
        // A time that is no positive number leaves the timer as it is.
        m_cli->handleCliCommand(command(QStringLiteral("start"), QStringLiteral("Quick"), {{QStringLiteral("time"), -5}}));
        QCOMPARE(quick->schedule()->quickTimeTotal(), own);
    }

    void restartOfAnActiveQuickTimer()
    {
        Plan *quick = plan(QStringLiteral("Quick"));
        quick->schedule()->setQuickTimeTotal(12 * 60);
        quick->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        QCOMPARE(quick->schedule()->quickTimeLeft(), 720);
        m_events->planEvents.clear();

        QJsonObject reply = m_cli->handleCliCommand(command(QStringLiteral("restart"), QStringLiteral("Quick"), {{QStringLiteral("time"), 10}}));
        QCOMPARE(reply.value(QStringLiteral("error")).toString(), QStringLiteral("Time must be greater than current time remaining (12:00)."));
        QCOMPARE(reply.value(QStringLiteral("exit")).toInt(), 2);

        // Without a time right after the start: nothing to extend.
        reply = m_cli->handleCliCommand(command(QStringLiteral("restart"), QStringLiteral("Quick")));
        QCOMPARE(reply.value(QStringLiteral("exit")).toInt(), 2);

        m_clock->advance(65);
        quick->schedule()->setQuickTimeLeft(655);
        reply = m_cli->handleCliCommand(command(QStringLiteral("restart"), QStringLiteral("Quick"), {{QStringLiteral("time"), 5}}));
        QCOMPARE(reply.value(QStringLiteral("error")).toString(), QStringLiteral("Time must be greater than current time remaining (10:55)."));

        reply = m_cli->handleCliCommand(command(QStringLiteral("restart"), QStringLiteral("Quick")));
        QCOMPARE(reply.value(QStringLiteral("message")).toString(), QStringLiteral("Plan 'Quick' extended (12 min)"));
        QCOMPARE(quick->schedule()->quickTimeLeft(), 720);

        const QDateTime before = quick->statusChangedAt();
        m_clock->advance(30);
        reply = m_cli->handleCliCommand(command(QStringLiteral("restart"), QStringLiteral("Quick"), {{QStringLiteral("time"), 20}}));
        QCOMPARE(reply.value(QStringLiteral("message")).toString(), QStringLiteral("Plan 'Quick' extended (20 min)"));
        QCOMPARE(quick->schedule()->quickTimeTotal(), 1200);
        QCOMPARE(quick->schedule()->quickTimeLeft(), 1200);
        QCOMPARE(quick->statusChangedAt(), UtilsFunctions::instance()->getCurrentDateTimeUtc());
        QVERIFY(quick->statusChangedAt() > before);
        QCOMPARE(quick->planStatus(), PlanStatusEnum::Active);
        QCOMPARE(m_events->planEvents,
                 (QStringList{QStringLiteral("edit|Quick|"), QStringLiteral("extend|Quick|"), QStringLiteral("edit|Quick|"),
                              QStringLiteral("extend|Quick|")}));
    }

    void stopPlansStopsEverythingWithoutAskingProtections()
    {
        m_cli->stopPlans(QStringLiteral("emergency_code"));
        for (Plan *p : m_list->items())
            QCOMPARE(p->planStatus(), PlanStatusEnum::Disabled);
        // Running, Locked, Random, Secret, Waiting and Old changed; Weekly and Quick were off already.
        QCOMPARE(m_hooks->uploadsByIndex, (QList<int>{2, 3, 4, 5, 6, 7}));
        QVERIFY(m_events->planEvents.contains(QStringLiteral("stop|Locked|emergency_code")));
    }

    void stopPlansByNameComparesExactly()
    {
        m_cli->stopPlansByName({QStringLiteral("Secret"), QStringLiteral("locked")}, QStringLiteral("partner_approved"));
        QCOMPARE(plan(QStringLiteral("Secret"))->planStatus(), PlanStatusEnum::Disabled);
        QCOMPARE(plan(QStringLiteral("Locked"))->planStatus(), PlanStatusEnum::Active);
        QCOMPARE(m_events->planEvents, QStringList{QStringLiteral("stop|Secret|partner_approved")});
    }

    // Over a real local socket: the reply comes back compact, and the password
    // given with the command appears in no log line.
    void instanceChannelAnswersAndKeepsThePasswordOutOfTheLog()
    {
        SocketPair pair;
        QVERIFY(pair.connect());
        QLocalSocket &client = pair.client;
        QLocalSocket *peer = pair.peer;

        const QByteArray secret = "Very-Secret-77";
        plan(QStringLiteral("Secret"))->protectionActive()->setPassword(QString::fromLatin1(secret));
        QStringList log;
        {
            QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
            LogCapture capture(LogCapture::Silent);
            const QByteArray message = QJsonDocument(command(QStringLiteral("stop"), QStringLiteral("Secret"),
                                                             {{QStringLiteral("password"), QString::fromLatin1(secret)}}))
                                           .toJson(QJsonDocument::Compact);
            QVERIFY(m_cli->handleInstanceMessage(message, peer));
            log = capture.lines();
        }
        QLoggingCategory::setFilterRules(QString());

        // Answered once the change is saved.
        QVERIFY(QTest::qWaitFor([&] { return client.bytesAvailable() > 0 || client.waitForReadyRead(10); }, 5000));
        const QByteArray reply = client.readAll();
        QCOMPARE(reply, QByteArray(R"({"message":"Plan 'Secret' stopped","ok":true})"));
        QVERIFY(!log.isEmpty());
        QVERIFY(log.contains(QStringLiteral("CLI command received from secondary instance: \"stop\"")));
        for (const QString &line : std::as_const(log))
            QVERIFY2(!line.contains(QString::fromLatin1(secret)), qPrintable(line));
    }

    // A command that changes a plan answers once the list is on disk; one
    // whose change cannot be written answers as a failure.
    void aChangeIsAnsweredOnceSaved_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("saved") << true;
        QTest::newRow("the save fails") << false;
    }
    void aChangeIsAnsweredOnceSaved()
    {
        QFETCH(bool, writable);
        const QString file = m_env->settingsFile();
        if (!writable) {
            QVERIFY(QFile::rename(file, file + QStringLiteral(".aside")));
            QVERIFY(QDir().mkdir(file)); // a folder where the file should be: the write fails
        }
        const auto restore = qScopeGuard([&] {
            if (!writable) {
                QDir(file).removeRecursively();
                QFile::rename(file + QStringLiteral(".aside"), file);
            }
        });
        QList<QJsonObject> replies;
        m_cli->handleCliCommand(command(QStringLiteral("start"), QStringLiteral("Weekly")),
                                [&](const QJsonObject &reply) { replies << reply; });
        QVERIFY(replies.isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return !replies.isEmpty(); }, 5000));
        QCOMPARE(replies.size(), 1);
        if (writable) {
            QCOMPARE(replies.first(), (QJsonObject{{"ok", true}, {"message", "Plan 'Weekly' started"}}));
            const QStringList weekly = m_env->storedPlans().filter(plan(QStringLiteral("Weekly"))->uuid());
            QCOMPARE(weekly.size(), 1);
            QVERIFY(weekly.first().contains(QLatin1String("|R^T^Y|Active|R^T^Y|")));
        } else {
            QCOMPARE(replies.first().value(QStringLiteral("ok")).toBool(), false);
            QCOMPARE(replies.first().value(QStringLiteral("exit")).toInt(), 3);
            QCOMPARE(replies.first().value(QStringLiteral("error")).toString(),
                     QStringLiteral("Plan 'Weekly' started, but the change could not be saved: settings.ini cannot be written."));
        }
        // Nothing changes, nothing waits.
        replies.clear();
        m_cli->handleCliCommand(command(QStringLiteral("start"), QStringLiteral("Weekly")),
                                [&](const QJsonObject &reply) { replies << reply; });
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first().value(QStringLiteral("message")).toString(), QStringLiteral("Plan 'Weekly' is already active"));
    }

    void aPlainSecondStartIsNoCommand()
    {
        SocketPair pair;
        QVERIFY(pair.connect());
        QLocalSocket &client = pair.client;
        QLocalSocket *peer = pair.peer;
        QSignalSpy detected(m_cli, &CliCommandHandler::secondaryInstanceDetected);
        QVERIFY(!m_cli->handleInstanceMessage("/usr/bin/Zelmora --minimized", peer));
        QCOMPARE(detected.size(), 1);
        QVERIFY(!m_cli->handleInstanceMessage(R"({"plan":"Weekly"})", nullptr));
        QCOMPARE(detected.size(), 2);
        QVERIFY(client.state() == QLocalSocket::UnconnectedState || client.waitForDisconnected(2000));
        QCOMPARE(plan(QStringLiteral("Weekly"))->planStatus(), PlanStatusEnum::Disabled);
    }
};

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_clicommands.moc"
