// The running program's wiring, driven through a real main controller on a
// private X server: activity closed at quit, notices with their window and
// sounds, the notice settings and the direct clip, events from the screens
// and the plans, recent targets with their icons, the site cache settings,
// the own add-on's pages, the predefined groups and the folder sync from QML,
// the system services, the uninstall protection, the device id and the main
// window's geometry calls.
#include "app/PixmapProvider.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "app/ControllerUI.h"
#include "app/commands/QuitHandler.h"
#include "engine/PlanEngine.h"
#include "bridge/ControllerAddonServer.h"
#include "coach/ActivityAnalyzer.h"
#include "coach/AnonymousUploader.h"
#include "model/Plan.h"
#include "model/PlanEnums.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/targets/TargetListHandler.h"
#include "notify/NotificationSounds.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/desktop/UtilsLinux.h"
#include "platform/session/LogState.h"
#include "stats/StatsPaths.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/PulseNullSink.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestWindow.h"
#include "support/XvfbTestMain.h"
#include "notify/ControllerNotifications.h"
#include "notify/WindowPositionEnum.h"
#include "plans/collection/HistoryTarget.h"
#include "plans/collection/RecentTargets.h"
#include "plans/list/PlanList.h"
#include "platform/admin/AdminCommands.h"
#include "platform/geometry/CommonSettings.h"
#include "platform/session/SystemServices.h"
#include "stats/ActivitySessions.h"
#include "stats/ControllerStatistic.h"
#include "store/controller/ControllerSettings.h"
#include "watcher/Watcher.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

XvfbSession *g_display = nullptr;

// A main controller as main() makes it; its quit leaves the user's service alone.
std::unique_ptr<WindowControllerMain> makeMain()
{
    auto main = std::make_unique<WindowControllerMain>();
    main->quitHandler()->setServiceStop([] {});
    return main;
}

// The context objects of the program's main engine, and expressions in it.
class Screens
{
public:
    explicit Screens(WindowControllerMain *main) { QmlSetup::publishContextObjects(m_engine, main); }
    QQmlContext *context() { return m_engine.rootContext(); }
    QVariant eval(const QString &expression)
    {
        QQmlExpression e(m_engine.rootContext(), nullptr, expression);
        const QVariant result = e.evaluate();
        if (e.hasError())
            qWarning().noquote() << "QML:" << e.error().toString();
        return result;
    }
    QObject *create(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        QObject *object = component.create(m_engine.rootContext());
        if (!object)
            qWarning().noquote() << component.errorString();
        return object;
    }

private:
    QQmlApplicationEngine m_engine;
};

// Rows of the activity store as a second reader sees them.
QList<QVariantList> activityRows(const QString &sql, const QVariantList &values)
{
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wiring-reader"));
        db.setDatabaseName(StatsPaths::statisticsPath() + QStringLiteral("/activity.db"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(sql);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (query.exec()) {
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i);
                    rows << row;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wiring-reader"));
    return rows;
}

const WindowInfoData *recordTitled(WindowControllerMain &main, const QString &title)
{
    for (const WindowInfoData &record : main.windowTable())
        if (record.title == title)
            return &record;
    return nullptr;
}

WindowInfoData chromeRecord(quint64 windowId)
{
    WindowInfoData info;
    info.processName = QStringLiteral("chrome");
    info.appName = QStringLiteral("Google-chrome");
    info.processType = WindowInfoData::BROWSER;
    info.windowID = int(windowId);
    return info;
}

// The details of the app_stop events the coach holds.
QStringList appStopDetails(WindowControllerMain &main)
{
    QStringList stops;
    for (const QJsonValue &event : main.getAnonymousUploader()->activityAnalyzer()->getAppEventBatch(0))
        if (event.toObject().value(QStringLiteral("eventType")).toString() == QLatin1String("app_stop"))
            stops << event.toObject().value(QStringLiteral("detail")).toString();
    return stops;
}

Plan *blockingPlan(const QString &name, const QString &windowClass)
{
    auto *plan = new Plan();
    plan->setName(name);
    plan->setNotifyStatus(true);
    plan->setAppBlockAction(ApplicationBlockActionEnum::Minimize);
    plan->rule()->setType(RuleTypeEnum::JustBlock);
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->schedule()->setNonStopPreset();
    plan->setIdleTimeout(false);
    plan->applicationsHandler()->appendTarget(true, QStringLiteral("Window Class"), windowClass);
    return plan;
}

bool writeIcon(const QString &path, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

} // namespace

class TestMainWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sessionOpenAtQuitIsStored_data();
    void sessionOpenAtQuitIsStored();
    void noticesReachTheNotificationController();
    void frontWindowIsBlockedBeforeThePlanTick();
    void screenTimeAlertReachesTheNotificationController();
    void noticeSettingsAndTheDirectClip();
    void eventsFromScreensAndPlans();
    void recentTargetsAndTheirIcons();
    void siteCacheFollowsTheSettingAndTheOverrideTable();
    void ownAddonPagesAreNoAddress();
    void predefinedGroupsAndFolderSyncFromQml();
    void systemServicesFromQml();
    void recoveryFlagHasOnePlace();
    void uninstallProtectionFollowsTheSetting();
    void deviceIdFromTheStore();
    void mainWindowGeometryFromQml();
    void updateQuitsOnceThePromptIsAnswered();
    void cleanupTestCase();

private:
    QString settingsFolder() const { return QDir::cleanPath(SettingsManager::SETTINGS_PATH); }

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestMainWiring::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_mainwiring"));
    QVERIFY(m_data->isValid());
    // The settings store keeps a copy in the temporary folder: this run's own.
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QmlSetup::registerTypes();
    // The user agreed to share anonymous data: the coach records its events.
    // (The older settings string's preference was taken over before.)
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_PREFERENCE, 1);
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QSettings().setValue(QStringLiteral("AnonymousData/preference"), 1);
}

