#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Uninstall protection (the installation folder made immutable through the
// desktop's administrator prompt) and the small child-process runners other
// parts use. The main controller owns one and forwards its members of the
// same names. GUI thread only.
class AdminCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int runCommandTimeoutMs = 30000;
    static constexpr int runProcessTimeoutMs = 5000;

    explicit AdminCommands(QObject *parent = nullptr);

    // The settings controller's protectUninstall (default false).
    void setProtectUninstallSetting(std::function<bool()> setting);
    // The installation folder (default: the executable's folder) and the
    // command line (default: the process's arguments).
    void setInstallationFolder(const QString &folder) { m_installationFolder = folder; }
    QString installationFolder() const;
    void setArguments(const QStringList &arguments) { m_arguments = arguments; m_argumentsSet = true; }

    Q_INVOKABLE bool setUninstallProtectionState(bool enable);
    bool protectUninstall();
    bool unprotectUninstall();
    bool isAppImmutableLinux(const QString &path);
    bool isDevelopmentRun() const;
    bool runCommand(const QString &program, const QStringList &arguments);

    // Runs a shell command with administrator rights (the updater's step).
    static bool runCommandAsRoot(const QString &command);
    // Runs a program to its end (at most runProcessTimeoutMs) and returns
    // its output, or "runProcess error: " with its error output first.
    static QString runProcess(const QString &program, const QStringList &arguments);
    // The login name of the real user id, else $USER.
    static QString getCurrentUsername();

public slots:
    void onProtectUninstallChanged();

private:
    bool changeImmutable(bool immutable);

    std::function<bool()> m_protectUninstall;
    QString m_installationFolder;
    QStringList m_arguments;
    bool m_argumentsSet = false;
};
