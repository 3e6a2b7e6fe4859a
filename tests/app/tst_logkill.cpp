// The log file of the real Zelmora when the process is killed or crashes:
// warnings are in the file as soon as the console shows them, info lines
// follow within a moment, and a crash writes what still waited.
#include "app/ProgramRun.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

using ProgramRun::Run;

class TestLogKill : public QObject
{
    Q_OBJECT

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void linesOutliveTheProcess_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("kill -9") << int(SIGKILL);
        QTest::newRow("a crash") << int(SIGSEGV);
    }
    void linesOutliveTheProcess()
    {
        QFETCH(int, signalNumber);
        TestDataDir data(QStringLiteral("tst_logkill"));
        QVERIFY(data.isValid());
        const QString tmp = data.filePath(QStringLiteral("tmp"));
        const QString runtime = data.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Logging is on: the user made the file.
        const QString log = data.filePath(QStringLiteral("Documents/Zelmora.log"));
        QVERIFY(QDir().mkpath(QFileInfo(log).absolutePath()));
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A settings file of garbage: the start warns of it.
        const QString settings = data.dataHome() + QStringLiteral("/Zelmora/settings.ini");
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("\x01\x02 not a settings file\n") > 0);
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("USER"), QStringLiteral("zelmora-log-test-%1").arg(QCoreApplication::applicationPid()));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        Run primary({}, env);
        const auto cleanUp = qScopeGuard([&] { ProgramRun::removeInstanceMemory(tmp); });

        // The console gets a line after the file: the warning is there already.
        const QByteArray warning = "Settings integrity check FAILED";
        QVERIFY2(primary.waitForOutput(warning), primary.err().right(3000).constData());
        QVERIFY2(readFile(log).contains("Warning: " + warning), readFile(log).right(2000).constData());

        const QByteArray info = "Initialization complete, entering main event loop";
        QVERIFY(primary.waitForPrimary());
        if (signalNumber == SIGKILL) {
            // An info line within a moment, with nothing written after it.
            QVERIFY2(QTest::qWaitFor([&] { return readFile(log).contains("Info: " + info); }, scaledTimeout(5000)),
                     readFile(log).right(2000).constData());
        }
        primary.signal(signalNumber);
        QVERIFY(primary.finish());
        QCOMPARE(primary.exitStatus(), QProcess::CrashExit);

        const QByteArray text = readFile(log);
        QVERIFY2(text.contains("Warning: " + warning), text.right(2000).constData());
        QVERIFY2(text.contains("Info: " + info), text.right(2000).constData());
        if (signalNumber == SIGSEGV) {
            // The waiting lines come before the report.
            QVERIFY(text.contains("[CRASH] Signal SIGSEGV (segfault)"));
            QVERIFY(text.indexOf("Info: " + info) < text.indexOf("[CRASH] Signal"));
            QVERIFY(text.contains("[CRASH] End of crash report."));
        }
    }
};

QTEST_GUILESS_MAIN(TestLogKill)
#include "tst_logkill.moc"
