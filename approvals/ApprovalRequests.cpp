#include "approvals/ApprovalRequests.h"

#include "approvals/AccountabilityPartners.h"
#include "approvals/CloudFunctionHost.h"
#include "approvals/EmergencyStopCodes.h"
#include "store/settings/SettingsManager.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>

Q_LOGGING_CATEGORY(lcApprovals, "zelmora.approvals.approvalrequests")

namespace {
SettingsManager *store()
{
    return SettingsManager::instance();
}

ApprovalRequests::PendingApprovalRequest recordFrom(const QJsonObject &object, const QStringList &planNames,
                                                    const QString &action)
{
    return {CloudFunctionReply::text(object, QStringLiteral("requestId")),
            CloudFunctionReply::text(object, QStringLiteral("pollToken")), planNames, action};
}
} // namespace

ApprovalRequests::ApprovalRequests(CloudFunctionHost &host, AccountabilityPartners &partners, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_partners(partners)
    , m_pollTimer(new QTimer(this))
{
    m_pollTimer->setTimerType(Qt::CoarseTimer);
    m_pollTimer->setInterval(kPollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &ApprovalRequests::checkApprovalRequests);
}

namespace {
QJsonObject requestBody(const QStringList &planNames, const QString &action, const QString &reason)
{
    QJsonObject body{{QStringLiteral("planNames"), QJsonArray::fromStringList(planNames)},
                     {QStringLiteral("action"), action},
                     {QStringLiteral("deviceName"), QHostInfo::localHostName()}};
    if (!reason.isEmpty())
        body.insert(QStringLiteral("reason"), reason);
    return body;
}
} // namespace

void ApprovalRequests::sendRequest(const QString &function, const QJsonObject &body, const QStringList &planNames,
                                   const QString &action, const Failed &failed, const Accepted &accepted)
{
    QNetworkReply *reply = m_host.callCloudFunction(function, body);
    if (!reply) {
        failed(CloudFunctionTexts::notSetUp());
        return;
    }
    m_partners.setPartnerLoading(true);
    CloudFunctionReply::onFinished(reply, this, [this, planNames, action, failed, accepted](const CloudFunctionReply &answer) {
        m_partners.setPartnerLoading(false);
        if (!answer.ok) {
            failed(answer.errorText);
            return;
        }
        const PendingApprovalRequest request = recordFrom(answer.result, planNames, action);
        addPending(request);
        accepted(request.requestId, answer.result);
        ensureApprovalPollTimerRunning();
    });
}

void ApprovalRequests::requestApprovalCode(const QStringList &planNames, const QString &action, int codeLength,
                                           const QString &reason, const QString &changeSummary)
{
    if (!m_host.hasSessionToken()) {
        emit approvalCodeFailed(QString(), CloudFunctionTexts::notLoggedIn());
        return;
    }
    if (m_partners.refusesGuest()) {
        emit approvalCodeFailed(QString(), CloudFunctionTexts::guestRefused());
        return;
    }
    QJsonObject body = requestBody(planNames, action, reason);
    body.insert(QStringLiteral("codeLength"), codeLength);
    if (!changeSummary.isEmpty())
        body.insert(QStringLiteral("changeSummary"), changeSummary);
    sendRequest(
        QStringLiteral("requestPartnerCode"), body, planNames, action,
        [this](const QString &error) {
            qCWarning(lcApprovals) << "requestApprovalCode failed:" << error;
            emit approvalCodeFailed(QString(), error);
        },
        [this](const QString &id, const QJsonObject &result) {
            const int partners = result.value(QStringLiteral("partnerCount")).toInt();
            const int delayed = result.value(QStringLiteral("delayedPartnerCount")).toInt();
            qCInfo(lcApprovals) << "Approval code sent to" << partners << "partner(s)," << delayed << "delayed, requestId:" << id;
            // The reply's password is the code the server checks: it stays there, the screens only learn a code may be typed.
            emit approvalCodeSent(id, QString(), partners, delayed);
        });
}

void ApprovalRequests::requestApprovalFromSupport(const QStringList &planNames, const QString &action,
                                                  const QString &reason, const QString &userEmail)
{
    QJsonObject body = requestBody(planNames, action, reason);
    // Support finds a user without an own account by the machine (and the e-mail given).
    if (m_host.accountState() != 1) {
        if (!userEmail.isEmpty())
            body.insert(QStringLiteral("userEmail"), userEmail);
        body.insert(QStringLiteral("hardwareId"), EmergencyStopCodes::hardwareId());
    }
    sendRequest(
        QStringLiteral("requestSupportCode"), body, planNames, action,
        [this](const QString &error) {
            qCWarning(lcApprovals) << "requestApprovalFromSupport failed:" << error;
            emit approvalRequestFailed(QString(), error);
        },
        [this](const QString &id, const QJsonObject &result) {
            const bool existing = result.value(QStringLiteral("existingRequest")).toBool();
            qCInfo(lcApprovals).nospace() << "Support approval request " << (existing ? "already exists" : "sent")
                                          << ", requestId: " << id;
            emit approvalRequested(id, QString(), existing);
        });
}

void ApprovalRequests::validateApprovalCode(const QString &requestId, const QString &code)
{
    const auto found = m_pending.constFind(requestId);
    if (found == m_pending.constEnd()) {
        emit approvalCodeValidated(requestId, false, {});
        return;
    }
    QJsonObject body{{QStringLiteral("requestId"), requestId}, {QStringLiteral("code"), code}};
    if (!found->pollToken.isEmpty())
        body.insert(QStringLiteral("pollToken"), found->pollToken);
    QNetworkReply *reply = m_host.callCloudFunction(QStringLiteral("validatePartnerCode"), body);
    if (!reply) {
        emit approvalCodeValidated(requestId, false, {});
        return;
    }
    CloudFunctionReply::onFinished(reply, this, [this, requestId](const CloudFunctionReply &answer) {
        if (!answer.ok) {
            qCWarning(lcApprovals) << "validateApprovalCode failed:" << answer.networkError;
            emit approvalCodeValidated(requestId, false, {});
            return;
        }
        if (!answer.result.value(QStringLiteral("valid")).toBool()) {
            emit approvalCodeValidated(requestId, false, {});
            return;
        }
        const QStringList planNames = CloudFunctionReply::texts(answer.result, QStringLiteral("planNames"));
        if (m_pending.contains(requestId))
            settle(requestId);
        emit approvalCodeValidated(requestId, true, planNames);
    });
}

void ApprovalRequests::cancelApprovalRequest(const QString &requestId)
{
    m_pending.remove(requestId);
    saveAllPendingApprovalRequests();
    stopTimerWhenEmpty();
}

void ApprovalRequests::cancelAllApprovalRequests()
{
    m_pending.clear();
    m_pollTimer->stop();
    saveAllPendingApprovalRequests();
}

const ApprovalRequests::PendingApprovalRequest *ApprovalRequests::firstForPlan(const QString &planName) const
{
    for (const PendingApprovalRequest &request : m_pending)
        if (request.planNames.contains(planName))
            return &request;
    return nullptr;
}

bool ApprovalRequests::hasPendingApprovalRequestForPlan(const QString &planName) const
{
    return firstForPlan(planName) != nullptr;
}

QString ApprovalRequests::pendingApprovalRequestIdForPlan(const QString &planName) const
{
    const PendingApprovalRequest *request = firstForPlan(planName);
    return request ? request->requestId : QString();
}

void ApprovalRequests::ensureApprovalPollTimerRunning()
{
    if (!m_pending.isEmpty() && !m_pollTimer->isActive())
        m_pollTimer->start();
}

void ApprovalRequests::checkApprovalRequests()
{
    if (m_pending.isEmpty()) {
        m_pollTimer->stop();
        return;
    }
    const QStringList ids = m_pending.keys();
    for (const QString &id : ids) {
        const auto found = m_pending.constFind(id);
        if (found != m_pending.constEnd())
            checkSingleApprovalRequest(found->requestId, found->pollToken);
    }
}

void ApprovalRequests::checkSingleApprovalRequest(const QString &requestId, const QString &pollToken)
{
    if (m_host.serverAddress().isEmpty())
        return;
    // One poll per request at a time: a slow cloud does not pile them up.
    if (m_pollsInFlight.contains(requestId)) {
        qCDebug(lcApprovals) << "Poll of" << requestId << "still on its way";
        return;
    }
    QJsonObject body{{QStringLiteral("requestId"), requestId}};
    if (!pollToken.isEmpty())
        body.insert(QStringLiteral("pollToken"), pollToken);
    QNetworkReply *reply = m_host.callCloudFunction(QStringLiteral("checkSupportRequest"), body);
    if (!reply)
        return;
    m_pollsInFlight.insert(requestId);
    CloudFunctionReply::onFinished(reply, this, [this, requestId](const CloudFunctionReply &answer) {
        m_pollsInFlight.remove(requestId);
        if (!answer.ok) {
            qCWarning(lcApprovals) << "checkApprovalRequest poll failed for" << requestId << ":" << answer.networkError;
            return;
        }
        handlePoll(requestId, answer.result);
    });
}

void ApprovalRequests::handlePoll(const QString &requestId, const QJsonObject &result)
{
    const QString status = CloudFunctionReply::text(result, QStringLiteral("status"));
    if (status == QLatin1String("approved") || status == QLatin1String("fulfilled")) {
        const QStringList planNames = CloudFunctionReply::texts(result, QStringLiteral("planNames"));
        const QString resolvedBy = CloudFunctionReply::text(result, QStringLiteral("resolvedBy"));
        qCInfo(lcApprovals) << "Approval request" << status << "for plans:" << planNames << "by:" << resolvedBy;
        if (m_pending.contains(requestId))
            settle(requestId);
        emit approvalRequestApproved(requestId, planNames, resolvedBy);
    } else if (status == QLatin1String("approved_delayed")) {
        const QString approveAt = CloudFunctionReply::text(result, QStringLiteral("approveAt"));
        qCInfo(lcApprovals) << "Approval request approved with delay until:" << approveAt;
        emit approvalRequestApprovedDelayed(requestId, approveAt);
    } else if (status == QLatin1String("denied")) {
        const QString reason = CloudFunctionReply::text(result, QStringLiteral("denyReason"));
        const QString resolvedBy = CloudFunctionReply::text(result, QStringLiteral("resolvedBy"));
        qCInfo(lcApprovals) << "Approval request denied by:" << resolvedBy << "Reason:" << reason;
        if (m_pending.contains(requestId))
            settle(requestId);
        emit approvalRequestDenied(requestId, reason, resolvedBy);
    }
}

void ApprovalRequests::addPending(const PendingApprovalRequest &request)
{
    m_pending.insert(request.requestId, request);
    saveAllPendingApprovalRequests();
}

void ApprovalRequests::settle(const QString &requestId)
{
    m_pending.remove(requestId);
    saveAllPendingApprovalRequests();
    stopTimerWhenEmpty();
}

void ApprovalRequests::stopTimerWhenEmpty()
{
    if (m_pending.isEmpty())
        m_pollTimer->stop();
}

void ApprovalRequests::saveAllPendingApprovalRequests()
{
    QJsonArray array;
    for (const PendingApprovalRequest &request : std::as_const(m_pending))
        array.append(QJsonObject{{QStringLiteral("requestId"), request.requestId},
                                 {QStringLiteral("pollToken"), request.pollToken},
                                 {QStringLiteral("action"), request.action},
                                 {QStringLiteral("planNames"), QJsonArray::fromStringList(request.planNames)}});
    store()->save(SettingsManager::APPROVAL_PENDING_REQUESTS,
                  array.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void ApprovalRequests::restoreAllPendingApprovalRequests()
{
    const QString legacy = store()->load(SettingsManager::SUPPORT_PENDING_REQUEST).toString();
    if (!legacy.isEmpty()) {
        const QStringList parts = legacy.split(QLatin1Char('|'));
        if (parts.size() > 2)
            m_pending.insert(parts[0], {parts[0], parts[1], parts[2].split(QLatin1Char(','), Qt::SkipEmptyParts), QString()});
        else
            qCWarning(lcApprovals) << "The earlier pending support request is unreadable; it is dropped";
        store()->save(SettingsManager::SUPPORT_PENDING_REQUEST, QString());
    }
    const QString stored = store()->load(SettingsManager::APPROVAL_PENDING_REQUESTS).toString();
    if (!stored.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
        if (!document.isArray())
            qCWarning(lcApprovals) << "The pending approval requests are unreadable:" << error.errorString();
        const QJsonArray array = document.array();
        for (const QJsonValue &value : array) {
            const QJsonObject object = value.toObject();
            const PendingApprovalRequest request{
                CloudFunctionReply::text(object, QStringLiteral("requestId")),
                CloudFunctionReply::text(object, QStringLiteral("pollToken")),
                CloudFunctionReply::texts(object, QStringLiteral("planNames")),
                CloudFunctionReply::text(object, QStringLiteral("action"))};
            if (!request.requestId.isEmpty())
                m_pending.insert(request.requestId, request);
        }
    }
    if (!legacy.isEmpty())
        saveAllPendingApprovalRequests();
    if (!m_pending.isEmpty()) {
        qCInfo(lcApprovals) << "Restored" << m_pending.size() << "pending approval request(s)";
        checkApprovalRequests();
        m_pollTimer->start();
    }
}
