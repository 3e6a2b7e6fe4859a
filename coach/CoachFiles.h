#pragma once

#include <QString>

// Where the coach's files lie: aicoach.ini in the settings folder and
// activity.db in the statistics folder, both decided by the settings store.
namespace CoachFiles {
QString aiCoachIniPath();
QString activityDatabasePath();
} // namespace CoachFiles
