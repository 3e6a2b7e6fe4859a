// The root window as the program loads it, on a private X server with a
// window manager and a real main controller: the first visibility pass, the
// second-start guard, the tray's request, every way of closing, the saved
// geometry as X reports it, the master-password gate, the error reports, the
// message dialogs and the update prompt against an update-service stand-in.
// The screens' timers run on a steady clock the test moves.
#include "app/WindowControllerMain.h"
#include "app/commands/QuitHandler.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "platform/session/SystemServices.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/ProgramInProcess.h"
#include "support/QuickItems.h"
#include "support/StandInHttpServer.h"
#include "support/TestDataDir.h"
#include "support/TestSteadyClock.h"
#include "support/TestTimeScale.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerTabs.h"
#include "app/ControllerUI.h"
#include "cloud/ControllerParseServer.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "plans/list/PlanList.h"
#include "platform/geometry/CommonSettings.h"
#include "store/controller/ControllerSettings.h"

#include <QApplication>
#include <QDir>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTest>

#include <algorithm>
#include "support/TrayHost.h" // Xlib's macros after every Qt header

#include <memory>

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

// The client area's position on the root window, as the X server has it.
QPoint xPosition(QWindow *window)
{
    const QString info = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    return QPoint(x.match(info).captured(1).toInt(), y.match(info).captured(1).toInt());
}

bool xMapped(QWindow *window)
{
    const QString info = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    return info.contains(QStringLiteral("Map State: IsViewable"));
}

// Keys as the user types them: to the active window, through XTEST.
void pressKeys(QWindow *window, const QString &keys)
{
    const QString id = QString::number(window->winId());
    xTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), 10000);
    xTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

// The gate takes the focus for its field once it is shown and active; keys
// sent before that go to the window's root item.
void waitForTyping(QQuickWindow *window, QObject *field)
{
    QTRY_VERIFY(window->isActive());
    QTRY_VERIFY(window->activeFocusItem() && window->activeFocusItem()->parent() == field);
}

// Returns once the window manager has handled every request made so far:
// the program's own reach the X server first, then a state change of the
// test's own goes through the window manager, which handles requests in turn;
// what the manager did meanwhile has reached the window.
void syncWithWindowManager(QWindow *window)
{
    QGuiApplication::sync();
    const QString id = QString::number(window->winId());
    const auto above = [&id] {
        return xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")})
            .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
    };
    for (const char *change : {"add,above", "remove,above"}) {
        xTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"), QLatin1String(change)});
        QTRY_COMPARE_WITH_TIMEOUT(above(), change[0] == 'a', scaledTimeout(10000));
    }
    QGuiApplication::sync();
}

// Typed into the window's focus item, letter by letter.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

void clickItem(QQuickItem *item)
{
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// What the message dialogs' callbacks report.
class Answers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int accepted MEMBER m_accepted)
    Q_PROPERTY(int rejected MEMBER m_rejected)

public:
    int m_accepted = 0;
    int m_rejected = 0;
};

enum class Start { NoTheme, Plain, Minimized, MasterPassword, RandomPassword, RandomOfLengthZero, Enforced, LockedMode };

} // namespace

Q_DECLARE_METATYPE(Start)

class TestRootWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstVisibilityPass_data();
    void firstVisibilityPass();
    void secondStart_data();
    void secondStart();
    void everyCloseHidesAndSaves_data();
    void everyCloseHidesAndSaves();
    void moveSavedOnceAfterItEnds();
    void nothingSavedBeforeTheReadyFlag();
    void gatePassword();
    void gateRandomAndCancel();
    void gateRecoveryMode();
    void errorReports_data();
    void errorReports();
    void lockedModeSignOnSucceeds();
    void lockedModeLostLoginKeepsTheWindow();
    void themePickerComesFirst();
    void actionMessageShowsTextsAsGiven_data();
    void actionMessageShowsTextsAsGiven();
    void updateDecision_data();
    void updateDecision();
    void updateAnswers();

private:
    // The program's start as main() makes it: the controller, the engine and
    // the root window handed over, then the ready signal queued.
    void startProgram(Start start = Start::Plain, bool ready = true);
    QObject *object(const char *name) const { return m_window ? m_window->findChild<QObject *>(QLatin1String(name)) : nullptr; }
    QQuickItem *item(const char *name) const { return m_window->findChild<QQuickItem *>(QLatin1String(name)); }
    // The gate, the locked-mode dialog and the update prompt are made the
    // first time they are needed: one not made is not shown.
    QQuickWindow *gate() const { return qobject_cast<QQuickWindow *>(object("accessPasswordWin")); }
    QWindow *lockedDialog() const { return qobject_cast<QWindow *>(object("lockedModeDlgWin")); }
    static bool isShown(const QObject *window) { return window && window->property("visible").toBool(); }
    QVariant call(const char *function, const QVariant &argument = QVariant());
    QVariant eval(const QString &expression);
    PlanProtectionHandler *access() const
    {
        return qobject_cast<PlanProtectionHandler *>(m_main->controllerSettings()->accessProtection());
    }
    void setRecoveryFlag(bool on);
    // Lets `count` plan ticks of the test's steady time pass (every timer due
    // on the way fires) and the events they post run: what has not happened
    // by then does not come.
    void passTicks(int count);

    std::unique_ptr<TestDataDir> m_data;
    // A desktop with a tray: a close hides the main window.
    TrayHost m_tray;
    std::unique_ptr<StandInHttpServer> m_updates;
    std::unique_ptr<ScopedSteadyClock> m_steady;
    std::unique_ptr<ProgramInProcess> m_program;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
};

