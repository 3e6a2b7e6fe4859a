#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>

// Process-wide state shared by the store's parts. Everything except the atomics
// is read and written under mutex.
namespace SettingsState {

extern QRecursiveMutex mutex;
extern std::atomic<bool> g_backupPerformed;
extern std::atomic<bool> g_protectSettings;
extern std::atomic<bool> g_dailyBackupSettings;
extern QByteArray g_settingsBackup;
// System time, not the internal clock: it is compared with file times.
extern QDateTime g_lastSavedAt;
// Writes of the protected plans' record (PlanDigests) so far; each write counts one up.
extern quint64 g_planRecordGeneration;

QString settingsFilePath();

// The store's watch follows the settings file where it now is.
void followSettingsFile(QObject *store);

// 500 bytes is the smallest settings file that counts as real content.
constexpr qint64 kSmallestRealSettingsFile = 500;

} // namespace SettingsState
