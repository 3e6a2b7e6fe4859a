#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class XvfbSession;

// One zelmora_testwindow process on a session's display.
class TestWindow
{
public:
    struct Options {
        QString title = QStringLiteral("Zelmora test window");
        QString windowClass = QStringLiteral("ZelmoraTest");
        QString instance = QStringLiteral("zelmoratest");
        bool setPid = true;
        bool ignoreClose = false;
        bool iconic = false;
        QString keysFile; // where received keys are appended
    };

    TestWindow() = default;
    ~TestWindow();
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;

    // The X clipboard's text as another client of the display reads it; the
    // event loop runs meanwhile, so that an owner in this process answers.
    // Empty when there is none.
    static QString clipboardText(const XvfbSession &session);

    // Starts the window and waits until it is mapped (at most 5 s).
    bool start(const XvfbSession &session, const Options &options);
    void stop();

    quint64 windowId() const { return m_windowId; }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }
    // Waits until the process has ended (the window was closed).
    bool waitForExit(int timeoutMs);
    // Keys received so far, one per line ("ctrl+w").
    QStringList receivedKeys() const;

    static QString programPath();

private:
    std::unique_ptr<QProcess> m_process;
    quint64 m_windowId = 0;
    QString m_keysFile;
};
