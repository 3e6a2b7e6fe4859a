#pragma once

#include "watcher/WindowInfoData.h"

#include <QLoggingCategory>
#include <QSet>
#include <QString>

class AddonBridge;
class WebAddressInputs;

Q_DECLARE_LOGGING_CATEGORY(lcWebAddress)

// Finds the web address a browser window shows, from its title (override
// table, an address written in it, the site cache, the keyword table) and, for
// the active window, from the add-on's report, and stores it with its site,
// source and page flags in the window's record.
class WebAddressFinder
{
public:
    // Either may be null: then no add-on is connected, and the inputs take their defaults.
    explicit WebAddressFinder(const AddonBridge *addon = nullptr, WebAddressInputs *inputs = nullptr);

    void setAddonBridge(const AddonBridge *addon) { m_addon = addon; }
    void setInputs(WebAddressInputs *inputs);

    void getWebsite(WindowInfoData &info, bool active);

    // The window's title as the desktop gives it now; empty once it is gone.
    QString windowTitle(int windowId) const;

    // The override table gave the address in the last call.
    bool lastUrlOverridden() const { return m_lastUrlOverridden; }

    static bool isChromiumBrowser(const QString &processName, const QString &appName);
    static bool isFirefoxBrowser(const QString &processName, const QString &appName);
    static bool isAddonBrowser(const QString &processName, const QString &appName);

    // Titles of picture-in-picture windows.
    static const QSet<QString> &pipTitles();

    // The title without the browser's own name (and Edge's profile name).
    static QString websiteTitleOf(const QString &title, const QString &appName);
    // The address the keyword table assumes for a title; null when no row matches.
    static QString assumedAddress(const QString &websiteTitle);

private:
    const AddonBridge *m_addon = nullptr;
    WebAddressInputs *m_inputs = nullptr;
    bool m_lastUrlOverridden = false;
};
