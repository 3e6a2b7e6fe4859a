#include "wizard/ControllerOnboarding.h"

#include "model/Plan.h"
#include "model/targets/TargetListHandler.h"
#include "platform/base/PropertyAssign.h"
#include "store/settings/SettingsManager.h"
#include "wizard/WizardHost.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

Q_LOGGING_CATEGORY(lcOnboarding, "zelmora.wizard.controlleronboarding")

namespace {

WizardHost g_noHost;

const QString URL_TYPE = QStringLiteral("URL");
constexpr int kContains = 0;
constexpr int kRegex = 1;
constexpr int kDaySeconds = 86400;

// The categories each use case takes, in the order of the use-case table.
int categoryMask(int useCase)
{
    switch (useCase) {
    case ControllerOnboarding::FocusWork:
        return ControllerOnboarding::SocialMedia | ControllerOnboarding::Messaging | ControllerOnboarding::News
               | ControllerOnboarding::VideoStreaming;
    case ControllerOnboarding::LimitSocialMedia:
        return ControllerOnboarding::SocialMedia;
    case ControllerOnboarding::BlockAdultContent:
        return ControllerOnboarding::AdultContent;
    case ControllerOnboarding::ScreenBreaks:
        return 0;
    case ControllerOnboarding::DigitalDetox:
        return ControllerOnboarding::SocialMedia | ControllerOnboarding::Messaging | ControllerOnboarding::News
               | ControllerOnboarding::VideoStreaming | ControllerOnboarding::Gaming;
    case ControllerOnboarding::LimitGaming:
        return ControllerOnboarding::Gaming;
    default:
        return -1;
    }
}

// The starter lists name each site by its present domain, so that the plan
// holds what it shows from the start; a site in two lists is held once.
void addSites(TargetListHandler *websites, const QStringList &sites)
{
    for (const QString &site : sites)
        websites->appendTarget(true, URL_TYPE, TargetListHandler::withCurrentDomains(site), kContains);
}

void setProtection(PlanProtectionHandler *protection, protectionType::Type type, int randomLength = -1)
{
    protection->setType(type);
    if (randomLength >= 0)
        protection->setRandomLength(randomLength);
}

void setTimeLimit(PlanRuleHandler *rule, int allowed)
{
    rule->setType(RuleTypeEnum::TimeLimit);
    rule->setLimitUnits(LimitUnitsEnum::PerDay);
    rule->setLimitAllowed(allowed);
    rule->setLimitPeriod(kDaySeconds);
}

} // namespace

const QList<ControllerOnboarding::UseCaseInfo> &ControllerOnboarding::useCaseTable()
{
    static const QList<UseCaseInfo> table{
        {FocusWork, QT_TR_NOOP("Focus at Work"), QT_TR_NOOP("Block distractions during work hours")},
        {LimitSocialMedia, QT_TR_NOOP("Limit Social Media"), QT_TR_NOOP("Time-limit social media usage")},
        {BlockAdultContent, QT_TR_NOOP("Block Adult Content"), QT_TR_NOOP("Block adult and NSFW content")},
        {ScreenBreaks, QT_TR_NOOP("Screen Breaks"), QT_TR_NOOP("Take regular breaks from the screen")},
        {DigitalDetox, QT_TR_NOOP("Digital Detox"), QT_TR_NOOP("Block all distractions for deep focus")},
        {LimitGaming, QT_TR_NOOP("Limit Gaming"), QT_TR_NOOP("Limit time spent on gaming")},
    };
    return table;
}

ControllerOnboarding::ControllerOnboarding(WizardHost *host, QObject *parent)
    : QObject(parent), m_host(host ? host : &g_noHost)
{
    setObjectName(QStringLiteral("controllerOnboarding"));
    const QVariant stored = SettingsManager::instance()->load(SettingsManager::ONBOARDING_COMPLETED, QVariant());
    if (stored.isValid() && !stored.isNull())
        setCompleted(stored.toBool());
}

