#include "watcher/WebAddressFinder.h"

#include "platform/base/UtilsFunctions.h"
#include "watcher/AddonBridge.h"
#include "watcher/LinuxBrowserNames.h"
#include "watcher/TitleRules.h"
#include "watcher/WebAddressInputs.h"

#include <QRegularExpression>

#include <array>

Q_LOGGING_CATEGORY(lcWebAddress, "zelmora.watcher.webaddressfinder")

namespace {

struct Keyword
{
    const char16_t *keyword;
    const char16_t *address;
};

// Title keywords and the site each implies; the first match wins, so a keyword
// holding a shorter one comes before it. The last row needs the whole title.
constexpr Keyword TitleKeywords[] = {
    {u"Wikipedia", u"wikipedia.org"},
    {u"Amazon", u"amazon.com"},
    {u"IMDb", u"imdb.com"},
    {u"reddit:", u"reddit.com"},
    {u"Pinterest", u"pinterest.com"},
    {u"eBay", u"ebay.com"},
    {u"TripAdvisor", u"tripadvisor.com"},
    {u"craigslist", u"craigslist.org"},
    {u"Walmart", u"walmart.com"},
    {u"Instagram", u"instagram.com"},
    {u"Google Play", u"play.google.com"},
    {u"Google", u"google.com"},
    {u"The New York Times", u"nytimes.com"},
    {u"Apple", u"apple.com"},
    {u"LinkedIn", u"linkedin.com"},
    {u"Indeed", u"indeed.com"},
    {u"ESPN", u"espn.com"},
    {u"WebMD", u"webmd.com"},
    {u"CNN", u"cnn.com"},
    {u"Home Depot", u"homedepot.com"},
    {u"Etsy", u"etsy.com"},
    {u"Netflix", u"netflix.com"},
    {u"Quora", u"quora.com"},
    {u"Microsoft Office", u"office.com"},
    {u"Microsoft", u"microsoft.com"},
    {u"Target", u"target.com"},
    {u"Merriam-Webster", u"merriam-webster.com"},
    {u"Forbes", u"forbes.com"},
    {u"MapQuest", u"mapquest.com"},
    {u"National Institutes of Health", u"nih.gov"},
    {u"Gamepedia", u"gamepedia.com"},
    {u"Yahoo Mail", u"mail.yahoo.com"},
    {u"Yahoo Finance", u"finance.yahoo.com"},
    {u"Yahoo", u"yahoo.com"},
    {u"Healthline", u"healthline.com"},
    {u"Fox News", u"foxnews.com"},
    {u"Allrecipes", u"allrecipes.com"},
    {u"Quizlet", u"quizlet.com"},
    {u"Best Buy", u"bestbuy.com"},
    {u"Urban Dictionary", u"urbandictionary.com"},
    {u"Mayo Clinic", u"mayoclinic.org"},
    {u"AOL", u"aol.com"},
    {u"Genius", u"genius.com"},
    {u"Zillow", u"zillow.com"},
    {u"USATODAY", u"usatoday.com"},
    {u"Glassdoor", u"glassdoor.com"},
    {u"MSN", u"msn.com"},
    {u"Rotten Tomatoes", u"rottentomatoes.com"},
    {u"Lowe's", u"lowes.com"},
    {u"Business Insider", u"businessinsider.com"},
    {u"U.S. News", u"usnews.com"},
    {u"Medical News Today", u"medicalnewstoday.com"},
    {u"Britannica", u"britannica.com"},
    {u"Washington Post", u"washingtonpost.com"},
    {u"USPS", u"usps.com"},
    {u"Internal Revenue Service", u"irs.gov"},
    {u"Yellow Pages", u"yellowpages.com"},
    {u"RetailMeNot", u"retailmenot.com"},
    {u"AccuWeather", u"accuweather.com"},
    {u"Wayfair", u"wayfair.com"},
    {u"Outlook", u"live.com"},
    {u"Steam Community", u"steamcommunity.com"},
    {u"XFINITY", u"xfinity.com"},
    {u"CNET", u"cnet.com"},
    {u"IGN", u"ign.com"},
    {u"Steam", u"steampowered.com"},
    {u"Macy's", u"macys.com"},
    {u"wikiHow", u"wikihow.com"},
    {u"Wiktionary", u"wiktionary.org"},
    {u"CBS Sports", u"cbssports.com"},
    {u"International Business, World News & Global Stock Market Analysis", u"cnbc.com"},
    {u"Bank of America", u"bankofamerica.com"},
    {u"Expedia", u"expedia.com"},
    {u"Wells Fargo", u"wellsfargo.com"},
    {u"Groupon", u"groupon.com"},
    {u"Twitch", u"twitch.tv"},
    {u"Khan Academy", u"khanacademy.org"},
    {u"The Guardian", u"theguardian.com"},
    {u"PayPal", u"paypal.com"},
    {u"AT&T", u"att.com"},
    {u"NFL", u"nfl.com"},
    {u"California State Portal", u"ca.gov"},
    {u"Goodreads", u"goodreads.com"},
    {u"University of Florida", u"ufl.edu"},
    {u"Food Network", u"foodnetwork.com"},
    {u"BBC", u"bbc.com"},
    {u"NPR", u"npr.org"},
    {u"Wowhead", u"wowhead.com"},
    {u"Tumblr", u"tumblr.com"},
    {u"yandex", u"yandex.ru"},
    {u"Personal Meeting Room", u"zoom.us"},
    {u"KAYABI", u"kayabi.com"},
    {u"Variety", u"variety.com"},
};

const QSet<QString> &chromiumAppNames()
{
    // Compared without regard to case, so kept lower-cased.
    static const QSet<QString> names{
        QStringLiteral("google-chrome"), QStringLiteral("brave-browser"),  QStringLiteral("chromium"),
        QStringLiteral("chromium-browser"), QStringLiteral("vivaldi"),     QStringLiteral("opera"),
        QStringLiteral("microsoft-edge"), QStringLiteral("falkon"),        QStringLiteral("yandex-browser"),
        QStringLiteral("thorium-browser")};
    return names;
}

const QSet<QString> &chromiumProcessNames()
{
    static const QSet<QString> names{
        QStringLiteral("chrome"),         QStringLiteral("brave"),  QStringLiteral("chromium"),
        QStringLiteral("chromium-browser"), QStringLiteral("vivaldi-stable"), QStringLiteral("opera"),
        QStringLiteral("msedge"),         QStringLiteral("falkon"), QStringLiteral("yandex-browser"),
        QStringLiteral("thorium"),        QStringLiteral("vieb"),   QStringLiteral("qutebrowser"),
        QStringLiteral("blisk"),          QStringLiteral("steamwebhelper"), QStringLiteral("xombrero")};
    return names;
}

const QSet<QString> &firefoxAppNames()
{
    // Compared without regard to case, so kept lower-cased.
    static const QSet<QString> names{
        QStringLiteral("firefox"),     QStringLiteral("mozilla firefox"), QStringLiteral("firefox developer edition"),
        QStringLiteral("firefox nightly"), QStringLiteral("firefox esr"), QStringLiteral("waterfox"),
        QStringLiteral("librewolf"),   QStringLiteral("tor browser"),     QStringLiteral("pale moon"),
        QStringLiteral("basilisk"),    QStringLiteral("seamonkey"),       QStringLiteral("k-meleon"),
        QStringLiteral("zen browser"), QStringLiteral("slim browser")};
    return names;
}

const QSet<QString> &firefoxProcessNames()
{
    static const QSet<QString> names{
        QStringLiteral("firefox"),   QStringLiteral("firefox-bin"), QStringLiteral("GeckoMain"),
        QStringLiteral("waterfox"),  QStringLiteral("librewolf"),   QStringLiteral("librewolf-bin"),
        QStringLiteral("palemoon"),  QStringLiteral("basilisk"),    QStringLiteral("seamonkey"),
        QStringLiteral("seamonkey-bin"), QStringLiteral("zen")};
    return names;
}

const QRegularExpression &edgeProfilePattern()
{
    static const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral(R"( - Profile \d+)"));
        r.optimize();
        return r;
    }();
    return re;
}

