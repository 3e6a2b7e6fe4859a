#include "cloud/AccountPrompts.h"

#include "cloud/ControllerParseServer.h"
#include "platform/base/SteadyClock.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

Q_LOGGING_CATEGORY(lcAccountPrompts, "zelmora.cloud.accountprompts")

namespace {
SettingsManager *store()
{
    return SettingsManager::instance();
}

// A boolean attribute: true, or exactly the text "true".
bool attributeFlag(const QJsonObject &attributes, const char *key)
{
    const QJsonValue value = attributes.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool();
    return value.isString() && value.toString() == QLatin1String("true");
}

bool topicFlag(const QJsonObject &topics, const char *key)
{
    return topics.value(QLatin1String(key)) == QJsonValue(true);
}

QByteArray excerpt(const QByteArray &data, int bytes)
{
    return data.left(bytes);
}

// Each call has a manager of its own, released with its reply.
QNetworkAccessManager *ownManager(QObject *parent)
{
    return new QNetworkAccessManager(parent);
}

void release(QNetworkReply *reply)
{
    QNetworkAccessManager *manager = reply->manager();
    reply->deleteLater();
    if (manager)
        manager->deleteLater();
}
} // namespace

AccountPrompts::AccountPrompts(ControllerParseServer *cloud, ControllerSettings *settings, QObject *parent)
    : QObject(parent)
    , m_cloud(cloud)
    , m_settings(settings)
{
}

void AccountPrompts::setEmailSubscriptionStatus(int status)
{
    if (status != m_status) {
        m_status = status;
        emit emailSubscriptionStatusChanged(status);
    }
}

void AccountPrompts::setEmailSubGettingStarted(bool on)
{
    if (on != m_gettingStarted) {
        m_gettingStarted = on;
        emit emailSubGettingStartedChanged(on);
    }
}

void AccountPrompts::setEmailSubProductUpdates(bool on)
{
    if (on != m_productUpdates) {
        m_productUpdates = on;
        emit emailSubProductUpdatesChanged(on);
    }
}

void AccountPrompts::setEmailSubBlogPosts(bool on)
{
    if (on != m_blogPosts) {
        m_blogPosts = on;
        emit emailSubBlogPostsChanged(on);
    }
}

void AccountPrompts::setEmailSubBetaTester(bool on)
{
    if (on != m_betaTester) {
        m_betaTester = on;
        emit emailSubBetaTesterChanged(on);
    }
}

void AccountPrompts::setTopics(bool gettingStarted, bool productUpdates, bool blogPosts, bool betaTester)
{
    setEmailSubGettingStarted(gettingStarted);
    setEmailSubProductUpdates(productUpdates);
    setEmailSubBlogPosts(blogPosts);
    setEmailSubBetaTester(betaTester);
}

QString AccountPrompts::getSubscriptionEmail() const
{
    return m_cloud ? m_cloud->userName() : QString();
}

void AccountPrompts::checkEmailSubscription()
{
    qCInfo(lcAccountPrompts) << "checkEmailSubscription called";
    const int cached = store()->load(SettingsManager::EMAIL_SUBSCRIBE_STATUS).toInt();
    if (cached == 2)
        setEmailSubscriptionStatus(2);
    const QString email = getSubscriptionEmail();
    qCInfo(lcAccountPrompts).noquote() << "Email subscription: checking for email:" << email
                                       << "(cached status:" << cached << ")";
    if (email.isEmpty()) {
        qCInfo(lcAccountPrompts) << "Email subscription: no email available, skipping";
        setEmailSubscriptionStatus(0);
        return;
    }
    if (m_config.emailCustomerAddress.isEmpty()) {
        qCWarning(lcAccountPrompts) << "Email subscription: no e-mail service address is set";
        setEmailSubscriptionStatus(3);
        emit subscriptionReplyHandled();
        return;
    }
    const QByteArray segment = QUrl::toPercentEncoding(email);
    const QUrl url = QUrl::fromEncoded(m_config.emailCustomerAddress.toUtf8() + "/v1/customers/" + segment
                                       + "/attributes?id_type=email");
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + m_config.emailAppApiKey);
    QNetworkReply *reply = ownManager(this)->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { handleCheckReply(reply); });
}

