// The user's idle time from the X screen-saver extension: without a display
// the connection is tried again once a minute, with one log line, and a
// display that appears later is used.
#include "platform/desktop/X11DesktopServices.h"
#include "support/LogCapture.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QTest>

namespace {
const QString kNoDisplay = QStringLiteral("Cannot open display");
// No X server listens here.
const QByteArray kMissingDisplay = ":65001";
} // namespace

class TestIdleTime : public QObject
{
    Q_OBJECT

private slots:
    void init() { qputenv("DISPLAY", kMissingDisplay); }

    void missingDisplayIsTriedOncePerMinute()
    {
        XvfbSession session(XvfbSession::Options{640, 480, 1, false}); // outlives the connection
        LogCapture log;
        X11DesktopServices source;
        for (int i = 0; i < 10; ++i)
            QCOMPARE(source.milliSecsIdle(), 0);
        QCOMPARE(log.count(kNoDisplay), 1);
        QVERIFY(!source.hasDisplay());

        // A display that comes up is not tried before the minute is over.
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        qputenv("DISPLAY", session.display().toLocal8Bit());
        QCOMPARE(source.milliSecsIdle(), 0);
        QVERIFY(!source.hasDisplay());
        QCOMPARE(log.count(kNoDisplay), 1);
    }

    void displayFoundOnTheNextTry()
    {
        XvfbSession session(XvfbSession::Options{640, 480, 1, false}); // outlives the connection
        LogCapture log;
        X11DesktopServices source(0); // every call is the next try
        QCOMPARE(source.milliSecsIdle(), 0);
        QCOMPARE(source.milliSecsIdle(), 0);
        QCOMPARE(log.count(kNoDisplay), 1);

        QVERIFY2(session.start(), qPrintable(session.errorString()));
        qputenv("DISPLAY", session.display().toLocal8Bit());
        QTRY_VERIFY(source.milliSecsIdle() > 0); // no input since the server started
        QVERIFY(source.hasDisplay());
        QCOMPARE(log.count(kNoDisplay), 1);
    }
};

QTEST_GUILESS_MAIN(TestIdleTime)
#include "tst_idletime.moc"
