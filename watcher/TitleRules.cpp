#include "watcher/TitleRules.h"

#include "watcher/WebsiteAddresses.h"

#include <QStringView>

namespace {

QRegularExpression compiled(const QString &pattern)
{
    QRegularExpression re(pattern);
    re.optimize();
    return re;
}

#define ZELMORA_PATTERN(name, text)                                                                                   \
    const QRegularExpression &TitleRules::name()                                                                       \
    {                                                                                                                  \
        static const QRegularExpression re = compiled(QStringLiteral(text));                                          \
        return re;                                                                                                     \
    }

// The address pattern of the title scan, searched repeatedly over the title.
const QRegularExpression &scanPattern()
{
    static const QRegularExpression re =
        compiled(QStringLiteral(R"([a-zA-Z0-9\-\.]+\.[a-zA-Z]{2,3}(\/\S*)?\b)"));
    return re;
}

// The extended address pattern without its "no t.co ahead" condition: the two
// give the same matches wherever no "t.co" lies ahead.
const QRegularExpression &extendedWithoutLookahead()
{
    static const QRegularExpression re = compiled(QStringLiteral(
        R"((^|\s)(https?://)?([\da-z.-]+)\.([a-z.]{2,6})([/\w .-]*)(\?.*)?(#.*)?/?(?!\s*(https?://)))"));
    return re;
}

QStringView scannedPart(const QString &title)
{
    return QStringView(title).left(TitleRules::MaxScannedTitleLength);
}

bool hasLineBreak(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x0b || u == 0x0c || u == 0x85 || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

QString lowerTrimmed(QStringView match)
{
    return match.toString().toLower().trimmed();
}

} // namespace

ZELMORA_PATTERN(basicUrlPattern, R"((^|\s)[a-zA-Z0-9\-\.]+\.[a-zA-Z]{2,3}(\/\S*)?)")
// The path part was a starred group of a starred class, which matches exactly
// what the class alone matches but backtracks exponentially on hostile titles.
ZELMORA_PATTERN(extendedUrlPattern,
                R"((^|\s)(https?://)?(?!.*t\.co)([\da-z.-]+)\.([a-z.]{2,6})([/\w .-]*)(\?.*)?(#.*)?/?(?!\s*(https?://)))")
ZELMORA_PATTERN(reTwitterMessages, R"(^(\(\d+\+?\)?)?\s*Messages\s.\sX.*)")
ZELMORA_PATTERN(reTwitterHome, R"(^(\(\d+\+?\)?)?\s*Home\s\/\sX.*)")
ZELMORA_PATTERN(reTwitterGrok, R"(^(\(\d+\+?\)?)?\s*Grok\s\/\sX.*)")
ZELMORA_PATTERN(reTwitterStart, R"(^(\(\d+\+?\)?)?\s*X\s-\s.*)")
ZELMORA_PATTERN(reTwitterEnd, R"(\sX$)")
ZELMORA_PATTERN(reTwitterPost, R"(\son\sX:)")
ZELMORA_PATTERN(reTwitterUser, R"(@.*\s\/\sX)")
ZELMORA_PATTERN(reReddit, R"(^(\(\d+\+?\)?)?\s*Reddit)")
ZELMORA_PATTERN(reYouTube, R"(^(\(\d+\+?\)?)?\s*YouTube$)")
ZELMORA_PATTERN(reFacebookMessenger, R"(^(\(\d+\+?\)?)?\s*Messenger\s.\sFacebook.*)")
ZELMORA_PATTERN(reFacebookHome, R"(^(\(\d+\+?\)?)?\s*Facebook)")

#undef ZELMORA_PATTERN

QString TitleRules::getUrlFromTitle(const QString &title, const QRegularExpression &pattern)
{
    const QStringView part = scannedPart(title);
    if (&pattern == &extendedUrlPattern()) {
        // Its "no t.co ahead" condition rescans the rest of the line from every
        // start; answer it once instead, with the same result.
        const qsizetype lastShortLink = part.lastIndexOf(u"t.co");
        if (lastShortLink < 0) {
            const QRegularExpressionMatch m = extendedWithoutLookahead().match(part);
            return m.hasMatch() ? lowerTrimmed(m.capturedView()) : QString();
        }
        if (!hasLineBreak(part)) {
            // No match can start at or before the last "t.co".
            const QRegularExpressionMatch m = extendedWithoutLookahead().match(part, lastShortLink + 1);
            return m.hasMatch() ? lowerTrimmed(m.capturedView()) : QString();
        }
    }
    const QRegularExpressionMatch m = pattern.match(part);
    return m.hasMatch() ? lowerTrimmed(m.capturedView()) : QString();
}

QString TitleRules::scanTitleForAddress(const QString &websiteTitle)
{
    // A title with "@" is a mail or a user page: nothing in it is the page's address.
    if (websiteTitle.contains(QLatin1Char('@')))
        return QString();
    const QStringView part = scannedPart(websiteTitle);
    const bool cut = part.size() < websiteTitle.size();
    QStringView found;
    QRegularExpressionMatchIterator it = scanPattern().globalMatch(part);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QStringView text = m.capturedView();
        if (text.contains(u".exe", Qt::CaseInsensitive) || text.contains(u".dll", Qt::CaseInsensitive)
            || text.contains(u".pdf", Qt::CaseInsensitive))
            continue;
        if (cut && m.capturedEnd() == part.size())
            continue; // may be an address cut short
        found = text;
    }
    return found.isNull() ? QString() : found.toString().toLower();
}