void AccountPrompts::handleCheckReply(QNetworkReply *reply)
{
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply->readAll();
    int status = 1;
    if (reply->error() != QNetworkReply::NoError) {
        if (http == 404) {
            qCInfo(lcAccountPrompts) << "Email subscription: customer not found, not subscribed";
            status = 1;
        } else {
            qCWarning(lcAccountPrompts) << "Email subscription check failed: HTTP" << http << reply->errorString();
            status = 3;
        }
    } else {
        qCInfo(lcAccountPrompts) << "Email subscription check: HTTP" << http << excerpt(data, 2000);
        const QJsonObject attributes = QJsonDocument::fromJson(data)
                                           .object()
                                           .value(QStringLiteral("customer"))
                                           .toObject()
                                           .value(QStringLiteral("attributes"))
                                           .toObject();
        bool gettingStarted = attributeFlag(attributes, "getting_started");
        bool productUpdates = attributeFlag(attributes, "product_updates");
        bool blogPosts = attributeFlag(attributes, "blog_posts");
        bool betaTester = attributeFlag(attributes, "beta_tester");
        const bool unsubscribed = attributeFlag(attributes, "unsubscribed");
        qCInfo(lcAccountPrompts) << "Email subscription attributes: getting_started" << gettingStarted
                                 << "product_updates" << productUpdates << "blog_posts" << blogPosts << "beta_tester"
                                 << betaTester << "unsubscribed" << unsubscribed;
        const QString computed = attributes.value(QStringLiteral("_cio_subscription_preferences_computed")).toString();
        if (!computed.isEmpty()) {
            const QJsonObject topics =
                QJsonDocument::fromJson(computed.toUtf8()).object().value(QStringLiteral("topics")).toObject();
            qCInfo(lcAccountPrompts).noquote()
                << "Email subscription topics:" << QJsonDocument(topics).toJson(QJsonDocument::Compact);
            if (!topics.isEmpty()) {
                gettingStarted = topicFlag(topics, "topic_7");
                productUpdates = topicFlag(topics, "topic_8");
                blogPosts = topicFlag(topics, "topic_9");
                betaTester = topicFlag(topics, "topic_10");
            }
        } else {
            qCInfo(lcAccountPrompts) << "Email subscription: no computed topics, using the attribute values";
        }
        status = unsubscribed || (!gettingStarted && !productUpdates) ? 1 : 2;
        store()->save(SettingsManager::EMAIL_SUBSCRIBE_STATUS, status);
        setTopics(gettingStarted, productUpdates, blogPosts, betaTester);
        store()->save(SettingsManager::BETA_TESTER_CACHED, betaTester);
        if (betaTester && m_hooks.enableCoachActions) {
            qCInfo(lcAccountPrompts) << "Beta tester: AI coach support actions enabled";
            m_hooks.enableCoachActions();
        }
    }
    qCInfo(lcAccountPrompts) << "Email subscription status set to:" << status;
    setEmailSubscriptionStatus(status);
    release(reply);
    emit subscriptionReplyHandled();
}

QJsonObject AccountPrompts::subscribeBody(const QString &email, bool gettingStarted, bool productUpdates,
                                          bool blogPosts, bool betaTester, qint64 nowSeconds)
{
    const bool none = !gettingStarted && !productUpdates && !blogPosts && !betaTester;
    const QJsonObject topics{{QStringLiteral("topic_7"), gettingStarted},
                             {QStringLiteral("topic_8"), productUpdates},
                             {QStringLiteral("topic_9"), blogPosts},
                             {QStringLiteral("topic_10"), betaTester}};
    const QJsonObject attributes{{QStringLiteral("unsubscribed"), none},
                                 {QStringLiteral("getting_started"), gettingStarted},
                                 {QStringLiteral("product_updates"), productUpdates},
                                 {QStringLiteral("blog_posts"), blogPosts},
                                 {QStringLiteral("beta_tester"), betaTester},
                                 {QStringLiteral("subscribed_from"), QStringLiteral("desktop_app")},
                                 {QStringLiteral("subscribed_at"), double(nowSeconds)},
                                 {QStringLiteral("cio_subscription_preferences"),
                                  QJsonObject{{QStringLiteral("topics"), topics}}}};
    return {{QStringLiteral("type"), QStringLiteral("person")},
            {QStringLiteral("identifiers"), QJsonObject{{QStringLiteral("email"), email}}},
            {QStringLiteral("action"), QStringLiteral("identify")},
            {QStringLiteral("attributes"), attributes}};
}

