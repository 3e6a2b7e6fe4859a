#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class CloudFunctionHost;

Q_DECLARE_LOGGING_CATEGORY(lcPartners)

// The account's accountability partners as the cloud keeps them: the list,
// adding, removing and locking, and the activation of delayed partners once
// no plan is enabled. The cloud client owns it and forwards its members.
class AccountabilityPartners : public QObject
{
    Q_OBJECT

public:
    explicit AccountabilityPartners(CloudFunctionHost &host, QObject *parent = nullptr);

    bool hasPartners() const { return m_hasPartners; }
    void setHasPartners(bool value);
    // A partner or approval request is in flight (one flag for all of them).
    bool partnerLoading() const { return m_partnerLoading; }
    void setPartnerLoading(bool value);
    bool lockPartners() const { return m_lockPartners; }
    void setLockPartners(bool value);

    void fetchPartners();
    void addPartner(const QString &email, const QString &name);
    void removePartner(const QString &partnerId);
    void setLockPartnersCloud(bool locked);
    void activateDelayedPartners();
    // Maps of "id", "email", "name", "status", "confirmedAt", "activatesAt", in the cloud's order.
    QVariantList partners() const { return m_partners; }

    // Partner calls need an own account: a guest's would mix unrelated users' partners.
    bool refusesGuest() const;
    // Takes the lock and the list of a fetch's answer ({"lockPartners", "partners"}).
    void applyPartners(const QJsonObject &result);

signals:
    void hasPartnersChanged(bool hasPartners);
    void partnerLoadingChanged(bool partnerLoading);
    void lockPartnersChanged(bool lockPartners);
    void partnersChanged();
    void partnerAdded(const QString &email);
    void partnerAddFailed(const QString &error);
    void partnerRemoved();
    void lockPartnersFailed(const QString &error);

private:
    CloudFunctionHost &m_host;
    bool m_hasPartners = false;
    bool m_partnerLoading = false;
    bool m_lockPartners = false;
    QVariantList m_partners;
};
