#include "engine/PlanEngine.h"

#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/Watcher.h"
#include "watcher/SettingRead.h"

#include <QCoreApplication>
#include <QMap>

namespace {
bool isBlockingReason(const QString &reason)
{
    return reason == QLatin1String("Block") || reason == QLatin1String("Time limit used")
        || reason == QLatin1String("Break active") || reason == QLatin1String("Launch break active")
        || reason == QLatin1String("Launches all used") || reason == QLatin1String("Break started");
}

bool closes(int action)
{
    return action == ApplicationBlockActionEnum::Close || action == ApplicationBlockActionEnum::Kill
        || action == ApplicationBlockActionEnum::Delete;
}
} // namespace

PlanEngine::Dispatch PlanEngine::dispatch(Plan *plan, int index, const Evaluation &eval)
{
    const bool blocksComputer = plan->blockingType() == BlockingTypeEnum::BlockComputer;
    if (!isBlockingReason(eval.ruleTickReason) || (blocksComputer && !plan->planBreakAborted())
        || m_watcher.state().idleForBlocking) {
        noBlockDuties(plan);
        return Dispatch::None;
    }
    const int action = plan->appBlockAction();
    QString message;

    // A window the front-window decision has just blocked is not blocked again.
    if (eval.foregroundBlocked && m_watcher.state().targetWindowInfo.windowID != m_frontBlockedId) {
        m_watcher.pauseTicks(Watcher::PlanTick);
        const bool blocked = blockForeground(plan, index);
        m_watcher.resumeTicks(Watcher::PlanTick);
        if (blocked)
            return Dispatch::Blocked;
    }

    if (eval.tickReason > 0 && (eval.foregroundWebsite || eval.backgroundWebsite || eval.inactiveWindow)) {
        // The website blocks wait for their re-check: the ids are taken
        // first and each record is looked up again when its turn comes.
        m_marked = MarkedWindows();
        m_marked.planUuid = plan->uuid();
        m_marked.index = index;
        m_marked.action = action;
        m_marked.websiteHit = eval.foregroundWebsite || eval.backgroundWebsite;
        m_marked.inactiveWindow = eval.inactiveWindow;
        m_marked.allowlist = eval.allowlist;
        const QHash<int, WindowInfoData> &windows = m_watcher.state().appWindows;
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            if (it->ruleTriggered)
                m_marked.keys.append(it.key());
        }
        return walkMarked();
    }
    if (eval.allowlist) {
        noBlockDuties(plan);
        return Dispatch::None;
    }
    return killBackground(plan, index, action, message);
}

bool PlanEngine::blockForeground(Plan *plan, int index)
{
    const int action = plan->appBlockAction();
    const WindowInfoData &target = m_watcher.state().targetWindowInfo;
    qCInfo(lcEngine) << "Blocking target app window" << target.title << target.processName;
    const QString done = blockApp(target, action, plan->uuid());
    // Only a carried-out action is a block.
    if (done.isEmpty())
        return false;
    const QString message = done + QStringLiteral(": ") + target.matchedTarget + QLatin1Char('\n');
    const int id = target.windowID;
    if (action == ApplicationBlockActionEnum::Hide) {
        m_watcher.frontWindowHidden();
    } else if (closes(action)) {
        m_watcher.forgetShown(id, false);
        m_watcher.clearFrontWindow();
    } else {
        m_watcher.markMinimized(id);
    }
    qCDebug(lcEngine) << "kill count:" << 1;
    punish(plan, index, message);
    return true;
}

PlanEngine::Dispatch PlanEngine::walkMarked()
{
    Plan *plan = planByUuid(m_marked.planUuid, m_marked.index);
    if (!plan)
        return Dispatch::None; // the plan went while a block waited
    const int action = m_marked.action;
    while (m_marked.next < m_marked.keys.size()) {
        const int key = m_marked.keys.at(m_marked.next++);
        const WindowInfoData *record = m_watcher.watchedWindow(key);
        if (!record)
            continue;
        const WindowInfoData &r = *record;
        if (r.processType == WindowInfoData::BROWSER && m_marked.websiteHit) {
            const bool confirmed = r.title.contains(r.urlTitle) || r.title.contains(r.url)
                || r.urlTitle.contains(r.url);
            if (!confirmed) {
                qCInfo(lcEngine) << "Website title not verified so skip closing." << r.title << r.urlTitle;
                continue;
            }
            qCInfo(lcEngine) << "Blocked website:" << r.url << r.title << plan->name();
            m_marked.matched = r.matchedTarget;
            m_marked.blockingKey = key;
            const std::optional<bool> gone = blockWebsiteLater(r, plan->websiteBlockAction(), plan->uuid(), key,
                                                               [this](bool g) {
                                                                   markedSiteDone(g);
                                                                   resumeDispatch();
                                                               });
            if (!gone)
                return Dispatch::Waiting;
            markedSiteDone(*gone);
        } else if (m_marked.inactiveWindow) {
            qCInfo(lcEngine) << "Blocking background app window" << r.appName << r.title << plan->name();
            const QString done = blockApp(r, action, plan->uuid());
            if (done.isEmpty())
                continue;
            ++m_marked.carried;
            m_marked.message += done + QStringLiteral(": ") + r.matchedTarget + QLatin1Char('\n');
            if (closes(action))
                m_watcher.forgetShown(key, false);
            else if (action == ApplicationBlockActionEnum::Minimize)
                m_watcher.markMinimized(key);
        }
    }
    if (m_marked.carried > 0) {
        punish(plan, m_marked.index, m_marked.message);
        return Dispatch::Blocked;
    }
    if (!m_marked.keys.isEmpty() || m_marked.allowlist) {
        noBlockDuties(plan);
        return Dispatch::None;
    }
    return killBackground(plan, m_marked.index, action, m_marked.message);
}

