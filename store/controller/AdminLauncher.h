#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Starts a program with administrator rights and does not wait for it to end.
// The platform's administrator-command runner can take this place through
// ControllerSettings::setAdminLauncher.
class AdminLauncher
{
public:
    // ok: the program runs as the administrator (or ended with exit code 0);
    // otherwise error says why (authentication refused, no answer, the
    // program could not be started).
    using Done = std::function<void(bool ok, const QString &error)>;

    virtual ~AdminLauncher() = default;
    // Returns at once: the event loop goes on while the authentication
    // prompt is open. done follows on context's thread once it was answered,
    // never before this returns, and not at all when context is gone by then.
    // Output and errors of the program go to logPath.
    virtual void startDetached(const QString &program, const QStringList &arguments, const QString &logPath,
                               QObject *context, Done done) = 0;
};

// Through pkexec, found on PATH. No shell: the program and its arguments go
// to pkexec as they are.
class PkexecLauncher : public AdminLauncher
{
public:
    // The answer to the authentication prompt is awaited at most this long,
    // on the steady clock (platform/base/SteadyClock.h).
    static constexpr int kAuthenticationTimeoutMs = 5 * 60 * 1000;
    // How often the started pkexec is looked at while the prompt is open.
    static constexpr int kPollIntervalMs = 25;

    void startDetached(const QString &program, const QStringList &arguments, const QString &logPath, QObject *context,
                       Done done) override;
};