void TestMainWiring::cleanup()
{
    m_main.reset();
    TestClock::uninstall();
}

void TestMainWiring::sessionOpenAtQuitIsStored_data()
{
    QTest::addColumn<bool>("quitRequest");
    QTest::addColumn<QString>("stopEvent");
    // SIGTERM and the tray's Quit end in the forced or plain quit request; a
    // logout ends the event loop without one.
    QTest::newRow("quit request") << true << QStringLiteral("user_exit");
    QTest::newRow("end of the desktop session") << false << QStringLiteral("system_shutdown");
}

void TestMainWiring::sessionOpenAtQuitIsStored()
{
    QFETCH(bool, quitRequest);
    QFETCH(QString, stopEvent);
    const std::shared_ptr<TestClock> clock = TestClock::install();
    m_main = makeMain();
    m_main->setCurrentWindow(QStringLiteral("MainForm"));

    const QString title = QStringLiteral("Wiring quit fixture ") + QString::fromLatin1(QTest::currentDataTag());
    TestWindow window;
    TestWindow::Options options;
    options.title = title;
    QVERIFY(window.start(*g_display, options));

    // The watcher takes the window in front and counts its focused seconds.
    QTRY_VERIFY_WITH_TIMEOUT((clock->advance(1), m_main->checkWins(),
                              recordTitled(*m_main, title) && recordTitled(*m_main, title)->focusedSeconds >= 6),
                             15000);
    const int focused = recordTitled(*m_main, title)->focusedSeconds;
    QVERIFY(activityRows(QStringLiteral("SELECT 1 FROM activity WHERE title = ?"), {title}).isEmpty());

    const auto appStops = [this] { return appStopDetails(*m_main); };
    const QStringList stopsBefore = appStops();
    QPointer<ControllerTrayIcon> tray = m_main->getControllerTrayIcon();
    if (quitRequest)
        m_main->requestShutdownApp(QStringLiteral("Received SIGTERM"), true);
    // The event loop's end follows every quit.
    m_main->onAboutToQuit();

    const QList<QVariantList> rows =
        activityRows(QStringLiteral("SELECT focusedTime, endedAt FROM activity WHERE title = ?"), {title});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(0).toInt(), focused);
    QVERIFY(!rows.first().value(1).isNull());
    // The session is closed: its record starts from nothing.
    if (const WindowInfoData *record = recordTitled(*m_main, title))
        QVERIFY(!record->sessionStart.isValid());

    // The coach's stop is recorded once.
    QCOMPARE(appStops(), stopsBefore + QStringList{stopEvent});

    // A quit request takes the tray icon away.
    if (quitRequest) {
        QVERIFY(!m_main->getControllerTrayIcon());
        QTRY_VERIFY(tray.isNull());
    } else {
        QCOMPARE(m_main->getControllerTrayIcon(), tray.data());
    }
}

