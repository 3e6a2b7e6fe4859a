#pragma once

#include "store/settings/LogCapture.h"
#include "store/settings/StoreTestEnv.h"
#include "support/TestClock.h"

#include <QObject>

// A settings store in a private data folder, the test clock and the log of
// the run: what every collection test starts from.
struct CollectionTestEnv
{
    CollectionTestEnv()
    {
        TestClock::install();
        SettingsManager::setProtectSettings(false);
        // The first load decides the settings folder.
        SettingsManager::instance()->load(SettingsManager::TOOLS);
    }
    ~CollectionTestEnv() { TestClock::uninstall(); }

    StoreTestEnv store;
    LogCapture log;
    QObject owner; // the main controller's place as parent of plans and rows
};
