#pragma once

// Stand-ins for the plan wizard and the onboarding until their own folders land. Each
// holds only the members the main controller wires and the screens read;
// none shows anything.
#include "app/ControllerUI.h"

#include <QObject>
#include <QString>

#include <memory>

class Plan;
class ScreensManager;
class ControllerSettings;
class WindowControllerMain;

class ControllerPlanWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isHidden READ isHidden NOTIFY isHiddenChanged)

public:
    explicit ControllerPlanWizard(QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerPlanWizard"));
    }
    bool isHidden() const { return true; }

signals:
    void isHiddenChanged();
    void currentPlanSaved(Plan *plan);
};

class ControllerOnboarding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool completed READ completed CONSTANT)

public:
    ControllerOnboarding(WindowControllerMain *, QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerOnboarding"));
    }
    bool visible() const { return false; }
    bool completed() const { return true; }

signals:
    void visibleChanged(bool visible);
};
