// Plan polling and merge: the account's plans are fetched at the refresh
// period, page by page, and merged into the client's cloud copies by the
// newer-wins rules; planDataReady hands them to the plan list.
#include "cloud/CloudPlanPoll.h"

#include "model/Plan.h"
#include "model/PlanCloudObject.h"
#include "model/PlanEventRecorder.h"
#include "platform/base/UtilsFunctions.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSet>
#include <QTimer>

#include <exception>
#include <limits>

namespace {

constexpr int kIdlePollSeconds = 30;
// An update time at most this many seconds after the known one is this computer's own.
constexpr qint64 kSameVersionSeconds = 4;

bool isRunning(const Plan *plan)
{
    return plan->planStatus() == PlanStatusEnum::Active || plan->planStatus() == PlanStatusEnum::Standby;
}

bool isEnforcedHere(const Plan *plan)
{
    return (plan->planStatus() == PlanStatusEnum::Active
            && plan->protectionActive()->type() == protectionType::Enforced)
        || (plan->planStatus() == PlanStatusEnum::Standby
            && plan->protectionStandby()->type() == protectionType::Enforced);
}

QDateTime isoValue(const QJsonObject &object, const QString &key)
{
    return QDateTime::fromString(object.value(key).toString(), Qt::ISODate);
}

QDateTime nowUtc()
{
    return UtilsFunctions::instance()->getCurrentDateTimeUtc();
}

using Server = ControllerParseServer;

} // namespace

bool CloudPlanPoll::requestPlanData()
{
    if (m_server.m_loggedIn != Server::LoggedIn)
        return false;
    m_planPollToggle = !m_planPollToggle;
    const int idle = UtilsFunctions::instance()->secondsIdle();
    if (!m_server.m_zelmoraActive && !m_planPollToggle && idle >= kIdlePollSeconds)
        return false;
    if (m_planPollInFlight) {
        // The pages of the last poll are still coming; one merge at a time.
        qCDebug(lcCloud) << "Plan poll still in flight, tick skipped";
        return false;
    }
    qCInfo(lcCloud) << "Request Plan Data";
    m_planPages = QJsonArray();
    m_planPollInFlight = sendPlanPage(QString());
    return m_planPollInFlight;
}

bool CloudPlanPoll::sendPlanPage(const QString &afterObjectId)
{
    // Paged by object id: a plan created or deleted between two pages moves
    // no other plan from one page to the next.
    QJsonObject where{{QStringLiteral("user"), Server::userPointer(m_server.m_userObjectId)}};
    if (!afterObjectId.isEmpty())
        where.insert(QStringLiteral("objectId"), QJsonObject{{QStringLiteral("$gt"), afterObjectId}});
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("where"), QString::fromUtf8(QJsonDocument(where).toJson(QJsonDocument::Compact)));
    query.addQueryItem(QStringLiteral("limit"), QString::number(Server::kPlanPageSize));
    query.addQueryItem(QStringLiteral("order"), QStringLiteral("objectId"));
    return m_server.sendQueryRequest(Server::LoadAllPlans, query);
}

bool CloudPlanPoll::finishPlanPage(const QJsonObject &body)
{
    const QJsonValue results = body.value(QStringLiteral("results"));
    if (!results.isArray()) {
        // Read as an empty account, it would mark every plan deleted elsewhere.
        qCWarning(lcCloud) << "Plan reply without a results list; nothing merged";
        m_planListReceived = false;
        return false;
    }
    const QJsonArray page = results.toArray();
    for (const QJsonValue &result : page)
        m_planPages.append(result);
    if (page.size() >= Server::kPlanPageSize) {
        const QString last = page.last().toObject().value(QStringLiteral("objectId")).toString();
        if (last.isEmpty()) {
            qCWarning(lcCloud) << "Plan page without object ids; nothing merged";
            m_planListReceived = false;
            return false;
        }
        qCDebug(lcCloud) << "Plan page of" << page.size() << "received, asking for the next";
        return sendPlanPage(last);
    }
    m_planPollInFlight = false;
    m_planListReceived = true;
    const QJsonObject all{{QStringLiteral("results"), m_planPages}};
    m_planPages = QJsonArray();
    emit m_server.requestSuccess(Server::LoadAllPlans);
    parseAllPlans(all);
    return true;
}

