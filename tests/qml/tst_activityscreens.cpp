// The Activity tab and window as the program shows them: the real root
// window and main controller on a private X server with a window manager,
// the real statistics controller over activity.db and the controllable
// clock. Clicks go in through XTEST, the window is minimised and resized
// through the window manager.
#include "XPointer.h"
#include "app/ControllerTabs.h"
#include "app/ControllerUI.h"
#include "app/WindowControllerMain.h"
#include "stats/ActivityRecords.h"
#include "stats/ControllerStatistic.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/ProgramInProcess.h"
#include "support/QuickItems.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/XvfbTestMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

XvfbSession *g_display = nullptr;

SettingsManager *store() { return SettingsManager::instance(); }

QString xTool(const QStringList &args) { return xdotool(*g_display, args); }

} // namespace

class TestActivityScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void tabRegistersWhileCurrentAndFiltersByClicks();
    void clearingAsksInTheMainWindowAndACancelClearsNothing();
    void oneWindowRestoredNeverTooSmallSharingTheRange();
    void firstPopOutKeepsTheChosenRange();
    void rightColumnFitsAtTheDefaultWidth_data();
    void rightColumnFitsAtTheDefaultWidth();

private:
    QQuickItem *item(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    QQuickWindow *activityWindow() const
    {
        return qobject_cast<QQuickWindow *>(m_window->property("_statisticsWindow").value<QObject *>());
    }
    // The named item of the tab's view, or of the window's.
    QQuickItem *inTab(const QString &name) const
    {
        auto *view = m_window->findChild<QQuickItem *>(QStringLiteral("statisticsTabContent"));
        return view ? view->findChild<QQuickItem *>(name) : nullptr;
    }
    QQuickItem *inWindow(const QString &name) const { return activityWindow()->findChild<QQuickItem *>(name); }
    int tabRows() const
    {
        auto *view = m_window->findChild<QQuickItem *>(QStringLiteral("statisticsTabContent"));
        return view->property("statsModel").value<QObject *>()->property("count").toInt();
    }
    QObject *messageDialog() const;
    void xClick(QQuickItem *target, int button = 1) { QVERIFY(xClickItem(*g_display, target, m_pointer, 1, button)); }
    void addSession(const QString &app, const QString &site, int hour, int focused, const QDate &day = QDate(2026, 12, 16));
    void openActivityTab();
    // Chooses a preset from the date menu of the view that holds `icon`.
    void choosePreset(QQuickWindow *window, QQuickItem *icon, const QString &preset);
    ControllerStatistic *statistic() const { return m_main->getControllerStatistic(); }
    // The sessions in the history file, read through a connection of the test's own.
    static int storedSessions()
    {
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sessionCount"));
            db.setDatabaseName(ControllerStatistic::databasePath());
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("SELECT COUNT(*) FROM activity")) && query.next())
                    count = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sessionCount"));
        return count;
    }

    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<ProgramInProcess> m_program;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
    QPoint m_pointer{-1, -1};
};

void TestActivityScreens::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_activityscreens"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    // Wednesday 16 December 2026, 09:30 local time, UTC.
    m_clock = TestClock::install(QDateTime(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC));
}

void TestActivityScreens::init()
{
    store()->save(SettingsManager::ONBOARDING_COMPLETED, true);
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_SIZE, QSize(1200, 760));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_POINT, QPoint(40, 30));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_MAXIMIZED, false);
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    m_main->getControllerUI()->setNightMode(0);
    m_main->controllerSettings()->setStartMinimized(false);
    m_main->controllerSettings()->setLatestVersion(QString());
    m_main->controllerSettings()->setTrackApps(true);
    m_main->controllerSettings()->setProtectStatistics(false);
    statistic()->clearHistory();
    addSession(QStringLiteral("Editor"), QString(), 8, 3000);
    addSession(QStringLiteral("Firefox"), QString(), 8, 200);
    // Debian's browser as the watcher names it after its desktop entry.
    addSession(QStringLiteral("Firefox ESR"), QString(), 8, 300);
    addSession(QStringLiteral("Firefox"), QStringLiteral("news.example.com"), 9, 600);
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isExposed(), 10000);
    // The window is made the first time it opens.
    QVERIFY(!activityWindow());
}

void TestActivityScreens::cleanup()
{
    m_window = nullptr;
    m_main = nullptr;
    m_program.reset();
}

void TestActivityScreens::cleanupTestCase()
{
    TestClock::uninstall();
}

