#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Names and fixed texts the matchers need. The program's own process names
// live with the main controller; it hands them in at start through
// setOwnProcessNames before the first match. The defaults are the same names.
namespace TargetOwnNames {

// The watcher, the browser host, the service and the helper.
QStringList ownProcessNames();
void setOwnProcessNames(const QStringList &names);

// The application's display name, read from the GUI application object.
QString displayName();

// The two domains of the video site: every short link is read as the main domain.
inline const QString VIDEO_MAIN_DOMAIN = QStringLiteral("youtube.com");
inline const QString VIDEO_SHORT_DOMAIN = QStringLiteral("youtu.be");

// The short-message network's retired domain and the one that replaced it.
inline const QString RETIRED_MESSAGE_DOMAIN = QStringLiteral("twitter.com");
inline const QString CURRENT_MESSAGE_DOMAIN = QStringLiteral("x.com");

// The file manager the folder test recognises first.
inline const QString refProcessName = QStringLiteral("nautilus");

} // namespace TargetOwnNames

// Lower-case page titles of a browser's empty new tab.
QSet<QString> createBrowserChromeTitles();
extern const QSet<QString> BROWSER_CHROME_TITLES;
