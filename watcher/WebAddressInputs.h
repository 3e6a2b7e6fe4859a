#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

// What the web-address step reads from its neighbours: three settings, the
// desktop, the watcher tick's members and the site cache. The main controller
// supplies the real ones; the defaults are the settings' own defaults and an
// empty, quiet desktop.
class WebAddressInputs
{
public:
    virtual ~WebAddressInputs() = default;

    // Settings, read on every call.
    virtual bool overrideUrls() const { return true; }
    virtual bool cacheWebsites() const { return true; }
    virtual bool assumeWebsitesWithNoUrl() const { return false; }

    // The window's title as the desktop gives it now (empty when it cannot be read).
    virtual QString windowTitle(int windowId) const
    {
        Q_UNUSED(windowId)
        return QString();
    }
    virtual QPoint cursorPos() const { return QPoint(); }

    // Members of the watcher tick.
    virtual QPoint lastCursorPos() const { return QPoint(); }
    virtual void setLastCursorPos(const QPoint &pos) { Q_UNUSED(pos) }
    virtual void setLastInputTime(const QDateTime &local) { Q_UNUSED(local) }
    virtual bool activeTitleChanged() const { return false; }
    virtual bool isIgnoredWindowTitle(const QString &title) const
    {
        Q_UNUSED(title)
        return false;
    }
    // Address of the browser window that was last the target.
    virtual QString browserWindowUrl() const { return QString(); }

    // Pairs of page title and address, oldest first.
    virtual QList<QPair<QString, QString>> siteCache() const { return {}; }

    // Extension id of our own add-on in Chromium browsers; its pages are not
    // addresses to record. Empty while none is configured.
    virtual QString ownAddonExtensionId() const { return QString(); }
};