void ControllerOnboarding::finish()
{
    if (m_selectedUseCases == 0) {
        markCompleted();
        return;
    }
    int count = 0;
    for (const UseCaseInfo &info : useCaseTable()) {
        if (!(m_selectedUseCases & info.useCase))
            continue;
        if (Plan *plan = createPlanForUseCase(info.useCase)) {
            m_host->commitPlanChange(plan);
            ++count;
        }
    }
    if (!m_customUrls.trimmed().isEmpty() && count == 0) {
        Plan *plan = newStarterPlan(uniquePlanName(tr("Custom Blocks")), tr("Custom sites added during setup"));
        addCustomUrls(plan->websitesHandler());
        configureSeverity(plan, m_severity, FocusWork);
        configureSchedule(plan, m_scheduleType);
        plan->writePlanStatus(PlanStatusEnum::Disabled);
        m_host->commitPlanChange(plan);
        ++count;
    }
    markCompleted();
    emit plansCreated(count);
    qCInfo(lcOnboarding).noquote() << "Onboarding wizard created" << count << "plan(s)";
}

void ControllerOnboarding::skip()
{
    if (m_host->planCount() > 0) {
        qCInfo(lcOnboarding) << "Onboarding wizard skipped, plans already exist";
    } else {
        m_host->importAllDefaultTemplates();
        qCInfo(lcOnboarding) << "Onboarding wizard skipped, imported default templates";
    }
    markCompleted();
}

void ControllerOnboarding::reset()
{
    setCompleted(false);
    setCurrentStep(0);
    setSelectedUseCases(0);
    setSelectedTargetCategories(0);
    setSeverity(1);
    setScheduleType(0);
    setCustomUrls(QString());
    m_scheduleOverrides.clear();
    m_enabledPlans.clear();
    SettingsManager::instance()->save(SettingsManager::ONBOARDING_COMPLETED, false);
    setVisible(true);
    qCInfo(lcOnboarding) << "Onboarding wizard reset for testing";
}

int ControllerOnboarding::suggestedTargetsForUseCases(int useCases) const
{
    int categories = 0;
    for (const UseCaseInfo &info : useCaseTable())
        if (useCases & info.useCase)
            categories |= categoryMask(info.useCase);
    return categories;
}

QVariantList ControllerOnboarding::planSummary() const
{
    const auto severityText = [this](int useCase) {
        if (useCase == BlockAdultContent)
            return tr("Lock it down");
        if (useCase == ScreenBreaks)
            return tr("Screen break");
        switch (m_severity) {
        case 0:
            return tr("Gentle reminders");
        case 1:
            return tr("Firm but flexible");
        case 2:
            return tr("Lock it down");
        default:
            return QString();
        }
    };
    const auto scheduleText = [this](int type) {
        switch (type) {
        case 0:
            return tr("Always on (24/7)");
        case 1:
            return tr("Weekdays 9-5");
        case 2:
            return tr("Custom hours");
        case 3:
            return tr("On demand");
        default:
            return tr("Unknown");
        }
    };

    QVariantList rows;
    for (const UseCaseInfo &info : useCaseTable()) {
        if (!(m_selectedUseCases & info.useCase))
            continue;
        const int targets = storedTargetCount(info.useCase);
        const int type = planScheduleType(info.useCase);
        rows << QVariantMap{{QStringLiteral("name"), tr(info.name)},
                            {QStringLiteral("description"), tr(info.description)},
                            {QStringLiteral("targets"), targets},
                            {QStringLiteral("useCase"), int(info.useCase)},
                            {QStringLiteral("severity"), severityText(info.useCase)},
                            {QStringLiteral("scheduleType"), type},
                            {QStringLiteral("schedule"), scheduleText(type)},
                            {QStringLiteral("enabled"), isPlanEnabled(info.useCase)}};
    }
    const QString urls = m_customUrls.trimmed();
    if (!urls.isEmpty()) {
        rows << QVariantMap{{QStringLiteral("name"), tr("Custom Blocks")},
                            {QStringLiteral("description"), tr("Custom sites added during setup")},
                            {QStringLiteral("targets"), storedTargetCount(-1)},
                            {QStringLiteral("useCase"), -1},
                            {QStringLiteral("severity"), severityText(-1)},
                            {QStringLiteral("scheduleType"), m_scheduleType},
                            {QStringLiteral("schedule"), scheduleText(m_scheduleType)}};
    }
    return rows;
}

