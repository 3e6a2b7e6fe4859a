// The notification controller without a display: its settings string, the
// quiet hours on the internal clock, and what a notice changes and plays.
#include "notify/ControllerNotifications.h"
#include "notify/NotificationSounds.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_controllernotifications {

namespace {
const QString sep = QStringLiteral("|A^S^D|");

QString fields(const QStringList &values)
{
    return values.join(sep);
}
} // namespace

class TestControllerNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void settingsStringLoadsAndSaves_data();
    void settingsStringLoadsAndSaves();
    void loadNeitherSignalsNorSaves();
    void everySettingsChangeRewritesAllSixFields();
    void resetsRestoreTheDefaults();

    void quietHours_data();
    void quietHours();

    void hiddenNoticeTakesOnlyActionAndDuration();
    void shownNoticeTakesTextsAndLogo();
    void soundPlaysUnlessMutedOrQuiet_data();
    void soundPlaysUnlessMutedOrQuiet();
    void playSoundWithoutClipPlaysNotify();

private:
    std::unique_ptr<ControllerNotifications> make();

    std::unique_ptr<TestDataDir> m_data;
    std::shared_ptr<TestClock> m_clock;
    std::shared_ptr<QObject> m_ui;
};

void TestControllerNotifications::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    m_data = std::make_unique<TestDataDir>(QStringLiteral("controllernotifications"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    SettingsManager::setProtectSettings(false);
    m_ui = std::make_shared<QObject>();
    m_ui->setObjectName(QStringLiteral("UI"));
}

void TestControllerNotifications::cleanupTestCase()
{
    m_ui.reset();
}

void TestControllerNotifications::init()
{
    m_clock = TestClock::install(QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC));
}

void TestControllerNotifications::cleanup()
{
    TestClock::uninstall();
    m_clock.reset();
}

std::unique_ptr<ControllerNotifications> TestControllerNotifications::make()
{
    return std::make_unique<ControllerNotifications>(m_ui);
}

void TestControllerNotifications::settingsStringLoadsAndSaves_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("block");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("saved");

    const QString defaults = fields({"1", "1", "1", "1", "1320", "360"});
    QTest::newRow("nothing stored keeps the defaults") << QString() << true << 1 << true << true << 1320 << 360 << defaults;
    QTest::newRow("defaults round trip") << defaults << true << 1 << true << true << 1320 << 360 << defaults;
    QTest::newRow("every field its own")
        << fields({"0", "2", "0", "0", "600", "720"}) << false << 2 << false << false << 600 << 720
        << fields({"0", "2", "0", "0", "600", "720"});
    QTest::newRow("two fields of an old version") << fields({"0", "3"}) << false << 3 << true << true << 1320 << 360
                                                  << fields({"0", "3", "1", "1", "1320", "360"});
    QTest::newRow("four fields of an old version")
        << fields({"1", "0", "0", "0"}) << true << 0 << false << false << 1320 << 360
        << fields({"1", "0", "0", "0", "1320", "360"});
    QTest::newRow("one field") << QStringLiteral("1") << true << 1 << true << true << 1320 << 360 << defaults;
    QTest::newRow("position not a number is top left")
        << fields({"1", "x", "1", "1", "1320", "360"}) << true << 0 << true << true << 1320 << 360
        << fields({"1", "0", "1", "1", "1320", "360"});
    QTest::newRow("flags other than 1 are off") << fields({"true", "1", "yes", "2", "60", "120"}) << false << 1 << false
                                                << false << 60 << 120 << fields({"0", "1", "0", "0", "60", "120"});
    QTest::newRow("minutes not numbers are 0") << fields({"1", "1", "1", "1", "late", ""}) << true << 1 << true << true
                                               << 0 << 0 << fields({"1", "1", "1", "1", "0", "0"});
    QTest::newRow("out-of-range corner kept") << fields({"1", "5", "1", "1", "1320", "360"}) << true << 5 << true << true
                                              << 1320 << 360 << fields({"1", "5", "1", "1", "1320", "360"});
}

void TestControllerNotifications::settingsStringLoadsAndSaves()
{
    QFETCH(QString, stored);
    auto notices = make();
    notices->load(stored);
    QTEST(notices->shouldPlaySound(), "sound");
    QTEST(int(notices->windowPosition()), "position");
    QTEST(notices->notifyBlock(), "block");
    QTEST(notices->quietHoursEnabled(), "quiet");
    QTEST(notices->quietHoursStart(), "start");
    QTEST(notices->quietHoursEnd(), "end");
    QTEST(notices->save(), "saved");
}

