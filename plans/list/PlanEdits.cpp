#include "plans/list/PlanEdits.h"

#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "plans/list/PlanList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

namespace {
PlanWizardAccess g_noWizard;

QString pageWord(int page)
{
    static const char *const words[] = {"Rule", "Websites", "Applications", "Schedule", "Protection", "Details"};
    return (page >= 0 && page <= 5) ? QString::fromLatin1(words[page]) : QStringLiteral("Unknown");
}

void recordEvent(const QString &name, Plan *plan)
{
    PlanEventRecorder::instance()->saveEvent(name, QString(), plan, QString(), QString(), QString(), QString());
}
} // namespace

PlanEdits::PlanEdits(PlanList *list, PlanWizardAccess *wizard, QObject *parent)
    : QObject(parent), m_list(list), m_wizard(wizard ? wizard : &g_noWizard)
{
}

void PlanEdits::setWizard(PlanWizardAccess *wizard)
{
    m_wizard = wizard ? wizard : &g_noWizard;
}

void PlanEdits::openPlan(Plan *plan, int page, int subpage, bool creating)
{
    QElapsedTimer elapsed;
    elapsed.start();
    if (!m_wizard->isHidden()) {
        m_list->raiseError(tr("Cannot edit plan while another plan being edited."), tr("Cannot Edit Plan"));
        return;
    }
    if (!creating && !plan)
        return;
    if (creating) {
        qCInfo(lcPlanList) << "User started creating plan";
    } else {
        QString listWord;
        if (page == 1 || page == 2)
            listWord = subpage == 0 ? QStringLiteral("blacklist") : QStringLiteral("whitelist");
        qCInfo(lcPlanList).noquote() << QStringLiteral("User started editing plan: ") + plan->name() + QStringLiteral(" (")
                                            + pageWord(page) + QLatin1Char(' ') + listWord + QLatin1Char(')');
    }
    m_wizard->open(plan, page, subpage, creating);
    qCDebug(lcPlanList) << "openPlan elapsed time:" << elapsed.elapsed() << "ms";
}

void PlanEdits::editPlan(int index, int page, int subpage)
{
    openPlan(m_list->getPlan(index), page, subpage, false);
}

void PlanEdits::createPlan(Plan *plan, int page, int subpage)
{
    if (!m_list->canAddPlan())
        return;
    openPlan(plan, page, subpage, true);
    recordEvent(QStringLiteral("Create new plan"), plan);
}

void PlanEdits::commitPlanChange(Plan *plan)
{
    if (!plan)
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    PlanEventRecorder *recorder = PlanEventRecorder::instance();
    const int index = m_list->indexOf(plan);
    if (index >= 0) {
        m_list->announcePlanDataUpdated(index);
        recorder->savePlanEvent(QStringLiteral("edit"), plan, m_wizard->planProtectionDiff());
    } else {
        m_list->appendPlan(plan);
        recorder->savePlanEvent(QStringLiteral("create"), plan, QString());
        m_list->announcePlansListChanged();
    }
    m_list->savePlansAfterDelay();
    m_list->hooks()->saveCloudPlan(plan);

    const QString host = m_list->settings()->hostName();
    const QVariantMap devices = plan->syncDevices();
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        if (it.key().compare(host, Qt::CaseInsensitive) == 0 && !it.value().toBool()) {
            qCInfo(lcPlanList) << "Marking plan" << plan->name() << "for local removal - current device excluded";
            plan->setShouldDelete(true);
            break;
        }
    }
    qCDebug(lcPlanList) << "commitPlanChange elapsed time:" << elapsed.elapsed() << "ms";
}

QString PlanEdits::duplicateName(const QString &sourceName) const
{
    static const QRegularExpression copySuffix(QStringLiteral(" \\(copy(?: \\d+)?\\)$"));
    QString base = sourceName;
    const QRegularExpressionMatch match = copySuffix.match(base);
    if (match.hasMatch())
        base.remove(match.capturedStart(), match.capturedLength());

    QSet<QString> taken;
    for (Plan *plan : m_list->items())
        taken.insert(plan->name());
    QString candidate = base + QCoreApplication::translate("QObject", " (copy)");
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = base + QCoreApplication::translate("QObject", " (copy %1)").arg(n);
    return candidate;
}

