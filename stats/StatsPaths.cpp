#include "StatsPaths.h"

#include <QStandardPaths>

namespace {
QString g_settingsPath;
QString g_statisticsPath;

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zelmora");
}
} // namespace

namespace StatsPaths {
QString settingsPath() { return g_settingsPath.isEmpty() ? defaultPath() : g_settingsPath; }
QString statisticsPath() { return g_statisticsPath.isEmpty() ? defaultPath() : g_statisticsPath; }
void setPaths(const QString &settings, const QString &statistics)
{
    g_settingsPath = settings;
    g_statisticsPath = statistics;
}
} // namespace StatsPaths
