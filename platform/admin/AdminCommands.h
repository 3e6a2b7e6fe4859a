#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Uninstall protection (the installation folder made immutable through the
// desktop's administrator prompt) and the small child-process runners other
// parts use. The main controller owns one and forwards its members of the
// same names. GUI thread only. Whatever runs through pkexec runs in the
// background: the event loop (and every tick) goes on while the prompt is
// open, and the result is reported when the command has ended.
class AdminCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int runCommandTimeoutMs = 30000;
    static constexpr int runProcessTimeoutMs = 5000;
    // Called with whether it succeeded.
    using Done = std::function<void(bool ok)>;

    explicit AdminCommands(QObject *parent = nullptr);

    // The settings controller's protectUninstall (default false).
    void setProtectUninstallSetting(std::function<bool()> setting);
    // The installation folder (default: the executable's folder) and the
    // command line (default: the process's arguments).
    void setInstallationFolder(const QString &folder) { m_installationFolder = folder; }
    QString installationFolder() const;
    void setArguments(const QStringList &arguments) { m_arguments = arguments; m_argumentsSet = true; }

    // The screens' switch; the result follows as uninstallProtectionStateDone.
    Q_INVOKABLE void setUninstallProtectionState(bool enable);
    void setUninstallProtectionState(bool enable, Done done);
    // Changes run one after the other, each looking at the folder as the
    // previous one left it.
    void protectUninstall(Done done = {});
    void unprotectUninstall(Done done = {});
    bool isAppImmutableLinux(const QString &path);
    bool isDevelopmentRun() const;
    bool runCommand(const QString &program, const QStringList &arguments);

    // Runs a shell command with administrator rights (the updater's step);
    // done runs unless context is gone by then.
    static void runCommandAsRoot(const QString &command, QObject *context, Done done);
    // Runs a program to its end (at most runProcessTimeoutMs) and returns
    // its output, or "runProcess error: " with its error output first.
    static QString runProcess(const QString &program, const QStringList &arguments);
    // The login name of the real user id, else $USER.
    static QString getCurrentUsername();

public slots:
    void onProtectUninstallChanged();

signals:
    void uninstallProtectionStateDone(bool enable, bool ok);

private:
    struct Change
    {
        bool immutable;
        Done done;
    };
    void changeUninstallProtection(bool immutable, Done done);
    void startNextChange();
    void finishChange(bool ok);

    std::function<bool()> m_protectUninstall;
    QString m_installationFolder;
    QStringList m_arguments;
    bool m_argumentsSet = false;
    QList<Change> m_changes; // the first one is running
};