void PlanEdits::duplicatePlan(int index)
{
    QElapsedTimer elapsed;
    elapsed.start();
    if (!m_list->canAddPlan())
        return;
    Plan *source = m_list->getPlan(index);
    if (!source)
        return;
    auto *copy = new Plan(source, m_list);
    copy->setName(duplicateName(source->name()));
    commitPlanChange(copy);
    recordEvent(QStringLiteral("Copy plan"), source);
    qCDebug(lcPlanList) << "duplicatePlan elapsed time:" << elapsed.elapsed() << "ms";
}

void PlanEdits::handleDuplicatePlan(const QPointer<Plan> &plan)
{
    if (!plan)
        return;
    const QList<Plan *> &items = m_list->items();
    for (int i = 0; i < items.size(); ++i) {
        Plan *listed = items.at(i);
        if (listed->uuid() != plan->uuid())
            continue;
        qCWarning(lcPlanList) << "Plan uuid already exists" << plan->uuid() << "at" << i << "Creating new uuid.";
        plan->setUuid(QUuid::createUuid().toString(QUuid::WithBraces));
        if (listed->name() == plan->name())
            plan->setName(plan->name() + QCoreApplication::translate("QObject", " (copy)"));
        return;
    }
}

void PlanEdits::movePlan(int index, bool isUp)
{
    const int count = m_list->planCount();
    if (index < 0 || index >= count)
        return;
    if (isUp) {
        if (index > 0)
            m_list->swapWithNext(index - 1);
    } else if (index < count - 1) {
        m_list->swapWithNext(index);
    }
}

void PlanEdits::planMoved()
{
    qCDebug(lcPlanList) << "planMoved";
    m_list->announcePlansListChanged();
}

void PlanEdits::deletePlan(int index, bool deleteFromServer)
{
    if (index < 0 || index >= m_list->planCount()) {
        qCCritical(lcPlanList) << "Invalid index:" << index;
        return;
    }
    Plan *plan = m_list->getPlan(index);
    if (!plan) {
        qCCritical(lcPlanList) << "Plan at index" << index << "is null.";
        return;
    }
    recordEvent(QStringLiteral("Delete plan"), plan);
    PlanEventRecorder::instance()->savePlanEvent(QStringLiteral("delete"), plan, QString());
    if (!m_list->settings()->isParvenel() && deleteFromServer && plan->savedToCloud())
        m_list->hooks()->deleteCloudPlan(plan);
    m_list->removePlanAt(index);
    m_list->announcePlansListChanged();
    m_list->savePlansAfterDelay();
}

void PlanEdits::deleteAllPlans()
{
    qCInfo(lcPlanList) << "User deleted all stopped plans";
    const bool enterprise = m_list->settings()->isParvenel();
    for (Plan *plan : m_list->items()) {
        if (PlanStatusEnum::isStopped(plan->planStatus()) && !(enterprise && plan->savedToCloud()))
            plan->setShouldDelete(true);
    }
}

void PlanEdits::deleteSelectedPlans(const QVariantList &indices)
{
    qCInfo(lcPlanList) << "User deleting selected plans, count:" << indices.size();
    QSet<int> chosen;
    for (const QVariant &entry : indices)
        chosen.insert(entry.toInt());
    const QList<Plan *> &items = m_list->items();
    for (int i = 0; i < items.size(); ++i) {
        if (chosen.contains(i))
            items.at(i)->setShouldDelete(true);
    }
}

bool PlanEdits::submitToLibrary(int index)
{
    Plan *plan = m_list->getPlan(index);
    return plan ? m_list->hooks()->submitToLibrary(plan) : false;
}
