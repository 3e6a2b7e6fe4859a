#include "support/TestClock.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/AddonBridge.h"
#include "watcher/WebAddressFinder.h"
#include "watcher/WebAddressInputs.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

// One millisecond for one pass over a hostile title; sanitizer builds run our
// code many times slower, so there it only guards against runaway work.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 HostileTitleBudgetNs = 20'000'000;
#else
constexpr qint64 HostileTitleBudgetNs = 1'000'000;
#endif

namespace {

class FakeAddon : public AddonBridge
{
public:
    bool isConnected = false;
    QString address;
    QString tabTitle;
    bool connected() const override { return isConnected; }
    QString currentWebAddress() const override { return address; }
    QString currentTitle() const override { return tabTitle; }
};

class FakeInputs : public WebAddressInputs
{
public:
    bool override = true;
    bool cache = true;
    bool assume = false;
    QString title;
    QPoint cursor;
    QPoint lastCursor;
    QDateTime lastInput;
    bool titleChanged = false;
    QString browserUrl;
    QList<QPair<QString, QString>> pairs;
    QString ownId;

    bool overrideUrls() const override { return override; }
    bool cacheWebsites() const override { return cache; }
    bool assumeWebsitesWithNoUrl() const override { return assume; }
    QString windowTitle(int) const override { return title; }
    QPoint cursorPos() const override { return cursor; }
    QPoint lastCursorPos() const override { return lastCursor; }
    void setLastCursorPos(const QPoint &pos) override { lastCursor = pos; }
    void setLastInputTime(const QDateTime &local) override { lastInput = local; }
    bool activeTitleChanged() const override { return titleChanged; }
    bool isIgnoredWindowTitle(const QString &t) const override { return t == QLatin1String("Print"); }
    QString browserWindowUrl() const override { return browserUrl; }
    QList<QPair<QString, QString>> siteCache() const override { return pairs; }
    QString ownAddonExtensionId() const override { return ownId; }
};

// One call of the web-address step on a browser window.
struct Case
{
    const char *name;
    QString process;
    QString app;
    QString title; // as the desktop reports it now
    bool active = true;
    QString url = {};      // the record's address before the call
    QString prevUrl = {};
    bool addon = false;    // add-on connected
    QString addonUrl = {};
    QString addonTitle = {};
    bool assume = false;
    QList<QPair<QString, QString>> cache = {};
    QString ownId = {};
    // Expected.
    QString expUrl = {};
    QString expWebsite = {};
    QString expSource = {};
    QString expWebsiteTitle = {};
    bool expFromTitle = false;
    bool expBlank = false;
    bool expAssumed = false;
    bool expIncognito = false;
};

const Case Cases[] = {
    // Browser families and their title suffixes.
    {.name = "chrome: override row", .process = "chrome", .app = "Google-chrome",
     .title = "Cat - Wikipedia - Google Chrome", .expUrl = "https://wikipedia.com", .expWebsite = "wikipedia.com",
     .expSource = "Internal", .expWebsiteTitle = "Cat - Wikipedia"},
    {.name = "firefox: em dash, address in title", .process = "firefox", .app = "Firefox",
     .title = "Read example.org/Docs now \u2014 Mozilla Firefox", .expUrl = "example.org/docs",
     .expWebsite = "example.org", .expWebsiteTitle = "Read example.org/Docs now", .expFromTitle = true},
    {.name = "em dash wins over a later hyphen", .process = "firefox", .app = "Firefox",
     .title = "Alpha \u2014 Beta - Gamma", .expWebsiteTitle = "Alpha"},
    {.name = "firefox: nothing readable", .process = "firefox", .app = "Firefox",
     .title = "Some page \u2014 Mozilla Firefox", .expWebsiteTitle = "Some page"},
    {.name = "brave: nothing readable", .process = "brave", .app = "Brave-browser",
     .title = "Some page - Brave", .expSource = "Internal", .expWebsiteTitle = "Some page"},
    {.name = "background window is never Internal", .process = "brave", .app = "Brave-browser",
     .title = "Some page - Brave", .active = false, .expWebsiteTitle = "Some page"},
    {.name = "edge profile names", .process = "msedge", .app = "Microsoft Edge",
     .title = "Mail - Work - Microsoft Edge", .expSource = "Internal", .expWebsiteTitle = "Mail"},
    {.name = "edge numbered profile", .process = "msedge", .app = "Microsoft Edge",
     .title = "Notes - Profile 12 - Microsoft Edge", .expSource = "Internal", .expWebsiteTitle = "Notes"},
    {.name = "vivaldi: last address wins", .process = "vivaldi-stable", .app = "Vivaldi",
     .title = "a.com vs b.org - Vivaldi", .expUrl = "b.org", .expWebsite = "b.org",
     .expWebsiteTitle = "a.com vs b.org", .expFromTitle = true},
    {.name = "unknown browser family", .process = "otter", .app = "Otter",
     .title = "Page - Otter", .expSource = "Internal", .expWebsiteTitle = "Page"},
    {.name = "firefox add-ons page", .process = "firefox", .app = "Firefox",
     .title = "Add-ons Manager \u2014 Mozilla Firefox", .expUrl = "about:addons", .expWebsite = "about:addons",
     .expWebsiteTitle = "Add-ons Manager", .expFromTitle = true},
    {.name = "chrome: Preferences is no address", .process = "chrome", .app = "Google-chrome",
     .title = "Preferences - Google Chrome", .expSource = "Internal", .expWebsiteTitle = "Preferences"},
    {.name = "extension page of another add-on", .process = "chrome", .app = "Google-chrome",
     .title = "chrome-extension://abcdef/options.html", .ownId = "zzz",
     .expUrl = "chrome-extension://abcdef/options.html", .expWebsite = "chrome-extension://abcdef/options.html",
     .expWebsiteTitle = "chrome-extension://abcdef/options.html", .expFromTitle = true},
    {.name = "our own add-on's page", .process = "chrome", .app = "Google-chrome",
     .title = "chrome-extension://abcdef/options.html", .ownId = "abcdef", .expSource = "Internal",
     .expWebsiteTitle = "chrome-extension://abcdef/options.html"},

    // The add-on's report.
    {.name = "add-on report taken", .process = "chrome", .app = "Google-chrome",
     .title = "Cats and dogs - Google Chrome", .addon = true, .addonUrl = "https://example.com/cats",
     .addonTitle = "Cats and dogs", .expUrl = "https://example.com/cats", .expWebsite = "example.com",
     .expSource = "Addon", .expWebsiteTitle = "Cats and dogs"},
    {.name = "add-on report beats cache and keywords", .process = "chrome", .app = "Google-chrome",
     .title = "Amazon deals - Google Chrome", .addon = true, .addonUrl = "https://www.amazon.de/deals",
     .addonTitle = "Amazon deals", .assume = true, .cache = {{"Amazon deals", "https://cached.example"}},
     .expUrl = "https://www.amazon.de/deals", .expWebsite = "amazon.de", .expSource = "Addon",
     .expWebsiteTitle = "Amazon deals"},
    {.name = "title's address beats the add-on", .process = "chrome", .app = "Google-chrome",
     .title = "see docs.qt.io - Google Chrome", .addon = true, .addonUrl = "https://other.com",
     .addonTitle = "see docs.qt.io", .expUrl = "docs.qt.io", .expWebsite = "docs.qt.io",
     .expWebsiteTitle = "see docs.qt.io", .expFromTitle = true},
    {.name = "tab title inside window title, other site", .process = "chrome", .app = "Google-chrome",
     .title = "Inbox and more - Google Chrome", .addon = true, .addonUrl = "https://other.example/x",
     .addonTitle = "Inbox", .expUrl = "https://other.example/x", .expWebsite = "other.example",
     .expSource = "Addon", .expWebsiteTitle = "Inbox and more"},
    {.name = "report of another tab is not used", .process = "chrome", .app = "Google-chrome",
     .title = "Cats - Google Chrome", .addon = true, .addonUrl = "https://dogs.example", .addonTitle = "Dogs",
     .expSource = "Internal", .expWebsiteTitle = "Cats"},
    {.name = "loading report: address taken, source Internal", .process = "chrome", .app = "Google-chrome",
     .title = "Cats - Google Chrome", .addon = true, .addonUrl = "https://dogs.example",
     .addonTitle = "Loading...", .expUrl = "https://dogs.example", .expWebsite = "dogs.example",
     .expSource = "Internal", .expWebsiteTitle = "Cats"},
    {.name = "firefox loading report stays Addon", .process = "firefox", .app = "Firefox",
     .title = "Cats \u2014 Mozilla Firefox", .addon = true, .addonUrl = "https://dogs.example",
     .addonTitle = "Loading...", .expUrl = "https://dogs.example", .expWebsite = "dogs.example",
     .expSource = "Addon", .expWebsiteTitle = "Cats"},
    {.name = "background window ignores the add-on", .process = "chrome", .app = "Google-chrome",
     .title = "Cats - Google Chrome", .active = false, .addon = true, .addonUrl = "https://cats.example",
     .addonTitle = "Cats", .expWebsiteTitle = "Cats"},
    {.name = "empty report ignored", .process = "chrome", .app = "Google-chrome", .title = "Cats - Google Chrome",
     .addon = true, .expSource = "Internal", .expWebsiteTitle = "Cats"},
    {.name = "sign-in redirect cut", .process = "chrome", .app = "Google-chrome",
     .title = "Sign in - Google Accounts - Google Chrome", .addon = true,
     .addonUrl = "https://accounts.google.com/signin?x=1&continue=https://mail.google.com", .addonTitle = "Sign in",
     .expUrl = "https://accounts.google.com/signin?x=1", .expWebsite = "accounts.google.com",
     .expSource = "Addon", .expWebsiteTitle = "Sign in - Google Accounts"},
    {.name = "yandex runs keywords after the add-on", .process = "yandex-browser", .app = "Yandex",
     .title = "Weather - Yandex", .addon = true, .addonUrl = "https://ya.ru/weather", .addonTitle = "Weather",
     .expUrl = "https://ya.ru/weather", .expWebsite = "ya.ru", .expSource = "Addon", .expWebsiteTitle = "Weather",
     .expAssumed = true},

    // Site cache and keywords.
    {.name = "site cache, newest pair first", .process = "firefox", .app = "Firefox",
     .title = "Example Domain \u2014 Mozilla Firefox",
     .cache = {{"Example Domain", "https://old.example/"}, {"Other", "https://x.example"},
               {"Example Domain", "https://new.example/"}},
     .expUrl = "https://new.example/", .expWebsite = "new.example", .expWebsiteTitle = "Example Domain"},
    {.name = "keyword Google Play", .process = "chrome", .app = "Google-chrome",
     .title = "Google Play Store - Google Chrome", .assume = true, .expUrl = "play.google.com",
     .expWebsite = "play.google.com", .expSource = "Internal", .expWebsiteTitle = "Google Play Store",
     .expAssumed = true},
    {.name = "keyword Google", .process = "chrome", .app = "Google-chrome", .title = "Google Maps - Google Chrome",
     .assume = true, .expUrl = "google.com", .expWebsite = "google.com", .expSource = "Internal",
     .expWebsiteTitle = "Google Maps", .expAssumed = true},
    {.name = "keywords off", .process = "chrome", .app = "Google-chrome", .title = "Google Maps - Google Chrome",
     .expSource = "Internal", .expWebsiteTitle = "Google Maps"},
    {.name = "Variety needs the whole title", .process = "chrome", .app = "Google-chrome",
     .title = "Variety shows - Google Chrome", .assume = true, .expSource = "Internal",
     .expWebsiteTitle = "Variety shows"},
    {.name = "search page", .process = "chrome", .app = "Google-chrome",
     .title = "cats - Google Search - Google Chrome", .expUrl = "google.com", .expWebsite = "google.com",
     .expSource = "Internal", .expWebsiteTitle = "cats - Google Search"},

    // Empty pages and private windows.
    {.name = "new tab clears the address", .process = "chrome", .app = "Google-chrome",
     .title = "New Tab - Google Chrome", .url = "https://x.com", .prevUrl = "https://x.com",
     .expUrl = "", .expWebsite = "", .expWebsiteTitle = "New Tab", .expBlank = true},
    {.name = "title starting with a dash is blank", .process = "chrome", .app = "Google-chrome",
     .title = " - Google Chrome", .url = "https://x.com", .expBlank = true},
    {.name = "unreadable title is blank", .process = "chrome", .app = "Google-chrome", .title = "",
     .url = "https://x.com", .expBlank = true},
    {.name = "private firefox", .process = "firefox", .app = "Firefox",
     .title = "Cats \u2014 Mozilla Firefox (Private Browsing)", .expWebsiteTitle = "Cats", .expIncognito = true},
    {.name = "private firefox-esr", .process = "firefox-esr", .app = "Firefox ESR",
     .title = "Cats \u2014 Mozilla Firefox Private Browsing", .expWebsiteTitle = "Cats", .expIncognito = true},
    {.name = "ordinary firefox-esr", .process = "firefox-esr", .app = "Firefox ESR",
     .title = "Private Browsing \u2014 Mozilla Firefox", .expWebsiteTitle = "Private Browsing"},
    {.name = "incognito chrome", .process = "chrome", .app = "Google-chrome", .title = "Cats - Google Chrome (Incognito)",
     .expSource = "Internal", .expWebsiteTitle = "Cats", .expIncognito = true},
};

} // namespace

