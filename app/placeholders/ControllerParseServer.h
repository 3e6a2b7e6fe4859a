#pragma once

// Stand-in for the cloud client until it lands: the account state the main
// controller reads and the signals it wires. It never goes online.
#include <QObject>
#include <QString>

class ControllerParseServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int loggedIn READ loggedIn WRITE setLoggedIn NOTIFY loggedInChanged)
    Q_PROPERTY(bool showDialog READ showDialog WRITE setShowDialog NOTIFY showDialogChanged)
    Q_PROPERTY(bool lockedMode READ lockedMode WRITE setLockedMode NOTIFY lockedModeChanged)

public:
    enum LoggedInStatus { LoggedOut = -1, Guest = 0, LoggedIn = 1 };
    Q_ENUM(LoggedInStatus)
    enum RequestType { LogIn = 2, CreateDevice = 3, ReadDevice = 4, DeletePlan = 13 };
    Q_ENUM(RequestType)

    explicit ControllerParseServer(QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerParseServer"));
    }

    int loggedIn() const { return m_loggedIn; }
    void setLoggedIn(int state) { if (state != m_loggedIn) { m_loggedIn = state; emit loggedInChanged(state); } }
    bool showDialog() const { return m_showDialog; }
    void setShowDialog(bool on) { if (on != m_showDialog) { m_showDialog = on; emit showDialogChanged(); } }
    bool lockedMode() const { return m_lockedMode; }
    void setLockedMode(bool on) { if (on != m_lockedMode) { m_lockedMode = on; emit lockedModeChanged(on); } }

    QString userName() const { return m_userName; }
    QString userObjectId() const { return m_userObjectId; }
    QString deviceObjectId() const { return m_deviceObjectId; }
    void setUserObjectId(const QString &id) { if (id != m_userObjectId) { m_userObjectId = id; emit userObjectIdChanged(); } }
    void setDeviceObjectId(const QString &id) { if (id != m_deviceObjectId) { m_deviceObjectId = id; emit deviceObjectIdChanged(); } }
    int workingDaysOfWeek() const { return m_workingDays; }
    int workingStartTime() const { return m_workingStart; }
    int workingEndTime() const { return m_workingEnd; }
    void setWorkingDaysOfWeek(int v) { if (v != m_workingDays) { m_workingDays = v; emit workingDaysOfWeekChanged(v); } }
    void setWorkingStartTime(int v) { if (v != m_workingStart) { m_workingStart = v; emit workingStartTimeChanged(v); } }
    void setWorkingEndTime(int v) { if (v != m_workingEnd) { m_workingEnd = v; emit workingEndTimeChanged(v); } }
    bool isWorkingTime() const { return true; }

    bool setLoginInfo(const QString &user, const QString &password, const QString & /*reason*/)
    {
        if (user.isEmpty() || password.isEmpty())
            return false;
        m_userName = user;
        return true;
    }
    // Counts the requested logins; nothing is sent.
    void startLoginTimer() { ++m_loginStarts; }
    int loginStarts() const { return m_loginStarts; }
    void setUserIsActive(bool active) { m_userIsActive = active; }
    bool userIsActive() const { return m_userIsActive; }
    void setRefreshPlanInterval(int ms) { if (ms > 0) m_refreshPlanInterval = ms; }
    int refreshPlanInterval() const { return m_refreshPlanInterval; }

    QString serverAddress() const { return QString(); }
    QByteArray applicationId() const { return QByteArray(); }
    QByteArray restKey() const { return QByteArray(); }

signals:
    void loggedInChanged(int state);
    void showDialogChanged();
    void lockedModeChanged(bool on);
    void requestSuccess(ControllerParseServer::RequestType type);
    void deviceRenamed(const QString &oldName, const QString &newName);
    void planDataReady();
    void templateDataReady();
    void anonDataLoaded(bool shareData, bool loaded);
    void aiCoachReportLimitLoaded(int limit);
    void userObjectIdChanged();
    void deviceObjectIdChanged();
    void workingDaysOfWeekChanged(int days);
    void workingStartTimeChanged(int time);
    void workingEndTimeChanged(int time);
    void activityObjectCreated(const QString &appName, const QString &website, const QString &objectId);

private:
    int m_loggedIn = LoggedOut;
    bool m_showDialog = false;
    bool m_lockedMode = false;
    QString m_userName;
    QString m_userObjectId;
    QString m_deviceObjectId;
    int m_workingDays = 0;
    int m_workingStart = 0;
    int m_workingEnd = 0;
    int m_loginStarts = 0;
    bool m_userIsActive = false;
    int m_refreshPlanInterval = 60000;
};
