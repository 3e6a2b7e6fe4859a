// The Qt Quick Test runner of the settings tabs: a real main controller on
// a temporary data folder, the controllable clock, and a stand-in of the
// update service on 127.0.0.1. The QML cases reach the file, the plans and
// the stand-in through the context object `settingsRig`.
#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/StandInHttpServer.h"
#include "support/TestClock.h"

#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <memory>

class SettingsRig : public QObject
{
    Q_OBJECT

public:
    SettingsRig(WindowControllerMain *main, StandInHttpServer *service)
        : m_main(main), m_service(service)
    {
    }

    static QString filePath() { return SettingsManager::appDataPath() + QStringLiteral("/settings.ini"); }

    // Every stored setting but the plans, as the file holds it now.
    Q_INVOKABLE QVariantMap snapshot() const
    {
        QSettings file(filePath(), QSettings::IniFormat);
        QVariantMap values;
        for (const QString &key : file.allKeys()) {
            if (!key.startsWith(QLatin1String("Focus plan/")))
                values.insert(key, file.value(key));
        }
        return values;
    }
    Q_INVOKABLE QVariant stored(const QString &key) const
    {
        return QSettings(filePath(), QSettings::IniFormat).value(key);
    }
    // A key of the coach's own settings file.
    Q_INVOKABLE QVariant storedCoach(const QString &key) const
    {
        return QSettings(SettingsManager::appDataPath() + QStringLiteral("/aicoach.ini"), QSettings::IniFormat).value(key);
    }
    // The settings string in the file, and the one the controller would write now.
    Q_INVOKABLE QString storedTools() const { return stored(QStringLiteral("Tools/Common")).toString(); }
    Q_INVOKABLE QString liveTools() const { return m_main->controllerSettings()->save(); }
    // The master password as the file's settings string holds it.
    Q_INVOKABLE QVariantMap storedAccess() const
    {
        const QStringList fields = storedTools().split(SettingsManager::SEPARATOR_LVL_1);
        PlanProtectionHandler access;
        access.load(fields.value(27));
        return {{QStringLiteral("type"), int(access.type())},
                {QStringLiteral("password"), access.password()},
                {QStringLiteral("randomLength"), access.randomLength()}};
    }

    // One plan of the list in the given status (created on first use), or none.
    Q_INVOKABLE void setPlanStatus(int status)
    {
        if (!m_plan) {
            auto *plan = new Plan();
            plan->setName(QStringLiteral("Settings probe"));
            for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(),
                                                      plan->protectionPause(), plan->protectionAllowlist(),
                                                      plan->protectionSkipBreak(), plan->protectionDisabled()})
                protection->setType(protectionType::Unprotected);
            plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
            m_main->commitPlanChange(plan);
            m_plan = plan;
        }
        m_plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
    }
    Q_INVOKABLE void clearPlans()
    {
        m_main->clearPlans();
        m_plan = nullptr;
    }
    // One plan tick, as its 1 s timer would run it.
    Q_INVOKABLE void tick() { m_main->checkPlans(); }

    // The version the update service announces; the installer is never there.
    Q_INVOKABLE void setServiceVersion(const QString &version)
    {
        m_service->serve(QStringLiteral("/download/version_linux.txt"), version.toUtf8());
        m_service->serve(QStringLiteral("/download/fast/version_linux.txt"), version.toUtf8());
    }
    Q_INVOKABLE int serviceRequests(const QString &path) const { return m_service->count(path); }
    Q_INVOKABLE QString runningVersion() const { return SettingsManager::buildVersionString(); }

private:
    WindowControllerMain *m_main;
    StandInHttpServer *m_service;
    QPointer<Plan> m_plan;
};

class SettingsTabsSetup : public QObject
{
    Q_OBJECT

public:
    SettingsTabsSetup()
        : m_start(QStringLiteral("zelmora-settingstabs"), "tst_settingstabs")
    {
    }

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        m_service = std::make_unique<StandInHttpServer>();
        m_service->serve(QStringLiteral("/download/WhatsNew.txt"), "Faster plans.");
        m_service->serve(QStringLiteral("/download/fast/WhatsNew.txt"), "Faster plans.");
        ControllerSettings::setUpdateAddresses(QUrl(m_service->base()), QUrl(m_service->base() + QStringLiteral("/")));
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        m_main->loadPlans();
        m_rig = std::make_unique<SettingsRig>(m_main.get(), m_service.get());
        m_rig->setServiceVersion(SettingsManager::buildVersionString());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(QStringLiteral("settingsRig"), m_rig.get());
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        m_main.reset();
        m_service.reset();
        TestClock::uninstall();
    }

private:
    QuickTestStart m_start;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<StandInHttpServer> m_service;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<SettingsRig> m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_settingstabs, SettingsTabsSetup)

#include "tst_settingstabs.moc"
