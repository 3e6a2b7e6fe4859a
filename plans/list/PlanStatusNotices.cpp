#include "plans/list/PlanStatusNotices.h"

#include "model/Plan.h"
#include "plans/list/PlanList.h"

#include <QCoreApplication>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("QObject", source);
}
} // namespace

PlanStatusNotices::Notice PlanStatusNotices::noticeFor(PlanStatusEnum::Type status, bool pomodoro)
{
    switch (status) {
    case PlanStatusEnum::Active:
        return pomodoro ? Notice{QStringLiteral("pomodoro-start.wav"), text(QT_TRANSLATE_NOOP("QObject", "Begin work!"))}
                        : Notice{QStringLiteral("start.wav"), text(QT_TRANSLATE_NOOP("QObject", "Plan started"))};
    case PlanStatusEnum::Disabled:
        return pomodoro ? Notice{QStringLiteral("pomodoro-stop.wav"),
                                 text(QT_TRANSLATE_NOOP("QObject", "Plan completed. Well done!"))}
                        : Notice{QStringLiteral("stop.wav"), text(QT_TRANSLATE_NOOP("QObject", "Plan stopped"))};
    case PlanStatusEnum::Expired:
        return pomodoro ? Notice{QStringLiteral("pomodoro-stop.wav"),
                                 text(QT_TRANSLATE_NOOP("QObject", "Plan completed. Well done!"))}
                        : Notice{QStringLiteral("stop.wav"), text(QT_TRANSLATE_NOOP("QObject", "Plan expired"))};
    case PlanStatusEnum::Standby:
        return pomodoro ? Notice{QStringLiteral("pomodoro-pause.wav"), text(QT_TRANSLATE_NOOP("QObject", "Time for a break"))}
                        : Notice{QStringLiteral("notify.wav"), text(QT_TRANSLATE_NOOP("QObject", "Plan on standby"))};
    case PlanStatusEnum::Idle:
        return pomodoro ? Notice{QStringLiteral("pomodoro-pause.wav"), text(QT_TRANSLATE_NOOP("QObject", "Waiting for User"))}
                        : Notice{QStringLiteral("notify.wav"), text(QT_TRANSLATE_NOOP("QObject", "Waiting for activity"))};
    case PlanStatusEnum::Paused:
        return {QStringLiteral("notify.wav"), pomodoro ? QString() : text(QT_TRANSLATE_NOOP("QObject", "Plan paused"))};
    case PlanStatusEnum::Break:
        return {QStringLiteral("notify.wav"), pomodoro ? QString() : text(QT_TRANSLATE_NOOP("QObject", "Break time"))};
    default:
        return {QStringLiteral("notify.wav"), pomodoro ? QString() : text(QT_TRANSLATE_NOOP("QObject", "Plan updated"))};
    }
}

PlanStatusNotices::PlanStatusNotices(PlanList *list, PlanNoticeSink *sink, QObject *parent)
    : QObject(parent), m_list(list), m_sink(sink)
{
}

void PlanStatusNotices::handlePlanStatusChanged()
{
    Plan *plan = qobject_cast<Plan *>(sender());
    if (!plan)
        return;
    const int index = m_list->indexOf(plan);
    if (index < 0) {
        qCWarning(lcPlanList) << "handlePlanStatusChanged could not find the sending plan in the list:" << plan->name();
        return;
    }
    const PlanStatusEnum::Type status = plan->planStatus();
    qCInfo(lcPlanList) << "C++ SLOT: handlePlanStatusChanged triggered for plan:" << plan->name() << "at index" << index
                       << "with new status:" << int(status);

    const scheduleStyle::Type style = plan->schedule()->style();
    if ((status == PlanStatusEnum::Active || status == PlanStatusEnum::Standby) && style == scheduleStyle::Quick) {
        qCInfo(lcPlanList) << "Quick-style plan" << plan->name() << "at index" << index
                           << "has started. Emitting signal to hide Quick Schedule Window.";
        emit hideQuickScheduleWindowForPlan(index);
    }

    const bool stopped = PlanStatusEnum::isStopped(status);
    if (plan->uuid() == m_sink->planBreakId()
        && (stopped || (status == PlanStatusEnum::Standby && !m_sink->planBreakPomodoro()))) {
        qCInfo(lcPlanList) << "Plan" << plan->name() << "no longer active (status:" << int(status)
                           << "). Dismissing break screen.";
        plan->setPlanBreakAborted(false);
        m_sink->hideBreakWindow();
    }
    planStatusNotify(plan);
}

void PlanStatusNotices::planStatusNotify(Plan *plan)
{
    if (!plan)
        return;
    const Notice notice = noticeFor(plan->planStatus(), plan->schedule()->style() == scheduleStyle::Pomodoro);
    m_sink->notify(plan->notifyStatus(), plan->name(), notice.text, notice.sound, 5000, QString());
}

void PlanStatusNotices::handlePlanStoppedForReshow()
{
    Plan *plan = qobject_cast<Plan *>(sender());
    if (!plan) {
        qCWarning(lcPlanList) << "handlePlanStoppedForReshow called with an invalid sender.";
        return;
    }
    const int index = m_list->indexOf(plan);
    if (index < 0) {
        qCWarning(lcPlanList) << "handlePlanStoppedForReshow could not find the sending plan in the list:" << plan->name();
        return;
    }
    qCInfo(lcPlanList) << "Plan" << plan->name() << "at index" << index << "stopped and requests quick window reshow.";
    emit showStartQuickScheduleWindow(index, plan->name());
}
