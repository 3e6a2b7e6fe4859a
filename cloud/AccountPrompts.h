#pragma once

#include "cloud/CloudConfig.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class ControllerParseServer;
class ControllerSettings;
class QNetworkReply;

// The main controller's share of the account's prompts: the e-mail
// subscription to the four mailing topics (checked and changed at the e-mail
// service), the banner's 30-day dismissal, the update prompt's two actions
// and the web-site links, each opened link recorded as a user event. The
// main controller keeps the names the screens see and forwards here.
class AccountPrompts : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kDismissSeconds = 2592000;
    static constexpr int kDownloadDelayMs = 5000;

    struct Hooks
    {
        // Turns the coach's support actions on; empty when there is no coach.
        std::function<void()> enableCoachActions;
        // Shows the plans page.
        std::function<void()> showPlansTab;
        // Records a user event (name, data).
        std::function<void(const QString &, const QString &)> saveEvent;
    };

    AccountPrompts(ControllerParseServer *cloud, ControllerSettings *settings, QObject *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The e-mail service's addresses and keys (the cloud account file's).
    void setConfig(const CloudConfig &config) { m_config = config; }

    int emailSubscriptionStatus() const { return m_status; }
    void setEmailSubscriptionStatus(int status);
    bool emailSubGettingStarted() const { return m_gettingStarted; }
    void setEmailSubGettingStarted(bool on);
    bool emailSubProductUpdates() const { return m_productUpdates; }
    void setEmailSubProductUpdates(bool on);
    bool emailSubBlogPosts() const { return m_blogPosts; }
    void setEmailSubBlogPosts(bool on);
    bool emailSubBetaTester() const { return m_betaTester; }
    void setEmailSubBetaTester(bool on);

    void checkEmailSubscription();
    void subscribeToUpdates(const QString &email, bool gettingStarted, bool productUpdates, bool blogPosts,
                            bool betaTester);
    void enableBetaTester();
    void dismissEmailSubscribe();
    bool isEmailSubscribeDismissed() const;
    QString getSubscriptionEmail() const;
    void requestShowSubscribe();
    void downloadUpdate();
    void skipUpdateVersion();
    // Opens the link in the desktop's browser and records the event (none
    // when eventName is empty).
    void openLink(const QString &link, const QString &eventName);

    // The subscribe request's body, as sent.
    static QJsonObject subscribeBody(const QString &email, bool gettingStarted, bool productUpdates, bool blogPosts,
                                     bool betaTester, qint64 nowSeconds);

signals:
    void emailSubscriptionStatusChanged(int status);
    void emailSubGettingStartedChanged(bool on);
    void emailSubProductUpdatesChanged(bool on);
    void emailSubBlogPostsChanged(bool on);
    void emailSubBetaTesterChanged(bool on);
    void showSubscribeRequested();
    // The last reply of the service was handled (tests wait on it).
    void subscriptionReplyHandled();

private:
    void handleCheckReply(QNetworkReply *reply);
    void handleSubscribeReply(QNetworkReply *reply, bool gettingStarted, bool productUpdates, bool blogPosts,
                              bool betaTester);
    void setTopics(bool gettingStarted, bool productUpdates, bool blogPosts, bool betaTester);

    ControllerParseServer *m_cloud;
    ControllerSettings *m_settings;
    CloudConfig m_config;
    Hooks m_hooks;
    int m_status = 0;
    bool m_gettingStarted = true;
    bool m_productUpdates = true;
    bool m_blogPosts = true;
    bool m_betaTester = false;
};
