#include "support/PulseNullSink.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

PulseNullSink::PulseNullSink() = default;

PulseNullSink::~PulseNullSink()
{
    stop();
}

QString PulseNullSink::serverAddress() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

bool PulseNullSink::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the sound server");
        return false;
    }
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    m_server = std::make_unique<QProcess>();
    m_server->setProcessEnvironment(env);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                     QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=info"),
                     QStringLiteral("--load=module-null-sink sink_name=") + sinkName(),
                     QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                         + m_dir.filePath(QStringLiteral("native"))});
    if (!m_server->waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_server->errorString();
        m_server.reset();
        return false;
    }
    // Ready once the daemon says so; it logs the line after loading the modules.
    QByteArray log;
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (!m_server->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            if (m_server->state() == QProcess::NotRunning)
                break;
            continue;
        }
        log += m_server->readAll();
        if (log.contains("Daemon startup complete.")) {
            // Its further output is not read: let it go.
            m_server->closeReadChannel(QProcess::StandardOutput);
            return true;
        }
    }
    m_error = QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(log.right(2000));
    stop();
    return false;
}

void PulseNullSink::stop()
{
    if (!m_server)
        return;
    if (m_server->state() != QProcess::NotRunning) {
        m_server->terminate();
        if (!m_server->waitForFinished(3000)) {
            m_server->kill();
            m_server->waitForFinished(3000);
        }
    }
    m_server.reset();
}

void PulseNullSink::exportToEnvironment() const
{
    qputenv("PULSE_SERVER", serverAddress().toLocal8Bit());
}
