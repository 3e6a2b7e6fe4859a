#pragma once

#include "engine/EngineInterfaces.h"
#include "engine/duties/DutyInterfaces.h"
#include "watcher/AddonBridge.h"
#include "watcher/WatcherInterfaces.h"

class ControllerAddonServer;
class WindowControllerMain;

// The machine facts and the main controller's own values the watcher, the
// plan tick and its duties read; the switches they read of the settings
// controller itself.
class MainSettingsLinks : public WatcherSettings, public EngineSettings, public DutySettings
{
public:
    explicit MainSettingsLinks(WindowControllerMain &main);

    // Several neighbours ask these.
    bool isParvenel() const override;
    bool saveActivityLocal() const override;
    QString applicationDisplayName() const override;

    // The plan tick's.
    bool isControl() const override;
    bool folderDeviceSync() const override;
    int folderSyncPeriod() const override;
    int folderSyncMinute() const override;
    QStringList syncExcludedPlans() const override;
    QString hostName() const override;

    // The duties'.
    QString applicationInstalledName() const override;

    // The first Chromium-family identifier of this edition's own add-on.
    QString ownAddonExtensionId() const override;

private:
    WindowControllerMain &m_main;
    QString m_ownAddonExtensionId;
};

// The main controller's slots, plan list, events, notices and duties as the
// watcher and the plan tick reach them.
class MainControllerLinks : public WatcherController,
                            public WatcherActivity,
                            public WatcherNotices,
                            public EnginePlans,
                            public EngineEvents,
                            public DutyStatistics
{
public:
    explicit MainControllerLinks(WindowControllerMain &main) : m_main(main) {}

    // The watcher's start-up and timers.
    void runLaunchAgent() override;
    void loadPlans() override;
    void checkPlans() override;
    void enableStartMinimized() override;
    void clockTimerCheck() override;

    // Activity: the sessions of the watched windows go to the activity store.
    void saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud, const QString &reason) override;
    void saveCachedSite(const WindowInfoData &info, bool force) override;
    QList<QPair<QString, QString>> siteCache() const override;
    void loadExclusions() override;

    // The plan list.
    int count() const override;
    Plan *at(int index) const override;
    void remove(int index) override;
    void plansListChanged() override;
    void savePlansAfterDelay() override;
    void savePlanNumToCloud(int index) override;
    void importSettings(bool forced) override;

    // Events.
    void saveEvent(const QString &name, const QString &data, const Plan *plan, const QString &appName,
                   const QString &processName, const QString &title, const QString &website) override;
    void savePlanEvent(const QString &type, const Plan *plan, const QString &detail) override;
    void saveBlockEvent(const QString &planUuid, const QString &target, const QString &type,
                        const QString &action) override;
    bool hasStatistics() const override;
    void incBlocks(const QString &name) override;

    // Today's focused time for the screen-time alert.
    int getTodayFocusedSeconds() const override;

    // Notices go to the notification controller.
    void notify(bool show, const QString &title, const QString &message, const QString &sound, int ms,
                const QString &action) override;
    bool notifyBlock() const override;

private:
    WindowControllerMain &m_main;
};

// The add-on server as the watcher, the engine and its duties see it.
class AddonServerBridge : public AddonBridge, public DutyAddon
{
    Q_OBJECT

public:
    explicit AddonServerBridge(ControllerAddonServer *server, QObject *parent = nullptr);

    bool connected() const override;
    QString currentWebAddress() const override;
    QString currentTitle() const override;
    bool blockWebAddress(const QString &webAddress, int command, const QString &destination) override;
    void enforceDistractionBlocking(bool shorts, bool reels) override;

private:
    ControllerAddonServer *m_server;
};
