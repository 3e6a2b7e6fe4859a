// scripts/run.sh as a new user runs it: it installs and builds the two
// programs only (not the test cloud's Node.js packages), and with --headless
// it names the private display it started.
#include "support/TestDataDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void headlessBuildsTheProgramsAndNamesTheDisplay()
    {
        TestDataDir data(QStringLiteral("tst_runscript"));
        QVERIFY(data.isValid());
        // A cmake that only notes how it was called: the build itself is this test's.
        const QString stubs = data.filePath(QStringLiteral("stubs"));
        const QString calls = data.filePath(QStringLiteral("cmake.calls"));
        QVERIFY(QDir().mkpath(stubs));
        QFile cmake(stubs + QStringLiteral("/cmake"));
        QVERIFY(cmake.open(QIODevice::WriteOnly));
        cmake.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(calls).toUtf8());
        cmake.close();
        QVERIFY(cmake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // A machine without Node.js: the run needs none, and asks npm for nothing.
        const QString npmCalls = data.filePath(QStringLiteral("npm.calls"));
        for (const QString &tool : {QStringLiteral("node"), QStringLiteral("npm")}) {
            QFile stub(stubs + QLatin1Char('/') + tool);
            QVERIFY(stub.open(QIODevice::WriteOnly));
            stub.write(QStringLiteral("#!/bin/sh\necho \"%1 $@\" >> '%2'\nexit 1\n").arg(tool, npmCalls).toUtf8());
            stub.close();
            QVERIFY(stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("ZELMORA_BUILD_DIR"), QFileInfo(qEnvironmentVariable("ZELMORA_BIN_DIR")).absolutePath());
        env.remove(QStringLiteral("DISPLAY"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("bash"), {qEnvironmentVariable("ZELMORA_SOURCE_DIR") + QStringLiteral("/scripts/run.sh"),
                                           QStringLiteral("--headless"), QStringLiteral("--help")});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray out = run.readAllStandardOutput();
        const QByteArray err = run.readAllStandardError();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, err.constData());

        QFile log(calls);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        QByteArray build;
        for (const QByteArray &line : lines) {
            if (line.startsWith("--build"))
                build = line;
        }
        QVERIFY2(build.endsWith("--target Zelmora navbridge"), build.constData());
        QVERIFY2(err.contains("run.sh: Zelmora runs on the private display DISPLAY=:"), err.constData());
        QVERIFY(out.contains("Zelmora - Stay focused and productive"));
        QVERIFY2(!QFile::exists(npmCalls), err.constData());
    }
};

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
