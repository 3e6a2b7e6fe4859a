#include "CloudPlanMerge.h"

#include "PlanListAccess.h"

#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "store/settings/SettingsManager.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QSysInfo>

Q_LOGGING_CATEGORY(lcCloudPlanMerge, "zelmora.plans.collection.cloudplanmerge")

namespace {

constexpr int kDeleteAnswerTicks = 60;

Plan *findCopy(const QList<QPointer<Plan>> &cloudPlans, const QString &uuid)
{
    for (const QPointer<Plan> &copy : cloudPlans)
        if (copy && copy->uuid() == uuid)
            return copy.data();
    return nullptr;
}

} // namespace

CloudPlanMerge::CloudPlanMerge(PlanListAccess *list, CloudPlanClient *client, QObject *parent)
    : QObject(parent), m_list(list), m_client(client ? client : CloudPlanClient::none())
{
}

QString CloudPlanMerge::localHostName() const
{
    return m_hostName ? m_hostName() : QHostInfo::localHostName();
}

bool CloudPlanMerge::findDeviceValue(const QVariantMap &devices, const QString &host, bool &value)
{
    auto it = devices.constFind(host);
    if (it == devices.constEnd()) {
        for (auto i = devices.constBegin(); i != devices.constEnd(); ++i) {
            if (i.key().compare(host, Qt::CaseInsensitive) == 0) {
                it = i;
                break;
            }
        }
    }
    if (it == devices.constEnd())
        it = devices.constFind(QStringLiteral("_default"));
    if (it == devices.constEnd())
        return false;
    value = it.value().toBool();
    return true;
}

void CloudPlanMerge::onPlanDataReady()
{
    const QList<QPointer<Plan>> cloudPlans = m_client->plans();
    for (const QPointer<Plan> &copy : cloudPlans) {
        if (!copy) {
            qCWarning(lcCloudPlanMerge) << "Received null plan";
            return;
        }
    }
    // An empty list from a failed reply would read as "every plan was deleted".
    if (!m_client->planListReceived()) {
        qCWarning(lcCloudPlanMerge) << "Plan reply without a results list; nothing merged or marked for deletion";
        return;
    }

    if (m_enterprise) {
        if (m_startMinimized)
            m_startMinimized();
        deleteUnreceivedPlans(cloudPlans);
        if (!cloudPlans.isEmpty()) {
            qCInfo(lcCloudPlanMerge) << "Loading" << cloudPlans.size() << "plans from server";
            updatePlans(cloudPlans);
        }
    } else {
        syncUnreceivedPlans(cloudPlans);
        if (!cloudPlans.isEmpty()) {
            qCInfo(lcCloudPlanMerge) << "Loading" << cloudPlans.size() << "plans from server";
            updatePlans(cloudPlans);
        }
        m_client->saveUpdatedAtMap();
    }
    migrateSyncDevices();
}

void CloudPlanMerge::migrateSyncDevices()
{
    if (m_hostMigrationFrom.isEmpty() || m_hostMigrationTo.isEmpty())
        return;
    for (int i = 0; i < m_list->planCount(); ++i) {
        Plan *plan = m_list->getPlan(i);
        if (!plan)
            continue;
        const QVariantMap devices = plan->syncDevices();
        QString oldKey;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            if (it.key().compare(m_hostMigrationFrom, Qt::CaseInsensitive) == 0) {
                oldKey = it.key();
                break;
            }
        }
        if (oldKey.isNull())
            continue;
        QVariantMap moved = devices;
        const QVariant value = moved.take(oldKey);
        moved.insert(m_hostMigrationTo, value);
        if (moved != devices)
            plan->setSyncDevices(moved);
        qCInfo(lcCloudPlanMerge) << "Migrated syncDevices key" << oldKey << "->" << m_hostMigrationTo << "on plan"
                                 << plan->name();
        // Through the lookup, so the update goes to this plan's own object.
        m_client->saveCloudPlan(plan);
    }
    m_hostMigrationFrom.clear();
    m_hostMigrationTo.clear();
}

void CloudPlanMerge::onDeviceRenamed(const QString &oldName, const QString &newName)
{
    qCInfo(lcCloudPlanMerge) << "Device renamed from" << oldName << "to" << newName
                             << "- will migrate syncDevices on plan load";
    m_hostMigrationFrom = oldName;
    m_hostMigrationTo = newName;
}

void CloudPlanMerge::syncUnreceivedPlans(const QList<QPointer<Plan>> &cloudPlans)
{
    for (int i = 0; i < m_list->planCount(); ++i) {
        Plan *plan = m_list->getPlan(i);
        if (!plan)
            continue;
        if (findCopy(cloudPlans, plan->uuid())) {
            if (plan->isNewer()) {
                qCInfo(lcCloudPlanMerge) << "Save updated plan to server" << plan->name() << plan->uuid();
                m_client->saveCloudPlan(plan);
                plan->setIsNewer(false);
            }
        } else if (plan->savedToCloud()) {
            if (!plan->shouldDelete()) {
                qCInfo(lcCloudPlanMerge) << "Plan deleted from server so mark for deletion" << plan->name() << plan->uuid();
                plan->setShouldDelete(true);
                plan->setSavedToCloud(false);
            }
        } else {
            qCInfo(lcCloudPlanMerge) << "Save new local plan to server" << plan->name() << plan->uuid();
            m_client->saveCloudPlan(plan);
        }
    }
}

