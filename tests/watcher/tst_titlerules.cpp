#include "watcher/TitleRules.h"
#include "watcher/WebsiteAddresses.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// One namespace per test file: several are built as one compile.
namespace tst_titlerules {

// One millisecond for one pass over a hostile title; sanitizer builds run our
// code many times slower, so there it only guards against runaway work.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 HostileTitleBudgetNs = 20'000'000;
#else
constexpr qint64 HostileTitleBudgetNs = 1'000'000;
#endif

class TestTitleRules : public QObject
{
    Q_OBJECT

private slots:
    void overrideRows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("expected");
        const QString gmail = "https://mail.google.com", x = "https://x.com";
        const QString product = ZELMORA_PRODUCT_WEBSITE, maker = ZELMORA_MAKER_WEBSITE;
        const QString onProductSite = QStringLiteral("https://" ZELMORA_PRODUCT_WEBSITE_HOST "/d");
        // One hit per row, then what the address test lets through.
        QTest::newRow("1 gmail") << "Inbox (3) - me@gmail.com - Gmail" << "" << "" << gmail;
        QTest::newRow("1 already on gmail") << "Inbox - me@gmail.com - Gmail" << "https://mail.google.com/u/0" << "" << "";
        QTest::newRow("2 proton") << "Inbox | me@proton.me | Proton Mail" << "" << "" << "https://mail.proton.me";
        QTest::newRow("3 duckduckgo") << "cats at DuckDuckGo" << "" << "" << "https://duckduckgo.com";
        QTest::newRow("4 youtube") << "Cats - YouTube" << "" << "" << "https://youtube.com";
        QTest::newRow("5 iplayer") << "BBC iPlayer - Home" << "" << "" << "https://bbc.co.uk/iplayer";
        QTest::newRow("6 bbc") << "BBC News" << "" << "" << "https://bbc.com";
        QTest::newRow("6 bbc needs empty address") << "BBC News" << "bbc.co.uk" << "" << "";
        QTest::newRow("7 ap") << "Associated Press News: Breaking" << "" << "" << "https://apnews.com";
        QTest::newRow("8 daily wire") << "Top | The Daily Wire" << "" << "" << "https://www.dailywire.com";
        QTest::newRow("9 duolingo") << "Duolingo - learn" << "" << "" << "https://duolingo.com";
        QTest::newRow("10 spotify") << "Song - Spotify" << "" << "" << "https://spotify.com";
        QTest::newRow("11 whatsapp") << "WhatsApp" << "" << "" << "https://whatsapp.com";
        QTest::newRow("12 rumble") << "Rumble" << "" << "" << "https://rumble.com";
        QTest::newRow("13 spike") << "Spike" << "" << "" << "https://spikenow.com";
        QTest::newRow("14 stack overflow") << "How to x - Stack Overflow" << "" << "" << "https://stackoverflow.com";
        QTest::newRow("15 rotten tomatoes") << "Rotten Tomatoes: Movies" << "" << "" << "https://rottentomatoes.com";
        QTest::newRow("16 marketplace") << "Marketplace | Facebook" << "" << "" << "https://facebook.com/marketplace";
        QTest::newRow("17 youtube pattern") << "(12) YouTube" << "" << "" << "https://youtube.com";
        QTest::newRow("18 messenger") << "Messenger | Facebook" << "" << "" << "https://facebook.com/messenger";
        QTest::newRow("19 facebook") << "(3+) Facebook" << "" << "" << "https://facebook.com";
        QTest::newRow("20 x messages") << "(1) Messages / X" << "" << "" << "https://x.com/messages/";
        QTest::newRow("21 x home") << "Home / X" << "" << "" << "https://x.com/home";
        QTest::newRow("22 grok even on x") << "Grok / X" << "https://x.com/home" << "" << "https://x.com/i/grok";
        QTest::newRow("23 x start") << "X - news" << "" << "" << x;
        QTest::newRow("24 x end") << "something X" << "" << "" << x;
        QTest::newRow("24 already on x") << "something X" << "https://x.com/a" << "" << "";
        QTest::newRow("25 x post") << "Someone on X: hello" << "" << "" << x;
        QTest::newRow("26 x user") << "Posts of @someone / X replies" << "" << "" << x;
        QTest::newRow("27 reddit") << "Reddit - Dive into anything" << "" << "" << "https://reddit.com";
        QTest::newRow("28 gettr") << "Gettr feed" << "" << "" << "https://gettr.com";
        QTest::newRow("29 calendar") << "Google Calendar - Week" << "" << "" << "https://calendar.google.com";
        QTest::newRow("30 web store") << "Chrome Web Store - Extensions" << "" << "" << "https://chrome.google.com";
        QTest::newRow("31 inbox mail") << "Inbox - me@work - Mail" << "" << "" << gmail;
        QTest::newRow("32 gmail") << "Gmail" << "https://mail.google.com" << "" << gmail;
        QTest::newRow("33 chrome extensions") << "Extensions" << "" << "Google Chrome" << "chrome://extensions/";
        QTest::newRow("33 only in chrome") << "Extensions" << "" << "Chromium" << "";
        QTest::newRow("34 drive") << "My Drive - Google Drive" << "" << "" << "https://drive.google.com";
        QTest::newRow("35 slides") << "Deck - Google Slides" << "" << "" << "https://docs.google.com/presentation";
        QTest::newRow("36 sheets") << "Google Sheets" << "" << "" << "https://docs.google.com/spreadsheets";
        QTest::newRow("37 ai studio") << "Google AI Studio" << "" << "" << "https://aistudio.google.com";
        QTest::newRow("38 product") << "Zelmora™ - block distractions" << "" << "" << product;
        QTest::newRow("38 product en dash") << "Zelmora – Official site" << "" << "" << product;
        QTest::newRow("38 not the block page") << "Blocked by Zelmora" << "" << "" << "";
        QTest::newRow("39 dashboard") << "Zelmora Dashboard" << "https://example.com" << "" << product;
        QTest::newRow("39 on the product site") << "Zelmora Dashboard" << onProductSite << "" << "";
        QTest::newRow("40 maker dashboard") << "Parvenel Dashboard" << "" << "" << maker;
        QTest::newRow("41 pinterest") << "Pinterest" << "" << "" << "https://pinterest.com";
        QTest::newRow("42 slack") << "Slack | general" << "" << "" << "https://slack.com";
        QTest::newRow("42 needs the space") << "Slacker news" << "" << "" << "";
        QTest::newRow("43 tumblr") << "Tumblr" << "" << "" << "https://tumblr.com";
        QTest::newRow("44 netflix") << "Netflix" << "" << "" << "https://netflix.com";
        QTest::newRow("45 yahoo mail") << "Yahoo Mail" << "" << "" << "https://mail.yahoo.com";
        QTest::newRow("46 outlook") << "Mail - Me - Outlook" << "" << "" << "https://outlook.live.com/mail";
        QTest::newRow("47 bing") << "cats - Bing" << "" << "" << "https://bing.com";
        QTest::newRow("48 wikipedia") << "Cat - Wikipedia" << "https://en.wikipedia.org/wiki/Cat" << "" << "https://wikipedia.com";
        QTest::newRow("case matters") << "cats - youtube" << "" << "" << "";
        QTest::newRow("no row") << "An ordinary page" << "" << "" << "";

