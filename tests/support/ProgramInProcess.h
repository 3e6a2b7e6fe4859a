#pragma once

#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;
class TestDataDir;
class WindowControllerMain;

// The program's start as main() makes it, inside the test process: the main
// controller, the screens' engine with main.qml, the root window handed over
// and the ready signal queued. A test sets the controller up between the two
// steps; the screens go first at the end, then the controller, as at the
// program's end.
class ProgramInProcess
{
public:
    // Once per test process, before the first start: a temporary folder and a
    // session bus address of the test's own (no bus there: the secret service
    // answers at once that it is absent), the program's name and its QML types,
    // and the cloud client's time-outs stretched by the build's test time scale.
    static bool prepareProcess(const TestDataDir &data);

    // The main controller, its service stop a no-op.
    ProgramInProcess();
    ~ProgramInProcess();
    ProgramInProcess(const ProgramInProcess &) = delete;
    ProgramInProcess &operator=(const ProgramInProcess &) = delete;

    // Loads main.qml and hands its root window over; with `ready` the ready
    // signal is queued as main() queues it. Null when there is no window.
    QQuickWindow *showRootWindow(bool ready = true);

    WindowControllerMain *main() const { return m_main.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QQuickWindow *window() const { return m_window; }

    // The secret service's answer is in before its reader goes (a test check).
    void waitForSecrets() const;

private:
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
