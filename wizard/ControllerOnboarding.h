#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>

class TargetListHandler;

Q_DECLARE_LOGGING_CATEGORY(lcOnboarding)

class Plan;
class WizardHost;

// The first-run onboarding: the user's goals, strictness and schedule, a
// preview of the starter plans they give, and on finishing one starter plan
// per goal handed to the plan list. Whether onboarding was done is kept in
// the settings store. One per process; GUI thread only.
class ControllerOnboarding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentStep READ currentStep WRITE setCurrentStep RESET resetCurrentStep NOTIFY currentStepChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible RESET resetVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(int selectedUseCases READ selectedUseCases WRITE setSelectedUseCases RESET resetSelectedUseCases NOTIFY selectedUseCasesChanged)
    Q_PROPERTY(int selectedTargetCategories READ selectedTargetCategories WRITE setSelectedTargetCategories RESET resetSelectedTargetCategories NOTIFY selectedTargetCategoriesChanged)
    Q_PROPERTY(int severity READ severity WRITE setSeverity RESET resetSeverity NOTIFY severityChanged)
    Q_PROPERTY(int scheduleType READ scheduleType WRITE setScheduleType RESET resetScheduleType NOTIFY scheduleTypeChanged)
    Q_PROPERTY(int customStartTime READ customStartTime WRITE setCustomStartTime RESET resetCustomStartTime NOTIFY customStartTimeChanged)
    Q_PROPERTY(int customEndTime READ customEndTime WRITE setCustomEndTime RESET resetCustomEndTime NOTIFY customEndTimeChanged)
    Q_PROPERTY(int customDays READ customDays WRITE setCustomDays RESET resetCustomDays NOTIFY customDaysChanged)
    Q_PROPERTY(QString customUrls READ customUrls WRITE setCustomUrls RESET resetCustomUrls NOTIFY customUrlsChanged)

public:
    enum UseCase {
        FocusWork = 1,
        LimitSocialMedia = 2,
        BlockAdultContent = 4,
        ScreenBreaks = 8,
        DigitalDetox = 16,
        LimitGaming = 32,
    };
    Q_ENUM(UseCase)
    enum TargetCategory {
        SocialMedia = 1,
        Messaging = 2,
        News = 4,
        VideoStreaming = 8,
        Gaming = 16,
        AdultContent = 32,
    };
    Q_ENUM(TargetCategory)

    struct UseCaseInfo
    {
        UseCase useCase;
        const char *name;
        const char *description;
    };

    // The host is not owned; null takes an empty plan list that takes nothing.
    ControllerOnboarding(WizardHost *host, QObject *parent = nullptr);

    Q_INVOKABLE void finish();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void reset();
    Q_INVOKABLE int suggestedTargetsForUseCases(int useCases) const;
    Q_INVOKABLE QVariantList planSummary() const;
    Q_INVOKABLE void setPlanScheduleOverride(int useCase, int scheduleType);
    Q_INVOKABLE int planScheduleType(int useCase) const;
    Q_INVOKABLE void setPlanEnabled(int useCase, bool enabled);
    Q_INVOKABLE bool isPlanEnabled(int useCase) const;

    static const QList<UseCaseInfo> &useCaseTable();

    int currentStep() const { return m_currentStep; }
    void setCurrentStep(int value);
    void resetCurrentStep() { setCurrentStep(0); }
    bool visible() const { return m_visible; }
    void setVisible(bool value);
    void resetVisible() { setVisible(false); }
    bool completed() const { return m_completed; }
    int selectedUseCases() const { return m_selectedUseCases; }
    void setSelectedUseCases(int value);
    void resetSelectedUseCases() { setSelectedUseCases(0); }
    int selectedTargetCategories() const { return m_selectedTargetCategories; }
    void setSelectedTargetCategories(int value);
    void resetSelectedTargetCategories() { setSelectedTargetCategories(0); }
    int severity() const { return m_severity; }
    void setSeverity(int value);
    void resetSeverity() { setSeverity(1); }
    int scheduleType() const { return m_scheduleType; }
    void setScheduleType(int value);
    void resetScheduleType() { setScheduleType(0); }
    int customStartTime() const { return m_customStartTime; }
    void setCustomStartTime(int value);
    void resetCustomStartTime() { setCustomStartTime(32400); }
    int customEndTime() const { return m_customEndTime; }
    void setCustomEndTime(int value);
    void resetCustomEndTime() { setCustomEndTime(61200); }
    int customDays() const { return m_customDays; }
    void setCustomDays(int value);
    void resetCustomDays() { setCustomDays(62); }
    QString customUrls() const { return m_customUrls; }
    void setCustomUrls(const QString &value);
    void resetCustomUrls() { setCustomUrls(QString()); }

    // The first free name of base, base 2, base 3 ... base 99 in the plan list.
    QString uniquePlanName(const QString &base) const;
    Plan *createPlanForUseCase(UseCase useCase);

signals:
    void currentStepChanged(int currentStep);
    void visibleChanged(bool visible);
    void completedChanged(bool completed);
    void selectedUseCasesChanged(int selectedUseCases);
    void selectedTargetCategoriesChanged(int selectedTargetCategories);
    void severityChanged(int severity);
    void scheduleTypeChanged(int scheduleType);
    void customStartTimeChanged(int customStartTime);
    void customEndTimeChanged(int customEndTime);
    void customDaysChanged(int customDays);
    void customUrlsChanged(const QString &customUrls);
    void plansCreated(int count);
    void wizardFinished();

private:
    void setCompleted(bool value);
    void markCompleted();
    int relevantCategories(int categories, UseCase useCase) const;
    // The starter lists of a plan: its categories' targets, then the custom sites.
    void configureTargets(TargetListHandler *websites, TargetListHandler *applications, int categories,
                          UseCase useCase) const;
    void configureSeverity(Plan *plan, int severity, UseCase useCase) const;
    void configureSchedule(Plan *plan, int scheduleType) const;
    void addSocialMediaTargets(TargetListHandler *websites) const;
    void addMessagingTargets(TargetListHandler *websites) const;
    void addNewsTargets(TargetListHandler *websites) const;
    void addVideoStreamingTargets(TargetListHandler *websites) const;
    void addGamingTargets(TargetListHandler *websites, TargetListHandler *applications) const;
    void addAdultContentTargets(TargetListHandler *websites) const;
    void addCustomUrls(TargetListHandler *websites) const;
    // How many targets the plan of the use case will hold (-1: the custom-sites plan).
    int storedTargetCount(int useCase) const;
    Plan *newStarterPlan(const QString &name, const QString &description);

    WizardHost *m_host;
    int m_currentStep = 0;
    bool m_visible = false;
    bool m_completed = false;
    int m_selectedUseCases = 0;
    int m_selectedTargetCategories = 0;
    int m_severity = 1;
    int m_scheduleType = 0;
    int m_customStartTime = 32400;
    int m_customEndTime = 61200;
    int m_customDays = 62;
    QString m_customUrls;
    QMap<int, int> m_scheduleOverrides;
    QSet<int> m_enabledPlans;
};
