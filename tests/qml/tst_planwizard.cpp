// The Qt Quick Test runner of the plan wizard: a real main controller with
// its plan list, plan wizard controller and cloud client, signed in to the
// test cloud when a case needs accountability partners. The QML cases reach
// them through the context object `wizardRig`, which also gives the target
// pages their sources: visits in the real activity store, a folder of
// installed programs, processes and test windows of its own. With
// ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb with openbox, for the
// cases that click.
#include "QuickMainSetup.h"
#include "app/WindowControllerMain.h"
#include "app/PixmapProvider.h"
#include "approvals/ApprovalTestKit.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/targets/TargetListHandler.h"
#include "plans/collection/RecentTargetsKit.h"
#include "plans/list/PlanList.h"
#include "stats/ControllerStatistic.h"
#include "support/LogCapture.h"
#include "support/MarkingCatalogue.h"
#include "support/TestSteadyClock.h"
#include "support/TestWindow.h"
#include "support/WebsiteVisits.h"
#include "watcher/Watcher.h"
#include "wizard/ControllerPlanWizard.h"
#include "wizard/UrlCatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QHostInfo>
#include <QJsonArray>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <QtQuickTest>

#include <memory>

// What the QML cases drive: the plan list, the account and the test cloud's scripts.
class WizardRig : public QObject
{
    Q_OBJECT

public:
    WizardRig(WindowControllerMain *main, TestCloudServer *server, TestDataDir *data, XvfbSession *xvfb)
        : m_main(main), m_server(server), m_account(*server), m_data(data), m_xvfb(xvfb)
    {
    }
    ~WizardRig() override { stopFixtures(); }

