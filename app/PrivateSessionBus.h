#pragma once

#include <QString>

#include <sys/types.h>

// A session bus of the program's own, for a desktop that has none (a bare X
// server, say). Without it the bus library would autolaunch one on first use,
// and the secret service would be started on that, both outliving the
// program. Started by the primary before anything uses a bus, so that
// everything in the process uses it; ended with the process (the daemon also
// goes when the program dies, and the services on it go with their bus).
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Starts the daemon and points DBUS_SESSION_BUS_ADDRESS at it; false
    // (and nothing changed) when it cannot be started.
    bool start();
    void stop();
    pid_t pid() const { return m_pid; }
    QString address() const { return m_address; }

private:
    pid_t m_pid = -1;
    QString m_address;
};