void TestActivityScreens::addSession(const QString &app, const QString &site, int hour, int focused, const QDate &day)
{
    ActivityInfo a;
    a.startedAt = QDateTime(day, QTime(hour, 0), Qt::UTC);
    a.endedAt = a.startedAt.addSecs(focused);
    a.appName = app;
    a.website = site;
    a.title = app;
    a.focusedTime = focused;
    a.visibleTime = focused;
    a.timeOffset = QStringLiteral("0");
    QVERIFY(statistic()->saveLocalActivity(a));
}

QObject *TestActivityScreens::messageDialog() const
{
    QObject *stack = m_window->findChild<QObject *>(QStringLiteral("popupStack"));
    for (QObject *child : stack->children())
        if (child->property("messageText").isValid())
            return child;
    return nullptr;
}

void TestActivityScreens::choosePreset(QQuickWindow *window, QQuickItem *icon, const QString &preset)
{
    xClick(icon);
    QObject *menu = nullptr;
    for (QObject *candidate : window->findChildren<QObject *>(QStringLiteral("dateMenu")))
        if (candidate->property("visible").toBool() || !menu)
            menu = candidate;
    QTRY_VERIFY(menu && menu->property("opened").toBool());
    QQuickItem *entry = nullptr;
    for (QQuickItem *candidate : visualDescendants(menu->property("contentItem").value<QQuickItem *>()))
        if (candidate->inherits("QQuickMenuItem") && candidate->property("text").toString() == preset)
            entry = candidate;
    QVERIFY(entry);
    xClick(entry);
    QTRY_VERIFY(!menu->property("opened").toBool());
}

void TestActivityScreens::openActivityTab()
{
    xClick(item(QStringLiteral("activityButton")));
    QTRY_COMPARE(m_main->getControllerTabs()->currentTab(), QStringLiteral("Activity"));
    QTRY_VERIFY(inTab(QStringLiteral("statisticsTable"))->isVisible());
}

// The tab's view takes the controller's refreshes only while its tab is
// current; the filter's entries and the check box, clicked, rebuild the rows.
void TestActivityScreens::tabRegistersWhileCurrentAndFiltersByClicks()
{
    QCOMPARE(statistic()->activeViewCount(), 0);
    openActivityTab();
    QTRY_COMPARE(statistic()->activeViewCount(), 1);
    QTRY_COMPARE(tabRows(), 2); // Editor and the website; the browsers hidden

    xClick(inTab(QStringLiteral("typeFilter")));
    // The entry of the open list: only it reads "Applications".
    QQuickItem *applications = nullptr;
    QTRY_VERIFY([&] {
        for (QQuickItem *candidate : visualDescendants(m_window->contentItem()))
            if (candidate->inherits("QQuickText") && candidate->isVisible()
                && candidate->property("text").toString() == QLatin1String("Applications"))
                applications = candidate;
        return applications != nullptr;
    }());
    xClick(applications);
    QTRY_COMPARE(inTab(QStringLiteral("typeFilter"))->property("currentIndex").toInt(), 1);
    QVERIFY(!inTab(QStringLiteral("hideBrowsers"))->property("checked").toBool());
    QTRY_COMPARE(tabRows(), 3); // Editor and both browsers
    xClick(inTab(QStringLiteral("hideBrowsers")));
    QTRY_COMPARE(tabRows(), 1);

    xClick(item(QStringLiteral("plansButton")));
    QTRY_COMPARE_WITH_TIMEOUT(statistic()->activeViewCount(), 0, 5000);
}

// Protected: the error and no question. Otherwise the question in the main
// window, from the tab and from the pop-out window: Cancel keeps all, Accept
// empties the view within a second.
void TestActivityScreens::clearingAsksInTheMainWindowAndACancelClearsNothing()
{
    openActivityTab();
    QTRY_COMPARE(tabRows(), 2);
    m_main->controllerSettings()->setProtectStatistics(true);
    xClick(inTab(QStringLiteral("clearHistoryIcon")));
    QObject *error = m_window->findChild<QObject *>(QStringLiteral("errorDialog"));
    QTRY_VERIFY(error->property("opened").toBool());
    QCOMPARE(error->property("errorMessage").toString(),
             QStringLiteral("Cannot clear history while 'Protect Statistics' is enabled! (Settings->System)"));
    QVERIFY(!messageDialog());
    QMetaObject::invokeMethod(error, "close");
    QTRY_VERIFY(!error->property("visible").toBool());

    m_main->controllerSettings()->setProtectStatistics(false);
    const int stored = storedSessions();
    QVERIFY(stored > 0);
    xClick(inTab(QStringLiteral("clearHistoryIcon")));
    QObject *question = nullptr;
    QTRY_VERIFY((question = messageDialog()) && question->property("opened").toBool());
    QCOMPARE(question->property("title").toString(), QStringLiteral("Confirm action"));
    QCOMPARE(question->property("messageText").toString(), QStringLiteral("Clear all history ?"));
    xClick(dialogFooterButton(question, QStringLiteral("Cancel")));
    QTRY_VERIFY(!messageDialog());
    // A clear would have emptied the store at once, before the tab's next refresh.
    QCOMPARE(storedSessions(), stored);
    QCOMPARE(tabRows(), 2);

    // The window's bin asks in the main window too.
    xClick(inTab(QStringLiteral("popoutIcon")));
    QTRY_VERIFY(activityWindow() && activityWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(activityWindow()->isExposed(), 10000);
    xClick(inWindow(QStringLiteral("clearHistoryIcon")));
    QTRY_VERIFY((question = messageDialog()) && question->property("opened").toBool());
    // The question waits in the main window, which the user brings up.
    xTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(m_window->winId())});
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isActive(), 10000);
    xClick(dialogFooterButton(question, QStringLiteral("Accept")));
    QTRY_COMPARE_WITH_TIMEOUT(tabRows(), 0, 1500);
}

