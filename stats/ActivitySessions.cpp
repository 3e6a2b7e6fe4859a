#include "ActivitySessions.h"

#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"
#include "stats/ControllerStatistic.h"
#include "watcher/Watcher.h"

#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcActivitySessions, "zelmora.stats.activitysessions")

namespace {
constexpr int kMinSessionSeconds = 4;
constexpr int kIdleEndSeconds = 300;
constexpr int kSiteCacheSize = 100;
const QString kKeySeparator = QStringLiteral("||");

int sessionOffsetMinutes()
{
    ClockSource *source = UtilsFunctions::instance()->clockSource();
    const int secs = source ? source->systemOffsetFromUtc() : QDateTime::currentDateTime().offsetFromUtc();
    return secs / 60;
}
} // namespace

ActivitySessions::ActivitySessions(Watcher *watcher, ControllerStatistic *statistic, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
    , m_statistic(statistic)
{
}

const QStringList &ActivitySessions::pipTitles()
{
    static const QStringList titles{QStringLiteral("Picture-in-picture"), QStringLiteral("Picture-in-Picture"),
                                    QStringLiteral("Picture in picture"), QStringLiteral("Picture in Picture")};
    return titles;
}

void ActivitySessions::saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud, const QString &reason)
{
    const bool upload = toCloud && m_cloud->enterpriseTracking() && !m_cloud->username().isEmpty();
    if (!upload && !m_saveActivityLocal)
        return;
    if (!info.sessionStart.isValid() || !m_isWorkingTime())
        return;

    const bool browser = info.processType == WindowInfoData::BROWSER;
    const QString &app = savePrev ? info.prevAppName : info.appName;
    const QString &site = savePrev ? info.prevWebsite : info.website;
    // A browser page without an address (no add-on, no site in its title)
    // is the browser's own session: its key has the empty site.
    const QString key = browser ? app + kKeySeparator + site : app;
    const bool keyComplete = !app.isEmpty();
    if (!keyComplete && !purge)
        return;

    // The records are the watcher's: read here, changed through its calls.
    QList<int> memberIds;
    QString sessionId;
    QDateTime start;
    if (m_watcher) {
        // In window-id order, so the merged session reads the same every time.
        QList<int> ids = m_watcher->state().appWindows.keys();
        std::sort(ids.begin(), ids.end());
        for (const int id : std::as_const(ids)) {
            const WindowInfoData &rec = *m_watcher->watchedWindow(id);
            QString recKey;
            if (&rec == &info) {
                recKey = key;
            } else {
                recKey = rec.appName;
                if (rec.processType == WindowInfoData::BROWSER)
                    recKey += kKeySeparator + (savePrev ? rec.prevWebsite : rec.website);
            }
            if (recKey != key)
                continue;
            memberIds.append(id);
            if (sessionId.isEmpty() && !rec.sessionID.isEmpty())
                sessionId = rec.sessionID;
            if (rec.sessionStart.isValid() && (!start.isValid() || rec.sessionStart < start))
                start = rec.sessionStart;
        }
    }
    if (sessionId.isEmpty())
        sessionId = info.sessionID;
    if (!start.isValid())
        start = info.sessionStart;

    int focused = 0, typing = 0, meeting = 0, visible = 0;
    QStringList titles, urls;
    for (const int id : std::as_const(memberIds)) {
        const WindowInfoData *m = m_watcher->watchedWindow(id);
        focused += m->focusedSeconds;
        typing += m->keyboardSeconds;
        meeting += m->meetingSeconds;
        visible = qMax(visible, m->visibleSeconds);
        const QString &t = savePrev ? m->prevTitle : m->title;
        const QString &u = savePrev ? m->prevUrl : m->url;
        if (!t.isEmpty() && !titles.contains(t))
            titles.append(t);
        if (!u.isEmpty() && !urls.contains(u))
            urls.append(u);
    }
    if (m_watcher)
        m_watcher->joinSession(memberIds, sessionId, start);

    UtilsFunctions *uf = UtilsFunctions::instance();
    const QDateTime now = uf->getCurrentDateTimeUtc();
    auto reset = [&] {
        if (m_watcher)
            m_watcher->resetSessions(memberIds, now);
    };

    if (focused <= kMinSessionSeconds && visible <= kMinSessionSeconds) {
        if (purge)
            reset();
        return;
    }

    ActivityInfo activity;
    activity.startedAt = start;
    activity.appName = app;
    activity.website = site;
    activity.title = titles.join(QStringLiteral("; "));
    activity.urls = urls.join(QStringLiteral("; "));
    activity.focusedTime = focused;
    activity.visibleTime = visible;
    activity.typingTime = typing;
    activity.meetingTime = meeting;
    activity.timeout = info.lastActive.isValid() ? qMax<qint64>(0, info.lastActive.secsTo(now)) : 0;
    activity.incognito = info.incognito;
    activity.timeOffset = QString::number(sessionOffsetMinutes());
    if (purge && info.lastActive.isValid() && info.lastActive.secsTo(now) > kIdleEndSeconds && info.lastActive > start)
        activity.endedAt = info.lastActive;
    else
        activity.endedAt = now;

    if (m_saveActivityLocal && m_statistic)
        m_statistic->saveLocalActivity(activity);

    if (upload) {
        ActivityInfo cloud = activity;
        cloud.identifiable = m_isParvenel && m_cloud->isUserTracked(activity.appName, activity.website);
        cloud.groups = m_cloud->groups();
        cloud.groupIds = m_cloud->groupIds();
        cloud.organizationObjectId = m_cloud->organizationObjectId();
        cloud.activityObjectId = sessionId.contains(QLatin1Char('-')) ? QString() : sessionId;
        qCInfo(lcActivitySessions).noquote()
            << (cloud.activityObjectId.isEmpty() ? "Creating" : "Updating") << "activity for session:" << key
            << cloud.title << "Focused:" << focused << "Visible:" << visible << "reason:" << reason;
        m_cloud->recordActivity(cloud, false, purge);
    }

    if (!purge) {
        if (m_watcher)
            m_watcher->markSessionSaved(memberIds, now);
        return;
    }
    reset();
}