void CloudPlanPoll::setRefreshPlanInterval(int ms)
{
    if (ms <= 0 || ms == m_server.m_refreshPlansPeriodMs)
        return;
    qCInfo(lcCloud) << "Plan refresh interval changed:" << m_server.m_refreshPlansPeriodMs << "ms ->" << ms << "ms";
    m_server.m_refreshPlansPeriodMs = ms;
    if (m_server.m_refreshPlanTimer->isActive())
        m_server.startScaled(m_server.m_refreshPlanTimer, ms);
    else
        m_server.m_refreshPlanTimer->setInterval(ms);
    emit m_server.refreshPlansPeriodMsChanged(ms);
}

void CloudPlanPoll::storeUpdatedAt(const QString &planId, const QDateTime &updated)
{
    qCDebug(lcCloud) << "m_updatedAtMap 1" << updated;
    m_server.m_updatedAtMap.insert(planId, updated);
}

void CloudPlanPoll::backfillSkipped(Plan *old, const QJsonObject &result, const QString &name)
{
    if (!old)
        return;
    const QDateTime created = isoValue(result, QStringLiteral("createdAt"));
    if (!old->createdAt().isValid() && created.isValid()) {
        old->setCreatedAt(created);
        qCInfo(lcCloud) << "Backfilled createdAt for" << name << created;
    }
    if (!isRunning(old))
        return;
    if (!old->firstEnabledAt().isValid() && created.isValid())
        old->setFirstEnabledAt(created);
    if (!old->enabledAt().isValid())
        old->setEnabledAt(old->statusChangedAt().isValid() ? old->statusChangedAt() : nowUtc());
}

