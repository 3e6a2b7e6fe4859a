#pragma once

#include "store/controller/ControllerSettings.h"
#include "support/TestDataDir.h"

#include <QStandardPaths>

#include <memory>

// A real settings controller for the watcher and engine kits, in the test's
// own data folder (one of its own when the test made none), that writes no
// settings file. It starts with every check off that a fresh install
// switches on, so a case switches on only what it exercises.
class KitSettings
{
public:
    KitSettings()
    {
        if (!QStandardPaths::isTestModeEnabled())
            static const TestDataDir data(QStringLiteral("kitsettings"));
        m_settings = std::make_unique<ControllerSettings>();
        // The kits only read the switches: none goes to the settings file,
        // whose every write waits for the disk.
        QObject::disconnect(m_settings.get(), nullptr, m_settings.get(), nullptr);
        m_settings->setProtectProcess(false);
        m_settings->setCheckSecondaryBrowser(false);
        m_settings->setCheckInactiveApps(false);
        m_settings->setInternalClock(false);
        m_settings->setSelectiveShowTimers(false);
        m_settings->setScreenTimeAlertEnabled(false);
        m_settings->setNotificationsSeparator(0);
        m_settings->setNotificationsSeparatorAbove(0);
        m_settings->setNotificationsSeparatorBelow(0);
    }

    ControllerSettings *get() const { return m_settings.get(); }
    ControllerSettings *operator->() const { return m_settings.get(); }

private:
    std::unique_ptr<ControllerSettings> m_settings;
};