void PlanEngine::resumeDispatch()
{
    const Dispatch d = walkMarked();
    if (d == Dispatch::Waiting)
        return;
    m_tick.blocked = d == Dispatch::Blocked;
    planDone(planByUuid(m_marked.planUuid, m_marked.index));
    runLoop();
}

void PlanEngine::markedSiteDone(bool gone)
{
    if (m_websiteActionTaken) {
        ++m_marked.carried;
        m_marked.message += QStringLiteral("Blocked website: ") + m_marked.matched + QLatin1Char('\n');
    }
    if (gone) {
        m_watcher.forgetShown(m_marked.blockingKey, true);
        m_watcher.noteWindowGone();
    }
}

PlanEngine::Dispatch PlanEngine::killBackground(Plan *plan, int index, int action, QString message)
{
    if (readSetting(m_store, &ControllerSettings::checkBackgroundProcesses) && closes(action)) {
        QMap<QString, int> kills;
        const TargetListHandler *apps = plan->applicationsHandler();
        // Names first: a kill changes nothing in the table, but the table is ours to walk.
        QList<QString> names;
        const QHash<int, QPair<QString, QString>> &processes = m_watcher.state().runningProcesses;
        for (auto it = processes.cbegin(); it != processes.cend(); ++it) {
            QString reason;
            if (!apps->isProcessPassed(it->first, it->second, reason) && it.key() > 1
                && it.key() != int(QCoreApplication::applicationPid()))
                names.append(it->first);
        }
        for (const QString &name : names) {
            m_watcher.pauseTicks(Watcher::PlanTick);
            killProcessName(name);
            m_watcher.resumeTicks(Watcher::PlanTick);
            kills[name] += 1;
            if (m_settings->saveActivityLocal() && m_events->hasStatistics()
                && readSetting(m_store, &ControllerSettings::trackApps, true))
                m_events->incBlocks(name);
        }
        for (auto it = kills.cbegin(); it != kills.cend(); ++it) {
            message += tr("Killed process") + QStringLiteral(": ") + it.key();
            if (it.value() > 1)
                message += QStringLiteral(" (x") + QString::number(it.value()) + QLatin1Char(')');
            message += QLatin1Char('\n');
        }
        if (!kills.isEmpty()) {
            punish(plan, index, message);
            return Dispatch::Blocked;
        }
    }
    noBlockDuties(plan);
    return Dispatch::None;
}

void PlanEngine::punish(Plan *plan, int index, QString message)
{
    UtilsFunctions *clock = UtilsFunctions::instance();
    m_watcher.requestProcessRefresh();
    message = message.trimmed();
    if ((plan->webPunisherEnabled() || plan->appPunisherEnabled()) && plan->rule()->type() == RuleTypeEnum::JustBlock) {
        const QDateTime now = clock->getCurrentDateTimeUtc();
        if (plan->punisherActive()) {
            const int left = plan->punisherDuration() - int(plan->punisherBlockedAt().secsTo(now));
            message += QLatin1Char('\n') + tr("%1 punishment remaining").arg(UtilsFunctions::secsToHMS(qMax(0, left)));
        } else {
            plan->setPunisherRecentBlocks(plan->punisherRecentBlocks() + 1);
            plan->setPunisherBlockedAt(now);
            if (plan->punisherRecentBlocks() >= plan->punisherMaxBlocks()) {
                plan->setPunisherActive(true);
                qCInfo(lcEngine) << "Punishment mode activated" << plan->name();
            }
            emit plan->changed();
            m_plans->savePlanNumToCloud(index);
            message += QLatin1Char('\n') + tr("Punisher is active") + QLatin1Char('\n')
                + tr("Block attempt %1 of %2").arg(plan->punisherRecentBlocks()).arg(plan->punisherMaxBlocks());
        }
    }
    m_notices->notify(m_notices->notifyBlock(), plan->name(), message, QStringLiteral("blocked.wav"), 5000, QString());
    qCInfo(lcEngine).noquote() << QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The 500 ms that follow a block are the tick's wait on a timer (loopEnded).
}

void PlanEngine::noBlockDuties(Plan *plan)
{
    const PlanRuleHandler *rule = plan->rule();
    if (readSetting(m_store, &ControllerSettings::protectClipboard) && rule->usageLeft() < 1) {
        const QString text = m_actions->clipboardText();
        if (!text.isEmpty() && !plan->websitesHandler()->isClipboardPassed(text)) {
            qCInfo(lcEngine) << "Clearing clipboard of blocked URL:" << text;
            m_notices->notify(m_notices->notifyBlock(), plan->name(), tr("Cleared clipboard") + QLatin1Char('\n') + text,
                              QStringLiteral("blocked.wav"), 5000, QString());
            m_actions->setClipboardText(QString());
        }
    }
    if (UtilsFunctions::instance()->getCurrentSecond() % 5 == 0 && rule->usageLeft() < 1) {
        const TargetListHandler *sites = plan->websitesHandler();
        const int n = sites->getTargetListCount(true);
        for (int i = 0; i < n; ++i) {
            if (sites->getTargetType(true, i) != QLatin1String("URL"))
                continue;
            const QString value = sites->getTargetName(true, i).toLower();
            if (value.contains(QLatin1String("youtube.com/shorts")))
                m_forcedShorts = true;
            if (value.contains(QLatin1String("facebook.com/reel")))
                m_forcedReels = true;
        }
    }
}
