#pragma once

#include "app/WindowControllerMain.h"
#include "approvals/StopCodeDerivation.h"
#include "store/settings/SettingsManager.h"
#include "support/TestClock.h"

#include <QByteArray>
#include <QStringList>

// Today's three stop codes of the seed, on the controllable clock's system date.
inline QStringList todaysStopCodes(const QByteArray &seed, const TestClock &clock)
{
    const QDate today = clock.systemLocal().date();
    return StopCodeDerivation::codes(seed, today.month(), today.day());
}

// The record of used stop codes emptied, and read again as a start reads it.
inline void forgetUsedStopCodes(WindowControllerMain &main)
{
    SettingsManager::instance()->save(SettingsManager::COMMON_EMERGENCY_CODES, QVariant());
    main.loadEmergencyCodes();
}