class TestWebAddress : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<TestClock> m_clock;
    FakeAddon m_addon;
    FakeInputs m_inputs;

    WindowInfoData browser(const QString &process, const QString &app)
    {
        WindowInfoData w;
        w.processName = process;
        w.appName = app;
        w.processType = WindowInfoData::BROWSER;
        w.windowID = 7;
        return w;
    }

private slots:
    void init()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), 3600);
        m_addon.isConnected = false;
        m_addon.address.clear();
        m_addon.tabTitle.clear();
        m_inputs = FakeInputs();
    }
    void cleanup() { TestClock::uninstall(); }

    void families()
    {
        QVERIFY(WebAddressFinder::isChromiumBrowser("x", "MICROSOFT-EDGE"));
        QVERIFY(WebAddressFinder::isChromiumBrowser("steamwebhelper", ""));
        QVERIFY(!WebAddressFinder::isChromiumBrowser("Chrome", "Google Chrome"));
        QVERIFY(WebAddressFinder::isFirefoxBrowser("GeckoMain", ""));
        QVERIFY(WebAddressFinder::isFirefoxBrowser("x", "Zen Browser"));
        QVERIFY(WebAddressFinder::isFirefoxBrowser("x", "TOR BROWSER"));
        QVERIFY(!WebAddressFinder::isFirefoxBrowser("Firefox", ""));
        QVERIFY(WebAddressFinder::isAddonBrowser("brave", ""));
        QVERIFY(WebAddressFinder::isAddonBrowser("librewolf-bin", ""));
        QVERIFY(!WebAddressFinder::isAddonBrowser("epiphany", "Web"));
    }

    void keywordTable_data()
    {
        QTest::addColumn<QString>("websiteTitle");
        QTest::addColumn<QString>("address");
        QTest::newRow("Google Play before Google") << "Apps on Google Play" << "play.google.com";
        QTest::newRow("Google") << "Google Maps" << "google.com";
        QTest::newRow("Steam Community before Steam") << "Steam Community :: Guide" << "steamcommunity.com";
        QTest::newRow("Steam") << "Welcome to Steam" << "steampowered.com";
        QTest::newRow("Yahoo Mail") << "Inbox - Yahoo Mail" << "mail.yahoo.com";
        QTest::newRow("earlier row wins over earlier place") << "Google search for Wikipedia" << "wikipedia.org";
        QTest::newRow("case matters") << "wikipedia and amazon" << "";
        QTest::newRow("lower-case yandex") << "yandex maps" << "yandex.ru";
        QTest::newRow("keyword at the very end") << "Fun at Reddit and reddit:" << "reddit.com";
        QTest::newRow("Variety whole title") << "Variety" << "variety.com";
        QTest::newRow("Variety inside") << "Variety shows" << "";
        QTest::newRow("none") << "Just a page" << "";
    }
    void keywordTable()
    {
        QFETCH(QString, websiteTitle);
        QFETCH(QString, address);
        const QString got = WebAddressFinder::assumedAddress(websiteTitle);
        QCOMPARE(got, address);
        QCOMPARE(got.isNull(), address.isEmpty());
    }

    void oneCall_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Cases)); ++i)
            QTest::newRow(Cases[i].name) << i;
    }
    void oneCall()
    {
        QFETCH(int, index);
        const Case &c = Cases[index];
        m_addon.isConnected = c.addon;
        m_addon.address = c.addonUrl;
        m_addon.tabTitle = c.addonTitle;
        m_inputs.title = c.title;
        m_inputs.assume = c.assume;
        m_inputs.pairs = c.cache;
        m_inputs.ownId = c.ownId;
        WebAddressFinder finder(&m_addon, &m_inputs);
        WindowInfoData w = browser(c.process, c.app);
        w.url = c.url;
        w.prevUrl = c.prevUrl;
        finder.getWebsite(w, c.active);

        QCOMPARE(w.title, c.title);
        QCOMPARE(w.url, c.expUrl);
        QCOMPARE(w.website, c.expUrl.isEmpty() ? QString() : c.expWebsite);
        QCOMPARE(w.urlSource, c.expSource);
        if (!c.expBlank)
            QCOMPARE(w.websiteTitle, c.expWebsiteTitle);
        QCOMPARE(w.urlFromTitle, c.expFromTitle);
        QCOMPARE(w.blankPage, c.expBlank);
        if (c.expBlank)
            QVERIFY(w.urlTitle.isEmpty());
        QCOMPARE(w.urlAssumed, c.expAssumed);
        QCOMPARE(w.incognito, c.expIncognito);
        QCOMPARE(w.addonBrowser, WebAddressFinder::isAddonBrowser(c.process, c.app));
    }

    void overrideIsRemembered()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        WindowInfoData w = browser("chrome", "Google-chrome");
        m_inputs.title = "Cats - YouTube - Google Chrome";
        finder.getWebsite(w, true);
        QVERIFY(finder.lastUrlOverridden());
        QCOMPARE(w.urlTitle, m_inputs.title);
        m_inputs.title = "Cats - Google Chrome";
        w.url.clear();
        finder.getWebsite(w, true);
        QVERIFY(!finder.lastUrlOverridden());
        m_inputs.override = false;
        m_inputs.title = "Cats - YouTube - Google Chrome";
        finder.getWebsite(w, true);
        QVERIFY(!finder.lastUrlOverridden());
        QVERIFY(w.url.isEmpty());
    }

    void pictureInPicture()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        m_inputs.browserUrl = "https://youtube.com/watch?v=1";
        m_inputs.title = "ignored";
        WindowInfoData w = browser("chrome", "Google-chrome");
        w.title = "Picture in picture";
        finder.getWebsite(w, true);
        QCOMPARE(w.url, m_inputs.browserUrl);
        QVERIFY(w.website.isNull());
        QCOMPARE(w.title, QStringLiteral("Picture in picture"));
        w.url = "https://own.example";
        finder.getWebsite(w, true);
        QCOMPARE(w.url, QStringLiteral("https://own.example"));
    }

    void ignoredTitleKeepsTheOldOne()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        WindowInfoData w = browser("chrome", "Google-chrome");
        w.title = "Docs at qt.io - Google Chrome";
        m_inputs.title = "Print";
        finder.getWebsite(w, true);
        QCOMPARE(w.title, QStringLiteral("Docs at qt.io - Google Chrome"));
        QCOMPARE(w.url, QStringLiteral("qt.io"));
    }

    void waitingForANewPage()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        WindowInfoData w = browser("firefox", "Firefox");
        w.prevTitle = "Old \u2014 Mozilla Firefox";
        m_inputs.title = "New \u2014 Mozilla Firefox";
        finder.getWebsite(w, true);
        QVERIFY(w.titleChanged);
        QVERIFY(w.waitingForUrl); // nothing found yet
        w.prevTitle = w.title;
        m_inputs.title = "new.example.org \u2014 Mozilla Firefox";
        finder.getWebsite(w, true);
        QVERIFY(!w.waitingForUrl);
        QCOMPARE(w.url, QStringLiteral("new.example.org"));
        QVERIFY(w.urlBeforeChange.isEmpty());
        // Unchanged titles are not changes, except on sites that keep one title.
        w.prevTitle = w.title;
        w.prevUrl = w.url;
        finder.getWebsite(w, true);
        QVERIFY(!w.titleChanged);
        w.prevTitle = m_inputs.title = "Feed | Facebook";
        finder.getWebsite(w, true);
        QVERIFY(w.titleChanged);
        QVERIFY(w.urlBeforeChange.isEmpty());
        // A known address stays until a rule replaces it.
        m_inputs.title = "Cats - YouTube \u2014 Mozilla Firefox";
        finder.getWebsite(w, true);
        QCOMPARE(w.url, QStringLiteral("https://youtube.com"));
        QCOMPARE(w.urlBeforeChange, QStringLiteral("new.example.org"));
    }

    // After a tab closed, the window shows another page before the add-on
    // reports it: the old address is not carried over to the new title, in
    // front or behind, until a source gives the new page's address.
    void addressBelongsToTheTitleItCameWith_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("addonConnected");
        QTest::newRow("in front, add-on still on the old tab") << true << true;
        QTest::newRow("behind, add-on still on the old tab") << false << true;
        QTest::newRow("in front, the add-on gone") << true << false;
    }
    void addressBelongsToTheTitleItCameWith()
    {
        QFETCH(bool, active);
        QFETCH(bool, addonConnected);
        WebAddressFinder finder(&m_addon, &m_inputs);
        m_addon.isConnected = true;
        m_addon.address = QStringLiteral("https://cats.example/");
        m_addon.tabTitle = QStringLiteral("Cats Page");
        m_inputs.title = QStringLiteral("Cats Page - Chromium");
        WindowInfoData w = browser("chromium", "Chromium");
        finder.getWebsite(w, true);
        QCOMPARE(w.url, QStringLiteral("https://cats.example/"));

        m_addon.isConnected = addonConnected;
        w.prevTitle = w.title;
        w.prevUrl = w.url;
        m_inputs.title = QStringLiteral("Neutral Gamma - Chromium");
        finder.getWebsite(w, active);
        QCOMPARE(w.url, QString());
        QCOMPARE(w.website, QString());
        // Read again within the same tick: still unknown.
        finder.getWebsite(w, active);
        QCOMPARE(w.url, QString());

        // A pair seen together before is good for the new title.
        m_inputs.pairs = {{QStringLiteral("Neutral Gamma"), QStringLiteral("https://neutral.example/")}};
        finder.getWebsite(w, active);
        QCOMPARE(w.url, QStringLiteral("https://neutral.example/"));
    }

    void addonReportForTheNewTitleIsTaken()
    {
        WebAddressFinder finder(&m_addon, &m_inputs);
        m_addon.isConnected = true;
        m_addon.address = QStringLiteral("https://cats.example/");
        m_addon.tabTitle = QStringLiteral("Cats Page");
        m_inputs.title = QStringLiteral("Cats Page - Chromium");
        WindowInfoData w = browser("chromium", "Chromium");
        finder.getWebsite(w, true);
        w.prevTitle = w.title;
        m_addon.address = QStringLiteral("https://neutral.example/");
        m_addon.tabTitle = QStringLiteral("Neutral Gamma");
        m_inputs.title = QStringLiteral("Neutral Gamma - Chromium");
        finder.getWebsite(w, true);
        QCOMPARE(w.url, QStringLiteral("https://neutral.example/"));
        QCOMPARE(w.urlSource, QStringLiteral("Addon"));
    }

    void assumedAddressDroppedWhenTheTitleChanges()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        m_inputs.assume = true;
        m_inputs.title = "Amazon - Google Chrome";
        WindowInfoData w = browser("chrome", "Google-chrome");
        finder.getWebsite(w, true);
        QCOMPARE(w.url, QStringLiteral("amazon.com"));
        QVERIFY(w.urlAssumed);
        m_inputs.titleChanged = true;
        m_inputs.title = "Something else - Google Chrome";
        finder.getWebsite(w, true);
        QVERIFY(w.url.isEmpty());
        QVERIFY(!w.urlAssumed);
    }

    void privateWindowStaysPrivate()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        WindowInfoData w = browser("firefox", "Firefox");
        m_inputs.title = "Cats \u2014 Mozilla Firefox (Private Browsing)";
        finder.getWebsite(w, true);
        QVERIFY(w.incognito);
        m_inputs.title = "Dogs \u2014 Mozilla Firefox";
        finder.getWebsite(w, true);
        QVERIFY(w.incognito);
        WindowInfoData edge = browser("msedge", "Microsoft Edge");
        m_inputs.title = "Cats - [InPrivate] - Microsoft Edge";
        finder.getWebsite(edge, true);
        QVERIFY(edge.incognito);
        m_inputs.title = "Cats - Microsoft Edge";
        finder.getWebsite(edge, true);
        QVERIFY(!edge.incognito);
    }

    void pointerMoveIsInput()
    {
        WebAddressFinder finder(nullptr, &m_inputs);
        WindowInfoData w = browser("chrome", "Google-chrome");
        m_clock->setIdleMilliseconds(150);
        m_inputs.cursor = QPoint(10, 20);
        finder.getWebsite(w, true);
        QCOMPARE(m_inputs.lastCursor, QPoint(10, 20));
        QCOMPARE(m_inputs.lastInput, UtilsFunctions::instance()->getCurrentDateTimeLocal().addMSecs(-150));
        m_inputs.lastInput = QDateTime();
        finder.getWebsite(w, true);
        QVERIFY(!m_inputs.lastInput.isValid()); // not moved
    }

    void hostileTitleStaysFast_data()
    {
        QTest::addColumn<QString>("title");
        const int size = 8192;
        auto fill = [size](const QString &unit) { return unit.repeated(size / unit.size() + 1).left(size); };
        QTest::newRow("dots") << fill("a.");
        QTest::newRow("failing top-level parts") << fill("a.ab1") + " - Google Chrome";
        QTest::newRow("http and t.co") << "http" + fill(" a.b ") + "t.co - Google Chrome";
        QTest::newRow("addresses") << fill("a.com/x ") + " - Google Chrome";
        QTest::newRow("loading") << "http" + fill("a.b/");
    }
    void hostileTitleStaysFast()
    {
        QFETCH(QString, title);
        m_inputs.title = title;
        m_inputs.assume = true;
        for (int i = 0; i < 100; ++i)
            m_inputs.pairs.append({QString::number(i), "https://example.com"});
        WebAddressFinder finder(nullptr, &m_inputs);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 10; ++round) {
            WindowInfoData w = browser("chrome", "Yandex");
            QElapsedTimer t;
            t.start();
            finder.getWebsite(w, true);
            best = std::min(best, t.nsecsElapsed());
        }
        QVERIFY2(best < HostileTitleBudgetNs, qPrintable(QString("%1 us").arg(best / 1000)));
    }
};

QTEST_GUILESS_MAIN(TestWebAddress)
#include "tst_webaddress.moc"
