#include "approvals/AccountabilityPartners.h"

#include "approvals/CloudFunctionHost.h"

#include <QJsonArray>
#include <QNetworkReply>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPartners, "zelmora.approvals.accountabilitypartners")

namespace {
const QStringList kPartnerKeys{QStringLiteral("id"),     QStringLiteral("email"),       QStringLiteral("name"),
                               QStringLiteral("status"), QStringLiteral("confirmedAt"), QStringLiteral("activatesAt")};
} // namespace

AccountabilityPartners::AccountabilityPartners(CloudFunctionHost &host, QObject *parent) : QObject(parent), m_host(host) {}

void AccountabilityPartners::setHasPartners(bool value)
{
    if (m_hasPartners != value) {
        m_hasPartners = value;
        emit hasPartnersChanged(value);
    }
}

void AccountabilityPartners::setPartnerLoading(bool value)
{
    if (m_partnerLoading != value) {
        m_partnerLoading = value;
        emit partnerLoadingChanged(value);
    }
}

void AccountabilityPartners::setLockPartners(bool value)
{
    if (m_lockPartners != value) {
        m_lockPartners = value;
        emit lockPartnersChanged(value);
    }
}

bool AccountabilityPartners::refusesGuest() const
{
    return m_host.accountState() == 0;
}

void AccountabilityPartners::fetchPartners()
{
    if (!m_host.hasSessionToken())
        return;
    if (refusesGuest()) {
        qCInfo(lcPartners) << "fetchPartners: not for the shared guest account";
        return;
    }
    QNetworkReply *reply = m_host.callCloudFunction(QStringLiteral("getAccountabilityPartners"), QJsonObject());
    if (!reply) {
        qCWarning(lcPartners) << "fetchPartners failed:" << CloudFunctionTexts::notSetUp();
        return;
    }
    setPartnerLoading(true);
    CloudFunctionReply::onFinished(reply, this, [this](const CloudFunctionReply &answer) {
        setPartnerLoading(false);
        if (!answer.ok) {
            qCWarning(lcPartners) << "fetchPartners failed:" << answer.networkError;
            return;
        }
        applyPartners(answer.result);
    });
}

void AccountabilityPartners::applyPartners(const QJsonObject &result)
{
    setLockPartners(result.value(QStringLiteral("lockPartners")).toBool());
    m_partners.clear();
    bool confirmed = false;
    const QJsonArray list = result.value(QStringLiteral("partners")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        QVariantMap record;
        for (const QString &key : kPartnerKeys)
            record.insert(key, CloudFunctionReply::text(object, key));
        confirmed = confirmed || record.value(QStringLiteral("status")).toString() == QLatin1String("confirmed");
        m_partners.append(record);
    }
    setHasPartners(confirmed);
    qCInfo(lcPartners).noquote() << "Partners fetched:" << m_partners.size() << "confirmed:" << (confirmed ? "true" : "false");
    emit partnersChanged();
}

void AccountabilityPartners::addPartner(const QString &email, const QString &name)
{
    if (m_lockPartners) {
        emit partnerAddFailed(tr("Accountability partner management is locked."));
        return;
    }
    if (!m_host.hasSessionToken()) {
        emit partnerAddFailed(CloudFunctionTexts::notLoggedIn());
        return;
    }
    if (refusesGuest()) {
        emit partnerAddFailed(CloudFunctionTexts::guestRefused());
        return;
    }
    QNetworkReply *reply = m_host.callCloudFunction(QStringLiteral("addAccountabilityPartner"),
                                                    {{QStringLiteral("email"), email}, {QStringLiteral("name"), name}});
    if (!reply) {
        emit partnerAddFailed(CloudFunctionTexts::notSetUp());
        return;
    }
    setPartnerLoading(true);
    CloudFunctionReply::onFinished(reply, this, [this, email](const CloudFunctionReply &answer) {
        setPartnerLoading(false);
        if (!answer.ok) {
            qCWarning(lcPartners) << "addPartner failed:" << answer.errorText;
            emit partnerAddFailed(answer.errorText);
            return;
        }
        qCInfo(lcPartners) << "Partner added:" << email;
        fetchPartners();
        emit partnerAdded(email);
    });
}

void AccountabilityPartners::removePartner(const QString &partnerId)
{
    if (m_lockPartners || !m_host.hasSessionToken())
        return;
    if (refusesGuest()) {
        qCInfo(lcPartners) << "removePartner: not for the shared guest account";
        return;
    }
    QNetworkReply *reply = m_host.callCloudFunction(QStringLiteral("removeAccountabilityPartner"),
                                                    {{QStringLiteral("partnerId"), partnerId}});
    if (!reply)
        return;
    setPartnerLoading(true);
    CloudFunctionReply::onFinished(reply, this, [this](const CloudFunctionReply &answer) {
        setPartnerLoading(false);
        if (!answer.ok) {
            qCWarning(lcPartners) << "removePartner failed:" << answer.networkError;
            return;
        }
        qCInfo(lcPartners) << "Partner removed";
        fetchPartners();
        emit partnerRemoved();
    });
}

void AccountabilityPartners::setLockPartnersCloud(bool locked)
{
    if (refusesGuest()) {
        emit lockPartnersFailed(CloudFunctionTexts::guestRefused());
        return;
    }
    m_host.writeUserField(QStringLiteral("lockPartners"), locked);
    setLockPartners(locked);
}

void AccountabilityPartners::activateDelayedPartners()
{
    if (!m_host.hasSessionToken() || !m_hasPartners || refusesGuest())
        return;
    const bool delayed = std::any_of(m_partners.cbegin(), m_partners.cend(), [](const QVariant &partner) {
        return !partner.toMap().value(QStringLiteral("activatesAt")).toString().isEmpty();
    });
    if (!delayed)
        return;
    qCInfo(lcPartners) << "All plans stopped - activating delayed partners";
    QNetworkReply *reply = m_host.callCloudFunction(QStringLiteral("activateDelayedPartners"), QJsonObject());
    if (!reply)
        return;
    CloudFunctionReply::onFinished(reply, this, [this](const CloudFunctionReply &answer) {
        if (!answer.ok) {
            qCWarning(lcPartners) << "activateDelayedPartners failed:" << answer.networkError;
            return;
        }
        const int activated = answer.result.value(QStringLiteral("activated")).toInt();
        if (activated > 0) {
            qCInfo(lcPartners) << "Activated" << activated << "delayed partners";
            fetchPartners();
        }
    });
}
