// The user's idle time from the X screen-saver extension: without a display
// the connection is tried again once a minute, with one log line, and a
// display that appears later is used. The server is asked again only after
// input or once its last answer is a second old, with the same answers.
#include "platform/desktop/X11DesktopServices.h"
#include "support/LogCapture.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/scrnsaver.h>

namespace {
const QString kNoDisplay = QStringLiteral("Cannot open display");
// No X server listens here.
const QByteArray kMissingDisplay = ":65001";

// The server's own idle time, on a connection of the test.
int serverIdleMs(Display *display)
{
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    int idle = -1;
    if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        idle = int(info->idle);
    XFree(info);
    return idle;
}
} // namespace

// The reading runs on from when its answer arrived, which is later than the
// server took it by the answer's way back: on a loaded machine that is more
// than a few milliseconds, and the reading can only lag, never lead.
constexpr int kAnswerLagMs = 50;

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

    // Between input events the idle time runs on without a request, as the
    // server's does; a key, a click or a pointer move is seen at the next call.
    void askedOnlyAfterInputOrASecond_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("pointer move") << QStringLiteral("motion");
        QTest::newRow("key") << QStringLiteral("key");
        QTest::newRow("button") << QStringLiteral("button");
    }
    void askedOnlyAfterInputOrASecond()
    {
        QFETCH(QString, input);
        XvfbSession session(XvfbSession::Options{640, 480, 1, false});
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        qputenv("DISPLAY", session.display().toLocal8Bit());
        Display *user = XOpenDisplay(session.display().toLocal8Bit().constData());
        QVERIFY(user);
        const auto closeUser = qScopeGuard([user] { XCloseDisplay(user); });

        // Asked again only after input here.
        X11DesktopServices source(X11DesktopServices::displayRetryMs, 3600000);
        int last = source.milliSecsIdle();
        QCOMPARE(source.queries(), quint64(1));
        // Still: the calls of a tick and of the ticks within the second ask nothing,
        // and stay within a few milliseconds of the server's answer.
        QElapsedTimer stretch;
        stretch.start();
        while (stretch.elapsed() < 300) {
            const int before = serverIdleMs(user);
            const int idle = source.milliSecsIdle();
            const int after = serverIdleMs(user);
            QVERIFY(idle >= last);
            QVERIFY2(idle >= before - kAnswerLagMs && idle <= after + 2, "runs with the server's");
            last = idle;
            QTest::qWait(20);
        }
        QCOMPARE(source.queries(), quint64(1));

        // Input resets the idle time; the next call after its report asks.
        if (input == QLatin1String("motion")) {
            XTestFakeMotionEvent(user, 0, 100, 100, CurrentTime);
            XTestFakeMotionEvent(user, 0, 120, 110, CurrentTime);
        } else if (input == QLatin1String("key")) {
            const KeyCode shift = XKeysymToKeycode(user, XStringToKeysym("Shift_L"));
            XTestFakeKeyEvent(user, shift, True, CurrentTime);
            XTestFakeKeyEvent(user, shift, False, CurrentTime);
        } else {
            XTestFakeButtonEvent(user, 1, True, CurrentTime);
            XTestFakeButtonEvent(user, 1, False, CurrentTime);
        }
        XSync(user, False);
        QTRY_VERIFY(source.milliSecsIdle() < last);
        QCOMPARE(source.queries(), quint64(2));
        const int before = serverIdleMs(user);
        const int idle = source.milliSecsIdle();
        QVERIFY(idle >= before - kAnswerLagMs && idle <= serverIdleMs(user) + 2);
    }

    // What resets the server's idle time without input is seen once the
    // last answer is a second old.
    void askedAgainAfterASecond()
    {
        XvfbSession session(XvfbSession::Options{640, 480, 1, false});
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        qputenv("DISPLAY", session.display().toLocal8Bit());
        X11DesktopServices source;
        QElapsedTimer sinceAnswer;
        source.milliSecsIdle();
        sinceAnswer.start();
        QTRY_COMPARE_WITH_TIMEOUT((source.milliSecsIdle(), source.queries()), quint64(2), 5000);
        QVERIFY(sinceAnswer.elapsed() >= X11DesktopServices::idleRereadMs);
    }
};

QTEST_GUILESS_MAIN(TestIdleTime)
#include "tst_idletime.moc"
