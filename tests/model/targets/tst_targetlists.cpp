#include "model/targets/TargetTestUtil.h"

#include "model/targets/TargetListHandler.h"
#include "store/base/Separators.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_targetlists {

namespace {

const QString L1 = Separators::LVL_1;
const QString L2 = Separators::LVL_2;
const QString L3 = Separators::LVL_3;
const QString L4 = Separators::LVL_4;

QString entry(const QString &type, const QString &value, const QString &matchType)
{
    return type + L4 + value + L4 + matchType + L4;
}

// "type value matchType" of every entry of a side, for comparing lists.
QStringList entries(const TargetListHandler &h, bool isBlock)
{
    QStringList out;
    for (int i = 0; i < h.getTargetListCount(isBlock); ++i)
        out << h.getTargetType(isBlock, i) + QLatin1Char('/') + h.getTargetName(isBlock, i) + QLatin1Char('/')
                + QString::number(h.getMatchType(isBlock, i));
    return out;
}

} // namespace

class TestTargetLists : public QObject
{
    Q_OBJECT

private slots:
    void freshHandlerString()
    {
        TargetListHandler h;
        QVERIFY(h.getListEnabled(true));
        QVERIFY(h.getListEnabled(false));
        QCOMPARE(h.saveData(), QStringLiteral("|A^S^D|1|A^S^D|1|A^S^D||F^G^H||F^G^H||A^S^D|"));
    }

    void writesDocumentedExample()
    {
        TargetListHandler h;
        QVERIFY(h.appendTarget(true, QStringLiteral("URL"), QStringLiteral("social.test")));
        QCOMPARE(h.saveData(), QStringLiteral("|A^S^D|1|A^S^D|1|A^S^D|URL|a^s^d|social.test|a^s^d|0|a^s^d||J^K^L||F^G^H|"
                                              "|F^G^H||A^S^D|"));
    }

    void stringRoundTrip()
    {
        TargetListHandler h(QStringLiteral("Games"), nullptr);
        h.appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("steam"), 2);
        h.appendTarget(true, QStringLiteral("URL"), QStringLiteral("video.test"), 0);
        h.appendTarget(true, QStringLiteral("Deep URL"), QStringLiteral("kept as it is"), 4);
        h.appendTarget(false, QStringLiteral("Window Title"), QStringLiteral("^Docs$"), 1);
        h.setListEnabled(true, false);

