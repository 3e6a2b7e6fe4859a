// The login dialog as the program opens it: the real root window and main
// controller on a private X server with a window manager, the real cloud
// client against the test cloud. Keys go in through XTEST.
#include "app/WindowControllerMain.h"
#include "cloud/ControllerParseServer.h"
#include "model/Plan.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/ProgramInProcess.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerUI.h"
#include "plans/list/PlanList.h"
#include "store/controller/ControllerSettings.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using CPS = ControllerParseServer;

namespace {

XvfbSession *g_display = nullptr;

SettingsManager *store() { return SettingsManager::instance(); }

QString xTool(const QString &program, const QStringList &args)
{
    bool ok = false;
    const QString out = runOnDisplay(*g_display, program, args, &ok);
    if (!ok)
        qWarning().noquote() << program << args << "failed";
    return out;
}

bool within(QQuickItem *item, QQuickItem *ancestor)
{
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

void clickItem(QQuickItem *item)
{
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

enum class Edition { Main, Enterprise };

} // namespace

Q_DECLARE_METATYPE(Edition)

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void validation_data();
    void validation();
    void keysAndAWrongPassword();
    void emptyFieldsOnReturn_data();
    void emptyFieldsOnReturn();
    void successAndTheSaveFlag_data();
    void successAndTheSaveFlag();
    void guestAnswerKeepsItOpen();
    void onlyLoginAnswersCount_data();
    void onlyLoginAnswersCount();
    void logoutThenGuestThenAFreshDialog();

private:
    void startProgram(Edition edition = Edition::Main);
    void stopProgram();
    // Opens the dialog as the sidebar does and waits until it stands open.
    QObject *openDialog();
    // A part of the open dialog, by its object name.
    template <typename T = QQuickItem>
    T *item(const char *name) const
    {
        QObject *d = dialog();
        return d ? d->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    QObject *dialog() const { return m_window->findChild<QObject *>(QStringLiteral("loginDialog")); }
    bool dialogShown() const
    {
        QObject *d = dialog();
        return d && d->property("opened").toBool();
    }
    void setField(const char *name, const QString &text) { item(name)->setProperty("text", text); }
    QString errorText() const { return dialog()->property("errorText").toString(); }
    CPS *cloud() const { return m_main->controllerParseServer(); }
    bool waitForState(int state, int timeoutMs = scaledTimeout(60000));
    QString newAccount(const QString &stem, const QJsonObject &fields = QJsonObject());
    void keys(const QString &keys);
    void type(const QString &text);

    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<ProgramInProcess> m_program;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
    Edition m_edition = Edition::Main;
};

void TestLoginDialog::initTestCase()
{
    QVERIFY2(m_server.load(), qPrintable(m_server.error()));
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_logindialog"));
    // With no secret service the settings controller keeps the login for the run.
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    store()->load(SettingsManager::TOOLS); // settles the settings folders
    pointCloudAccountAt(m_server);
}

void TestLoginDialog::cleanup()
{
    // The rows of the validation share their edition's program.
    if (qstrcmp(QTest::currentTestFunction(), "validation") == 0 && !QTest::currentTestFailed())
        return;
    stopProgram();
}

void TestLoginDialog::stopProgram()
{
    if (m_program) {
        m_program->waitForSecrets();
        // The next start logs in as the guest again.
        m_main->controllerSettings()->setParseServerUsername(QString());
        m_main->controllerSettings()->setParseServerPassword(QString());
    }
    m_window = nullptr;
    m_main = nullptr;
    m_program.reset();
    store()->save(SettingsManager::PLANS, QStringList());
}

void TestLoginDialog::cleanupTestCase()
{
    stopProgram();
}

void TestLoginDialog::startProgram(Edition edition)
{
    stopProgram();
    m_edition = edition;
    store()->save(SettingsManager::COMMON_ENTERPRISE_MODE, edition == Edition::Enterprise);
    store()->save(SettingsManager::PLANS, QStringList());
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    m_main->getControllerUI()->setNightMode(0);
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_VERIFY(m_window->isVisible());
    // The main edition signs in as the guest at start; an answer that came
    // while the dialog is open would be taken for its own.
    if (edition == Edition::Main)
        QVERIFY(waitForState(CPS::Guest));
}

QObject *TestLoginDialog::openDialog()
{
    cloud()->setShowDialog(true);
    if (!QTest::qWaitFor([this] { return dialogShown(); }, 10000))
        return nullptr;
    return dialog();
}

bool TestLoginDialog::waitForState(int state, int timeoutMs)
{
    return QTest::qWaitFor([this, state] { return cloud()->loggedIn() == state; }, timeoutMs);
}

QString TestLoginDialog::newAccount(const QString &stem, const QJsonObject &fields)
{
    const QString name = TestCloudServer::uniqueUserName(stem);
    return m_server.createUser(name, QStringLiteral("Secret123"), fields).isEmpty() ? QString() : name;
}

// Keys as the user types them: to the active window, through XTEST.
void TestLoginDialog::keys(const QString &keys)
{
    const QString id = QString::number(m_window->winId());
    xTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isActive(), 10000);
    xTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void TestLoginDialog::type(const QString &text)
{
    const QString id = QString::number(m_window->winId());
    xTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isActive(), 10000);
    xTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--clearmodifiers"), text});
}

void TestLoginDialog::validation_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");
    QTest::newRow("password of 7") << Edition::Main << "ann@example.org" << "Secret1" << false;
    QTest::newRow("password of 8") << Edition::Main << "ann@example.org" << "Secret12" << true;
    QTest::newRow("leading blank") << Edition::Main << " ann@example.org" << "Secret12" << true;
    QTest::newRow("address within a text") << Edition::Main << "mail: ann@example.org" << "Secret12" << true;
    QTest::newRow("no address") << Edition::Main << "ann" << "Secret12" << false;
    QTest::newRow("enterprise name") << Edition::Enterprise << "ann" << "Secret12" << true;
    QTest::newRow("enterprise, password of 7") << Edition::Enterprise << "ann" << "Secret1" << false;
    QTest::newRow("enterprise, no name") << Edition::Enterprise << "" << "Secret12" << false;
}

