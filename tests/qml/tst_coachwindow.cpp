// The Qt Quick Test runner of the AI coach window: a real main controller
// with its coach engine signed in to an account of the test cloud, whose
// coach functions the cases script, a stand-in of the anonymising proxy on
// 127.0.0.1, the program's clock fixed and a steady clock that moves only
// when a case moves it. The coach reads its reports from a stored
// ai_coach_reports.json in the temporary data folder, and suggested changes
// are applied to the main controller's own plan list. The QML cases reach
// these through `coachRig`.
#include "QuickMainSetup.h"
#include "CoachProxy.h"
#include "CoachReports.h"
#include "app/WindowControllerMain.h"
#include "approvals/ApprovalTestKit.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "model/Plan.h"
#include "stats/ControllerStatistic.h"
#include "store/controller/ControllerSettings.h"
#include "support/StandInHttpServer.h"
#include "support/TestSteadyClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>
#include <QtQuickTest>
#include <QTest>

#include <memory>

class CoachRig : public QObject
{
    Q_OBJECT

public:
    CoachRig(WindowControllerMain *main, TestCloudServer *server, StandInHttpServer *proxy,
             std::shared_ptr<TestClock> clock, std::shared_ptr<TestSteadyClock> steady)
        : m_main(main), m_server(server), m_proxy(proxy), m_clock(std::move(clock)), m_steady(std::move(steady))
    {
    }
    ~CoachRig() override { QSqlDatabase::removeDatabase(QStringLiteral("coachRig")); }

    AnonymousUploader *coach() const { return m_main->getAnonymousUploader(); }