// The family the Linux names give: by the process, else by an application
// name that is the window class (no desktop entry named it otherwise).
std::optional<LinuxBrowserNames::Family> linuxFamily(const QString &processName, const QString &appName)
{
    if (const auto family = LinuxBrowserNames::familyOfProcess(processName))
        return family;
    return LinuxBrowserNames::familyOfWindowClass(appName);
}

WebAddressInputs &defaultInputs()
{
    static WebAddressInputs inputs;
    return inputs;
}

const QString &emptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

} // namespace

WebAddressFinder::WebAddressFinder(const AddonBridge *addon, WebAddressInputs *inputs)
    : m_addon(addon)
    , m_inputs(inputs ? inputs : &defaultInputs())
{
}

void WebAddressFinder::setInputs(WebAddressInputs *inputs)
{
    m_inputs = inputs ? inputs : &defaultInputs();
}

QString WebAddressFinder::windowTitle(int windowId) const
{
    return m_inputs->windowTitle(windowId);
}

bool WebAddressFinder::isChromiumBrowser(const QString &processName, const QString &appName)
{
    return chromiumAppNames().contains(appName.toLower()) || chromiumProcessNames().contains(processName)
        || linuxFamily(processName, appName) == LinuxBrowserNames::Family::Chromium;
}

bool WebAddressFinder::isFirefoxBrowser(const QString &processName, const QString &appName)
{
    return firefoxAppNames().contains(appName.toLower()) || firefoxProcessNames().contains(processName)
        || linuxFamily(processName, appName) == LinuxBrowserNames::Family::Firefox;
}

