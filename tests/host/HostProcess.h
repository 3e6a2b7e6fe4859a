#pragma once

// The real navbridge binary as a browser starts it: this test process plays
// the browser, writing and reading native-messaging frames on its pipes.

#include "bridge/BridgeTestKit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The add-on socket a host finds with this data home, in this process's
// runtime folder (made when missing, as the program makes it).
inline QByteArray hostSocketPath(const QString &dataHome)
{
    return QByteArray::fromStdString(BridgeProtocol::socketPathFor(
        BridgeProtocol::kAddonSocket, QFile::encodeName(dataHome + "/Zelmora").toStdString(), true));
}

class HostProcess
{
public:
    explicit HostProcess(const QString &dataHome) : m_dataHome(dataHome) {}
    ~HostProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill(); // our own child, by its handle
            m_process.waitForFinished(2000);
        }
    }

    QByteArray socketPath() const { return hostSocketPath(m_dataHome); }

    static QString binary() { return qEnvironmentVariable("ZELMORA_BIN_DIR") + "/navbridge"; }

    // user: the USER value; a null QByteArray leaves it unset.
    bool start(const QByteArray &user)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_dataHome);
        env.remove("USER");
        if (!user.isNull())
            env.insert("USER", QString::fromLocal8Bit(user));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(binary());
        m_process.setArguments({"chrome-extension://kbmjfapnhlcoeigdkpmajnfobhgcelid/"}); // browsers pass the origin
        m_process.start();
        m_clock.start();
        return m_process.waitForStarted(3000);
    }
    bool start() { return start(qgetenv("USER")); }

    void write(const QByteArray &bytes)
    {
        m_process.write(bytes);
        BridgeTestKit::pump();
    }
    void sendFrame(const QByteArray &payload) { write(BridgeTestKit::frame(payload)); }
    void closeStdin() { m_process.closeWriteChannel(); }

    // The next frame the host wrote to the browser, running events meanwhile.
    std::optional<QByteArray> readFrame(int timeoutMs = 3000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            m_out += m_process.readAllStandardOutput();
            if (m_out.size() >= 4) {
                qint32 len;
                std::memcpy(&len, m_out.constData(), 4);
                if (len >= 0 && m_out.size() >= 4 + len) {
                    const QByteArray payload = m_out.mid(4, len);
                    m_out.remove(0, 4 + len);
                    return payload;
                }
            }
            if (deadline.hasExpired())
                return std::nullopt;
            BridgeTestKit::pump(5);
            QThread::usleep(500);
        }
    }
    QByteArray pendingOutput()
    {
        m_out += m_process.readAllStandardOutput();
        return m_out;
    }

    bool waitForExit(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            BridgeTestKit::pump(5);
            m_process.waitForFinished(5);
        }
        return m_process.state() == QProcess::NotRunning;
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    bool exitedNormally() const { return m_process.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return m_process.exitCode(); }
    qint64 elapsed() const { return m_clock.elapsed(); }

    QStringList log() const { return BridgeTestKit::hostLogLines(m_dataHome); }
    bool logHas(const QString &start) const
    {
        for (const QString &l : log()) {
            if (l.startsWith(start))
                return true;
        }
        return false;
    }
    int logCount(const QRegularExpression &re) const
    {
        int n = 0;
        for (const QString &l : log())
            n += re.match(l).hasMatch() ? 1 : 0;
        return n;
    }
    bool waitForLog(const QString &start, int timeoutMs = 3000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (logHas(start))
                return true;
            BridgeTestKit::pump(5);
            QThread::msleep(5);
        }
        return logHas(start);
    }
    QString logText() const { return log().join('\n'); }

    QProcess &process() { return m_process; }

private:
    QString m_dataHome;
    QProcess m_process;
    QByteArray m_out;
    QElapsedTimer m_clock;
};
