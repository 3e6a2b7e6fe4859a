#include "coach/CoachFiles.h"

#include "store/settings/SettingsManager.h"

#include <QDir>

namespace {
// The store decides its folders on its first load.
void ensureFolders()
{
    if (SettingsManager::SETTINGS_PATH.isEmpty() || SettingsManager::STATISTICS_PATH.isEmpty())
        SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_PREFERENCE);
}
} // namespace

namespace CoachFiles {

QString aiCoachIniPath()
{
    ensureFolders();
    return QDir::cleanPath(SettingsManager::SETTINGS_PATH) + SettingsManager::getAiCoachFileName();
}

QString activityDatabasePath()
{
    ensureFolders();
    return QDir::cleanPath(SettingsManager::STATISTICS_PATH) + QStringLiteral("/activity.db");
}

} // namespace CoachFiles
