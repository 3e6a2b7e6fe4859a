// The Helper window of a real main controller on a private X server with a
// window manager: the tracked windows it lists and the details it shows,
// the selection while the user works in it, the values copied by a click,
// the close button, and the minute counters with the day's usage file.
#include "app/ControllerTranslations.h"
#include "app/ControllerUI.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "app/commands/QuitHandler.h"
#include "notify/tray/DialogTrayIcon.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/desktop/UtilsLinux.h"
#include "store/settings/SettingsManager.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "support/WatcherTestAccess.h"
#include "support/XvfbTestMain.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "platform/geometry/CommonSettings.h"
#include "watcher/Watcher.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

XvfbSession *g_session = nullptr;

WindowInfoData record(int id, const QString &app, const QString &process, const QString &title, bool browser = false,
                      const QString &url = QString())
{
    WindowInfoData info;
    info.windowID = id;
    info.appName = app;
    info.processName = process;
    info.processPath = QStringLiteral("/usr/bin/") + process;
    info.title = title;
    info.windowClass = process + QStringLiteral(".class");
    info.processType = browser ? WindowInfoData::BROWSER : WindowInfoData::APPLICATION;
    info.url = url;
    info.folderLocation = QStringLiteral("/home/user");
    return info;
}

QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

QString selectedId(QTableWidget *table)
{
    const QList<QTableWidgetItem *> items = table->selectedItems();
    return items.isEmpty() ? QString() : table->item(items.first()->row(), 0)->text();
}

} // namespace

class TestHelperDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsTrackedWindowsButItsOwn();
    void emptyTableShowsTheTargetWindow();
    void writesTheDateInTheChosenLanguage_data();
    void writesTheDateInTheChosenLanguage();
    void selectionFollowsTheTargetOrTheUser();
    void leftClickCopiesTheTrimmedValue();
    void closeButtonHidesAndClearsTheTrayMark();
    void staysOnASmallScreen();
    void followsTheTheme_data();
    void followsTheTheme();

    void countsMinutes_data();
    void countsMinutes();
    void usageFileLoads_data();
    void usageFileLoads();

private:
    QString usagePath() const;
    void writeUsage(const QString &text) const;

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
    std::shared_ptr<TestClock> m_clock;
    DialogTrayIcon *m_dialog = nullptr;
};

void TestHelperDialog::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("helperdialog"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QmlSetup::registerTypes();
    m_main = std::make_unique<WindowControllerMain>();
    m_main->quitHandler()->setServiceStop([] {});
    m_dialog = m_main->helperDialog();
    QVERIFY(m_dialog->windowTable());
    QVERIFY(m_dialog->countersTimer().isActive());
    QCOMPARE(m_dialog->countersTimer().interval(), 60000);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Helper"));
    // 800 x 600 where it fits; this screen is the main window's smallest
    // size, too short for it, and the dialog is fitted into its area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(m_dialog->width(), 800);
    QCOMPARE(m_dialog->height(), area.height() - 30);
    // Tracked windows of other programs, two of them ours in any case.
    QHash<int, WindowInfoData> &table = WatcherTestAccess::state(*m_main->watcher()).appWindows;
    table.insert(301, record(301, QStringLiteral("Firefox"), QStringLiteral("firefox"), QStringLiteral("News"), true,
                             QStringLiteral("https://news.example.com/")));
    table.insert(302, record(302, QStringLiteral("Editor"), QStringLiteral("alpha"), QStringLiteral("notes.txt")));
    table.insert(303, record(303, QStringLiteral("Zelmora"), QStringLiteral("zelmora"), QStringLiteral("Plans")));
    table.insert(304, record(304, QStringLiteral("Parvenel"), QStringLiteral("PARVENEL"), QStringLiteral("Console")));
    table.insert(305, record(305, QStringLiteral("Terminal"), QStringLiteral("xterm"), QStringLiteral("bash")));
}

void TestHelperDialog::cleanupTestCase()
{
    m_main.reset();
    UtilsLinux::setBackend(nullptr);
}

void TestHelperDialog::init()
{
    m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
}

void TestHelperDialog::cleanup()
{
    const bool shown = m_dialog->isVisible();
    m_main->showHelper(false);
    // A window mapped again before the window manager has let go of it
    // stays unmanaged, and the next test waits for it in vain.
    if (shown) {
        const QString id = QString::number(m_dialog->winId());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !runOnDisplay(*g_session, QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")})
                            .contains(QLatin1String("Normal"));
            },
            scaledTimeout(10000)));
    }
    TestClock::uninstall();
}

