#include "engine/PlanEngine.h"

#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/Watcher.h"
#include "watcher/SettingRead.h"

namespace {
QString listSize(const TargetListHandler *list, bool isBlock)
{
    if (isBlock && !list->getListEnabled(true))
        return QStringLiteral(" all");
    return QString::number(list->getTargetListCount(isBlock));
}
} // namespace

// The six criteria on a watched window: in block mode the first that fails
// gives the reason; in allowlist mode the window fails only when all fail.
bool PlanEngine::appFails(Plan *plan, const WindowInfoData &r, const PreparedWindow &w, bool allowlist,
                          QString &reason) const
{
    const TargetListHandler *apps = plan->applicationsHandler();
    QString why;
    if (!allowlist) {
        if ((!r.processName.isEmpty() && !apps->isProcessPassed(w.process, why))
            || !apps->isAppNamePassed(w.appName, why) || !apps->isAppSignaturePassed(w.signature, w.appName, why)
            || !apps->isTitlePassed(w.title, w.appName, why) || !apps->isClassPassed(w.windowClass, why)
            || (r.isLocation && !apps->isLocationPassed(r.processName, r.title, r.folderLocation, r.windowClass, why))) {
            reason = why;
            return true;
        }
        return false;
    }
    const bool fails = !r.processName.isEmpty() && !apps->isProcessPassed(w.process, why)
        && !apps->isAppNamePassed(w.appName, why) && !apps->isAppSignaturePassed(w.signature, w.appName, why)
        && !apps->isTitlePassed(w.title, w.appName, why) && !apps->isClassPassed(w.windowClass, why)
        && (!r.isLocation || !apps->isLocationPassed(r.processName, r.title, r.folderLocation, r.windowClass, why));
    if (fails)
        reason = r.appName + QStringLiteral(" (not in allowlist)");
    return fails;
}

// The six criteria on the window in front; sets its matched target.
void PlanEngine::evaluateForeground(Plan *plan, Evaluation &eval)
{
    const TargetListHandler *apps = plan->applicationsHandler();
    eval.allowlist = !apps->getListEnabled(true) && apps->getListEnabled(false);

    // The window in front.
    const WindowInfoData &target = m_watcher.state().targetWindowInfo;
    ForegroundFails &fails = eval.foreground;
    struct {
        QString process, appName, signature, title, windowClass, location;
    } why;
    QString whiteWhy;
    const PreparedWindow &front = m_preparedWindows.target(target);
    if (!apps->isTitleWhite(front.title, front.appName, whiteWhy) && target.visible) {
        fails.process = !target.processName.isEmpty() && !apps->isProcessPassed(front.process, why.process);
        fails.appName = !apps->isAppNamePassed(front.appName, why.appName);
        fails.signature = !apps->isAppSignaturePassed(front.signature, front.appName, why.signature);
        fails.title = !apps->isTitlePassed(front.title, front.appName, why.title);
        fails.windowClass = !apps->isClassPassed(front.windowClass, why.windowClass);
    }
    if (target.isLocation)
        fails.location = !apps->isLocationPassed(target.processName, target.title, target.folderLocation,
                                                 target.windowClass, why.location);
    else
        fails.location = eval.allowlist;
    if (!eval.allowlist) {
        // The first criterion failed, in this order, gives the reason.
        const std::pair<bool, const QString *> inOrder[] = {
            {fails.process, &why.process}, {fails.appName, &why.appName},         {fails.signature, &why.signature},
            {fails.title, &why.title},     {fails.windowClass, &why.windowClass}, {fails.location, &why.location}};
        for (const auto &[failed, reason] : inOrder) {
            if (failed) {
                eval.foregroundBlocked = true;
                m_watcher.setTargetMatch(*reason);
                break;
            }
        }
    } else {
        m_watcher.setTargetMatch(target.appName + QStringLiteral(" (not in allowlist)"));
        eval.foregroundBlocked = fails.all();
    }
}