void TestMainWiring::noticesReachTheNotificationController()
{
    m_main = makeMain();
    ControllerNotifications *notices = m_main->getControllerNotifications();
    QVERIFY(notices);
    // Whatever the hour of the run, the sounds play.
    notices->setQuietHoursEnabled(false);
    notices->setShouldPlaySound(true);
    notices->setWindowPosition(WindowPositionEnum::TopLeft);
    // The notice window is made for the first notice shown.
    QVERIFY(!notices->engine() && !notices->notificationWindow());
    QStringList played;
    connect(notices->sounds()->player(), &QMediaPlayer::sourceChanged, this,
            [&played](const QUrl &clip) { played << clip.fileName(); });
    m_main->controllerSettings()->setProtectProcess(true);
    m_main->setCurrentWindow(QStringLiteral("MainForm"));

    // The watcher: a task manager shown in the first seconds of the run is ended.
    TestWindow monitor;
    TestWindow::Options monitorOptions;
    monitorOptions.title = QStringLiteral("System Monitor");
    QVERIFY(monitor.start(*g_display, monitorOptions));
    QTRY_VERIFY_WITH_TIMEOUT(notices->message().endsWith(QStringLiteral("blocked during launch!")), 8000);
    QCOMPARE(notices->title(), QStringLiteral("Protection"));
    QVERIFY(monitor.waitForExit(5000));
    m_main->controllerSettings()->setProtectProcess(false);

    // The plan list: a plan's status change raises its notice.
    const QString planName = QStringLiteral("Wiring notice plan");
    Plan *plan = blockingPlan(planName, QStringLiteral("WiringBlocked"));
    m_main->planList()->appendPlan(plan);
    QSignalSpy shown(notices, &ControllerNotifications::showAnimated);
    plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
    QCOMPARE(notices->title(), planName);
    QCOMPARE(notices->message(), QStringLiteral("Plan started"));
    QVERIFY(shown.count() >= 1);
    // It is on screen, in the chosen corner of the primary screen.
    QQuickWindow *window = notices->notificationWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() && window->isExposed(), 5000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window->position(), area.topLeft() + QPoint(10, 10));

    // The engine: the plan's block of a window is announced under the plan's name.
    TestWindow blocked;
    TestWindow::Options blockedOptions;
    blockedOptions.title = QStringLiteral("Wiring blocked window");
    blockedOptions.windowClass = QStringLiteral("WiringBlocked");
    QVERIFY(blocked.start(*g_display, blockedOptions));
    QTRY_VERIFY_WITH_TIMEOUT(notices->message().contains(QStringLiteral("WiringBlocked")), 10000);
    QCOMPARE(notices->title(), planName);

    // With block notices turned off in the notification settings, blocks go on but their notices stay hidden.
    notices->setNotifyBlock(false);
    QSignalSpy shownWhileOff(notices, &ControllerNotifications::showAnimated);
    {
        LogCapture log;
        TestWindow quiet;
        TestWindow::Options quietOptions;
        quietOptions.title = QStringLiteral("Wiring quietly blocked window");
        quietOptions.windowClass = QStringLiteral("WiringBlocked");
        QVERIFY(quiet.start(*g_display, quietOptions));
        QTRY_VERIFY_WITH_TIMEOUT(log.has(QStringLiteral("Notification Hidden: ") + planName), 10000);
    }
    QCOMPARE(shownWhileOff.count(), 0);
    notices->setNotifyBlock(true);

    plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QStringLiteral("manual"));
    QCOMPARE(notices->message(), QStringLiteral("Plan stopped"));

    // Their sounds play on the sound server one after another, in the order
    // of the notices: the watcher's block, the plan's start, the engine's block.
    QTRY_VERIFY_WITH_TIMEOUT(played.size() >= 3, 15000);
    QCOMPARE(played.mid(0, 3), QStringList({"blocked.wav", "start.wav", "blocked.wav"}));
}

// A window that comes to the front is blocked by the main controller's
// engine when the watcher sees it, not at the next plan tick: with the plan
// timer stopped and the internal clock still, it is minimised all the same.
void TestMainWiring::frontWindowIsBlockedBeforeThePlanTick()
{
    const std::shared_ptr<TestClock> clock = TestClock::install();
    m_main = makeMain();
    m_main->setCurrentWindow(QStringLiteral("MainForm"));
    Plan *plan = blockingPlan(QStringLiteral("Front window plan"), QStringLiteral("FrontBlocked"));
    m_main->planList()->appendPlan(plan);
    plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
    QString why;
    QVERIFY(QTest::qWaitFor([&] { return !plan->applicationsHandler()->isClassPassed(QStringLiteral("FrontBlocked"), why); }, 5000));
    m_main->watcher()->pauseTicks(Watcher::PlanTick);
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->planEngine()->tickInProgress(), 5000);
    const quint64 planTicks = m_main->planTicks();
    const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeUtc();

    TestWindow front;
    TestWindow::Options options;
    options.title = QStringLiteral("Front window blocked at once");
    options.windowClass = QStringLiteral("FrontBlocked");
    QVERIFY(front.start(*g_display, options)); // the window manager brings it to the front
    QTRY_VERIFY_WITH_TIMEOUT(UtilsLinux::isWindowMinimized(int(front.windowId())), 5000);
    QCOMPARE(m_main->planTicks(), planTicks);
    QCOMPARE(UtilsFunctions::instance()->getCurrentDateTimeUtc(), now);
    m_main->watcher()->resumeTicks(Watcher::PlanTick);
}