    // A new account of the test cloud, signed in once per run.
    Q_INVOKABLE bool signIn()
    {
        CPS *client = m_main->controllerParseServer();
        if (!m_user.isEmpty())
            return client->loggedIn() == CPS::LoggedIn;
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("coach"));
        if (m_server->createUser(name, QStringLiteral("Secret123")).isEmpty())
            return false;
        if (!waitForLogin(client, CPS::Guest) || !::signIn(client, name))
            return false;
        m_user = name;
        return true;
    }

    // Signed in with the coach's consent and a fresh token of the proxy
    // stand-in, which an upload of one session has fetched; nothing waits for upload.
    Q_INVOKABLE bool readyCoach()
    {
        if (!signIn())
            return false;
        m_main->controllerSettings()->setAnonDataEnabled(1);
        if (!QTest::qWaitFor([this] { return consentUploadDone(coach()); }, 20000))
            return false;
        useCoachToken();
        if (!addActivityRows(1))
            return false;
        coach()->uploadNow();
        return QTest::qWaitFor([this] { return !coach()->uploading() && coach()->anonymousToken() == m_token; }, 20000);
    }
    // Keys typed into the window, as a user types them.
    Q_INVOKABLE void typeInto(QObject *object, const QString &text)
    {
        auto *window = qobject_cast<QWindow *>(object);
        for (const QChar c : text) {
            if (!window)
                return;
            if (c == u'\n')
                QTest::keyClick(window, Qt::Key_Return);
            else
                QTest::keyClick(window, c.toLatin1());
        }
    }
    Q_INVOKABLE void backspaceInto(QObject *object)
    {
        if (auto *window = qobject_cast<QWindow *>(object))
            QTest::keyClick(window, Qt::Key_Backspace);
    }

    // The token the proxy stand-in hands out from now on; the cached one is dropped.
    Q_INVOKABLE QString useCoachToken()
    {
        m_token = answerCoachToken(*m_proxy, coach());
        return m_token;
    }
    // From now on the stand-in holds a token request until
    // releaseCoachToken(): an upload that needs a fresh token runs till then.
    Q_INVOKABLE QString useHeldCoachToken()
    {
        useCoachToken();
        m_proxy->set(QStringLiteral("/tokenize"), tokenRoute(StandInHttpServer::Behaviour::Hold));
        return m_token;
    }
    // The held token requests answered; later ones are answered at once.
    Q_INVOKABLE void releaseCoachToken()
    {
        m_proxy->set(QStringLiteral("/tokenize"), tokenRoute(StandInHttpServer::Behaviour::Answer));
        m_proxy->releaseHeld();
    }
    // The answers of the test cloud to the token's next report start and its polls.
    Q_INVOKABLE bool scriptInsight(const QVariantMap &start, const QVariantList &polls)
    {
        return m_server->master("POST", QStringLiteral("functions/testScriptCoachInsight"),
                                {{"anonymousToken", m_token}, {"start", QJsonObject::fromVariantMap(start)},
                                 {"polls", QJsonArray::fromVariantList(polls)}}).ok();
    }
    // The parameters of the token's report starts, oldest first.
    Q_INVOKABLE QVariantList insightRequests() const
    {
        QVariantList out;
        const QJsonArray calls = m_server->master("POST", QStringLiteral("functions/testAnonymousCalls"),
                                                  {{"anonymousToken", m_token}})
                                     .body.value(QStringLiteral("result")).toArray();
        for (const QJsonValue &call : calls)
            if (call.toObject().value(QStringLiteral("function")).toString() == QLatin1String("startCoachingInsight"))
                out << call.toObject().value(QStringLiteral("params")).toObject().toVariantMap();
        return out;
    }
    // A report request for the last week as Generate makes it, whatever the
    // day's count of reports (the cases' scripted answers keep it at 0).
    Q_INVOKABLE void requestReport(const QString &context)
    {
        const bool dev = coach()->devMode();
        coach()->setDevMode(true);
        coach()->requestInsights(QStringLiteral("2026-02-25"), QStringLiteral("2026-03-04"), context);
        coach()->setDevMode(dev);
    }
    // The report's polls wait for pollNow().
    Q_INVOKABLE void holdPolls() { coach()->setPollInterval(3600000); }
    Q_INVOKABLE bool pollNow() { return QMetaObject::invokeMethod(coach(), "pollInsightResult"); }
    // The test cloud has queued the window's request, which now polls.
    Q_INVOKABLE bool queued() const { return coach()->insightLoading() && !coach()->pendingReportId().isEmpty(); }
    Q_INVOKABLE void clearReports() { coach()->deleteAllReports(); }
    // The fixture's five reports (oldest first), or a list of the case's own,
    // stored as ai_coach_reports.json and read by the coach as at its start:
    // the newest is current.
    Q_INVOKABLE bool storeFixtureReports() { return storeCoachReports(coach(), fixtureCoachReports()); }
    Q_INVOKABLE bool storeReports(const QVariantList &reports)
    {
        return storeCoachReports(coach(), QJsonArray::fromVariantList(reports));
    }
    // The coach reads its stored reports anew, as the next start of the program does.
    Q_INVOKABLE void readReportsAgain()
    {
        coach()->loadReports();
        emit coach()->reportCountChanged();
    }
    // The records of ai_coach_reports.json as they are on disk.
    Q_INVOKABLE QVariantList storedReports() const
    {
        QFile file(coach()->reportsFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).array().toVariantList();
    }
    // The parameters of the token's calls of a cloud function, oldest first.
    Q_INVOKABLE QVariantList cloudCalls(const QString &function) const
    {
        QVariantList out;
        const QJsonArray calls = m_server->master("POST", QStringLiteral("functions/testAnonymousCalls"),
                                                  {{"anonymousToken", m_token}})
                                     .body.value(QStringLiteral("result")).toArray();
        for (const QJsonValue &call : calls)
            if (call.toObject().value(QStringLiteral("function")).toString() == function)
                out << call.toObject().value(QStringLiteral("params")).toObject().toVariantMap();
        return out;
    }

    // Plans of the main controller's plan list: a disabled one added under
    // that name (unless there is one), found by name, and deleted.
    Q_INVOKABLE QObject *addPlan(const QString &name)
    {
        if (Plan *plan = m_main->findPlanByName(name))
            return plan;
        auto *plan = new Plan(m_main);
        plan->setName(name);
        plan->startDisabled();
        m_main->commitPlanChange(plan);
        return plan;
    }
    Q_INVOKABLE QObject *plan(const QString &name) const { return m_main->findPlanByName(name); }
    Q_INVOKABLE void deletePlan(const QString &name)
    {
        for (int i = 0; i < m_main->planCount(); ++i)
            if (m_main->getPlan(i)->name().compare(name, Qt::CaseInsensitive) == 0) {
                m_main->deletePlan(i, false);
                return;
            }
    }
    Q_INVOKABLE int planCount() const { return m_main->planCount(); }
    // Sessions the coach has not uploaded yet, written into the activity store.
    Q_INVOKABLE bool addActivityRows(int count)
    {
        const QString name = QStringLiteral("coachRig");
        if (!QSqlDatabase::contains(name)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(ControllerStatistic::databasePath());
            db.open();
        }
        QSqlQuery q(QSqlDatabase::database(name));
        q.prepare(QStringLiteral("INSERT INTO activity (startedAt, username, appName, website, focusedTime, visibleTime, "
                                 "meetingTime, timeoutSec, endedAt, title, incognito, timeOffset, identifiable, \"groups\") "
                                 "VALUES (?, 'someone', 'editor', '', 30, 40, 0, 5, ?, 'a title', 0, 0, 1, '')"));
        for (int i = 0; i < count; ++i) {
            const qint64 started = 1772500000 + 60 * qint64(m_rows++);
            q.addBindValue(started);
            q.addBindValue(started + 30);
            if (!q.exec()) {
                qWarning() << "activity row not written:" << q.lastError().text();
                return false;
            }
        }
        return true;
    }

    // The goals text that the cloud keeps for the token (empty: none).
    Q_INVOKABLE QString cloudContext() const
    {
        const QJsonArray objects = contextObjects();
        return objects.isEmpty() ? QString() : objects.first().toObject().value(QStringLiteral("coachContext")).toString();
    }
    // Another text there, fetched by the coach.
    Q_INVOKABLE bool syncCloudContext(const QString &text)
    {
        const QJsonArray present = contextObjects();
        const bool ok = present.isEmpty()
            ? m_server->master("POST", QStringLiteral("classes/AnonymousUserSettings"),
                               {{"anonymousToken", coach()->anonymousId()}, {"coachContext", text}}).ok()
            : m_server->master("PUT", QStringLiteral("classes/AnonymousUserSettings/")
                                          + present.first().toObject().value(QStringLiteral("objectId")).toString(),
                               {{"coachContext", text}}).ok();
        if (ok)
            coach()->syncContextFromServer();
        return ok;
    }
    // The coach's upload of the goals text waits for its 2 s pause.
    Q_INVOKABLE bool contextUploadPending() const
    {
        const auto *timer = coach()->findChild<QTimer *>(QStringLiteral("coachContextUploadTimer"));
        return timer && timer->isActive();
    }
    // A key of the coach's settings file as it is on disk.
    Q_INVOKABLE QVariant storedCoach(const QString &key) const
    {
        return QSettings(CoachFiles::aiCoachIniPath(), QSettings::IniFormat).value(key);
    }

    Q_INVOKABLE void advanceSteady(int ms) { m_steady->advance(ms); }
    Q_INVOKABLE void advanceClock(int seconds) { m_clock->advance(seconds); }

    // The export's save dialog answers with this file of the temporary
    // folder; the written file is not opened. Its path.
    Q_INVOKABLE QString exportTo(const QString &name)
    {
        const QString path = QDir::temp().filePath(name);
        QFile::remove(path);
        coach()->setSaveFileChooser([path](const QString &) { return path; });
        coach()->setFileOpener([](const QString &) {});
        return path;
    }
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }

    // The window's icon: its sizes; at 64 px a point of its upper-left
    // quarter, the same point of the program icon, and a point of the coach
    // symbol's disc in its lower-right quarter.
    Q_INVOKABLE QVariantMap iconOf(QObject *object) const
    {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return {};
        const QIcon icon = window->icon();
        QVariantList sizes;
        for (const QSize &size : icon.availableSizes())
            sizes << size.width();
        const QImage image = icon.pixmap(64, 64).toImage();
        const QImage base = QIcon(QStringLiteral(":/resources/icons/Zelmora.ico")).pixmap(64, 64).toImage();
        return {{QStringLiteral("sizes"), sizes},
                {QStringLiteral("upperLeft"), image.pixelColor(20, 20)},
                {QStringLiteral("baseUpperLeft"), base.pixelColor(20, 20)},
                {QStringLiteral("lowerRight"), image.pixelColor(37, 48)}};
    }

