#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// Wrong passwords of each plan's protection, from the command line and the
// screens alike: after each one the plan's password is not judged for a
// while, 1 s doubling up to 60 s, so that it cannot be guessed in a loop. A
// right password ends the run of wrong ones. Kept in the settings, so a
// restart does not end the wait. GUI thread only.
class PasswordAttempts : public QObject
{
    Q_OBJECT

public:
    // The stored text and where it goes; by default the settings file.
    using Load = std::function<QString()>;
    using Save = std::function<void(const QString &)>;

    explicit PasswordAttempts(QObject *parent = nullptr);
    PasswordAttempts(Load load, Save save, QObject *parent = nullptr);

    static constexpr int kFirstWaitSeconds = 1;
    static constexpr int kLongestWaitSeconds = 60;

    // Seconds until the plan's password is judged again; 0 when it is now.
    int secondsToWait(const QString &planUuid) const;
    // A wrong password for the plan: its wait grows. Returns the new wait.
    int refused(const QString &planUuid, const QString &planName);
    // The right password: the plan's run of wrong ones is over.
    void accepted(const QString &planUuid);

private:
    struct Run
    {
        int wrong = 0;
        QDateTime until;
    };
    void read() const;
    void write() const;

    Load m_load;
    Save m_save;
    mutable bool m_read = false;
    mutable QHash<QString, Run> m_runs;
};
