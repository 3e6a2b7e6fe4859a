#include "host/HostProcess.h"

#include "bridge/BridgeProtocol.h"
#include "bridge/ControllerAddonServer.h"
#include "support/TestDataDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace BridgeTestKit;

namespace {

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QByteArray randomBytes(QRandomGenerator &rng, int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(rng.bounded(256));
    return b;
}

constexpr int kLimit = BridgeProtocol::kMaxPayload;

} // namespace

class TestNavBridgeRelay : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<LogCapture> m_log;
    QString dataHome() const { return m_data->path() + "/data"; }
    QByteArray m_socket;
    std::unique_ptr<HostProcess> newHost() { return std::make_unique<HostProcess>(dataHome()); }

    // A host connected to the raw stand-in of the program.
    std::unique_ptr<HostProcess> connectedHost(RawServer &server)
    {
        auto host = newHost();
        if (!host->start() || !server.accept(5000) || !host->waitForLog("Listening for messages from server"))
            return nullptr;
        return host;
    }

    void expectEnd(HostProcess &host, int withinMs)
    {
        QVERIFY2(host.waitForExit(withinMs), qPrintable(host.logText()));
        QVERIFY(host.exitedNormally()); // no signal, SIGPIPE included
        QCOMPARE(host.exitCode(), 1);
        QVERIFY2(inOrder(host.log(), {"App -> Addon thread terminated.", "NavBridge terminated cleanly.",
                                      "NavBridge destructor called. Cleaning up resources.", "NavBridge resources cleaned up."}),
                 qPrintable(host.logText()));
    }