void TestRootWindow::initTestCase()
{
    QVERIFY(m_tray.start(*g_display));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_rootwindow"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));
    m_updates = std::make_unique<StandInHttpServer>();
    ControllerSettings::setUpdateAddresses(QUrl(m_updates->base()), QUrl(m_updates->base() + QStringLiteral("/files/")));
}

void TestRootWindow::init()
{
    m_updates->clear();
    store()->save(SettingsManager::COMMON_ENTERPRISE_MODE, false);
    store()->save(SettingsManager::PLANS, QStringList());
    store()->save(SettingsManager::PENDING_UPDATE_VERSION, QString());
    store()->save(SettingsManager::SKIPPED_UPDATE_VERSION, QString());
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_SIZE, QSize(1000, 640));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_POINT, QPoint(60, 50));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_MAXIMIZED, false);
    setRecoveryFlag(false);
}

void TestRootWindow::cleanup()
{
    if (m_program)
        m_program->waitForSecrets();
    m_window = nullptr;
    m_main = nullptr;
    m_program.reset();
    m_steady.reset();
}

void TestRootWindow::cleanupTestCase()
{
    m_updates.reset();
}

void TestRootWindow::setRecoveryFlag(bool on)
{
    QSettings flag(SystemServices::recoveryFlagPath(QDir::cleanPath(SettingsManager::SETTINGS_PATH)), QSettings::IniFormat);
    if (on)
        flag.setValue(QStringLiteral("RecoverMasterPassword"), 1);
    else
        flag.remove(QStringLiteral("RecoverMasterPassword"));
}

