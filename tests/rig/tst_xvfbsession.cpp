// The display rig: a private Xvfb with openbox, our test window, and the real
// xdotool and xprop reading it back.
#include "support/TestWindow.h"
#include "support/XvfbSession.h"

#include <QTest>

class TestXvfbSession : public QObject
{
    Q_OBJECT

private slots:
    void windowPropertiesReadBackWithRealTools()
    {
        XvfbSession session;
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        TestWindow window;
        TestWindow::Options o;
        o.title = QStringLiteral("Zelmora – Übung ✓");
        o.windowClass = QStringLiteral("ZelmoraRig");
        o.instance = QStringLiteral("zelmorarig");
        QVERIFY(window.start(session, o));

        bool ok = false;
        const QString pid = runOnDisplay(session, QStringLiteral("xdotool"),
                                         {QStringLiteral("getwindowpid"), QString::number(window.windowId())}, &ok);
        QVERIFY(ok);
        QCOMPARE(pid.trimmed().toLongLong(), window.pid());

        const QString name = runOnDisplay(session, QStringLiteral("xdotool"),
                                          {QStringLiteral("getwindowname"), QString::number(window.windowId())}, &ok);
        QVERIFY(ok);
        QCOMPARE(name.trimmed(), o.title);

        const QString cls = runOnDisplay(session, QStringLiteral("xprop"),
                                         {QStringLiteral("-id"), QString::number(window.windowId()), QStringLiteral("WM_CLASS")}, &ok);
        QVERIFY(ok);
        QCOMPARE(cls.trimmed(), QStringLiteral("WM_CLASS(STRING) = \"zelmorarig\", \"ZelmoraRig\""));

        // openbox manages it: the window is in the client list.
        const QString list = runOnDisplay(session, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}, &ok);
        QVERIFY(ok);
        QVERIFY2(list.contains(QStringLiteral("0x%1").arg(window.windowId(), 0, 16)), qPrintable(list));
    }

    void splitScreenIntoMonitors()
    {
        XvfbSession::Options options;
        options.width = 1600;
        options.height = 600;
        options.monitors = 2;
        options.windowManager = false;
        XvfbSession session(options);
        QVERIFY2(session.start(), qPrintable(session.errorString()));
        const QList<QRect> monitors = session.monitorGeometries();
        QCOMPARE(monitors.size(), 2);
        QCOMPARE(monitors.at(0), QRect(0, 0, 800, 600));
        QCOMPARE(monitors.at(1), QRect(800, 0, 800, 600));
        QVERIFY(session.deleteMonitor(QStringLiteral("ZM1")));
        QCOMPARE(session.monitorGeometries().size(), 1);
    }

    void stopEndsTheServer()
    {
        XvfbSession session;
        QVERIFY(session.start());
        const QString display = session.display();
        session.stop();
        QVERIFY(!session.isRunning());
        QTRY_VERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1)));
    }
};

QTEST_GUILESS_MAIN(TestXvfbSession)
#include "tst_xvfbsession.moc"