void TestControllerNotifications::loadNeitherSignalsNorSaves()
{
    SettingsManager::instance()->save(SettingsManager::NOTIFICATIONS, QVariant(QStringLiteral("marker")));
    auto notices = make();
    QSignalSpy position(notices.get(), &ControllerNotifications::windowPositionChanged);
    QSignalSpy end(notices.get(), &ControllerNotifications::quietHoursEndChanged);
    notices->load(fields({"0", "3", "0", "0", "100", "200"}));
    QCOMPARE(position.count(), 0);
    QCOMPARE(end.count(), 0);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString(), QStringLiteral("marker"));
}

void TestControllerNotifications::everySettingsChangeRewritesAllSixFields()
{
    auto notices = make();
    notices->load(fields({"0", "2", "1", "1", "600", "720"}));
    QSignalSpy end(notices.get(), &ControllerNotifications::quietHoursEndChanged);
    // As the settings page writes it.
    QVERIFY(notices->setProperty("quietHoursEnd", 480));
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.at(0).at(0).toInt(), 480);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString(),
             fields({"0", "2", "1", "1", "600", "480"}));

    // An unchanged value signals and writes nothing.
    SettingsManager::instance()->save(SettingsManager::NOTIFICATIONS, QVariant(QStringLiteral("marker")));
    notices->setQuietHoursEnd(480);
    notices->setWindowPosition(WindowPositionEnum::BottomLeft);
    QCOMPARE(end.count(), 1);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString(), QStringLiteral("marker"));

    const QList<std::pair<const char *, QVariant>> writes = {
        {"shouldPlaySound", true}, {"windowPosition", 3}, {"notifyBlock", false},
        {"quietHoursEnabled", false}, {"quietHoursStart", 30}};
    for (const auto &[name, value] : writes)
        QVERIFY2(notices->setProperty(name, value), name);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString(),
             fields({"1", "3", "0", "0", "30", "480"}));

    // The notice's own properties never save.
    SettingsManager::instance()->save(SettingsManager::NOTIFICATIONS, QVariant(QStringLiteral("marker")));
    notices->setNotificationAction(QStringLiteral("screenTimeAlert"));
    notices->notify(false, QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("notify.wav"), 20000, QString());
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::NOTIFICATIONS).toString(), QStringLiteral("marker"));
}

void TestControllerNotifications::resetsRestoreTheDefaults()
{
    auto notices = make();
    notices->load(fields({"0", "0", "0", "0", "1", "2"}));
    notices->setNotificationAction(QStringLiteral("openAICoach"));
    const QMetaObject *meta = notices->metaObject();
    for (const char *name : {"windowPosition", "shouldPlaySound", "notifyBlock", "quietHoursEnabled", "quietHoursStart",
                             "quietHoursEnd", "notificationAction"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isResettable() && property.isWritable(), name);
        QVERIFY2(property.reset(notices.get()), name);
    }
    QCOMPARE(notices->save(), fields({"1", "1", "1", "1", "1320", "360"}));
    QCOMPARE(notices->notificationAction(), QString());
    for (const char *name : {"logo", "title", "subtitle", "message", "displayDuration"})
        QVERIFY2(!meta->property(meta->indexOfProperty(name)).isWritable(), name);
}

void TestControllerNotifications::quietHours_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("quiet");
    QTest::newRow("over midnight 22:00") << true << 1320 << 360 << QTime(22, 0) << true;
    QTest::newRow("over midnight 05:59") << true << 1320 << 360 << QTime(5, 59, 59) << true;
    QTest::newRow("over midnight 00:00") << true << 1320 << 360 << QTime(0, 0) << true;
    QTest::newRow("over midnight 21:59") << true << 1320 << 360 << QTime(21, 59, 59) << false;
    QTest::newRow("over midnight 06:00") << true << 1320 << 360 << QTime(6, 0) << false;
    QTest::newRow("daytime 10:00") << true << 600 << 720 << QTime(10, 0) << true;
    QTest::newRow("daytime 11:59") << true << 600 << 720 << QTime(11, 59) << true;
    QTest::newRow("daytime 12:00") << true << 600 << 720 << QTime(12, 0) << false;
    QTest::newRow("daytime 09:59") << true << 600 << 720 << QTime(9, 59) << false;
    QTest::newRow("start equals end at that minute") << true << 600 << 600 << QTime(10, 0) << false;
    QTest::newRow("start equals end elsewhere") << true << 600 << 600 << QTime(23, 0) << false;
    QTest::newRow("switched off") << false << 1320 << 360 << QTime(23, 0) << false;
}

void TestControllerNotifications::quietHours()
{
    QFETCH(bool, enabled);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QTime, now);
    auto notices = make();
    notices->load(fields({"1", "1", "1", enabled ? "1" : "0", QString::number(start), QString::number(end)}));
    m_clock->setLocal(QDate(2026, 3, 10), now);
    QTEST(notices->isQuietHours(), "quiet");
}

