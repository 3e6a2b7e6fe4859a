// The tray icon of a real main controller on a private X server: with no
// tray host the program goes on and says so once; with a real tray host
// (trayer) the icon is embedded, its menu opens on a real right click and
// each entry does what it says; clicks on the icon wait for the program to
// be ready; the quit is refused while a plan runs and takes the icon away
// when granted. The menu's own rules are checked on a tray object alone.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "app/commands/QuitHandler.h"
#include "model/Plan.h"
#include "model/PlanEnums.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "notify/tray/DialogTrayIcon.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "support/XvfbTestMain.h" // Qt headers before Xlib's macros
#include "plans/list/PlanList.h"
#include "platform/geometry/CommonSettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "support/TrayHost.h" // Xlib's macros after every Qt header

#include <X11/Xlib.h>

#include <memory>

namespace {

XvfbSession *g_session = nullptr;

void xdotool(const QStringList &args)
{
    bool ok = false;
    runOnDisplay(*g_session, QStringLiteral("xdotool"), args, &ok);
    QVERIFY2(ok, qPrintable(args.join(QLatin1Char(' '))));
}

void clickAt(const QPoint &point, int button)
{
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
             QString::number(button)});
}

// The X window the icon draws in, a widget of Qt's own.
QWidget *iconWidget()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (QLatin1String(widget->metaObject()->className()) == QLatin1String("QSystemTrayIconSys"))
            return widget;
    return nullptr;
}

// True when the window sits inside one of the given top windows.
bool insideOneOf(Window window, const QList<Window> &hosts)
{
    Display *display = XOpenDisplay(g_session->display().toLocal8Bit().constData());
    if (!display)
        return false;
    bool inside = false;
    for (int depth = 0; depth < 16 && window && !inside; ++depth) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        inside = hosts.contains(parent);
        window = parent == root ? 0 : parent;
    }
    XCloseDisplay(display);
    return inside;
}

QList<Window> windowsOfPid(qint64 pid)
{
    QList<Window> windows;
    const QString out = runOnDisplay(*g_session, QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--pid"),
                                                                              QString::number(pid)});
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows.append(Window(line.trimmed().toULongLong()));
    return windows;
}

// Waits until the tray host has laid the icon out: embedded, on screen, and
// in the same place for half a second.
bool waitForSteadyIcon(ControllerTrayIcon *tray)
{
    QRect last;
    int steady = 0;
    for (int round = 0; round < 150 && steady < 5; ++round) {
        QTest::qWait(100);
        const QRect now = tray->geometry();
        steady = (now.isValid() && !now.isEmpty() && now == last) ? steady + 1 : 0;
        last = now;
    }
    return steady >= 5;
}

bool storedHelperShown()
{
    return SettingsManager::instance()->load(SettingsManager::COMMON_DISPLAY_WATCHER_INFO).toBool();
}

} // namespace

class TestTrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void menuEntries_data();
    void menuEntries();
    void menuFollowsTheLanguage();
    void helperMarkIsStoredWithoutASignal();
    void clicksWaitForTheProgram_data();
    void clicksWaitForTheProgram();

    void noTrayHostKeepsTheProgramWorking();
    void iconIsEmbeddedAndItsMenuWorks();
    void quitIsRefusedWhilePlansRunAndRemovesTheIcon();

private:
    void openMenuAndChoose(ControllerTrayIcon *tray, QAction *action);

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<TrayHost> m_host;
};

void TestTrayIcon::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("trayicon"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QmlSetup::registerTypes();
}

void TestTrayIcon::cleanupTestCase()
{
    m_main.reset();
    m_host.reset();
}

void TestTrayIcon::menuEntries_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("main edition") << "Zelmora" << QStringList{"Open Zelmora", "Helper", "Quit"};
    QTest::newRow("second brand") << "Kalvoren" << QStringList{"Open Kalvoren", "Quit"};
    QTest::newRow("brand name in other case") << "kalvoren" << QStringList{"Open kalvoren", "Helper", "Quit"};
}

void TestTrayIcon::menuEntries()
{
    QFETCH(QString, displayName);
    QFETCH(QStringList, entries);
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(displayName);
    ControllerTrayIcon tray;
    QGuiApplication::setApplicationDisplayName(before);
    QCOMPARE(tray.objectName(), QStringLiteral("controllerTrayIcon"));
    QCOMPARE(tray.contextMenu(), tray.menu());
    QStringList texts;
    for (QAction *action : tray.menu()->actions())
        texts << action->text();
    QCOMPARE(texts, entries);
    QVERIFY(!tray.icon().isNull());
    QVERIFY(tray.helperAction() && tray.helperAction()->isCheckable() && tray.helperAction()->isEnabled());
    tray.fillContextMenu();
    QCOMPARE(tray.menu()->actions().size(), entries.size());

    // Each entry says what it wants through a signal.
    QSignalSpy open(&tray, &ControllerTrayIcon::showApplication);
    QSignalSpy quit(&tray, &ControllerTrayIcon::requestShutdownApp);
    tray.menu()->actions().first()->trigger();
    tray.menu()->actions().last()->trigger();
    QCOMPARE(open.size(), 1);
    QCOMPARE(quit.size(), 1);
    QCOMPARE(quit.first().first().toString(), QStringLiteral("User chose Quit from tray"));
}

