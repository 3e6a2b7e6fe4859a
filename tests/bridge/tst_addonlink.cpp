#include "bridge/BridgeTestKit.h"
#include "support/TestSteadyClock.h"

#include "bridge/BridgeProtocol.h"
#include "bridge/ControllerAddonServer.h"
#include "support/TestDataDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include <sys/stat.h>

using namespace BridgeTestKit;

namespace {

QByteArray frameJson(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QByteArray report(const QString &url, const QString &title)
{
    return frameJson({{"id", "currentUrl"}, {"url", url}, {"title", title}});
}

bool isRoot() { return ::geteuid() == 0; }

} // namespace

class TestAddonLink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<ControllerAddonServer> m_server;
    // The socket the server of this case listens on.
    QByteArray m_path;
    QTemporaryDir m_runtime;

    // A host stand-in accepted by the server.
    std::unique_ptr<RawClient> connectHost()
    {
        auto *listener = m_server->findChild<QLocalServer *>();
        if (!listener)
            return nullptr;
        QSignalSpy accepted(listener, &QLocalServer::newConnection);
        auto c = std::make_unique<RawClient>();
        if (!c->connectTo(m_path.constData()))
            return nullptr;
        // Taken in by the server, so commands reach it from now on.
        if (!QTest::qWaitFor([&] { return !accepted.isEmpty() && !listener->hasPendingConnections(); }, 5000))
            return nullptr;
        return c;
    }

    QJsonObject readCommand(RawClient &c)
    {
        const auto payload = c.readFrame();
        if (!payload)
            return {};
        return QJsonDocument::fromJson(*payload).object();
    }

private slots:
    void initTestCase()
    {
        useOwnUser("addonlink");
        // A runtime folder of this test's own: one case opens it for a while.
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        m_log = std::make_unique<LogCapture>(LogCapture::Silent);
    }

    void init()
    {
        m_data = std::make_unique<TestDataDir>("addonlink");
        m_log->clear();
        m_server = std::make_unique<ControllerAddonServer>();
        m_server->init();
        m_path = QFile::encodeName(m_server->socketFilePath());
        QVERIFY(m_log->has("Addon controller listening on " + m_server->socketFilePath()));
    }

    void cleanup()
    {
        m_server.reset();
        m_data.reset();
    }

    void socketPathHash_data()
    {
        QTest::addColumn<QByteArray>("user");
        for (const char *u : {"", "a", "unknown", "root", "exactly8", "nine char", "a-longer-user-name-17", "ü-user"})
            QTest::newRow(u) << QByteArray(u);
    }
    void socketPathHash()
    {
        QFETCH(QByteArray, user);
        const std::string s = user.toStdString();
        QCOMPARE(BridgeProtocol::hashBytes(s.data(), s.size()), quint64(std::hash<std::string>{}(s)));
    }

    // The socket is the data folder's, in the user's runtime folder, and
    // navbridge finds it from the same environment.
    void socketPathOfTheDataFolder()
    {
        QCOMPARE(BridgeProtocol::hashBytes("unknown", 7), Q_UINT64_C(13122686269251629214));
        const std::string key = BridgeProtocol::folderKey(BridgeProtocol::dataFolderFromEnvironment());
        QCOMPARE(key.size(), size_t(16));
        const std::string runtime = BridgeProtocol::runtimeFolder(false);
        QVERIFY(!runtime.empty());
        QCOMPARE(m_path, QByteArray::fromStdString(runtime + "/addon-" + key + ".sock"));
        QCOMPARE(BridgeProtocol::folderKey("/home/someone/.local/share/Zelmora"),
                 BridgeProtocol::folderKey("/home//someone/./.local/share/Zelmora/"));
        QVERIFY(BridgeProtocol::folderKey("/home/someone/.local/share/Zelmora")
                != BridgeProtocol::folderKey("/home/someone/other/Zelmora"));
        QVERIFY(m_path.size() <= qsizetype(BridgeProtocol::kMaxSocketPath));
    }