// The Login button follows the fields; a click on a disabled one sends nothing.
void TestLoginDialog::validation()
{
    QFETCH(Edition, edition);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, valid);
    const bool enterprise = edition == Edition::Enterprise;
    if (!m_program || m_edition != edition) {
        startProgram(edition);
        if (enterprise) // no login saved: the enterprise edition asks at start
            QTRY_VERIFY(dialogShown());
    }
    QObject *d = openDialog();
    QVERIFY(d);
    QCOMPARE(item("loginUserField")->property("placeholderText").toString(),
             enterprise ? QStringLiteral("Username") : QStringLiteral("Email address"));
    QCOMPARE(item("loginLinks")->isVisible(), !enterprise);

    setField("loginUserField", name);
    setField("loginPasswordField", password);
    QCOMPARE(d->property("valid").toBool(), valid);
    QQuickItem *button = item("loginButton");
    QCOMPARE(button->isEnabled(), valid);
    QCOMPARE(button->property("shadowVisible").toBool(), valid);
    if (!valid) {
        clickItem(button);
        QVERIFY(!d->property("busy").toBool());
        QVERIFY(!m_main->interactiveLogin());
        QVERIFY(cloud()->userName().isEmpty());
    }
}

// Focus starts in the name field and Tab goes back and forth; Return sends
// even a password too short for the button; the server's refusal shows and
// the next keystroke clears it; Escape leaves the dialog open; Cancel keeps
// the saved login.
void TestLoginDialog::keysAndAWrongPassword()
{
    const QString name = newAccount(QStringLiteral("wrongpw"));
    QVERIFY(!name.isEmpty());
    startProgram();
    m_main->controllerSettings()->setParseServerUsername(QStringLiteral("saved@example.org"));
    m_main->controllerSettings()->setParseServerPassword(QStringLiteral("SavedSecret"));
    QObject *d = openDialog();
    QVERIFY(d);
    QQuickItem *user = item("loginUserField");
    QQuickItem *password = item("loginPasswordField");
    QCOMPARE(user->property("text").toString(), QStringLiteral("saved@example.org"));
    QCOMPARE(password->property("text").toString(), QStringLiteral("SavedSecret"));
    QTRY_VERIFY(within(m_window->activeFocusItem(), user));

    setField("loginUserField", QString());
    type(name);
    QTRY_COMPARE(user->property("text").toString(), name);
    keys(QStringLiteral("Tab"));
    QTRY_VERIFY(within(m_window->activeFocusItem(), password));
    keys(QStringLiteral("Tab"));
    QTRY_VERIFY(within(m_window->activeFocusItem(), user));
    keys(QStringLiteral("Tab"));
    QTRY_VERIFY(within(m_window->activeFocusItem(), password));
    setField("loginPasswordField", QString());
    type(QStringLiteral("Wrong12"));
    QTRY_COMPARE(password->property("text").toString(), QStringLiteral("Wrong12"));
    QVERIFY(!d->property("valid").toBool());

    QSignalSpy failed(cloud(), &CPS::requestFail);
    QSignalSpy sent(m_main, &WindowControllerMain::interactiveLoginChanged);
    keys(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(errorText(), QStringLiteral("Cannot login: Invalid username or password."), 20000);
    QCOMPARE(sent.count(), 1);
    QVERIFY(!failed.isEmpty());
    QCOMPARE(failed.first().first().value<CPS::RequestType>(), CPS::LogIn);
    auto *tip = item<QObject>("loginErrorTip");
    QVERIFY(tip);
    QTRY_VERIFY(tip->property("visible").toBool());
    QVERIFY(!d->property("busy").toBool());
    // The tip stands fully below the dialog's frame or inside it, not across its edge.
    auto *frame = d->property("background").value<QQuickItem *>();
    auto *bubble = tip->property("background").value<QQuickItem *>();
    QVERIFY(frame && bubble);
    // (A window too low for it gets it flipped inside the frame, over the title.)
    const qreal frameTop = frame->mapToScene(QPointF(0, 0)).y();
    const qreal frameBottom = frame->mapToScene(QPointF(0, frame->height())).y();
    const qreal tipTop = bubble->mapToScene(QPointF(0, 0)).y();
    const qreal tipBottom = tipTop + bubble->height();
    const bool below = tipTop >= frameBottom && tipBottom <= m_window->height();
    const bool inside = tipTop >= frameTop && tipBottom <= frameBottom;
    QVERIFY2(below || inside, qPrintable(QStringLiteral("tip %1-%2, frame %3-%4").arg(tipTop).arg(tipBottom).arg(frameTop).arg(frameBottom)));

    keys(QStringLiteral("3"));
    QTRY_COMPARE(errorText(), QString());
    QTRY_VERIFY(!tip->property("visible").toBool());
    // A key typed after Escape arrives after it: once it shows, Escape was taken.
    keys(QStringLiteral("Escape"));
    type(QStringLiteral("4"));
    QTRY_COMPARE(password->property("text").toString(), QStringLiteral("Wrong1234"));
    QVERIFY(dialogShown());
    QVERIFY(cloud()->showDialog());

    clickItem(item("loginCancelButton"));
    QTRY_VERIFY(!dialog());
    QVERIFY(!cloud()->showDialog());
    QCOMPARE(m_main->controllerSettings()->parseServerUsername(), QStringLiteral("saved@example.org"));
    QCOMPARE(m_main->controllerSettings()->parseServerPassword(), QStringLiteral("SavedSecret"));
}

void TestLoginDialog::emptyFieldsOnReturn_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    QTest::newRow("no address") << Edition::Main << "" << "Secret12" << "Email address cannot be empty.";
    QTest::newRow("no user name") << Edition::Enterprise << "" << "Secret12" << "Username cannot be empty.";
    QTest::newRow("no password") << Edition::Main << "ann@example.org" << "" << "Password field cannot be empty.";
}