void ControllerOnboarding::setPlanScheduleOverride(int useCase, int scheduleType)
{
    if (scheduleType == m_scheduleType)
        m_scheduleOverrides.remove(useCase);
    else
        m_scheduleOverrides.insert(useCase, scheduleType);
}

int ControllerOnboarding::planScheduleType(int useCase) const
{
    return m_scheduleOverrides.value(useCase, m_scheduleType);
}

void ControllerOnboarding::setPlanEnabled(int useCase, bool enabled)
{
    if (enabled)
        m_enabledPlans.insert(useCase);
    else
        m_enabledPlans.remove(useCase);
}

bool ControllerOnboarding::isPlanEnabled(int useCase) const
{
    return m_enabledPlans.contains(useCase);
}

QString ControllerOnboarding::uniquePlanName(const QString &base) const
{
    if (!m_host->isPlanNameTaken(base, QString()))
        return base;
    for (int n = 2; n <= 99; ++n) {
        const QString candidate = base + QLatin1Char(' ') + QString::number(n);
        if (!m_host->isPlanNameTaken(candidate, QString()))
            return candidate;
    }
    return base;
}

Plan *ControllerOnboarding::newStarterPlan(const QString &name, const QString &description)
{
    auto *plan = new Plan(parent());
    plan->setName(name);
    plan->setDescription(description);
    return plan;
}

Plan *ControllerOnboarding::createPlanForUseCase(UseCase useCase)
{
    Plan *plan = nullptr;
    const QList<UseCaseInfo> &table = useCaseTable();
    const auto row = std::find_if(table.begin(), table.end(), [useCase](const UseCaseInfo &info) { return info.useCase == useCase; });
    if (row != table.end())
        plan = newStarterPlan(uniquePlanName(tr(row->name)), tr(row->description));
    else
        plan = new Plan(parent());
    configureTargets(plan->websitesHandler(), plan->applicationsHandler(), m_selectedTargetCategories, useCase);
    configureSeverity(plan, m_severity, useCase);
    configureSchedule(plan, planScheduleType(useCase));
    addCustomUrls(plan->websitesHandler());
    plan->writePlanStatus(isPlanEnabled(useCase) ? PlanStatusEnum::Active : PlanStatusEnum::Disabled);
    return plan;
}

int ControllerOnboarding::relevantCategories(int categories, UseCase useCase) const
{
    const int mask = categoryMask(useCase);
    return mask < 0 ? categories : (categories & mask);
}

void ControllerOnboarding::configureTargets(TargetListHandler *websites, TargetListHandler *applications,
                                            int categories, UseCase useCase) const
{
    const int relevant = relevantCategories(categories, useCase);
    if (relevant == 0)
        return;
    if (relevant & SocialMedia)
        addSocialMediaTargets(websites);
    if (relevant & Messaging)
        addMessagingTargets(websites);
    if (relevant & News)
        addNewsTargets(websites);
    if (relevant & VideoStreaming)
        addVideoStreamingTargets(websites);
    if (relevant & Gaming)
        addGamingTargets(websites, applications);
    if (relevant & AdultContent)
        addAdultContentTargets(websites);
}

int ControllerOnboarding::storedTargetCount(int useCase) const
{
    // The lists the plan will be made with, made the same way.
    TargetListHandler websites;
    TargetListHandler applications;
    if (useCase >= 0)
        configureTargets(&websites, &applications, m_selectedTargetCategories, UseCase(useCase));
    addCustomUrls(&websites);
    return websites.getTargetListCount(true) + applications.getTargetListCount(true);
}

