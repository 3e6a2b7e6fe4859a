#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Starts a program with administrator rights and does not wait for it to end.
// The platform's administrator-command runner can take this place through
// ControllerSettings::setAdminLauncher.
class AdminLauncher
{
public:
    virtual ~AdminLauncher() = default;
    // True once the program runs as the administrator (or ended with exit
    // code 0); false with a reason when authentication was refused or the
    // program could not be started. Output and errors go to logPath.
    virtual bool startDetached(const QString &program, const QStringList &arguments, const QString &logPath,
                               QString *error) = 0;
};

// Through pkexec, found on PATH. No shell: the program and its arguments go
// to pkexec as they are.
class PkexecLauncher : public AdminLauncher
{
public:
    // The answer to the authentication prompt is awaited at most this long.
    static constexpr int kAuthenticationTimeoutMs = 5 * 60 * 1000;

    explicit PkexecLauncher(int timeoutMs = kAuthenticationTimeoutMs)
        : m_timeoutMs(timeoutMs)
    {
    }
    bool startDetached(const QString &program, const QStringList &arguments, const QString &logPath,
                       QString *error) override;

private:
    int m_timeoutMs;
};