void TestHelperDialog::listsTrackedWindowsButItsOwn()
{
    WatcherTestAccess::state(*m_main->watcher()).targetWindowInfo = WatcherTestAccess::state(*m_main->watcher()).appWindows.value(305);
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QVERIFY(m_dialog->updateTimer().isActive());
    QTableWidget *table = m_dialog->windowTable();
    // Sorted by process, the program's own windows left out whatever their case.
    QCOMPARE(column(table, 2), (QStringList{"alpha", "firefox", "xterm"}));
    QCOMPARE(column(table, 0), (QStringList{"302", "301", "305"}));
    QCOMPARE(column(table, 4), (QStringList{"", "https://news.example.com/", ""}));
    QCOMPARE(table->item(1, 3)->toolTip(), QStringLiteral("News"));
    QCOMPARE(table->item(1, 4)->toolTip(), QStringLiteral("https://news.example.com/"));
    QCOMPARE(m_dialog->headerRow().nameLabel->text(), QStringLiteral("<b>Zelmora Helper</b> (3 windows)"));
    QCOMPARE(m_dialog->headerRow().sideLabel->text(), QStringLiteral("09:30:00   |   Mar 04   |   v7.7.2.3"));
    QVERIFY(m_dialog->countersLabel()->text().startsWith(QStringLiteral("Active: ")));
    // The target window's details.
    QCOMPARE(m_dialog->detailRow(1).valueLabel->text(), QStringLiteral("xterm"));
    QCOMPARE(m_dialog->detailRow(6).valueLabel->text(), QStringLiteral("Application"));
    QCOMPARE(selectedId(table), QStringLiteral("305"));
}

void TestHelperDialog::writesTheDateInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("header");
    QTest::newRow("ja") << "ja" << "09:30:00   |   2026/03/04   |   v7.7.2.3";
    QTest::newRow("de") << "de" << "09:30:00   |   04.03.26   |   v7.7.2.3";
    QTest::newRow("en") << "en" << "09:30:00   |   Mar 04   |   v7.7.2.3";
}

void TestHelperDialog::writesTheDateInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, header);
    ControllerTranslations *languages = m_main->languageController();
    const auto english = qScopeGuard([&] { languages->setLocale(QStringLiteral("en")); });
    languages->setLocale(language);
    QCOMPARE(languages->currentLocale(), language);
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QTRY_COMPARE(m_dialog->headerRow().sideLabel->text(), header);
}

void TestHelperDialog::emptyTableShowsTheTargetWindow()
{
    const QHash<int, WindowInfoData> saved = WatcherTestAccess::state(*m_main->watcher()).appWindows;
    WatcherTestAccess::state(*m_main->watcher()).appWindows.clear();
    WindowInfoData browser = record(401, QStringLiteral("Chromium"), QStringLiteral("chromium"), QStringLiteral("Docs"), true);
    WatcherTestAccess::state(*m_main->watcher()).targetWindowInfo = browser;
    WatcherTestAccess::state(*m_main->watcher()).browserWindowInfo.url = QStringLiteral("https://docs.example.com/");
    m_main->showHelper(true);
    QCOMPARE(m_dialog->windowTable()->rowCount(), 0);
    QCOMPARE(m_dialog->headerRow().nameLabel->text(), QStringLiteral("<b>Zelmora Helper</b> (0 windows)"));
    QCOMPARE(m_dialog->detailRow(0).valueLabel->text(), QStringLiteral("Chromium"));
    QCOMPARE(m_dialog->detailRow(6).valueLabel->text(), QStringLiteral("Browser"));
    QCOMPARE(m_dialog->detailRow(7).valueLabel->text(), QStringLiteral("https://docs.example.com/"));
    // With the program itself in front, the details stay as they were.
    WatcherTestAccess::state(*m_main->watcher()).targetWindowInfo = record(402, QStringLiteral("Zelmora"), QStringLiteral("Zelmora"), QStringLiteral("Main"));
    m_dialog->updateDialog();
    QCOMPARE(m_dialog->detailRow(0).valueLabel->text(), QStringLiteral("Chromium"));
    WatcherTestAccess::state(*m_main->watcher()).appWindows = saved;
    WatcherTestAccess::state(*m_main->watcher()).browserWindowInfo = WindowInfoData();
}

