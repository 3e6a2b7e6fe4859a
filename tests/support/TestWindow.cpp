#include "support/TestWindow.h"

#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

TestWindow::~TestWindow()
{
    stop();
}

QString TestWindow::programPath()
{
    return qEnvironmentVariable("ZELMORA_TEST_BIN_DIR") + QStringLiteral("/zelmora_testwindow");
}

QString TestWindow::clipboardText(const XvfbSession &session)
{
    QProcess reader;
    reader.setProcessEnvironment(session.environment());
    reader.start(programPath(), {QStringLiteral("--print-clipboard")});
    const QDeadlineTimer deadline(10000);
    while (reader.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        reader.waitForFinished(10);
    }
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished(1000);
        return {};
    }
    return reader.exitCode() == 0 ? QString::fromUtf8(reader.readAllStandardOutput()) : QString();
}

bool TestWindow::start(const XvfbSession &session, const Options &o)
{
    stop();
    QStringList args{QStringLiteral("--title"), o.title, QStringLiteral("--class"), o.windowClass,
                     QStringLiteral("--instance"), o.instance};
    if (!o.setPid)
        args << QStringLiteral("--no-pid");
    if (o.ignoreClose)
        args << QStringLiteral("--ignore-close");
    if (o.iconic)
        args << QStringLiteral("--iconic");
    if (!o.keysFile.isEmpty())
        args << QStringLiteral("--keys") << o.keysFile;
    m_keysFile = o.keysFile;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(session.environment());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(programPath(), args);
    if (!m_process->waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && !m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    if (!m_process->canReadLine())
        return false;
    m_windowId = m_process->readLine().trimmed().toULongLong();
    return m_windowId != 0;
}

void TestWindow::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    m_process.reset();
    m_windowId = 0;
}

bool TestWindow::waitForExit(int timeoutMs)
{
    if (!m_process)
        return true;
    if (m_process->state() == QProcess::NotRunning)
        return true;
    return m_process->waitForFinished(timeoutMs);
}

QStringList TestWindow::receivedKeys() const
{
    QFile f(m_keysFile);
    if (m_keysFile.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
