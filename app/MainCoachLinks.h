#pragma once

#include "coach/CoachPlanHost.h"

#include <QDate>
#include <QObject>
#include <QString>

class AnonymousUploader;
class QTimer;
class WindowControllerMain;

// The main controller's plan list as the coach reads and changes it.
class MainCoachLinks : public CoachPlanHost
{
public:
    explicit MainCoachLinks(WindowControllerMain &main) : m_main(main) {}

    int planCount() const override;
    Plan *getPlan(int index) const override;
    Plan *findPlanByName(const QString &nameOrUuid) const override;
    void commitPlanChange(Plan *plan) override;
    void savePlanEvent(const QString &eventType, Plan *plan, const QString &detail) override;
    QObject *planParent() override;
    bool hasCloudClient() const override;
    // The account's partners as the cloud client last fetched them; empty until then.
    QVariantList partners() const override;

private:
    WindowControllerMain &m_main;
};

// The coach's hooks in the main controller: its reports as notices, the
// unread headline kept across runs, the notice's click and close, and the
// cloud account's user id, consent and daily report limit. The coach is
// absent in the editions without one; the cloud handlers run in every edition.
class MainCoachHooks : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStartupNoticeDelayMs = 10000;
    static constexpr int kAutoNoticeMs = 60000;
    static constexpr int kManualNoticeMs = 30000;
    static constexpr int kPendingDays = 3;
    static constexpr int kServerReportDays = 14;

    MainCoachHooks(WindowControllerMain &main, AnonymousUploader *coach);

    // The connections of the coach and the notices, and the start-up notice
    // check 10 s from now; nothing without a coach.
    void connectCoach();
    // The cloud client's user id, consent and report limit.
    void connectCloud();

    void onAutoReportReady(const QString &headline);
    void onManualReportReady(const QString &headline);
    void onLatestServerReportFetched(const QString &headline, const QString &reportId, const QDate &reportDate);
    void onNotificationClicked();
    void onNotificationDismissed();
    void checkStartupNotice();
    void onUserObjectIdChanged();
    void onAnonDataLoaded(bool optedIn, bool enabled);
    void onReportLimitLoaded(int limit);
    void writeConsentToCloud();

private:
    void showNotice(const QString &message, int durationMs);
    bool isGuestAccount() const;
    bool coachNoticeShown() const;

    WindowControllerMain &m_main;
    AnonymousUploader *m_coach;
    QTimer *m_startupNotice = nullptr;
};
