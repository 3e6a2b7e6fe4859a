// The SNTP client against a scripted server on 127.0.0.1.
#include "platform/clock/NtpStandIn.h"
#include "platform/clock/NtpClient.h"
#include "support/TestClock.h"
#include "support/TestSteadyClock.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

// One namespace per test file: several are built as one compile.
namespace tst_ntpclient {

namespace {
const QDateTime kT1 = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0, 250), Qt::UTC);

QByteArray packetWith(qint64 t1, qint64 t2, qint64 t3)
{
    QByteArray p(48, '\0');
    p[0] = char(0x24);
    p[1] = char(2);
    NtpStandIn::put(p, 24, t1);
    NtpStandIn::put(p, 32, t2);
    NtpStandIn::put(p, 40, t3);
    return p;
}
} // namespace

class TestNtpClient : public QObject
{
    Q_OBJECT

    std::shared_ptr<TestClock> m_clock;
    std::shared_ptr<TestSteadyClock> m_steady; // holds the stand-in's late answers

    // A fitting answer to the latest request, sent after whatever the test
    // sent before it: once it is received, everything before was read.
    // Its local clock offset is 4996 ms.
    static void sendLastWord(NtpStandIn &server)
    {
        const qint64 t1 = kT1.toMSecsSinceEpoch();
        const NtpStandIn::Request &last = server.requests.last();
        server.sendTo(NtpStandIn::answer(last.bytes, t1 + 5000, t1 + 5002), last.from, last.port);
    }

private slots:
    void init()
    {
        m_clock = TestClock::install(kT1, 3600);
        m_steady = TestSteadyClock::install();
    }
    void cleanup()
    {
        TestSteadyClock::uninstall();
        TestClock::uninstall();
    }

