// Round trip of a tab command: the program side writes it, the real navbridge
// relays it to a stand-in browser (this process, on the host's pipes), whose
// answer travels back through navbridge until the program has handled it.

#include "bridge/BridgeProtocol.h"
#include "bridge/ControllerAddonServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> g_replied{false};

void watchReplies(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.startsWith(QLatin1String("Received reply")))
        g_replied = true;
}

struct Link
{
    QTemporaryDir data;
    std::unique_ptr<ControllerAddonServer> server;
    QProcess host;
    QByteArray out;

    bool open()
    {
        server = std::make_unique<ControllerAddonServer>();
        server->init();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        host.setProcessEnvironment(env);
        QString bin = qEnvironmentVariable("ZELMORA_BIN_DIR");
        if (bin.isEmpty())
            bin = QCoreApplication::applicationDirPath() + "/../bin";
        host.start(bin + "/navbridge", {});
        if (!host.waitForStarted(3000))
            return false;
        QElapsedTimer t;
        t.start();
        while (!server->connected() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return server->connected();
    }

    QByteArray readFrame()
    {
        for (;;) {
            if (out.size() >= 4) {
                qint32 len;
                std::memcpy(&len, out.constData(), 4);
                if (out.size() >= 4 + len) {
                    const QByteArray payload = out.mid(4, len);
                    out.remove(0, 4 + len);
                    return payload;
                }
            }
            host.waitForReadyRead(1000);
            out += host.readAllStandardOutput();
        }
    }

    // One tab command and its answer; the time in seconds.
    double roundTrip()
    {
        g_replied = false;
        const auto start = std::chrono::steady_clock::now();
        server->blockWebAddress(QStringLiteral("https://www.example.com/page/"), 0, QString());
        const QByteArray cmd = readFrame();
        const QString uuid = QJsonDocument::fromJson(cmd).object().value("uuid").toString();
        const QByteArray answer = QJsonDocument(QJsonObject{{"id", "closeTab"}, {"uuid", uuid}}).toJson(QJsonDocument::Compact);
        const qint32 len = qint32(answer.size());
        host.write(QByteArray(reinterpret_cast<const char *>(&len), 4) + answer);
        host.waitForBytesWritten(1000);
        while (!g_replied)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void report(benchmark::State &state, std::vector<double> &samples)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2] * 1e3;
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, size_t(double(samples.size()) * 0.99))] * 1e3;
}

void runRoundTrips(benchmark::State &state, int gapMs)
{
    Link link;
    if (!link.open()) {
        state.SkipWithError("navbridge did not connect");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        const double s = link.roundTrip();
        state.SetIterationTime(s);
        samples.push_back(s);
        if (gapMs > 0) { // lets both of the host's 10 ms after-frame pauses run out
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < gapMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    }
    report(state, samples);
    link.host.closeWriteChannel();
    link.host.waitForFinished(5000);
}

// Commands one after another: each waits out the host's pause after the previous frame.
void BM_TabCommandRoundTrip_BackToBack(benchmark::State &state) { runRoundTrips(state, 0); }
// Commands 15 ms apart: the relay's own latency.
void BM_TabCommandRoundTrip_Spaced(benchmark::State &state) { runRoundTrips(state, 15); }

} // namespace

BENCHMARK(BM_TabCommandRoundTrip_BackToBack)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_TabCommandRoundTrip_Spaced)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("USER", "zmbench-" + QByteArray::number(QCoreApplication::applicationPid()));
    qInstallMessageHandler(watchReplies);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
