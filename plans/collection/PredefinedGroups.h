#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QQmlListProperty>

Q_DECLARE_LOGGING_CATEGORY(lcPredefinedGroups)

class TargetListHandler;

// The user's named groups of applications and of websites that the plan
// wizard offers as shortcuts. Groups are children of the owner (the main
// controller); every change of a collection or of a group's targets
// announces the collection, and the saving handlers store it whole.
class PredefinedGroups : public QObject
{
    Q_OBJECT

public:
    explicit PredefinedGroups(QObject *owner);

    const QList<TargetListHandler *> &predefinedAppsHandlers() const { return m_apps; }
    const QList<TargetListHandler *> &predefinedSitesHandlers() const { return m_sites; }
    QQmlListProperty<TargetListHandler> appsProperty() { return {m_owner, &m_apps}; }
    QQmlListProperty<TargetListHandler> sitesProperty() { return {m_owner, &m_sites}; }

    void setPredefinedAppsHandlers(const QList<TargetListHandler *> &groups);
    void setPredefinedSitesHandlers(const QList<TargetListHandler *> &groups);
    bool appendPredefinedHandler(bool isApps, const QString &name);
    void removePredefinedHandler(bool isApps, int index);

    // The saving handlers that the signal wiring connects to the two change signals.
    void saveAppsHandlers();
    void saveSitesHandlers();
    void connectSaving();

signals:
    void predefinedAppsHandlersChanged();
    void predefinedSitesHandlersChanged();

private:
    void connectGroup(TargetListHandler *group, bool isApps);

    QObject *m_owner;
    QList<TargetListHandler *> m_apps;
    QList<TargetListHandler *> m_sites;
};
