#include "engine/PlanEngine.h"

#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/Watcher.h"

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

bool PlanEngine::dispatch(Plan *plan, int index, const Evaluation &eval)
{
    const bool blocksComputer = plan->blockingType() == BlockingTypeEnum::BlockComputer;
    if (!isBlockingReason(eval.ruleTickReason) || (blocksComputer && !plan->planBreakAborted())
        || m_watcher.m_idleForBlocking) {
        noBlockDuties(plan);
        return false;
    }
    const int action = plan->appBlockAction();
    QString message;

    if (eval.foregroundBlocked) {
        WindowInfoData &target = m_watcher.m_targetWindowInfo;
        stopPlanTimer();
        qCInfo(lcEngine) << "Blocking target app window" << target.title << target.processName;
        const QString done = blockApp(target, action, plan->uuid());
        startPlanTimer();
        // Only a carried-out action is a block.
        if (!done.isEmpty()) {
            message += done + QStringLiteral(": ") + target.matchedTarget + QLatin1Char('\n');
            const int id = target.windowID;
            auto it = m_watcher.m_appWindows.find(id);
            if (action == ApplicationBlockActionEnum::Hide) {
                if (it != m_watcher.m_appWindows.end())
                    *it = target;
                m_watcher.m_activeWindowInfo = m_watcher.m_blankWindowInfo;
                m_watcher.m_targetWindowInfo = m_watcher.m_blankWindowInfo;
            } else if (closes(action)) {
                if (it != m_watcher.m_appWindows.end())
                    clearWindowInfo(*it, false);
                m_watcher.m_activeWindowInfo = m_watcher.m_blankWindowInfo;
                m_watcher.m_targetWindowInfo = m_watcher.m_blankWindowInfo;
            } else if (it != m_watcher.m_appWindows.end()) {
                it->visible = false;
            }
            qCDebug(lcEngine) << "kill count:" << 1;
            punish(plan, index, message);
            return true;
        }
    }

    if (eval.tickReason > 0 && (eval.foregroundWebsite || eval.backgroundWebsite || eval.inactiveWindow)) {
        int carried = 0;
        const bool websiteHit = eval.foregroundWebsite || eval.backgroundWebsite;
        // The actions below may run the event loop; the ids are taken first.
        QList<int> marked;
        for (auto it = m_watcher.m_appWindows.cbegin(); it != m_watcher.m_appWindows.cend(); ++it) {
            if (it->ruleTriggered)
                marked.append(it.key());
        }
        for (int key : marked) {
            auto it = m_watcher.m_appWindows.find(key);
            if (it == m_watcher.m_appWindows.end())
                continue;
            WindowInfoData &r = *it;
            if (r.processType == WindowInfoData::BROWSER && websiteHit) {
                const bool confirmed = r.title.contains(r.urlTitle) || r.title.contains(r.url)
                    || r.urlTitle.contains(r.url);
                if (!confirmed) {
                    qCInfo(lcEngine) << "Website title not verified so skip closing." << r.title << r.urlTitle;
                    continue;
                }
                qCInfo(lcEngine) << "Blocked website:" << r.url << r.title << plan->name();
                const QString matched = r.matchedTarget;
                const bool gone = blockWebsite(r, plan->websiteBlockAction(), plan);
                if (m_websiteActionTaken) {
                    ++carried;
                    message += QStringLiteral("Blocked website: ") + matched + QLatin1Char('\n');
                }
                if (gone) {
                    auto again = m_watcher.m_appWindows.find(key);
                    if (again != m_watcher.m_appWindows.end())
                        clearWindowInfo(*again, true);
                    m_watcher.m_lastWindowChangeTime = UtilsFunctions::instance()->getCurrentDateTimeUtc();
                }
            } else if (eval.inactiveWindow) {
                qCInfo(lcEngine) << "Blocking background app window" << r.appName << r.title << plan->name();
                const QString done = blockApp(r, action, plan->uuid());
                if (done.isEmpty())
                    continue;
                ++carried;
                message += done + QStringLiteral(": ") + r.matchedTarget + QLatin1Char('\n');
                if (closes(action))
                    clearWindowInfo(r, false);
                else if (action == ApplicationBlockActionEnum::Minimize)
                    r.visible = false;
            }
        }
        if (carried > 0) {
            punish(plan, index, message);
            return true;
        }
        if (!marked.isEmpty() || eval.allowlist) {
            noBlockDuties(plan);
            return false;
        }
    } else if (eval.allowlist) {
        noBlockDuties(plan);
        return false;
    }

    if (m_settings->checkBackgroundProcesses() && closes(action)) {
        QMap<QString, int> kills;
        const TargetListHandler *apps = plan->applicationsHandler();
        // Names first: a kill changes nothing in the table, but the table is ours to walk.
        QList<QString> names;
        for (auto it = m_watcher.m_runningProcesses.cbegin(); it != m_watcher.m_runningProcesses.cend(); ++it) {
            QString reason;
            if (!apps->isProcessPassed(it->first, it->second, reason) && it.key() > 1
                && it.key() != int(QCoreApplication::applicationPid()))
                names.append(it->first);
        }
        for (const QString &name : names) {
            stopPlanTimer();
            killProcessName(name);
            startPlanTimer();
            kills[name] += 1;
            if (m_settings->saveActivityLocal() && m_events->hasStatistics() && m_settings->trackApps())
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
            return true;
        }
    }
    noBlockDuties(plan);
    return false;
}

void PlanEngine::punish(Plan *plan, int index, QString message)
{
    UtilsFunctions *clock = UtilsFunctions::instance();
    m_watcher.m_processRefreshRequested = true;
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
    m_actions->sleepMs(500);
}

void PlanEngine::noBlockDuties(Plan *plan)
{
    const PlanRuleHandler *rule = plan->rule();
    if (m_settings->protectClipboard() && rule->usageLeft() < 1) {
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
