// The main controller's account prompts: the e-mail subscription, the update
// prompt's actions and the site's pages, made with the cloud client.
#include "app/WindowControllerMain.h"

void WindowControllerMain::setUpAccountPrompts()
{
    m_accountPrompts = new AccountPrompts(m_controllerParseServer, m_controllerSettings, this);
    m_accountPrompts->setConfig(CloudConfig::load());
    AccountPrompts::Hooks hooks;
    hooks.showPlansTab = [this] { m_controllerTabs->setCurrentTab(tr("Plans")); };
    hooks.saveEvent = [this](const QString &name, const QString &data) { saveEvent(name, data); };
    hooks.enableCoachActions = [this] {
        if (m_anonymousUploader)
            m_anonymousUploader->setSupportsActions(true);
    };
    m_accountPrompts->setHooks(std::move(hooks));
    connect(m_accountPrompts, &AccountPrompts::emailSubscriptionStatusChanged, this,
            &WindowControllerMain::emailSubscriptionStatusChanged);
    connect(m_accountPrompts, &AccountPrompts::emailSubGettingStartedChanged, this,
            &WindowControllerMain::emailSubGettingStartedChanged);
    connect(m_accountPrompts, &AccountPrompts::emailSubProductUpdatesChanged, this,
            &WindowControllerMain::emailSubProductUpdatesChanged);
    connect(m_accountPrompts, &AccountPrompts::emailSubBlogPostsChanged, this,
            &WindowControllerMain::emailSubBlogPostsChanged);
    connect(m_accountPrompts, &AccountPrompts::emailSubBetaTesterChanged, this,
            &WindowControllerMain::emailSubBetaTesterChanged);
    connect(m_accountPrompts, &AccountPrompts::showSubscribeRequested, this,
            &WindowControllerMain::showSubscribeRequested);
}

void WindowControllerMain::startEmailSubscriptionCheck()
{
    // The account's name is set with its saved password, which the secret
    // service may still be fetching.
    if (m_controllerSettings->parseServerPasswordPending())
        connect(m_controllerSettings, &ControllerSettings::parseServerPasswordLoaded, this,
                &WindowControllerMain::checkEmailSubscription, Qt::SingleShotConnection);
    else
        checkEmailSubscription();
}

void WindowControllerMain::openSupport()
{
    if (m_supportInfo.contains(QLatin1String("https")))
        m_accountPrompts->openLink(m_supportInfo, QStringLiteral("Open Support"));
}

void WindowControllerMain::openContactUs()
{
    if (m_supportInfo.contains(QLatin1String("https")))
        m_accountPrompts->openLink(linkContact(), QStringLiteral("Open ContactUs"));
}