void TestMainWiring::noticeSettingsAndTheDirectClip()
{
    // The stored notice settings of an older version: sounds off, bottom right.
    SettingsManager::instance()->save(SettingsManager::NOTIFICATIONS, QStringLiteral("0|A^S^D|3"));
    m_main = makeMain();
    ControllerNotifications *notices = m_main->getControllerNotifications();
    QVERIFY(!notices->shouldPlaySound());
    QCOMPARE(notices->windowPosition(), WindowPositionEnum::BottomRight);
    QVERIFY(notices->notifyBlock());
    QVERIFY(!notices->notificationWindow());
    notices->notify(true, QStringLiteral("Wiring"), QStringLiteral("first notice"), QStringLiteral("notify.wav"), 5000, QString());
    QVERIFY(notices->notificationWindow());
    // The notice window's engine sees what every engine of the program sees.
    QQmlContext *own = notices->engine()->rootContext();
    QCOMPARE(own->contextProperty(QStringLiteral("windowControllerMain")).value<QObject *>(), m_main.get());
    QCOMPARE(own->contextProperty(QStringLiteral("controllerNotifications")).value<QObject *>(), notices);
    QCOMPARE(own->contextProperty(QStringLiteral("UI")).value<QObject *>(), m_main->getControllerUI());

    // The settings page writes through the main engine, and setting type 12 follows.
    Screens screens(m_main.get());
    screens.eval(QStringLiteral("controllerNotifications.quietHoursEnd = 420"));
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString(),
             QStringLiteral("0|A^S^D|3|A^S^D|1|A^S^D|1|A^S^D|1320|A^S^D|420"));

    // The screens' error clip plays at once through the main controller's own
    // effect, sounds off or not, and leaves the notices' queue alone.
    screens.eval(QStringLiteral("windowControllerMain.playSound('error.wav')"));
    QSoundEffect *effect = m_main->soundEffect();
    QVERIFY(effect);
    QCOMPARE(effect->source(), QUrl(QStringLiteral("qrc:/resources/sounds/error.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(effect->isPlaying(), 5000);
    QVERIFY(!notices->sounds()->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!effect->isPlaying(), 5000);
    SettingsManager::instance()->save(SettingsManager::NOTIFICATIONS, QVariant());
}

void TestMainWiring::screenTimeAlertReachesTheNotificationController()
{
    const std::shared_ptr<TestClock> clock =
        TestClock::install(QDateTime(QDate(2026, 12, 16), QTime(14, 0, 30), Qt::UTC));
    m_main = makeMain();
    ControllerSettings *settings = m_main->controllerSettings();
    settings->setScreenTimeAlertEnabled(true);
    settings->setScreenTimeAlertWeekdayHours(1);
    settings->setScreenTimeAlertWeekendHours(1);

    ActivityInfo hour;
    hour.startedAt = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
    hour.endedAt = hour.startedAt.addSecs(3600);
    hour.appName = QStringLiteral("Wiring editor");
    hour.title = QStringLiteral("Wiring editor");
    hour.focusedTime = hour.visibleTime = 3600;
    hour.timeOffset = QStringLiteral("0");
    QVERIFY(m_main->getControllerStatistic()->saveLocalActivity(hour));

    // The alert is the duties' check at the minute's first second.
    clock->setUtc(QDateTime(QDate(2026, 12, 16), QTime(14, 1, 0), Qt::UTC));
    m_main->checkPlans();
    ControllerNotifications *notices = m_main->getControllerNotifications();
    QCOMPARE(notices->title(), QStringLiteral("Screen Time Alert"));
    QCOMPARE(notices->notificationAction(), QStringLiteral("screenTimeAlert"));
    QCOMPARE(notices->displayDuration(), 20000);
    QCOMPARE(m_main->lastScreenTimeAlertDay(), QDate(2026, 12, 16));

    settings->setScreenTimeAlertEnabled(false);
}

void TestMainWiring::eventsFromScreensAndPlans()
{
    m_main = makeMain();
    Screens screens(m_main.get());
    auto *plan = new Plan();
    plan->setName(QStringLiteral("Wiring event plan"));
    m_main->planList()->appendPlan(plan);
    screens.context()->setContextProperty(QStringLiteral("wiringPlan"), plan);
    const QString style = PlanScheduleHandler::scheduleStyleToString(plan->schedule()->style());

    // The screens record general events with any number of the trailing details.
    QTest::ignoreMessage(QtInfoMsg, "View Plans");
    screens.eval(QStringLiteral("windowControllerMain.saveEvent('View Plans')"));
    QTest::ignoreMessage(QtInfoMsg, "Extend plan | 30 | Wiring event plan");
    screens.eval(QStringLiteral("windowControllerMain.saveEvent('Extend plan', '30', wiringPlan)"));

    // Plan events reach the coach, from the screens and from the plan's status machine.
    screens.eval(QStringLiteral("windowControllerMain.savePlanEvent('edit', wiringPlan, 'rules changed')"));
    screens.eval(QStringLiteral("windowControllerMain.savePlanEvent('extend', wiringPlan)"));
    plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
    plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
    plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QStringLiteral("manual"));
    const auto recorded = [this] {
        QStringList events;
        for (const QJsonValue &value : m_main->getAnonymousUploader()->activityAnalyzer()->getPlanEventBatch(0)) {
            const QJsonObject event = value.toObject();
            events << QStringList{event.value(QStringLiteral("eventType")).toString(),
                                  event.value(QStringLiteral("planUuid")).toString(),
                                  event.value(QStringLiteral("scheduleStyle")).toString(),
                                  event.value(QStringLiteral("detail")).toString()}
                          .join(QLatin1Char(':'));
        }
        return events;
    };
    const QString id = plan->uuid();
    const QStringList expected{
        QStringList{QStringLiteral("edit"), id, style, QStringLiteral("rules changed")}.join(QLatin1Char(':')),
        QStringList{QStringLiteral("extend"), id, style, QString()}.join(QLatin1Char(':')),
        QStringList{QStringLiteral("start"), id, style, QString()}.join(QLatin1Char(':')),
        QStringList{QStringLiteral("stop"), id, style, QStringLiteral("manual")}.join(QLatin1Char(':')),
    };
    const QStringList events = recorded();
    for (const QString &event : expected)
        QVERIFY2(events.contains(event), qPrintable(events.join(QLatin1Char('\n'))));

    // A plan event without a plan records nothing.
    screens.eval(QStringLiteral("windowControllerMain.savePlanEvent('edit', null)"));
    QCOMPARE(recorded().size(), events.size());
}

void TestMainWiring::recentTargetsAndTheirIcons()
{
    // An installed program with a desktop entry and an icon, and a program
    // whose name the watcher ignores; both are copies of sleep.
    const QString bin = m_data->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString probe = bin + QStringLiteral("/zelmoraprobe");
    const QString ignored = bin + QStringLiteral("/seahorse");
    const QString sleepPath = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QVERIFY(!sleepPath.isEmpty());
    for (const QString &copy : {probe, ignored}) {
        QFile::remove(copy);
        QVERIFY(QFile::copy(sleepPath, copy));
    }
    const QString icons = m_data->filePath(QStringLiteral("icons"));
    QVERIFY(QDir().mkpath(icons));
    QVERIFY(writeIcon(icons + QStringLiteral("/zelmoraprobe.png"), 24));
    const QString entries = QDir::homePath() + QStringLiteral("/.local/share/applications");
    QVERIFY(QDir().mkpath(entries));
    QFile entry(entries + QStringLiteral("/zelmoraprobe.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Text));
    entry.write("[Desktop Entry]\nName=Probe\nExec=zelmoraprobe 60\nIcon=" + icons.toUtf8() + "/zelmoraprobe.png\n");
    entry.close();

    QProcess probeRun, ignoredRun;
    probeRun.start(probe, {QStringLiteral("60")});
    ignoredRun.start(ignored, {QStringLiteral("60")});
    QVERIFY(probeRun.waitForStarted());
    QVERIFY(ignoredRun.waitForStarted());

    m_main = makeMain();
    m_main->updateHistoryTargets(true, RecentTargets::CURRENT);
    const HistoryTarget *probeRow = nullptr;
    bool ignoredListed = false;
    for (const HistoryTarget *row : m_main->recentTargetsCurrent()) {
        if (row->name() == QLatin1String("zelmoraprobe"))
            probeRow = row;
        ignoredListed = ignoredListed || row->name() == QLatin1String("seahorse");
    }
    QVERIFY(probeRow);
    QVERIFY(!ignoredListed);
    QCOMPARE(probeRow->path(), probe);

    // Its icon is what the program's "pixmap" image provider serves.
    const QString prefix = QStringLiteral("image://pixmap/");
    QVERIFY2(probeRow->icon().startsWith(prefix), qPrintable(probeRow->icon()));
    PixmapProvider provider;
    QSize size;
    const QPixmap pixmap = provider.requestPixmap(probeRow->icon().mid(prefix.size()), &size, QSize());
    QVERIFY(!pixmap.isNull());
    QCOMPARE(size, QSize(24, 24));
    QVERIFY(provider.requestPixmap(QStringLiteral("999999"), &size, QSize()).isNull());

    // Recent websites come from the activity store.
    ActivityInfo visit;
    visit.startedAt = QDateTime::currentDateTimeUtc().addSecs(-60);
    visit.endedAt = visit.startedAt.addSecs(30);
    visit.appName = QStringLiteral("Firefox");
    visit.website = QStringLiteral("wiring.example.org");
    visit.title = QStringLiteral("Wiring page");
    visit.focusedTime = visit.visibleTime = 30;
    visit.timeOffset = QStringLiteral("0");
    QVERIFY(m_main->getControllerStatistic()->saveLocalActivity(visit));
    m_main->updateHistoryTargets(false, RecentTargets::WEBSITES);
    QStringList websites;
    for (const HistoryTarget *row : m_main->recentTargetsActive())
        websites << row->name();
    QVERIFY2(websites.contains(QStringLiteral("wiring.example.org")), qPrintable(websites.join(QLatin1Char(' '))));

    probeRun.kill();
    ignoredRun.kill();
    probeRun.waitForFinished();
    ignoredRun.waitForFinished();
}

void TestMainWiring::siteCacheFollowsTheSettingAndTheOverrideTable()
{
    m_main = makeMain();
    m_main->controllerSettings()->setCacheWebsites(true);
    ActivitySessions *sessions = m_main->activitySessions();

    WindowInfoData page = chromeRecord(0);
    page.title = QStringLiteral("Wiring page - Google Chrome");
    page.websiteTitle = QStringLiteral("Wiring page");
    page.url = QStringLiteral("https://wiring.example.org/page");
    page.website = QStringLiteral("wiring.example.org");
    sessions->saveCachedSite(page, false);
    QCOMPARE(sessions->siteCache().size(), 1);

    // While the watcher's address comes from its override table, the page is not cached.
    TestWindow window;
    TestWindow::Options options;
    options.title = QStringLiteral("Wiring cats - YouTube - Google Chrome");
    QVERIFY(window.start(*g_display, options));
    WindowInfoData overridden = chromeRecord(window.windowId());
    m_main->watcher()->webAddressFinder().getWebsite(overridden, false);
    QCOMPARE(overridden.url, QStringLiteral("https://youtube.com"));
    sessions->saveCachedSite(overridden, false);
    QCOMPARE(sessions->siteCache().size(), 1);

    // With caching off, the next offer empties the cache.
    m_main->controllerSettings()->setCacheWebsites(false);
    sessions->saveCachedSite(page, false);
    QVERIFY(sessions->siteCache().isEmpty());
    m_main->controllerSettings()->setCacheWebsites(true);
}

void TestMainWiring::ownAddonPagesAreNoAddress()
{
    m_main = makeMain();
    // This edition's first Chromium-family add-on, as its manifest names it.
    QCOMPARE(ControllerAddonServer::ownChromiumExtensionId(m_main->applicationName()),
             QStringLiteral("kbmjfapnhlcoeigdkpmajnfobhgcelid"));

    const auto urlOf = [this](const QString &title) {
        TestWindow window;
        TestWindow::Options options;
        options.title = title;
        if (!window.start(*g_display, options))
            return QStringLiteral("(no window)");
        WindowInfoData info = chromeRecord(window.windowId());
        m_main->watcher()->webAddressFinder().getWebsite(info, false);
        return info.url;
    };
    const QString own = QStringLiteral("chrome-extension://kbmjfapnhlcoeigdkpmajnfobhgcelid/options.html");
    const QString other = QStringLiteral("chrome-extension://abcdefghijklmnopabcdefghijklmnop/options.html");
    QCOMPARE(urlOf(own), QString());
    QCOMPARE(urlOf(other), other);
}

void TestMainWiring::predefinedGroupsAndFolderSyncFromQml()
{
    m_main = makeMain();
    Screens screens(m_main.get());
    SettingsManager *store = SettingsManager::instance();
    const auto storedSites = [store] { return store->load(SettingsManager::PREDEFINED_SITES_HANDLERS).toList(); };

    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.appendPredefinedHandler(false, 'Social')")).toBool(), true);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.predefinedSitesHandlers.length")).toInt(), 1);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.predefinedSitesHandlers[0].getName()")).toString(),
             QStringLiteral("Social"));
    // Names are unique per collection, ignoring letter case.
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.appendPredefinedHandler(false, 'social')")).toBool(), false);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.appendPredefinedHandler(true, 'social')")).toBool(), true);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.predefinedAppsHandlers.length")).toInt(), 1);
    QCOMPARE(storedSites().size(), 1);

    // A group's edit is stored at once.
    screens.eval(QStringLiteral("windowControllerMain.predefinedSitesHandlers[0].appendTarget(true, 'URL', 'social.example.org')"));
    QVERIFY(storedSites().value(0).toString().contains(QStringLiteral("social.example.org")));

    screens.eval(QStringLiteral("windowControllerMain.removePredefinedHandler(false, 0)"));
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.predefinedSitesHandlers.length")).toInt(), 0);
    QVERIFY(storedSites().isEmpty());
    screens.eval(QStringLiteral("windowControllerMain.removePredefinedHandler(true, 0)"));

    // The sync switch notifies the screens' bindings.
    std::unique_ptr<QObject> binding(screens.create(
        "import QtQml\nQtObject { property bool sync: windowControllerMain.folderDeviceSync }"));
    QVERIFY(binding);
    QCOMPARE(binding->property("sync").toBool(), false);
    m_main->setFolderDeviceSync(true);
    QCOMPARE(binding->property("sync").toBool(), true);
    m_main->setFolderDeviceSync(false);
    QCOMPARE(binding->property("sync").toBool(), false);

    // The settings page sets the sync up; with a cloud account it refuses at once.
    m_main->controllerSettings()->setParseServerUsername(QStringLiteral("wiring@example.org"));
    const QVariant setUp = screens.eval(QStringLiteral("windowControllerMain.setupSync()"));
    QVERIFY(setUp.isValid());
    QCOMPARE(setUp.toBool(), false);
    m_main->controllerSettings()->setParseServerUsername(QString());
}

