#pragma once

#include "store/controller/ControllerSettings.h"
#include "support/LogCapture.h"
#include "store/settings/StoreTestEnv.h"

#include <QCoreApplication>
#include <QTest>

// A private data folder with the settings store started in it. Without a
// session bus of the test's own, the secret service is unreachable and the
// controller runs logged out.
struct ControllerTestEnv
{
    explicit ControllerTestEnv(bool noSessionBus = true)
    {
        if (noSessionBus)
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelmora-test-bus");
        QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));
        SettingsManager::setProtectSettings(false);
        SettingsManager::instance()->load(SettingsManager::TOOLS);
    }
    QString tools() const { return SettingsManager::instance()->load(SettingsManager::TOOLS).toString(); }
    void setTools(const QString &text) const { SettingsManager::instance()->save(SettingsManager::TOOLS, text); }

    StoreTestEnv store;
};

// The fields of a settings string, without the empty part after the last separator.
inline QStringList fieldsOf(const QString &text)
{
    QStringList parts = text.split(SettingsManager::SEPARATOR_LVL_1);
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

inline QString joinFields(const QStringList &fields)
{
    QString text;
    for (const QString &f : fields)
        text += f + SettingsManager::SEPARATOR_LVL_1;
    return text;
}

// Loads the controller and waits for the saved password from the secret service.
inline bool loadWithPassword(ControllerSettings &c, const QString &text = QString())
{
    c.load(text);
    return QTest::qWaitFor([&c] { return !c.parseServerPasswordPending(); }, 15000);
}