void ControllerOnboarding::configureSeverity(Plan *plan, int severity, UseCase useCase) const
{
    PlanRuleHandler *rule = plan->rule();
    if (useCase == ScreenBreaks) {
        rule->setType(RuleTypeEnum::ScreenBreak);
        plan->setBlockingType(BlockingTypeEnum::BlockComputer);
        static const std::array<std::array<int, 3>, 3> breaks{{{3300, 300, 60}, {2700, 300, 120}, {1500, 300, 300}}};
        if (severity >= 0 && severity < 3) {
            rule->setDeviceTimeAllowed(breaks[severity][0]);
            rule->setDeviceBreakLength(breaks[severity][1]);
            rule->setDeviceBreakMinLength(breaks[severity][2]);
        }
        setProtection(plan->protectionSkipBreak(), protectionType::Random, 4);
        return;
    }
    if (useCase == BlockAdultContent) {
        rule->setType(RuleTypeEnum::JustBlock);
        setProtection(plan->protectionActive(), protectionType::Random, 8);
        setProtection(plan->protectionPause(), protectionType::Enforced);
        setProtection(plan->protectionAllowlist(), protectionType::Enforced);
        return;
    }
    switch (severity) {
    case 0:
        setTimeLimit(rule, 3600);
        setProtection(plan->protectionActive(), protectionType::Unprotected);
        break;
    case 1:
        setTimeLimit(rule, 1800);
        setProtection(plan->protectionActive(), protectionType::Random, 5);
        setProtection(plan->protectionPause(), protectionType::Random, 4);
        rule->setPauseCount(3);
        rule->setPauseLength(300);
        break;
    case 2:
        rule->setType(RuleTypeEnum::JustBlock);
        setProtection(plan->protectionActive(), protectionType::Random, 8);
        setProtection(plan->protectionPause(), protectionType::Random, 4);
        setProtection(plan->protectionAllowlist(), protectionType::Enforced);
        break;
    default:
        break;
    }
}

void ControllerOnboarding::configureSchedule(Plan *plan, int scheduleType) const
{
    PlanScheduleHandler *schedule = plan->schedule();
    if (scheduleType == 0) {
        schedule->setStyle(scheduleStyle::Weekly);
        schedule->setNonStopPreset();
        return;
    }
    if (scheduleType == 3) {
        schedule->setStyle(scheduleStyle::Quick);
        schedule->setQuickTimeTotal(3600);
        return;
    }
    if (scheduleType != 1 && scheduleType != 2)
        return;

    // Each day's intervals in start order, the overnight part of the day before first.
    std::array<QList<std::pair<int, int>>, 7> days;
    for (int day = 0; day < 7; ++day) {
        if (scheduleType == 1) {
            if (day >= 1 && day <= 5)
                days[day].append({32400, 61200});
            continue;
        }
        if (!(m_customDays & (1 << day)))
            continue;
        if (m_customEndTime > m_customStartTime) {
            days[day].append({m_customStartTime, m_customEndTime});
        } else if (m_customEndTime == m_customStartTime) {
            days[day].append({0, kDaySeconds});
        } else {
            // Hours that end before they start run overnight into the next day.
            days[day].append({m_customStartTime, kDaySeconds});
            if (m_customEndTime > 0)
                days[(day + 1) % 7].append({0, m_customEndTime});
        }
    }
    schedule->setStyle(scheduleStyle::Weekly);
    const QList<TimeLine *> &lines = schedule->weeklyList()->items();
    for (int day = 0; day < 7 && day < lines.size(); ++day) {
        lines.at(day)->removeIntervals();
        std::sort(days[day].begin(), days[day].end());
        for (const auto &[start, end] : days[day])
            lines.at(day)->createInterval(start, end);
    }
}

void ControllerOnboarding::addSocialMediaTargets(TargetListHandler *websites) const
{
    addSites(websites, {QStringLiteral("facebook.com"), QStringLiteral("x.com"), QStringLiteral("twitter.com"),
                    QStringLiteral("instagram.com"), QStringLiteral("youtube.com"), QStringLiteral("reddit.com"),
                    QStringLiteral("tiktok.com"), QStringLiteral("pinterest.com"), QStringLiteral("snapchat.com"),
                    QStringLiteral("linkedin.com"), QStringLiteral("tumblr.com"), QStringLiteral("threads.net")});
}

void ControllerOnboarding::addMessagingTargets(TargetListHandler *websites) const
{
    addSites(websites, {QStringLiteral("web.whatsapp.com"), QStringLiteral("slack.com"), QStringLiteral("discord.com"),
                    QStringLiteral("telegram.org"), QStringLiteral("web.telegram.org"), QStringLiteral("messenger.com")});
}