void CloudPlanMerge::deleteUnreceivedPlans(const QList<QPointer<Plan>> &cloudPlans)
{
    for (int i = 0; i < m_list->planCount(); ++i) {
        Plan *plan = m_list->getPlan(i);
        if (!plan || findCopy(cloudPlans, plan->uuid()) || !plan->savedToCloud())
            continue;
        qCInfo(lcCloudPlanMerge) << "Deleting unreceived plan:" << plan->name();
        plan->setShouldDelete(true);
        plan->setSavedToCloud(false);
    }
}

void CloudPlanMerge::updatePlans(const QList<QPointer<Plan>> &cloudPlans)
{
    QElapsedTimer timer;
    timer.start();
    const QString host = localHostName();
    for (const QPointer<Plan> &copyPointer : cloudPlans) {
        Plan *copy = copyPointer.data();
        if (!copy)
            continue;

        const QVariantMap devices = copy->syncDevices();
        bool keep = true;
        if (!devices.isEmpty() && findDeviceValue(devices, host, keep) && !keep) {
            const int index = m_list->planIndexById(copy->uuid());
            if (index >= 0) {
                qCInfo(lcCloudPlanMerge) << "Removing local plan" << m_list->getPlan(index)->name()
                                         << "- device excluded in syncDevices";
                m_list->removePlan(index);
            }
            continue;
        }

        const int index = m_list->planIndexById(copy->uuid());
        if (index >= 0) {
            Plan *plan = m_list->getPlan(index);
            plan->setSavedToCloud(true);
            if (!plan->createdAt().isValid() && copy->createdAt().isValid())
                plan->setCreatedAt(copy->createdAt());
            if (!plan->firstEnabledAt().isValid() && copy->firstEnabledAt().isValid())
                plan->setFirstEnabledAt(copy->firstEnabledAt());
            if (!plan->enabledAt().isValid() && copy->enabledAt().isValid())
                plan->setEnabledAt(copy->enabledAt());
            if (copy->isNewer()) {
                if (plan->isNewer()) {
                    qCWarning(lcCloudPlanMerge).noquote()
                        << "Conflict for plan '" + plan->name()
                               + "': Skipping server update because local version is newer. Local timestamp: "
                               + plan->statusChangedAt().toString(Qt::ISODateWithMs)
                               + ", Server timestamp: " + copy->statusChangedAt().toString(Qt::ISODateWithMs);
                } else if (plan->pendingCloudSave()) {
                    qCWarning(lcCloudPlanMerge).noquote()
                        << "Conflict for plan '" + plan->name()
                               + "': Skipping server update because a local change is pending save to the cloud.";
                } else {
                    qCInfo(lcCloudPlanMerge) << "Updating local plan with newer server version:" << plan->name();
                    copy->setIsNewer(false);
                    plan->updateFrom(copy, false);
                    plan->setIsNewer(false);
                    qCInfo(lcCloudPlanMerge) << "Forcing UI update for plan at index" << index;
                    emit planDataUpdated(index);
                }
            }
            emit planDataUpdated(index);
            continue;
        }

        if (m_pendingCloudDeletes.contains(copy->uuid())) {
            qCInfo(lcCloudPlanMerge) << "Skipping re-import of plan pending cloud delete:" << copy->name();
            continue;
        }
        // The list gets a plan of its own: the cloud copy stays the client's, so
        // its later deletion there cannot take the local plan with it.
        QPointer<Plan> local = PlanStrings::createPlanFromString(copy->planData(true), m_list->planParent(), false);
        if (!local) {
            qCWarning(lcCloudPlanMerge) << "Server plan could not be copied:" << copy->name() << copy->uuid();
            continue;
        }
        qCInfo(lcCloudPlanMerge) << "Appending new plan from server:" << copy->name();
        copy->setIsNewer(false);
        local->setIsNewer(false);
        local->setSavedToCloud(true);
        m_list->appendPlan(local.data());
    }

    for (int i = 0; i < m_list->planCount(); ++i)
        if (Plan *plan = m_list->getPlan(i))
            m_list->connectPlanSignals(plan);
    emit plansListChanged();
    qCDebug(lcCloudPlanMerge) << "updatePlans elapsed time:" << timer.elapsed() << "ms";
}

void CloudPlanMerge::loadPendingCloudDeletes()
{
    const QVariant value = SettingsManager::instance()->load(SettingsManager::PENDING_CLOUD_DELETES);
    // An unquoted value edited by hand reads back as a list of its parts.
    const QString stored = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                     : value.toString();
    if (stored.isEmpty())
        return;
    m_pendingCloudDeletes = stored.split(QLatin1Char(','), Qt::SkipEmptyParts);
    qCInfo(lcCloudPlanMerge) << "Loaded" << m_pendingCloudDeletes.size() << "pending cloud deletes from settings";
}