bool WebAddressFinder::isAddonBrowser(const QString &processName, const QString &appName)
{
    return isChromiumBrowser(processName, appName) || isFirefoxBrowser(processName, appName);
}

const QSet<QString> &WebAddressFinder::pipTitles()
{
    static const QSet<QString> titles{QStringLiteral("Picture-in-picture"), QStringLiteral("Picture-in-Picture"),
                                      QStringLiteral("Picture in picture"), QStringLiteral("Picture in Picture")};
    return titles;
}

namespace {

// Where the last " <dash> " starts, or -1.
qsizetype lastDashSeparator(QStringView text, char16_t dash)
{
    for (qsizetype i = text.size() - 3; i >= 0; --i)
        if (text[i + 1] == dash && text[i] == u' ' && text[i + 2] == u' ')
            return i;
    return -1;
}

} // namespace

QString WebAddressFinder::websiteTitleOf(const QString &title, const QString &appName)
{
    qsizetype cut = lastDashSeparator(title, u'\u2014');
    if (cut < 0)
        cut = lastDashSeparator(title, u'-');
    QString text = cut >= 0 ? title.left(cut) : title;
    if (appName == QLatin1String("Microsoft Edge")) {
        text.remove(QLatin1String(" - Personal"));
        text.remove(QLatin1String(" - Work"));
        text.remove(edgeProfilePattern());
    }
    return text;
}

QString WebAddressFinder::assumedAddress(const QString &websiteTitle)
{
    constexpr int last = int(std::size(TitleKeywords)) - 1;
    // Rows by the first character of their keyword, so that one pass over the
    // title finds every row it contains; the earliest row wins.
    static const std::array<QList<int>, 128> rowsByFirstChar = [] {
        std::array<QList<int>, 128> rows;
        for (int r = 0; r < last; ++r)
            rows[TitleKeywords[r].keyword[0] & 0x7f].append(r);
        return rows;
    }();
    int best = last;
    const QStringView title(websiteTitle);
    for (qsizetype i = 0; i < title.size() && best > 0; ++i) {
        const char16_t c = title[i].unicode();
        if (c >= 128)
            continue;
        for (const int r : rowsByFirstChar[c]) {
            if (r >= best)
                break;
            if (title.sliced(i).startsWith(QStringView(TitleKeywords[r].keyword))) {
                best = r;
                break;
            }
        }
    }
    if (best < last)
        return QString::fromUtf16(TitleKeywords[best].address);
    if (websiteTitle == QStringView(TitleKeywords[last].keyword))
        return QString::fromUtf16(TitleKeywords[last].address);
    return QString();
}

