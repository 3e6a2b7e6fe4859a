#pragma once

// Stand-in for the settings controller of store/controller until it lands:
// only the members the main controller and the screens use, with their
// defaults. The stored settings string is kept, not interpreted.
#include <QObject>
#include <QString>

class ControllerSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool startMinimized READ startMinimized WRITE setStartMinimized NOTIFY startMinimizedChanged)
    Q_PROPERTY(int nextDayOffsetHours READ nextDayOffsetHours WRITE setNextDayOffsetHours NOTIFY nextDayOffsetHoursChanged)
    Q_PROPERTY(bool protectSettings READ protectSettings WRITE setProtectSettings NOTIFY protectSettingsChanged)
    Q_PROPERTY(bool backupSettingsDaily READ backupSettingsDaily WRITE setBackupSettingsDaily NOTIFY backupSettingsDailyChanged)
    Q_PROPERTY(bool internalClock READ internalClock CONSTANT)
    Q_PROPERTY(QString parseServerUsername READ parseServerUsername CONSTANT)
    Q_PROPERTY(bool parseServerLockedMode READ parseServerLockedMode WRITE setParseServerLockedMode NOTIFY parseServerLockedModeChanged)
    Q_PROPERTY(bool recoverMasterPassword READ recoverMasterPassword WRITE setRecoverMasterPassword NOTIFY recoverMasterPasswordChanged)

public:
    explicit ControllerSettings(QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerSettings"));
    }

    void load(const QString &settings, bool /*fromImport*/) { m_settingsString = settings; }
    QString settingsString() const { return m_settingsString; }

    bool startMinimized() const { return m_startMinimized; }
    void setStartMinimized(bool on) { if (on != m_startMinimized) { m_startMinimized = on; emit startMinimizedChanged(); } }
    int nextDayOffsetHours() const { return m_nextDayOffsetHours; }
    void setNextDayOffsetHours(int hours) { if (hours != m_nextDayOffsetHours) { m_nextDayOffsetHours = hours; emit nextDayOffsetHoursChanged(); } }
    bool protectSettings() const { return m_protectSettings; }
    void setProtectSettings(bool on) { if (on != m_protectSettings) { m_protectSettings = on; emit protectSettingsChanged(); } }
    bool backupSettingsDaily() const { return m_backupSettingsDaily; }
    void setBackupSettingsDaily(bool on) { if (on != m_backupSettingsDaily) { m_backupSettingsDaily = on; emit backupSettingsDailyChanged(); } }
    bool internalClock() const { return false; }
    bool protectUninstall() const { return false; }

    QString parseServerUsername() const { return QString(); }
    QString parseServerPassword() const { return QString(); }
    QString parseServerUserObjectId() const { return m_userObjectId; }
    QString parseServerDeviceObjectId() const { return m_deviceObjectId; }
    int parseServerWorkingDaysOfWeek() const { return m_workingDays; }
    int parseServerWorkingStartTime() const { return m_workingStart; }
    int parseServerWorkingEndTime() const { return m_workingEnd; }
    bool parseServerLockedMode() const { return m_lockedMode; }
    void setParseServerUserObjectId(const QString &id) { m_userObjectId = id; }
    void setParseServerDeviceObjectId(const QString &id) { m_deviceObjectId = id; }
    void setParseServerWorkingDaysOfWeek(int days) { m_workingDays = days; }
    void setParseServerWorkingStartTime(int time) { m_workingStart = time; }
    void setParseServerWorkingEndTime(int time) { m_workingEnd = time; }
    void setParseServerLockedMode(bool on) { if (on != m_lockedMode) { m_lockedMode = on; emit parseServerLockedModeChanged(); } }

    bool recoverMasterPassword() const { return m_recoverMasterPassword; }
    void setRecoverMasterPassword(bool on) { if (on != m_recoverMasterPassword) { m_recoverMasterPassword = on; emit recoverMasterPasswordChanged(on); } }

    // No updater yet: nothing is ever installed.
    bool installUpdate(QString &error) { error = QStringLiteral("No update available"); return false; }

    static void registerQml() {}

signals:
    void startMinimizedChanged();
    void nextDayOffsetHoursChanged();
    void protectSettingsChanged();
    void backupSettingsDailyChanged();
    void error(const QString &message);
    void screenTimeAlertEnabledChanged();
    void screenTimeAlertWeekdayHoursChanged();
    void screenTimeAlertWeekendHoursChanged();
    void startUpdate();
    void protectProcessChanged();
    void forceBrowserActivationChanged();
    void alwaysProtectStartupChanged();
    void protectSuspendingChanged();
    void protectTerminalCommandsChanged(bool on);
    void startWithSystemPolicyChanged();
    void protectUninstallChanged();
    void anonDataEnabledChanged(int value);
    void parseServerLockedModeChanged();
    void recoverMasterPasswordChanged(bool on);

private:
    QString m_settingsString;
    bool m_startMinimized = false;
    int m_nextDayOffsetHours = 4;
    bool m_protectSettings = false;
    bool m_backupSettingsDaily = false;
    QString m_userObjectId;
    QString m_deviceObjectId;
    int m_workingDays = 0;
    int m_workingStart = 0;
    int m_workingEnd = 0;
    bool m_lockedMode = false;
    bool m_recoverMasterPassword = false;
};