    // A plan in the list, unprotected, with the rule, status and blocking type given.
    Q_INVOKABLE Plan *addPlan(const QString &name, int ruleType, int status, int blockingType)
    {
        auto *plan = new Plan();
        plan->setName(name);
        for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(), plan->protectionPause(),
                                                  plan->protectionAllowlist(), plan->protectionSkipBreak(),
                                                  plan->protectionDisabled()})
            protection->setType(protectionType::Unprotected);
        plan->rule()->setType(RuleTypeEnum::Type(ruleType));
        plan->setBlockingType(BlockingTypeEnum::Type(blockingType));
        plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
        m_main->planList()->appendPlan(plan);
        return plan;
    }
    Q_INVOKABLE void clearPlans() { m_main->clearPlans(); }
    Q_INVOKABLE int indexOf(Plan *plan) const { return m_main->planList()->items().indexOf(plan); }
    Q_INVOKABLE Plan *planNamed(const QString &name) const { return m_main->findPlanByName(name); }
    // A plan's schedule as its stored string gives it back, read into a new schedule.
    Q_INVOKABLE PlanScheduleHandler *readBackSchedule(Plan *plan)
    {
        auto *schedule = new PlanScheduleHandler(this);
        schedule->loadData(plan->schedule()->saveData());
        return schedule;
    }

    // Partners as the account's list reports them, without a sign-in.
    Q_INVOKABLE void setHasPartners(bool value) { m_main->controllerParseServer()->setHasPartners(value); }

    // Signs the program in to a new account of the test cloud with one
    // confirmed partner (once per run); true once the partner list says so.
    // The account keeps no plans in the cloud: its plan poll would bring the
    // plans of earlier cases back into the list.
    // The account's first sign-in starts from the guest session the program
    // opens with; a case that signed out since leaves none to wait for.
    Q_INVOKABLE bool signInWithPartner()
    {
        CPS *client = m_main->controllerParseServer();
        if (m_signedOut && m_account.user().isEmpty() && !signIn(client, QString()))
            return false;
        m_signedOut = false;
        return m_account.signIn(client, QStringLiteral("wizard"), {{"enablePlans", false}});
    }
    // The account's partner leaves on the cloud (the program still counts
    // it), and comes back confirmed.
    Q_INVOKABLE bool dropPartner() { return m_account.dropPartner(); }
    Q_INVOKABLE bool restorePartner() { return m_account.restorePartner(); }
    // The answers of a request's next polls ({"status": "approved", ...}), then one poll.
    Q_INVOKABLE bool scriptAndPoll(const QString &requestId, const QVariantList &states)
    {
        scriptApproval(*m_server, requestId, states);
        m_main->controllerParseServer()->checkApprovalRequests();
        return true;
    }
    // Signs the program out, and back in as the shared guest when asked.
    Q_INVOKABLE bool signOut(bool asGuest)
    {
        CPS *client = m_main->controllerParseServer();
        client->startLogout();
        client->setUsername(QString());
        client->setPassword(QString());
        m_signedOut = !asGuest;
        return asGuest ? signIn(client, QString()) : client->loggedIn() == CPS::LoggedOut;
    }
    // A device record of the signed-in account, as another computer (or,
    // named after this one, this computer) registers it.
    Q_INVOKABLE bool addDevice(const QString &name, const QString &os)
    {
        const QString user = m_main->controllerParseServer()->userObjectId();
        const QJsonObject body{{"name", name}, {"os", os}, {"hwid", name + QStringLiteral("-hw")}, {"user", CPS::userPointer(user)}};
        return !user.isEmpty() && m_server->master("POST", QStringLiteral("classes/Device"), body).ok();
    }
    Q_INVOKABLE QString hostName() const { return QHostInfo::localHostName(); }
    // The web addresses the program asked the desktop to open.
    Q_INVOKABLE QStringList openedUrls() const
    {
        QStringList urls;
        for (const QUrl &url : m_urls.urls)
            urls << url.toString();
        return urls;
    }

    // The code the test cloud gives every partner request of 8 characters.
    Q_INVOKABLE QString approvalCode() const { return QStringLiteral("K7M2Q9X4"); }
    // What the cloud keeps of a request: its parameters ("changeSummary", "action", ...).
    Q_INVOKABLE QVariantMap requestParams(const QString &requestId) const
    {
        return cloudFunction(*m_server, QStringLiteral("testApprovalRequest"), {{"requestId", requestId}})
            .value(QStringLiteral("params")).toObject().toVariantMap();
    }
    Q_INVOKABLE bool requestPending(const QString &requestId) const
    {
        return m_main->controllerParseServer()->approvalRequests()->pendingRequests().contains(requestId);
    }
    // The kept edits read again from the settings store, as a restart reads them.
    Q_INVOKABLE void reloadProposedEdits() { m_main->getControllerPlanWizard()->loadProposedEdits(); }
    Q_INVOKABLE QString storedProposedEdits() const
    {
        return SettingsManager::instance()->load(SettingsManager::PLAN_WIZARD_PROPOSED_EDITS).toString();
    }
    // Closes the next modal message box (showWarning blocks its caller) and keeps its text.
    Q_INVOKABLE void closeNextModal()
    {
        m_modalText.clear();
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_modalText = modal->property("text").toString();
                modal->close();
                poll->deleteLater();
            }
        });
        poll->start();
    }
    Q_INVOKABLE QString modalText() const { return m_modalText; }

    // The predefined groups of one kind, all taken away.
    Q_INVOKABLE void clearGroups()
    {
        for (bool isApps : {false, true}) {
            while (!(isApps ? m_main->predefinedAppsHandlers() : m_main->predefinedSitesHandlers()).isEmpty())
                m_main->removePredefinedHandler(isApps, 0);
        }
    }
    // The groups of one kind as settings.ini holds them now: {name, targets
    // ["type|value|match", ...]}, read from the file as a restart reads it.
    Q_INVOKABLE QVariantList storedGroups(bool isApps) const
    {
        QSettings file(SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName(), QSettings::IniFormat);
        const QVariantList items = file.value(isApps ? QStringLiteral("Predefined/Apps") : QStringLiteral("Predefined/Sites")).toList();
        QObject owner;
        QVariantList groups;
        for (const TargetListHandler *group : SettingsManager::parsePredefinedGroupsFromStringList(items, &owner)) {
            QStringList targets;
            for (int i = 0; i < group->getTargetListCount(true); ++i)
                targets << QStringLiteral("%1|%2|%3").arg(group->getTargetType(true, i), group->getTargetName(true, i))
                               .arg(group->getMatchType(true, i));
            groups.append(QVariantMap{{QStringLiteral("name"), group->getName()}, {QStringLiteral("targets"), targets}});
        }
        return groups;
    }

    // The activity store holds visits of these websites only, the first the most recent.
    Q_INVOKABLE bool setVisits(const QStringList &sites)
    {
        ControllerStatistic *store = m_main->getControllerStatistic();
        if (!QSqlQuery(store->store()).exec(QStringLiteral("DELETE FROM activity")))
            return false;
        return saveWebsiteVisits(*store, sites);
    }

    // "Installed Apps" lists a folder of the rig's own programs, each with a
    // desktop entry and an icon; the running processes stay the watcher's.
    Q_INVOKABLE bool useInstalledPrograms(const QStringList &names)
    {
        const QString root = m_data->filePath(QStringLiteral("desktop"));
        QDir(root).removeRecursively();
        const QString bin = root + QStringLiteral("/bin");
        const QString entries = root + QStringLiteral("/applications");
        for (const QString &name : names) {
            if (!RecentTargetsKit::writeText(bin + QLatin1Char('/') + name, QStringLiteral("#!/bin/sh\n"))
                || !RecentTargetsKit::writeIcon(root + QStringLiteral("/icons/") + name + QStringLiteral(".png"), 24)
                || !RecentTargetsKit::writeEntry(entries, name + QStringLiteral(".desktop"), name,
                                                 root + QStringLiteral("/icons/") + name + QStringLiteral(".png")))
                return false;
        }
        RecentTargets::Sources sources = RecentTargets::defaultSources();
        Watcher *watcher = m_main->watcher();
        sources.processes = [watcher] { return watcher->getProcesses(); };
        sources.processPath = [watcher](int pid) { return watcher->getProcessPath(pid); };
        ControllerStatistic *store = m_main->getControllerStatistic();
        sources.recentWebsites = [store] { return store->readRecentWebsites(); };
        sources.ignoredProcessNames = m_main->ignoredProcessNames();
        sources.installedFolder = bin;
        sources.home = root;
        sources.entryFolders = {entries};
        sources.iconFolders = {root + QStringLiteral("/icons")};
        m_main->recentTargets()->setSources(sources);
        return true;
    }
    Q_INVOKABLE QString installedPath(const QString &name) const
    {
        return m_data->filePath(QStringLiteral("desktop/bin/") + name);
    }

    // A process of the rig's own, named `name`, that sleeps until the rig ends it; its path.
    Q_INVOKABLE QString startProcess(const QString &name)
    {
        const QString path = m_data->filePath(QStringLiteral("procs/") + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFileInfo::exists(path) && !QFile::copy(QStringLiteral("/bin/sleep"), path))
            return QString();
        auto *process = new QProcess(this);
        process->start(path, {QStringLiteral("600")});
        if (!process->waitForStarted(5000)) {
            delete process;
            return QString();
        }
        m_processes.append(process);
        return path;
    }

    // A window of the test-window program on the private display, named and classed.
    Q_INVOKABLE bool openWindow(const QString &title, const QString &windowClass)
    {
        if (!m_xvfb)
            return false;
        if (qEnvironmentVariableIsEmpty("ZELMORA_TEST_BIN_DIR"))
            qputenv("ZELMORA_TEST_BIN_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());
        auto window = std::make_unique<TestWindow>();
        TestWindow::Options options;
        options.title = title;
        options.windowClass = windowClass;
        if (!window->start(*m_xvfb, options))
            return false;
        m_windows.push_back(std::move(window));
        return true;
    }

    Q_INVOKABLE void stopFixtures()
    {
        for (QProcess *process : std::as_const(m_processes)) {
            process->kill();
            process->waitForFinished(5000);
            delete process;
        }
        m_processes.clear();
        m_windows.clear();
    }

    // Timers started from now on run on a clock that moves only by advanceSteadyClock.
    // Letting go fires what is still due on it first, so no timer is left waiting.
    Q_INVOKABLE void holdSteadyClock(bool hold)
    {
        if (hold) {
            m_steadyClock = TestSteadyClock::install();
            return;
        }
        if (!m_steadyClock)
            return;
        m_steadyClock->advance(24 * 3600 * 1000);
        m_steadyClock.reset();
        TestSteadyClock::uninstall();
    }
    Q_INVOKABLE void advanceSteadyClock(int ms)
    {
        if (m_steadyClock)
            m_steadyClock->advance(ms);
    }

    // The desktop's clipboard holds this text, as a copy in another program leaves it.
    Q_INVOKABLE void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    // The log lines written from now on, until the next call.
    // The capture before goes first: captures nest, and one ended out of turn leaves a dangling handler.
    Q_INVOKABLE void captureLog()
    {
        m_log.reset();
        m_log = std::make_unique<LogCapture>();
    }
    Q_INVOKABLE QStringList loggedLines() const { return m_log ? m_log->lines() : QStringList(); }

    // The texts of this translation context come back marked, until called with an empty one.
    Q_INVOKABLE void markTranslations(const QString &context) { m_catalogue.mark(context); }

private:
    WindowControllerMain *m_main;
    TestCloudServer *m_server;
    PartnerAccount m_account;
    TestDataDir *m_data;
    XvfbSession *m_xvfb;
    QList<QProcess *> m_processes;
    std::vector<std::unique_ptr<TestWindow>> m_windows;
    std::shared_ptr<TestSteadyClock> m_steadyClock;
    std::unique_ptr<LogCapture> m_log;
    QString m_modalText;
    bool m_signedOut = false;
    UrlCatcher m_urls{QStringLiteral("https")};
    MarkingCatalogue m_catalogue;
};

class PlanWizardSetup : public QuickMainSetup
{
public:
    PlanWizardSetup()
        : QuickMainSetup(
              Options::onTestCloud(QStringLiteral("zelmora-planwizard"), "tst_planwizard", QStringLiteral("wizardRig")))
    {
    }

protected:
    std::unique_ptr<QObject> makeRig() override
    {
        return std::make_unique<WizardRig>(main(), &server(), &start().data(), start().xvfb());
    }
    void publish(QQmlEngine &engine) override { engine.addImageProvider(QStringLiteral("pixmap"), new PixmapProvider()); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_planwizard, PlanWizardSetup)

#include "tst_planwizard.moc"
