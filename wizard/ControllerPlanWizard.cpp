#include "wizard/ControllerPlanWizard.h"

#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanStrings.h"
#include "platform/base/SteadyClock.h"

#include <QDesktopServices>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

Q_LOGGING_CATEGORY(lcPlanWizard, "zelmora.wizard.controllerplanwizard")

namespace {

using ProtectionMember = PlanProtectionHandler *(Plan::*)() const;

const ProtectionMember kAllProtections[] = {&Plan::protectionActive,    &Plan::protectionStandby,
                                            &Plan::protectionPause,     &Plan::protectionSkipBreak,
                                            &Plan::protectionAllowlist, &Plan::protectionDisabled};
// Allowlist and Disabled have no random length or perfect flag worth comparing.
const ProtectionMember kChallengeProtections[] = {&Plan::protectionActive, &Plan::protectionStandby,
                                                  &Plan::protectionPause, &Plan::protectionSkipBreak};

int protectionLevel(const PlanProtectionHandler *protection)
{
    if (!protection)
        return 0;
    switch (protection->type()) {
    case protectionType::Password:
    case protectionType::Random:
    case protectionType::Enforced:
        return int(protection->type());
    default:
        return 0;
    }
}

QString protectionName(const PlanProtectionHandler *protection)
{
    switch (protectionLevel(protection)) {
    case protectionType::Password:
        return QStringLiteral("Password");
    case protectionType::Random:
        return QStringLiteral("Random");
    case protectionType::Enforced:
        return QStringLiteral("Enforced");
    default:
        return QStringLiteral("None");
    }
}

QString ruleTypeName(RuleTypeEnum::Type type)
{
    switch (type) {
    case RuleTypeEnum::JustBlock:
        return QStringLiteral("Just Block");
    case RuleTypeEnum::TimeLimit:
        return QStringLiteral("Time Limit");
    case RuleTypeEnum::LaunchLimit:
        return QStringLiteral("Launch Limit");
    case RuleTypeEnum::ScreenBreak:
        return QStringLiteral("Screen Break");
    case RuleTypeEnum::TimeGoal:
        return QStringLiteral("Time Goal");
    default:
        return QStringLiteral("None");
    }
}

QString durationText(int seconds)
{
    if (seconds < 3600)
        return QStringLiteral("%1m").arg(seconds / 60);
    return QStringLiteral("%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60);
}

QSet<QString> targetNames(const TargetListHandler *list, bool isBlock)
{
    QSet<QString> names;
    if (!list)
        return names;
    const int count = list->getTargetListCount(isBlock);
    for (int i = 0; i < count; ++i)
        names.insert(list->getTargetName(isBlock, i));
    return names;
}

using TargetKey = std::tuple<QString, QString, int>;

// Type, value and match type of every target of one list.
QList<TargetKey> targetKeys(const TargetListHandler *list, bool isBlock)
{
    QList<TargetKey> keys;
    if (!list)
        return keys;
    const int count = list->getTargetListCount(isBlock);
    for (int i = 0; i < count; ++i)
        keys.append({list->getTargetType(isBlock, i), list->getTargetName(isBlock, i), list->getMatchType(isBlock, i)});
    return keys;
}

bool containsAll(const QList<TargetKey> &whole, const QList<TargetKey> &part)
{
    return std::all_of(part.begin(), part.end(), [&whole](const TargetKey &key) { return whole.contains(key); });
}

// A block list may only gain targets and an allow list only lose them; a kept
// target whose type or match type changed is a target removed and another added.
bool listsOnlyHarden(const TargetListHandler *oldList, const TargetListHandler *newList)
{
    if (!containsAll(targetKeys(newList, true), targetKeys(oldList, true)))
        return false;
    if (!containsAll(targetKeys(oldList, false), targetKeys(newList, false)))
        return false;
    // A block list switched on where it was off narrows "everything but the allowed" to the list.
    const bool oldBlockOn = oldList && oldList->getListEnabled(true);
    const bool newBlockOn = newList && newList->getListEnabled(true);
    return oldBlockOn || !newBlockOn;
}

int dayTotal(const TimeLine *line)
{
    int total = 0;
    if (!line)
        return total;
    for (const TimeLineInterval *interval : line->intervalList()->items())
        total += interval->end() - interval->start();
    return total;
}

// A limit where 0 means none: loosened when it was set and is now unset or larger.
bool limitLoosened(int oldValue, int newValue)
{
    return oldValue > 0 && (newValue == 0 || newValue > oldValue);
}

bool ruleOnlyHardens(const PlanRuleHandler *oldRule, const PlanRuleHandler *newRule)
{
    if (oldRule->type() != newRule->type())
        return false;
    if (limitLoosened(oldRule->pauseCount(), newRule->pauseCount())
        || limitLoosened(oldRule->pauseLength(), newRule->pauseLength())
        || limitLoosened(oldRule->skipCount(), newRule->skipCount()))
        return false;
    if (newRule->activeDelayLength() < oldRule->activeDelayLength()
        || newRule->inactiveDelayLength() < oldRule->inactiveDelayLength())
        return false;
    if (oldRule->type() == RuleTypeEnum::TimeLimit && newRule->limitAllowed() > oldRule->limitAllowed())
        return false;
    if (oldRule->type() == RuleTypeEnum::ScreenBreak
        && (newRule->deviceBreakLength() < oldRule->deviceBreakLength()
            || newRule->deviceTimeAllowed() > oldRule->deviceTimeAllowed()
            || newRule->deviceBreakMinLength() < oldRule->deviceBreakMinLength()))
        return false;
    return true;
}

bool timeLinesOnlyHarden(const PlanScheduleHandler *oldSchedule, const PlanScheduleHandler *newSchedule)
{
    if (oldSchedule->style() != newSchedule->style())
        return true;
    QList<const TimeLine *> oldDays;
    QList<const TimeLine *> newDays;
    if (oldSchedule->style() == scheduleStyle::Weekly) {
        for (const TimeLine *line : oldSchedule->weeklyList()->items())
            oldDays.append(line);
        for (const TimeLine *line : newSchedule->weeklyList()->items())
            newDays.append(line);
    } else if (oldSchedule->style() == scheduleStyle::DaySequence) {
        for (const DayScheduleItem *day : oldSchedule->dayList()->items())
            oldDays.append(day->timeline());
        for (const DayScheduleItem *day : newSchedule->dayList()->items())
            newDays.append(day->timeline());
    }
    const qsizetype days = std::min(oldDays.size(), newDays.size());
    for (qsizetype i = 0; i < days; ++i)
        if (dayTotal(newDays.at(i)) < dayTotal(oldDays.at(i)))
            return false;
    return true;
}

} // namespace

ControllerPlanWizard::ControllerPlanWizard(QObject *parent)
    : QObject(parent), m_currentPlan(new Plan(this))
{
    setObjectName(QStringLiteral("controllerPlanWizard"));
}

QUrl ControllerPlanWizard::helpAddress() const
{
    QString base = m_documentationSite.toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/concepts/plan-protection"));
}

void ControllerPlanWizard::open(Plan *plan, PlanWizardPage page, int subpage, bool creating)
{
    if (m_planChangeConnection)
        disconnect(m_planChangeConnection);
    if (m_sourcePlan && m_currentPlan != m_sourcePlan)
        dropCopy();
    m_sourcePlan = nullptr;
    // A new plan the list never took is nobody's: it goes now.
    if (m_uncommittedNewPlan && !m_uncommittedNewPlan->parent() && m_uncommittedNewPlan != plan)
        m_uncommittedNewPlan->deleteLater();
    m_uncommittedNewPlan = nullptr;
    m_frameRequestId.clear();
    clearChanges();

    if (plan && creating) {
        setCurrentPlan(plan);
    } else if (plan) {
        m_sourcePlan = plan;
        auto *copy = new Plan(plan, this);
        copy->setName(plan->name());
        copy->writePlanStatus(plan->planStatus());
        setCurrentPlan(copy);
    } else {
        auto *fresh = new Plan(nullptr);
        fresh->protectionActive()->setType(protectionType::Random);
        fresh->protectionActive()->setRandomLength(8);
        fresh->protectionSkipBreak()->setType(protectionType::Random);
        fresh->protectionSkipBreak()->setRandomLength(4);
        fresh->protectionPause()->setType(protectionType::Random);
        fresh->protectionPause()->setRandomLength(4);
        fresh->protectionAllowlist()->setType(protectionType::Enforced);
        m_uncommittedNewPlan = fresh;
        setCurrentPlan(fresh);
    }

    // No block page on this desktop: such a plan closes the tab, and the
    // wizard shows and edits it so from the start, which is no change.
    if (m_currentPlan && m_currentPlan->websiteBlockAction() == WebsiteBlockActionEnum::BlockPage) {
        qCDebug(lcPlanWizard) << "BlockPage not supported on Linux. Defaulting to CloseTab.";
        m_currentPlan->setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
    }

    setCurrentPage(page);
    setCurrentSubpage(subpage);
    setCreating(creating);
    setIsHidden(false);

    // The first page loads its controls from the plan in these 200 ms; that is no change of the user's.
    // The plan as it stands then is what it opened with: later it is changed only while it differs.
    SteadyTimer::singleShot(200, this, [this] {
        if (!m_currentPlan)
            return;
        m_openedPlanData = m_currentPlan->planData(true);
        m_planChangeConnection = connect(m_currentPlan, &Plan::changed, this, &ControllerPlanWizard::trackChange);
    });
}

void ControllerPlanWizard::savePlan(bool close)
{
    if (m_sourcePlan) {
        Plan *source = m_sourcePlan;
        QPointer<Plan> copy = m_currentPlan;
        if (copy && copy != source)
            mergeInto(source, copy);
        else
            emit currentPlanSaved(source);
        if (m_planChangeConnection)
            disconnect(m_planChangeConnection);
        setCurrentPlan(source);
        if (copy && copy != source)
            copy->deleteLater();
        m_sourcePlan = nullptr;
    } else if (m_currentPlan) {
        // A new plan is always saved stopped.
        m_currentPlan->writePlanStatus(PlanStatusEnum::Disabled);
        m_uncommittedNewPlan = nullptr;
        emit currentPlanSaved(m_currentPlan);
    }
    m_frameRequestId.clear();
    clearChanges();
    if (close)
        setIsHidden(true);
}

void ControllerPlanWizard::mergeInto(Plan *source, Plan *edited)
{
    // A start, expiry or stop that came while the edit waited stands.
    edited->writePlanStatus(source->planStatus());
    edited->setPlanBreakAborted(source->planBreakAborted());
    m_lastProtectionDiff = buildProtectionDiff(source, edited);
    source->updateFrom(edited, true);
    emit currentPlanSaved(source);
}

void ControllerPlanWizard::keepProposedEdit(const QString &requestId)
{
    if (requestId.isEmpty() || !m_sourcePlan || !m_currentPlan || m_currentPlan == m_sourcePlan)
        return;
    m_proposedEdits.keep(requestId, {m_sourcePlan->uuid(), m_currentPlan->planData(true)});
    m_frameRequestId = requestId;
}

void ControllerPlanWizard::dropProposedEdit(const QString &requestId)
{
    m_proposedEdits.take(requestId);
    if (m_frameRequestId == requestId)
        m_frameRequestId.clear();
}

void ControllerPlanWizard::applyProposedEdit(const QString &requestId)
{
    const std::optional<ProposedPlanEdits::Edit> edit = m_proposedEdits.take(requestId);
    if (!edit)
        return;
    // The frame that asked still shows the edit and saves it on this approval.
    if (!m_isHidden && m_frameRequestId == requestId) {
        m_frameRequestId.clear();
        return;
    }
    Plan *source = m_planLookup ? m_planLookup(edit->planUuid) : nullptr;
    if (!source) {
        qCWarning(lcPlanWizard) << "An approved edit's plan is no longer listed; the edit is dropped";
        return;
    }
    std::unique_ptr<Plan> edited(PlanStrings::createPlanFromString(edit->planData, nullptr, false).data());
    if (!edited) {
        qCWarning(lcPlanWizard) << "An approved edit could not be read; the plan stays as it was";
        return;
    }
    qCInfo(lcPlanWizard).noquote() << "Saving the approved edit of plan:" << source->name();
    mergeInto(source, edited.get());
}

void ControllerPlanWizard::revertPlan()
{
    m_frameRequestId.clear();
    if (m_sourcePlan && m_currentPlan && m_currentPlan != m_sourcePlan) {
        if (m_planChangeConnection)
            disconnect(m_planChangeConnection);
        QPointer<Plan> copy = m_currentPlan;
        setCurrentPlan(m_sourcePlan);
        copy->deleteLater();
    }
    m_sourcePlan = nullptr;
    clearChanges();
    setIsHidden(true);
}

void ControllerPlanWizard::openHelp()
{
    const QUrl address = helpAddress();
    qCInfo(lcPlanWizard).noquote() << "Opening help:" << address.toString();
    QDesktopServices::openUrl(address);
}

QString ControllerPlanWizard::planWizardPageToString(PlanWizardPage page) const
{
    switch (page) {
    case RULE:
        return QStringLiteral("Rule");
    case WEBSITES:
        return QStringLiteral("Websites");
    case APPLICATIONS:
        return QStringLiteral("Applications");
    case SCHEDULE:
        return QStringLiteral("Schedule");
    case PROTECTION:
        return QStringLiteral("Protection");
    case DETAILS:
        return QStringLiteral("Details");
    }
    return QStringLiteral("Unknown");
}

QString ControllerPlanWizard::originalUuid() const
{
    if (m_sourcePlan)
        return m_sourcePlan->uuid();
    return m_currentPlan ? m_currentPlan->uuid() : QString();
}

bool ControllerPlanWizard::isEditingEnabledPlan() const
{
    if (!m_sourcePlan)
        return false;
    switch (m_sourcePlan->planStatus()) {
    case PlanStatusEnum::Active:
    case PlanStatusEnum::Standby:
    case PlanStatusEnum::Paused:
    case PlanStatusEnum::Break:
    // An idle plan runs on; it only waits for the user.
    case PlanStatusEnum::Idle:
        return true;
    default:
        return false;
    }
}

bool ControllerPlanWizard::isHardeningOnly() const
{
    const Plan *source = m_sourcePlan;
    const Plan *copy = m_currentPlan;
    if (!source || !copy)
        return true;

    for (ProtectionMember member : kAllProtections)
        if (protectionLevel((copy->*member)()) < protectionLevel((source->*member)()))
            return false;
    for (ProtectionMember member : kChallengeProtections) {
        const PlanProtectionHandler *was = (source->*member)();
        const PlanProtectionHandler *now = (copy->*member)();
        if (!was || !now)
            continue;
        if (was->type() == protectionType::Random && now->type() == protectionType::Random
            && now->randomLength() < was->randomLength())
            return false;
        if (was->perfectPassword() && !now->perfectPassword())
            return false;
    }
    if (source->rule() && copy->rule() && !ruleOnlyHardens(source->rule(), copy->rule()))
        return false;
    if (source->schedule() && copy->schedule()
        && copy->schedule()->activeProtectionRunUpMins() < source->schedule()->activeProtectionRunUpMins())
        return false;
    if (copy->name() != source->name())
        return false;
    // Another block action is another way of blocking, not a stricter one;
    // the block page, which this desktop has not, is the closed tab it gets.
    const auto shown = [](WebsiteBlockActionEnum::Type action) {
        return action == WebsiteBlockActionEnum::BlockPage ? WebsiteBlockActionEnum::CloseTab : action;
    };
    if (shown(copy->websiteBlockAction()) != shown(source->websiteBlockAction())
        || copy->appBlockAction() != source->appBlockAction())
        return false;
    if (!listsOnlyHarden(source->websitesHandler(), copy->websitesHandler())
        || !listsOnlyHarden(source->applicationsHandler(), copy->applicationsHandler()))
        return false;
    if (source->schedule() && copy->schedule() && !timeLinesOnlyHarden(source->schedule(), copy->schedule()))
        return false;
    return true;
}

QString ControllerPlanWizard::buildChangeSummary() const
{
    const Plan *source = m_sourcePlan;
    const Plan *copy = m_currentPlan;
    if (!source || !copy)
        return QString();

    QStringList lines;
    if (source->name() != copy->name())
        lines << QStringLiteral("Renamed plan from '%1' to '%2'").arg(source->name(), copy->name());

    struct ListLabel
    {
        TargetListHandler *(Plan::*handler)() const;
        bool isBlock;
        const char *label;
    };
    static const ListLabel lists[] = {{&Plan::websitesHandler, true, "blocked websites"},
                                      {&Plan::websitesHandler, false, "allowed websites"},
                                      {&Plan::applicationsHandler, true, "blocked applications"},
                                      {&Plan::applicationsHandler, false, "allowed applications"}};
    for (const ListLabel &list : lists) {
        const QSet<QString> was = targetNames((source->*list.handler)(), list.isBlock);
        const QSet<QString> now = targetNames((copy->*list.handler)(), list.isBlock);
        const QStringList added = (now - was).values();
        const QStringList removed = (was - now).values();
        const QString label = QString::fromLatin1(list.label);
        if (!added.isEmpty())
            lines << QStringLiteral("Added to %1: %2").arg(label, added.join(QStringLiteral(", ")));
        if (!removed.isEmpty())
            lines << QStringLiteral("Removed from %1: %2").arg(label, removed.join(QStringLiteral(", ")));
    }

    if (const PlanRuleHandler *was = source->rule(), *now = copy->rule(); was && now) {
        if (was->type() != now->type())
            lines << QStringLiteral("Changed rule type from %1 to %2").arg(ruleTypeName(was->type()), ruleTypeName(now->type()));
        else if (was->type() == RuleTypeEnum::TimeLimit && was->limitAllowed() != now->limitAllowed())
            lines << QStringLiteral("Changed time limit from %1 to %2")
                         .arg(durationText(was->limitAllowed()), durationText(now->limitAllowed()));
    }

    const QString stopWas = protectionName(source->protectionActive());
    const QString stopNow = protectionName(copy->protectionActive());
    if (stopWas != stopNow)
        lines << QStringLiteral("Changed stop protection from %1 to %2").arg(stopWas, stopNow);
    const QString pauseWas = protectionName(source->protectionPause());
    const QString pauseNow = protectionName(copy->protectionPause());
    if (pauseWas != pauseNow)
        lines << QStringLiteral("Changed pause protection from %1 to %2").arg(pauseWas, pauseNow);

    if (lines.isEmpty())
        lines << QStringLiteral("Minor configuration changes");
    return lines.join(QLatin1Char('\n'));
}

QString ControllerPlanWizard::buildProtectionDiff(const Plan *oldPlan, const Plan *newPlan) const
{
    QStringList tokens;
    const auto protection = [&](const char *key, ProtectionMember member) {
        const QString was = protectionName(oldPlan ? (oldPlan->*member)() : nullptr);
        const QString now = protectionName(newPlan ? (newPlan->*member)() : nullptr);
        if (was != now)
            tokens << QStringLiteral("%1:%2->%3").arg(QLatin1String(key), was, now);
    };
    protection("active", &Plan::protectionActive);
    protection("pause", &Plan::protectionPause);
    protection("skipBreak", &Plan::protectionSkipBreak);

    const PlanScheduleHandler *oldSchedule = oldPlan ? oldPlan->schedule() : nullptr;
    const PlanScheduleHandler *newSchedule = newPlan ? newPlan->schedule() : nullptr;
    if (oldSchedule || newSchedule) {
        const int was = oldSchedule ? oldSchedule->activeProtectionRunUpMins() : 0;
        const int now = newSchedule ? newSchedule->activeProtectionRunUpMins() : 0;
        if (was != now)
            tokens << QStringLiteral("runUp:%1->%2min").arg(was).arg(now);
    }

    const PlanRuleHandler *oldRule = oldPlan ? oldPlan->rule() : nullptr;
    const PlanRuleHandler *newRule = newPlan ? newPlan->rule() : nullptr;
    if (oldRule || newRule) {
        const auto number = [&](const char *format, int (PlanRuleHandler::*field)() const) {
            const int was = oldRule ? (oldRule->*field)() : 0;
            const int now = newRule ? (newRule->*field)() : 0;
            if (was != now)
                tokens << QString::fromLatin1(format).arg(was).arg(now);
        };
        number("pauses:%1->%2", &PlanRuleHandler::pauseCount);
        number("pauseDelay:%1->%2s", &PlanRuleHandler::pauseLength);
        number("skipLimit:%1->%2/day", &PlanRuleHandler::skipCount);
    }
    return tokens.join(QLatin1Char(','));
}

void ControllerPlanWizard::setCurrentPage(PlanWizardPage page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void ControllerPlanWizard::setCurrentSubpage(int subpage)
{
    if (m_currentSubpage == subpage)
        return;
    m_currentSubpage = subpage;
    emit currentSubpageChanged();
}

void ControllerPlanWizard::setIsHidden(bool hidden)
{
    if (m_isHidden == hidden)
        return;
    m_isHidden = hidden;
    emit isHiddenChanged();
}

void ControllerPlanWizard::setIsDoneButtonVisible(bool visible)
{
    if (m_isDoneButtonVisible == visible)
        return;
    m_isDoneButtonVisible = visible;
    emit isDoneButtonVisibleChanged();
}

void ControllerPlanWizard::setCurrentPlan(Plan *plan)
{
    m_currentPlan = plan;
    emit currentPlanChanged();
}

void ControllerPlanWizard::setCreating(bool creating)
{
    if (m_creating == creating)
        return;
    m_creating = creating;
    emit creatingChanged(creating);
}

void ControllerPlanWizard::trackChange()
{
    // Steps write their controls back when they are shown; a value written
    // as it was, or set back by the user, is no change.
    const bool changed = m_currentPlan
        && !PlanProtectionHandler::sameSavedText(m_currentPlan->planData(true), m_openedPlanData);
    if (changed == m_hasChanges)
        return;
    m_hasChanges = changed;
    emit hasChangesChanged();
}

void ControllerPlanWizard::clearChanges()
{
    m_hasChanges = false;
    emit hasChangesChanged();
}

void ControllerPlanWizard::dropCopy()
{
    if (m_currentPlan && m_currentPlan->parent() == this)
        m_currentPlan->deleteLater();
}