void TestMainWiring::systemServicesFromQml()
{
    m_main = makeMain();
    Screens screens(m_main.get());

    // The logging switch.
    const QString logs = m_data->filePath(QStringLiteral("logs"));
    QVERIFY(QDir().mkpath(logs));
    g_logPath = logs + QStringLiteral("/Zelmora.log");
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.loggingActive")).toBool(), true);
    QSignalSpy loggingChanged(m_main.get(), &WindowControllerMain::loggingActiveChanged);
    screens.eval(QStringLiteral("windowControllerMain.disableLogging()"));
    QCOMPARE(loggingChanged.count(), 1);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.loggingActive")).toBool(), false);
    QVERIFY(QFile::exists(logs + QStringLiteral("/.Zelmora.nolog")));
    g_logPath.clear();

    // The user's names and the start-with-system switch of other platforms.
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.localUserPrincipalName()")).toString(), QString());
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.localUsername()")).toString(), m_main->localUsername());
    QTest::ignoreMessage(QtInfoMsg, "setAutostart not supported on this OS.");
    const QVariant autostart = screens.eval(QStringLiteral("windowControllerMain.setAutostart(true, false, false)"));
    QVERIFY(autostart.isValid());
    QCOMPARE(autostart.toBool(), false);

    // The uninstall page: without an account the address stored earlier opens.
    const QString address = QStringLiteral("https://uninstall.example.org/uninstall/?email=a@example.org&sig=00");
    {
        QSettings ini(settingsFolder() + QStringLiteral("/uninstall.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Uninstall/Url"), address);
    }
    QUrl opened;
    m_main->systemServices()->setUrlOpener([&opened](const QUrl &url) {
        opened = url;
        return true;
    });
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Open Uninstall Page | ") + address));
    screens.eval(QStringLiteral("windowControllerMain.openUninstallUrl()"));
    QCOMPARE(opened, QUrl(address));
}