void ControllerOnboarding::addNewsTargets(TargetListHandler *websites) const
{
    addSites(websites, {QStringLiteral("cnn.com"), QStringLiteral("bbc.co.uk/news"), QStringLiteral("nytimes.com"),
                    QStringLiteral("buzzfeed.com"), QStringLiteral("huffingtonpost.com"), QStringLiteral("theguardian.com"),
                    QStringLiteral("forbes.com"), QStringLiteral("reuters.com"), QStringLiteral("news.google.com")});
}

void ControllerOnboarding::addVideoStreamingTargets(TargetListHandler *websites) const
{
    addSites(websites, {QStringLiteral("youtube.com"), QStringLiteral("netflix.com"), QStringLiteral("twitch.tv"),
                    QStringLiteral("hulu.com"), QStringLiteral("disneyplus.com"), QStringLiteral("primevideo.com"),
                    QStringLiteral("crunchyroll.com")});
}

void ControllerOnboarding::addGamingTargets(TargetListHandler *websites, TargetListHandler *applications) const
{
    addSites(websites, {QStringLiteral("store.steampowered.com"), QStringLiteral("epicgames.com"), QStringLiteral("gog.com"),
                    QStringLiteral("roblox.com"), QStringLiteral("ea.com")});
    // The type word the application matcher knows.
    applications->appendTarget(true, QStringLiteral("Application Name"), QStringLiteral("Steam"), kContains);
}

void ControllerOnboarding::addAdultContentTargets(TargetListHandler *websites) const
{
    websites->appendTarget(
        true, QStringLiteral("Title"),
        QStringLiteral("porn|xxx|sex|nude|naked|hentai|onlyfans|chaturbate|xvideos|pornhub|xhamster|redtube|youporn|brazzers|xnxx"),
        kRegex);
}

void ControllerOnboarding::addCustomUrls(TargetListHandler *websites) const
{
    const QString urls = m_customUrls.trimmed();
    if (urls.isEmpty())
        return;
    static const QRegularExpression separators(QStringLiteral("[,\\s\\n]+"));
    for (const QString &part : urls.split(separators, Qt::SkipEmptyParts)) {
        const QString site = part.trimmed();
        if (!site.isEmpty())
            websites->appendTarget(true, URL_TYPE, site, kContains);
    }
}

void ControllerOnboarding::markCompleted()
{
    setCompleted(true);
    setVisible(false);
    SettingsManager::instance()->save(SettingsManager::ONBOARDING_COMPLETED, true);
    emit wizardFinished();
}

void ControllerOnboarding::setCompleted(bool value)
{
    assignProperty(this, m_completed, value, &ControllerOnboarding::completedChanged);
}

void ControllerOnboarding::setCurrentStep(int value)
{
    assignProperty(this, m_currentStep, value, &ControllerOnboarding::currentStepChanged);
}

void ControllerOnboarding::setVisible(bool value)
{
    assignProperty(this, m_visible, value, &ControllerOnboarding::visibleChanged);
}

void ControllerOnboarding::setSelectedUseCases(int value)
{
    assignProperty(this, m_selectedUseCases, value, &ControllerOnboarding::selectedUseCasesChanged);
}

void ControllerOnboarding::setSelectedTargetCategories(int value)
{
    assignProperty(this, m_selectedTargetCategories, value, &ControllerOnboarding::selectedTargetCategoriesChanged);
}

void ControllerOnboarding::setSeverity(int value)
{
    assignProperty(this, m_severity, value, &ControllerOnboarding::severityChanged);
}

void ControllerOnboarding::setScheduleType(int value)
{
    assignProperty(this, m_scheduleType, value, &ControllerOnboarding::scheduleTypeChanged);
}

void ControllerOnboarding::setCustomStartTime(int value)
{
    assignProperty(this, m_customStartTime, value, &ControllerOnboarding::customStartTimeChanged);
}

void ControllerOnboarding::setCustomEndTime(int value)
{
    assignProperty(this, m_customEndTime, value, &ControllerOnboarding::customEndTimeChanged);
}

void ControllerOnboarding::setCustomDays(int value)
{
    assignProperty(this, m_customDays, value, &ControllerOnboarding::customDaysChanged);
}

void ControllerOnboarding::setCustomUrls(const QString &value)
{
    assignProperty(this, m_customUrls, value, &ControllerOnboarding::customUrlsChanged);
}
