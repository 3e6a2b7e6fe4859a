#pragma once

#include <QString>

class Plan;

// What the onboarding asks of the plan list. The defaults are an empty list
// that takes nothing, as before the main controller is wired.
class WizardHost
{
public:
    virtual ~WizardHost() = default;
    // The plan joins the list (or a listed plan's change is stored).
    virtual void commitPlanChange(Plan *plan) { Q_UNUSED(plan) }
    virtual void importAllDefaultTemplates() {}
    // Compared without regard to case; excludeUuid's own name never counts.
    virtual bool isPlanNameTaken(const QString &name, const QString &excludeUuid) const
    {
        Q_UNUSED(name) Q_UNUSED(excludeUuid) return false;
    }
    virtual int planCount() const { return 0; }
};
