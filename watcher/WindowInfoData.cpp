#include "watcher/WindowInfoData.h"

#include "platform/base/UtilsFunctions.h"

Q_LOGGING_CATEGORY(lcWindowInfo, "zelmora.watcher.windowinfodata")

WindowInfoData::WindowInfoData()
    // The system clock on purpose: records are built before the internal clock
    // may be trusted, and every later write uses the internal clock. Read
    // through the clock source so a test clock governs it too.
    : lastActive(UtilsFunctions::instance()->systemUtc())
{
    lastCloudSave = lastActive.addDays(-1);
}

QString sessionKey(const WindowInfoData &info)
{
    if (info.processType == WindowInfoData::BROWSER && !info.website.isEmpty())
        return info.appName + QStringLiteral("||") + info.website;
    return info.appName;
}

void clearWindowInfo(WindowInfoData &info, bool browser)
{
    qCDebug(lcWindowInfo) << "clearWindowInfo()" << browser;
    info.title = QStringLiteral("");
    if (browser) {
        info.url = QStringLiteral("");
        info.website = QStringLiteral("");
    } else {
        info.appName = QStringLiteral("");
        info.processName = QStringLiteral("");
        info.processPath = QStringLiteral("");
    }
}