void AccountPrompts::subscribeToUpdates(const QString &email, bool gettingStarted, bool productUpdates,
                                        bool blogPosts, bool betaTester)
{
    if (email.isEmpty())
        return;
    const QByteArray payload =
        QJsonDocument(subscribeBody(email, gettingStarted, productUpdates, blogPosts, betaTester,
                                    QDateTime::currentSecsSinceEpoch()))
            .toJson(QJsonDocument::Compact);
    qCInfo(lcAccountPrompts) << "Email subscribe:" << excerpt(payload, 2000);
    if (m_config.emailTrackingAddress.isEmpty()) {
        qCWarning(lcAccountPrompts) << "Email subscribe: no e-mail service address is set";
        emit subscriptionReplyHandled();
        return;
    }
    QNetworkRequest request(QUrl(m_config.emailTrackingAddress + QStringLiteral("/api/v2/entity")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", "Basic " + m_config.emailTrackingCredentials.toBase64());
    QNetworkReply *reply = ownManager(this)->post(request, payload);
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        handleSubscribeReply(reply, gettingStarted, productUpdates, blogPosts, betaTester);
    });
}

void AccountPrompts::handleSubscribeReply(QNetworkReply *reply, bool gettingStarted, bool productUpdates,
                                          bool blogPosts, bool betaTester)
{
    const QByteArray data = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcAccountPrompts) << "Email subscribe failed:" << reply->errorString() << excerpt(data, 500);
    } else {
        qCInfo(lcAccountPrompts) << "Email subscribe reply:" << excerpt(data, 500);
        const int status = gettingStarted || productUpdates || blogPosts || betaTester ? 2 : 1;
        store()->save(SettingsManager::EMAIL_SUBSCRIBE_STATUS, status);
        setEmailSubscriptionStatus(status);
        setTopics(gettingStarted, productUpdates, blogPosts, betaTester);
    }
    release(reply);
    emit subscriptionReplyHandled();
}

void AccountPrompts::enableBetaTester()
{
    const QString email = getSubscriptionEmail();
    if (!email.isEmpty())
        subscribeToUpdates(email, m_gettingStarted, true, m_blogPosts, true);
    if (m_hooks.enableCoachActions)
        m_hooks.enableCoachActions();
}

void AccountPrompts::dismissEmailSubscribe()
{
    store()->save(SettingsManager::EMAIL_SUBSCRIBE_DISMISSED_AT, QDateTime::currentSecsSinceEpoch());
    setEmailSubscriptionStatus(0);
}

bool AccountPrompts::isEmailSubscribeDismissed() const
{
    const qint64 at = store()->load(SettingsManager::EMAIL_SUBSCRIBE_DISMISSED_AT).toLongLong();
    if (at == 0)
        return false;
    return QDateTime::currentSecsSinceEpoch() - at < kDismissSeconds;
}

void AccountPrompts::requestShowSubscribe()
{
    if (m_hooks.showPlansTab)
        m_hooks.showPlansTab();
    emit showSubscribeRequested();
}

void AccountPrompts::downloadUpdate()
{
    SteadyTimer::singleShot(kDownloadDelayMs, this, [this] {
        if (m_settings)
            m_settings->downloadUpdate();
    });
}

void AccountPrompts::skipUpdateVersion()
{
    if (!m_settings)
        return;
    const QString version = m_settings->latestVersion().trimmed();
    if (version.isEmpty())
        return;
    store()->save(SettingsManager::SKIPPED_UPDATE_VERSION, version);
    store()->save(SettingsManager::PENDING_UPDATE_VERSION, QString(""));
    m_settings->setLatestVersion(QString());
    qCInfo(lcAccountPrompts) << "Skipped update version:" << version;
}

void AccountPrompts::openLink(const QString &link, const QString &eventName)
{
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
    if (!eventName.isEmpty() && m_hooks.saveEvent)
        m_hooks.saveEvent(eventName, link);
}
