// The cloud client's side of accountability partners and approval requests:
// it owns both (approvals/), re-emits their signals under its own names and
// sends their cloud-function calls with its headers and a time-out.
#include "cloud/ControllerParseServer.h"

#include "cloud/ReplyTimeout.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

void ControllerParseServer::setUpApprovals()
{
    m_partners = new AccountabilityPartners(*this, this);
    m_approvals = new ApprovalRequests(*this, *m_partners, this);
    using AP = AccountabilityPartners;
    using AR = ApprovalRequests;
    using CPS = ControllerParseServer;
    connect(m_partners, &AP::hasPartnersChanged, this, &CPS::hasPartnersChanged);
    connect(m_partners, &AP::partnerLoadingChanged, this, &CPS::partnerLoadingChanged);
    connect(m_partners, &AP::lockPartnersChanged, this, &CPS::lockPartnersChanged);
    connect(m_partners, &AP::partnersChanged, this, &CPS::partnersChanged);
    connect(m_partners, &AP::partnerAdded, this, &CPS::partnerAdded);
    connect(m_partners, &AP::partnerAddFailed, this, &CPS::partnerAddFailed);
    connect(m_partners, &AP::partnerRemoved, this, &CPS::partnerRemoved);
    connect(m_partners, &AP::lockPartnersFailed, this, &CPS::lockPartnersFailed);
    connect(m_approvals, &AR::approvalCodeSent, this, &CPS::approvalCodeSent);
    connect(m_approvals, &AR::approvalCodeFailed, this, &CPS::approvalCodeFailed);
    connect(m_approvals, &AR::approvalRequested, this, &CPS::approvalRequested);
    connect(m_approvals, &AR::approvalRequestFailed, this, &CPS::approvalRequestFailed);
    connect(m_approvals, &AR::approvalRequestApproved, this, &CPS::approvalRequestApproved);
    connect(m_approvals, &AR::approvalRequestApprovedDelayed, this, &CPS::approvalRequestApprovedDelayed);
    connect(m_approvals, &AR::approvalRequestDenied, this, &CPS::approvalRequestDenied);
    connect(m_approvals, &AR::approvalCodeValidated, this, &CPS::approvalCodeValidated);
    // Scaled with the client's other timers in tests.
    m_approvals->pollTimer()->setInterval(qMax(1, int(ApprovalRequests::kPollIntervalMs * timeScale())));
}

QNetworkReply *ControllerParseServer::callCloudFunction(const QString &name, const QJsonObject &body)
{
    if (m_config.baseAddress.isEmpty())
        return nullptr;
    QNetworkReply *reply = m_network->post(accountRequest(QStringLiteral("functions/") + name, hasSessionToken()),
                                           QJsonDocument(body).toJson(QJsonDocument::Compact));
    // Outside the tracked pipeline, but never left hanging.
    auto *timeout = new ReplyTimeout(reply);
    if (reply->isRunning())
        timeout->start(qMax(1, int(kCloudFunctionTimeoutMs * timeScale())));
    return reply;
}