        // Bands.
        QTest::newRow("band 3-14 stops at its first hit") << "BBC iPlayer" << "" << "" << "https://bbc.co.uk/iplayer";
        QTest::newRow("3 skipped, 4 hits") << "DuckDuckGo - YouTube" << "duckduckgo.com" << "" << "https://youtube.com";
        QTest::newRow("later band replaces 4") << "Pinterest - YouTube" << "" << "" << "https://pinterest.com";
        QTest::newRow("16-32 skipped once found") << "Reddit - YouTube" << "" << "" << "https://youtube.com";
        QTest::newRow("15 then 16-32 skipped") << "Reddit Rotten Tomatoes" << "" << "" << "https://rottentomatoes.com";
        QTest::newRow("yahoo inbox: 31 then 45") << "Inbox (2) - me@yahoo.com - Yahoo Mail" << "" << "" << "https://mail.yahoo.com";
        QTest::newRow("43-47 final over 48") << "Netflix - Wikipedia" << "" << "" << "https://netflix.com";
        QTest::newRow("48 over 34-42") << "Pinterest - Wikipedia" << "" << "" << "https://wikipedia.com";
    }
    void overrideRows()
    {
        QFETCH(QString, title);
        QFETCH(QString, url);
        QFETCH(QString, appName);
        QFETCH(QString, expected);
        QCOMPARE(TitleRules::checkOverrideURLs(title, url, appName), expected);
    }

