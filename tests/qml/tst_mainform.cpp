// The main form as the program shows it: the real root window and main
// controller on a private X server with a window manager, the real cloud
// client against the test cloud. Clicks and keys go in through XTEST.
#include "XPointer.h"
#include "app/WindowControllerMain.h"
#include "cloud/ControllerParseServer.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/ProgramInProcess.h"
#include "support/QuickItems.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerTabs.h"
#include "app/ControllerUI.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "plans/list/PlanList.h"
#include "store/controller/ControllerSettings.h"
#include "plans/collection/CollectionFakes.h"
#include "stats/ControllerStatistic.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "support/TrayHost.h" // Xlib's macros after every Qt header

#include <memory>

using CPS = ControllerParseServer;

namespace {

XvfbSession *g_display = nullptr;

SettingsManager *store() { return SettingsManager::instance(); }

QString xTool(const QStringList &args) { return xdotool(*g_display, args); }

const QStringList kButtons = {QStringLiteral("plansButton"), QStringLiteral("activityButton"),
                              QStringLiteral("aiCoachButton"), QStringLiteral("settingsButton"),
                              QStringLiteral("syncButton"), QStringLiteral("loginButton"),
                              QStringLiteral("logoutButton"), QStringLiteral("docsButton"),
                              QStringLiteral("helperButton"), QStringLiteral("quitButton")};

struct Start
{
    bool enterprise = false;
    int signOnMode = 0;
    // As a new installation: no theme chosen, onboarding never done.
    bool firstStart = false;
    // The settings file's plans (plan strings).
    QStringList plans = {};
};

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // First: the data folder is still as a new installation has it.
    void firstStartPicksAThemeThenSignsInThenOnboards();

    void editionAndSignOnFromTheStore_data();
    void editionAndSignOnFromTheStore();
    void sidebarClicksAndTheActivityDoubleClick();
    void unseenPagesAreMadeWhenFirstOpened();
    void loginTypedThenLogoutAcceptedThenGuest();
    void logoutRefusedWhilePlansAreOn();
    void quickTimerRequests_data();
    void quickTimerRequests();
    void quickTimerFromThePlanRow();
    void plansPageFollowsThePlanList();
    void planWizardFollowsAThemeSwitch();
    void settingsTabsClickedAsAUser();
    void accountSettingsTabsClickedAsAUser();

private:
    void startProgram(const Start &start = Start());
    QQuickItem *item(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    QObject *object(const QString &name) const { return m_window->findChild<QObject *>(name); }
    QStringList shownButtons() const;
    // A real pointer click (or two) on the centre of an item, with the left
    // button or another (3: the right one).
    void xClick(QQuickItem *target, int clicks = 1, int button = 1);
    void xKeys(const QStringList &args);
    CPS *cloud() const { return m_main->controllerParseServer(); }
    bool waitForState(int state, int timeoutMs = scaledTimeout(60000))
    {
        return QTest::qWaitFor([this, state] { return cloud()->loggedIn() == state; }, timeoutMs);
    }
    QObject *loginDialog() const { return object(QStringLiteral("loginDialog")); }
    QString errorShown() const;
    // The open message dialog's text, empty when none is open.
    QObject *openMessage() const;
    QQuickItem *footerButton(QObject *dialog, const QString &text) const;
    // The shown button (or list entry) below an item that reads `text`.
    QQuickItem *buttonWithText(QQuickItem *below, const QString &text) const;

    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_data;
    // A desktop with a tray: a close hides the main window.
    TrayHost m_tray;
    std::unique_ptr<ProgramInProcess> m_program;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
    QPoint m_pointer{-1, -1};
};

void TestMainForm::initTestCase()
{
    QVERIFY(m_tray.start(*g_display));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    QVERIFY2(m_server.load(), qPrintable(m_server.error()));
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_mainform"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    store()->load(SettingsManager::TOOLS);
    pointCloudAccountAt(m_server);
}

void TestMainForm::cleanup()
{
    if (m_program) {
        m_program->waitForSecrets();
        m_main->controllerSettings()->setParseServerUsername(QString());
        m_main->controllerSettings()->setParseServerPassword(QString());
        auto *access = qobject_cast<PlanProtectionHandler *>(m_main->controllerSettings()->accessProtection());
        access->setType(protectionType::Unprotected);
        access->setPassword(QString());
    }
    m_window = nullptr;
    m_main = nullptr;
    m_program.reset();
    store()->save(SettingsManager::PLANS, QStringList());
    store()->save(SettingsManager::COMMON_ENTERPRISE_MODE, false);
    store()->save(SettingsManager::COMMON_SIGN_ON_MODE, 0);
}

void TestMainForm::startProgram(const Start &start)
{
    store()->save(SettingsManager::COMMON_ENTERPRISE_MODE, start.enterprise);
    store()->save(SettingsManager::COMMON_SIGN_ON_MODE, start.signOnMode);
    store()->save(SettingsManager::PLANS, start.plans);
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_SIZE, QSize(1000, 700));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_POINT, QPoint(40, 30));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_MAXIMIZED, false);
    if (!start.firstStart) // the wizard over the form would take the clicks
        store()->save(SettingsManager::ONBOARDING_COMPLETED, true);
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    if (!start.firstStart)
        m_main->getControllerUI()->setNightMode(0);
    m_main->controllerSettings()->setStartMinimized(false);
    m_main->controllerSettings()->setLatestVersion(QString());
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_VERIFY(m_window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isExposed(), 10000);
    // The main edition signs in as the guest at start; its answer would
    // overwrite a state a test sets.
    if (!start.enterprise && start.signOnMode != -1)
        QVERIFY(waitForState(CPS::Guest));
}