// A language installed while the icon is up renames its entries, and the
// source language comes back when the translation goes.
void TestTrayIcon::menuFollowsTheLanguage()
{
    ControllerTrayIcon tray;
    const auto texts = [&] {
        QStringList entries;
        for (QAction *action : tray.menu()->actions())
            entries << action->text();
        return entries;
    };
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/resources/translations/Zelmora_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QTRY_COMPARE(texts(), (QStringList{"Zelmora öffnen", "Helfer", "Beenden"}));
    QVERIFY(QCoreApplication::removeTranslator(&german));
    QTRY_COMPARE(texts(), (QStringList{"Open Zelmora", "Helper", "Quit"}));
}

void TestTrayIcon::helperMarkIsStoredWithoutASignal()
{
    ControllerTrayIcon tray;
    QSignalSpy shown(&tray, &ControllerTrayIcon::displayWatcherInfo);
    tray.setShouldDisplayAction(true);
    QVERIFY(tray.shouldDisplayAction());
    QVERIFY(storedHelperShown());
    tray.setShouldDisplayAction(false);
    QVERIFY(!tray.helperAction()->isChecked());
    QVERIFY(!storedHelperShown());
    QCOMPARE(shown.size(), 0);
    // The user's toggle stores and tells.
    tray.helperAction()->trigger();
    QVERIFY(storedHelperShown());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().first().toBool(), true);
    tray.enableWindowInfoAction(false);
    QVERIFY(!tray.windowInfoActionEnabled());
    tray.setShouldDisplayAction(false);
}

void TestTrayIcon::clicksWaitForTheProgram_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("opens");
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << false;
}

void TestTrayIcon::clicksWaitForTheProgram()
{
    QFETCH(int, reason);
    QFETCH(bool, opens);
    LogCapture log;
    ControllerTrayIcon tray;
    QSignalSpy open(&tray, &ControllerTrayIcon::showApplication);
    tray.onTrayIconActivated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(open.size(), 0);
    QVERIFY(log.contains(QStringLiteral("Application not ready. Ignoring tray icon activation.")));
    emit tray.appReady();
    tray.onTrayIconActivated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(open.size(), opens ? 1 : 0);
}

void TestTrayIcon::noTrayHostKeepsTheProgramWorking()
{
    LogCapture log;
    m_main = std::make_unique<WindowControllerMain>();
    m_main->quitHandler()->setServiceStop([] {});
    ControllerTrayIcon *tray = m_main->getControllerTrayIcon();
    QVERIFY(tray);
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QCOMPARE(log.count(QStringLiteral("No system tray available")), 1);
    QVERIFY(tray->isVisible());
    QVERIFY(!iconWidget());
    // The rest of the program goes on: the Helper and the main window's signal.
    QSignalSpy shown(m_main.get(), &WindowControllerMain::showMainWindow);
    emit tray->appReady();
    tray->onTrayIconActivated(QSystemTrayIcon::Trigger);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(log.count(QStringLiteral("No system tray available")), 1);

    // A tray host that starts later takes the icon in.
    m_host = std::make_unique<TrayHost>();
    QVERIFY(m_host->start(*g_session));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(iconWidget() && insideOneOf(Window(iconWidget()->winId()), windowsOfPid(m_host->pid())), 15000);
    m_main.reset();
}

