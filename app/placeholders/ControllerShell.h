#pragma once

// Stand-ins for the plan wizard and the onboarding until their own folders land. Each
// holds only the members the main controller wires and the screens read;
// none shows anything.
#include "app/ControllerUI.h"
#include "store/settings/SettingsManager.h"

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
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)

public:
    ControllerOnboarding(WindowControllerMain *, QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerOnboarding"));
        const QVariant stored = SettingsManager::instance()->load(SettingsManager::ONBOARDING_COMPLETED, QVariant());
        m_completed = stored.isValid() && !stored.isNull() && stored.toBool();
    }
    bool visible() const { return m_visible; }
    bool completed() const { return m_completed; }
    // The plan list's first start with no plans.
    void show() { setVisible(true); }
    // Until the wizard's questions arrive, the first start only ends it.
    Q_INVOKABLE void skip()
    {
        if (!m_completed) {
            m_completed = true;
            emit completedChanged(true);
        }
        SettingsManager::instance()->save(SettingsManager::ONBOARDING_COMPLETED, true);
        setVisible(false);
    }

    // "Quick Setup": the first-run wizard again, which until its questions
    // arrive only shows.
    Q_INVOKABLE void reset() { show(); }

signals:
    void visibleChanged(bool visible);
    void completedChanged(bool completed);

private:
    void setVisible(bool visible)
    {
        if (m_visible == visible)
            return;
        m_visible = visible;
        emit visibleChanged(visible);
    }

    bool m_visible = false;
    bool m_completed = false;
};
