#include "store/settings/PlanListFixture.h"
#include "store/settings/StoreTestEnv.h"
#include "support/TestTimeScale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <signal.h>

namespace {

struct ChildRun
{
    QStringList out;
    QString err;
    int exitCode = -1;
};

// The generation the child's first load found, -2 when it printed none.
int loadedGeneration(const QStringList &lines, QString *status = nullptr)
{
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("loaded "))) {
            if (status)
                *status = line.section(QLatin1Char(' '), 2);
            return line.section(QLatin1Char(' '), 1, 1).toInt();
        }
    }
    return -2;
}

} // namespace

class TestSettingsReliability : public QObject
{
    Q_OBJECT

private:
    StoreTestEnv *m_env = nullptr;
    QString m_child;

    QString file() const { return m_env->settingsFile(); }
    QString persistentCopy() const
    {
        return SettingsManager::persistentBackupPath(m_env->settingsDir(), false);
    }

    ChildRun run(const QStringList &args)
    {
        QProcess child;
        child.start(m_child, args);
        ChildRun result;
        if (!child.waitForFinished(10000)) {
            child.kill();
            child.waitForFinished();
        }
        result.out = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.err = QString::fromUtf8(child.readAllStandardError());
        result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        return result;
    }

    // A normal run after damage: the list must come back whole, and the log
    // must name the copy used.
    void expectRecovered(const QString &logLine, int generation)
    {
        const ChildRun r = run({QStringLiteral("load")});
        QCOMPARE(r.exitCode, 0);
        QString status;
        QCOMPARE(loadedGeneration(r.out, &status), generation);
        QCOMPARE(status, QStringLiteral("ok"));
        if (!r.err.contains(logLine))
            QFAIL(qPrintable(QStringLiteral("missing log line \"%1\" in:\n%2").arg(logLine, r.err)));
        QVERIFY(r.err.contains(QLatin1String("Settings were restored on first load. Re-issuing the load request to ensure data is fresh.")));
    }

    void garble(qint64 size)
    {
        QByteArray noise(int(size), Qt::Uninitialized);
        QRandomGenerator generator(size);
        for (char &c : noise)
            c = char(generator.bounded(1, 256));
        QVERIFY(writeRaw(file(), noise));
    }

private slots:
    void initTestCase()
    {
        m_env = new StoreTestEnv;
        m_child = qEnvironmentVariable("ZELMORA_TEST_BIN_DIR") + QStringLiteral("/zelmora_settings_child");
        QVERIFY2(QFileInfo(m_child).isExecutable(), qPrintable(m_child));
    }
    void cleanupTestCase() { delete m_env; }
    void init()
    {
        QDir(m_env->settingsDir()).removeRecursively();
        QFile::remove(persistentCopy());
    }

    void killedWhileSavingKeepsACompleteList()
    {
        QCOMPARE(run({QStringLiteral("seed"), QStringLiteral("0")}).exitCode, 0);
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);

        int lowest = 0; // the oldest generation the next load may find
        int highest = 0; // the newest one that may have reached the disk
        int saves = 0;
        const auto follow = [&](const QStringList &lines) {
            for (const QString &line : lines) {
                const QStringList words = line.split(QLatin1Char(' '));
                if (words.value(0) == QLatin1String("loaded")) {
                    const int generation = words.value(1).toInt();
                    QVERIFY2(words.value(2) == QLatin1String("ok"), qPrintable(line));
                    QVERIFY2(generation >= lowest && generation <= highest,
                             qPrintable(QStringLiteral("%1, expected %2 to %3").arg(line).arg(lowest).arg(highest)));
                    lowest = generation;
                    highest = generation + 1;
                } else if (words.value(0) == QLatin1String("saved")) {
                    QCOMPARE(words.value(2), QStringLiteral("ok"));
                    lowest = words.value(1).toInt();
                    highest = lowest + 1;
                    ++saves;
                }
            }
        };

