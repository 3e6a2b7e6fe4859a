// The screens' timer on the steady clock, as QML declares and drives it,
// moved by the test's clock.
#include "platform/base/Heartbeat.h"
#include "platform/facade/PlatformQml.h"
#include "support/TestSteadyClock.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestQmlSteadyTimer : public QObject
{
    Q_OBJECT

private:
    // A timer in a QtObject that counts its firings in `fired`.
    std::unique_ptr<QObject> make(const QString &timerBody, const QString &onTriggered = QString())
    {
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQml\nimport Zelmora.Utils.SteadyTimer\n"
                                         "QtObject {\n property int fired: 0\n property var timer: SteadyTimer {\n"
                                         "  %1\n  onTriggered: { fired += 1; %2 }\n }\n}\n")
                              .arg(timerBody, onTriggered)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        if (!root)
            qWarning().noquote() << component.errorString();
        return root;
    }
    static QObject *timer(QObject *root) { return root->property("timer").value<QObject *>(); }
    static int fired(QObject *root) { return root->property("fired").toInt(); }

    QQmlEngine m_engine;
    std::unique_ptr<ScopedSteadyClock> m_clock;

private slots:
    void initTestCase() { PlatformQml::registerQml(); }
    void init() { m_clock = std::make_unique<ScopedSteadyClock>(); }
    void cleanup() { m_clock.reset(); }

    // Declared running, it starts with its component and fires once, at its interval.
    void declaredRunningFiresOnceAtItsInterval()
    {
        auto root = make(QStringLiteral("interval: 1000; running: true"));
        QVERIFY(root);
        (*m_clock)->advance(999);
        QCOMPARE(fired(root.get()), 0);
        QVERIFY(timer(root.get())->property("running").toBool());
        (*m_clock)->advance(1);
        QCOMPARE(fired(root.get()), 1);
        QVERIFY(!timer(root.get())->property("running").toBool());
        (*m_clock)->advance(5000);
        QCOMPARE(fired(root.get()), 1);
    }

    // On the system's clock a repeating timer of a second keeps the shared
    // beat, however often its screen starts and stops it before it fires.
    void repeatingSecondKeepsTheBeat_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("started") << QString();
        QTest::newRow("restarted") << QStringLiteral("timer.restart()");
        QTest::newRow("new interval") << QStringLiteral("timer.interval = 2000; timer.interval = 1000");
    }
    void repeatingSecondKeepsTheBeat()
    {
        QFETCH(QString, before);
        m_clock.reset();
        auto root = make(QStringLiteral("interval: 1000; repeat: true; running: true"));
        QVERIFY(root);
        QObject *t = timer(root.get());
        auto *system = t->findChild<QTimer *>();
        QVERIFY(system);
        const auto offBeat = [system] {
            const qint64 phase = (Heartbeat::monotonicNowMs() + system->remainingTime()) % 1000;
            return qMin(phase, 1000 - phase);
        };
        if (!before.isEmpty()) {
            QQmlExpression expression(m_engine.rootContext(), root.get(), before);
            expression.evaluate();
            QVERIFY(!expression.hasError());
        }
        QVERIFY2(offBeat() <= 20, qPrintable(QString::number(offBeat())));
        QSignalSpy triggered(t, SIGNAL(triggered()));
        // Then on at its interval, or at a wait back to the beat after a late firing.
        // A coarse timer may fire a twentieth of its interval either side, and
        // one that did keeps that phase until it drifts further.
        QVERIFY(triggered.wait(3000));
        QVERIFY2(offBeat() <= 50, qPrintable(QString::number(offBeat())));
    }

    // restart() and a new interval count from now; stop() ends it.
    void restartCountsFromNow()
    {
        auto root = make(QStringLiteral("interval: 1000"));
        QVERIFY(root);
        QObject *t = timer(root.get());
        QMetaObject::invokeMethod(t, "restart");
        (*m_clock)->advance(600);
        QMetaObject::invokeMethod(t, "restart");
        (*m_clock)->advance(999);
        QCOMPARE(fired(root.get()), 0);
        (*m_clock)->advance(1);
        QCOMPARE(fired(root.get()), 1);

        QMetaObject::invokeMethod(t, "start");
        (*m_clock)->advance(500);
        t->setProperty("interval", 300);
        (*m_clock)->advance(299);
        QCOMPARE(fired(root.get()), 1);
        (*m_clock)->advance(1);
        QCOMPARE(fired(root.get()), 2);

        QMetaObject::invokeMethod(t, "start");
        QMetaObject::invokeMethod(t, "stop");
        (*m_clock)->advance(5000);
        QCOMPARE(fired(root.get()), 2);
    }

    // A repeating timer fires every interval; a single one started again
    // from its own handler runs once more.
    void repeatAndStartFromTheHandler()
    {
        auto repeating = make(QStringLiteral("interval: 200; repeat: true; running: true"));
        QVERIFY(repeating);
        (*m_clock)->advance(1000);
        QCOMPARE(fired(repeating.get()), 5);
        QVERIFY(timer(repeating.get())->property("running").toBool());

        auto again = make(QStringLiteral("interval: 1000; running: true"), QStringLiteral("if (fired < 2) timer.start()"));
        QVERIFY(again);
        (*m_clock)->advance(1000);
        QCOMPARE(fired(again.get()), 1);
        QVERIFY(timer(again.get())->property("running").toBool());
        (*m_clock)->advance(1000);
        QCOMPARE(fired(again.get()), 2);
        (*m_clock)->advance(3000);
        QCOMPARE(fired(again.get()), 2);
        QVERIFY(!timer(again.get())->property("running").toBool());
    }
};

QTEST_MAIN(TestQmlSteadyTimer)
#include "tst_qmlsteadytimer.moc"