QString TitleRules::getWebsiteFromURL(QString url)
{
    if (url.contains(QLatin1String("://")) && !url.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        // Extension pages and local files keep their scheme.
        const qsizetype query = url.indexOf(QLatin1Char('?'));
        if (query >= 0)
            url.truncate(query);
        if (url.endsWith(QLatin1Char('/')))
            url.chop(1);
        return url;
    }
    url.remove(QLatin1String("https://"));
    url.remove(QLatin1String("http://"));
    url.remove(QLatin1String("www."));
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    if (query >= 0)
        url.truncate(query);
    const qsizetype slash = url.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        url.truncate(slash);
    return url;
}

QString TitleRules::checkOverrideURLs(const QString &websiteTitle, const QString &url, const QString &appName)
{
    const QString &t = websiteTitle;
    auto starts = [&t](const char16_t *s) { return t.startsWith(QStringView(s)); };
    auto ends = [&t](const char16_t *s) { return t.endsWith(QStringView(s)); };
    auto has = [&t](const char16_t *s) { return t.contains(QStringView(s)); };
    auto is = [&t](const char16_t *s) { return t == QStringView(s); };
    auto search = [&t](const QRegularExpression &re) { return re.match(t).hasMatch(); };
    auto urlLacks = [&url](const char16_t *s) { return !url.contains(QStringView(s)); };
    const bool urlEmpty = url.isEmpty();

    QString result;
    auto hit = [&result](bool test, const char16_t *address) {
        if (test)
            result = QString::fromUtf16(address);
        return test;
    };

    // Mail with the account in the title; each one is looked at, a later hit over an earlier.
    hit((has(u"@gmail.com") || has(u"@googlemail.com")) && ends(u" - Gmail") && urlLacks(u"mail.google.com"),
        u"https://mail.google.com");
    hit((has(u"@protonmail.com") || has(u"@proton.me")) && ends(u"Proton Mail") && urlLacks(u"proton"),
        u"https://mail.proton.me");

    // Well-known sites by their title: the first hit wins (and a later group may override it).
    hit((starts(u"DuckDuckGo") || ends(u"DuckDuckGo")) && urlLacks(u"duckduckgo.com"), u"https://duckduckgo.com")
        || hit((is(u"YouTube") || ends(u" - YouTube")) && urlLacks(u"youtube.com"), u"https://youtube.com")
        || hit(starts(u"BBC iPlayer") && urlEmpty, u"https://bbc.co.uk/iplayer")
        || hit(starts(u"BBC") && urlEmpty, u"https://bbc.com")
        || hit(starts(u"Associated Press News") && urlLacks(u"apnews.com"), u"https://apnews.com")
        || hit(has(u"The Daily Wire") && urlLacks(u"dailywire.com"), u"https://www.dailywire.com")
        || hit(has(u"Duolingo") && urlEmpty, u"https://duolingo.com")
        || hit((is(u"Spotify") || ends(u" - Spotify")) && urlLacks(u"spotify.com"), u"https://spotify.com")
        || hit(is(u"WhatsApp") && urlLacks(u"whatsapp.com"), u"https://whatsapp.com")
        || hit(is(u"Rumble") && urlLacks(u"rumble.com"), u"https://rumble.com")
        || hit(is(u"Spike") && urlLacks(u"spikenow.com"), u"https://spikenow.com")
        || hit(ends(u" - Stack Overflow") && urlLacks(u"stackoverflow.com"), u"https://stackoverflow.com");

    // Looked at whatever came before.
    hit((starts(u"Rotten Tomatoes") || ends(u"Rotten Tomatoes")) && urlLacks(u"rottentomatoes.com"),
        u"https://rottentomatoes.com");

    // Social sites and mail, only while nothing was found: the first hit wins.
    if (result.isEmpty()) {
        hit(has(u"Marketplace") && has(u"Facebook") && urlLacks(u"facebook.com"), u"https://facebook.com/marketplace")
            || hit(search(reYouTube()) && urlLacks(u"youtube.com"), u"https://youtube.com")
            || hit(search(reFacebookMessenger()) && urlLacks(u"facebook.com/messenger"),
                   u"https://facebook.com/messenger")
            || hit(search(reFacebookHome()) && urlLacks(u"facebook.com"), u"https://facebook.com")
            || hit(search(reTwitterMessages()) && urlLacks(u"x.com/messages/"), u"https://x.com/messages/")
            || hit(search(reTwitterHome()) && urlLacks(u"x.com"), u"https://x.com/home")
            || hit(search(reTwitterGrok()), u"https://x.com/i/grok")
            || hit(search(reTwitterStart()) && urlLacks(u"x.com"), u"https://x.com")
            || hit(search(reTwitterEnd()) && urlLacks(u"x.com"), u"https://x.com")
            || hit(search(reTwitterPost()) && urlLacks(u"x.com"), u"https://x.com")
            || hit(search(reTwitterUser()) && urlLacks(u"x.com"), u"https://x.com")
            || hit(search(reReddit()) && urlLacks(u"reddit.com"), u"https://reddit.com")
            || hit(has(u"Gettr") && urlEmpty, u"https://gettr.com")
            || hit(starts(u"Google Calendar") && urlEmpty, u"https://calendar.google.com")
            || hit(has(u"Chrome Web Store") && urlLacks(u"chrome.google.com"), u"https://chrome.google.com")
            || hit(starts(u"Inbox") && has(u"@") && ends(u"Mail") && urlEmpty, u"https://mail.google.com")
            || hit(is(u"Gmail"), u"https://mail.google.com");
    }

    // The browser's extensions page. The page's own address: a web scheme in front of it named no page at all.
    hit(is(u"Extensions") && appName == QLatin1String("Google Chrome") && urlLacks(u"extensions"),
        u"chrome://extensions/");

    // Office pages and our own sites: the first hit wins.
    static const QString productWebsite = QStringLiteral(ZELMORA_PRODUCT_WEBSITE);
    static const QString productHost = QStringLiteral(ZELMORA_PRODUCT_WEBSITE_HOST);
    static const QString makerWebsite = QStringLiteral(ZELMORA_MAKER_WEBSITE);
    static const QString makerHost = QStringLiteral(ZELMORA_MAKER_WEBSITE_HOST);
    auto hitText = [&result](bool test, const QString &address) {
        if (test)
            result = address;
        return test;
    };
    hit(has(u" - Google Drive") && urlLacks(u"google.com"), u"https://drive.google.com")
        || hit((starts(u"Google Slides") || has(u" - Google Slides")) && urlLacks(u"google.com"),
               u"https://docs.google.com/presentation")
        || hit((starts(u"Google Sheets") || has(u" - Google Sheets")) && urlLacks(u"google.com"),
               u"https://docs.google.com/spreadsheets")
        || hit((starts(u"Google AI Studio") || has(u" - Google AI Studio")) && urlLacks(u"aistudio.google.com"),
               u"https://aistudio.google.com")
        || hitText((starts(u"Zelmora™") || starts(u"Zelmora – Official") || ends(u" Zelmora"))
                       && !is(u"Blocked by Zelmora") && urlEmpty,
                   productWebsite)
        || hitText(has(u"Zelmora Dashboard") && !url.contains(productHost), productWebsite)
        || hitText(has(u"Parvenel Dashboard") && !url.contains(makerHost), makerWebsite)
        || hit(starts(u"Pinterest") && urlLacks(u"pinterest.com"), u"https://pinterest.com")
        || hit(starts(u"Slack ") && urlLacks(u"slack.com"), u"https://slack.com");

    // Sites whose hit is final: nothing after them is looked at.
    if (hit(starts(u"Tumblr") && urlLacks(u"tumblr.com"), u"https://tumblr.com")
        || hit(starts(u"Netflix") && urlLacks(u"netflix.com"), u"https://netflix.com")
        || hit(ends(u"Yahoo Mail") && urlLacks(u"yahoo"), u"https://mail.yahoo.com")
        || hit((starts(u"Email") || starts(u"Mail")) && has(u" - Outlook") && urlLacks(u"outlook"),
               u"https://outlook.live.com/mail")
        || hit((is(u"Bing") || ends(u" - Bing")) && urlLacks(u"bing"), u"https://bing.com"))
        return result;

    // Looked at last, unless a final hit came before.
    hit((starts(u"Wikipedia") || has(u" - Wikipedia")) && urlLacks(u"wikipedia.com"), u"https://wikipedia.com");
    return result;
}
