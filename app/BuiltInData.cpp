#include "app/BuiltInData.h"

#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetListHandler.h"
#include "store/base/Separators.h"
#include "watcher/IgnoredProcesses.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <memory>

namespace BuiltInData {

QSet<QString> ignoredWindowTitles()
{
    return {QStringLiteral("Print"), QStringLiteral("File Upload"), QStringLiteral("Help"),
            QStringLiteral("Global Media Controls")};
}

QSet<QString> ignoredProcessNames()
{
    // The watcher keeps the one list; the main controller holds it as a set.
    const QStringList &names = ::ignoredProcessNames();
    return QSet<QString>(names.cbegin(), names.cend());
}

namespace {

constexpr int kContains = 0;
constexpr int kRegex = 1;
const QString kUrl = QStringLiteral("URL");
const QString kTitle = QStringLiteral("Title");
const QString kProcessName = QStringLiteral("Process Name");
const QString kProcessPath = QStringLiteral("Process Path");

// Terms of the adult-sites template, matched as whole words in titles.
const char *const kAdultTerms[] = {
    "porn", "p0rn", "pr0n", "porno", "pornhub", "xxx", "x x x", "xvideos", "xhamster", "xnxx", "redtube", "youporn",
    "brazzers", "onlyfans", "chaturbate", "livejasmin", "stripchat", "camsoda", "bongacams", "myfreecams", "cam4",
    "camgirl", "camgirls", "webcam sex", "sex cam", "sexcam", "sex chat", "sexchat", "hentai", "h3ntai", "rule34",
    "rule 34", "nsfw", "n s f w", "nude", "nudes", "nud3", "naked", "n4ked", "erotic", "erotica", "3rotic", "sexy",
    "s3xy", "sex", "s3x", "s e x", "milf", "m1lf", "dildo", "fetish", "bdsm", "bondage", "strip club", "striptease",
    "stripper", "escort", "escorts", "hooker", "camshow", "adult video", "adult videos", "adult movie",
    "adult movies", "adult site", "adult content", "adult chat", "18+ only", "xxx videos", "free porn", "pornstar",
    "porn star", "pornstars", "hardcore", "softcore", "playboy", "penthouse", "hustler", "boobs", "b00bs", "tits",
    "t1ts", "titties", "pussy", "pu55y", "cock", "c0ck", "dick pic", "blowjob", "bl0wjob", "handjob", "cumshot",
    "orgasm", "orgy", "threesome", "gangbang", "lesbian sex", "gay porn", "shemale", "tranny porn", "anal sex",
    "booty call", "hookup", "hook up", "sexting", "nsfw gif", "nsfw gifs", "lewd", "l3wd", "spankbang", "eporner",
    "tnaflix", "beeg", "motherless", "fapello", "fap", "f4p", "jerk off", "masturbate", "masturbation", "camwhore",
    "thothub", "leaked nudes", "nude leaks", "deepnude", "sex toys", "sex toy", "sextape", "sex tape", "xxx cams",
    "live sex", "amateur sex", "hot girls", "horny", "h0rny", "slut", "sl*t", "whore", "wh0re", "bukkake", "creampie",
    "incest", "voyeur", "upskirt", "jav", "jav hd", "av idol", "ecchi", "doujin", "futanari", "yiff", "e621",
    "nhentai", "hanime", "fakku", "gelbooru", "danbooru", "sankaku", "pornpics", "imagefap", "sexvid", "porntube",
    "sex videos", "sex video", "xxx tube", "adult tube", "nsfw reddit", "gonewild", "gone wild", "realgirls",
    "nudist", "topless", "bottomless", "lingerie models", "bikini models", "sugar daddy", "sugar baby",
    "adult dating", "adult friend finder", "adultfriendfinder", "ashley madison", "fling", "one night stand",
    "dirty chat", "phone sex", "cyber sex", "cybersex", "sexy chat", "sexy cams", "webcam girls", "cam models",
    "cam model", "strip chat", "peep show", "peepshow", "red light", "x rated", "x-rated", "rated x", "adults only",
    "kinky", "k1nky", "kink", "femdom", "spanking", "swingers", "swinger", "cuckold", "taboo", "stepmom porn",
    "stepsister porn", "porn videos", "porn video", "porn site", "porn sites", "pornsite", "xxx site", "sex site",
    "s.e.x", "p.o.r.n", "pr0nhub", "p*rn", "p**n", "s*x", "xxxx", "69 position", "milfs", "teen porn", "busty",
    "nipple", "nipples", "n1pples", "genitals", "vagina", "penis", "erection", "ejaculation", "sperm", "semen",
    "fleshlight", "vibrator", "butt plug", "strapon", "strap-on", "hot sex", "sex games", "sex game", "porn games",
    "porn game", "hentai games", "adult games", "nsfw games", "lewd games", "xxx games", "sex stories",
    "erotic stories", "sex story", "smut", "sm*t", "explicit", "explicit content", "18 plus", "over 18"};

QString adultTitlePattern()
{
    QStringList terms;
    for (const char *term : kAdultTerms)
        terms << QRegularExpression::escape(QString::fromLatin1(term));
    return QStringLiteral("\\b(") + terms.join(QLatin1Char('|')) + QStringLiteral(")\\b");
}

QString protectionFields(protectionType::Type type, int randomLength)
{
    PlanProtectionHandler protection;
    protection.setType(type);
    protection.setRandomLength(randomLength);
    return protection.save();
}

struct Protections {
    int standby = 0;
    int active = 0; // length of the random text; 0 with activeRandom false stores 0
    bool activeRandom = false;
    int pause = 0;
    bool pauseRandom = false;
};

struct TemplateRecipe {
    const char *uuid;
    const char *name;
    // Kept in English: the template chooser shows it in the chosen language.
    const char *description;
    std::function<void(TargetListHandler *apps, TargetListHandler *sites)> targets;
    std::function<void(PlanRuleHandler *rule)> rule;
    std::function<void(PlanScheduleHandler *schedule)> schedule;
    Protections protections;
    bool notify = true;
    bool showTimer = false;
    int websiteAction = int(WebsiteBlockActionEnum::BlockPage);
    int blockingType = int(BlockingTypeEnum::BlockTargets);
    const char *statusDate = "2020.07.28";
};

// The rule values the templates store unless they say otherwise.
void ruleDefaults(PlanRuleHandler *rule, RuleTypeEnum::Type type)
{
    rule->setType(type);
    rule->setLaunchesAllowed(10);
    rule->setLaunchTimeAllowed(600);
    rule->setLaunchBreakMin(300);
    rule->setLimitUnits(LimitUnitsEnum::PerHourMin);
    rule->setLimitAllowed(300);
    rule->setLimitPeriod(3600);
    rule->setLaunchTimeOut(0);
    rule->setPauseCount(0);
    const QDateTime past(QDate(2020, 7, 28), QTime(12, 0), Qt::UTC);
    rule->setLastResetAt(past);
    rule->setLastCheckedAt(past);
}

void scheduleDefaults(PlanScheduleHandler *schedule, scheduleStyle::Type style)
{
    schedule->setStyle(style);
    schedule->setQuickTimeTotal(300);
    schedule->setQuickTimeLeft(300);
    schedule->setPomodoroCount(5);
    schedule->setPomodoroDuration(1200);
    schedule->setPomodoroShortBreak(300);
    schedule->setPomodoroLongBreak(600);
    schedule->setPomodoroLongBreakEvery(4);
    schedule->setQuickPrompt(true);
    schedule->setCountdownWhenOff(true);
    schedule->setScheduledStart(false);
    schedule->setScheduledStartDays(62);
    schedule->setScheduledStartTime(540);
    schedule->setQuickDelayEnabled(false);
    schedule->setQuickDelayTime(300);
}

void everyDay(PlanScheduleHandler *schedule, std::initializer_list<std::pair<int, int>> intervals)
{
    PlanScheduleHandler::WeeklyList *week = schedule->weeklyList();
    for (int day = 0; day < week->size(); ++day) {
        auto *line = qobject_cast<TimeLine *>(week->get(day));
        if (!line)
            continue;
        line->removeIntervals();
        for (const auto &[start, end] : intervals)
            line->createInterval(start, end);
    }
}

void quick(PlanScheduleHandler *schedule, int seconds)
{
    scheduleDefaults(schedule, scheduleStyle::Quick);
    schedule->setQuickTimeTotal(seconds);
    schedule->setQuickTimeLeft(seconds);
}

void weekly(PlanScheduleHandler *schedule, std::initializer_list<std::pair<int, int>> intervals)
{
    scheduleDefaults(schedule, scheduleStyle::Weekly);
    everyDay(schedule, intervals);
}

void urls(TargetListHandler *list, bool isBlock, std::initializer_list<const char *> values)
{
    for (const char *value : values)
        list->appendTarget(isBlock, kUrl, QString::fromLatin1(value), kContains);
}

QString planString(const TemplateRecipe &recipe)
{
    Plan plan;
    recipe.targets(plan.applicationsHandler(), plan.websitesHandler());
    recipe.rule(plan.rule());
    recipe.schedule(plan.schedule());

    const Protections &p = recipe.protections;
    QStringList fields;
    fields << QString::fromLatin1(recipe.uuid) << QString::fromLatin1(recipe.name);
    auto append = [&fields](const QString &protection) {
        fields << Separators::split(protection, Separators::LVL_PROTECTION);
    };
    append(protectionFields(protectionType::Unprotected, p.standby));
    append(protectionFields(p.activeRandom ? protectionType::Random : protectionType::Unprotected, p.active));
    append(protectionFields(p.pauseRandom ? protectionType::Random : protectionType::Unprotected, p.pause));
    for (int i = 11; i <= 16; ++i)
        fields << QString();
    fields << plan.applicationsHandler()->saveData() << plan.websitesHandler()->saveData() << plan.rule()->saveData()
           << plan.schedule()->saveData();
    fields << QStringLiteral("Stopped") << QString::fromLatin1(recipe.notify ? "1" : "0")
           << QString::fromLatin1(recipe.statusDate) << QString::fromLatin1(recipe.showTimer ? "1" : "0");
    append(protectionFields(protectionType::Unprotected, 0));
    fields << QStringLiteral("-1") << QStringLiteral("-1") << QString::number(recipe.websiteAction)
           << QString::number(int(ApplicationBlockActionEnum::Minimize)) << QString::number(recipe.blockingType)
           << QString() << QString();
    return Separators::joinTerminated(fields, Separators::SUB);
}

} // namespace

QList<TemplateText> planTemplates()
{
    const auto noTargets = [](TargetListHandler *, TargetListHandler *) {};
    const int closeTab = int(WebsiteBlockActionEnum::CloseTab);
    const int blockComputer = int(BlockingTypeEnum::BlockComputer);

    const QList<TemplateRecipe> recipes = {
        {"{4c1d1d71-4d39-4a15-8a47-c5287a562520}", "Block Internet", QT_TRANSLATE_NOOP("BuiltInData", "This plan will block the entire Internet!"),
         [](TargetListHandler *, TargetListHandler *sites) {
             sites->setListEnabled(true, false);
             sites->setListEnabled(false, true);
         },
         [](PlanRuleHandler *rule) { ruleDefaults(rule, RuleTypeEnum::JustBlock); },
         [](PlanScheduleHandler *s) {
             quick(s, 7200);
             s->setPomodoroCount(4);
             s->setPomodoroDuration(1500);
             s->setPomodoroLongBreak(86400);
         },
         {0, 8, false, 0, false}},
        {"{af30634e-83a1-4b69-9257-5348fad69ffd}", "Block Social Media",
         QT_TRANSLATE_NOOP("BuiltInData", "This plan will block all social media sites for 1 hour when started."),
         [](TargetListHandler *, TargetListHandler *sites) {
             urls(sites, true, {"facebook.com", "x.com", "instagram.com", "youtube.com", "pinterest.com", "reddit.com",
                                "quora.com", "tinder.com", "linkedin.com", "tumblr.com", "snapchat.com",
                                "whatsapp.com", "slack.com"});
             urls(sites, false, {"facebook.com/zelmora", "x.com/zelmora"});
         },
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::JustBlock);
             rule->setLimitAllowed(120);
         },
         [](PlanScheduleHandler *s) { quick(s, 3600); },
         {0, 8, true, 0, false}},
        {"{e7dbc432-d44e-42a3-9a74-801315e767d0}", "Time Limit News",
         QT_TRANSLATE_NOOP("BuiltInData", "This plan will allow 5 minutes of news usage per hour."),
         [](TargetListHandler *, TargetListHandler *sites) {
             urls(sites, true, {"buzzfeed.com", "nytimes.com", "cnn.com", "bbc.co.uk/news", "huffpost.com",
                                "theguardian.co.uk", "forbes.com", "timesofindia.indiatimes.com", "reuters.com"});
         },
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::TimeLimit);
             rule->setLaunchTimeAllowed(60);
         },
         [](PlanScheduleHandler *s) {
             weekly(s, {{0, 86400}});
             s->setPomodoroCount(4);
             s->setPomodoroDuration(1500);
             s->setPomodoroLongBreak(86400);
         },
         {0, 8, false, 0, false}, true, true},
        {"{173d3f66-8990-440a-ab43-7c69c654ccab}", "Train Email Habits",
         QT_TRANSLATE_NOOP("BuiltInData", "This plan will help train you to stop checking email so often."),
         [](TargetListHandler *apps, TargetListHandler *sites) {
             apps->appendTarget(true, kProcessName, QStringLiteral("outlook.exe"), kContains);
             urls(sites, true, {"mail.google.com", "inbox.google.com"});
         },
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::LaunchLimit);
             rule->setLaunchesAllowed(10);
             rule->setLaunchTimeAllowed(300);
             rule->setLaunchBreakMin(900);
             rule->setLimitUnits(LimitUnitsEnum::PerDay);
             rule->setLimitPeriod(86400);
         },
         [](PlanScheduleHandler *s) { weekly(s, {{0, 86400}}); },
         {0, 8, false, 0, false}, true, true},
        {"{52780708-0c17-48a3-99ef-f1b1c1ae4af4}", "Pomodoro Focus",
         QT_TRANSLATE_NOOP("BuiltInData", "Use this plan to focus on your work for short bursts using the Pomodoro technique!"),
         [](TargetListHandler *apps, TargetListHandler *) {
             apps->setListEnabled(true, false);
             apps->setListEnabled(false, true);
             for (const char *name : {"explorer.exe", "notepad.exe", "winword.exe"})
                 apps->appendTarget(false, kProcessName, QString::fromLatin1(name), kContains);
         },
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::JustBlock);
             rule->setLaunchesAllowed(12);
             rule->setLaunchTimeAllowed(1800);
             rule->setLaunchBreakMin(3600);
         },
         [](PlanScheduleHandler *s) {
             scheduleDefaults(s, scheduleStyle::Pomodoro);
             s->setPomodoroCount(4);
             s->setPomodoroDuration(1500);
             s->setPomodoroShortBreak(300);
             s->setPomodoroLongBreak(600);
             s->setPomodoroLongBreakEvery(4);
         },
         {0, 5, true, 0, false}, true, true},
        {"{35a6ed61-01e2-46f1-8c7e-0d8548bcb697}", "Block Adult Sites",
         QT_TRANSLATE_NOOP("BuiltInData", "This plan will block all Adult Sites on a 24/7 schedule."),
         [](TargetListHandler *, TargetListHandler *sites) {
             sites->appendTarget(true, kTitle, adultTitlePattern(), kRegex);
         },
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::JustBlock);
             rule->setLaunchesAllowed(0);
             rule->setLaunchTimeAllowed(60);
             rule->setLaunchBreakMin(0);
             rule->setLimitUnits(LimitUnitsEnum::PerDay);
             rule->setLimitPeriod(86400);
         },
         [](PlanScheduleHandler *s) { weekly(s, {{0, 86400}}); },
         {0, 8, true, 0, false}, false, false, closeTab},
        {"{bbdc86b8-9dc0-423f-93ab-03fd155d748f}", "Block Steam Games", QT_TRANSLATE_NOOP("BuiltInData", "This plan will block all Steam Games"),
         [](TargetListHandler *apps, TargetListHandler *) {
             apps->appendTarget(true, kProcessPath, QStringLiteral("C:\\Program Files (x86)\\Steam\\steamapps"),
                                kContains);
         },
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::JustBlock);
             rule->setLimitUnits(LimitUnitsEnum::PerDay);
             rule->setLimitPeriod(86400);
         },
         [](PlanScheduleHandler *s) { quick(s, 3600); },
         {0, 8, true, 0, false}, true, false, closeTab},
        {"{ea02304e-0915-4b09-a22c-5e429a8c660b}", "Fixed Break",
         QT_TRANSLATE_NOOP("BuiltInData", "This plan will stop you using your computer from 9PM every evening."), noTargets,
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::JustBlock);
             rule->setLaunchesAllowed(0);
             rule->setLaunchTimeAllowed(0);
             rule->setLaunchBreakMin(0);
             rule->setPauseCount(1);
             rule->setLaunchTimeOut(300);
         },
         [](PlanScheduleHandler *s) {
             weekly(s, {{75600, 86400}, {0, 18000}});
             s->setQuickTimeLeft(0);
         },
         {0, 5, true, 0, false}, true, false, closeTab, blockComputer, "2021.08.14"},
        {"{4f045c66-4403-40f1-a6d4-b3b211049551}", "Auto Break 5m/1hr",
         QT_TRANSLATE_NOOP("BuiltInData", "This plan will give you a 5m break every hour of work."), noTargets,
         [](PlanRuleHandler *rule) {
             ruleDefaults(rule, RuleTypeEnum::ScreenBreak);
             rule->setLaunchesAllowed(0);
             rule->setLaunchTimeAllowed(0);
             rule->setLaunchBreakMin(0);
             rule->setDeviceTimeAllowed(3600);
             rule->setDeviceBreakLength(300);
             rule->setPauseCount(3);
             rule->setPauseLength(300);
             rule->setLaunchTimeOut(300);
         },
         [](PlanScheduleHandler *s) {
             weekly(s, {{0, 86400}});
             s->setQuickTimeLeft(0);
         },
         {0, 8, true, 5, true}, true, false, closeTab, blockComputer, "2022.07.11"},
    };

    QList<TemplateText> templates;
    templates.reserve(recipes.size());
    for (const TemplateRecipe &recipe : recipes)
        templates.append({QString::fromLatin1(recipe.name), QString::fromLatin1(recipe.description), planString(recipe)});
    return templates;
}

} // namespace BuiltInData
