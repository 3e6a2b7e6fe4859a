#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcWindowInfo)

// One watched desktop window: who owns it, what it shows, how it is
// classified, and the time counters of the activity session it belongs to.
// A plain value: copies are snapshots that never share state.
struct WindowInfoData
{
    enum ProcessType : qint32 { APPLICATION = 0, BROWSER = 1 };

    WindowInfoData();

    QString appName;
    QString prevAppName;
    QString processName;
    QString prevProcessName;
    QString processPath;
    qint32 processType = APPLICATION;
    QString sessionID;
    qint32 processID = -1;
    QString programSignature;
    QString title;
    QString websiteTitle;
    QString urlTitle;
    bool urlFromTitle = false;
    bool urlLoading = false;
    qint32 urlFailCount = 0;
    bool blankPage = false;
    bool ruleTriggered = false;
    bool isLocation = false;
    bool addonBrowser = false;
    QString matchedTarget = QStringLiteral(""); // empty, not null
    qint32 windowID = -1;
    qint32 prevWindowID = -1;
    QString windowClass;
    QString url;
    QString website;
    QString prevUrl;
    QString prevTitle;
    QString prevWebsite;
    QString urlBeforeChange;
    QString urlSource;
    bool incognito = false;
    bool visible = true;
    bool minimized = false;
    bool urlAssumed = false;
    bool titleChanged = false;
    bool waitingForUrl = false;
    QString folderLocation;
    bool inMeeting = false;
    bool watchingVideo = false;
    qint32 focusedSeconds = 0;
    qint32 visibleSeconds = 0;
    qint32 trackedSeconds = 0;
    qint32 meetingSeconds = 0;
    qint32 keyboardSeconds = 0;
    qint32 idleLimit = 300;
    qint32 addonMissingSeconds = 0;
    QDateTime sessionStart;
    QDateTime lastCloudSave;
    QDateTime lastActive;
};

// The unit of activity sessions: the application, or application and site for a browser page.
QString sessionKey(const WindowInfoData &info);

// Forgets what the window showed (its title, and its page or its program)
// while keeping ids, counters and session times.
void clearWindowInfo(WindowInfoData &info, bool browser);