void TestLoginDialog::emptyFieldsOnReturn()
{
    QFETCH(Edition, edition);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, error);
    startProgram(edition);
    QObject *d = openDialog();
    QVERIFY(d);
    setField("loginUserField", name);
    setField("loginPasswordField", password);
    QSignalSpy sent(m_main, &WindowControllerMain::interactiveLoginChanged);
    keys(QStringLiteral("Return"));
    QTRY_COMPARE(errorText(), error);
    QVERIFY(!d->property("busy").toBool());
    QCOMPARE(sent.count(), 0);
    QVERIFY(cloud()->userName().isEmpty());
    QVERIFY(dialogShown());
}

void TestLoginDialog::successAndTheSaveFlag_data()
{
    QTest::addColumn<bool>("planOn");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<bool>("clickSaveFlag");
    QTest::addColumn<bool>("lockApp");
    QTest::addColumn<bool>("checkedAtOpen");
    QTest::addColumn<bool>("saved");
    QTest::newRow("nothing saved, no plan on") << false << false << false << false << false << false;
    QTest::newRow("nothing saved, flag set by the user") << false << false << true << false << false << true;
    QTest::newRow("saved before") << false << true << false << false << true << true;
    QTest::newRow("saved before, flag cleared") << false << true << true << false << true << false;
    QTest::newRow("plan on: the flag holds") << true << false << true << false << true << true;
    QTest::newRow("locked account") << false << false << false << true << false << false;
}