// However often the icon is clicked there is one window; a minimised one
// comes back; the window manager cannot make it smaller than 700 x 430; a
// range chosen in the window is the tab's range.
void TestActivityScreens::oneWindowRestoredNeverTooSmallSharingTheRange()
{
    openActivityTab();
    xClick(inTab(QStringLiteral("popoutIcon")));
    QQuickWindow *window = nullptr;
    QTRY_VERIFY((window = activityWindow()) && window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window->isExposed(), 10000);
    QCOMPARE(window->title(), QStringLiteral("Activity"));
    QTRY_COMPARE(statistic()->activeViewCount(), 2);
    xClick(inTab(QStringLiteral("popoutIcon")));
    int windows = 0;
    for (QWindow *top : QGuiApplication::topLevelWindows())
        windows += top->objectName() == QLatin1String("statisticsWindow");
    QCOMPARE(windows, 1);
    QCOMPARE(activityWindow(), window);

    const QString id = QString::number(window->winId());
    xTool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), id});
    QTRY_COMPARE(window->visibility(), QWindow::Minimized);
    m_window->requestActivate();
    xClick(inTab(QStringLiteral("popoutIcon")));
    QTRY_VERIFY(window->visibility() != QWindow::Minimized && window->visibility() != QWindow::Hidden);

    // The window manager holds the window at its least size.
    xTool({QStringLiteral("windowsize"), id, QStringLiteral("500"), QStringLiteral("300")});
    QTRY_COMPARE(window->size(), QSize(700, 430));

    // "Yesterday" chosen in the window shows in the tab. The window manager
    // may still be placing the restored window: click once it stands where
    // both the X server and Qt see it.
    QTRY_VERIFY_WITH_TIMEOUT(window->isExposed(), 10000);
    QString placedX;
    QPoint placed(-1, -1);
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const QString nowX = xTool({QStringLiteral("getwindowgeometry"), id});
                                 const bool still = nowX == placedX && window->position() == placed;
                                 placedX = nowX;
                                 placed = window->position();
                                 return still;
                             }()),
                             10000);
    xClick(inWindow(QStringLiteral("calendarIcon")));
    QObject *menu = window->findChild<QObject *>(QStringLiteral("dateMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QQuickItem *yesterday = nullptr;
    for (QQuickItem *entry : visualDescendants(menu->property("contentItem").value<QQuickItem *>()))
        if (entry->inherits("QQuickMenuItem") && entry->property("text").toString() == QLatin1String("Yesterday"))
            yesterday = entry;
    xClick(yesterday);
    QTRY_COMPARE(statistic()->historyFrom(), QStringLiteral("20261215"));
    QTRY_COMPARE(inTab(QStringLiteral("rangeText"))->property("text").toString(), QStringLiteral("Tuesday 15 Dec 2026"));
    QCOMPARE(inTab(QStringLiteral("presetLabel"))->property("text").toString(), QStringLiteral("Yesterday"));

    // Closing only hides it; its view gives back its registration.
    window->close();
    QTRY_VERIFY(!window->isVisible());
    QTRY_COMPARE(statistic()->activeViewCount(), 1);
    QCOMPARE(activityWindow(), window);
}

// The window made at the first pop-out shows the range chosen in the tab,
// and the tab keeps it.
void TestActivityScreens::firstPopOutKeepsTheChosenRange()
{
    openActivityTab();
    choosePreset(m_window, inTab(QStringLiteral("calendarIcon")), QStringLiteral("Last Month"));
    QTRY_COMPARE(statistic()->historyFrom(), QStringLiteral("20261101"));
    QCOMPARE(statistic()->historyTo(), QStringLiteral("20261130"));
    const QString tabRange = inTab(QStringLiteral("rangeText"))->property("text").toString();
    QVERIFY(!activityWindow());

    xClick(inTab(QStringLiteral("popoutIcon")));
    QQuickWindow *window = nullptr;
    QTRY_VERIFY((window = activityWindow()) && window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window->isExposed(), 10000);
    QCOMPARE(statistic()->historyFrom(), QStringLiteral("20261101"));
    QCOMPARE(statistic()->historyTo(), QStringLiteral("20261130"));
    QCOMPARE(inWindow(QStringLiteral("presetLabel"))->property("text").toString(), QStringLiteral("Last Month"));
    QCOMPARE(inWindow(QStringLiteral("rangeText"))->property("text").toString(), tabRange);
    QCOMPARE(inTab(QStringLiteral("presetLabel"))->property("text").toString(), QStringLiteral("Last Month"));
}

void TestActivityScreens::rightColumnFitsAtTheDefaultWidth_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("one day, its name written out") << QStringLiteral("Today");
    QTest::newRow("a week of daily totals") << QStringLiteral("This Week");
}