void TestHelperDialog::selectionFollowsTheTargetOrTheUser()
{
    WatcherTestAccess::state(*m_main->watcher()).targetWindowInfo = WatcherTestAccess::state(*m_main->watcher()).appWindows.value(301);
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QTableWidget *table = m_dialog->windowTable();
    QCOMPARE(selectedId(table), QStringLiteral("301"));
    QCOMPARE(m_dialog->detailRow(7).valueLabel->text(), QStringLiteral("https://news.example.com/"));

    // The user works in the window: a real click on the editor's row.
    m_dialog->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->windowHandle()->isActive(), 10000);
    // A click on the editor's row, given to the table where it is now.
    const QRect cell = table->visualItemRect(table->item(0, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_COMPARE_WITH_TIMEOUT(selectedId(table), QStringLiteral("302"), 5000);
    QCOMPARE(selectedId(table), QStringLiteral("302"));
    QCOMPARE(m_dialog->detailRow(1).valueLabel->text(), QStringLiteral("alpha"));
    // Refreshes keep the user's row, whatever the target is.
    // The window manager hands the focus back after the click.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->windowHandle()->isActive(), 10000);
    m_dialog->updateDialog();
    m_dialog->updateDialog();
    QCOMPARE(selectedId(table), QStringLiteral("302"));
    QCOMPARE(m_dialog->detailRow(1).valueLabel->text(), QStringLiteral("alpha"));
}

void TestHelperDialog::leftClickCopiesTheTrimmedValue()
{
    const QString saved = WatcherTestAccess::state(*m_main->watcher()).appWindows[305].title;
    WatcherTestAccess::state(*m_main->watcher()).appWindows[305].title = QStringLiteral("  bash -- padded  ");
    WatcherTestAccess::state(*m_main->watcher()).targetWindowInfo = WatcherTestAccess::state(*m_main->watcher()).appWindows.value(305);
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QLabel *title = m_dialog->detailRow(3).valueLabel;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(title, Qt::RightButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QTest::mouseClick(title, Qt::LeftButton);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bash -- padded"));
    QCOMPARE(title->cursor().shape(), Qt::ArrowCursor);
    WatcherTestAccess::state(*m_main->watcher()).appWindows[305].title = saved;
}

// Shown on a screen shorter than the dialog, the whole window with its
// title bar lies on the screen.
void TestHelperDialog::staysOnASmallScreen()
{
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The window manager's frame arrives after the exposure.
    const bool framed = QTest::qWaitFor(
        [&] { return area.contains(m_dialog->frameGeometry()) && m_dialog->frameGeometry() != m_dialog->geometry(); },
        scaledTimeout(5000));
    Q_UNUSED(framed)
    QVERIFY2(area.contains(m_dialog->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
                            .arg(m_dialog->frameGeometry().x()).arg(m_dialog->frameGeometry().y())
                            .arg(m_dialog->frameGeometry().width()).arg(m_dialog->frameGeometry().height())
                            .arg(area.width()).arg(area.height())));
    m_main->showHelper(false);
}

void TestHelperDialog::followsTheTheme_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("table");
    QTest::newRow("light") << 0 << QStringLiteral("#efefef") << QStringLiteral("#ffffff");
    QTest::newRow("dark") << 1 << QStringLiteral("#2a3856") << QStringLiteral("#22304d");
}

// A widget dialog takes no colour from the screens' theme by itself: in the
// dark theme it stayed light. It follows a switch while it is shown.
void TestHelperDialog::followsTheTheme()
{
    QFETCH(int, mode);
    QFETCH(QString, window);
    QFETCH(QString, table);
    ControllerUI *ui = m_main->getControllerUI();
    ui->setNightMode(1 - mode);
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    ui->setNightMode(mode);
    // The margin around the dialog's contents, and the table's empty part below its rows.
    const QWidget *viewport = m_dialog->windowTable()->viewport();
    const QPoint inTable = viewport->mapTo(m_dialog, QPoint(viewport->width() - 3, viewport->height() - 3));
    QTRY_COMPARE(QColor(m_dialog->grab().toImage().pixel(1, 1)).name(), window);
    QCOMPARE(QColor(m_dialog->grab().toImage().pixel(inTable)).name(), table);
    ui->setNightMode(0);
}

void TestHelperDialog::closeButtonHidesAndClearsTheTrayMark()
{
    ControllerTrayIcon *tray = m_main->getControllerTrayIcon();
    tray->setShouldDisplayAction(true);
    m_main->showHelper(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // The window manager ignores a close for a window it has not taken in
    // yet, and the exposure can be the previous showing's.
    const QString id = QString::number(m_dialog->winId());
    QVERIFY(QTest::qWaitFor(
        [&] {
            return runOnDisplay(*g_session, QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")})
                .contains(QLatin1String("Normal"));
        },
        scaledTimeout(10000)));
    // The window manager's close, as the title bar's cross sends it.
    bool ok = false;
    runOnDisplay(*g_session, QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id}, &ok);
    QVERIFY(ok);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isVisible(), scaledTimeout(10000));
    QVERIFY(!m_dialog->updateTimer().isActive());
    QVERIFY(!tray->helperAction()->isChecked());
    QVERIFY(!SettingsManager::instance()->load(SettingsManager::COMMON_DISPLAY_WATCHER_INFO).toBool());
    QVERIFY(!m_main->commonSettings()->shouldShowWatcherInfo());
    // Hidden, not gone: it shows again.
    m_main->toggleHelper();
    QVERIFY(m_dialog->isVisible());
}

QString TestHelperDialog::usagePath() const
{
    return SettingsManager::appDataPath() + QStringLiteral("/Statistics/20260304/Usage.data");
}

void TestHelperDialog::writeUsage(const QString &text) const
{
    QDir().mkpath(QFileInfo(usagePath()).absolutePath());
    QFile file(usagePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void TestHelperDialog::countsMinutes_data()
{
    QTest::addColumn<int>("idleSeconds");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("today");
    // From 7 minutes active, 40 today.
    QTest::newRow("59 s idle counts as active") << 59 << 8 << 0 << 41;
    QTest::newRow("60 s idle") << 60 << 0 << 1 << 40;
    QTest::newRow("61 s idle") << 61 << 0 << 2 << 40;
    QTest::newRow("an hour idle") << 3600 << 0 << 60 << 40;
}

void TestHelperDialog::countsMinutes()
{
    QFETCH(int, idleSeconds);
    QFETCH(int, active);
    QFETCH(int, idle);
    QFETCH(int, today);
    QCOMPARE(m_dialog->statsTodayPath(), usagePath());
    writeUsage(QStringLiteral("ActiveTime=7\nIdleTime=0\nActiveTimeToday=40\nLastUpdate=Wed Mar 4 09:29:00 2026\n"));
    DialogTrayIcon dialog(nullptr);
    QCOMPARE(dialog.activeMinutes(), 7);
    m_clock->setIdleSeconds(idleSeconds);
    dialog.updateTimeCounters();
    QCOMPARE(dialog.activeMinutes(), active);
    QCOMPARE(dialog.idleMinutes(), idle);
    QCOMPARE(dialog.activeTodayMinutes(), today);

    QFile file(usagePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text, QStringLiteral("ActiveTime=%1\nIdleTime=%2\nActiveTimeToday=%3\nLastUpdate=Wed Mar 4 09:30:00 2026\n")
                       .arg(active)
                       .arg(idle)
                       .arg(today));
    m_clock->setIdleSeconds(0);
}

void TestHelperDialog::usageFileLoads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("today");
    QTest::newRow("299 s old keeps the run") << "ActiveTime=12\nIdleTime=3\nActiveTimeToday=95\nLastUpdate=Wed Mar 4 09:25:01 2026\n"
                                             << 12 << 3 << 95;
    QTest::newRow("300 s old ends the run") << "ActiveTime=12\nIdleTime=3\nActiveTimeToday=95\nLastUpdate=Wed Mar 4 09:25:00 2026\n"
                                            << 0 << 3 << 95;
    QTest::newRow("other order, blanks, other keys")
        << "\nLastUpdate=Wed Mar 4 09:29:00 2026\nColour=blue\n\nActiveTimeToday=30\nActiveTime=4\n\nIdleTime=1\n" << 4 << 1 << 30;
    QTest::newRow("run read after a stale stamp stays")
        << "LastUpdate=Wed Mar 4 08:00:00 2026\nActiveTime=9\nActiveTimeToday=9\n" << 9 << 0 << 9;
    QTest::newRow("not numbers") << "ActiveTime=many\nIdleTime=99999999999\nActiveTimeToday= 7 \n" << 0 << 0 << 7;
    QTest::newRow("unreadable stamp") << "ActiveTime=5\nLastUpdate=yesterday\n" << 5 << 0 << 0;
    QTest::newRow("no file") << QString() << 0 << 0 << 0;
}

void TestHelperDialog::usageFileLoads()
{
    QFETCH(QString, text);
    QFETCH(int, active);
    QFETCH(int, idle);
    QFETCH(int, today);
    QFile::remove(usagePath());
    if (!text.isNull())
        writeUsage(text);
    DialogTrayIcon dialog(nullptr);
    QCOMPARE(dialog.activeMinutes(), active);
    QCOMPARE(dialog.idleMinutes(), idle);
    QCOMPARE(dialog.activeTodayMinutes(), today);
}

int main(int argc, char **argv)
{
    // No session bus: the secret service answers at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelmora-helper-bus");
    XvfbSession::Options small;
    small.width = 1000;
    small.height = 600;
    return execOnXvfb<TestHelperDialog, QApplication>(argc, argv, g_session, small);
}

#include "tst_helperdialog.moc"
