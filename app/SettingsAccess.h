#pragma once

#include <QHash>
#include <QVariant>

// What these controllers need of the settings store: values by setting type,
// absent keys giving the default. The store's own object stands behind it once
// it exists; until then the values live in memory for the run.
class SettingsAccess
{
public:
    enum Type {
        COMMON_DISPLAY_WATCHER_INFO = 17,
        COMMON_FONT_SCALE = 18,
        COMMON_NIGHT_MODE = 20,
        COMMON_LOCALE = 58,
    };

    virtual ~SettingsAccess() = default;
    virtual QVariant load(int type, const QVariant &defaultValue = QVariant()) = 0;
    virtual void save(int type, const QVariant &value) = 0;
};

class MemorySettingsAccess : public SettingsAccess
{
public:
    QVariant load(int type, const QVariant &defaultValue = QVariant()) override
    {
        return m_values.value(type, defaultValue);
    }
    void save(int type, const QVariant &value) override { m_values.insert(type, value); }
    bool contains(int type) const { return m_values.contains(type); }
    void remove(int type) { m_values.remove(type); }

private:
    QHash<int, QVariant> m_values;
};