void TestMainWiring::recoveryFlagHasOnePlace()
{
    const QString flagFile = SystemServices::recoveryFlagPath(settingsFolder());
    {
        QSettings flag(flagFile, QSettings::IniFormat);
        flag.setValue(QStringLiteral("RecoverMasterPassword"), 1);
    }
    m_main = makeMain();
    QVERIFY(m_main->controllerSettings()->recoverMasterPassword());

    Screens screens(m_main.get());
    screens.eval(QStringLiteral("windowControllerMain.disableRecoverMasterPassword()"));
    QVERIFY(!QSettings(flagFile, QSettings::IniFormat).contains(QStringLiteral("RecoverMasterPassword")));
    m_main->controllerSettings()->setRecoverMasterPassword(false);
}

void TestMainWiring::uninstallProtectionFollowsTheSetting()
{
    // Every start compares the installation folder with the setting.
    QTest::ignoreMessage(QtInfoMsg, "Protect uninstall setting changed, updating protection state...");
    QTest::ignoreMessage(QtInfoMsg, "unprotectUninstall [Linux]: Function called.");
    QTest::ignoreMessage(QtInfoMsg, "unprotectUninstall [Linux]: NO ACTION -> Application is already unprotected.");
    m_main = makeMain();

    // A change of the setting reaches the folder; this one has no folder to protect.
    m_main->adminCommands()->setInstallationFolder(m_data->filePath(QStringLiteral("no-such-installation")));
    QTest::ignoreMessage(QtInfoMsg, "Protect uninstall setting changed, updating protection state...");
    QTest::ignoreMessage(QtInfoMsg, "protectUninstall [Linux]: Function called.");
    QTest::ignoreMessage(QtInfoMsg, "protectUninstall [Linux]: ACTION -> Attempting to protect application.");
    m_main->controllerSettings()->setProtectUninstall(true);
    m_main->controllerSettings()->setProtectUninstall(false);

    // The screens' switch reports when done; the folder is unprotected already.
    Screens screens(m_main.get());
    QSignalSpy done(m_main.get(), &WindowControllerMain::uninstallProtectionStateDone);
    screens.eval(QStringLiteral("windowControllerMain.setUninstallProtectionState(false)"));
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.first().value(0).toBool(), false);
    QCOMPARE(done.first().value(1).toBool(), true);
}