void ActivitySessions::saveCachedSite(const WindowInfoData &info, bool force)
{
    if (!m_cacheWebsites()) {
        m_siteCache.clear();
        return;
    }
    if ((!force && m_addressBarTyping(info)) || info.websiteTitle.isEmpty() || info.urlFromTitle || m_overrideAddress()
        || pipTitles().contains(info.title) || info.websiteTitle == QLatin1String("Loading...")
        || !info.url.startsWith(QLatin1String("http"))
        || (info.websiteTitle.startsWith(QLatin1String("http")) && !info.websiteTitle.contains(QLatin1Char(' '))))
        return;
    const QPair<QString, QString> pair(info.websiteTitle, info.url);
    if (m_siteCache.contains(pair))
        return;
    m_siteCache.append(pair);
    qCInfo(lcActivitySessions) << "Saved site in cache" << info.url << info.websiteTitle;
    if (m_siteCache.size() > kSiteCacheSize)
        m_siteCache.removeFirst();
}

void ActivitySessions::onActivityObjectCreated(const QString &appName, const QString &website, const QString &objectId)
{
    if (objectId.isEmpty() || !m_watcher)
        return;
    const QString key = website.isEmpty() ? appName : appName + kKeySeparator + website;
    qCInfo(lcActivitySessions).noquote() << "Received new objectId" << objectId << "for session" << key
                                         << ". Propagating to matching windows.";
    QList<int> ids;
    const QHash<int, WindowInfoData> &windows = m_watcher->state().appWindows;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        if (sessionKey(*it) != key)
            continue;
        qCInfo(lcActivitySessions).noquote() << "  -> Updating window:" << it->title << "with new ID:" << objectId;
        ids.append(it.key());
    }
    m_watcher->nameSession(ids, objectId);
}