void TestTrayIcon::openMenuAndChoose(ControllerTrayIcon *tray, QAction *action)
{
    QMenu *menu = tray->menu();
    QVERIFY(waitForSteadyIcon(tray));
    clickAt(tray->geometry().center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    clickAt(menu->mapToGlobal(menu->actionGeometry(action).center()), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 10000);
}

void TestTrayIcon::iconIsEmbeddedAndItsMenuWorks()
{
    LogCapture log;
    if (!m_host) {
        m_host = std::make_unique<TrayHost>();
        QVERIFY(m_host->start(*g_session));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    m_main = std::make_unique<WindowControllerMain>();
    m_main->quitHandler()->setServiceStop([] {});
    ControllerTrayIcon *tray = m_main->getControllerTrayIcon();
    QCOMPARE(log.count(QStringLiteral("No system tray available")), 0);

    // Embedded: the icon's window is inside the tray host's.
    QTRY_VERIFY_WITH_TIMEOUT(iconWidget() && insideOneOf(Window(iconWidget()->winId()), windowsOfPid(m_host->pid())), 15000);
    QVERIFY(waitForSteadyIcon(tray));

    // Before the program is ready a click on the icon is dropped.
    QSignalSpy mainShown(m_main.get(), &WindowControllerMain::showMainWindow);
    QSignalSpy activated(tray, &QSystemTrayIcon::activated);
    QVERIFY(!tray->windowInfoActionEnabled());
    clickAt(tray->geometry().center(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(activated.size() >= 1, 10000);
    QVERIFY(log.contains(QStringLiteral("Application not ready. Ignoring tray icon activation.")));
    QCOMPARE(mainShown.size(), 0);

    // main() says the program is ready: the same click opens the main window.
    emit tray->appReady();
    QVERIFY(tray->isReady());
    QVERIFY(tray->windowInfoActionEnabled());
    QVERIFY(!m_main->helperDialog()->isVisible());
    activated.clear();
    clickAt(tray->geometry().center(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(mainShown.size(), 1, 10000);
    // A middle click opens nothing.
    activated.clear();
    clickAt(tray->geometry().center(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(activated.size() >= 1, 10000);
    QCoreApplication::processEvents(); // the activation's handlers have run
    QCOMPARE(mainShown.size(), 1);

    // The menu, opened with a real right click, entry by entry.
    const QList<QAction *> entries = tray->menu()->actions();
    QCOMPARE(entries.size(), 3);
    openMenuAndChoose(tray, entries.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(mainShown.size(), 2, 10000);

    DialogTrayIcon *helper = m_main->helperDialog();
    openMenuAndChoose(tray, entries.at(1));
    QTRY_VERIFY_WITH_TIMEOUT(helper->isVisible(), 10000);
    QVERIFY(tray->helperAction()->isChecked());
    QVERIFY(storedHelperShown());
    QVERIFY(m_main->commonSettings()->shouldShowWatcherInfo());
    QVERIFY(helper->updateTimer().isActive());
    QVERIFY(QTest::qWaitForWindowExposed(helper));
    openMenuAndChoose(tray, entries.at(1));
    QTRY_VERIFY_WITH_TIMEOUT(!helper->isVisible(), 10000);
    QVERIFY(!tray->helperAction()->isChecked());
    QVERIFY(!storedHelperShown());
    QVERIFY(!m_main->commonSettings()->shouldShowWatcherInfo());
    QVERIFY(!helper->updateTimer().isActive());
}

void TestTrayIcon::quitIsRefusedWhilePlansRunAndRemovesTheIcon()
{
    QVERIFY(m_main);
    QPointer<ControllerTrayIcon> tray = m_main->getControllerTrayIcon();
    QVERIFY(tray);
    // Past the program's first seconds, so only the running plan stands in the way.
    QTRY_VERIFY_WITH_TIMEOUT(m_main->startTime().secsTo(QDateTime::currentDateTime()) > 5, 10000);
    auto *plan = new Plan();
    plan->setName(QStringLiteral("Running"));
    plan->updatePlanStatus(PlanStatusEnum::Active, true);
    m_main->planList()->appendPlan(plan);

    // The refusal is a warning box; the user reads it and closes it.
    QString refusal;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&refusal] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->accept();
        }
    });
    closer.start(100);
    QSignalSpy shuttingDown(m_main->quitHandler(), &QuitHandler::shuttingDown);
    openMenuAndChoose(tray, tray->menu()->actions().last());
    QTRY_VERIFY_WITH_TIMEOUT(!refusal.isEmpty(), 10000);
    QVERIFY(refusal.contains(QStringLiteral("unless all plans are disabled")));
    QCOMPARE(shuttingDown.size(), 0);
    QVERIFY(tray && m_main->getControllerTrayIcon() == tray && tray->isVisible());

    // With every plan stopped the quit goes through and the icon leaves the tray first.
    plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
    openMenuAndChoose(tray, tray->menu()->actions().last());
    QTRY_COMPARE_WITH_TIMEOUT(shuttingDown.size(), 1, 15000);
    QVERIFY(!m_main->getControllerTrayIcon());
    QTRY_VERIFY_WITH_TIMEOUT(tray.isNull(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!iconWidget(), 10000);
    closer.stop();
}

int main(int argc, char **argv)
{
    // No session bus, so no StatusNotifier host: the icon goes the XEmbed way,
    // and the secret service answers at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelmora-tray-bus");
    return execOnXvfb<TestTrayIcon, QApplication>(argc, argv, g_session);
}

#include "tst_trayicon.moc"
