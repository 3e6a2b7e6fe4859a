#include "app/LogFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// One namespace per test file: several are built as one compile.
namespace tst_logfile {

namespace {
// What the file holds now, without asking the log to write what waits.
QString rawText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString readAll(const QString &path)
{
    LogFile::flush();
    return rawText(path);
}

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(m_testHandler);
        QVERIFY(m_dir.isValid());
        m_first = m_dir.filePath(QStringLiteral("home/Documents/Zelmora.log"));
        m_second = m_dir.filePath(QStringLiteral("docs/Zelmora.log"));
    }

    void cleanup()
    {
        qInstallMessageHandler(m_testHandler);
        QMutexLocker lock(&g_logMutex);
        delete g_logFile;
        g_logFile = nullptr;
        g_logPath.clear();
        QDir(m_dir.filePath(QStringLiteral("home"))).removeRecursively();
        QDir(m_dir.filePath(QStringLiteral("docs"))).removeRecursively();
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("present"); // files before the start
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("none") << QStringList() << QString() << QStringList();
        QTest::newRow("second only") << QStringList{"docs/Zelmora.log"} << "docs/Zelmora.log"
                                     << QStringList{"docs/Zelmora.log"};
        QTest::newRow("both: home first") << QStringList{"home/Documents/Zelmora.log", "docs/Zelmora.log"}
                                          << "home/Documents/Zelmora.log"
                                          << QStringList{"home/Documents/Zelmora.log", "docs/Zelmora.log"};
        QTest::newRow("marker beside the second") << QStringList{"home/Documents/Zelmora.log", "docs/Zelmora.log",
                                                                 "docs/.Zelmora.nolog"}
                                                  << QString() << QStringList{"home/Documents/Zelmora.log"};
        QTest::newRow("marker alone") << QStringList{"home/Documents/.Zelmora.nolog"} << QString() << QStringList();
    }
    void choice()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        QFETCH(QStringList, remaining);
        for (const QString &file : present)
            touch(m_dir.filePath(file));
        const QString path = LogFile::chooseLogFile({m_first, m_second});
        QCOMPARE(path, chosen.isEmpty() ? QString() : m_dir.filePath(chosen));
        QCOMPARE(g_logPath, path);
        QStringList left;
        for (const char *file : {"home/Documents/Zelmora.log", "home/Documents/.Zelmora.nolog", "docs/Zelmora.log",
                                    "docs/.Zelmora.nolog"}) {
            if (QFile::exists(m_dir.filePath(QString::fromLatin1(file))))
                left << QString::fromLatin1(file);
        }
        QCOMPARE(left, remaining);
    }

    void lineFormat()
    {
        touch(m_second);
        QCOMPARE(LogFile::chooseLogFile({m_first, m_second}), m_second);
        qDebug("a debug line");
        qInfo("an info line");
        qWarning("a warning: %d", 42);
        qCritical("a critical line");
        const QStringList lines = readAll(m_second).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        static const QRegularExpression prefix(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] "));
        for (const QString &line : lines)
            QVERIFY2(prefix.match(line).hasMatch(), qPrintable(line));
        QVERIFY(lines.at(0).endsWith(QLatin1String("] Info: an info line")));
        QVERIFY(lines.at(1).endsWith(QLatin1String("] Warning: a warning: 42")));
        QVERIFY(lines.at(2).endsWith(QLatin1String("] Critical: a critical line")));
    }

    void linesFromManyThreads()
    {
        touch(m_second);
        QCOMPARE(LogFile::chooseLogFile({m_first, m_second}), m_second);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < 500; ++i)
                    writeLogMessage(QStringLiteral("Info: thread %1 line %2").arg(t).arg(i));
            });
        for (std::thread &thread : threads)
            thread.join();
        const QStringList lines = readAll(m_second).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2000);
        for (const QString &line : lines)
            QVERIFY2(line.contains(QLatin1String("] Info: thread ")), qPrintable(line));
        QCOMPARE(g_bytesWritten, QFileInfo(m_second).size());
    }

    void fatalLineReachesTheFile()
    {
        touch(m_second);
        const pid_t child = fork();
        if (child == 0) {
            const struct rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            signal(SIGABRT, SIG_DFL); // not the test runner's crash handler
            LogFile::chooseLogFile({m_first, m_second});
            qInfo("before the end");
            qFatal("the end");
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
        const QString text = readAll(m_second);
        QVERIFY(text.contains(QLatin1String("] Info: before the end\n")));
        QVERIFY(text.contains(QLatin1String("] Fatal: the end\n")));
    }

    // Nobody flushes: a warning is in the file when the call returns, an info
    // line a moment later.
    void linesReachTheFileUnasked()
    {
        touch(m_second);
        QCOMPARE(LogFile::chooseLogFile({m_first, m_second}), m_second);
        qInfo("an info line");
        qWarning("a warning");
        QVERIFY(rawText(m_second).contains(QLatin1String("] Warning: a warning\n")));
        // Written in order: the info line waited and went with the warning.
        QVERIFY(rawText(m_second).contains(QLatin1String("] Info: an info line\n")));
        qInfo("a later info line");
        QVERIFY(QTest::qWaitFor([&] { return rawText(m_second).contains(QLatin1String("] Info: a later info line\n")); }, 5000));
    }

    // A crash writes the lines that still waited, before its report.
    void aCrashWritesWhatWaited()
    {
        touch(m_second);
        const pid_t child = fork();
        if (child == 0) {
            const struct rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            LogFile::chooseLogFile({m_first, m_second});
            installCrashHandler();
            qInfo("just before the crash");
            raise(SIGSEGV);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
        const QString text = rawText(m_second);
        const qsizetype line = text.indexOf(QLatin1String("] Info: just before the crash\n"));
        QVERIFY2(line >= 0, qPrintable(text));
        QVERIFY(line < text.indexOf(QLatin1String("[CRASH] Signal SIGSEGV (segfault)")));
    }

    void offWritesNothing()
    {
        writeLogMessage(QStringLiteral("Info: nowhere"));
        QVERIFY(!g_logFile);
    }

    // Debug lines reach only a console asked for them; otherwise their
    // categories are off, those made before and after alike, and info stays on
    // for the file.
    void consoleLevelDecidesDebug_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<bool>("debug");
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("info") << QByteArrayLiteral("info") << false;
        QTest::newRow("debug") << QByteArrayLiteral(" Debug") << true;
    }

    void consoleLevelDecidesDebug()
    {
        QFETCH(QByteArray, level);
        QFETCH(bool, debug);
        static QLoggingCategory before("zelmora.test.before");
        LogFile::filterConsole(level);
        QLoggingCategory after("zelmora.test.after");
        LogFile::filterConsole("debug");
        LogFile::filterConsole(level);
        QCOMPARE(before.isDebugEnabled(), debug);
        QCOMPARE(after.isDebugEnabled(), debug);
        QVERIFY(before.isInfoEnabled());
        QVERIFY(after.isWarningEnabled());
        LogFile::filterConsole("debug");
        QVERIFY(before.isDebugEnabled());
    }

private:
    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;
    QtMessageHandler m_testHandler = nullptr;
};

} // namespace tst_logfile

QTEST_GUILESS_MAIN(tst_logfile::TestLogFile)
#include "tst_logfile.moc"
