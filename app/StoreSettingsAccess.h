#pragma once

#include "app/SettingsAccess.h"
#include "store/settings/SettingsManager.h"

// The translations and text-size controllers reach the settings store
// through this.
class StoreSettingsAccess : public SettingsAccess
{
public:
    QVariant load(int type, const QVariant &defaultValue = QVariant()) override
    {
        return SettingsManager::instance()->load(SettingsManager::SETTINGS_SAVE_TYPE(type), defaultValue);
    }
    void save(int type, const QVariant &value) override
    {
        SettingsManager::instance()->save(SettingsManager::SETTINGS_SAVE_TYPE(type), value);
    }
};
