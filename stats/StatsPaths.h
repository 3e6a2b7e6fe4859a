#pragma once

#include <QString>

// Folders of the activity store. Until the settings store sets them they are
// the per-user data location followed by "/Zelmora" (no trailing separator).
namespace StatsPaths {
QString settingsPath();
QString statisticsPath();
// The settings store pushes its folders here; an empty text restores the default.
void setPaths(const QString &settingsPath, const QString &statisticsPath);
} // namespace StatsPaths