void TestRootWindow::passTicks(int count)
{
    for (int tick = 0; tick < count; ++tick) {
        (*m_steady)->advance(1000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void TestRootWindow::startProgram(Start start, bool ready)
{
    store()->save(SettingsManager::COMMON_ENTERPRISE_MODE, start == Start::LockedMode);
    // Before the program makes its timers, so that they all run on it.
    if (!m_steady)
        m_steady = std::make_unique<ScopedSteadyClock>();
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    m_main->getControllerUI()->setNightMode(start == Start::NoTheme ? -1 : 0);
    ControllerSettings *settings = m_main->controllerSettings();
    settings->setStartMinimized(start == Start::Minimized);
    settings->setLatestVersion(QString());
    PlanProtectionHandler *protection = access();
    protection->setType(protectionType::Unprotected);
    protection->setPassword(QString());
    protection->setRandomLength(0);
    switch (start) {
    case Start::MasterPassword:
        protection->setType(protectionType::Password);
        protection->setPassword(QStringLiteral("Secret1"));
        break;
    case Start::RandomPassword:
        protection->setType(protectionType::Random);
        protection->setRandomLength(8);
        break;
    case Start::RandomOfLengthZero:
        protection->setType(protectionType::Random);
        break;
    case Start::Enforced:
        protection->setType(protectionType::Enforced);
        break;
    case Start::LockedMode:
        m_main->controllerParseServer()->setShowDialog(false);
        m_main->controllerParseServer()->setLockedMode(true);
        break;
    default:
        break;
    }

    m_window = m_program->showRootWindow(ready);
    QVERIFY(m_window);
    // The first pass and the ready signal, in their queued order.
    if (ready)
        QTRY_VERIFY(m_window->property("initialStateLoaded").toBool());
    else
        QCoreApplication::processEvents();
}

QVariant TestRootWindow::call(const char *function, const QVariant &argument)
{
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

// An expression in the root window's own scope, where its ids are known.
QVariant TestRootWindow::eval(const QString &expression)
{
    QQmlExpression e(qmlContext(m_window), m_window, expression);
    const QVariant result = e.evaluate();
    if (e.hasError())
        qWarning().noquote() << "QML:" << e.error().toString();
    return result;
}

void TestRootWindow::firstVisibilityPass_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("gateShown");
    QTest::addColumn<bool>("lockedShown");
    QTest::newRow("plain start") << Start::Plain << true << false << false;
    QTest::newRow("start minimised") << Start::Minimized << false << false << false;
    QTest::newRow("master password") << Start::MasterPassword << false << true << false;
    QTest::newRow("random text") << Start::RandomPassword << false << true << false;
    QTest::newRow("random text of length 0") << Start::RandomOfLengthZero << true << false << false;
    QTest::newRow("enforced never gates") << Start::Enforced << true << false << false;
    QTest::newRow("locked mode") << Start::LockedMode << false << false << true;
}

// The pass decides what comes up; the plans are loaded whatever it decided.
void TestRootWindow::firstVisibilityPass()
{
    QFETCH(Start, start);
    QFETCH(bool, shown);
    QFETCH(bool, gateShown);
    QFETCH(bool, lockedShown);
    startProgram(start);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_COMPARE(isShown(gate()), gateShown);
    QTRY_COMPARE(isShown(lockedDialog()), lockedShown);
    QTRY_COMPARE(m_window->isVisible(), shown);
    passTicks(2);
    QCOMPARE(m_window->isVisible(), shown);
    QVERIFY(m_window->property("initialStateLoaded").toBool());
    if (shown) {
        // At the saved place and size, and the size limits applied.
        QTRY_COMPARE(xPosition(m_window), QPoint(60, 50));
        QCOMPARE(m_window->size(), QSize(1000, 640));
        QTRY_COMPARE(m_window->maximumWidth(), 16777215);
        QCOMPARE(m_window->minimumWidth(), 1000);
        QCOMPARE(m_window->minimumHeight(), 600);
    }
    if (gateShown) {
        QCOMPARE(gate()->title(), QStringLiteral("Master Password"));
        QCOMPARE(gate()->width(), 450);
        QCOMPARE(gate()->property("password").toString().size(), start == Start::RandomPassword ? 8 : 0);
    }
    if (lockedShown) {
        // Pending sign-on: the local user is named.
        const QString text = item("lockedModeText")->property("text").toString();
        QVERIFY2(text.contains(QStringLiteral("Single Sign-On")), qPrintable(text));
        QVERIFY(text.contains(m_main->localUsername()));
    }
}

void TestRootWindow::secondStart_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<int>("sinceStartMs");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("gateShown");
    QTest::newRow("minimised start, within 15 s") << Start::Minimized << 0 << false << false;
    QTest::newRow("minimised start, 16 s later") << Start::Minimized << 16000 << true << false;
    QTest::newRow("hidden after close, at once") << Start::Plain << 0 << true << false;
}

// The guard holds only while the start-minimised start is young; otherwise
// a hidden window comes up. A visible or minimised window is left alone.
void TestRootWindow::secondStart()
{
    QFETCH(Start, start);
    QFETCH(int, sinceStartMs);
    QFETCH(bool, shown);
    QFETCH(bool, gateShown);
    startProgram(start);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    if (m_window->isVisible()) {
        QTRY_VERIFY(xMapped(m_window));
        m_window->close();
        QTRY_VERIFY(!m_window->isVisible());
    }
    m_window->setProperty("startupTime", double(QDateTime::currentMSecsSinceEpoch() - sinceStartMs));
    emit m_main->secondaryInstanceDetected();
    QTRY_COMPARE(m_window->isVisible(), shown);
    QCOMPARE(isShown(gate()), gateShown);
    if (!shown) {
        passTicks(2);
        QVERIFY(!m_window->isVisible());
        return;
    }
    QTRY_VERIFY(xMapped(m_window));
    // The activation that showing asked for is done before it is minimised.
    QTRY_VERIFY(m_window->isActive());
    syncWithWindowManager(m_window);
    m_window->showMinimized();
    QTRY_COMPARE(m_window->visibility(), QWindow::Minimized);
    passTicks(2);
    syncWithWindowManager(m_window);
    QCOMPARE(m_window->visibility(), QWindow::Minimized);
    emit m_main->secondaryInstanceDetected();
    passTicks(2);
    syncWithWindowManager(m_window);
    QCOMPARE(m_window->visibility(), QWindow::Minimized);
}

void TestRootWindow::everyCloseHidesAndSaves_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("Ctrl+W") << QStringLiteral("ctrl+w") << false;
    QTest::newRow("Ctrl+H, maximised") << QStringLiteral("ctrl+h") << true;
    QTest::newRow("window manager's close") << QStringLiteral("wm") << false;
    QTest::newRow("window manager's close, maximised") << QStringLiteral("wm") << true;
    QTest::newRow("File > Quit") << QStringLiteral("quit") << false;
}

// Each way hides the window, keeps the program and stores the geometry; the
// tray's request brings it back as it was stored.
void TestRootWindow::everyCloseHidesAndSaves()
{
    QFETCH(QString, way);
    QFETCH(bool, maximized);
    startProgram();
    QTRY_VERIFY(m_window->isVisible());
    QTRY_VERIFY(xMapped(m_window));
    if (maximized) {
        const QPoint windowed = m_window->position();
        m_window->showMaximized();
        QTRY_COMPARE(m_window->visibility(), QWindow::Maximized);
        QTRY_VERIFY(m_window->width() > 1000);
        // The window manager moves it after it grows: wait for both.
        QTRY_VERIFY(m_window->position() != windowed);
        QTRY_COMPARE(m_window->position(), xPosition(m_window));
    } else {
        m_window->setPosition(140, 90);
        QTRY_COMPARE(xPosition(m_window), QPoint(140, 90));
    }
    const QSize size = m_window->size();
    const QPoint point = m_window->position();

    if (way == QLatin1String("wm"))
        xTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(m_window->winId())});
    else if (way == QLatin1String("quit"))
        QMetaObject::invokeMethod(m_window, "close");
    else
        pressKeys(m_window, way);
    QTRY_VERIFY(!m_window->isVisible());
    QTRY_VERIFY(!xMapped(m_window));
    QCOMPARE(store()->load(SettingsManager::COMMON_MAIN_WINDOW_SIZE).toSize(), size);
    QCOMPARE(store()->load(SettingsManager::COMMON_MAIN_WINDOW_POINT).toPoint(), point);
    QCOMPARE(store()->load(SettingsManager::COMMON_MAIN_WINDOW_MAXIMIZED).toBool(), maximized);
    QVERIFY(m_main->quitHandler());

    emit m_main->getControllerTrayIcon()->showApplication();
    QTRY_VERIFY(m_window->isVisible());
    QTRY_COMPARE(m_window->visibility(), maximized ? QWindow::Maximized : QWindow::Windowed);
    if (!maximized)
        QTRY_COMPARE(xPosition(m_window), QPoint(140, 90));
}