// A login through the button: the dialog closes, the login is saved or the
// saved one removed as the flag says, and a locked account hides the window.
void TestLoginDialog::successAndTheSaveFlag()
{
    QFETCH(bool, planOn);
    QFETCH(bool, savedBefore);
    QFETCH(bool, clickSaveFlag);
    QFETCH(bool, lockApp);
    QFETCH(bool, checkedAtOpen);
    QFETCH(bool, saved);
    const QString name = newAccount(QStringLiteral("dialog"), lockApp ? QJsonObject{{"lockApp", true}} : QJsonObject());
    QVERIFY(!name.isEmpty());
    startProgram();
    ControllerSettings *settings = m_main->controllerSettings();
    if (savedBefore) {
        settings->setParseServerUsername(QStringLiteral("old@example.org"));
        settings->setParseServerPassword(QStringLiteral("OldSecret1"));
    }
    if (planOn) {
        auto *plan = new Plan(m_main);
        plan->setName(QStringLiteral("Enabled plan"));
        m_main->planList()->appendPlan(plan);
        plan->updatePlanStatus(PlanStatusEnum::Active, true);
    }
    QObject *d = openDialog();
    QVERIFY(d);
    QQuickItem *flag = item("loginSaveCheckBox");
    QCOMPARE(flag->property("checked").toBool(), checkedAtOpen);
    QCOMPARE(flag->isEnabled(), !planOn);
    if (clickSaveFlag)
        clickItem(flag);

    setField("loginUserField", QStringLiteral("  ") + name + QStringLiteral(" "));
    setField("loginPasswordField", QStringLiteral("Secret123"));
    LogCapture log;
    QSignalSpy sent(m_main, &WindowControllerMain::interactiveLoginChanged);
    clickItem(item("loginButton"));
    QVERIFY(d->property("busy").toBool());
    QCOMPARE(sent.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog(), 20000);
    QCOMPARE(cloud()->loggedIn(), int(CPS::LoggedIn));
    QVERIFY(!cloud()->showDialog());
    QCOMPARE(cloud()->userName(), name);
    QCOMPARE(settings->parseServerUsername(), saved ? name : QString());
    QCOMPARE(settings->parseServerPassword(), saved ? QStringLiteral("Secret123") : QString());
    QCOMPARE(log.contains(QStringLiteral("Successful login. Saving login details.")), saved);
    QSettings file(SettingsManager::PARSE_PATH + SettingsManager::getParseFileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Username")).toString(), saved ? name : QString());
    QTRY_COMPARE(m_window->isVisible(), !lockApp);
}

// The shared guest account's answer is no account: the dialog stays, as it was.
void TestLoginDialog::guestAnswerKeepsItOpen()
{
    startProgram();
    QObject *d = openDialog();
    QVERIFY(d);
    setField("loginUserField", QString::fromLatin1(CPS::kGuestUser));
    setField("loginPasswordField", m_server.guestPassword());
    LogCapture log;
    QSignalSpy success(cloud(), &CPS::requestSuccess);
    keys(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Login request finished, but status is Guest/None. Keeping dialog open.")),
                             20000);
    QCOMPARE(cloud()->loggedIn(), int(CPS::Guest));
    // The answer's handlers have run; what they queued has its turn.
    QCoreApplication::processEvents();
    QVERIFY(dialogShown());
    QVERIFY(cloud()->showDialog());
    QCOMPARE(errorText(), QString());
    QVERIFY(!d->property("busy").toBool());
    QCOMPARE(m_main->controllerSettings()->parseServerUsername(), QString());
}

void TestLoginDialog::onlyLoginAnswersCount_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::newRow("login") << int(CPS::LogIn) << true;
    QTest::newRow("plans") << int(CPS::LoadAllPlans) << false;
    QTest::newRow("templates") << int(CPS::LoadStandardTemplates) << false;
}