QStringList TestMainForm::shownButtons() const
{
    QStringList shown;
    for (const QString &name : kButtons) {
        QQuickItem *button = item(name);
        if (button && button->isVisible())
            shown << name;
    }
    return shown;
}

void TestMainForm::xClick(QQuickItem *target, int clicks, int button)
{
    QVERIFY(xClickItem(*g_display, target, m_pointer, clicks, button));
}

void TestMainForm::xKeys(const QStringList &args)
{
    const QString id = QString::number(m_window->winId());
    xTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isActive(), 10000);
    xTool(args);
}

QString TestMainForm::errorShown() const
{
    QObject *dialog = object(QStringLiteral("errorDialog"));
    return dialog && dialog->property("opened").toBool() ? dialog->property("errorMessage").toString() : QString();
}

QObject *TestMainForm::openMessage() const
{
    QObject *stack = object(QStringLiteral("popupStack"));
    for (QObject *child : stack->children())
        if (child->property("opened").toBool() && child->findChild<QObject *>(QStringLiteral("messageText")))
            return child;
    return nullptr;
}

QQuickItem *TestMainForm::footerButton(QObject *dialog, const QString &text) const
{
    return dialogFooterButton(dialog, text);
}

// A new installation: the theme picker comes first and holds back the
// requested sign-in; once a theme is picked the login dialog opens, and the
// onboarding wizard waits for it to close.
void TestMainForm::firstStartPicksAThemeThenSignsInThenOnboards()
{
    QVERIFY(!store()->load(SettingsManager::ONBOARDING_COMPLETED, QVariant()).isValid());
    startProgram({false, 0, true});
    QCOMPARE(m_main->getControllerUI()->nightMode(), -1);
    QObject *picker = object(QStringLiteral("themePickerLoader"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("item").value<QObject *>());
    // The empty plan list asked for the wizard; it lies under the picker.
    QTRY_VERIFY(m_main->getControllerOnboarding()->visible());
    // The sign-in waits for the theme: its loader, which would make the
    // dialog at once, stays off.
    cloud()->setShowDialog(true);
    QCoreApplication::processEvents();
    QVERIFY(!object(QStringLiteral("signUpLoginLoader"))->property("active").toBool());
    QVERIFY(!loginDialog());

    QQuickItem *light = nullptr; // a repeater's card: in the item tree only
    for (QQuickItem *candidate : visualDescendants(picker->property("item").value<QQuickItem *>()))
        if (candidate->objectName() == QLatin1String("lightThemeCard"))
            light = candidate;
    xClick(light);
    QTRY_COMPARE(m_main->getControllerUI()->nightMode(), 0);
    QCOMPARE(store()->load(SettingsManager::COMMON_NIGHT_MODE).toInt(), 0);
    QTRY_VERIFY(loginDialog());
    QTRY_VERIFY(!picker->property("item").value<QObject *>());
    QTRY_VERIFY(loginDialog()->property("opened").toBool());
    QVERIFY(!object(QStringLiteral("onboardingWizard")));

    xClick(loginDialog()->findChild<QQuickItem *>(QStringLiteral("loginCancelButton")));
    QTRY_VERIFY(!loginDialog());
    QQuickItem *wizard = nullptr;
    QTRY_VERIFY((wizard = item(QStringLiteral("onboardingWizard"))));
    QTRY_VERIFY(wizard->isVisible());
    xClick(item(QStringLiteral("onboardingSkipButton")));
    QTRY_VERIFY(!object(QStringLiteral("onboardingWizard")));
    QVERIFY(m_main->getControllerOnboarding()->completed());
    QCOMPARE(store()->load(SettingsManager::ONBOARDING_COMPLETED).toBool(), true);
}

void TestMainForm::editionAndSignOnFromTheStore_data()
{
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<int>("signOnMode");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("refusal");
    const QString autoLogin = QStringLiteral("Cannot logout while using auto-login mode!\nCurrently logged in as: ann@example.org");
    QTest::newRow("main, manual") << false << 0
                                  << QStringList{"plansButton", "activityButton", "aiCoachButton", "settingsButton",
                                                 "loginButton", "docsButton", "helperButton", "quitButton"}
                                  << QString();
    QTest::newRow("main, no sign-on") << false << -1
                                      << QStringList{"plansButton", "activityButton", "aiCoachButton", "settingsButton",
                                                     "docsButton", "helperButton", "quitButton"}
                                      << autoLogin;
    QTest::newRow("main, user sign-on") << false << 1
                                        << QStringList{"plansButton", "activityButton", "aiCoachButton",
                                                       "settingsButton", "loginButton", "docsButton", "helperButton",
                                                       "quitButton"}
                                        << autoLogin;
    QTest::newRow("enterprise, manual") << true << 0
                                        << QStringList{"plansButton", "activityButton", "settingsButton", "loginButton",
                                                       "helperButton", "quitButton"}
                                        << QString();
    QTest::newRow("enterprise, computer sign-on") << true << 2
                                                  << QStringList{"plansButton", "activityButton", "settingsButton",
                                                                 "loginButton", "helperButton", "quitButton"}
                                                  << autoLogin;
}

// The edition and the sign-on mode come from the store at start; a logged-in
// account's Logout is asked about or refused by the mode.
void TestMainForm::editionAndSignOnFromTheStore()
{
    QFETCH(bool, enterprise);
    QFETCH(int, signOnMode);
    QFETCH(QStringList, shown);
    QFETCH(QString, refusal);
    startProgram({enterprise, signOnMode});
    QCOMPARE(m_main->signOnMode(), signOnMode);
    QCOMPARE(shownButtons(), shown);
    if (enterprise && signOnMode == 0) { // no login saved: the dialog is up at start
        QTRY_VERIFY(loginDialog() && loginDialog()->property("opened").toBool());
        cloud()->setShowDialog(false);
        QTRY_VERIFY(!loginDialog());
    }

    cloud()->setUsername(QStringLiteral("ann@example.org"));
    cloud()->setLoggedIn(CPS::LoggedIn);
    QVERIFY(!item(QStringLiteral("loginButton"))->isVisible());
    xClick(item(QStringLiteral("logoutButton")));
    if (refusal.isEmpty()) {
        QObject *message = nullptr;
        QTRY_VERIFY((message = openMessage()));
        QCOMPARE(message->property("title").toString(), QStringLiteral("Logout?"));
        xClick(footerButton(message, QStringLiteral("Cancel")));
        QTRY_VERIFY(!openMessage());
    } else {
        QTRY_COMPARE(errorShown(), refusal);
        QVERIFY(!openMessage());
    }
    QCOMPARE(cloud()->loggedIn(), int(CPS::LoggedIn));
    QCOMPARE(cloud()->userName(), QStringLiteral("ann@example.org"));
}

// Pointer clicks on the tabs, and a double click on Activity that also opens
// the Activity window.
void TestMainForm::sidebarClicksAndTheActivityDoubleClick()
{
    startProgram();
    QCOMPARE(m_main->getControllerTabs()->currentTab(), QStringLiteral("Plans"));
    QTRY_COMPARE(item(QStringLiteral("plansTab"))->opacity(), 1.0);

    xClick(item(QStringLiteral("settingsButton")));
    QTRY_COMPARE(m_main->getControllerTabs()->currentTab(), QStringLiteral("Settings"));
    QVERIFY(!item(QStringLiteral("plansTab"))->isVisible());
    QTRY_COMPARE(item(QStringLiteral("settingsTab"))->opacity(), 1.0);
    QCOMPARE(item(QStringLiteral("settingsButton"))->state(), QStringLiteral("Active"));
    QCOMPARE(item(QStringLiteral("plansButton"))->state(), QStringLiteral("Inactive"));

    const auto activityWindow = [this] { return qvariant_cast<QWindow *>(m_window->property("_statisticsWindow")); };
    xClick(item(QStringLiteral("activityButton")));
    QTRY_COMPARE(m_main->getControllerTabs()->currentTab(), QStringLiteral("Activity"));
    // The click has been taken; only a double click opens the window, at once.
    QVERIFY(!activityWindow());

    xClick(item(QStringLiteral("plansButton")));
    QTRY_COMPARE(m_main->getControllerTabs()->currentTab(), QStringLiteral("Plans"));
    xClick(item(QStringLiteral("activityButton")), 2);
    QWindow *statistics = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((statistics = activityWindow()) && statistics->isVisible(), 10000);
    QCOMPARE(m_main->getControllerTabs()->currentTab(), QStringLiteral("Activity"));
    QVERIFY(item(QStringLiteral("statisticsTab"))->isVisible());
    QVERIFY(!item(QStringLiteral("plansTab"))->isVisible());
    statistics->hide();
}

// The pages and windows not shown at start are made the first time they
// open, show what a page made at start showed, and are kept from then on.
void TestMainForm::unseenPagesAreMadeWhenFirstOpened()
{
    startProgram();
    ControllerSettings *settings = m_main->controllerSettings();
    const int separator = settings->notificationsSeparator();
    const auto restore = qScopeGuard([settings, separator] { settings->setNotificationsSeparator(separator); });
    settings->setTrackApps(true);
    settings->setNotificationsSeparator(900);
    QTRY_COMPARE(item(QStringLiteral("plansTab"))->opacity(), 1.0);
    QVERIFY(item(QStringLiteral("settingsTab")));
    QVERIFY(item(QStringLiteral("statisticsTab")));
    for (const char *name : {"settingsTabBar", "generalSettingsTab", "notificationSettingsTab", "warnDlg",
                             "statisticsTabContent"})
        QVERIFY2(!object(QLatin1String(name)), name);
    QVERIFY(!m_window->property("_statisticsWindow").value<QObject *>());
    QVERIFY(!m_window->property("_aiCoachWindow").value<QObject *>());
    ControllerStatistic *statistic = m_main->getControllerStatistic();
    QCOMPARE(statistic->activeViewCount(), 0);

    // Settings, opened as the update prompt and the partner links open it:
    // it fades in on its General tab, with the stored values.
    m_main->getControllerTabs()->setCurrentTab(QStringLiteral("Settings"));
    QTRY_COMPARE(item(QStringLiteral("settingsTab"))->opacity(), 1.0);
    QQuickItem *bar = item(QStringLiteral("settingsTabBar"));
    QVERIFY(bar);
    QCOMPARE(bar->property("currentIndex").toInt(), 0);
    QVERIFY(item(QStringLiteral("generalSettingsTab"))->isVisible());
    QVERIFY(!item(QStringLiteral("notificationSettingsTab"))->isVisible());
    QCOMPARE(item(QStringLiteral("notificationSettingsTab"))->property("separatorThreshold").toInt(), 15);
    QVERIFY(object(QStringLiteral("warnDlg")));

    // Chosen by the user, a tab stays chosen across a visit to another page.
    xClick(buttonWithText(bar, QStringLiteral("Notification")));
    QTRY_VERIFY(item(QStringLiteral("notificationSettingsTab"))->isVisible());
    xClick(item(QStringLiteral("activityButton")));
    QTRY_COMPARE(item(QStringLiteral("statisticsTab"))->opacity(), 1.0);
    QTRY_VERIFY(!item(QStringLiteral("settingsTab"))->isVisible());
    QQuickItem *activity = item(QStringLiteral("statisticsTabContent"));
    QVERIFY(activity);
    QVERIFY(activity->isVisible());
    QTRY_COMPARE(statistic->activeViewCount(), 1);
    xClick(item(QStringLiteral("settingsButton")));
    QTRY_COMPARE(item(QStringLiteral("settingsTab"))->opacity(), 1.0);
    QCOMPARE(item(QStringLiteral("settingsTabBar")), bar);
    QCOMPARE(bar->property("currentIndex").toInt(), 3);
    QVERIFY(item(QStringLiteral("notificationSettingsTab"))->isVisible());
    QTRY_COMPARE(statistic->activeViewCount(), 0);
    xClick(item(QStringLiteral("activityButton")));
    QTRY_COMPARE(statistic->activeViewCount(), 1);
    QCOMPARE(item(QStringLiteral("statisticsTabContent")), activity);

    // The coach window, as a click on a coach notice opens it.
    emit m_main->showAICoachWindow();
    QWindow *coach = nullptr;
    QTRY_VERIFY((coach = qvariant_cast<QWindow *>(m_window->property("_aiCoachWindow"))) && coach->isVisible());
    QCOMPARE(coach->title(), QStringLiteral("AI Focus Coach"));
    coach->close();
    QTRY_VERIFY(!coach->isVisible());
    emit m_main->showAICoachWindow();
    QTRY_VERIFY(coach->isVisible());
    QCOMPARE(qvariant_cast<QWindow *>(m_window->property("_aiCoachWindow")), coach);
    coach->hide();
}

// The whole way through the real cloud: Login opens the dialog, the typed
// account signs in, Logout asks and, accepted, records the event, ends the
// session, forgets the saved login and the client's, and starts the login
// timer, in that order; the guest session follows.
void TestMainForm::loginTypedThenLogoutAcceptedThenGuest()
{
    const QString name = TestCloudServer::uniqueUserName(QStringLiteral("mainform"));
    QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
    startProgram();
    xClick(item(QStringLiteral("loginButton")));
    QTRY_VERIFY(loginDialog() && loginDialog()->property("opened").toBool());
    QTRY_VERIFY(m_window->activeFocusItem());
    loginDialog()->findChild<QQuickItem *>(QStringLiteral("loginUserField"))->setProperty("text", QString());
    xKeys({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), name});
    xKeys({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Tab")});
    xKeys({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("Secret123")});
    xKeys({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
    QVERIFY(waitForState(CPS::LoggedIn));
    QTRY_VERIFY(!loginDialog());
    m_main->controllerSettings()->setParseServerUsername(name);
    m_main->controllerSettings()->setParseServerPassword(QStringLiteral("Secret123"));
    QCOMPARE(shownButtons().filter(QStringLiteral("log")), QStringList{QStringLiteral("logoutButton")});

    xClick(item(QStringLiteral("logoutButton")));
    QObject *message = nullptr;
    QTRY_VERIFY((message = openMessage()));
    QCOMPARE(message->property("title").toString(), QStringLiteral("Logout?"));
    QCOMPARE(message->findChild<QObject *>(QStringLiteral("messageText"))->property("text").toString(),
             QStringLiteral("Currently logged in as: %1\nAre you sure you want to logout?").arg(name));

    // What each step finds done before it. The steps run in one go; a timer
    // started among them is the login timer (the logout stopped it).
    LogCapture log;
    QStringList steps;
    ControllerSettings *settings = m_main->controllerSettings();
    const auto activeTimers = [this] {
        QSet<QTimer *> active;
        for (QTimer *timer : cloud()->findChildren<QTimer *>())
            if (timer->isActive())
                active.insert(timer);
        return active;
    };
    QSet<QTimer *> afterLogout;
    const auto timerState = [&] { return (activeTimers() - afterLogout).isEmpty() ? "timer stopped" : "timer started"; };
    connect(cloud(), &CPS::loggedInChanged, this, [&](int state) {
        if (state != CPS::LoggedOut)
            return;
        afterLogout = activeTimers();
        steps << QStringLiteral("logged out, event %1, saved name %2")
                     .arg(log.contains(QStringLiteral("User logout")) ? "recorded" : "missing",
                          settings->parseServerUsername().isEmpty() ? "cleared" : "kept");
    });
    connect(settings, &ControllerSettings::parseServerUsernameChanged, this, [&] {
        steps << QStringLiteral("saved name cleared, client name %1")
                     .arg(cloud()->userName().isEmpty() ? "cleared" : "kept");
    });
    connect(settings, &ControllerSettings::parseServerPasswordChanged, this, [&] {
        steps << QStringLiteral("saved password cleared, client name %1")
                     .arg(cloud()->userName().isEmpty() ? "cleared" : "kept");
    });
    connect(cloud(), &CPS::usernameChanged, this, [&] {
        steps << QStringLiteral("client name cleared, %1").arg(timerState());
    });
    connect(cloud(), &CPS::passwordChanged, this, [&] {
        steps << QStringLiteral("client password cleared, %1").arg(timerState());
    });
    xClick(footerButton(message, QStringLiteral("Accept")));
    QTRY_COMPARE(steps.size(), 5);
    disconnect(cloud(), nullptr, this, nullptr);
    disconnect(settings, nullptr, this, nullptr);
    QCOMPARE(steps, (QStringList{QStringLiteral("logged out, event recorded, saved name kept"),
                                 QStringLiteral("saved name cleared, client name kept"),
                                 QStringLiteral("saved password cleared, client name kept"),
                                 QStringLiteral("client name cleared, timer stopped"),
                                 QStringLiteral("client password cleared, timer stopped")}));
    QVERIFY(settings->parseServerUsername().isEmpty());
    QVERIFY(settings->parseServerPassword().isEmpty());

    QVERIFY(waitForState(CPS::Guest));
    QCOMPARE(shownButtons().filter(QStringLiteral("log")), QStringList{QStringLiteral("loginButton")});
}

// Manual sign-on with a plan on: the error dialog refuses, the session stays.
void TestMainForm::logoutRefusedWhilePlansAreOn()
{
    startProgram();
    // Signed in first: the sign-in's own plan sync would stop a plan begun before.
    cloud()->setUsername(QStringLiteral("ann@example.org"));
    cloud()->setLoggedIn(CPS::LoggedIn);
    auto *plan = new Plan(m_main);
    plan->setName(QStringLiteral("Enabled plan"));
    // A quick timer of an hour: the plan tick keeps it running.
    plan->rule()->setType(RuleTypeEnum::JustBlock);
    plan->schedule()->setStyle(scheduleStyle::Quick);
    plan->schedule()->setQuickTimeTotal(3600);
    plan->schedule()->setQuickTimeLeft(3600);
    m_main->planList()->appendPlan(plan);
    plan->updatePlanStatus(PlanStatusEnum::Active, true);
    QVERIFY(m_main->isPlanEnabled());
    xClick(item(QStringLiteral("logoutButton")));
    QTRY_COMPARE(errorShown(), QStringLiteral("Cannot logout while plans are enabled!"));
    QVERIFY(m_main->isPlanEnabled());
    QVERIFY(!openMessage());
    QCOMPARE(cloud()->loggedIn(), int(CPS::LoggedIn));
}

void TestMainForm::quickTimerRequests_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("masterPassword");
    QTest::addColumn<bool>("extend");
    QTest::newRow("shown, start") << false << false << false;
    QTest::newRow("shown with a password, extend") << false << true << true;
    QTest::newRow("hidden, start") << true << false << false;
    QTest::newRow("hidden, extend") << true << false << true;
    QTest::newRow("hidden with a password, start") << true << true << false;
    QTest::newRow("hidden with a password, extend") << true << true << true;
}

// The main window comes up, through the gate when it is hidden and a master
// password is set; the quick-timer window opens all the same, for the plan
// and the mode asked. A hide request for another plan leaves it open.
void TestMainForm::quickTimerRequests()
{
    QFETCH(bool, hidden);
    QFETCH(bool, masterPassword);
    QFETCH(bool, extend);
    startProgram();
    if (masterPassword) {
        auto *access = qobject_cast<PlanProtectionHandler *>(m_main->controllerSettings()->accessProtection());
        access->setType(protectionType::Password);
        access->setPassword(QStringLiteral("Secret1"));
    }
    if (hidden) {
        m_window->close();
        QTRY_VERIFY(!m_window->isVisible());
    }
    // The window is made at the first request.
    QVERIFY(!object(QStringLiteral("quickScheduleWindow")));
    // The gate is made the first time it is needed.
    const auto gate = [this] { return qobject_cast<QWindow *>(object(QStringLiteral("accessPasswordWin"))); };
    QVERIFY(!gate());

    if (extend)
        emit m_main->showExtendQuickScheduleWindow(2, QStringLiteral("Deep Work"));
    else
        emit m_main->showStartQuickScheduleWindow(2, QStringLiteral("Deep Work"));
    auto *quick = object(QStringLiteral("quickScheduleWindow"));
    auto *quickWindow = qobject_cast<QWindow *>(quick);
    QVERIFY(quickWindow);
    QCOMPARE(quickWindow->transientParent(), m_window);
    QVERIFY(quickWindow->isVisible());
    QCOMPARE(quick->property("index").toInt(), 2);
    QCOMPARE(quick->property("planName").toString(), QStringLiteral("Deep Work"));
    QCOMPARE(quick->property("extend").toBool(), extend);
    QObject *state = quick->findChild<QObject *>(QStringLiteral("quickScheduleState"));
    QVERIFY(state);
    QCOMPARE(state->property("minimalValueFixed").toBool(), extend);
    const bool gated = hidden && masterPassword;
    QTRY_COMPARE(gate() && gate()->isVisible(), gated);
    QTRY_COMPARE(m_window->isVisible(), !gated);
    if (gated) {
        // Anything queued behind the request has had its turn.
        QCoreApplication::processEvents();
        QVERIFY(!m_window->isVisible());
        gate()->close();
    }

    emit m_main->hideQuickScheduleWindowForPlan(3);
    QVERIFY(quickWindow->isVisible());
    emit m_main->hideQuickScheduleWindowForPlan(2);
    QVERIFY(!quickWindow->isVisible());
    QTRY_VERIFY(!state->property("minimalValueFixed").toBool());
}

// A Quick plan started and extended from its row as a user does it: the
// row's Start opens the quick-timer window, where +10m and the typed minutes
// set the length and Start runs the plan; the row menu's "Extend Time"
// opens it again at the minutes left plus one, and Apply after +30m gives
// the plan that long from now. A second request while it shows takes the
// other plan; the window hides when its own plan starts, wherever its row
// has moved.
void TestMainForm::quickTimerFromThePlanRow()
{
    QStringList plans;
    for (const char *name : {"Sprint", "Other"}) {
        Plan plan;
        plan.setName(QString::fromUtf8(name));
        plan.rule()->setType(RuleTypeEnum::JustBlock);
        plan.schedule()->setStyle(scheduleStyle::Quick);
        plan.schedule()->setQuickTimeTotal(20 * 60);
        plans << plan.planData(true);
    }
    startProgram({false, 0, false, plans});
    Plan *sprint = m_main->findPlanByName(QStringLiteral("Sprint"));
    Plan *other = m_main->findPlanByName(QStringLiteral("Other"));
    QVERIFY(sprint && other);
    // The window is made at the row's first request.
    QVERIFY(!object(QStringLiteral("quickScheduleWindow")));
    QQuickWindow *quick = nullptr;
    auto *view = item(QStringLiteral("plansListView"));
    QQuickItem *row = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0)) && row);
    const auto inQuick = [&quick](const QString &name) { return quick->findChild<QQuickItem *>(name); };
    // The window's panel grows in when it opens: clicks wait until it rests.
    const auto opened = [this, &quick] {
        quick = qobject_cast<QQuickWindow *>(object(QStringLiteral("quickScheduleWindow")));
        if (!quick)
            return false;
        const QList<QQuickItem *> items = quick->contentItem()->childItems();
        return quick->isExposed() && !items.isEmpty() && items.first()->scale() == 1.0;
    };

    xClick(row->findChild<QQuickItem *>(QStringLiteral("startStopButton")));
    QTRY_VERIFY_WITH_TIMEOUT(opened(), 10000);
    QCOMPARE(quick->property("planId").toString(), sprint->uuid());
    QQuickItem *session = inQuick(QStringLiteral("sessionEditor"));
    QVERIFY(session);
    QTRY_VERIFY(session->property("compoundValue").toInt() == 20);
    xClick(session->findChild<QQuickItem *>(QStringLiteral("quickAdd10")));
    QTRY_COMPARE(session->property("compoundValue").toInt(), 30);
    // The minutes typed over: the box's field, all of it, then Return, which
    // takes them and starts the timer as Start does.
    auto *minutes = session->findChild<QQuickItem *>(QStringLiteral("minutesBox"))->property("box").value<QQuickItem *>();
    QVERIFY(minutes);
    xTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(quick->winId())});
    QTRY_VERIFY_WITH_TIMEOUT(quick->isActive(), 10000);
    xClick(minutes->property("contentItem").value<QQuickItem *>());
    xTool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xTool({QStringLiteral("type"), QStringLiteral("45")});
    xTool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE(session->property("compoundValue").toInt(), 45);
    QCOMPARE(sprint->schedule()->quickTimeTotal(), 45 * 60);
    QTRY_COMPARE(sprint->planStatus(), PlanStatusEnum::Active);
    QTRY_VERIFY(!quick->isVisible());
    QCOMPARE(other->planStatus(), PlanStatusEnum::Disabled);

    // Extend Time from the running row's menu, opened on its name.
    QTRY_VERIFY(QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0)) && row);
    xClick(row->findChild<QQuickItem *>(QStringLiteral("nameCell")), 1, 3);
    QObject *menu = object(QStringLiteral("plansListDropdown"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QQuickItem *extend = nullptr;
    QTRY_VERIFY((extend = buttonWithText(menu->property("contentItem").value<QQuickItem *>(), QStringLiteral("Extend Time"))));
    const int leftAtOpen = sprint->schedule()->quickTimeLeft();
    xClick(extend);
    QTRY_VERIFY_WITH_TIMEOUT(opened(), 10000);
    QVERIFY(quick->property("extend").toBool());
    const int openedAt = session->property("compoundValue").toInt();
    QVERIFY2(openedAt == leftAtOpen / 60 + 1 || openedAt == (leftAtOpen - 1) / 60 + 1, qPrintable(QString::number(openedAt)));
    QCOMPARE(inQuick(QStringLiteral("acceptButton"))->property("text").toString(), QStringLiteral("Apply"));
    xClick(session->findChild<QQuickItem *>(QStringLiteral("quickAdd30")));
    QTRY_COMPARE(session->property("compoundValue").toInt(), openedAt + 30);

    // Asked for the other plan meanwhile: the window takes that one.
    emit m_main->showStartQuickScheduleWindow(1, QStringLiteral("Other"));
    QCOMPARE(quick->property("planId").toString(), other->uuid());
    QCOMPARE(session->property("compoundValue").toInt(), 20);
    emit m_main->showExtendQuickScheduleWindow(0, QStringLiteral("Sprint"));
    QCOMPARE(quick->property("planId").toString(), sprint->uuid());
    const int chosen = session->property("compoundValue").toInt() + 30;
    xClick(session->findChild<QQuickItem *>(QStringLiteral("quickAdd30")));
    QTRY_COMPARE(session->property("compoundValue").toInt(), chosen);
    xClick(inQuick(QStringLiteral("acceptButton")));
    QTRY_VERIFY(!quick->isVisible());
    QCOMPARE(sprint->schedule()->quickTimeTotal(), chosen * 60);
    QVERIFY(sprint->schedule()->quickTimeLeft() >= chosen * 60 - 2);
    QCOMPARE(sprint->planStatus(), PlanStatusEnum::Active);
    QCOMPARE(other->planStatus(), PlanStatusEnum::Disabled);

    // Shown for the other plan, whose row then moves up: a status change of
    // another row leaves it, the plan's own start by another path hides it.
    emit m_main->showStartQuickScheduleWindow(1, QStringLiteral("Other"));
    QTRY_VERIFY(quick->isVisible());
    m_main->movePlan(1, true);
    QCOMPARE(m_main->getPlan(0), other);
    emit m_main->hideQuickScheduleWindowForPlan(1);
    QVERIFY(quick->isVisible());
    other->updatePlanStatus(PlanStatusEnum::Active);
    QTRY_VERIFY(!quick->isVisible());
    QCOMPARE(other->schedule()->quickTimeTotal(), 20 * 60);
}

int main(int argc, char *argv[])
{
    // The add-on socket is named after the user: this test's own.
    qputenv("USER", QByteArray("zelmora-mainform-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    return execOnXvfb<TestMainForm, QApplication>(argc, argv, g_display);
}

// The Plans tab of the running program: one row per plan of the settings
// file, a committed plan appended, and "Library" clicked to the chooser.
void TestMainForm::plansPageFollowsThePlanList()
{
    QStringList plans;
    for (const char *name : {"Deep Work", "Reading"}) {
        Plan plan;
        plan.setName(QString::fromUtf8(name));
        plans << plan.planData(true);
    }
    startProgram({false, 0, false, plans});
    QObject *table = object(QStringLiteral("listHandler"));
    QVERIFY(table);
    auto *model = qobject_cast<QAbstractItemModel *>(
        table->property("listView").value<QObject *>()->property("plansModel").value<QObject *>());
    QVERIFY(model);
    QTRY_COMPARE(model->rowCount(), 2);
    const int nameRole = model->roleNames().key("planName");
    QCOMPARE(model->index(0, 0).data(nameRole).toString(), QStringLiteral("Deep Work"));
    QCOMPARE(model->index(1, 0).data(nameRole).toString(), QStringLiteral("Reading"));
    QVERIFY(item(QStringLiteral("listHandler"))->isVisible());
    QVERIFY(!item(QStringLiteral("noPlanText"))->isVisible());

    auto *plan = new Plan();
    plan->setName(QStringLiteral("Evening"));
    m_main->commitPlanChange(plan);
    QTRY_COMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(2, 0).data(nameRole).toString(), QStringLiteral("Evening"));

    QObject *chooser = object(QStringLiteral("importPlanTemplate"));
    QVERIFY(chooser);
    xClick(item(QStringLiteral("importFromLibrary")));
    QTRY_VERIFY(chooser->property("opened").toBool());
}

// The plan wizard opened from the Plans tab takes the other palette at
// once when the theme is switched under it, like every other screen.
void TestMainForm::planWizardFollowsAThemeSwitch()
{
    startProgram();
    xClick(item(QStringLiteral("addPlanButton")));
    QQuickItem *wizard = nullptr;
    QTRY_VERIFY((wizard = item(QStringLiteral("planWizard"))));
    QCOMPARE(wizard->property("color").value<QColor>(), QColor(QStringLiteral("#FFFFFF")));
    m_main->getControllerUI()->setNightMode(1);
    QTRY_COMPARE(wizard->property("color").value<QColor>(), QColor(QStringLiteral("#2A3856")));
    m_main->getControllerUI()->setNightMode(0);
    QTRY_COMPARE(wizard->property("color").value<QColor>(), QColor(QStringLiteral("#FFFFFF")));
    m_main->getControllerPlanWizard()->revertPlan();
    QTRY_VERIFY(!object(QStringLiteral("planWizard")));
}

QQuickItem *TestMainForm::buttonWithText(QQuickItem *below, const QString &text) const
{
    for (QQuickItem *candidate : visualDescendants(below))
        if (candidate->isVisible() && candidate->property("text").toString() == text
            && (candidate->inherits("QQuickAbstractButton") || candidate->metaObject()->indexOfSignal("clicked()") >= 0))
            return candidate;
    return nullptr;
}

// The settings page's inner tabs as a user meets them: each tab button
// shows its own column, and a click on a row's control stores its setting.
void TestMainForm::settingsTabsClickedAsAUser()
{
    startProgram();
    xClick(item(QStringLiteral("settingsButton")));
    QTRY_COMPARE(item(QStringLiteral("settingsTab"))->opacity(), 1.0);
    QQuickItem *bar = item(QStringLiteral("settingsTabBar"));
    const QStringList columns = {QStringLiteral("generalSettingsTab"), QStringLiteral("browserSettingsTab"),
                                 QStringLiteral("notificationSettingsTab")};
    const auto showsOnly = [this, &columns](const QString &column) {
        for (const QString &name : columns)
            if (item(name)->isVisible() != (name == column))
                return false;
        return true;
    };
    QVERIFY(showsOnly(QStringLiteral("generalSettingsTab")));

    // General: the dark theme, and a master password typed twice.
    xClick(buttonWithText(bar, QStringLiteral("Browsers")));
    QTRY_VERIFY(showsOnly(QStringLiteral("browserSettingsTab")));
    xClick(buttonWithText(bar, QStringLiteral("General")));
    QTRY_VERIFY(showsOnly(QStringLiteral("generalSettingsTab")));
    xClick(item(QStringLiteral("checkboxDarkTheme")));
    QTRY_COMPARE(m_main->getControllerUI()->nightMode(), 1);
    QCOMPARE(store()->load(SettingsManager::COMMON_NIGHT_MODE).toInt(), 1);
    // A row's tooltip, shown on hover, is the library's bubble in the dark
    // theme's tool tip colours, not the style's light box, and stands below
    // the control it describes.
    {
        QQuickItem *combo = item(QStringLiteral("accessPasswordComboBox"));
        const QPoint point = combo->mapToGlobal(QPointF(combo->width() / 3, combo->height() / 2)).toPoint();
        xTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()), QString::number(point.y())});
        m_pointer = point;
        const auto shownTip = [this]() -> QQuickItem * {
            // The popups' layer is a child of the window's content item.
            for (QQuickItem *candidate : visualDescendants(m_window->contentItem()))
                if (candidate->isVisible() && candidate->inherits("QQuickPopupItem"))
                    for (QQuickItem *text : visualDescendants(candidate))
                        if (text->property("text").toString().startsWith(QStringLiteral("When Master Password is set")))
                            return candidate;
            return nullptr;
        };
        QTRY_VERIFY(shownTip());
        const auto *background = shownTip()->property("background").value<QQuickItem *>();
        QVERIFY(background);
        QTRY_COMPARE(background->property("color").value<QColor>(), QColor(QStringLiteral("#5844E1")));
        QVERIFY(background->mapToScene(QPointF(0, 0)).y() >= combo->mapToScene(QPointF(0, combo->height())).y());
    }
    xClick(item(QStringLiteral("checkboxDarkTheme")));
    QTRY_COMPARE(m_main->getControllerUI()->nightMode(), 0);

    ControllerSettings *settings = m_main->controllerSettings();
    xClick(item(QStringLiteral("accessPasswordComboBox")));
    // The list slides into place as it opens (as slowly as the frames come): its
    // entries move until then.
    QObject *list = item(QStringLiteral("accessPasswordComboBox"))->property("popup").value<QObject *>();
    QVERIFY(list);
    QTRY_VERIFY(list->property("opened").toBool());
    QQuickItem *entry = buttonWithText(m_window->contentItem(), QStringLiteral("Password"));
    xClick(entry);
    // Until it has slid away, the closing list still takes the next press.
    QTRY_VERIFY(!list->property("visible").toBool());
    QTRY_VERIFY(item(QStringLiteral("textInputCustomPwd"))->isVisible());
    xKeys({QStringLiteral("type"), QStringLiteral("Secret1")});
    xKeys({QStringLiteral("key"), QStringLiteral("Tab")});
    xKeys({QStringLiteral("type"), QStringLiteral("Secret1")});
    QTRY_VERIFY(settings->isMasterPasswordSet());
    QVERIFY(settings->masterPasswordMatches(QStringLiteral("Secret1")));
    QVERIFY(settings->startMinimized());
    QVERIFY(!item(QStringLiteral("checkboxStartMinimized"))->isEnabled());

    // Browsers: the free switch goes both ways.
    xClick(buttonWithText(bar, QStringLiteral("Browsers")));
    QTRY_VERIFY(showsOnly(QStringLiteral("browserSettingsTab")));
    const bool cache = settings->cacheWebsites();
    xClick(item(QStringLiteral("checkboxCacheWebsitesSwitch")));
    QTRY_COMPARE(settings->cacheWebsites(), !cache);
    settings->setCacheWebsites(cache);

    // Notification: quiet hours off hide their two rows.
    xClick(buttonWithText(bar, QStringLiteral("Notification")));
    QTRY_VERIFY(showsOnly(QStringLiteral("notificationSettingsTab")));
    QVERIFY(item(QStringLiteral("quietHoursStartRow"))->isVisible());
    xClick(item(QStringLiteral("checkboxQuietHours")));
    QTRY_VERIFY(!item(QStringLiteral("quietHoursStartRow"))->isVisible());
    QVERIFY(!item(QStringLiteral("quietHoursEndRow"))->isVisible());
    xClick(item(QStringLiteral("checkboxQuietHours")));
    QTRY_VERIFY(item(QStringLiteral("quietHoursEndRow"))->isVisible());
}