    void websiteFromUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("site");
        QTest::newRow("https www path query") << "https://www.example.com/a/b?c=1" << "example.com";
        QTest::newRow("no scheme") << "www.example.com/path?q=1" << "example.com";
        QTest::newRow("query before path") << "http://example.com?x=/y" << "example.com";
        QTest::newRow("about:blank") << "about:blank" << "about:blank";
        QTest::newRow("extension page") << "chrome-extension://abc/options.html?x=1" << "chrome-extension://abc/options.html";
        QTest::newRow("extension root") << "chrome-extension://abc/" << "chrome-extension://abc";
        QTest::newRow("browser page") << "chrome://extensions/" << "chrome://extensions";
        QTest::newRow("local file") << "file:///home/me/a.html" << "file:///home/me/a.html";
        QTest::newRow("capital scheme") << "HTTPS://Example.com/x" << "HTTPS:";
        QTest::newRow("bare host") << "google.com" << "google.com";
        QTest::newRow("empty") << "" << "";
    }
    void websiteFromUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, site);
        QCOMPARE(TitleRules::getWebsiteFromURL(url), site);
    }

    void urlFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("url");
        QTest::newRow("basic at start") << "Example.COM/Path more" << false << "example.com/path";
        QTest::newRow("basic needs a host first") << "HTTPS://Example.COM/Path" << false << QString();
        QTest::newRow("basic leading space dropped") << "Go to Example.org/x now" << false << "example.org/x";
        QTest::newRow("basic none") << "nothing here" << false << QString();
        QTest::newRow("extended with scheme") << "see https://news.example.com/a/b later" << true << "https://news.example.com/a/b later";
        QTest::newRow("extended no t.co ahead") << "http link t.co/abc" << true << QString();
        QTest::newRow("extended after the last t.co") << "t.co/x http mysite.org/p" << true << "mysite.org/p";
        QTest::newRow("extended over lines") << "http a.com\nt.co" << true << "a.com";
    }
    void urlFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, extended);
        QFETCH(QString, url);
        const QString got = TitleRules::getUrlFromTitle(
            title, extended ? TitleRules::extendedUrlPattern() : TitleRules::basicUrlPattern());
        QCOMPARE(got, url);
        QCOMPARE(got.isNull(), url.isNull());
    }

    // The extended pattern as first written, starred path group and all: the
    // shortcuts taken around it must give its matches.
    void extendedShortcutsGiveTheOriginalMatches()
    {
        const QRegularExpression original(QStringLiteral(
            R"((^|\s)(https?://)?(?!.*t\.co)([\da-z.-]+)\.([a-z.]{2,6})([/\w .-]*)*(\?.*)?(#.*)?/?(?!\s*(https?://)))"));
        const QStringList fragments{"http", "https://", "t.co", "a.com", "ex.org/p", " ", " ", "\n", "x", ".", "?q=1",
                                 "#f", "/", "-", "T.CO", "ab", "_"};
        QRandomGenerator rng(20261215);
        for (int i = 0; i < 20000; ++i) {
            QString title;
            const int n = 1 + rng.bounded(9);
            for (int k = 0; k < n; ++k)
                title += fragments.at(rng.bounded(fragments.size()));
            const QRegularExpressionMatch m = original.match(title);
            const QString expected = m.hasMatch() ? m.captured().toLower().trimmed() : QString();
            const QString got = TitleRules::getUrlFromTitle(title, TitleRules::extendedUrlPattern());
            if (got != expected || got.isNull() != expected.isNull())
                QFAIL(qPrintable(QString("title %1: got %2, want %3").arg(title, got, expected)));
        }
    }

    void titleScan_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::newRow("one address") << "Docs at Example.com/Guide" << "example.com/guide";
        QTest::newRow("last one wins") << "a.com then b.org and c.net" << "c.net";
        QTest::newRow("mail titles give nothing") << "me@example.com - site.org" << "";
        QTest::newRow("files are no address") << "report.PDF and setup.exe" << "";
        QTest::newRow("file skipped, address kept") << "site.org - lib.DLL" << "site.org";
        QTest::newRow("none") << "Just words" << "";
        QTest::newRow("word boundary") << "x.co_uk" << "";
    }
    void titleScan()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QCOMPARE(TitleRules::scanTitleForAddress(title), address);
    }

    void titleScanOfLongTitles()
    {
        const QString filler(2000, QLatin1Char(' '));
        // Only the start of a long title is looked at, and an address cut there is not taken.
        QCOMPARE(TitleRules::scanTitleForAddress("early.org" + filler + "late.com"), QStringLiteral("early.org"));
        // "news.bbc" ends exactly where the scan stops.
        const QString cut = "x.org " + QString(TitleRules::MaxScannedTitleLength - 8 - 6, QLatin1Char(' ')) + "news.bbc.co.uk";
        QCOMPARE(TitleRules::scanTitleForAddress(cut), QStringLiteral("x.org"));
    }

    void hostileTitlesStayFast_data()
    {
        QTest::addColumn<QString>("title");
        const int size = 8192;
        auto fill = [size](const QString &unit) { return unit.repeated(size / unit.size() + 1).left(size); };
        QTest::newRow("dots and letters") << fill("a.");
        QTest::newRow("failing top-level parts") << fill("a.ab1");
        QTest::newRow("path without boundary") << "a.co/" + fill("!");
        QTest::newRow("spaces before t.co") << "http" + fill(" a.b ") + "t.co";
        QTest::newRow("lines before t.co") << "http\n" + fill(" a.b ") + "t.co";
        QTest::newRow("words before an address") << "http a.bc" + fill(" a") + " http://";
        QTest::newRow("at signs") << fill("@ / ");
        QTest::newRow("loading address") << "http" + fill("a.b/");
    }
    void hostileTitlesStayFast()
    {
        QFETCH(QString, title);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 10; ++round) {
            QElapsedTimer t;
            t.start();
            TitleRules::scanTitleForAddress(title);
            TitleRules::getUrlFromTitle(title, TitleRules::extendedUrlPattern());
            TitleRules::getUrlFromTitle(title, TitleRules::basicUrlPattern());
            TitleRules::checkOverrideURLs(title, QString(), "Google Chrome");
            TitleRules::isEmptyPageTitle(title, title, "chrome");
            best = std::min(best, t.nsecsElapsed());
        }
        QVERIFY2(best < HostileTitleBudgetNs, qPrintable(QString("%1 us").arg(best / 1000)));
    }

    void emptyPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("websiteTitle");
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty title") << "" << "" << true;
        QTest::newRow("empty website title") << " - Google Chrome" << "" << true;
        QTest::newRow("new tab any case") << "nEW tAB - Google Chrome" << "nEW tAB" << true;
        QTest::newRow("website title New Tab") << "x" << "new tab page" << true;
        QTest::newRow("about:blank") << "About:Blank - Mozilla Firefox" << "About:Blank" << true;
        QTest::newRow("own block page") << "Blocked by Zelmora" << "Blocked by Zelmora" << true;
        QTest::newRow("German") << "Neuer Tab - Chromium" << "Neuer Tab" << true;
        QTest::newRow("Russian") << "Новая вкладка - Chromium" << "Новая вкладка" << true;
        QTest::newRow("Spanish") << "nueva pestaña - Chromium" << "nueva pestaña" << true;
        QTest::newRow("speed dial") << "Speed Dial - Opera" << "Speed Dial" << true;
        QTest::newRow("tab later, name after") << "My New Tab - Vivaldi" << "My New Tab" << true;
        QTest::newRow("tab needs the space before it") << "Crontab - guide" << "Crontab" << false;
        QTest::newRow("bare browser name") << "Mozilla Firefox" << "Mozilla Firefox" << true;
        QTest::newRow("browser name and more") << "Mozilla Firefox - Help" << "Mozilla Firefox" << false;
        QTest::newRow("Untitled") << "Untitled - Brave" << "Untitled" << true;
        QTest::newRow("Untitled and more") << "Untitled notes - Brave" << "Untitled notes" << false;
        QTest::newRow("Ohne Titel") << "Ohne Titel - Firefox" << "Ohne Titel" << true;
        QTest::newRow("Edge start") << "Start - Microsoft Edge" << "Start" << true;
        QTest::newRow("Edge private") << "InPrivate - Microsoft Edge" << "InPrivate" << true;
        QTest::newRow("Edge case matters") << "Start - microsoft edge" << "Start" << false;
        QTest::newRow("a page") << "Cats - Wikipedia - Mozilla Firefox" << "Cats - Wikipedia" << false;
    }
    void emptyPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, websiteTitle);
        QFETCH(bool, empty);
        QCOMPARE(TitleRules::isEmptyPageTitle(title, websiteTitle, "chrome"), empty);
    }
};

} // namespace tst_titlerules

QTEST_GUILESS_MAIN(tst_titlerules::TestTitleRules)
#include "tst_titlerules.moc"