// A move is stored once, 1000 ms after it ends; the tray's request on the
// visible window puts it back where it was stored.
void TestRootWindow::moveSavedOnceAfterItEnds()
{
    startProgram();
    QTRY_VERIFY(xMapped(m_window));
    QTRY_COMPARE(xPosition(m_window), QPoint(60, 50));
    // The placement's own save goes first; a late change of the window
    // manager's only starts the debounce again, as the moves below do.
    (*m_steady)->advance(1000);
    LogCapture log;
    const auto saves = [&log] { return log.count(QStringLiteral("saveWindowState() called from QML")); };
    const QString id = QString::number(m_window->winId());
    for (int step = 1; step <= 4; ++step) {
        const QPoint to(60 + 30 * step, 80);
        xTool(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), id, QString::number(to.x()), QString::number(to.y())});
        QTRY_COMPARE(m_window->position(), to);
        (*m_steady)->advance(600);
        QCOMPARE(saves(), 0);
    }
    (*m_steady)->advance(399);
    QCOMPARE(saves(), 0);
    (*m_steady)->advance(1);
    QCOMPARE(saves(), 1);
    QCOMPARE(store()->load(SettingsManager::COMMON_MAIN_WINDOW_POINT).toPoint(), QPoint(180, 80));
    QCOMPARE(xPosition(m_window), QPoint(180, 80));
    passTicks(2);
    QCOMPARE(saves(), 1);

    m_window->setPosition(300, 200);
    QTRY_COMPARE(xPosition(m_window), QPoint(300, 200));
    m_main->commonSettings()->setMainWindowPoint(QPoint(180, 80));
    emit m_main->getControllerTrayIcon()->showApplication();
    QTRY_COMPARE(xPosition(m_window), QPoint(180, 80));
}

// Until the ready signal, geometry changes are not stored.
void TestRootWindow::nothingSavedBeforeTheReadyFlag()
{
    startProgram(Start::Minimized, false);
    QVERIFY(!m_window->property("initialStateLoaded").toBool());
    LogCapture log;
    const auto saves = [&log] { return log.count(QStringLiteral("saveWindowState() called from QML")); };
    m_window->setPosition(210, 110);
    m_window->resize(1100, 700);
    passTicks(2);
    QCOMPARE(saves(), 0);
    emit m_main->applicationReady();
    QVERIFY(m_window->property("initialStateLoaded").toBool());
    m_window->setPosition(230, 120);
    (*m_steady)->advance(999);
    QCOMPARE(saves(), 0);
    (*m_steady)->advance(1);
    QCOMPARE(saves(), 1);
    QCOMPARE(store()->load(SettingsManager::COMMON_MAIN_WINDOW_POINT).toPoint(), QPoint(230, 120));
}