void CloudPlanMerge::savePendingCloudDeletes()
{
    SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES,
                                      m_pendingCloudDeletes.join(QLatin1Char(',')));
}

void CloudPlanMerge::clearPendingCloudDeletes()
{
    m_pendingCloudDeletes.clear();
    m_cloudDeleteInFlight = false;
    m_cloudDeleteInFlightUuid.clear();
    m_cloudDeleteWaitTicks = 0;
    savePendingCloudDeletes();
}

bool CloudPlanMerge::queueCloudDelete(const Plan *plan)
{
    if (!plan || m_enterprise || !plan->savedToCloud())
        return false;
    const QString host = localHostName();
    const QVariantMap devices = plan->syncDevices();
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it)
        if (it.key().compare(host, Qt::CaseInsensitive) == 0 && !it.value().toBool())
            return false;
    if (!m_pendingCloudDeletes.contains(plan->uuid()))
        m_pendingCloudDeletes.append(plan->uuid());
    return true;
}

void CloudPlanMerge::processCloudDeleteQueue()
{
    if (m_cloudDeleteInFlight) {
        if (++m_cloudDeleteWaitTicks <= kDeleteAnswerTicks)
            return;
        qCWarning(lcCloudPlanMerge) << "Cloud delete timed out, retrying";
        m_cloudDeleteInFlight = false;
        m_cloudDeleteInFlightUuid.clear();
        m_cloudDeleteWaitTicks = 0;
    }
    if (m_pendingCloudDeletes.isEmpty())
        return;
    const QString uuid = m_pendingCloudDeletes.first();
    switch (m_client->deleteCloudPlanByUuid(uuid)) {
    case 2:
        qCInfo(lcCloudPlanMerge) << "Processing queued cloud delete for:" << uuid;
        m_cloudDeleteInFlight = true;
        m_cloudDeleteInFlightUuid = uuid;
        m_cloudDeleteWaitTicks = 0;
        break;
    case 1:
        qCInfo(lcCloudPlanMerge) << "Cloud plan already gone, removing from pending:" << uuid;
        m_pendingCloudDeletes.removeFirst();
        savePendingCloudDeletes();
        break;
    default:
        break;
    }
}

void CloudPlanMerge::onRequestSuccess(int type, const QString &uuid)
{
    switch (type) {
    case CloudPlanClient::LogIn: {
        CloudDeviceInfo device;
        device.os = QSysInfo::productType();
        device.os_version = QSysInfo::productVersion();
        device.uniqueId = QString::fromUtf8(QSysInfo::machineUniqueId());
        device.name = localHostName();
        m_client->createLegacyDevice(device, true);
        break;
    }
    case CloudPlanClient::CreateDevice:
    case CloudPlanClient::ReadDevice:
        m_client->sendCachedActivities();
        break;
    case CloudPlanClient::DeletePlan:
        // The answer names its plan: only that entry leaves the queue, wherever
        // it stands. An answer without a uuid only ends the wait; the head is
        // then sent again and the client reports it gone.
        if (uuid.isEmpty() || uuid == m_cloudDeleteInFlightUuid) {
            m_cloudDeleteInFlight = false;
            m_cloudDeleteInFlightUuid.clear();
            m_cloudDeleteWaitTicks = 0;
        }
        if (!uuid.isEmpty() && m_pendingCloudDeletes.removeAll(uuid) > 0)
            savePendingCloudDeletes();
        break;
    default:
        break;
    }
}

void CloudPlanMerge::savePlanNumToCloud(int index)
{
    if (m_enterprise || m_client->loggedIn() != CloudPlanClient::LoggedIn)
        return;
    Plan *plan = m_list->getPlan(index);
    if (m_client->parseInProgress()) {
        qCWarning(lcCloudPlanMerge) << "Plan load is pending, skip saving plan.";
        if (plan)
            plan->setIsNewer(true);
        return;
    }
    if (!plan) {
        qCWarning(lcCloudPlanMerge) << "Cannot save cloud plan - outside of known range" << index;
        return;
    }
    if (plan->pendingCloudSave()) {
        qCDebug(lcCloudPlanMerge) << "Save request for plan" << plan->name() << "ignored because a save is already pending.";
        return;
    }
    qCDebug(lcCloudPlanMerge) << "Save plan number to server" << index << plan->name();
    m_client->saveCloudPlan(plan);
}

void CloudPlanMerge::handlePlanStatusChangedForParseServer()
{
    handlePlanStatusChanged(qobject_cast<Plan *>(sender()));
}

void CloudPlanMerge::handlePlanStatusChanged(Plan *plan)
{
    if (!plan)
        return;
    if (plan->updatingFromSync()) {
        qCDebug(lcCloudPlanMerge) << "Skipping save-back for plan" << plan->name() << "- change came from cloud sync.";
        return;
    }
    m_client->updatePlanStatus(plan);
}
