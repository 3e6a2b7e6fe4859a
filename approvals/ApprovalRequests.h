#pragma once

#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class AccountabilityPartners;
class CloudFunctionHost;
class QJsonObject;
class QTimer;

Q_DECLARE_LOGGING_CATEGORY(lcApprovals)

// Approval requests to the accountability partners or to support: asked
// through the cloud, polled every 15 seconds until approved, delayed or
// denied, or settled by a typed code; pending requests are kept in the
// settings across restarts. It never changes a plan: the screen that asked
// acts on the signals. The cloud client owns it and forwards its members.
class ApprovalRequests : public QObject
{
    Q_OBJECT

public:
    // The request's code is never kept here: only what a poll needs.
    struct PendingApprovalRequest
    {
        QString requestId;
        QString pollToken;
        QStringList planNames;
        QString action;
    };

    static constexpr int kPollIntervalMs = 15000;

    ApprovalRequests(CloudFunctionHost &host, AccountabilityPartners &partners, QObject *parent = nullptr);

    void requestApprovalCode(const QStringList &planNames, const QString &action, int codeLength,
                             const QString &reason = QString(), const QString &changeSummary = QString());
    void requestApprovalFromSupport(const QStringList &planNames, const QString &action, const QString &reason = QString(),
                                    const QString &userEmail = QString());
    void validateApprovalCode(const QString &requestId, const QString &code);
    void cancelApprovalRequest(const QString &requestId);
    void cancelAllApprovalRequests();
    bool hasPendingApprovalRequest() const { return !m_pending.isEmpty(); }
    bool hasPendingApprovalRequestForPlan(const QString &planName) const;
    QString pendingApprovalRequestIdForPlan(const QString &planName) const;

    void ensureApprovalPollTimerRunning();
    void checkApprovalRequests();
    void checkSingleApprovalRequest(const QString &requestId, const QString &pollToken);
    void saveAllPendingApprovalRequests();
    void restoreAllPendingApprovalRequests();

    QMap<QString, PendingApprovalRequest> pendingRequests() const { return m_pending; }
    QTimer *pollTimer() const { return m_pollTimer; }
    // Whether a poll of that request is on its way.
    bool pollInFlight(const QString &requestId) const { return m_pollsInFlight.contains(requestId); }

signals:
    // password is always empty: the code stays with the server, which judges a typed one (validateApprovalCode).
    void approvalCodeSent(const QString &requestId, const QString &password, int partnerCount, int delayedPartnerCount);
    void approvalCodeFailed(const QString &requestId, const QString &error);
    void approvalRequested(const QString &requestId, const QString &password, bool existingRequest = false);
    void approvalRequestFailed(const QString &requestId, const QString &error);
    void approvalRequestApproved(const QString &requestId, const QStringList &planNames, const QString &resolvedBy);
    void approvalRequestApprovedDelayed(const QString &requestId, const QString &approveAt);
    void approvalRequestDenied(const QString &requestId, const QString &reason, const QString &resolvedBy);
    void approvalCodeValidated(const QString &requestId, bool valid, const QStringList &planNames);

private:
    using Failed = std::function<void(const QString &error)>;
    using Accepted = std::function<void(const QString &requestId, const QJsonObject &result)>;
    // Sends a partner or support request; an accepted one becomes pending and is polled.
    void sendRequest(const QString &function, const QJsonObject &body, const QStringList &planNames,
                     const QString &action, const Failed &failed, const Accepted &accepted);
    const PendingApprovalRequest *firstForPlan(const QString &planName) const;
    void addPending(const PendingApprovalRequest &request);
    // Removes a pending request, writes the store and stops the timer when none is left.
    void settle(const QString &requestId);
    void stopTimerWhenEmpty();
    void handlePoll(const QString &requestId, const QJsonObject &result);

    CloudFunctionHost &m_host;
    AccountabilityPartners &m_partners;
    QMap<QString, PendingApprovalRequest> m_pending;
    QSet<QString> m_pollsInFlight;
    QTimer *m_pollTimer = nullptr;
};
