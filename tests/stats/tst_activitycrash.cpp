#include "stats/StatsFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

// A writer killed at random moments, again and again: the file stays sound and
// every session whose save had returned is in it.
class TestActivityCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNothing()
    {
        StatsFixture fx;
        const QString writer = qEnvironmentVariable("ZELMORA_TEST_BIN_DIR") + QStringLiteral("/zelmora_activitywriter");
        QVERIFY2(QFile::exists(writer), qPrintable(writer));
        QRandomGenerator rng(QRandomGenerator::global()->generate());
        qint64 next = 0;
        int killedMidWrite = 0;
        for (int round = 0; round < 50; ++round) {
            QProcess p;
            p.setProgram(writer);
            p.setArguments({fx.folder, QString::number(next)});
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false"));
            p.setProcessEnvironment(env);
            p.start();
            QVERIFY(p.waitForStarted(5000));
            // Half the rounds are killed during start-up and clean-up, half while writing.
            if (round % 2)
                p.waitForReadyRead(5000);
            QTest::qSleep(int(rng.bounded(25)));
            p.kill(); // SIGKILL
            QVERIFY(p.waitForFinished(5000));
            QList<qint64> acked;
            for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
                bool ok = false;
                const qint64 n = line.toLongLong(&ok);
                if (ok)
                    acked.append(n);
            }
            if (!acked.isEmpty())
                ++killedMidWrite;

            SideConnection side(fx.dbPath(), QStringLiteral("check%1").arg(round));
            QCOMPARE(side.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            for (qint64 n : std::as_const(acked)) {
                const qint64 started = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(n * 60).toSecsSinceEpoch();
                QSqlQuery q(side.db());
                q.prepare(QStringLiteral("SELECT focusedTime FROM activity WHERE startedAt = ? AND appName = 'Writer'"));
                q.addBindValue(started);
                QVERIFY(q.exec());
                QVERIFY2(q.next(), qPrintable(QStringLiteral("session %1 lost in round %2").arg(n).arg(round)));
                QCOMPARE(q.value(0).toInt(), 20);
                QVERIFY(!q.next());
            }
            if (!acked.isEmpty())
                next = acked.last() + 1;
            next += 1000; // never rewrite a session a killed round may have half-saved
        }
        QVERIFY(killedMidWrite >= 10);
    }
};

QTEST_GUILESS_MAIN(TestActivityCrash)
#include "tst_activitycrash.moc"
