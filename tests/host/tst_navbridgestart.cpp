#include "host/HostProcess.h"

#include "bridge/BridgeProtocol.h"
#include "support/TestDataDir.h"

#include <QLocalSocket>
#include <QScopeGuard>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace BridgeTestKit;

class TestNavBridgeStart : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    // The hosts that find no program: they try for ten seconds, which pass
    // while the other cases run (started first, checked last).
    std::unique_ptr<TestDataDir> m_idleData;
    std::unique_ptr<HostProcess> m_unset;
    std::unique_ptr<HostProcess> m_empty;

private slots:
    void initTestCase()
    {
        useOwnUser("start");
        QVERIFY(QFileInfo(HostProcess::binary()).isExecutable());
        m_idleData = std::make_unique<TestDataDir>("start-idle");
        m_unset = std::make_unique<HostProcess>(m_idleData->path() + "/unset");
        m_empty = std::make_unique<HostProcess>(m_idleData->path() + "/empty");
        QVERIFY(m_unset->start(QByteArray()));
        QVERIFY(m_empty->start(QByteArray("")));
    }
    void init() { m_data = std::make_unique<TestDataDir>("start"); }
    void cleanup() { m_data.reset(); }

    // The program comes up while the host is still trying: the same socket connects.
    void programStartsDuringTheAttempts()
    {
        HostProcess host(m_data->path() + "/data");
        QVERIFY(host.start());
        QVERIFY(host.waitForLog("Connect attempt 2 failed: ", 4000));
        RawServer server;
        QVERIFY(server.listen(host.socketPath().constData()));
        QVERIFY(server.accept(3000));
        QVERIFY(host.waitForLog("Successfully connected to UNIX socket."));
        host.sendFrame("{\"id\":\"late\"}");
        const auto got = server.readFrame(2000);
        QVERIFY(got);
        QCOMPARE(*got, QByteArray("{\"id\":\"late\"}"));
        host.closeStdin();
        QVERIFY(host.waitForExit(4000));
        QCOMPARE(host.exitCode(), 1);
    }

    void socketOfAnotherUserIsRefused_data()
    {
        QTest::addColumn<bool>("fileOwnedByUs");
        QTest::addColumn<QString>("line");
        QTest::newRow("path owned by another uid") << false << "Refusing socket %1: not a socket owned by uid 0 (owner 65534)";
        QTest::newRow("our path, peer of another uid") << true << "Refusing socket %1: peer runs as uid 65534, not 0";
    }
    void socketOfAnotherUserIsRefused()
    {
        QFETCH(bool, fileOwnedByUs);
        QFETCH(QString, line);
        if (::geteuid() != 0)
            QSKIP("needs root to run a listener as another user");
        // The runtime folder is closed to the other user: its listener binds in
        // an open folder of the same file system, and the socket is moved in,
        // as only root could.
        const QByteArray runtime = QFile::encodeName(m_data->path() + "/run");
        const QByteArray open = QFile::encodeName(m_data->path() + "/open");
        QVERIFY(::mkdir(runtime.constData(), 0700) == 0 && ::mkdir(open.constData(), 0777) == 0);
        QCOMPARE(::chmod(open.constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_data->path()).constData(), 0711), 0);
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { hadRuntime ? qputenv("XDG_RUNTIME_DIR", savedRuntime) : qunsetenv("XDG_RUNTIME_DIR"); });
        qputenv("XDG_RUNTIME_DIR", runtime);
        const QByteArray path = hostSocketPath(m_data->path() + "/data");
        QVERIFY(path.startsWith(runtime + "/zelmora/"));
        const QByteArray bindPath = open + "/foreign.sock";
        const sockaddr_un addr = address(bindPath.constData());
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t pid = forkAsNobody();
        if (pid == 0) { // a listener of another user; exit 3 once a host has connected
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
                ::_exit(2);
            ::write(ready[1], "r", 1);
            pollfd p{fd, POLLIN, 0};
            int accepted = 0;
            while (::poll(&p, 1, 3000) > 0) {
                const int c = ::accept(fd, nullptr, nullptr);
                if (c >= 0) {
                    ++accepted;
                    char b;
                    ::recv(c, &b, 1, 0); // the host hangs up on us
                    ::close(c);
                }
            }
            ::_exit(accepted ? 3 : 0);
        }
        QVERIFY(pid > 0);
        char r;
        QCOMPARE(::read(ready[0], &r, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);
        QCOMPARE(::rename(bindPath.constData(), path.constData()), 0);
        if (fileOwnedByUs)
            QCOMPARE(::chown(path.constData(), 0, 0), 0);

        HostProcess host(m_data->path() + "/data");
        QVERIFY(host.start());
        const QString refusal = line.arg(QString::fromLocal8Bit(path));
        QVERIFY2(host.waitForLog(refusal, 3000), qPrintable(host.logText()));
        QVERIFY(host.waitForLog("Connect attempt 2 failed: ", 3000)); // keeps refusing
        QVERIFY(!host.logHas("Successfully connected"));
        host.process().kill(); // our child; the rest of its ten attempts prove nothing new
        host.waitForExit(2000);
        const int listener = waitChild(pid, 6000);
        QCOMPARE(listener, fileOwnedByUs ? 3 : 0); // a path check never even connects
        ::unlink(path.constData());
    }

    // No program: 10 attempts a second apart, then exit status 1. The socket
    // is the data folder's, whatever USER holds (unset or empty here).
    void noProgramRunning()
    {
        for (HostProcess *host : {m_unset.get(), m_empty.get()}) {
            QVERIFY(host->waitForExit(15000));
            QVERIFY(host->exitedNormally());
            QCOMPARE(host->exitCode(), 1);
            QVERIFY2(host->elapsed() >= 9500, qPrintable(QString::number(host->elapsed())));
            const QStringList log = host->log();
            QCOMPARE(log.value(1), "Connecting to UNIX socket " + QString::fromLocal8Bit(host->socketPath()));
            QCOMPARE(host->logCount(QRegularExpression("^Connect attempt \\d+ failed: ")), 10);
            QStringList expected;
            for (int i = 1; i <= 10; ++i)
                expected.append(QStringLiteral("Connect attempt %1 failed: No such file or directory. Retrying in 1 second...").arg(i));
            expected += {"Failed to connect to UNIX socket after 10 attempts. Last error: No such file or directory",
                         "NavBridge initialization failed, exiting.", "NavBridge destructor called. Cleaning up resources.",
                         "NavBridge resources cleaned up."};
            QVERIFY2(inOrder(log, expected), qPrintable(log.join('\n')));
            QVERIFY(!host->logHas("Listening for messages"));
        }
    }
};

QTEST_GUILESS_MAIN(TestNavBridgeStart)
#include "tst_navbridgestart.moc"
