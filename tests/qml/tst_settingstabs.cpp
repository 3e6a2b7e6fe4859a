// The Qt Quick Test runner of the settings tabs: a real main controller on
// a temporary data folder, the controllable clock, and a stand-in of the
// update service on 127.0.0.1. The QML cases reach the file, the plans, the
// activity store, the folder sync's boxes and the stand-in through the
// context object `settingsRig`.
#include "SettingsRig.h"

#include <QtQuickTest>

#include <memory>

class SettingsTabsSetup : public SettingsRunnerSetup
{
    Q_OBJECT

public:
    SettingsTabsSetup() : SettingsRunnerSetup(QStringLiteral("zelmora-settingstabs"), "tst_settingstabs") {}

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

private:
    std::unique_ptr<StandInHttpServer> m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_settingstabs, SettingsTabsSetup)

#include "tst_settingstabs.moc"