void CloudPlanPoll::parseAllPlans(const QJsonObject &reply)
{
    if (m_server.m_pendingUpdatedAtReads > 0) {
        qCWarning(lcCloud) << "Plan read updatedAt is pending, skip loading plans." << m_server.m_pendingUpdatedAtReads;
        return;
    }
    if (m_server.m_pendingPlanDeletes > 0) {
        qCWarning(lcCloud) << "Plan deletion is pending, skip loading plans." << m_server.m_pendingPlanDeletes;
        return;
    }
    if (!m_server.m_enablePlans) {
        qCWarning(lcCloud) << "Plans not enabled, skip loading plans.";
        return;
    }
    if (m_server.m_planLoadPending) {
        qCWarning(lcCloud) << "parseAllPlans re-entered while already running, skipping.";
        return;
    }
    m_server.m_planLoadPending = true;
    QElapsedTimer elapsed;
    elapsed.start();
    m_server.m_cloudPlans.removeAll(QPointer<Plan>());

    const int previous = int(m_server.m_cloudPlans.size());
    const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
    const int serverCount = int(results.size());
    qCInfo(lcCloud) << "Received" << serverCount << "plans from server";
    int lastCount = previous;
    if (serverCount != previous)
        qCInfo(lcCloud) << "Plans count changed from" << previous << "to" << serverCount;
    if (serverCount < previous) {
        qCInfo(lcCloud) << "Plans count has decreased; clearing local plans to resync.";
        for (const QPointer<Plan> &copy : std::as_const(m_server.m_cloudPlans))
            if (copy)
                copy->deleteLater();
        m_server.m_cloudPlans.clear();
        m_server.m_updatedAtMap.clear();
        lastCount = 0;
    }
    if (serverCount == 0) {
        qCInfo(lcCloud) << "No plans received from server.";
        emit m_server.planDataReady();
        finishPlanMerge(elapsed.elapsed());
        return;
    }

    int insertAt = int(m_server.m_cloudPlans.size());
    int newCount = 0;
    int updateCount = 0;
    QSet<QString> seen;
    for (int k = 1; k <= serverCount; ++k) {
        auto fresh = std::make_unique<Plan>();
        qCDebug(lcCloud) << "Parse plan number" << k;
        const QJsonObject result = results.at(k - 1).toObject();
        if (result.isEmpty()) {
            qCCritical(lcCloud) << "Got empty object from results";
            continue;
        }
        const QString name = result.value(QStringLiteral("name")).toString();
        const QString planId = result.value(QStringLiteral("planId")).toString();
        qCInfo(lcCloud) << "Loading cloud plan" << k << "/" << serverCount << name;
        Plan *old = m_server.cloudCopy(planId);
        if (old && old->pendingCloudSave()) {
            qCWarning(lcCloud) << "Ignoring stale data for plan" << name << "because it is pending a save confirmation.";
            continue;
        }
        const QString &lockAccount = m_server.m_config.enforcedLockAccountId;
        if (old && !lockAccount.isEmpty() && m_server.m_userObjectId == lockAccount && isEnforcedHere(old)) {
            qCInfo(lcCloud) << "Ignoring server update for plan" << name << "because it is locally"
                            << int(old->planStatus()) << "with Forced protection (quelt-lock).";
            continue;
        }
        if (seen.contains(planId)) {
            qCWarning(lcCloud) << "Duplicate plan ID! - Ignoring:" << name << planId;
            insertAt = qMax(0, insertAt - 1);
            continue;
        }
        seen.insert(planId);

        const QString updatedText = result.value(QStringLiteral("updatedAt")).toString();
        const QDateTime updated = QDateTime::fromString(updatedText, Qt::ISODate);
        if (!updated.isValid()) {
            qCWarning(lcCloud) << "updatedAt is not valid";
        } else {
            qCDebug(lcCloud) << "Received UpdatedAt timestamp in UTC:" << updated.toUTC();
            qCDebug(lcCloud) << "String format of received UpdatedAt:" << updatedText;
            const auto known = m_server.m_updatedAtMap.constFind(planId);
            if (known == m_server.m_updatedAtMap.constEnd()) {
                qCInfo(lcCloud) << "New plan:" << name << planId;
                ++newCount;
                fresh->setIsNewer(true);
            } else if (known->toDateTime().isValid()) {
                const QDateTime stored = known->toDateTime();
                qCDebug(lcCloud) << "Existing plan UpdatedAt timestamp in UTC:" << stored.toUTC();
                qCDebug(lcCloud) << "String format of existing UpdatedAt:" << stored.toUTC().toString(Qt::ISODateWithMs);
                qCDebug(lcCloud) << "plan" << name << "updatedAt" << stored << updated;
                const qint64 diff = stored.toUTC().secsTo(updated.toUTC());
                if (diff <= kSameVersionSeconds) {
                    if (serverCount == int(m_server.m_cloudPlans.size())) {
                        backfillSkipped(old, result, name);
                        continue;
                    }
                } else {
                    qCInfo(lcCloud) << "Received plan" << name << planId << "is"
                                    << UtilsFunctions::secsToHMS(int(qMin<qint64>(diff, std::numeric_limits<int>::max())))
                                    << "newer, so update local copy" << stored << updated;
                    const QJsonValue serverActive = result.value(QStringLiteral("userIsActive"));
                    if (!m_server.m_userIsActive || serverActive.isUndefined() || serverActive.toBool()) {
                        ++updateCount;
                        fresh->setIsNewer(true);
                    } else if (old
                               && Plan::parsePlanStatusString(result.value(QStringLiteral("planStatus")).toString())
                                   != old->planStatus()) {
                        qCInfo(lcCloud) << "Status changed on server for" << name
                                        << "- accepting update despite user being active";
                        ++updateCount;
                        fresh->setIsNewer(true);
                    } else {
                        qCInfo(lcCloud) << "User active on this device, status unchanged. Keeping local plan for" << name;
                        fresh->setIsNewer(false);
                    }
                }
            }
            storeUpdatedAt(planId, updated);
        }

        try {
            PlanCloudObject::readIdentity(*fresh, result);
            qCInfo(lcCloud) << "  step:protection" << k;
            PlanCloudObject::readProtections(*fresh, result);
            qCInfo(lcCloud) << "  step:targets" << k;
            PlanCloudObject::readTargets(*fresh, result);
            qCInfo(lcCloud) << "  step:rule" << k;
            PlanCloudObject::readState(*fresh, result);
            qCInfo(lcCloud) << "  step:commit" << k;
            commitCloudPlan(std::move(fresh), k, insertAt);
            qCInfo(lcCloud) << "  step:cleanup" << k;
        } catch (const std::exception &error) {
            qCCritical(lcCloud) << "Exception loading cloud plan" << k << name << ":" << error.what();
        } catch (...) {
            qCCritical(lcCloud) << "Unknown exception loading cloud plan" << k << name;
        }
    }

    if (lastCount != serverCount || updateCount > 0 || newCount > 0) {
        qCInfo(lcCloud) << lastCount << "plans at last count.";
        qCInfo(lcCloud) << serverCount << "plans from server.";
        qCInfo(lcCloud) << updateCount << "plans to update.";
        qCInfo(lcCloud) << newCount << "plans are new.";
        emit m_server.planDataReady();
    }
    finishPlanMerge(elapsed.elapsed());
}