    // Which folder holds the sockets, by what XDG_RUNTIME_DIR is.
    void runtimeFolderChoice_data()
    {
        QTest::addColumn<QString>("runtime"); // below the test's folder; "-" leaves it unset
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("used");
        QTest::newRow("private") << "run" << 0700 << false << true;
        QTest::newRow("unset") << "-" << 0 << false << false;
        QTest::newRow("relative") << "relative/run" << 0700 << false << false;
        QTest::newRow("open to others") << "run" << 0755 << false << false;
        QTest::newRow("another user's") << "run" << 0700 << true << false;
        QTest::newRow("too long for a socket") << QString("run-") + QString(80, 'x') << 0700 << false << false;
    }
    void runtimeFolderChoice()
    {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        QFETCH(bool, used);
        if (foreign && !isRoot())
            QSKIP("needs root to give the folder to another user");
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { had ? qputenv("XDG_RUNTIME_DIR", saved) : qunsetenv("XDG_RUNTIME_DIR"); });
        QByteArray folder;
        if (runtime == "-") {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (runtime.startsWith("relative")) {
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        } else {
            folder = QFile::encodeName(m_data->path() + '/' + runtime);
            QVERIFY(QDir().mkpath(QString::fromLocal8Bit(folder)));
            QCOMPARE(::chmod(folder.constData(), mode_t(mode)), 0);
            if (foreign)
                QCOMPARE(::chown(folder.constData(), kNobody, kNobody), 0);
            qputenv("XDG_RUNTIME_DIR", folder);
        }
        const std::string fallback = "/tmp/zelmora-" + std::to_string(::geteuid());
        const std::string chosen = BridgeProtocol::runtimeFolder(true);
        QCOMPARE(QByteArray::fromStdString(chosen), used ? folder + "/zelmora" : QByteArray::fromStdString(fallback));
        struct stat st;
        QVERIFY(::lstat(chosen.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    void staleSocketFileIsReplaced()
    {
        m_server.reset();
        QFile stale(QString::fromLocal8Bit(m_path));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        m_log->clear();
        m_server = std::make_unique<ControllerAddonServer>();
        m_server->init();
        QVERIFY(m_log->has("Addon controller listening on"));
        struct stat st;
        QVERIFY(::lstat(m_path.constData(), &st) == 0 && S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0700)); // this user only
    }

    // A second instance on the same data folder leaves the first one's
    // socket alone, and the first keeps its hosts.
    void aLiveSocketIsLeftToItsInstance()
    {
        m_log->clear();
        {
            ControllerAddonServer second;
            second.init();
            QCOMPARE(second.socketFilePath(), QString::fromLocal8Bit(m_path));
            QVERIFY(second.listenProblem().contains("in use by another running instance"));
            QCOMPARE(m_log->count(QRegularExpression("^Addon controller cannot listen .*in use by another running instance"), QtCriticalMsg), 1);
        }
        auto host = connectHost();
        QVERIFY(host && host->sendFrame(report("https://still.example/", "Still")));
        QTRY_COMPARE(m_server->currentWebAddress(), QStringLiteral("https://still.example"));
        QVERIFY(m_server->listenProblem().isEmpty());
    }

    void pathOfAnotherUserIsRefused()
    {
        if (!isRoot())
            QSKIP("needs root to give the path to another user");
        m_server.reset();
        QFile foreign(QString::fromLocal8Bit(m_path));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("not ours");
        foreign.close();
        QCOMPARE(::chown(m_path.constData(), kNobody, kNobody), 0);
        m_log->clear();
        m_server = std::make_unique<ControllerAddonServer>();
        m_server->init();
        QCOMPARE(m_log->count(QRegularExpression("^Addon controller cannot listen .*belongs to uid 65534"), QtCriticalMsg), 1);
        QVERIFY(!m_log->has("Addon controller listening on"));
        QVERIFY(foreign.exists()); // left alone
        ::unlink(m_path.constData());
    }

    void connectionFromAnotherUidIsRefused()
    {
        if (!isRoot())
            QSKIP("needs root to run a child as another user");
        // Let the kernel pass it, so only the peer check stands.
        const QByteArray runtime = QFile::encodeName(m_runtime.path());
        const QByteArray folder = runtime + "/zelmora";
        const auto closeAgain = qScopeGuard([&] {
            ::chmod(runtime.constData(), 0700);
            ::chmod(folder.constData(), 0700);
        });
        QCOMPARE(::chmod(runtime.constData(), 0711), 0);
        QCOMPARE(::chmod(folder.constData(), 0711), 0);
        QCOMPARE(::chmod(m_path.constData(), 0777), 0);
        const QByteArray bytes = frame(report("https://intruder.example/", "Intruder"));
        const char *path = m_path.constData();
        const sockaddr_un addr = address(path);
        const pid_t pid = forkAsNobody();
        if (pid == 0) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0)
                ::_exit(2);
            ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
            char c;
            const ssize_t n = ::recv(fd, &c, 1, 0); // the server must close on us
            ::_exit(n == 0 || n < 0 ? 0 : 1);
        }
        QVERIFY(pid > 0);
        QCOMPARE(waitChild(pid, 5000), 0);
        QTRY_COMPARE(m_log->count(QRegularExpression("^Refused addon connection from uid 65534$"), QtWarningMsg), 1);
        QVERIFY(!m_server->connected());
        QVERIFY(m_server->currentWebAddress().isEmpty());
        QVERIFY(!m_log->has("Addon connected"));

        // The owner's own host still gets in.
        auto host = connectHost();
        QVERIFY(host && host->sendFrame(report("https://ok.example/", "OK")));
        QTRY_COMPARE(m_server->currentWebAddress(), QStringLiteral("https://ok.example"));
    }