bool PlanEngine::evaluatePlan(Plan *plan, int index, Evaluation &eval)
{
    UtilsFunctions *clock = UtilsFunctions::instance();
    const TargetListHandler *apps = plan->applicationsHandler();
    const TargetListHandler *sites = plan->websitesHandler();
    PlanRuleHandler *rule = plan->rule();
    const RuleTypeEnum::Type ruleType = rule->type();
    const bool blocksComputer = plan->blockingType() == BlockingTypeEnum::BlockComputer;
    const QString ownName = m_settings->applicationDisplayName();

    evaluateForeground(plan, eval);
    const WindowInfoData &target = m_watcher.state().targetWindowInfo;

    // Every watched window.
    const bool secondary = readSetting(m_store, &ControllerSettings::checkSecondaryBrowser);
    const bool minimizedBrowser = readSetting(m_store, &ControllerSettings::checkMinimizedBrowser);
    const bool includeBlank = readSetting(m_store, &ControllerSettings::includeBlankUrl);
    const bool inactiveApps = readSetting(m_store, &ControllerSettings::checkInactiveApps);
    const bool justBlock = ruleType == RuleTypeEnum::JustBlock;
    const bool punishing = plan->punisherActive() && justBlock;
    const WatcherState &seen = m_watcher.state();
    const int activeId = seen.activeWindowInfo.windowID;
    const int browserId = seen.browserWindowInfo.windowID;
    const qsizetype windowCount = seen.appWindows.size();
    const bool skipVisible = ruleType == RuleTypeEnum::LaunchLimit || ruleType == RuleTypeEnum::ScreenBreak
        || ruleType == RuleTypeEnum::TimeGoal;
    const bool testHidden = inactiveApps && !eval.allowlist
        && plan->appBlockAction() != ApplicationBlockActionEnum::Minimize && !blocksComputer
        && (justBlock || ruleType == RuleTypeEnum::TimeLimit);
    m_watcher.judgeWindows([&](const WindowInfoData &r) -> std::optional<QString> {
        if (r.processType == WindowInfoData::BROWSER) {
            const bool skip = (!r.visible && !(secondary && minimizedBrowser)) || blocksComputer || r.title.isEmpty();
            if (!skip || r.processName == QLatin1String("Safari")) {
                QString matched;
                if (!sites->isWebsitePassed(r.url, r.websiteTitle, includeBlank, matched)) {
                    const bool foreground = r.windowID == browserId;
                    if (foreground || secondary) {
                        if (foreground)
                            eval.foregroundWebsite = true;
                        else
                            eval.backgroundWebsite = true;
                        qCInfo(lcEngine) << (eval.foregroundWebsite ? "Foreground" : "Background")
                                         << "Website Triggered Rule:" << r.url << r.title;
                        return matched;
                    }
                }
            }
            if (plan->webPunisherEnabled() && punishing && r.windowID == activeId) {
                eval.foregroundBlocked = true;
                return r.websiteTitle + QLatin1Char('\n') + r.url + QLatin1Char('\n')
                    + QStringLiteral("Punishment Mode Activated!");
            }
        } else if (plan->appPunisherEnabled() && punishing && r.windowID == activeId && r.appName != ownName) {
            eval.foregroundBlocked = true;
            return r.title + QLatin1Char('\n') + r.processName + QLatin1Char('\n')
                + QStringLiteral("Punishment Mode Activated!");
        }
        // The application test only ever triggers with inactive apps checked,
        // and never for the window in front, which the foreground test judges.
        if (!inactiveApps || blocksComputer || r.windowID == target.windowID)
            return std::nullopt;
        if (r.visible ? skipVisible : (!testHidden || r.minimized))
            return std::nullopt;
        QString reason;
        if (!appFails(plan, r, m_preparedWindows.window(r, windowCount), eval.allowlist, reason))
            return std::nullopt;
        eval.inactiveWindow = true;
        return reason;
    });

    if (clock->getCurrentSecond() == 0)
        qCInfo(lcEngine).noquote() << "Plan Active:" << plan->name() << listSize(sites, true) << listSize(sites, false)
                                   << listSize(apps, true) << listSize(apps, false);

    const bool backgroundProcess = !eval.allowlist && readSetting(m_store, &ControllerSettings::checkBackgroundProcesses)
        && m_backgroundProcesses.anyBlocked(*apps, seen.runningProcesses);

    if (backgroundProcess)
        eval.tickReason = 1;
    else if (eval.foregroundBlocked && !seen.meetingTimedOut)
        eval.tickReason = eval.allowlist ? 3 : 2;
    else if (eval.inactiveWindow)
        eval.tickReason = 4;
    else if (eval.foregroundWebsite)
        eval.tickReason = 5;
    else if (eval.backgroundWebsite)
        eval.tickReason = 6;
    else if (blocksComputer) {
        if (clock->secondsIdle() > 119 && plan->idleTimeout() && !m_justStarted)
            eval.tickReason = (m_planBreakId == plan->uuid() && !m_planBreakHidden) ? 8 : 0;
        else
            eval.tickReason = 7;
    }

    bool idle = plan->idleTimeout();
    const bool foregroundAllowed = !eval.foreground.all();
    if (ruleType == RuleTypeEnum::ScreenBreak && eval.allowlist && foregroundAllowed && rule->usageLeft() == 1) {
        qCInfo(lcEngine) << "Delay starting the screen break until allowed app is no longer in use";
    } else if (!seen.systemIdle && (m_planBreakHidden || m_planBreakId == plan->uuid())) {
        idle = false;
    }
    eval.ruleTickReason = plan->tick(eval.tickReason > 0, idle);

    const PlanScheduleHandler *schedule = plan->schedule();
    if ((schedule->style() == scheduleStyle::Quick && schedule->quickTimeLeft() % 60 == 0
         && schedule->quickTimeLeft() < schedule->quickTimeTotal())
        || (eval.tickReason > 0 && schedule->style() == scheduleStyle::Pomodoro
            && schedule->pomodoroCurrentTime() > 0 && schedule->pomodoroCurrentTime() % 60 == 0)) {
        qCInfo(lcEngine) << "Plan active time used so save plan:" << plan->name();
        m_plans->savePlanNumToCloud(index);
        emit plan->changed();
    }

    return !m_settings->isControl();
}
