#include "model/targets/TargetTestUtil.h"

#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetMatchLists.h"

#include <QGuiApplication>
#include <QTest>

namespace {

const QString UNTOUCHED = QStringLiteral("untouched");

struct Fixture
{
    TargetListHandler handler;
    Fixture(const QStringList &block, const QStringList &allow, bool blockOn, bool allowOn)
    {
        addEntries(handler, true, block);
        addEntries(handler, false, allow);
        handler.setListEnabled(true, blockOn);
        handler.setListEnabled(false, allowOn);
        settleBuilds();
    }
};

QString repeat(const QString &s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

class TestTargetMatching : public QObject
{
    Q_OBJECT

private slots:
    void domainWalk_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("matched");
        QTest::newRow("itself") << "news.example.org" << "news.example.org";
        QTest::newRow("parent") << "sub.news.example.org/x?y" << "news.example.org";
        QTest::newRow("top label") << "a.b.org" << "org";
        QTest::newRow("port") << "News.Example.Org:443/x" << "news.example.org";
        QTest::newRow("query ends the host") << "x.example.net?u=/news.example.org" << "";
        QTest::newRow("fragment ends the host") << "example.net#news.example.org" << "";
        QTest::newRow("only whole labels") << "notnews.example.com" << "";
        QTest::newRow("empty") << "" << "";
    }
    void domainWalk()
    {
        QFETCH(QString, value);
        QFETCH(QString, matched);
        const QSet<QString> domains{"news.example.org", "org"};
        QString got;
        const bool hit = matchDomainContains(domains, value, &got);
        QCOMPARE(hit, !matched.isEmpty());
        QCOMPARE(got, matched);
        QVERIFY(!matchDomainContains({}, QStringLiteral("org"), nullptr));
    }

    void website_data()
    {
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QStringList>("allow");
        QTest::addColumn<bool>("blockOn");
        QTest::addColumn<bool>("allowOn");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("judgeEmpty");
        QTest::addColumn<QString>("reason"); // UNTOUCHED when the page passes

        const QStringList video{"URL\tvideo.test\t0"};
        QTest::newRow("parent domain") << video << QStringList() << true << false
                                       << "https://m.video.test/watch?v=1" << "" << false
                                       << "m.video.test/watch?v=1 (URL)\n(contains video.test)";
        QTest::newRow("domain itself, one line") << video << QStringList() << true << false << "Video.test/" << ""
                                                 << false << "Video.test (URL)";
        QTest::newRow("port cut") << video << QStringList() << true << false << "video.test:8080/x" << "" << false
                                  << "video.test:8080/x (URL)\n(contains video.test)";
        QTest::newRow("whole labels only") << video << QStringList() << true << false << "notvideo.test" << ""
                                           << false << UNTOUCHED;
        QTest::newRow("short link read as main domain")
            << QStringList{"URL\tyoutube.com\t0"} << QStringList() << true << false << "youtu.be/abc" << "" << false
            << "youtube.com/abc (URL)\n(contains youtube.com)";
        QTest::newRow("retired domain blocks its successor")
            << QStringList{"URL\ttwitter.com\t0"} << QStringList() << true << false << "https://x.com/home" << ""
            << false << "x.com/home (URL)\n(contains x.com)";
        QTest::newRow("substring entry") << QStringList{"URL\tvideo\t0"} << QStringList() << true << false
                                         << "a.test/video/1" << "" << false << "a.test/video/1 (URL)\n(contains video)";
        QTest::newRow("path contains") << QStringList{"URL\ta.test/shorts\t0"} << QStringList() << true << false
                                       << "A.test/Shorts/9" << "" << false
                                       << "A.test/Shorts/9 (URL)\n(contains a.test/shorts)";
        QTest::newRow("exact ignores case") << QStringList{"URL\ta.test/x\t2"} << QStringList() << true << false
                                            << "https://A.test/X" << "" << false << "A.test/X (URL)";
        QTest::newRow("exact only whole") << QStringList{"URL\ta.test/x\t2"} << QStringList() << true << false
                                          << "a.test/x/y" << "" << false << UNTOUCHED;
        QTest::newRow("starts with") << QStringList{"URL\tnews\t3"} << QStringList() << true << false << "News.test"
                                     << "" << false << "News.test (URL)\n(starts with news)";
        QTest::newRow("starts with, equal but case") << QStringList{"URL\tNews.Test\t3"} << QStringList() << true
                                                     << false << "news.test" << "" << false << "news.test (URL)";
        QTest::newRow("ends with") << QStringList{"URL\t.tv\t4"} << QStringList() << true << false << "x.TV" << ""
                                   << false << "x.TV (URL)\n(ends with .tv)";
        QTest::newRow("wildcard") << QStringList{"URL\t*.tv\t0"} << QStringList() << true << false << "stream.tv"
                                  << "" << false << "stream.tv\nURL matches ^.*\\.tv$";
        QTest::newRow("regex of 101 characters")
            << QStringList{"URL\ta" + repeat(".?", 50) + "\t1"} << QStringList() << true << false << "a" << "" << false
            << "a\nURL matches wildcard/regex";
        const QString regex100 = "aa" + repeat(".?", 49);
        QTest::newRow("regex of 100 characters") << QStringList{"URL\t" + regex100 + "\t1"} << QStringList() << true
                                                 << false << "aa" << "" << false << "aa\nURL matches " + regex100;
        QTest::newRow("invalid regex matches nothing")
            << QStringList{"URL\t([\t1", "URL\tgood\t0"} << QStringList() << true << false << "x.test/([" << ""
            << false << UNTOUCHED;
        QTest::newRow("entry after an invalid regex")
            << QStringList{"URL\t([\t1", "URL\tgood\t0"} << QStringList() << true << false << "good.test/x" << ""
            << false << "good.test/x (URL)\n(contains good)";
        QTest::newRow("title") << QStringList{"Title\tCasino\t0"} << QStringList() << true << false << "a.test"
                               << "Best casino games" << false << "Best casino games (Title)\n(contains Casino)";
        QTest::newRow("title contains, non-ASCII case") << QStringList{"Title\tÜBER\t0"} << QStringList() << true
                                                        << false << "a.test" << "Seite über uns" << false
                                                        << "Seite über uns (Title)\n(contains ÜBER)";
        QTest::newRow("address before title")
            << QStringList{"Title\tCasino\t0", "URL\ta.test\t0"} << QStringList() << true << false << "a.test"
            << "Casino" << false << "a.test (URL)";
        QTest::newRow("allow before block") << video << QStringList{"URL\tmusic.video.test\t0"} << true << true
                                            << "music.video.test/x" << "" << false << UNTOUCHED;
        QTest::newRow("allowed title before block") << video << QStringList{"Title\tLecture\t0"} << true << true
                                                    << "video.test" << "Lecture 1" << false << UNTOUCHED;
        QTest::newRow("both on, on neither list") << video << QStringList{"URL\tdocs.test\t0"} << true << true
                                                  << "other.test" << "Inbox" << true << UNTOUCHED;
        QTest::newRow("both on, blocked") << video << QStringList{"URL\tdocs.test\t0"} << true << true
                                          << "video.test/x" << "" << true << "video.test/x (URL)\n(contains video.test)";
        QTest::newRow("both off") << video << QStringList{"URL\tdocs.test\t0"} << false << false << "video.test"
                                  << "" << true << UNTOUCHED;
        const QStringList docs{"URL\tdocs.test\t0"};
        QTest::newRow("allowlist: allowed") << video << docs << false << true << "docs.test/a" << "" << false
                                            << UNTOUCHED;
        QTest::newRow("allowlist: not on it") << video << docs << false << true << "a.test" << "Docs" << false
                                              << "Docs\na.test\n(website not in allowlist)";
        QTest::newRow("allowlist: empty address not judged") << video << docs << false << true << "" << "Inbox"
                                                             << false << UNTOUCHED;
        QTest::newRow("allowlist: empty address judged") << video << docs << false << true << "" << "Inbox" << true
                                                         << "Inbox\n\n(website not in allowlist)";
        QTest::newRow("allowlist: empty address, tab title")
            << video << docs << false << true << "" << "Private TAB - Browser" << true << UNTOUCHED;
        // Title entries judge a page whose address is unknown by its title.
        const QStringList focus{"Title\tFocus Page\t0"};
        QTest::newRow("allowlist titles: empty address, other title")
            << video << focus << false << true << "" << "Cats" << false << "Cats\n\n(website not in allowlist)";
        QTest::newRow("allowlist titles: empty address, allowed title")
            << video << focus << false << true << "" << "Focus Page" << false << UNTOUCHED;
        QTest::newRow("allowlist titles: empty address, new tab")
            << video << focus << false << true << "" << "New Tab" << false << UNTOUCHED;
        QTest::newRow("allowlist: foreign new tab") << video << docs << false << true << "a.test"
                                                    << "NUEVA PESTAÑA" << false << UNTOUCHED;
        QTest::newRow("vld address judged as main domain")
            << QStringList{"URL\tyoutube.com\t0"} << QStringList() << true << false << "other.test/?a=1&vld=cid" << "T"
            << false << "youtube.com (URL)";
    }
    void website()
    {
        QFETCH(QStringList, block);
        QFETCH(QStringList, allow);
        QFETCH(bool, blockOn);
        QFETCH(bool, allowOn);
        QFETCH(QString, url);
        QFETCH(QString, title);
        QFETCH(bool, judgeEmpty);
        QFETCH(QString, reason);
        if (block.first().contains(QLatin1String("([")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid regular expression skipped"));
        Fixture f(block, allow, blockOn, allowOn);
        QString got = UNTOUCHED;
        QCOMPARE(f.handler.isWebsitePassed(url, title, judgeEmpty, got), reason == UNTOUCHED);
        QCOMPARE(got, reason);
    }

    void exemptPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("exempt");
        QTest::newRow("1 local file") << "C:/Users/x.html" << "x" << true;
        QTest::newRow("3 newtab") << "chrome://newtab/" << "x" << true;
        QTest::newRow("4 blank") << "about:blank" << "x" << true;
        QTest::newRow("4 home") << "about:home" << "x" << true;
        QTest::newRow("5 untitled") << "a.test" << "Untitled" << true;
        QTest::newRow("5 case matters") << "a.test" << "untitled" << false;
        QTest::newRow("6 error page") << "chrome-error://x" << "x" << true;
        QTest::newRow("7 browser name") << "a.test" << "Mozilla Firefox" << true;
        QTest::newRow("7 start page") << "a.test" << "The Mozilla Firefox Start Page" << true;
        QTest::newRow("8 own block page") << "a.test" << "Blocked by Zelmora" << true;
        QTest::newRow("9 speed dial") << "a.test" << "Speed Dial - Opera" << true;
        QTest::newRow("9 dutch") << "a.test" << "Snelkiezer - x" << true;
        QTest::newRow("9 start page") << "a.test" << "Start Page - x" << true;
        QTest::newRow("10 tab in any case") << "a.test" << "new tAB - x" << true;
        QTest::newRow("11 german") << "a.test" << "neuer tab" << true;
        QTest::newRow("11 russian") << "a.test" << "НОВАЯ ВКЛАДКА" << true;
        QTest::newRow("12 edge") << "a.test" << "Start - Microsoft Edge" << true;
        QTest::newRow("13 english") << "a.test" << "New Tab" << true;
        QTest::newRow("13 finnish") << "a.test" << "Uusi välilehti" << true;
        QTest::newRow("ordinary page") << "a.test" << "News" << false;
        QTest::newRow("about other") << "about:config" << "x" << false;
    }
    void exemptPages()
    {
        QFETCH(QString, url);
        QFETCH(QString, title);
        QFETCH(bool, exempt);
        Fixture f({}, {"URL\tdocs.test\t0"}, false, true);
        QString reason = UNTOUCHED;
        QCOMPARE(f.handler.isWebsitePassed(url, title, false, reason), exempt);
        if (exempt)
            QCOMPARE(reason, UNTOUCHED);
        else
            QVERIFY(reason.endsWith(QLatin1String("(website not in allowlist)")));
    }

    void applications_data()
    {
        QTest::addColumn<QString>("matcher");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QStringList>("allow");
        QTest::addColumn<bool>("blockOn");
        QTest::addColumn<bool>("allowOn");
        QTest::addColumn<QString>("reason");

        const QStringList all{"Process Name\t*\t0"};
        QTest::newRow("process exact") << "process" << QStringList{"VLC", "/usr/bin/vlc"}
                                       << QStringList{"Process Name\tvlc\t2"} << QStringList() << true << false
                                       << "VLC (Process Name)";
        QTest::newRow("process path") << "process" << QStringList{"run", "/opt/Games/run"}
                                      << QStringList{"Process Path\t/opt/games\t0"} << QStringList() << true << false
                                      << "/opt/Games/run (Process Path)\n(contains /opt/games)";
        QTest::newRow("process wildcard") << "process" << QStringList{"firefox", "/usr/bin/firefox"} << all
                                          << QStringList() << true << false << "firefox\nProcess Name matches ^.*$";
        QTest::newRow("process: systemd") << "process" << QStringList{"systemd", ""} << all << QStringList() << true
                                          << false << UNTOUCHED;
        QTest::newRow("process: Xorg") << "process" << QStringList{"Xorg", ""} << all << QStringList() << true
                                       << true << UNTOUCHED;
        QTest::newRow("process: own name in capitals") << "process" << QStringList{"SVCWF", ""} << all
                                                       << QStringList() << true << false << UNTOUCHED;
        QTest::newRow("process: empty name") << "process" << QStringList{"", "/x"} << all << QStringList() << true
                                             << false << UNTOUCHED;
        QTest::newRow("process: not in allowlist") << "process" << QStringList{"steam", "/usr/games/steam"}
                                                   << QStringList() << QStringList{"Process Name\tcode\t2"} << false
                                                   << true << "steam\n/usr/games/steam\n(process not in allowlist)";
        QTest::newRow("process: allowed name") << "process" << QStringList{"Code", "/x"} << all
                                               << QStringList{"Process Name\tcode\t2"} << true << true << UNTOUCHED;
        QTest::newRow("process: allowed path") << "process" << QStringList{"x", "/usr/share/code/x"} << QStringList()
                                               << QStringList{"Process Path\t/usr/share/code/\t3"} << false << true
                                               << UNTOUCHED;
        QTest::newRow("process: settings app") << "process" << QStringList{"rundll32.exe", ""} << QStringList()
                                               << QStringList{"Process Name\tcode\t2"} << false << true << UNTOUCHED;
        QTest::newRow("process: lists off") << "process" << QStringList{"firefox", ""} << all << QStringList()
                                            << false << false << UNTOUCHED;

        QTest::newRow("app name blocked") << "appName" << QStringList{"Steam"}
                                          << QStringList{"Application Name\tsteam\t2"} << QStringList() << true
                                          << false << "Steam (App Name)";
        QTest::newRow("app name not in allowlist") << "appName" << QStringList{"Steam"} << QStringList()
                                                   << QStringList{"Application Name\tCode\t2"} << false << true
                                                   << "Steam\n(app not in allowlist)";
        QTest::newRow("app name: workrave") << "appName" << QStringList{"Workrave"} << QStringList()
                                            << QStringList{"Application Name\tCode\t2"} << false << true
                                            << UNTOUCHED;
        QTest::newRow("app name: own display name") << "appName" << QStringList{"TST_TARGETMATCHING"}
                                                    << QStringList() << QStringList{"Application Name\tCode\t2"}
                                                    << false << true << UNTOUCHED;

        QTest::newRow("signature blocked") << "signature" << QStringList{"SIG-1", "Steam"}
                                           << QStringList{"Program Signature\tsig-1\t2"} << QStringList() << true
                                           << false << "SIG-1 (App Signature)";
        QTest::newRow("signature: workrave not exempt") << "signature" << QStringList{"sig", "Workrave"}
                                                        << QStringList() << QStringList{"Program Signature\tok\t2"}
                                                        << false << true << "sig\n(app not in allowlist)";
        QTest::newRow("signature: own application") << "signature" << QStringList{"sig", "svcwf"} << QStringList()
                                                    << QStringList{"Program Signature\tok\t2"} << false << true
                                                    << UNTOUCHED;

        QTest::newRow("class blocked") << "class" << QStringList{"Steam"} << QStringList{"Window Class\tsteam\t2"}
                                       << QStringList() << true << false << "Steam (Window Class)";
        QTest::newRow("class not in allowlist") << "class" << QStringList{"steam"} << QStringList()
                                                << QStringList{"Window Class\tcode\t2"} << false << true
                                                << "steam\n(class not in allowlist)";
        QTest::newRow("class: own, lower-case") << "class" << QStringList{"tst_targetmatching"} << QStringList()
                                                << QStringList{"Window Class\tcode\t2"} << false << true << UNTOUCHED;
        QTest::newRow("class: own, other case") << "class" << QStringList{"Tst_targetmatching"} << QStringList()
                                                << QStringList{"Window Class\tcode\t2"} << false << true
                                                << "Tst_targetmatching\n(class not in allowlist)";

        QTest::newRow("title blocked") << "title" << QStringList{"news today", "Browser"}
                                       << QStringList{"Window Title\tNews*\t0"} << QStringList() << true << false
                                       << "news today\nWindow Title matches ^News.*$";
        QTest::newRow("title: lists off still blocks") << "title" << QStringList{"Anything", "Editor"}
                                                       << QStringList() << QStringList() << false << false
                                                       << "Anything\n(window not in allowlist)";
        QTest::newRow("title: allowed with allow list off")
            << "title" << QStringList{"My Docs", "Editor"} << QStringList{"Window Title\tDocs\t0"}
            << QStringList{"Window Title\tdocs\t0"} << true << false << UNTOUCHED;
        QTest::newRow("title: own application") << "title" << QStringList{"Anything", "ZMHelper"} << QStringList()
                                                << QStringList() << false << false << UNTOUCHED;

        const QStringList games{"Folder Location\t/home/u/Games\t0"};
        QTest::newRow("folder blocked") << "location" << QStringList{"Nautilus", "Files", "/home/u/Games/x", ""}
                                        << games << QStringList() << true << false
                                        << "/home/u/Games/x (Folder Location)\n(contains /home/u/Games)";
        QTest::newRow("folder: dialog class") << "location" << QStringList{"app", "Open", "/home/u/Games", "#32770"}
                                              << games << QStringList() << true << false
                                              << "/home/u/Games (Folder Location)";
        QTest::newRow("folder: not a file manager") << "location" << QStringList{"code", "x", "/home/u/Games", "c"}
                                                    << games << QStringList() << true << true << UNTOUCHED;
        QTest::newRow("folder: empty") << "location" << QStringList{"nautilus", "x", "", ""} << games
                                       << QStringList() << true << false << UNTOUCHED;
        QTest::newRow("folder: not in allowlist") << "location" << QStringList{"nautilus", "Files", "/tmp", ""}
                                                  << QStringList() << QStringList{"Folder Location\t/work\t3"}
                                                  << false << true << "/tmp path not in Whitelist";
        QTest::newRow("folder: control panel") << "location"
                                               << QStringList{"dopus.exe", "Control Panel\\All", "/tmp", ""}
                                               << QStringList() << QStringList{"Folder Location\t/work\t3"} << false
                                               << true << UNTOUCHED;
        QTest::newRow("folder: allowed") << "location" << QStringList{"nautilus", "Files", "/work/a", ""} << games
                                         << QStringList{"Folder Location\t/work\t3"} << true << true << UNTOUCHED;
    }
    void applications()
    {
        QFETCH(QString, matcher);
        QFETCH(QStringList, args);
        QFETCH(QStringList, block);
        QFETCH(QStringList, allow);
        QFETCH(bool, blockOn);
        QFETCH(bool, allowOn);
        QFETCH(QString, reason);
        Fixture f(block, allow, blockOn, allowOn);
        const TargetListHandler &h = f.handler;
        QString got = UNTOUCHED;
        bool passed = false;
        if (matcher == "process")
            passed = h.isProcessPassed(args.at(0), args.at(1), got);
        else if (matcher == "appName")
            passed = h.isAppNamePassed(args.at(0), got);
        else if (matcher == "signature")
            passed = h.isAppSignaturePassed(args.at(0), args.at(1), got);
        else if (matcher == "class")
            passed = h.isClassPassed(args.at(0), got);
        else if (matcher == "title")
            passed = h.isTitlePassed(args.at(0), args.at(1), got);
        else if (matcher == "location")
            passed = h.isLocationPassed(args.at(0), args.at(1), args.at(2), args.at(3), got);
        QCOMPARE(passed, reason == UNTOUCHED);
        QCOMPARE(got, reason);
    }

    void listsOffPassEverything()
    {
        Fixture f({"URL\t*\t0", "Process Name\t*\t0", "Application Name\t*\t0", "Program Signature\t*\t0",
                   "Window Class\t*\t0", "Folder Location\t*\t0"},
                  {}, false, false);
        QString r = UNTOUCHED;
        QVERIFY(f.handler.isWebsitePassed("a.test", "A", true, r));
        QVERIFY(f.handler.isProcessPassed("x", "/x", r));
        QVERIFY(f.handler.isAppNamePassed("x", r));
        QVERIFY(f.handler.isAppSignaturePassed("x", "x", r));
        QVERIFY(f.handler.isClassPassed("x", r));
        QVERIFY(f.handler.isLocationPassed("nautilus", "x", "/x", "", r));
        QVERIFY(f.handler.isClipboardPassed("anything"));
        QCOMPARE(r, UNTOUCHED);
    }

    void whiteListQueriesIgnoreFlags()
    {
        Fixture f({}, {"URL\tdocs.test\t0", "Window Title\tDocs\t0"}, false, false);
        QString r;
        QVERIFY(f.handler.isWebsiteWhite("https://www.sub.docs.test/"));
        QVERIFY(!f.handler.isWebsiteWhite("other.test"));
        QVERIFY(f.handler.isTitleWhite("my docs", QString(), r));
        QVERIFY(!f.handler.isTitleWhite("news", QString(), r));
    }

    void clipboard_data()
    {
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("short link as main domain") << QStringList{"URL\tYouTube.com\t0"} << "see youtu.be/xyz"
                                                   << false;
        QTest::newRow("any type and match type") << QStringList{"Window Class\tSecret\t2"} << "my SECRET plan"
                                                 << false;
        QTest::newRow("not contained") << QStringList{"URL\tvideo.test\t0"} << "nothing here" << true;
    }
    void clipboard()
    {
        QFETCH(QStringList, block);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        Fixture f(block, {}, true, true);
        QCOMPARE(f.handler.isClipboardPassed(text), passes);
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tst_targetmatching"));
    TestTargetMatching t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_targetmatching.moc"
