#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Small operating-system services of the main controller: the signed
// uninstall-feedback address, the switch that turns file logging off for
// good, the local user's names, the master-password recovery flag, and the
// start-up hooks that have nothing to do on this platform. The main
// controller owns one and forwards its members of the same names.
class SystemServices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loggingActive READ loggingActive NOTIFY loggingActiveChanged)

public:
    explicit SystemServices(QObject *parent = nullptr);

    // The settings folder (uninstall.ini and the recovery flag live there).
    void setSettingsFolder(const QString &folder) { m_settingsFolder = folder; }
    QString settingsFolder() const;
    // The cloud account's login name; unset while there is no cloud client.
    void setCloudUsername(std::function<QString()> username) { m_cloudUsername = std::move(username); }
    // Records a user event (name, data); logs it while unset.
    void setEventRecorder(std::function<void(const QString &, const QString &)> recorder)
    {
        m_recordEvent = std::move(recorder);
    }
    // Opens an address with the desktop's default handler unless replaced.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    bool loggingActive() const;
    Q_INVOKABLE void disableLogging();
    Q_INVOKABLE QString localUsername() const;
    Q_INVOKABLE QString localUserPrincipalName() const;
    Q_INVOKABLE void disableRecoverMasterPassword();
    Q_INVOKABLE bool setAutostart(bool enable, bool minimized, bool allUsers);
    Q_INVOKABLE void removeStartup();

    // The HMAC-SHA256 of "<email>:uninstall", in lower-case hex.
    static QString uninstallSignature(const QString &email, const QByteArray &key);
    static QUrl uninstallUrl(const QString &email);
    // "." + the log file's name up to its first dot + ".nolog", beside it.
    static QString logMarkerPath(const QString &logPath);
    // Where the recovery flag lives, and whether it holds 1 (start-up).
    static QString recoveryFlagPath(const QString &settingsFolder);
    static bool readRecoverMasterPassword(const QString &settingsFolder);

signals:
    void loggingActiveChanged();

public slots:
    void writeUninstallUrl();
    void openUninstallUrl();
    void enableStartMinimized();
    void runLaunchAgent();

private:
    QString uninstallIniPath() const;

    QString m_settingsFolder;
    std::function<QString()> m_cloudUsername;
    std::function<void(const QString &, const QString &)> m_recordEvent;
    std::function<bool(const QUrl &)> m_openUrl;
};