void WebAddressFinder::getWebsite(WindowInfoData &info, bool active)
{
    WebAddressInputs &in = *m_inputs;
    auto *clock = UtilsFunctions::instance();

    // The browser family decides which address sources apply.
    info.addonBrowser = isAddonBrowser(info.processName, info.appName);
    const bool firefox = isFirefoxBrowser(info.processName, info.appName);

    // Input time: a moved pointer is input, made idle milliseconds ago.
    const int idle = clock->milliSecsIdle();
    const QPoint pos = in.cursorPos();
    if (pos != in.lastCursorPos()) {
        in.setLastCursorPos(pos);
        in.setLastInputTime(clock->getCurrentDateTimeLocal().addMSecs(-qint64(idle)));
    }

    // A picture-in-picture window shows the page of the browser window it came from.
    if (pipTitles().contains(info.title)) {
        if (info.url.isEmpty())
            info.url = in.browserWindowUrl();
        return;
    }

    // A fresh title, unless it is one of the ignored ones.
    const QString fresh = in.windowTitle(info.windowID);
    if (!in.isIgnoredWindowTitle(fresh)) {
        info.urlTitle = fresh;
        info.title = fresh;
    }

    // Title change; these sites change page without changing the title.
    const bool changed = info.title != info.prevTitle || info.title == QLatin1String("Instagram")
        || info.title.contains(QLatin1String("Facebook"));
    if (changed) {
        if (!info.urlLoading && !info.prevTitle.isEmpty() && !info.waitingForUrl)
            info.waitingForUrl = true;
        info.titleChanged = true;
    } else {
        info.titleChanged = false;
    }

    // The page's part of the title, without the browser's name and profile.
    info.websiteTitle = websiteTitleOf(info.title, info.appName);

    // An empty page has no address to look for.
    info.blankPage = false;
    if (TitleRules::isEmptyPageTitle(info.title, info.websiteTitle, info.processName)) {
        info.url = emptyText();
        info.urlTitle = emptyText();
        info.blankPage = true;
    }

    // The title is itself an address being loaded.
    info.urlLoading = info.websiteTitle.startsWith(QLatin1String("http")) && !info.websiteTitle.contains(QLatin1Char(' '));

    // Titles the override table knows take its address.
    m_lastUrlOverridden = false;
    // Whether this read gave the address afresh, paired with this title.
    bool addressSeen = false;
    if (in.overrideUrls() && !info.blankPage && !info.urlLoading) {
        const QString overridden = TitleRules::checkOverrideURLs(info.websiteTitle, info.url, info.appName);
        if (!overridden.isEmpty()) {
            m_lastUrlOverridden = true;
            addressSeen = true;
            info.waitingForUrl = false;
            info.url = overridden;
            info.website = TitleRules::getWebsiteFromURL(info.url);
            info.urlTitle = info.title;
        }
    }

    if (!info.blankPage) {
        const bool yandex = info.appName == QLatin1String("Yandex");

        // Address in the title.
        QString candidate;
        info.urlFromTitle = false;
        if (info.url.isEmpty() || yandex)
            candidate = TitleRules::scanTitleForAddress(info.websiteTitle);
        const QString ownAddon = in.ownAddonExtensionId();
        if (info.websiteTitle.startsWith(QLatin1String("chrome-extension://"))
            && (ownAddon.isEmpty() || !info.websiteTitle.contains(ownAddon))) {
            candidate = info.websiteTitle;
        } else if (info.urlLoading) {
            candidate = TitleRules::getUrlFromTitle(info.websiteTitle, TitleRules::basicUrlPattern());
        } else if (info.url.isEmpty() && info.websiteTitle.contains(QLatin1String("http"))) {
            candidate = TitleRules::getUrlFromTitle(info.websiteTitle, TitleRules::extendedUrlPattern());
        } else if (firefox) {
            if (info.websiteTitle == QLatin1String("Add-ons Manager"))
                candidate = QStringLiteral("about:addons");
            else if (info.websiteTitle == QLatin1String("Preferences"))
                candidate = QStringLiteral("about:preferences");
        }

        // Taking the title's address, else the add-on's report, else nothing readable.
        enum class Next { AddonReport, Unreadable, Assumed };
        Next next;
        if (!candidate.isEmpty()) {
            addressSeen = true;
            info.urlFromTitle = true;
            info.waitingForUrl = false;
            info.url = candidate;
            info.website = TitleRules::getWebsiteFromURL(info.url);
            info.urlTitle = info.title;
            next = Next::Assumed;
        } else if (info.addonBrowser && m_addon && m_addon->connected()) {
            next = active ? Next::AddonReport : Next::Assumed;
        } else if (firefox) {
            next = Next::Assumed;
        } else {
            next = active ? Next::Unreadable : Next::Assumed;
        }

        // The add-on's report, taken only when it belongs to this window's title.
        if (next == Next::AddonReport) {
            const Next fallback = firefox ? Next::Assumed : Next::Unreadable;
            next = fallback;
            const QString address = m_addon->currentWebAddress();
            QString tabTitle = m_addon->currentTitle();
            if (tabTitle.toLatin1() == "?")
                tabTitle = emptyText(); // a one-character title Latin-1 cannot hold
            if (tabTitle.endsWith(QLatin1Char('/')))
                tabTitle.chop(1);
            const bool loading = tabTitle == QLatin1String("Loading...") || tabTitle.startsWith(QLatin1String("http"));
            if (!address.isEmpty() || !tabTitle.isEmpty()) {
                const bool accepted = info.title.contains(tabTitle) || info.title.contains(address) || loading
                    || address.contains(info.title.toLower()) || (firefox && address.contains(tabTitle));
                if (accepted) {
                    addressSeen = true;
                    info.urlSource = QStringLiteral("Addon");
                    info.url = address;
                    info.urlTitle = tabTitle;
                    if (!loading) {
                        if (firefox && address.contains(tabTitle))
                            info.urlTitle = info.title;
                        if (!info.url.isEmpty())
                            next = Next::Assumed;
                    }
                }
            }
        }

        // No source could read the address.
        if (next == Next::Unreadable)
            info.urlSource = QStringLiteral("Internal");

        // An assumed address lasts until the active window's title changes.
        if (in.activeTitleChanged() && info.urlAssumed) {
            info.urlAssumed = false;
            info.url = emptyText();
        }
        // An address belongs to the title it came with: under another title
        // (a tab closed, another one in front) it is unknown until a source
        // gives it afresh, and is never paired with the new title.
        if (!addressSeen && info.title != info.prevTitle && !info.prevTitle.isEmpty()) {
            info.url = emptyText();
            info.urlAssumed = false;
        }

        // Site cache, newest pair first.
        if (in.cacheWebsites() && info.url.isEmpty() && info.websiteTitle != QLatin1String("Loading...")) {
            const QList<QPair<QString, QString>> cache = in.siteCache();
            for (auto it = cache.crbegin(); it != cache.crend(); ++it) {
                if (it->first == info.websiteTitle) {
                    info.url = it->second;
                    info.website = TitleRules::getWebsiteFromURL(info.url);
                    info.waitingForUrl = false;
                    info.urlTitle = info.title;
                    break;
                }
            }
        }

        // A private window is known by its title; Firefox on Linux ends it
        // "— Mozilla Firefox Private Browsing", without the brackets.
        if (info.title.endsWith(QLatin1String("(Incognito)")) || info.title.endsWith(QLatin1String("(Private Browsing)"))
            || (firefox && info.title.endsWith(QLatin1String("Firefox Private Browsing")))
            || info.title.endsWith(QLatin1String("(Privat)")) || info.title.contains(QLatin1String("InPrivate")))
            info.incognito = true;
        if (info.title.contains(QLatin1String("Microsoft Edge")) && !info.title.contains(QLatin1String("InPrivate")))
            info.incognito = false;

        // Without an address, a known word in the title gives an assumed one.
        if ((in.assumeWebsitesWithNoUrl() && info.url.isEmpty()) || (yandex && !info.urlFromTitle)) {
            const QString assumed = assumedAddress(info.websiteTitle);
            if (!assumed.isNull())
                info.url = assumed;
            info.urlAssumed = !info.url.isEmpty();
            if (info.urlAssumed)
                info.urlTitle = info.title;
        }

        // Search pages count as google.com; a sign-in redirect loses its continuation.
        if ((info.websiteTitle.endsWith(QLatin1String("Google Search")) || info.websiteTitle == QLatin1String("Google"))
            && !info.url.contains(QLatin1String("google")))
            info.url = QStringLiteral("google.com");
        const qsizetype redirect = info.url.indexOf(QLatin1String("&continue=https"));
        if (redirect >= 0)
            info.url.truncate(redirect);
    }

    // A changed address ends the wait for one.
    if (info.url != info.prevUrl) {
        info.waitingForUrl = false;
        info.urlBeforeChange = info.prevUrl;
    }
    info.website = TitleRules::getWebsiteFromURL(info.url);
}