// The typed text is tested by the settings controller; wrong answers show
// only in the colours, the right one lets the window up.
void TestRootWindow::gatePassword()
{
    startProgram(Start::MasterPassword);
    QTRY_VERIFY(isShown(gate()));
    QVERIFY(!m_window->isVisible());
    QObject *input = gate()->findChild<QObject *>(QStringLiteral("passwordInput"));
    QObject *ok = gate()->findChild<QObject *>(QStringLiteral("okButton"));
    QVERIFY(input && ok);
    QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password
    const auto border = [input] { return input->property("border").value<QObject *>()->property("color").value<QColor>(); };
    waitForTyping(gate(), input);

    typeText(gate(), QStringLiteral("secret1"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("secret1"));
    QCOMPARE(border(), QColor(QStringLiteral("#19FF0000")));
    QCOMPARE(ok->property("backgroundColor").value<QColor>(), QColor(QStringLiteral("grey")));
    QTest::keyClick(gate(), Qt::Key_Return);
    passTicks(2);
    QVERIFY(isShown(gate()));
    QVERIFY(!m_window->isVisible());
    // Escape is its Cancel: the window stays hidden, the next request asks afresh.
    QTest::keyClick(gate(), Qt::Key_Escape);
    QTRY_VERIFY(!isShown(gate()));
    passTicks(2);
    QVERIFY(!m_window->isVisible());
    emit m_main->getControllerTrayIcon()->showApplication();
    QTRY_VERIFY(isShown(gate()));
    QCOMPARE(input->property("text").toString(), QString());
    waitForTyping(gate(), input);

    typeText(gate(), QStringLiteral("Secret1"));
    QCOMPARE(border(), QColor(QStringLiteral("#19000000")));
    QCOMPARE(ok->property("backgroundColor").value<QColor>(), QColor(QStringLiteral("#ff4F97F0")));
    QTest::keyClick(gate(), Qt::Key_Return);
    QTRY_VERIFY(m_window->isVisible());
    QTRY_VERIFY(!isShown(gate()));
    // A visible window is never gated.
    emit m_main->getControllerTrayIcon()->showApplication();
    passTicks(2);
    QVERIFY(!isShown(gate()));
}

// Random: a new text on every opening, typed back exactly; Cancel leaves the
// window hidden and the next request asks afresh.
void TestRootWindow::gateRandomAndCancel()
{
    startProgram(Start::RandomPassword);
    QTRY_VERIFY(isShown(gate()));
    QObject *input = gate()->findChild<QObject *>(QStringLiteral("passwordInput"));
    QCOMPARE(input->property("echoMode").toInt(), 0); // TextInput.Normal
    const QString first = gate()->property("password").toString();
    QCOMPARE(first.size(), 8);
    QVERIFY(first.toLower() != first || first.toUpper() != first);
    waitForTyping(gate(), input);
    typeText(gate(), first.toLower() == first ? first.toUpper() : first.toLower());
    QVERIFY(!gate()->property("answerRight").toBool());

    clickItem(gate()->findChild<QQuickItem *>(QStringLiteral("cancelButton")));
    QTRY_VERIFY(!isShown(gate()));
    passTicks(2);
    QVERIFY(!isShown(gate()));
    QVERIFY(!m_window->isVisible());

    emit m_main->getControllerTrayIcon()->showApplication();
    QTRY_VERIFY(isShown(gate()));
    QCOMPARE(input->property("text").toString(), QString());
    const QString second = gate()->property("password").toString();
    QCOMPARE(second.size(), 8);
    QVERIFY(second != first);
    waitForTyping(gate(), input);
    typeText(gate(), second);
    QVERIFY(gate()->property("answerRight").toBool());
    clickItem(gate()->findChild<QQuickItem *>(QStringLiteral("okButton")));
    QTRY_VERIFY(m_window->isVisible());
    QVERIFY(!isShown(gate()));
}

// Recovery lets the window up without asking for the Password type, once per
// run's requests, and removes the marker; the Random type asks as usual.
void TestRootWindow::gateRecoveryMode()
{
    const QString flagFile = SystemServices::recoveryFlagPath(QDir::cleanPath(SettingsManager::SETTINGS_PATH));
    setRecoveryFlag(true);
    startProgram(Start::MasterPassword);
    QVERIFY(m_main->controllerSettings()->recoverMasterPassword());
    QTRY_VERIFY(m_window->isVisible());
    QVERIFY(!isShown(gate()));
    QVERIFY(!QSettings(flagFile, QSettings::IniFormat).contains(QStringLiteral("RecoverMasterPassword")));
    cleanup();

    setRecoveryFlag(true);
    startProgram(Start::RandomPassword);
    QVERIFY(m_main->controllerSettings()->recoverMasterPassword());
    QTRY_VERIFY(isShown(gate()));
    QVERIFY(!m_window->isVisible());
}

void TestRootWindow::errorReports_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("gateShown");
    QTest::addColumn<bool>("lockedShown");
    QTest::newRow("hidden, no master password") << Start::Minimized << true << false << false;
    QTest::newRow("hidden, master password") << Start::MasterPassword << false << true << false;
    QTest::newRow("hidden, locked mode") << Start::LockedMode << false << false << true;
    QTest::newRow("visible") << Start::Plain << true << false << false;
}