    void reportedAddressIsNormalised_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing slash") << "https://www.example.com/" << "https://www.example.com";
        QTest::newRow("bare host") << "example.com/path" << "http://example.com/path";
        QTest::newRow("ascii percent-encoded is decoded first") << "https://example.com/a%2Fb%20c" << "https://example.com/a/b c";
        QTest::newRow("non-ascii taken as it is") << QString::fromUtf8("https://exämple.com/a%2Fb")
                                                  << QString::fromUtf8("https://exämple.com/a%2Fb");
        QTest::newRow("fully encoded address") << "https%3A%2F%2Fnews.example.org%2Ftoday%2F" << "https://news.example.org/today";
    }
    void reportedAddressIsNormalised()
    {
        QFETCH(QString, reported);
        QFETCH(QString, expected);
        auto host = connectHost();
        QVERIFY(host);
        QVERIFY(host->sendFrame(report(reported, "Title")));
        QTRY_COMPARE(m_server->currentWebAddress(), expected);
        QCOMPARE(m_server->currentTitle(), QStringLiteral("Title"));
        QVERIFY(m_server->connected());
    }

    void incompleteReports_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no title") << frameJson({{"id", "currentUrl"}, {"url", "https://a.example/x"}}) << "https://a.example/x" << ""
                                  << "Cannot find current title";
        QTest::newRow("no url") << frameJson({{"id", "currentUrl"}, {"title", "T"}}) << "" << "T" << "Cannot find current URL";
        QTest::newRow("answer without uuid") << frameJson({{"id", "closeTab"}}) << "https://before.example" << "Before"
                                             << "Cannot find reply UUID";
        QTest::newRow("id is a number") << frameJson({{"id", 5}, {"url", "https://x.example"}}) << "https://before.example" << "Before"
                                        << "Rx JSON object does not have the expected format";
        QTest::newRow("not json") << QByteArray("{\"id\":\"currentUrl\",") << "https://before.example" << "Before"
                                  << "Rx JSON object does not have the expected format";
        QTest::newRow("array") << QByteArray("[1,2]") << "https://before.example" << "Before"
                               << "Rx JSON object does not have the expected format";
        QTest::newRow("unknown id") << frameJson({{"id", "hello"}}) << "https://before.example" << "Before" << "";
    }
    void incompleteReports()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, warning);
        auto host = connectHost();
        QVERIFY(host && host->sendFrame(report("https://before.example/", "Before")));
        QTRY_COMPARE(m_server->currentTitle(), QStringLiteral("Before"));
        m_log->clear();
        QVERIFY(host->sendFrame(payload));
        if (warning.isEmpty())
            QTRY_VERIFY(m_log->has("Unknown ID hello"));
        else
            QTRY_COMPARE(m_log->count(QRegularExpression("^" + QRegularExpression::escape(warning)), QtWarningMsg), 1);
        QCOMPARE(m_server->currentWebAddress(), address);
        QCOMPARE(m_server->currentTitle(), title);
        QVERIFY(m_server->connected());
    }

    void tabCommand_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sentUrl");
        QTest::addColumn<int>("cmd");
        QTest::newRow("close, all stripped") << "https://www.example.com/path/" << 0 << "example.com/path" << 99;
        QTest::newRow("home") << "http://www.a.example/" << 1 << "a.example" << 104;
        QTest::newRow("new tab") << "www.b.example" << 2 << "b.example" << 110;
        QTest::newRow("block page") << "https://c.example/x" << 3 << "c.example/x" << 98;
        QTest::newRow("capital scheme kept") << "HTTPS://www.d.example/" << 4 << "HTTPS://www.d.example" << 99;
        QTest::newRow("close window maps to close") << "https://e.example" << 5 << "e.example" << 99;
    }
    void tabCommand()
    {
        QFETCH(QString, url);
        QFETCH(int, kind);
        QFETCH(QString, sentUrl);
        QFETCH(int, cmd);
        auto host = connectHost();
        QVERIFY(host);
        QTRY_VERIFY(m_server->connected());
        QVERIFY(m_server->blockWebAddress(url, kind, "dest-x"));
        const QJsonObject sent = readCommand(*host);
        QCOMPARE(sent.value("cmd").toInt(), cmd);
        QCOMPARE(sent.value("url").toString(), sentUrl);
        QCOMPARE(sent.value("dest").toString(), QStringLiteral("dest-x"));
        QCOMPARE(sent.size(), 4);
        const QString uuid = sent.value("uuid").toString();
        QVERIFY2(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}\\}$").match(uuid).hasMatch(),
                 qPrintable(uuid));
        QVERIFY(m_log->has(QStringLiteral("blockWebAddress %1 %2").arg(kind).arg(QChar(cmd))));
        QVERIFY(host->sendFrame(frameJson({{"id", "blockedTab"}, {"uuid", uuid}}))); // any answer answers any command
        QTRY_VERIFY(m_log->has("Received reply " + uuid));
    }

    void tabCommandWithoutHost()
    {
        ScopedSteadyClock steady;
        QSignalSpy timeouts(m_server.get(), &ControllerAddonServer::blockWebAddressTimeout);
        QVERIFY(!m_server->blockWebAddress("https://x.example", 0, QString()));
        QVERIFY(m_log->has("blockWebAddress 0 c"));
        QVERIFY(!m_log->has("Sending"));
        steady->advance(1200);
        QCOMPARE(timeouts.count(), 0);
    }

    void twoHostsOneAnswers()
    {
        ScopedSteadyClock steady;
        auto first = connectHost();
        auto second = connectHost();
        QVERIFY(first && second);
        QSignalSpy timeouts(m_server.get(), &ControllerAddonServer::blockWebAddressTimeout);
        QVERIFY(m_server->blockWebAddress("https://www.slow.example/", 0, QString()));
        const QJsonObject a = readCommand(*first);
        const QJsonObject b = readCommand(*second);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QVERIFY(a.value("uuid") != b.value("uuid"));
        QVERIFY(first->sendFrame(frameJson({{"id", "closeTab"}, {"uuid", a.value("uuid")}})));
        QTRY_VERIFY(m_log->has("Received reply " + a.value("uuid").toString()));
        steady->advance(999);
        QCOMPARE(timeouts.count(), 0);
        steady->advance(1);
        QCOMPARE(timeouts.count(), 1);
        QCOMPARE(timeouts.at(0).at(0).toString(), QStringLiteral("slow.example"));
        QCOMPARE(timeouts.at(0).at(1).value<char>(), 'c');
        QVERIFY(m_log->has("Cannot find " + a.value("uuid").toString()));
        QVERIFY(m_log->has("Timeout expired " + b.value("uuid").toString()));
        steady->advance(5000);
        QCOMPARE(timeouts.count(), 1);
    }

    // The answer is in the socket before the deadline, but the GUI thread only
    // looks after it: it must still count as in time.
    void answerJustBeforeTimeoutCounts()
    {
        ScopedSteadyClock steady;
        auto host = connectHost();
        QVERIFY(host);
        QSignalSpy timeouts(m_server.get(), &ControllerAddonServer::blockWebAddressTimeout);
        QVERIFY(m_server->blockWebAddress("https://late.example", 0, QString()));
        // Read without running events, as a busy GUI thread would.
        char head[4];
        QCOMPARE(::recv(host->fd, head, 4, MSG_WAITALL), ssize_t(4));
        qint32 len;
        std::memcpy(&len, head, 4);
        QByteArray payload(len, Qt::Uninitialized);
        QCOMPARE(::recv(host->fd, payload.data(), size_t(len), MSG_WAITALL), ssize_t(len));
        const QString uuid = QJsonDocument::fromJson(payload).object().value("uuid").toString();
        steady->advance(960);
        QVERIFY(host->sendFrame(frameJson({{"id", "closeTab"}, {"uuid", uuid}})));
        // The timer goes off before any event has read the answer.
        steady->advance(40);
        QCOMPARE(timeouts.count(), 0);
        QVERIFY(m_log->has("Received reply " + uuid));
        QVERIFY(m_log->has("Cannot find " + uuid));
    }

    void connectedWhileAnyHostRemains()
    {
        QVERIFY(!m_server->connected());
        auto first = connectHost();
        auto second = connectHost();
        QVERIFY(first && second);
        QTRY_VERIFY(m_server->connected());
        QCOMPARE(m_log->count(QRegularExpression("^Addon connected$")), 1);
        QVERIFY(second->sendFrame(report("https://page.example/", "Page")));
        QTRY_COMPARE(m_server->currentTitle(), QStringLiteral("Page"));
        first->close();
        QTRY_VERIFY(m_log->has("Disconnected from Addon"));
        QVERIFY(m_server->connected());
        QVERIFY(m_server->currentWebAddress().isEmpty());
        QVERIFY(m_server->currentTitle().isEmpty());
        QVERIFY(m_server->blockWebAddress("https://page.example", 0, QString())); // the remaining host still gets it
        QVERIFY(!readCommand(*second).isEmpty());
        second->close();
        QTRY_VERIFY(!m_server->connected());
    }

    void framesTogetherAndInPieces()
    {
        auto host = connectHost();
        QVERIFY(host);
        // Two frames in one write: both are read.
        QVERIFY(host->send(frame(report("https://one.example", "One")) + frame(report("https://two.example", "Two"))));
        QTRY_COMPARE(m_server->currentTitle(), QStringLiteral("Two"));
        QCOMPARE(m_log->count(QRegularExpression("^RX")), 2);
        // One frame in three pieces, apart in time: kept until whole.
        const QByteArray bytes = frame(report("https://three.example", "Three"));
        QVERIFY(host->send(bytes.left(2)));
        QTest::qWait(50);
        QVERIFY(host->send(bytes.mid(2, 10)));
        QTest::qWait(50);
        QCOMPARE(m_server->currentTitle(), QStringLiteral("Two"));
        QVERIFY(host->send(bytes.mid(12)));
        QTRY_COMPARE(m_server->currentTitle(), QStringLiteral("Three"));
        QVERIFY(!m_log->has("Cannot receive payload"));
    }

    void badLengthClosesTheConnection_data()
    {
        QTest::addColumn<qint32>("length");
        QTest::newRow("negative") << qint32(-1);
        QTest::newRow("most negative") << qint32(INT32_MIN);
        QTest::newRow("one over the host's limit") << qint32(BridgeProtocol::kMaxPayload + 1);
        QTest::newRow("huge") << qint32(INT32_MAX);
    }
    void badLengthClosesTheConnection()
    {
        QFETCH(qint32, length);
        auto host = connectHost();
        QVERIFY(host);
        QVERIFY(host->send(lengthBytes(length) + "{\"id\":\"currentUrl\"}"));
        QVERIFY(host->waitForEof(2000));
        QCOMPARE(m_log->count(QRegularExpression(QStringLiteral("^Invalid frame length %1 ").arg(length)), QtCriticalMsg), 1);
        QTRY_VERIFY(!m_server->connected());
        // A limit-sized frame is still fine.
        auto next = connectHost();
        QVERIFY(next);
        QString title(BridgeProtocol::kMaxPayload, QLatin1Char('t'));
        QByteArray big = report("https://big.example", "");
        title.chop(big.size());
        big = report("https://big.example", title);
        QCOMPARE(big.size(), BridgeProtocol::kMaxPayload);
        QVERIFY(next->sendFrame(big));
        QTRY_COMPARE(m_server->currentTitle(), title);
    }

    void peerStopsMidFrame_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("line");
        QTest::newRow("in the length") << 2 << "Cannot read data length";
        QTest::newRow("in the payload") << 10 << "Cannot receive payload";
    }
    void peerStopsMidFrame()
    {
        QFETCH(int, bytes);
        QFETCH(QString, line);
        auto host = connectHost();
        QVERIFY(host && host->send(frame(report("https://cut.example", "Cut")).left(bytes)));
        host->close(); // the server reads what is left when it sees the close
        QTRY_VERIFY(m_log->has("Disconnected from Addon"));
        QCOMPARE(m_log->count(QRegularExpression("^" + line + "$"), QtCriticalMsg), 1);
        QVERIFY(m_server->currentTitle().isEmpty());
    }

    void garbageFromManyPeers()
    {
        QRandomGenerator rng(1717);
        for (int round = 0; round < 40; ++round) {
            RawClient c;
            QVERIFY(c.connectTo(m_path.constData()));
            QByteArray bytes;
            const int pieces = rng.bounded(1, 6);
            for (int p = 0; p < pieces; ++p) {
                switch (rng.bounded(4)) {
                case 0: { // random bytes, random length field included
                    QByteArray junk(rng.bounded(1, 300), Qt::Uninitialized);
                    for (char &ch : junk)
                        ch = char(rng.bounded(256));
                    bytes += junk;
                    break;
                }
                case 1: { // a well-framed payload of random bytes
                    QByteArray junk(rng.bounded(0, 200), Qt::Uninitialized);
                    for (char &ch : junk)
                        ch = char(rng.bounded(256));
                    bytes += frame(junk);
                    break;
                }
                case 2: bytes += frame(report("https://fuzz.example/" + QString::number(round), "Fuzz")); break;
                default: bytes += lengthBytes(qint32(rng.generate())); break;
                }
            }
            c.send(bytes);
            if (rng.bounded(2))
                QTest::qWait(rng.bounded(5));
            c.close();
        }
        QTRY_VERIFY(!m_server->connected());
        // Still serving afterwards.
        auto host = connectHost();
        QVERIFY(host && host->sendFrame(report("https://after.example", "After")));
        QTRY_COMPARE(m_server->currentTitle(), QStringLiteral("After"));
    }

    void addressesAndTitlesStayOutOfTheInfoLog()
    {
        const QString secretUrl = "private-site.example";
        const QString secretTitle = "Private Title 123";
        auto host = connectHost();
        QVERIFY(host);
        QVERIFY(host->sendFrame(report("https://" + secretUrl + "/p", secretTitle)));
        QVERIFY(host->sendFrame(frameJson({{"id", "currentUrl"}, {"url", "https://" + secretUrl}})));
        QVERIFY(host->sendFrame(frameJson({{"id", "currentUrl"}, {"title", secretTitle}})));
        QVERIFY(host->sendFrame(frameJson({{"id", 7}, {"url", secretUrl}, {"title", secretTitle}})));
        QVERIFY(host->sendFrame(frameJson({{"id", "other"}, {"url", secretUrl}, {"title", secretTitle}})));
        QTRY_VERIFY(m_log->has("Unknown ID other"));
        QVERIFY(m_server->blockWebAddress("https://" + secretUrl, 0, QString()));
        const QJsonObject cmd = readCommand(*host);
        QVERIFY(host->sendFrame(frameJson({{"id", "closeTab"}, {"uuid", cmd.value("uuid")}})));
        QTRY_VERIFY(m_log->has("Received reply"));
        const QRegularExpression secret(QRegularExpression::escape(secretUrl) + "|" + QRegularExpression::escape(secretTitle));
        QCOMPARE(m_log->count(secret, QtInfoMsg), 0);
        QVERIFY(m_log->count(secret, QtDebugMsg) > 0); // still there for debugging
    }

    void distractionSettings()
    {
        ScopedSteadyClock steady;
        QVERIFY(!m_server->enforceDistractionBlocking(true, false));
        QVERIFY(m_log->has("enforceDistractionBlocking Shorts: true Reels: false"));
        auto first = connectHost();
        auto second = connectHost();
        QVERIFY(first && second);
        QSignalSpy timeouts(m_server.get(), &ControllerAddonServer::blockWebAddressTimeout);
        QVERIFY(m_server->enforceDistractionBlocking(false, true));
        for (RawClient *c : {first.get(), second.get()}) {
            const QJsonObject sent = readCommand(*c);
            QCOMPARE(sent.value("cmd").toInt(), 115);
            QCOMPARE(sent.value("settings").toObject(), (QJsonObject{{"zm_forced_shorts", false}, {"zm_forced_reels", true}}));
            QCOMPARE(sent.value("uuid").toString().size(), 38);
        }
        QCOMPARE(m_log->count(QRegularExpression("^Sending Settings Update: \\{")), 2);
        steady->advance(1100);
        QCOMPARE(timeouts.count(), 0); // no answer expected
    }

    void oversizeCommandIsNotSent()
    {
        auto host = connectHost();
        QVERIFY(host);
        QSignalSpy timeouts(m_server.get(), &ControllerAddonServer::blockWebAddressTimeout);
        QVERIFY(!m_server->blockWebAddress("https://long.example/" + QString(BridgeProtocol::kMaxPayload, 'x'), 0, QString()));
        QVERIFY(m_log->count(QRegularExpression("over the host's limit, not sent$"), QtWarningMsg) == 1);
        QVERIFY(!host->readFrame(200));
        QVERIFY(m_server->connected());
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    // The plain UNIX event dispatcher honours ExcludeSocketNotifiers, which
    // lets a test make a timer run before a readable socket on purpose.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    TestAddonLink test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_addonlink.moc"
