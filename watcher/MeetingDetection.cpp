#include "watcher/MeetingDetection.h"

#include <QSet>
#include <QStringList>

namespace {

bool containsAny(const QString &text, const QStringList &parts, Qt::CaseSensitivity cs)
{
    for (const QString &p : parts)
        if (text.contains(p, cs))
            return true;
    return false;
}

bool startsWithAny(const QString &text, const QStringList &parts, Qt::CaseSensitivity cs)
{
    for (const QString &p : parts)
        if (text.startsWith(p, cs))
            return true;
    return false;
}

bool zoomMeeting(const QString &title)
{
    static const QSet<QString> titles{QStringLiteral("Zoom Meeting"),        QStringLiteral("Chat"),
                                      QStringLiteral("Connecting..."),       QStringLiteral("Waiting for Host"),
                                      QStringLiteral("Zoom Cloud Meetings"), QStringLiteral("End Meeting or Leave Meeting?")};
    return titles.contains(title) || title.startsWith(QLatin1String("Participants"));
}

bool teamsMeeting(const WindowInfoData &info)
{
    static const QStringList inCall{QStringLiteral("Call in progress"), QStringLiteral("meeting"),
                                    QStringLiteral("Screen sharing toolbar")};
    static const QStringList notContains{QStringLiteral("File viewer"), QStringLiteral("Chat"), QStringLiteral("(EXT)")};
    static const QStringList notStarts{QStringLiteral("Files"), QStringLiteral("Calendar"),
                                       QStringLiteral("Team Directory"), QStringLiteral("Tasks by Planner"),
                                       QStringLiteral("Microsoft Teams Notification")};
    const QString &title = info.title;
    if (containsAny(title, inCall, Qt::CaseInsensitive))
        return true;
    if (containsAny(title, notContains, Qt::CaseInsensitive) || startsWithAny(title, notStarts, Qt::CaseInsensitive)
        || title.contains(QLatin1String(", +")))
        return false;
    // A plain Teams window that has been open a while with little typing is a call.
    if (info.trackedSeconds <= 119)
        return false;
    return info.keyboardSeconds <= 29;
}

} // namespace

bool MeetingDetection::isMeeting(const WindowInfoData &info)
{
    if (info.appName == QLatin1String("Zoom Meetings"))
        return zoomMeeting(info.title);
    if (info.appName == QLatin1String("Microsoft Teams"))
        return teamsMeeting(info);
    if (info.appName == QLatin1String("Skype"))
        return info.title.contains(QLatin1String("Call in progress"), Qt::CaseInsensitive)
            || info.title.contains(QLatin1String("Skype"));
    return false;
}

bool MeetingDetection::isVideo(const WindowInfoData &info)
{
    static const QSet<QString> players{
        QStringLiteral("vlc.exe"),        QStringLiteral("freetube.exe"),     QStringLiteral("mpc-hc64.exe"),
        QStringLiteral("mpc-hc.exe"),     QStringLiteral("mpc-be64.exe"),     QStringLiteral("mpc-be.exe"),
        QStringLiteral("mpv.exe"),        QStringLiteral("potplayer.exe"),    QStringLiteral("potplayermini.exe"),
        QStringLiteral("potplayermini64.exe"), QStringLiteral("kmplayer.exe"), QStringLiteral("wmplayer.exe")};
    return info.url.contains(QLatin1String("youtube.com")) || info.url.contains(QLatin1String("netflix.com"))
        || info.title.contains(QLatin1String("watch"), Qt::CaseInsensitive) || players.contains(info.processName.toLower())
        || info.appName.contains(QLatin1String("MPC-HC"), Qt::CaseInsensitive)
        || info.appName.contains(QLatin1String("player"), Qt::CaseInsensitive);
}
