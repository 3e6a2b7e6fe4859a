#pragma once

#include "model/Plan.h"
#include "plans/list/PlanListInterfaces.h"
#include "wizard/ProposedPlanEdits.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcPlanWizard)


// The plan the wizard's screens edit. A listed plan is edited as a working
// copy that only savePlan merges back; a new plan is edited as itself. It
// also judges whether an edit of a running plan only makes it stricter, and
// writes the change summary for partners and the protection diff of the
// plan event log. One per process; GUI thread only.
class ControllerPlanWizard : public QObject, public PlanWizardAccess
{
    Q_OBJECT
    Q_PROPERTY(PlanWizardPage currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int currentSubpage READ currentSubpage WRITE setCurrentSubpage NOTIFY currentSubpageChanged)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden NOTIFY isHiddenChanged)
    Q_PROPERTY(bool isDoneButtonVisible READ isDoneButtonVisible WRITE setIsDoneButtonVisible NOTIFY isDoneButtonVisibleChanged)
    Q_PROPERTY(Plan *currentPlan READ currentPlan WRITE setCurrentPlan NOTIFY currentPlanChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)
    Q_PROPERTY(bool creating READ creating WRITE setCreating NOTIFY creatingChanged)

public:
    enum PlanWizardPage { RULE = 0, WEBSITES = 1, APPLICATIONS = 2, SCHEDULE = 3, PROTECTION = 4, DETAILS = 5 };
    Q_ENUM(PlanWizardPage)

    explicit ControllerPlanWizard(QObject *parent = nullptr);

    // The documentation site; the help page lies below it.
    void setDocumentationSite(const QUrl &site) { m_documentationSite = site; }
    QUrl helpAddress() const;

    Q_INVOKABLE void open(Plan *plan, ControllerPlanWizard::PlanWizardPage page = RULE, int subpage = 0,
                          bool creating = false);
    Q_INVOKABLE void savePlan(bool close);
    Q_INVOKABLE void revertPlan();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE QString planWizardPageToString(ControllerPlanWizard::PlanWizardPage page) const;
    Q_INVOKABLE QString originalUuid() const;
    Q_INVOKABLE bool isEditingEnabledPlan() const;
    Q_INVOKABLE bool isHardeningOnly() const;
    Q_INVOKABLE QString buildChangeSummary() const;
    QString buildProtectionDiff(const Plan *oldPlan, const Plan *newPlan) const;

    // An edit of a running plan that waits for a partner's approval. The
    // frame keeps the edited copy with its request once the request is
    // sent; the approval (or a valid code) saves exactly that edit into the
    // listed plan, whenever it comes: while the frame that asked still
    // waits, the frame saves it itself.
    Q_INVOKABLE void keepProposedEdit(const QString &requestId);
    Q_INVOKABLE void dropProposedEdit(const QString &requestId);
    Q_INVOKABLE bool hasProposedEdit(const QString &requestId) const { return m_proposedEdits.contains(requestId); }
    // Wired to the cloud client's approval and validated code.
    void applyProposedEdit(const QString &requestId);
    // How a kept edit finds its listed plan (by uuid); the plan list's lookup.
    void setPlanLookup(std::function<Plan *(const QString &uuid)> lookup) { m_planLookup = std::move(lookup); }
    // Reads the kept edits from the settings store.
    void loadProposedEdits() { m_proposedEdits.load(); }

    // The plan list's side.
    bool isHidden() const override { return m_isHidden; }
    void open(Plan *plan, int page, int subpage, bool creating) override
    {
        open(plan, PlanWizardPage(page), subpage, creating);
    }
    QString planProtectionDiff() const override { return m_lastProtectionDiff; }

    PlanWizardPage currentPage() const { return m_currentPage; }
    void setCurrentPage(PlanWizardPage page);
    int currentSubpage() const { return m_currentSubpage; }
    void setCurrentSubpage(int subpage);
    void setIsHidden(bool hidden);
    bool isDoneButtonVisible() const { return m_isDoneButtonVisible; }
    void setIsDoneButtonVisible(bool visible);
    Plan *currentPlan() const { return m_currentPlan; }
    void setCurrentPlan(Plan *plan);
    bool hasChanges() const { return m_hasChanges; }
    bool creating() const { return m_creating; }
    void setCreating(bool creating);
    Plan *sourcePlan() const { return m_sourcePlan; }

signals:
    void creatingChanged(bool creating);
    void currentPlanSaved(Plan *plan);
    void currentPageChanged();
    void currentSubpageChanged();
    void currentPlanChanged();
    void isHiddenChanged();
    void isDoneButtonVisibleChanged();
    void hasChangesChanged();

private:
    void trackChange();
    void clearChanges();
    void dropCopy();
    // Merges an edited plan into the listed one it copies, as a save does.
    void mergeInto(Plan *source, Plan *edited);

    bool m_creating = false;
    PlanWizardPage m_currentPage = RULE;
    int m_currentSubpage = 0;
    QPointer<Plan> m_currentPlan;
    QPointer<Plan> m_sourcePlan;
    // A new plan handed to nobody yet: the next open deletes it unless the list took it.
    QPointer<Plan> m_uncommittedNewPlan;
    bool m_hasChanges = false;
    // The edited plan's string when change tracking began.
    QString m_openedPlanData;
    QString m_lastProtectionDiff;
    QMetaObject::Connection m_planChangeConnection;
    bool m_isHidden = true;
    bool m_isDoneButtonVisible = false;
    QUrl m_documentationSite;
    ProposedPlanEdits m_proposedEdits;
    // The request whose approval the open frame waits for; it saves that edit itself.
    QString m_frameRequestId;
    std::function<Plan *(const QString &uuid)> m_planLookup;
};