// A failure of another request while the dialog waits shows nothing there.
void TestLoginDialog::onlyLoginAnswersCount()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    startProgram();
    QObject *d = openDialog();
    QVERIFY(d);
    cloud()->setErrorMessage(QStringLiteral("The server is currently unavailable. Please try again later."));
    emit cloud()->requestFail(CPS::RequestType(type));
    emit cloud()->requestSuccess(CPS::RequestType(type == CPS::LogIn ? CPS::LoadAllPlans : type));
    QCOMPARE(errorText(), shown ? QStringLiteral("Cannot login: The server is currently unavailable. Please try again later.")
                                : QString());
    QVERIFY(dialogShown());
}

// Logged in through the dialog, then out as the main form does it: the guest
// session follows, and the next opening starts from a fresh dialog.
void TestLoginDialog::logoutThenGuestThenAFreshDialog()
{
    const QString name = newAccount(QStringLiteral("logout"));
    QVERIFY(!name.isEmpty());
    startProgram();
    QObject *d = openDialog();
    QVERIFY(d);
    clickItem(item("loginSaveCheckBox"));
    setField("loginUserField", name);
    setField("loginPasswordField", QStringLiteral("Secret123"));
    clickItem(item("loginButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog(), 20000);
    QCOMPARE(cloud()->loggedIn(), int(CPS::LoggedIn));
    QCOMPARE(m_main->controllerSettings()->parseServerUsername(), name);

    m_main->saveEvent(QStringLiteral("User logout"));
    cloud()->startLogout();
    QCOMPARE(cloud()->loggedIn(), int(CPS::LoggedOut));
    m_main->controllerSettings()->setParseServerUsername(QString());
    m_main->controllerSettings()->setParseServerPassword(QString());
    cloud()->setUsername(QString());
    cloud()->setPassword(QString());
    cloud()->startLoginTimer();
    QVERIFY(waitForState(CPS::Guest));

    d = openDialog();
    QVERIFY(d);
    QCOMPARE(item("loginUserField")->property("text").toString(), QString());
    QCOMPARE(item("loginPasswordField")->property("text").toString(), QString());
    QVERIFY(!item("loginSaveCheckBox")->property("checked").toBool());
    QCOMPARE(errorText(), QString());
    QVERIFY(!d->property("busy").toBool());
}

int main(int argc, char *argv[])
{
    // The add-on socket is named after the user: this test's own.
    qputenv("USER", QByteArray("zelmora-logindialog-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    return execOnXvfb<TestLoginDialog, QApplication>(argc, argv, g_display);
}

#include "tst_logindialog.moc"