        for (int round = 0; round < 50; ++round) {
            QProcess child;
            child.start(m_child, {QStringLiteral("save-loop")});
            QVERIFY(child.waitForStarted(scaledTimeout(5000)));
            QByteArray output;
            const auto waitFor = [&](const QByteArray &word) {
                QElapsedTimer waiting;
                waiting.start();
                while (!output.contains(word) && waiting.elapsed() < scaledTimeout(5000)) {
                    child.waitForReadyRead(20);
                    output += child.readAllStandardOutput();
                }
                return output.contains(word);
            };
            // Mostly while it saves (half the time once a first save is through),
            // every fifth time somewhere in its start-up.
            if (round % 5 == 4) {
                QTest::qSleep(int(random.bounded(40)));
            } else {
                const bool loaded = waitFor("loaded ");
                const bool saved = !loaded || round % 2 != 0 || waitFor("saved ");
                if (!loaded || !saved) {
                    child.kill();
                    child.waitForFinished();
                    qWarning("round %d, child output:\n%s\nchild log:\n%s", round, output.constData(),
                             child.readAllStandardError().right(4000).constData());
                    QFAIL(loaded ? "the child never saved" : "the child never loaded");
                }
                QTest::qSleep(1 + int(random.bounded(120)));
            }
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(5000));
            output += child.readAllStandardOutput();
            const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            follow(lines);
            if (QTest::currentTestFailed()) {
                qWarning("round %d, child log:\n%s", round, child.readAllStandardError().constData());
                return;
            }

            // The file on disk is always a whole settings file with a whole list.
            QSettings settings(file(), QSettings::IniFormat);
            QCOMPARE(settings.status(), QSettings::NoError);
            QString why;
            const int onDisk = PlanListFixture::check(settings.value(QStringLiteral("Focus plan/Plans")).toStringList(), &why);
            if (onDisk < lowest || onDisk > highest)
                qWarning("round %d, child log:\n%s", round, child.readAllStandardError().right(4000).constData());
            QVERIFY2(onDisk >= lowest && onDisk <= highest,
                     qPrintable(QStringLiteral("round %1: on disk %2 (%3), expected %4 to %5").arg(round).arg(onDisk).arg(why).arg(lowest).arg(highest)));
        }
        const ChildRun last = run({QStringLiteral("load")});
        follow(last.out);
        QVERIFY2(saves >= 20, qPrintable(QStringLiteral("only %1 saves finished").arg(saves)));
    }

    void truncatedAndGarbledFilesComeBack()
    {
        const int generation = 5; // eight plans: a file of more than 3000 bytes
        QCOMPARE(run({QStringLiteral("seed"), QString::number(generation)}).exitCode, 0);
        const ChildRun first = run({QStringLiteral("load"), QStringLiteral("--daily")});
        QCOMPARE(loadedGeneration(first.out), generation);
        const qint64 size = QFileInfo(file()).size();
        QVERIFY(size > 3000);
        QVERIFY(QFileInfo::exists(persistentCopy()));

        // Emptied, then cut short: the persistent copy.
        QVERIFY(QFile::resize(file(), 0));
        expectRecovered(QStringLiteral("Restored settings from .bak file:"), generation);
        QVERIFY(QFile::resize(file(), size / 3));
        expectRecovered(QStringLiteral("Restored settings from .bak file:"), generation);

        // Garbled: the persistent copy, then without it the daily copy; also
        // when the garbage is too small for the test of the Common keys.
        garble(size);
        expectRecovered(QStringLiteral("does not parse as a settings file"), generation);
        garble(1200);
        expectRecovered(QStringLiteral("Restored settings from .bak file:"), generation);
        QFile::remove(persistentCopy());
        garble(size + 100);
        expectRecovered(QStringLiteral("Restored settings from daily backup:"), generation);

        // Deleted: the persistent copy, then the daily copy, then the pre-update copy.
        QFile::remove(file());
        expectRecovered(QStringLiteral("Successfully restored settings to user-specific path."), generation);
        QFile::remove(file());
        QFile::remove(persistentCopy());
        expectRecovered(QStringLiteral("Restored settings from daily backup:"), generation);
        QCOMPARE(run({QStringLiteral("load"), QStringLiteral("--pre-update")}).exitCode, 0);
        QVERIFY(QFileInfo::exists(m_env->settingsDir() + QStringLiteral("/pre_update.bak")));
        QFile::remove(file());
        QFile::remove(persistentCopy());
        QVERIFY(QDir(m_env->settingsDir() + QStringLiteral("/backup")).removeRecursively());
        expectRecovered(QStringLiteral("Restored settings from pre-update backup:"), generation);

        // Nothing left to draw on: a new installation, said so in the log.
        QDir(m_env->settingsDir()).removeRecursively();
        QFile::remove(persistentCopy());
        const ChildRun fresh = run({QStringLiteral("load")});
        QString status;
        QCOMPARE(loadedGeneration(fresh.out, &status), -1);
        QCOMPARE(status, QStringLiteral("empty"));
        QVERIFY(fresh.err.contains(QLatin1String("No existing settings or backups found. New installation.")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsReliability)
#include "tst_settingsreliability.moc"