private slots:
    void initTestCase()
    {
        useOwnUser("relay");
        m_log = std::make_unique<LogCapture>(LogCapture::Silent);
        QVERIFY(QFileInfo(HostProcess::binary()).isExecutable());
    }
    void init()
    {
        m_data = std::make_unique<TestDataDir>("relay");
        m_socket = hostSocketPath(dataHome());
        m_log->clear();
    }
    void cleanup() { m_data.reset(); }

    void relayWithTheProgram()
    {
        ControllerAddonServer program;
        program.setDataFolder(dataHome() + "/Zelmora");
        program.init();
        auto host = newHost();
        QVERIFY(host->start());
        QTRY_VERIFY(program.connected());
        QVERIFY(host->waitForLog("Successfully connected to UNIX socket."));

        // Browser -> program, at the limit: the title arrives byte for byte.
        const QByteArray shell = json({{"id", "currentUrl"}, {"url", "https://limit.example/"}, {"title", ""}});
        QString title;
        for (int i = 0; title.toUtf8().size() < kLimit - shell.size(); ++i)
            title += QChar(i % 7 == 0 ? 0x00e9 : 'a' + i % 26); // some two-byte UTF-8 too
        while (title.toUtf8().size() > kLimit - shell.size())
            title.chop(1);
        while (title.toUtf8().size() < kLimit - shell.size())
            title += 'z';
        const QByteArray report = json({{"id", "currentUrl"}, {"url", "https://limit.example/"}, {"title", title}});
        QCOMPARE(report.size(), kLimit);
        host->sendFrame(report);
        QTRY_COMPARE(program.currentTitle(), title);
        QCOMPARE(program.currentWebAddress(), QStringLiteral("https://limit.example"));

        // Program -> browser, at the limit: a tab command whose payload is exactly 32775 bytes.
        const QByteArray cmdShell = json({{"cmd", 99}, {"dest", ""}, {"url", ""}, {"uuid", QString(38, 'u')}});
        const QString url = "x.example/" + QString(kLimit - cmdShell.size() - 10, 'p');
        QVERIFY(program.blockWebAddress("https://www." + url + "/", 0, QString()));
        const auto sent = host->readFrame();
        QVERIFY(sent);
        QCOMPARE(sent->size(), kLimit);
        const QJsonObject cmd = QJsonDocument::fromJson(*sent).object();
        QCOMPARE(cmd.value("url").toString(), url);
        QCOMPARE(cmd.value("cmd").toInt(), 99);

        // The answer comes back in time: no time-out.
        QSignalSpy timeouts(&program, &ControllerAddonServer::blockWebAddressTimeout);
        host->sendFrame(json({{"id", "closeTab"}, {"uuid", cmd.value("uuid")}}));
        QTRY_VERIFY(m_log->has("Received reply " + cmd.value("uuid").toString()));
        QTRY_VERIFY_WITH_TIMEOUT(m_log->has("Cannot find " + cmd.value("uuid").toString()), 2000);
        QCOMPARE(timeouts.count(), 0);
    }

    void relayIsByteIdentical_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {1, 2, 100, 4096, 20000, kLimit})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void relayIsByteIdentical()
    {
        QFETCH(int, size);
        RawServer server;
        QVERIFY(server.listen(m_socket.constData()));
        auto host = connectedHost(server);
        QVERIFY(host);
        QRandomGenerator rng{quint32(size)};
        const QByteArray up = randomBytes(rng, size);
        const QByteArray down = randomBytes(rng, size);

        host->sendFrame(QByteArray()); // empty frames are not passed on
        host->sendFrame(up);
        const auto atProgram = server.readFrame(3000);
        QVERIFY(atProgram);
        QCOMPARE(*atProgram, up);

        QVERIFY(server.sendFrame(QByteArray()));
        QVERIFY(server.sendFrame(down));
        const auto atBrowser = host->readFrame();
        QVERIFY(atBrowser);
        QCOMPARE(*atBrowser, down);
        // A last frame behind it shows that nothing else came in between.
        const QByteArray last("{\"id\":\"last\"}");
        QVERIFY(server.sendFrame(last));
        QCOMPARE(host->readFrame().value_or(QByteArray()), last);
        QVERIFY(host->pendingOutput().isEmpty());
    }

    // Reports come in bursts while tabs change: each goes on as it comes, in
    // both directions, instead of queueing behind a pause per frame.
    void aBurstPassesAtOnce()
    {
        RawServer server;
        QVERIFY(server.listen(m_socket.constData()));
        auto host = connectedHost(server);
        QVERIFY(host);
        constexpr int kFrames = 1000;
        // Ten milliseconds per frame would take ten seconds for the burst.
        constexpr int kWithinMs = 4000;

        QByteArray burst;
        for (int i = 0; i < kFrames; ++i)
            burst += frame(json({{"id", "currentUrl"}, {"url", QString("https://n%1.example/").arg(i)}}));
        QElapsedTimer clock;
        clock.start();
        host->write(burst);
        for (int i = 0; i < kFrames; ++i) {
            const auto got = server.readFrame(int(qMax<qint64>(1, kWithinMs - clock.elapsed())));
            QVERIFY2(got, qPrintable(QString("browser -> program: %1 of %2 frames in %3 ms").arg(i).arg(kFrames).arg(clock.elapsed())));
            QVERIFY(got->contains(QString("n%1.example").arg(i).toUtf8()));
        }

        clock.restart();
        for (int i = 0; i < kFrames; ++i)
            QVERIFY(server.sendFrame(json({{"cmd", 99}, {"uuid", QString::number(i)}})));
        for (int i = 0; i < kFrames; ++i) {
            const auto got = host->readFrame(int(qMax<qint64>(1, kWithinMs - clock.elapsed())));
            QVERIFY2(got, qPrintable(QString("program -> browser: %1 of %2 frames in %3 ms").arg(i).arg(kFrames).arg(clock.elapsed())));
            QCOMPARE(QJsonDocument::fromJson(*got).object().value("uuid").toString(), QString::number(i));
        }
    }

    void lengthOverTheLimit_data()
    {
        QTest::addColumn<bool>("fromBrowser");
        QTest::addColumn<qint32>("length");
        QTest::addColumn<QString>("line");
        QTest::newRow("browser, one over") << true << qint32(kLimit + 1)
                                           << "recvFromAddon: Buffer safety check failed - payload length 32776 is invalid or "
                                              "exceeds buffer capacity 32775";
        QTest::newRow("browser, negative") << true << qint32(-1)
                                           << "recvFromAddon: Buffer safety check failed - payload length -1 is invalid or "
                                              "exceeds buffer capacity 32775";
        QTest::newRow("program, one over") << false << qint32(kLimit + 1)
                                           << "recvFromApp: Received data length 32776 bytes is invalid or exceeds buffer "
                                              "capacity 32775";
        QTest::newRow("program, negative") << false << qint32(-7)
                                           << "recvFromApp: Received data length -7 bytes is invalid or exceeds buffer capacity 32775";
    }
    void lengthOverTheLimit()
    {
        QFETCH(bool, fromBrowser);
        QFETCH(qint32, length);
        QFETCH(QString, line);
        RawServer server;
        QVERIFY(server.listen(m_socket.constData()));
        auto host = connectedHost(server);
        QVERIFY(host);
        const QByteArray bytes = lengthBytes(length) + QByteArray(64, 'x');
        if (fromBrowser) {
            host->write(bytes);
            QVERIFY(host->waitForLog(line));
            QVERIFY(host->waitForLog("Critical error in Addon -> App direction, signalling exit."));
            // The main thread ends the run at once, though the program never writes again.
            expectEnd(*host, 2000);
            QVERIFY(server.waitForEof(1000));
        } else {
            QVERIFY(server.send(bytes));
            QVERIFY(host->waitForLog(line));
            QVERIFY(host->waitForLog("Critical error in App -> Addon direction, signalling exit."));
            QVERIFY(host->running()); // the main thread ends after the browser's next frame
            host->sendFrame("{\"id\":\"last\"}");
            expectEnd(*host, 2000);
            const auto last = server.readFrame(1000);
            QVERIFY(last);
            QCOMPARE(*last, QByteArray("{\"id\":\"last\"}"));
        }
        QVERIFY(host->pendingOutput().isEmpty()); // nothing of the oversize frame reached the browser
    }

    void programRestarts()
    {
        const auto newProgram = [this] {
            auto program = std::make_unique<ControllerAddonServer>();
            program->setDataFolder(dataHome() + "/Zelmora");
            program->init();
            return program;
        };
        auto program = newProgram();
        auto first = newHost();
        QVERIFY(first->start());
        QTRY_VERIFY(program->connected());
        program.reset(); // the program quits
        QVERIFY(first->waitForLog("safeRecvFromApp: Peer closed socket (EOF). Expected 4, got 0."));
        QVERIFY(first->waitForLog("Critical error in App -> Addon direction, signalling exit."));
        first->sendFrame("{\"id\":\"currentUrl\",\"url\":\"https://a.example\",\"title\":\"A\"}");
        QVERIFY(first->waitForLog("send error to app: Wrote 0 bytes, expected 61. Error: Broken pipe"));
        expectEnd(*first, 2000);

        program = newProgram();
        auto second = newHost();
        QVERIFY(second->start());
        QTRY_VERIFY(program->connected());
        second->sendFrame("{\"id\":\"currentUrl\",\"url\":\"https://b.example\",\"title\":\"B\"}");
        QTRY_COMPARE(program->currentTitle(), QStringLiteral("B"));
    }

    void browserGoesAway_data()
    {
        QTest::addColumn<QByteArray>("lastBytes");
        QTest::addColumn<bool>("programStays");
        QTest::addColumn<QStringList>("lines");
        const QString path = "%socket"; // the case's own, filled in when it runs
        QTest::newRow("end of input, program there")
            << QByteArray() << true
            << QStringList{"safeRecvFromAddon: EOF or no data from stdin, current pos 0, expected 4",
                           "recvFromAddon: Failed to receive payload length from addon. Attempting recovery...",
                           "Attempting to recover connection with addon...",
                           "Successfully reconnected to UNIX socket at " + path,
                           "recvFromAddon: Recovery successful, retrying payload length read.",
                           "Critical error in Addon -> App direction, signalling exit.",
                           "Main thread detected exit condition, waiting for other thread."};
        QTest::newRow("mid-payload, program there")
            << lengthBytes(10) + "abc" << true
            << QStringList{"safeRecvFromAddon: EOF or no data from stdin, current pos 3, expected 10",
                           "recvFromAddon: Failed to receive payload from addon. Attempting recovery...",
                           "Successfully reconnected to UNIX socket at " + path,
                           "recvFromAddon: Recovery successful, retrying payload read.",
                           "Critical error in Addon -> App direction, signalling exit."};
        QTest::newRow("end of input, program gone")
            << QByteArray() << false
            << QStringList{"recvFromAddon: Failed to receive payload length from addon. Attempting recovery...",
                           "Reconnect attempt 1 failed: No such file or directory", "Reconnect attempt 2 failed:",
                           "Reconnect attempt 3 failed:", "Failed to reconnect after 3 attempts.",
                           "recvFromAddon: Recovery failed after payload length reception error. Cannot continue.",
                           "Critical error in Addon -> App direction, signalling exit."};
    }
    void browserGoesAway()
    {
        QFETCH(QByteArray, lastBytes);
        QFETCH(bool, programStays);
        QFETCH(QStringList, lines);
        lines.replaceInStrings("%socket", QString::fromLocal8Bit(m_socket));
        auto server = std::make_unique<RawServer>();
        QVERIFY(server->listen(m_socket.constData()));
        auto host = connectedHost(*server);
        QVERIFY(host);
        if (!programStays) { // stops listening but keeps the first connection silent and open
            ::close(server->listenFd);
            server->listenFd = -1;
            ::unlink(m_socket.constData());
        }
        host->write(lastBytes);
        QTest::qWait(20);
        host->closeStdin();
        expectEnd(*host, programStays ? 3000 : 6000);
        QString missing;
        QVERIFY2(inOrder(host->log(), lines, &missing), qPrintable(missing + "\n---\n" + host->logText()));
        QVERIFY(server->waitForEof(500)); // the silent first connection was shut down, not left hanging
        if (programStays)
            QVERIFY(server->accept(500));
    }

    void programPieceTooSlow()
    {
        RawServer server;
        QVERIFY(server.listen(m_socket.constData()));
        auto host = connectedHost(server);
        QVERIFY(host);
        const QByteArray bytes = frame("{\"cmd\":99,\"url\":\"a\"}");
        QVERIFY(server.send(bytes.left(9)));
        QThread::msleep(60);
        QVERIFY(server.send(bytes.mid(9)));
        QVERIFY(host->waitForLog("safeRecvFromApp: Select timed out. Incomplete read. Expected 20, got 5."));
        QVERIFY(host->waitForLog("recvFromApp: safeRecvFromApp signaled exit while reading payload."));
        host->sendFrame("{}");
        expectEnd(*host, 2000);
        QVERIFY(host->pendingOutput().isEmpty());
    }

    void fuzzBothEnds_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void fuzzBothEnds()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        RawServer server;
        QVERIFY(server.listen(m_socket.constData()));
        auto host = connectedHost(server);
        QVERIFY(host);

        // Well-framed random payloads both ways, in quick pieces: all arrive intact.
        for (int i = 0; i < 15; ++i) {
            const QByteArray up = randomBytes(rng, rng.bounded(1, 3000));
            const QByteArray bytes = frame(up);
            const int cut = rng.bounded(1, int(bytes.size()));
            host->write(bytes.left(cut));
            host->write(bytes.mid(cut));
            const auto got = server.readFrame(3000);
            QVERIFY(got);
            QCOMPARE(*got, up);
            const QByteArray down = randomBytes(rng, rng.bounded(1, 3000));
            QVERIFY(server.sendFrame(down));
            const auto back = host->readFrame();
            QVERIFY(back);
            QCOMPARE(*back, down);
        }

        // Then one end misbehaves.
        const int mode = int(seed % 3);
        if (mode == 0) { // browser: random length and bytes, then stops mid-frame
            qint32 len = qint32(rng.bounded(1, kLimit));
            host->write(lengthBytes(len) + randomBytes(rng, rng.bounded(0, len)));
            QTest::qWait(20);
            host->closeStdin();
        } else if (mode == 1) { // browser: a random length field
            host->write(lengthBytes(qint32(rng.generate() | 0x80000000u)) + randomBytes(rng, 50));
        } else { // program: random bytes, then it closes mid-frame
            QVERIFY(server.send(lengthBytes(qint32(rng.bounded(100, 2000))) + randomBytes(rng, rng.bounded(0, 99))));
            QThread::msleep(2);
            server.closeClient();
            QVERIFY(host->waitForLog("safeRecvFromApp: "));
            host->sendFrame("{}"); // the browser's next frame ends the main thread
        }
        expectEnd(*host, 6000);
        const QStringList known = {"safeRecvFromAddon: EOF or no data from stdin",
                                   "recvFromAddon: Buffer safety check failed",
                                   "safeRecvFromApp: Peer closed socket (EOF)",
                                   "safeRecvFromApp: Select timed out. Incomplete read."};
        bool found = false;
        for (const QString &k : known)
            found = found || host->logHas(k);
        QVERIFY2(found, qPrintable(host->logText()));
        QCOMPARE(host->logCount(QRegularExpression("^<no prefix>")), 0);
    }

    void garbageThroughToTheProgram()
    {
        ControllerAddonServer program;
        program.setDataFolder(dataHome() + "/Zelmora");
        program.init();
        auto host = newHost();
        QVERIFY(host->start());
        QTRY_VERIFY(program.connected());
        QRandomGenerator rng(99);
        int frames = 0;
        for (int i = 0; i < 30; ++i) {
            host->sendFrame(randomBytes(rng, rng.bounded(1, 500)));
            ++frames;
        }
        host->sendFrame("{\"id\":\"currentUrl\",\"url\":\"https://after.example\",\"title\":\"After\"}");
        QTRY_COMPARE_WITH_TIMEOUT(program.currentTitle(), QStringLiteral("After"), 5000);
        QCOMPARE(m_log->count(QRegularExpression("^Rx JSON object does not have the expected format"), QtWarningMsg), frames);
        QVERIFY(program.connected());
    }
};

QTEST_GUILESS_MAIN(TestNavBridgeRelay)
#include "tst_navbridgerelay.moc"
