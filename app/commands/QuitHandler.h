#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcQuit)

class PlanList;

// What the quit needs of the rest of the program. The defaults are a program
// without tray, timers, coach, cloud client or activity sessions.
class QuitEnvironment
{
public:
    virtual ~QuitEnvironment() = default;
    virtual QString appDisplayName() const { return QStringLiteral("Zelmora"); }
    virtual bool isParvenel() const { return false; }
    virtual bool lockedMode() const { return false; }
    // The start time of the run, system clock.
    virtual QDateTime startTime() const = 0;
    virtual bool hasCoachUploader() const { return false; }
    virtual void saveAppEvent(const QString &type, const QString &detail) { Q_UNUSED(type) Q_UNUSED(detail) }
    virtual void uploadOnShutdown() {}
    virtual bool hasCloudClient() const { return false; }
    virtual void saveUpdatedAtMap() {}
    // Closes every record of the window table into the activity store.
    virtual void closeActivitySessions(const QString &reason) { Q_UNUSED(reason) }
    // The watcher tick, plan tick, mouse, clock-check, process-list and start-minimised timers.
    virtual void stopTimers() {}
    virtual void hideTrayIcon() {}
    // The settings controller writes its settings.
    virtual void saveSettings() {}
    virtual void clearTimerWindows() {}
    virtual void closeTopLevelWindows() {}
    // A refusal, shown to the user in a modal warning box.
    virtual void showRefusal(const QString &message);
};

// The one road out of the program: requestShutdownApp refuses while plans
// run, while loading or in the locked enterprise mode, and otherwise takes the
// program down in order; onAboutToQuit closes the records on any end of the
// event loop. The main controller owns one. GUI thread only.
class QuitHandler : public QObject
{
    Q_OBJECT

public:
    QuitHandler(PlanList *plans, QuitEnvironment *environment, QObject *parent = nullptr);

    // Stops the user's service without waiting for it; replaceable for tests.
    using ServiceStop = std::function<void()>;
    void setServiceStop(ServiceStop stop) { m_serviceStop = std::move(stop); }
    static void stopUserService();
    static QStringList serviceStopArguments();

    bool appStopRecorded() const { return m_appStopRecorded; }

public slots:
    void requestShutdownApp(const QString &reason = QString(), bool forced = false);
    void onAboutToQuit();

signals:
    // Emitted just before the event loop is told to quit.
    void shuttingDown();

private:
    PlanList *m_plans;
    QuitEnvironment *m_environment;
    ServiceStop m_serviceStop = &QuitHandler::stopUserService;
    bool m_appStopRecorded = false;
};
