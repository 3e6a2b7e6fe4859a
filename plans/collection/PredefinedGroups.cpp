#include "PredefinedGroups.h"

#include "model/PlanStrings.h"
#include "model/targets/TargetListHandler.h"
#include "store/settings/SettingsManager.h"

Q_LOGGING_CATEGORY(lcPredefinedGroups, "zelmora.plans.collection.predefinedgroups")

PredefinedGroups::PredefinedGroups(QObject *owner) : QObject(owner), m_owner(owner ? owner : this) {}

void PredefinedGroups::connectGroup(TargetListHandler *group, bool isApps)
{
    if (!group)
        return;
    connect(group, &TargetListHandler::changed, this,
            isApps ? &PredefinedGroups::predefinedAppsHandlersChanged : &PredefinedGroups::predefinedSitesHandlersChanged,
            Qt::UniqueConnection);
}

void PredefinedGroups::setPredefinedAppsHandlers(const QList<TargetListHandler *> &groups)
{
    m_apps = groups;
    for (TargetListHandler *group : groups)
        connectGroup(group, true);
    emit predefinedAppsHandlersChanged();
}

void PredefinedGroups::setPredefinedSitesHandlers(const QList<TargetListHandler *> &groups)
{
    m_sites = groups;
    for (TargetListHandler *group : groups)
        connectGroup(group, false);
    emit predefinedSitesHandlersChanged();
}

bool PredefinedGroups::appendPredefinedHandler(bool isApps, const QString &name)
{
    QList<TargetListHandler *> &groups = isApps ? m_apps : m_sites;
    const QString lower = name.toLower();
    for (const TargetListHandler *group : std::as_const(groups))
        if (group && group->getName().toLower() == lower)
            return false;
    auto *group = new TargetListHandler(name, m_owner);
    groups.append(group);
    connectGroup(group, isApps);
    if (isApps)
        emit predefinedAppsHandlersChanged();
    else
        emit predefinedSitesHandlersChanged();
    return true;
}

void PredefinedGroups::removePredefinedHandler(bool isApps, int index)
{
    QList<TargetListHandler *> &groups = isApps ? m_apps : m_sites;
    if (index < 0 || index >= groups.size())
        return;
    // Stays a child of the owner: a screen may still hold it during this event.
    TargetListHandler *group = groups.takeAt(index);
    if (group)
        disconnect(group, nullptr, this, nullptr);
    if (isApps)
        emit predefinedAppsHandlersChanged();
    else
        emit predefinedSitesHandlersChanged();
}

void PredefinedGroups::saveAppsHandlers()
{
    QList<TargetListHandler *> groups;
    for (TargetListHandler *group : std::as_const(m_apps))
        if (group)
            groups.append(group);
    SettingsManager::instance()->save(SettingsManager::PREDEFINED_APPS_HANDLERS,
                                      PlanStrings::parsePredefinedGroupsToStringList(groups));
}

void PredefinedGroups::saveSitesHandlers()
{
    QList<TargetListHandler *> groups;
    for (TargetListHandler *group : std::as_const(m_sites))
        if (group)
            groups.append(group);
    SettingsManager::instance()->save(SettingsManager::PREDEFINED_SITES_HANDLERS,
                                      PlanStrings::parsePredefinedGroupsToStringList(groups));
}

void PredefinedGroups::connectSaving()
{
    connect(this, &PredefinedGroups::predefinedAppsHandlersChanged, this, &PredefinedGroups::saveAppsHandlers,
            Qt::UniqueConnection);
    connect(this, &PredefinedGroups::predefinedSitesHandlersChanged, this, &PredefinedGroups::saveSitesHandlers,
            Qt::UniqueConnection);
}
