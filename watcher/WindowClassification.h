#pragma once

#include "watcher/WindowInfoData.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcWindowClassification)

// The kinds of window the rest of the program acts on: browser or application,
// terminal, task manager, file manager, uninstaller. Fixed built-in names only.
class WindowClassification
{
public:
    static WindowInfoData::ProcessType getProcessType(const QString &processName, const QString &appName,
                                                      const QString &windowClass, const QString &title);
    static bool isTerminal(const WindowInfoData &info, bool withDevelopmentEnvironments);
    static bool isTaskManagerApp(const WindowInfoData &info);
    static bool isLocation(const WindowInfoData &info);
    static QString getFolderLocation(const WindowInfoData &info);
    static QString getFinderLocation(const QString &appName);
    static bool isUninstaller(const WindowInfoData &info);
    // Rows of the statistics that the "Hide Browsers" switch leaves out.
    static bool isStatsAppBrowser(const QString &name);
};
