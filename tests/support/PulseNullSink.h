#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private sound server for tests that play sounds: PulseAudio with one
// null sink, reached through a socket of its own in a temporary folder, so
// players really play their clips to the end and nothing is heard. It ends
// with the object.
class PulseNullSink
{
public:
    PulseNullSink();
    ~PulseNullSink();
    PulseNullSink(const PulseNullSink &) = delete;
    PulseNullSink &operator=(const PulseNullSink &) = delete;

    // Starts the server and waits for its start-up to complete; false with
    // errorString() on failure.
    bool start();
    void stop();

    // "unix:<socket>", for PULSE_SERVER.
    QString serverAddress() const;
    // Points this process (and its children) at the server.
    void exportToEnvironment() const;
    QString errorString() const { return m_error; }

    // The sink's name.
    static QString sinkName() { return QStringLiteral("zelmora_test_sink"); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_error;
};