private:
    StandInHttpServer::Route tokenRoute(StandInHttpServer::Behaviour behaviour) const
    {
        return {200, QJsonDocument(QJsonObject{{"token", m_token}}).toJson(), 0, {}, behaviour};
    }
    QJsonArray contextObjects() const
    {
        const QByteArray where = QUrl::toPercentEncoding(QStringLiteral("{\"anonymousToken\":\"%1\"}").arg(coach()->anonymousId()));
        return m_server->master("GET", QStringLiteral("classes/AnonymousUserSettings?where=") + QString::fromLatin1(where))
            .body.value(QStringLiteral("results")).toArray();
    }

    WindowControllerMain *m_main;
    TestCloudServer *m_server;
    StandInHttpServer *m_proxy;
    std::shared_ptr<TestClock> m_clock;
    std::shared_ptr<TestSteadyClock> m_steady;
    QString m_user;
    QString m_token;
    int m_rows = 0;
};

class CoachWindowSetup : public QuickMainSetup
{
public:
    CoachWindowSetup()
        : QuickMainSetup(Options::withPlans(QStringLiteral("zelmora-coachwindow"), "tst_coachwindow", QStringLiteral("coachRig")))
    {
    }

protected:
    void prepare() override
    {
        // The range texts name days and months in English whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_steady = TestSteadyClock::install();
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        m_proxy = startCoachCloud(server());
    }
    std::unique_ptr<QObject> makeRig() override
    {
        return std::make_unique<CoachRig>(main(), &server(), m_proxy.get(), clock(), m_steady);
    }
    void release() override { TestSteadyClock::uninstall(); }

private:
    std::unique_ptr<StandInHttpServer> m_proxy;
    std::shared_ptr<TestSteadyClock> m_steady;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_coachwindow, CoachWindowSetup)

#include "tst_coachwindow.moc"