void TestMainWiring::deviceIdFromTheStore()
{
    SettingsManager::instance()->save(SettingsManager::COMMON_DEVICE_ID, QStringLiteral("wiring-device-7"));
    m_main = makeMain();
    QCOMPARE(UtilsFunctions::instance()->getDeviceId(), QStringLiteral("wiring-device-7"));
    Screens screens(m_main.get());
    QCOMPARE(screens.eval(QStringLiteral("utilsFunctions.getDeviceId()")).toString(), QStringLiteral("wiring-device-7"));
}

void TestMainWiring::mainWindowGeometryFromQml()
{
    m_main = makeMain();
    Screens screens(m_main.get());
    QQuickWindow window;
    m_main->setMainWindow(&window);
    screens.context()->setContextProperty(QStringLiteral("wiringWindow"), &window);

    // An off-screen position is centred on the primary screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centred(area.left() + (area.width() - 400) / 2, area.top() + (area.height() - 300) / 2);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.validateWindowPosition(5000, 5000, 400, 300)")).toPoint(),
             centred);
    QCOMPARE(screens.eval(QStringLiteral("windowControllerMain.validateWindowPosition(10, 20, 400, 300)")).toPoint(),
             QPoint(10, 20));

    CommonSettings *state = m_main->commonSettings();
    state->setMainWindowSize(QSize(400, 300));
    state->setMainWindowPoint(QPoint(5000, 5000));
    state->setMainWindowMaximized(false);
    screens.eval(QStringLiteral("windowControllerMain.showAndPositionWindow()"));
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(window.size(), QSize(400, 300));
    QVERIFY(area.contains(window.geometry()));

    // Window icons, plain and with a badge in the bottom-right quarter.
    const QString png = m_data->filePath(QStringLiteral("wiring-icon.png"));
    QVERIFY(writeIcon(png, 64));
    screens.eval(QStringLiteral("windowControllerMain.setWindowIcon(wiringWindow, '%1')").arg(png));
    QVERIFY(!window.icon().isNull());
    const QString svg = m_data->filePath(QStringLiteral("wiring-badge.svg"));
    QFile badge(svg);
    QVERIFY(badge.open(QIODevice::WriteOnly));
    badge.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='red'/></svg>");
    badge.close();
    screens.eval(QStringLiteral("windowControllerMain.setWindowIcon(wiringWindow, '%1', '%2')").arg(png, svg));
    const QImage badged = window.icon().pixmap(QSize(16, 16)).toImage();
    QCOMPARE(badged.size(), QSize(16, 16));
    QCOMPARE(QColor(badged.pixel(12, 12)), QColor(Qt::red));
    QCOMPARE(QColor(badged.pixel(3, 3)), QColor(Qt::darkCyan));
    m_main->setMainWindow(nullptr);
}