void CloudPlanPoll::commitCloudPlan(std::unique_ptr<Plan> fresh, int k, int &insertAt)
{
    Plan *old = m_server.cloudCopy(fresh->uuid());
    const bool running = isRunning(fresh.get());
    if (!old) {
        if (running) {
            if (!fresh->firstEnabledAt().isValid())
                fresh->setFirstEnabledAt(fresh->createdAt().isValid() ? fresh->createdAt() : nowUtc());
            if (!fresh->enabledAt().isValid())
                fresh->setEnabledAt(nowUtc());
        }
        qCDebug(lcCloud) << "Inserting plan ID" << fresh->uuid() << "at" << insertAt;
        QList<QPointer<Plan>> &copies = m_server.m_cloudPlans;
        copies.insert(qBound(0, insertAt, int(copies.size())), QPointer<Plan>(fresh.release()));
        ++insertAt;
        return;
    }

    if (old->firstEnabledAt().isValid())
        fresh->setFirstEnabledAt(old->firstEnabledAt());
    if (old->enabledAt().isValid())
        fresh->setEnabledAt(old->enabledAt());
    if (PlanStatusEnum::isStopped(old->planStatus()) && running) {
        // Started on another computer.
        if (!fresh->firstEnabledAt().isValid())
            fresh->setFirstEnabledAt(fresh->createdAt().isValid() ? fresh->createdAt() : nowUtc());
        fresh->setEnabledAt(nowUtc());
    } else if (running) {
        if (!fresh->firstEnabledAt().isValid() && fresh->createdAt().isValid())
            fresh->setFirstEnabledAt(fresh->createdAt());
        if (!fresh->enabledAt().isValid())
            fresh->setEnabledAt(fresh->statusChangedAt().isValid() ? fresh->statusChangedAt() : nowUtc());
    }
    qCInfo(lcCloud) << "  step:updateFrom" << k << fresh->name();
    {
        // The copy is no plan of the user's: its status change records no event
        // (the plan list's own plan records it when the change is applied there).
        PlanEventRecorder::Quiet quiet;
        old->updateFrom(fresh.get(), false);
    }
    qCInfo(lcCloud) << "  step:updateFrom-done" << k;
    old->setIsNewer(fresh->isNewer());
    old->setPlanLoading(false);
    insertAt = int(m_server.m_cloudPlans.indexOf(QPointer<Plan>(old))) + 1;
}

void CloudPlanPoll::finishPlanMerge(qint64 elapsedMs)
{
    m_server.m_planLoadPending = false;
    m_server.m_plansLoaded = true;
    qCInfo(lcCloud).noquote() << QTime::currentTime().toString(QStringLiteral("hh:mm:ss zzz"))
                              << QStringLiteral("Parsed All Plans in %1ms").arg(elapsedMs);
}

void CloudPlanPoll::pageFailed()
{
    // A poll whose page failed merges nothing: the next tick starts afresh.
    m_planPollInFlight = false;
    m_planPages = QJsonArray();
}