    void requestBytes()
    {
        m_clock->setSystemUtc(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 500), Qt::UTC));
        NtpStandIn server;
        NtpClient client;
        QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
        QTRY_COMPARE(server.requests.size(), 1);
        const QByteArray r = server.requests.first().bytes;
        QCOMPARE(r.size(), 48);
        QCOMPARE(quint8(r.at(0)), quint8(0x23));
        QCOMPARE(r.mid(1, 39), QByteArray(39, '\0'));
        QCOMPARE(qFromBigEndian<quint32>(r.constData() + 40), 2208988800u);
        QCOMPARE(qFromBigEndian<quint32>(r.constData() + 44), 2147483648u);
    }

    void replyArithmetic_data()
    {
        QTest::addColumn<qint64>("t1");
        QTest::addColumn<qint64>("t2");
        QTest::addColumn<qint64>("t3");
        QTest::addColumn<qint64>("t4");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("worked example") << qint64(1000) << qint64(3000) << qint64(3002) << qint64(1010) << qint64(1996)
                                        << qint64(8);
        QTest::newRow("offset -3 truncates to -1") << qint64(10000) << qint64(9999) << qint64(10000) << qint64(10002)
                                                   << qint64(-1) << qint64(1);
    }
    void replyArithmetic()
    {
        QFETCH(qint64, t1);
        QFETCH(qint64, t2);
        QFETCH(qint64, t3);
        QFETCH(qint64, t4);
        QFETCH(qint64, offset);
        QFETCH(qint64, delay);
        const NtpReply reply(packetWith(t1, t2, t3), QDateTime::fromMSecsSinceEpoch(t4, Qt::UTC));
        QCOMPARE(reply.localClockOffset(), offset);
        QCOMPARE(reply.roundTripDelay(), delay);
        QCOMPARE(reply.originTime().toMSecsSinceEpoch(), t1);
        QCOMPARE(reply.leapIndicator(), 0);
        QCOMPARE(reply.versionNumber(), 4);
        QCOMPARE(reply.mode(), 4);
        QCOMPARE(reply.stratum(), 2);
        QVERIFY(!reply.isNull());
    }

    void fieldsAndNullReply()
    {
        QByteArray p = packetWith(0, 0, 0);
        p[0] = char(0xE3); // leap 3, version 4, mode 3
        p[2] = char(4);
        p[3] = char(-3);
        const NtpReply reply(p, QDateTime::currentDateTime());
        QCOMPARE(reply.leapIndicator(), 3);
        QCOMPARE(reply.mode(), 3);
        QCOMPARE(reply.pollInterval(), 16.0);
        QCOMPARE(reply.precision(), 0.125);
        const NtpReply copy = reply;
        QCOMPARE(copy.packet(), reply.packet());
        QVERIFY(NtpReply().isNull());
        QCOMPARE(NtpReply().packet(), QByteArray(68, '\0'));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("normal") << "normal" << true;
        QTest::newRow("late but still the latest request") << "late" << true;
        QTest::newRow("48 bytes: no key or digest") << "header only" << true;
        QTest::newRow("100 bytes: first 68 read") << "long" << true;
        QTest::newRow("47 bytes") << "short" << false;
        QTest::newRow("wrong originate time") << "originate" << false;
        QTest::newRow("kiss-o'-death") << "kod" << false;
        QTest::newRow("wrong mode") << "mode" << false;
        QTest::newRow("zero transmit time") << "zero transmit" << false;
        QTest::newRow("another port") << "port" << false;
    }
    void answers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const qint64 t1 = kT1.toMSecsSinceEpoch();
        NtpStandIn server;
        NtpStandIn stranger;
        server.responder = [&](const QByteArray &request) -> QByteArray {
            QByteArray a = NtpStandIn::answer(request, t1 + 2000, t1 + 2002);
            if (kind == QLatin1String("long"))
                a += QByteArray(20, '\x11') + QByteArray(32, '\x22');
            else if (kind != QLatin1String("header only"))
                a += QByteArray(20, '\x11');
            if (kind == QLatin1String("short"))
                return a.left(47);
            if (kind == QLatin1String("originate"))
                NtpStandIn::put(a, 24, t1 - 5000);
            if (kind == QLatin1String("kod")) {
                a[1] = 0;
                a.replace(12, 4, "RATE");
            }
            if (kind == QLatin1String("mode"))
                a[0] = char(0x25);
            if (kind == QLatin1String("zero transmit"))
                a.replace(40, 8, QByteArray(8, '\0'));
            if (kind == QLatin1String("port")) {
                stranger.sendTo(a, server.requests.last().from, server.requests.last().port);
                return {};
            }
            return a;
        };
        if (kind == QLatin1String("late"))
            server.delayMs = 400;
        if (kind == QLatin1String("kod"))
            QTest::ignoreMessage(QtWarningMsg, "NTP reply ignored: kiss-o'-death \"RATE\"");
        if (kind == QLatin1String("mode"))
            QTest::ignoreMessage(QtWarningMsg, "NTP reply ignored: mode 5");
        if (kind == QLatin1String("zero transmit"))
            QTest::ignoreMessage(QtWarningMsg, "NTP reply ignored: no transmit time");

        NtpClient client;
        QSignalSpy spy(&client, &NtpClient::replyReceived);
        QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
        m_clock->setSystemUtc(kT1.addMSecs(10));
        QTRY_COMPARE(server.requests.size(), 1);
        if (kind == QLatin1String("late")) {
            m_steady->advance(server.delayMs - 1);
            QCOMPARE(spy.size(), 0);
            m_steady->advance(1);
        }
        if (accepted) {
            QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 2000);
            const NtpReply reply = spy.first().at(2).value<NtpReply>();
            QCOMPARE(spy.first().at(1).value<quint16>(), server.port());
            QCOMPARE(reply.localClockOffset(), qint64(1996));
            QCOMPARE(reply.roundTripDelay(), qint64(8));
            const QByteArray packet = reply.packet();
            QCOMPARE(packet.size(), 68);
            if (kind == QLatin1String("header only"))
                QCOMPARE(packet.mid(48), QByteArray(20, '\0'));
            else
                QCOMPARE(packet.mid(48), QByteArray(20, '\x11'));
        } else {
            sendLastWord(server);
            QTRY_COMPARE(spy.size(), 1);
            QCOMPARE(spy.first().at(2).value<NtpReply>().localClockOffset(), qint64(4996));
        }
    }

    void answerToAnOlderRequestIsDropped()
    {
        const qint64 t1 = kT1.toMSecsSinceEpoch();
        NtpStandIn server;
        server.delayMs = 300;
        server.responder = [&](const QByteArray &request) { return NtpStandIn::answer(request, t1 + 2000, t1 + 2002); };
        NtpClient client;
        QSignalSpy spy(&client, &NtpClient::replyReceived);
        QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
        QTRY_COMPARE(server.requests.size(), 1);
        m_clock->setSystemUtc(kT1.addSecs(15));
        server.responder = nullptr;
        QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
        QTRY_COMPARE(server.requests.size(), 2);
        m_steady->advance(server.delayMs); // the first answer arrives now
        sendLastWord(server);
        QTRY_COMPARE(spy.size(), 1);
        const NtpReply reply = spy.first().at(2).value<NtpReply>();
        QVERIFY(qAbs(reply.originTime().msecsTo(kT1.addSecs(15))) <= 1); // the answer to the second request
    }

    void unboundClientRefusesToSend()
    {
        QUdpSocket taken;
        QVERIFY(taken.bind(QHostAddress::LocalHost, 0));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Cannot init NTP client ")));
        NtpClient client(QHostAddress::LocalHost, taken.localPort());
        QTest::ignoreMessage(QtCriticalMsg, "NTP socket not bind");
        QVERIFY(!client.sendRequest(QHostAddress::LocalHost, 123));
    }
};

} // namespace tst_ntpclient

QTEST_GUILESS_MAIN(tst_ntpclient::TestNtpClient)
#include "tst_ntpclient.moc"