void TestControllerNotifications::hiddenNoticeTakesOnlyActionAndDuration()
{
    auto notices = make();
    LogCapture log;
    notices->notify(true, QStringLiteral("Plan"), QStringLiteral("Started"), QStringLiteral("start.wav"), 5000, QString());
    QSignalSpy shown(notices.get(), &ControllerNotifications::showAnimated);
    QSignalSpy action(notices.get(), &ControllerNotifications::notificationActionChanged);
    QSignalSpy duration(notices.get(), &ControllerNotifications::displayDurationChanged);
    QSignalSpy title(notices.get(), &ControllerNotifications::titleChanged);
    const int queuedBefore = log.count(QStringLiteral("Sound queued:"));

    notices->notify(false, QStringLiteral("Coach"), QStringLiteral("Your\nreport"), QStringLiteral("notify.wav"), 30000,
                    QStringLiteral("openAICoach"));
    QCOMPARE(notices->notificationAction(), QStringLiteral("openAICoach"));
    QCOMPARE(notices->displayDuration(), 30000);
    QCOMPARE(action.count(), 1);
    QCOMPARE(duration.count(), 1);
    QCOMPARE(notices->title(), QStringLiteral("Plan"));
    QCOMPARE(notices->message(), QStringLiteral("Started"));
    QCOMPARE(title.count(), 0);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(log.count(QStringLiteral("Sound queued:")), queuedBefore);
    QVERIFY(log.contains(QStringLiteral("Notification Hidden: Coach Your report")));
}

void TestControllerNotifications::shownNoticeTakesTextsAndLogo()
{
    auto notices = make();
    LogCapture log;
    QSignalSpy shown(notices.get(), &ControllerNotifications::showAnimated);
    QSignalSpy message(notices.get(), &ControllerNotifications::messageChanged);
    notices->notify(true, QStringLiteral("Focus"), QStringLiteral("Blocked:\nvideo site"), QStringLiteral("blocked.wav"),
                    5000, QString());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(notices->title(), QStringLiteral("Focus"));
    QCOMPARE(notices->message(), QStringLiteral("Blocked:\nvideo site"));
    QCOMPARE(notices->logo(), QStringLiteral("qrc:/resources/icons/Zelmora.png"));
    QVERIFY(log.contains(QStringLiteral("Notification: Focus Blocked: video site")));

    // The same texts again signal nothing new but show again.
    notices->notify(true, QStringLiteral("Focus"), QStringLiteral("Blocked:\nvideo site"), QStringLiteral("blocked.wav"),
                    5000, QString());
    QCOMPARE(message.count(), 1);
    QCOMPARE(shown.count(), 2);

    notices->notify(true, QStringLiteral("Pomodoro"), QStringLiteral("Done"), QStringLiteral("pomodoro-stop.wav"), 5000,
                    QStringLiteral("openAICoach"));
    QCOMPARE(notices->logo(), QStringLiteral("qrc:/resources/icons/Pomodoro.png"));
    QCOMPARE(notices->subtitle(), QString());
}

void TestControllerNotifications::soundPlaysUnlessMutedOrQuiet_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("played");
    QTest::newRow("daytime") << true << QTime(12, 0) << true;
    QTest::newRow("quiet hours") << true << QTime(23, 30) << false;
    QTest::newRow("sounds off") << false << QTime(12, 0) << false;
}

void TestControllerNotifications::soundPlaysUnlessMutedOrQuiet()
{
    QFETCH(bool, sound);
    QFETCH(QTime, now);
    QFETCH(bool, played);
    m_clock->setLocal(QDate(2026, 3, 10), now);
    auto notices = make();
    notices->setShouldPlaySound(sound);
    LogCapture log;
    QSignalSpy shown(notices.get(), &ControllerNotifications::showAnimated);
    notices->notify(true, QStringLiteral("Plan"), QStringLiteral("Started"), QStringLiteral("start.wav"), 5000, QString());
    // The window shows in quiet hours too; only the sound stays away.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(log.contains(QStringLiteral("Sound queued: start.wav | Queue size now: 1")), played);
    QCOMPARE(notices->sounds()->isPlaying(), played);
}

void TestControllerNotifications::playSoundWithoutClipPlaysNotify()
{
    auto notices = make();
    LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(notices.get(), "playSound"));
    QVERIFY(log.contains(QStringLiteral("Sound queued: notify.wav")));
    QVERIFY(log.contains(QStringLiteral("Playing queued sound: notify.wav")));
    notices->setShouldPlaySound(false);
    log.clear();
    notices->playSound(QStringLiteral("stop.wav"));
    QVERIFY(!log.contains(QStringLiteral("Sound queued:")));
}

} // namespace tst_controllernotifications

QTEST_MAIN(tst_controllernotifications::TestControllerNotifications)
#include "tst_controllernotifications.moc"