        TargetListHandler back;
        QSignalSpy changed(&back, &TargetListHandler::changed);
        back.loadData(h.saveData());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(back.getName(), QStringLiteral("Games"));
        QVERIFY(!back.getListEnabled(true));
        QVERIFY(back.getListEnabled(false));
        QCOMPARE(entries(back, true), entries(h, true));
        QCOMPARE(entries(back, false), entries(h, false));
        QCOMPARE(back.saveData(), h.saveData());
    }

    void readsStoredEntries_data()
    {
        QTest::addColumn<QString>("stored"); // one block entry
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("old class word, Contains read as Exact")
            << entry("Window class", "steam", "0") << QStringList{"Window Class/steam/2"};
        // A stored list reads as written: the retired domain is matched as its successor instead.
        QTest::newRow("empty type, retired domain, blanks")
            << entry("", "  twitter.com/home ", "0") << QStringList{"URL/twitter.com/home/0"};
        QTest::newRow("retired and present domain both kept")
            << entry("URL", "x.com", "0") + L3 + entry("URL", "twitter.com", "0")
            << QStringList{"URL/x.com/0", "URL/twitter.com/0"};
        QTest::newRow("alias word") << entry("appName", "Steam", "2") << QStringList{"Application Name/Steam/2"};
        QTest::newRow("unknown word kept") << entry("Deep URL", "a", "0") << QStringList{"Deep URL/a/0"};
        QTest::newRow("bad match type") << entry("URL", "a.test", "x") << QStringList{"URL/a.test/0"};
        QTest::newRow("extra fields ignored") << entry("URL", "a.test", "4") + QStringLiteral("more")
                                              << QStringList{"URL/a.test/4"};
        QTest::newRow("same triple twice") << entry("URL", "a.test", "0") + L3 + entry("URL", "a.test", "0")
                                           << QStringList{"URL/a.test/0"};
        QTest::newRow("two match types are two targets")
            << entry("URL", "a.test", "0") + L3 + entry("URL", "a.test", "2")
            << QStringList{"URL/a.test/0", "URL/a.test/2"};
    }
    void readsStoredEntries()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        TargetListHandler h;
        h.loadData(L1 + "1" + L1 + "0" + L1 + stored + L3 + L2 + L2 + L1);
        QCOMPARE(entries(h, true), expected);
        QVERIFY(h.getListEnabled(true));
        QVERIFY(!h.getListEnabled(false));
    }

    void malformedEntryIsSkipped()
    {
        TargetListHandler h;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Malformed target entry \\(expected 3 fields, got 2 \\):"));
        h.loadData(L1 + "1" + L1 + "1" + L1 + "URL" + L4 + "short" + L3 + entry("URL", "b.test", "0") + L3 + L2 + L2
                   + L1);
        QCOMPARE(entries(h, true), QStringList{"URL/b.test/0"});
    }

    void loadIgnoresShortStrings_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("empty") << QString();
        QTest::newRow("two parts") << QString("name" + L1 + "1");
    }
    void loadIgnoresShortStrings()
    {
        QFETCH(QString, data);
        TargetListHandler h;
        QSignalSpy changed(&h, &TargetListHandler::changed);
        h.loadData(data);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(h.getName(), QString());
        QVERIFY(h.getListEnabled(true));
    }

    void loadAddsToPresentEntries()
    {
        TargetListHandler h;
        h.appendTarget(true, "URL", "a.test", 0);
        h.loadData(L1 + "1" + L1 + "1" + L1 + entry("URL", "a.test", "0") + L3 + entry("URL", "b.test", "0") + L3 + L2
                   + entry("Title", "Docs", "0") + L3 + L2 + L1);
        QCOMPARE(entries(h, true), (QStringList{"URL/a.test/0", "URL/b.test/0"}));
        QCOMPARE(entries(h, false), QStringList{"Title/Docs/0"});
    }

    // A separator inside a value would shift every later field on reload.
    void separatorsAreStrippedFromValues()
    {
        TargetListHandler h;
        h.setName("Work" + L1 + "Plan");
        QVERIFY(h.appendTarget(true, "URL", "bad" + L4 + "value" + Separators::SUB, 0));
        QVERIFY(h.appendTarget(false, "Window" + L2 + " Title", "Docs" + L3, 0));
        h.updateTarget(true, 0, "URL", "up" + L1 + "dated");
        h.appendTargets(true, QVariantList{QVariantMap{{"type", "Title"}, {"value", "x" + L2 + "y"}}});
        QCOMPARE(h.getName(), QStringLiteral("WorkPlan"));
        QCOMPARE(h.getTargetName(true, 0), QStringLiteral("updated"));
        QCOMPARE(h.getTargetName(true, 1), QStringLiteral("xy"));
        QCOMPARE(h.getTargetType(false, 0), QStringLiteral("Window Title"));

        TargetListHandler back;
        back.loadData(h.saveData());
        QCOMPARE(back.getName(), QStringLiteral("WorkPlan"));
        QCOMPARE(entries(back, true), entries(h, true));
        QCOMPARE(entries(back, false), (QStringList{"Window Title/Docs/0"}));
    }

    void appendTargetRules()
    {
        TargetListHandler h;
        QSignalSpy changed(&h, &TargetListHandler::changed);
        QVERIFY(h.appendTarget(true, "URL", "a.test", 0));
        QVERIFY(!h.appendTarget(true, "URL", "a.test", 0));
        QVERIFY(h.appendTarget(true, "URL", "a.test", 2));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(h.getMatchType(true, 1), 2);
        // Taken as given: no trimming and no default match type.
        QVERIFY(h.appendTarget(true, "Process Name", " vlc "));
        QCOMPARE(h.getTargetName(true, 2), QStringLiteral(" vlc "));
        QCOMPARE(h.getMatchType(true, 2), 0);
    }

    void tooBroadAllowTargets_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("matchType");
        QTest::addColumn<bool>("tooBroad");
        QTest::newRow("asterisk") << "*" << 0 << true;
        QTest::newRow("wildcards with blanks") << "  *?  " << 2 << true;
        QTest::newRow("blank") << "   " << 3 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("regex any") << ".*" << 1 << true;
        QTest::newRow("regex anchored") << "^abc$" << 1 << false;
        QTest::newRow("invalid regex") << "(" << 1 << false;
        QTest::newRow("plain") << "docs.test" << 0 << false;
        QTest::newRow("wildcard with text") << "*.test" << 0 << false;
    }
    void tooBroadAllowTargets()
    {
        QFETCH(QString, value);
        QFETCH(int, matchType);
        QFETCH(bool, tooBroad);
        TargetListHandler h;
        QCOMPARE(h.isTargetTooBroad(value, matchType), tooBroad);
        if (tooBroad)
            QTest::ignoreMessage(QtDebugMsg, "Allow target is too broad. Append blocked.");
        QCOMPARE(h.appendTarget(false, "URL", value, matchType), !tooBroad);
        QVERIFY(h.appendTarget(true, "URL", value, matchType));
    }

    void appendTargetsChoosesMatchTypes_data()
    {
        QTest::addColumn<QVariantMap>("target");
        QTest::addColumn<int>("matchType");
        QTest::newRow("short URL") << QVariantMap{{"type", "URL"}, {"value", "a.test"}, {"matchType", 0}} << 3;
        QTest::newRow("short URL written long")
            << QVariantMap{{"type", "URL"}, {"value", "https://www.a.test/"}, {"matchType", 0}} << 3;
        QTest::newRow("7 characters") << QVariantMap{{"type", "URL"}, {"value", "ab.test"}} << 0;
        QTest::newRow("regex flag") << QVariantMap{{"type", "Process Name"}, {"value", "vlc"}, {"regex", true}} << 1;
        QTest::newRow("type default") << QVariantMap{{"type", "Process Name"}, {"value", "vlc"}} << 2;
        QTest::newRow("explicit wins") << QVariantMap{{"type", "Process Name"}, {"value", "vlc"}, {"matchType", 4},
                                                      {"regex", true}}
                                       << 4;
        QTest::newRow("title stays Contains") << QVariantMap{{"type", "Title"}, {"value", "x"}} << 0;
    }
    void appendTargetsChoosesMatchTypes()
    {
        QFETCH(QVariantMap, target);
        QFETCH(int, matchType);
        TargetListHandler h;
        QVERIFY(h.appendTargets(true, {target}));
        QCOMPARE(h.getMatchType(true, 0), matchType);
    }

    void appendTargetsSignalsOnce()
    {
        TargetListHandler h;
        h.appendTarget(false, "Title", "Docs", 0);
        QSignalSpy changed(&h, &TargetListHandler::changed);
        const QVariantMap docs{{"type", "Title"}, {"value", "Docs"}};
        const QVariantMap news{{"type", "Title"}, {"value", "News"}};
        QTest::ignoreMessage(QtDebugMsg, "1 targets appended successfully.");
        QVERIFY(h.appendTargets(false, {docs, news, news}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(entries(h, false), (QStringList{"Title/Docs/0", "Title/News/0"}));
        QVERIFY(!h.appendTargets(false, {docs, news}));
        QVERIFY(!h.appendTargets(false, {}));
        QCOMPARE(changed.count(), 1);
        // No too-broad test on this path.
        QVERIFY(h.appendTargets(false, {QVariantMap{{"type", "Title"}, {"value", "*"}}}));
    }

    void editingOperations()
    {
        TargetListHandler h;
        h.appendTarget(true, "URL", "a.test", 0);
        h.appendTarget(true, "Process Name", "vlc", 2);
        QSignalSpy changed(&h, &TargetListHandler::changed);

        QCOMPARE(h.find(true, "Process Name", "vlc"), 1);
        QCOMPARE(h.find(true, "Process Name", "VLC"), -1);
        QCOMPARE(h.find(false, "URL", "a.test"), -1);

        // After a change of match type the key follows the entry.
        h.setMatchType(true, 0, 2);
        QVERIFY(!h.appendTarget(true, "URL", "a.test", 2));
        QVERIFY(h.appendTarget(true, "URL", "a.test", 0));
        QCOMPARE(changed.count(), 2);

        h.updateTarget(true, 1, "Process Path", "/usr/bin/vlc");
        QCOMPARE(h.getTargetType(true, 1), QStringLiteral("Process Path"));
        QCOMPARE(h.getMatchType(true, 1), 2);
        QVERIFY(h.appendTarget(true, "Process Name", "vlc", 2));
        QVERIFY(!h.appendTarget(true, "Process Path", "/usr/bin/vlc", 2));
        QCOMPARE(changed.count(), 4);

        h.removeTarget(true, 1);
        QCOMPARE(h.getTargetListCount(true), 3);
        QVERIFY(h.appendTarget(true, "Process Path", "/usr/bin/vlc", 2));
        QCOMPARE(changed.count(), 6);

        h.setListEnabled(true, true); // unchanged value still signals
        QCOMPARE(changed.count(), 7);
    }

    void indexOutsideTheList()
    {
        TargetListHandler h;
        h.appendTarget(true, "URL", "a.test", 0);
        QSignalSpy changed(&h, &TargetListHandler::changed);
        for (int i : {-1, 1}) {
            QCOMPARE(h.getTargetName(true, i), QString());
            QCOMPARE(h.getTargetType(true, i), QString());
            QCOMPARE(h.getMatchType(true, i), 0);
            h.setMatchType(true, i, 2);
            h.updateTarget(true, i, "Title", "x");
        }
        QCOMPARE(changed.count(), 0);
        h.removeTarget(true, -1);
        QCOMPARE(changed.count(), 0);
        h.removeTarget(true, 1); // at the end: signals, removes nothing
        QCOMPARE(changed.count(), 1);
        QCOMPARE(h.getTargetListCount(true), 1);
    }

    void updateFromCopies()
    {
        TargetListHandler source(QStringLiteral("Group"), nullptr);
        source.appendTarget(true, "URL", "a.test", 0);
        source.appendTarget(false, "Title", "Docs", 0);
        source.setListEnabled(false, false);

        TargetListHandler copy(&source, nullptr);
        QCOMPARE(copy.saveData(), source.saveData());
        QVERIFY(!copy.appendTarget(true, "URL", "a.test", 0));

        TargetListHandler other;
        other.appendTarget(true, "URL", "old.test", 0);
        QSignalSpy changed(&other, &TargetListHandler::changed);
        other.updateFrom(&source);
        other.updateFrom(&other);
        other.updateFrom(nullptr);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(other.saveData(), source.saveData());
        QVERIFY(other.appendTarget(true, "URL", "old.test", 0));
    }

    void upgradeDefaultMatchTypes()
    {
        TargetListHandler h;
        h.appendTarget(true, "URL", "a.test/", 0);
        h.appendTarget(true, "URL", "abc.test", 0);
        h.appendTarget(true, "Process Name", "vlc", 0);
        h.appendTarget(false, "Window Class", "steam", 0);
        h.appendTarget(false, "Window Title", "Docs", 0);
        h.appendTarget(false, "Application Name", "Steam", 1);
        QSignalSpy changed(&h, &TargetListHandler::changed);
        TargetListHandler::upgradeDefaultMatchTypes(&h);
        QCOMPARE(entries(h, true), (QStringList{"URL/a.test//3", "URL/abc.test/0", "Process Name/vlc/2"}));
        QCOMPARE(entries(h, false),
                 (QStringList{"Window Class/steam/2", "Window Title/Docs/0", "Application Name/Steam/1"}));
        QCOMPARE(changed.count(), 3);
    }

    void cleanUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("clean");
        QTest::newRow("full") << "  https://www.video.test/  " << "video.test";
        QTest::newRow("http") << "http://a.test/x" << "a.test/x";
        QTest::newRow("capital scheme kept") << "HTTPS://www.a.test" << "HTTPS://www.a.test";
        QTest::newRow("one slash only") << "a.test//" << "a.test/";
        QTest::newRow("www without scheme") << "www.a.test" << "a.test";
        QTest::newRow("empty") << "" << "";
    }
    void cleanUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, clean);
        QCOMPARE(TargetListHandler::cleanUrl(url), clean);
    }

    void defaultMatchTypes()
    {
        for (const char *t : {"Application Name", "Process Name", "Window Class", "Program Signature"})
            QCOMPARE(TargetListHandler::defaultMatchType(QString::fromLatin1(t)), 2);
        for (const char *t : {"URL", "Title", "Window Title", "Process Path", "Folder Location", "process name"})
            QCOMPARE(TargetListHandler::defaultMatchType(QString::fromLatin1(t)), 0);
    }

    void cloudRoundTrip()
    {
        TargetListHandler h(QStringLiteral("Group"), nullptr);
        h.appendTarget(true, "URL", "a.test", 0);
        h.appendTarget(true, "Window Class", "steam", 2);
        h.appendTarget(false, "Title", "Docs", 3);
        h.setListEnabled(true, false);
        QJsonObject json{{"websitesHandlerName", "stale"}, {"other", 1}};
        h.saveDataParseServer(QStringLiteral("websitesHandler"), json);
        QCOMPARE(json.value("websitesHandlerName").toString(), QStringLiteral("Group"));
        QCOMPARE(json.value("websitesHandlerBlack"), QJsonValue(false));
        QCOMPARE(json.value("websitesHandlerBlock"), QJsonValue(false));
        QCOMPARE(json.value("websitesHandlerWhite"), QJsonValue(true));
        QCOMPARE(json.value("websitesHandlerAllow"), QJsonValue(true));
        QCOMPARE(json.value("websitesHandlerTargetList").toString(), h.generateTargetList());
        QCOMPARE(json.size(), 7);

        TargetListHandler back;
        QSignalSpy changed(&back, &TargetListHandler::changed);
        back.loadDataParseServer(QStringLiteral("websitesHandler"), json);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(back.saveData(), h.saveData());
    }

    void cloudReadsFlagsFromBlackAndWhite()
    {
        TargetListHandler h;
        QSignalSpy changed(&h, &TargetListHandler::changed);
        const QJsonObject json{{"pBlack", true}, {"pWhite", "yes"}, {"pBlock", false}, {"pAllow", true},
                               {"pTargetList", L2 + L2}};
        h.loadDataParseServer("p", json);
        QVERIFY(h.getListEnabled(true));
        QVERIFY(!h.getListEnabled(false));
        QCOMPARE(h.getTargetListCount(true) + h.getTargetListCount(false), 0);
        QCOMPARE(changed.count(), 1);
    }

    void cloudWithoutKeys()
    {
        TargetListHandler h(QStringLiteral("Old"), nullptr);
        QSignalSpy changed(&h, &TargetListHandler::changed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot parse \"applicationsHandler\""));
        h.loadDataParseServer(QStringLiteral("applicationsHandler"), QJsonObject());
        QCOMPARE(h.getName(), QString());
        QVERIFY(!h.getListEnabled(true));
        QVERIFY(!h.getListEnabled(false));
        QCOMPARE(changed.count(), 0);
    }

    void cloudAppliesReadingRules()
    {
        TargetListHandler h;
        h.loadDataParseServer("p", QJsonObject{{"pTargetList", entry("Window class", "steam", "0") + L3 + L2
                                                                   + entry("", " twitter.com ", "0") + L3 + L2}});
        QCOMPARE(entries(h, true), QStringList{"Window Class/steam/2"});
        QCOMPARE(entries(h, false), QStringList{"URL/twitter.com/0"});
    }
};

} // namespace tst_targetlists

QTEST_MAIN(tst_targetlists::TestTargetLists)
#include "tst_targetlists.moc"
