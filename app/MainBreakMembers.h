#pragma once

#include "engine/breaks/BreakProperties.h"

#include <QObject>
#include <QPointer>
#include <QString>

Q_MOC_INCLUDE("model/PlanProtectionHandler.h")

class BreakScreens;
class PlanProtectionHandler;

// The break members of the main controller: the break window of every
// engine reads them as windowControllerMain.planBreak..., and they forward
// to the break screens, which keep the state. The main controller derives
// from this; without break screens the getters give the defaults.
class MainBreakMembers : public QObject
{
    Q_OBJECT
    ZELMORA_BREAK_PROPERTIES(ZELMORA_BREAK_PROPERTY)

public:
    explicit MainBreakMembers(QObject *parent = nullptr);

    Q_INVOKABLE void pausePlanBreakRequest(const QString &note = QString());
    Q_INVOKABLE void skipPlanBreakRequest(const QString &note = QString());
    Q_INVOKABLE void stopPlanBreak();
    Q_INVOKABLE void setPauseDuration(qint64 minutes);

    ZELMORA_BREAK_PROPERTIES(ZELMORA_BREAK_ACCESSORS)

signals:
    ZELMORA_BREAK_PROPERTIES(ZELMORA_BREAK_SIGNAL)

protected:
    // Called once by the main controller with the break screens it created.
    void forwardBreakScreens(BreakScreens *screens);

private:
    QPointer<BreakScreens> m_breakScreensForwarded;
};