// The error dialog takes the message and title, and a hidden window comes up
// through the pass's checks; the dialog waits in it.
void TestRootWindow::errorReports()
{
    QFETCH(Start, start);
    QFETCH(bool, shown);
    QFETCH(bool, gateShown);
    QFETCH(bool, lockedShown);
    startProgram(start);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    // The first pass's windows are up before the test hides them.
    QTRY_COMPARE(m_window->isVisible(), start == Start::Plain);
    QTRY_COMPARE(isShown(gate()), start == Start::MasterPassword);
    QTRY_COMPARE(isShown(lockedDialog()), start == Start::LockedMode);
    if (start == Start::MasterPassword) {
        gate()->hide();
        QTRY_VERIFY(!isShown(gate()));
    }
    if (start == Start::LockedMode) {
        lockedDialog()->hide();
    }
    emit m_main->showError(QStringLiteral("Disk full"), QStringLiteral("Cannot save"));
    QObject *dialog = object("errorDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool() || dialog->property("visible").toBool());
    QCOMPARE(dialog->property("errorMessage").toString(), QStringLiteral("Disk full"));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Cannot save"));
    QTRY_COMPARE(m_window->isVisible(), shown);
    QTRY_COMPARE(isShown(gate()), gateShown);
    QTRY_COMPARE(isShown(lockedDialog()), lockedShown);
    if (shown)
        QTRY_COMPARE(m_window->visibility(), QWindow::Windowed);

    // A second error replaces the texts of the one dialog; no title, no header.
    emit m_main->showError(QStringLiteral("Second"));
    QCOMPARE(dialog->property("errorMessage").toString(), QStringLiteral("Second"));
    QCOMPARE(dialog->property("title").toString(), QString());
    if (gateShown) {
        QObject *input = gate()->findChild<QObject *>(QStringLiteral("passwordInput"));
        waitForTyping(gate(), input);
        typeText(gate(), QStringLiteral("Secret1"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("Secret1"));
        QTest::keyClick(gate(), Qt::Key_Return);
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(dialog->property("visible").toBool());
    }
}

// A sign-on that succeeds while the locked-mode window is shown: it says so,
// shrinks and closes 5000 ms later; the main window comes up with the success
// message, and dismissing that message hides the window again.
void TestRootWindow::lockedModeSignOnSucceeds()
{
    startProgram(Start::LockedMode);
    QWindow *locked = nullptr;
    QTRY_VERIFY(isShown(locked = lockedDialog()));
    QTRY_COMPARE(locked->height(), 320);
    QVERIFY(!m_window->isVisible());
    ControllerParseServer *cloud = m_main->controllerParseServer();
    cloud->setUsername(QStringLiteral("ann<b>@example.com"));
    cloud->setLoggedIn(1);
    const QString text = item("lockedModeText")->property("text").toString();
    QVERIFY2(text.contains(QStringLiteral("Status: OK")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ann&lt;b&gt;@example.com")), qPrintable(text));
    QTRY_COMPARE(locked->height(), 220);

    QObject *success = object("enterpriseSuccessLoginDlg");
    QTRY_VERIFY(m_window->isVisible());
    QTRY_VERIFY(success->property("opened").toBool());
    QVERIFY(locked->isVisible());
    (*m_steady)->advance(4999);
    QVERIFY(locked->isVisible());
    (*m_steady)->advance(1);
    QTRY_VERIFY(!locked->isVisible());

    QMetaObject::invokeMethod(success, "close");
    QTRY_VERIFY(!m_window->isVisible());
}

// A login lost before the window closes keeps it up; the next success closes
// it 5000 ms after that success, not after the first.
void TestRootWindow::lockedModeLostLoginKeepsTheWindow()
{
    startProgram(Start::LockedMode);
    QWindow *locked = nullptr;
    QTRY_VERIFY(isShown(locked = lockedDialog()));
    ControllerParseServer *cloud = m_main->controllerParseServer();
    cloud->setLoggedIn(1);
    (*m_steady)->advance(3000);
    cloud->setLoggedIn(0);
    (*m_steady)->advance(2500);
    QVERIFY(locked->isVisible());
    cloud->setLoggedIn(1);
    (*m_steady)->advance(4999);
    QVERIFY(locked->isVisible());
    (*m_steady)->advance(1);
    QTRY_VERIFY(!locked->isVisible());
}

// With no theme chosen the picker covers the window and holds back the
// login dialog; a card's click sets the theme, the picker goes 150 ms later.
void TestRootWindow::themePickerComesFirst()
{
    startProgram(Start::NoTheme);
    QTRY_VERIFY(m_window->isVisible());
    m_main->controllerParseServer()->setShowDialog(true);
    auto *picker = eval(QStringLiteral("_themePickerLoader")).value<QObject *>();
    auto *login = eval(QStringLiteral("_signUpLoginLoader")).value<QObject *>();
    QVERIFY(picker && login);
    QTRY_VERIFY(picker->property("item").value<QObject *>());
    QVERIFY(!login->property("active").toBool());
    QTRY_VERIFY(xMapped(m_window));

    auto *pickerPage = picker->property("item").value<QQuickItem *>();
    QQuickItem *darkCard = nullptr;
    for (QQuickItem *candidate : visualDescendants(pickerPage))
        if (candidate->objectName() == QLatin1String("darkThemeCard"))
            darkCard = candidate;
    clickItem(darkCard);
    QCOMPARE(m_main->getControllerUI()->nightMode(), 1);
    QVERIFY(picker->property("active").toBool());
    QVERIFY(login->property("active").toBool());
    (*m_steady)->advance(149);
    QVERIFY(picker->property("active").toBool());
    (*m_steady)->advance(1);
    QVERIFY(!picker->property("active").toBool());
    QCOMPARE(store()->load(SettingsManager::COMMON_NIGHT_MODE).toInt(), 1);
    m_main->controllerParseServer()->setShowDialog(false);
    QTRY_VERIFY(!login->property("active").toBool());
}

void TestRootWindow::actionMessageShowsTextsAsGiven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("callbacks");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("quotes") << QStringLiteral("Delete \"Work\" and 'Games'?") << QStringLiteral("accept")
                            << QStringList{QStringLiteral("Accept")};
    QTest::newRow("backslashes") << QStringLiteral("C:\\Users\\me\\n stays as typed") << QStringLiteral("both")
                                 << QStringList{QStringLiteral("Cancel"), QStringLiteral("Accept")};
    QTest::newRow("line breaks") << QStringLiteral("First line\nSecond line\n\nFourth") << QStringLiteral("both")
                                 << QStringList{QStringLiteral("Cancel"), QStringLiteral("Accept")};
    QTest::newRow("markup and code") << QStringLiteral("<b>bold</b> \"); Qt.quit(); (\"") << QStringLiteral("reject")
                                     << QStringList{QStringLiteral("Cancel")};
}

// Title and text reach the dialog as values; the buttons follow the callbacks
// given, Cancel left of Accept, and each runs its own callback.
void TestRootWindow::actionMessageShowsTextsAsGiven()
{
    QFETCH(QString, text);
    QFETCH(QString, callbacks);
    QFETCH(QStringList, buttons);
    startProgram();
    QTRY_VERIFY(m_window->isVisible());
    m_program->engine()->rootContext()->setContextProperty(QStringLiteral("messageText"), text);
    Answers answers;
    m_program->engine()->rootContext()->setContextProperty(QStringLiteral("answers"), &answers);
    const QString accept = callbacks != QLatin1String("reject") ? QStringLiteral("function() { answers.accepted += 1 }")
                                                                : QStringLiteral("undefined");
    const QString reject = callbacks != QLatin1String("accept") ? QStringLiteral("function() { answers.rejected += 1 }")
                                                                : QStringLiteral("null");
    auto *dialog = eval(QStringLiteral("_popupStack.actionMessage(\"Title \\\"quoted\\\"\", messageText, %1, %2)")
                            .arg(accept, reject))
                       .value<QObject *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Title \"quoted\""));
    QObject *label = dialog->findChild<QObject *>(QStringLiteral("messageText"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), text);
    QTRY_VERIFY(dialog->property("opened").toBool());

    // The buttons as they stand on screen, from left to right.
    QList<QQuickItem *> pressable;
    auto *footer = dialog->property("footer").value<QQuickItem *>();
    QVERIFY(footer);
    for (QQuickItem *candidate : visualDescendants(footer))
        if (candidate->inherits("QQuickAbstractButton") && candidate->isVisible())
            pressable << candidate;
    std::sort(pressable.begin(), pressable.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    QStringList shown;
    for (QQuickItem *button : std::as_const(pressable))
        shown << button->property("text").toString();
    QCOMPARE(shown, buttons);

    // The rightmost one is pressed.
    clickItem(pressable.last());
    QTRY_COMPARE(answers.property(buttons.last() == QLatin1String("Accept") ? "accepted" : "rejected").toInt(), 1);
    QCOMPARE(answers.property("accepted").toInt() + answers.property("rejected").toInt(), 1);
}

void TestRootWindow::updateDecision_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("protectInstall");
    QTest::addColumn<bool>("planEnabled");
    QTest::addColumn<bool>("prompted");
    QTest::newRow("prompt, nothing enabled, no download") << 0 << false << false << true;
    QTest::newRow("prompt, protected and enabled, no download") << 0 << true << true << true;
    QTest::newRow("automatic, protected, plan enabled, no download") << 1 << true << true << true;
    QTest::newRow("automatic, protected, nothing enabled") << 1 << true << false << false;
    QTest::newRow("automatic, unprotected, plan enabled") << 1 << false << true << false;
}

// An announcement installs at once (the download 5000 ms later) when updates
// are automatic and nothing protects them; otherwise the prompt opens.
void TestRootWindow::updateDecision()
{
    QFETCH(int, method);
    QFETCH(bool, protectInstall);
    QFETCH(bool, planEnabled);
    QFETCH(bool, prompted);
    m_updates->set(QStringLiteral("/files/Zelmora.bin"), {404, "none", 0, {}});
    startProgram();
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    ControllerSettings *settings = m_main->controllerSettings();
    settings->setUpdateMethod(method);
    settings->setProtectInstall(protectInstall);
    if (planEnabled) {
        auto *plan = new Plan(m_main);
        plan->setName(QStringLiteral("Enabled plan"));
        m_main->planList()->appendPlan(plan);
        plan->updatePlanStatus(PlanStatusEnum::Active, true);
    }
    QCOMPARE(m_main->isPlanEnabled(), planEnabled);

    QVERIFY(!object("windowUpdate"));
    LogCapture log;
    const auto downloads = [&log] { return log.count(QStringLiteral("downloadUpdate()")); };
    settings->setLatestVersion(QStringLiteral("7.9.0.1"));
    if (prompted) {
        QObject *prompt = nullptr;
        QTRY_VERIFY((prompt = object("windowUpdate")) && prompt->property("opened").toBool());
        QCOMPARE(item("versionText")->property("text").toString(), QStringLiteral("Version 7.9.0.1 is ready to install."));
        (*m_steady)->advance(5500);
        QCOMPARE(downloads(), 0);
        QCOMPARE(m_updates->count(QStringLiteral("/files/Zelmora.bin")), 0);
        return;
    }
    (*m_steady)->advance(4999);
    QCOMPARE(downloads(), 0);
    (*m_steady)->advance(1);
    QCOMPARE(downloads(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_updates->count(QStringLiteral("/files/Zelmora.bin")) == 1, 15000);
    QVERIFY(!isShown(object("windowUpdate")));
}

// Not Now keeps the version; Update Now opens Settings and the window; Skip
// stores the version as skipped and empties the announcement. The notes
// decide the prompt's height.
void TestRootWindow::updateAnswers()
{
    startProgram(Start::Minimized);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    ControllerSettings *settings = m_main->controllerSettings();
    settings->setUpdateMethod(0);
    QVERIFY(!object("windowUpdate"));
    settings->setLatestVersion(QStringLiteral("7.9.0.1"));
    QObject *prompt = nullptr;
    QTRY_VERIFY((prompt = object("windowUpdate")) && prompt->property("visible").toBool());
    // Open, though not seen while the window is hidden.
    QVERIFY(!m_window->isVisible());
    QCOMPARE(prompt->property("height").toInt(), 180);
    QVERIFY(!item("notesBox")->isVisible());

    emit m_main->getControllerTrayIcon()->showApplication();
    QTRY_VERIFY(m_window->isVisible());
    QTRY_VERIFY(prompt->property("opened").toBool());
    clickItem(item("notNowButton"));
    QTRY_VERIFY(!prompt->property("visible").toBool());
    QCOMPARE(settings->latestVersion(), QStringLiteral("7.9.0.1"));

    // Update Now from a hidden window: Settings, then the window.
    settings->setLatestVersion(QString());
    settings->setWhatsNew(QStringLiteral("Faster start\nFewer clicks"));
    settings->setLatestVersion(QStringLiteral("7.9.0.2"));
    QTRY_VERIFY(prompt->property("opened").toBool());
    QTRY_COMPARE(prompt->property("height").toInt(), 340);
    QVERIFY(item("notesBox")->isVisible());
    QCOMPARE(item("notesText")->property("text").toString(), QStringLiteral("Faster start\nFewer clicks"));
    clickItem(item("updateNowButton"));
    QTRY_VERIFY(!prompt->property("visible").toBool());
    QCOMPARE(m_main->getControllerTabs()->property("currentTab").toString(), QStringLiteral("Settings"));
    QVERIFY(m_window->isVisible());

    settings->setLatestVersion(QString());
    settings->setLatestVersion(QStringLiteral("7.9.0.3"));
    QTRY_VERIFY(prompt->property("opened").toBool());
    clickItem(item("skipVersionLink"));
    QTRY_VERIFY(!prompt->property("visible").toBool());
    QCOMPARE(settings->latestVersion(), QString());
    QCOMPARE(store()->load(SettingsManager::SKIPPED_UPDATE_VERSION).toString(), QStringLiteral("7.9.0.3"));
    QCOMPARE(store()->load(SettingsManager::PENDING_UPDATE_VERSION).toString(), QString());
    passTicks(2);
    QVERIFY(!prompt->property("visible").toBool());
}

int main(int argc, char *argv[])
{
    return execOnXvfb<TestRootWindow, QApplication>(argc, argv, g_display);
}

#include "tst_rootwindow.moc"