void TestMainWiring::updateQuitsOnceThePromptIsAnswered()
{
    m_main = makeMain();
    // A stand-in pkexec first on PATH: its prompt stays open until the test
    // answers it, then it runs the installer.
    const QString tools = m_data->filePath(QStringLiteral("update-tools"));
    QVERIFY(QDir().mkpath(tools));
    const QString prompt = tools + QStringLiteral("/prompt");
    const QString ran = tools + QStringLiteral("/installer-ran");
    QFile::remove(prompt);
    QVERIFY(::mkfifo(QFile::encodeName(prompt).constData(), 0600) == 0);
    const auto writeProgram = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size()
            && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    QVERIFY(writeProgram(tools + QStringLiteral("/pkexec"),
                         "#!/bin/sh\nread answer < '" + QFile::encodeName(prompt) + "'\nexec \"$@\"\n"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ':' + path);
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
    // The downloaded installer and its digest, as the updater leaves them.
    const QByteArray installer = "#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(ran) + "'\n";
    QVERIFY(QDir().mkpath(QFileInfo(SettingsManager::updatePath()).absolutePath()));
    QVERIFY(writeProgram(SettingsManager::updatePath(), installer));
    QFile digest(SettingsManager::updatePath() + QStringLiteral(".sha256"));
    QVERIFY(digest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    digest.write(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() + "  Zelmora.bin\n");
    digest.close();

    const auto appStops = [this] { return appStopDetails(*m_main); };
    const int stopsBefore = int(appStops().count(QStringLiteral("update")));
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    tick.start(10);
    emit m_main->controllerSettings()->startUpdate();
    QTRY_VERIFY(m_main->controllerSettings()->isUpdatePromptOpen());
    const int before = ticks;
    QTRY_VERIFY(ticks >= before + 5);
    QVERIFY(m_main->controllerSettings()->isUpdatePromptOpen());
    QCOMPARE(int(appStops().count(QStringLiteral("update"))), stopsBefore);

    QFile pipe(prompt);
    QVERIFY(pipe.open(QIODevice::WriteOnly) && pipe.write("yes\n") == 4);
    pipe.close();
    QTRY_VERIFY(!m_main->controllerSettings()->isUpdatePromptOpen());
    QTRY_COMPARE(int(appStops().count(QStringLiteral("update"))), stopsBefore + 1);
    QTRY_VERIFY(QFile::exists(ran));
    QFile::remove(prompt);
}

void TestMainWiring::cleanupTestCase()
{
    // The desktop backend's own connection goes before its server does.
    UtilsLinux::setBackend(nullptr);
}

int main(int argc, char *argv[])
{
    // The add-on socket is named after the user: this test's own.
    qputenv("USER", QByteArray("zelmora-wiring-test-") + QByteArray::number(qint64(getpid())));
    // No session bus: the secret service is simply absent, and none is autolaunched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelmora-wiring-bus");
    // The notices' sounds play into a sink of the test's own.
    PulseNullSink sink;
    if (!sink.start()) {
        std::fprintf(stderr, "cannot start the sound server: %s\n", qPrintable(sink.errorString()));
        return 1;
    }
    sink.exportToEnvironment();
    return execOnXvfb<TestMainWiring, QApplication>(argc, argv, g_display);
}

#include "tst_mainwiring.moc"