// The System, Sync and Accountability tabs as a user meets them: a switch
// of the System tab stored at once; folder sync set up with a folder chosen
// (the set-up's boxes answered through the main controller), and off again;
// once signed in, the partner management locked behind its question and
// unlocked.
void TestMainForm::accountSettingsTabsClickedAsAUser()
{
    const QString name = TestCloudServer::uniqueUserName(QStringLiteral("accountability"));
    QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
    startProgram();
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    dialogs.folderAnswer = folder.path();
    m_main->setSyncDialogs(&dialogs);
    const auto restore = qScopeGuard([this] {
        if (m_main)
            m_main->setSyncDialogs(nullptr);
    });
    xClick(item(QStringLiteral("settingsButton")));
    QTRY_COMPARE(item(QStringLiteral("settingsTab"))->opacity(), 1.0);
    QQuickItem *bar = item(QStringLiteral("settingsTabBar"));

    xClick(buttonWithText(bar, QStringLiteral("System")));
    QTRY_VERIFY(item(QStringLiteral("blockSettingsTab"))->isVisible());
    ControllerSettings *settings = m_main->controllerSettings();
    const bool aggressive = settings->aggressiveMode();
    xClick(item(QStringLiteral("checkboxAggressiveModeSwitch")));
    QTRY_COMPARE(settings->aggressiveMode(), !aggressive);
    QCOMPARE(store()->load(SettingsManager::TOOLS).toString(), settings->save());
    settings->setAggressiveMode(aggressive);

    xClick(buttonWithText(bar, QStringLiteral("Sync")));
    QTRY_VERIFY(item(QStringLiteral("synchronizationSettingsTab"))->isVisible());
    xClick(item(QStringLiteral("checkboxDeviceSync")));
    QTRY_VERIFY(m_main->folderDeviceSync());
    QCOMPARE(dialogs.titles, QStringList{QStringLiteral("Select Sync Folder")});
    const QSettings sync(SettingsManager::SETTINGS_PATH + SettingsManager::getSyncFileName(), QSettings::IniFormat);
    QCOMPARE(sync.value(QStringLiteral("Path")).toString(), QDir::toNativeSeparators(folder.path()));
    xClick(item(QStringLiteral("checkboxDeviceSync")));
    QTRY_VERIFY(!m_main->folderDeviceSync());

    QVERIFY(cloud()->setLoginInfo(name, QStringLiteral("Secret123"), QStringLiteral("test")));
    QVERIFY(cloud()->startLogin());
    QVERIFY(waitForState(CPS::LoggedIn));
    // The fifth tab stays selected and is now the account's.
    QTRY_VERIFY(item(QStringLiteral("accountabilitySettingsTab"))->isVisible());
    QVERIFY(!item(QStringLiteral("synchronizationSettingsTab"))->isVisible());
    xClick(item(QStringLiteral("lockPartnersButton")));
    QObject *dialog = object(QStringLiteral("lockPartnersDialog"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    xClick(footerButton(dialog, QStringLiteral("Lock")));
    QTRY_VERIFY(cloud()->lockPartners());
    // Until it has faded out, the closing dialog takes the next press.
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTRY_VERIFY(item(QStringLiteral("partnersLockedNote"))->isVisible());
    QVERIFY(!item(QStringLiteral("addPartnerRow"))->isVisible());
    xClick(item(QStringLiteral("lockPartnersButton")));
    QTRY_VERIFY(!cloud()->lockPartners());
    QTRY_VERIFY(item(QStringLiteral("addPartnerRow"))->isVisible());
}

#include "tst_mainform.moc"