// At the main window's least and first width the chart panel fills the
// right column and ends 26 px inside the view, whatever the range reads;
// the daily totals' times end inside the panel.
void TestActivityScreens::rightColumnFitsAtTheDefaultWidth()
{
    QFETCH(QString, preset);
    m_main->controllerSettings()->setStartOfWeek(1); // Monday 14 December
    for (int day = 14; day <= 15; ++day)
        addSession(QStringLiteral("Editor"), QString(), 8, 3600 + 100 * day, QDate(2026, 12, day));
    m_window->resize(1000, 600);
    QTRY_COMPARE(m_window->width(), 1000);
    openActivityTab();
    choosePreset(m_window, inTab(QStringLiteral("calendarIcon")), preset);
    auto *view = m_window->findChild<QQuickItem *>(QStringLiteral("statisticsTabContent"));
    QQuickItem *column = inTab(QStringLiteral("statisticsRightColumn"));
    QQuickItem *panel = inTab(QStringLiteral("statisticsChartPanel"));
    QQuickItem *dateRow = inTab(QStringLiteral("statisticsDateRow"));
    QTRY_VERIFY(panel->isVisible() && column->width() > 0);
    const auto right = [view](QQuickItem *item) { return item->mapToItem(view, QPointF(item->width(), 0)).x(); };
    // The layout places on whole pixels.
    QTRY_VERIFY2(qAbs(panel->width() - column->width()) < 1, qPrintable(QString::number(panel->width())));
    QCOMPARE(right(column), view->width() - 26);
    QVERIFY2(right(panel) <= view->width() - 26 + 0.5, qPrintable(QString::number(right(panel))));
    QVERIFY2(right(dateRow) <= right(column) + 0.5, qPrintable(QString::number(right(dateRow))));
    // The preset's name stays whole and the range text gives way beside it.
    QQuickItem *presetLabel = inTab(QStringLiteral("presetLabel"));
    QQuickItem *rangeText = inTab(QStringLiteral("rangeText"));
    // At once: nothing else makes the row place its texts again.
    QVERIFY2(presetLabel->width() >= presetLabel->implicitWidth() - 0.5,
             qPrintable(QStringLiteral("%1 of %2").arg(presetLabel->width()).arg(presetLabel->implicitWidth())));
    QVERIFY(rangeText->mapToItem(view, QPointF(0, 0)).x() >= right(presetLabel));
    if (preset == QLatin1String("This Week")) {
        QTRY_VERIFY(inTab(QStringLiteral("dailyTotalsSection"))->isVisible());
        const QList<QQuickItem *> times = [&] {
            QList<QQuickItem *> found;
            for (QQuickItem *item : visualDescendants(inTab(QStringLiteral("dailyTotalsList"))))
                if (item->objectName() == QLatin1String("dayActiveText") && item->isVisible())
                    found << item;
            return found;
        }();
        // The rows the list has room for at this height.
        QVERIFY(!times.isEmpty());
        for (QQuickItem *time : times)
            QVERIFY2(right(time) <= right(panel) + 0.5, qPrintable(QString::number(right(time))));
    }
}

int main(int argc, char *argv[])
{
    qputenv("TZ", "UTC");
    // The add-on socket is named after the user: this test's own.
    qputenv("USER", QByteArray("zelmora-activityscreens-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    return execOnXvfb<TestActivityScreens, QApplication>(argc, argv, g_display);
}

#include "tst_activityscreens.moc"
