#pragma once

#include <QRegularExpression>
#include <QString>

// Title rules of browser windows: the override table of well-known sites, the
// address patterns, the site of an address and the empty-page titles. Pure
// functions; every pattern is compiled once for the run.
class TitleRules
{
public:
    // Window titles are written by web pages: pattern searches over a title
    // look at most at this many characters, so their work stays bounded.
    static constexpr qsizetype MaxScannedTitleLength = 1024;

    static const QRegularExpression &basicUrlPattern();
    static const QRegularExpression &extendedUrlPattern();
    static const QRegularExpression &reTwitterMessages();
    static const QRegularExpression &reTwitterHome();
    static const QRegularExpression &reTwitterGrok();
    static const QRegularExpression &reTwitterStart();
    static const QRegularExpression &reTwitterEnd();
    static const QRegularExpression &reTwitterPost();
    static const QRegularExpression &reTwitterUser();
    static const QRegularExpression &reReddit();
    static const QRegularExpression &reYouTube();
    static const QRegularExpression &reFacebookMessenger();
    static const QRegularExpression &reFacebookHome();

    // The canonical address of a well-known site recognised by its title, or empty text.
    static QString checkOverrideURLs(const QString &websiteTitle, const QString &url, const QString &appName);
    // The first match of the pattern in the title, lower-cased and trimmed; null when none.
    static QString getUrlFromTitle(const QString &title, const QRegularExpression &pattern);
    // The site of an address, the form target lists use.
    static QString getWebsiteFromURL(QString url);
    // An address written in the title: the last qualifying match of the scan
    // pattern, lower-cased; empty when none.
    static QString scanTitleForAddress(const QString &websiteTitle);
    // New-tab, start, untitled and block pages, which have no address worth recording.
    static bool isEmptyPageTitle(const QString &title, const QString &websiteTitle, const QString &processName);
};
