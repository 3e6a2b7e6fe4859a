#include "watcher/WindowInfoData.h"

#include <QHash>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_windowinfodata {

class TestWindowInfoData : public QObject
{
    Q_OBJECT

private:
    static WindowInfoData filled()
    {
        WindowInfoData w;
        w.appName = "Firefox";
        w.processName = "firefox";
        w.processPath = "/usr/lib/firefox/firefox";
        w.processType = WindowInfoData::BROWSER;
        w.title = "Example - Mozilla Firefox";
        w.url = "https://example.com/a";
        w.website = "example.com";
        w.windowID = 42;
        w.processID = 4242;
        w.focusedSeconds = 11;
        w.visibleSeconds = 12;
        w.trackedSeconds = 13;
        w.meetingSeconds = 14;
        w.keyboardSeconds = 15;
        w.idleLimit = 1800;
        w.visible = false;
        w.sessionStart = QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);
        return w;
    }

private slots:
    void defaults()
    {
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const WindowInfoData w;
        QCOMPARE(w.windowID, -1);
        QCOMPARE(w.prevWindowID, -1);
        QCOMPARE(w.processID, -1);
        QCOMPARE(w.idleLimit, 300);
        QCOMPARE(w.processType, qint32(WindowInfoData::APPLICATION));
        QVERIFY(w.visible);
        QVERIFY(!w.minimized && !w.blankPage && !w.incognito && !w.urlAssumed && !w.waitingForUrl);
        QVERIFY(w.matchedTarget.isEmpty());
        QVERIFY(!w.matchedTarget.isNull());
        QVERIFY(w.appName.isNull() && w.url.isNull() && w.title.isNull() && w.sessionID.isNull());
        QVERIFY(!w.sessionStart.isValid());
        QVERIFY(w.lastActive >= before && w.lastActive <= QDateTime::currentDateTimeUtc());
        QCOMPARE(w.lastCloudSave, w.lastActive.addDays(-1));
        QCOMPARE(w.lastActive.timeSpec(), Qt::UTC);
    }

    void assigningTheBlankRecordResetsEveryField()
    {
        const WindowInfoData blank;
        WindowInfoData w = filled();
        w = blank;
        QCOMPARE(w.windowID, -1);
        QCOMPARE(w.idleLimit, 300);
        QVERIFY(w.visible);
        QVERIFY(w.appName.isNull() && w.url.isNull());
        QCOMPARE(w.focusedSeconds, 0);
        QCOMPARE(w.lastActive, blank.lastActive);
        QCOMPARE(w.lastCloudSave, blank.lastCloudSave);
        QVERIFY(!w.sessionStart.isValid());
    }

    void clearWindowInfo_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("page") << true;
        QTest::newRow("program") << false;
    }
    void clearWindowInfo()
    {
        QFETCH(bool, browser);
        WindowInfoData w = filled();
        const WindowInfoData before = w;
        QTest::ignoreMessage(QtDebugMsg, browser ? "clearWindowInfo() true" : "clearWindowInfo() false");
        ::clearWindowInfo(w, browser);
        QVERIFY(w.title.isEmpty() && !w.title.isNull());
        QCOMPARE(w.url.isEmpty(), browser);
        QCOMPARE(w.website.isEmpty(), browser);
        QCOMPARE(w.appName.isEmpty(), !browser);
        QCOMPARE(w.processName.isEmpty(), !browser);
        QCOMPARE(w.processPath.isEmpty(), !browser);
        QCOMPARE(w.windowID, before.windowID);
        QCOMPARE(w.processID, before.processID);
        QCOMPARE(w.focusedSeconds, before.focusedSeconds);
        QCOMPARE(w.visibleSeconds, before.visibleSeconds);
        QCOMPARE(w.trackedSeconds, before.trackedSeconds);
        QCOMPARE(w.meetingSeconds, before.meetingSeconds);
        QCOMPARE(w.keyboardSeconds, before.keyboardSeconds);
        QCOMPARE(w.idleLimit, before.idleLimit);
        QCOMPARE(w.sessionStart, before.sessionStart);
        QCOMPARE(w.visible, before.visible);
    }

    void copyOutOfTheTableIsASnapshot()
    {
        QHash<qint32, WindowInfoData> table;
        table.insert(42, filled());
        WindowInfoData copy = table.value(42);
        copy.title = "changed";
        copy.focusedSeconds = 999;
        QCOMPARE(table.value(42).title, QStringLiteral("Example - Mozilla Firefox"));
        QCOMPARE(table.value(42).focusedSeconds, 11);
    }

    void sessionKey_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("key");
        QTest::newRow("browser page") << int(WindowInfoData::BROWSER) << "example.com" << "Firefox||example.com";
        QTest::newRow("browser without page") << int(WindowInfoData::BROWSER) << "" << "Firefox";
        QTest::newRow("application ignores website") << int(WindowInfoData::APPLICATION) << "example.com" << "Firefox";
    }
    void sessionKey()
    {
        QFETCH(int, type);
        QFETCH(QString, website);
        QFETCH(QString, key);
        WindowInfoData w;
        w.appName = "Firefox";
        w.processType = type;
        w.website = website;
        QCOMPARE(::sessionKey(w), key);
    }
};

} // namespace tst_windowinfodata

QTEST_GUILESS_MAIN(tst_windowinfodata::TestWindowInfoData)
#include "tst_windowinfodata.moc"
