#include "model/targets/TargetTestUtil.h"

#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetMatchLists.h"

#include <QRandomGenerator>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_matchlists {

namespace {

enum Where { Exact, Domains, StartsWith, EndsWith, Contains, Regexes, Nowhere };

// Where a single value landed, and as what.
QPair<Where, QString> locate(const ProcessedTargets &p, int typeIndex)
{
    if (typeIndex < 0) {
        for (const TargetMatchLists &l : p.lists) {
            if (!l.isEmpty())
                return {Exact, QStringLiteral("unexpected")};
        }
        return {Nowhere, QString()};
    }
    const TargetMatchLists &l = p.lists[typeIndex];
    if (!l.exact.isEmpty())
        return {Exact, *l.exact.begin()};
    if (!l.domains.isEmpty())
        return {Domains, *l.domains.begin()};
    if (!l.startsWith.isEmpty())
        return {StartsWith, l.startsWith.first()};
    if (!l.endsWith.isEmpty())
        return {EndsWith, l.endsWith.first()};
    if (!l.contains.isEmpty())
        return {Contains, l.contains.first()};
    if (!l.regexes.isEmpty())
        return {Regexes, l.regexes.first().pattern()};
    return {Nowhere, QString()};
}

qsizetype naiveFirstMatch(const QStringList &patterns, const QString &text)
{
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        if (!patterns.at(i).isEmpty() && text.contains(patterns.at(i)))
            return i;
    }
    return -1;
}

} // namespace

class TestMatchLists : public QObject
{
    Q_OBJECT

private slots:
    void filing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("matchType");
        QTest::addColumn<int>("where");
        QTest::addColumn<QString>("filed");
        QTest::newRow("bare domain") << "URL" << "Video.Test" << 0 << int(Domains) << "video.test";
        QTest::newRow("domain written long") << "URL" << "https://www.video.test/" << 0 << int(Domains)
                                             << "video.test";
        QTest::newRow("path") << "URL" << "video.test/shorts" << 0 << int(Contains) << "video.test/shorts";
        QTest::newRow("leading dot") << "URL" << ".example" << 0 << int(Contains) << ".example";
        QTest::newRow("no dot") << "URL" << "localhost" << 0 << int(Contains) << "localhost";
        QTest::newRow("port") << "URL" << "a.test:8080" << 0 << int(Contains) << "a.test:8080";
        QTest::newRow("URL exact") << "URL" << "A.test/X" << 2 << int(Exact) << "a.test/x";
        QTest::newRow("URL wildcard") << "URL" << "*.tv" << 0 << int(Regexes) << "^.*\\.tv$";
        QTest::newRow("wildcard keeps scheme") << "URL" << "https://*.tv" << 0 << int(Regexes)
                                               << "^https://.*\\.tv$";
        QTest::newRow("process exact") << "Process Name" << "VLC" << 2 << int(Exact) << "vlc";
        QTest::newRow("title wildcard") << "Window Title" << "News*" << 0 << int(Regexes) << "^News.*$";
        QTest::newRow("wildcard escapes") << "Title" << "a?(b)*" << 3 << int(Regexes) << "^a.\\(b\\).*$";
        QTest::newRow("star and bar stay plain") << "Title" << "a*b|c" << 0 << int(Contains) << "a*b|c";
        QTest::newRow("regex not converted") << "Title" << "a*b" << 1 << int(Regexes) << "a*b";
        QTest::newRow("starts with as stored") << "Window Class" << "Steam" << 3 << int(StartsWith) << "Steam";
        QTest::newRow("ends with as stored") << "Folder Location" << "/Games" << 4 << int(EndsWith) << "/Games";
        QTest::newRow("outside 0-4 is contains") << "Program Signature" << "sig" << 9 << int(Contains) << "sig";
        QTest::newRow("process path") << "Process Path" << "/opt/x" << 0 << int(Contains) << "/opt/x";
        QTest::newRow("unknown type") << "Deep URL" << "a.test" << 0 << int(Nowhere) << "";
        QTest::newRow("lower-case type word") << "url" << "a.test" << 0 << int(Nowhere) << "";
        // An empty pattern would match everything; it is filed nowhere.
        QTest::newRow("empty contains") << "Title" << "" << 0 << int(Nowhere) << "";
        QTest::newRow("scheme only") << "URL" << "https://" << 0 << int(Nowhere) << "";
    }
    void filing()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(int, matchType);
        QFETCH(int, where);
        QFETCH(QString, filed);
        const ProcessedTargets p = buildProcessedTargets({type}, {value}, {matchType});
        const int index = where == Nowhere && ProcessedTargets::indexOfType(type) < 0
            ? -1
            : ProcessedTargets::indexOfType(type);
        const auto got = locate(p, index);
        QCOMPARE(int(got.first), where);
        QCOMPARE(got.second, filed);
        QVERIFY(p.allValues.isEmpty());
    }

    void regexesAreCaseInsensitiveAndInvalidOnesSkipped()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^TargetListHandler: invalid regular expression "
                                                              "skipped: \"\\(\""));
        const ProcessedTargets p =
            buildProcessedTargets({"Title", "Title", "Title"}, {"^news$", "(", "x"}, {1, 1, 0});
        const TargetMatchLists &t = p[ProcessedTargets::Title];
        QCOMPARE(t.regexes.size(), 1);
        QVERIFY(t.regexes.at(0).match("NEWS").hasMatch());
        QCOMPARE(t.contains, QStringList{"x"});
    }

    void sizeMismatchLeavesResultEmpty()
    {
        QTest::ignoreMessage(QtWarningMsg, "TargetListHandler: list size mismatch in processList: 2 1 1");
        const ProcessedTargets p = buildProcessedTargets({"URL", "URL"}, {"a.test"}, {0});
        for (const TargetMatchLists &l : p.lists)
            QVERIFY(l.isEmpty());
    }

    void wildcardToRegEx()
    {
        QCOMPARE(TargetListHandler::wildcardToRegEx("*.tv"), QStringLiteral("^.*\\.tv$"));
        QCOMPARE(TargetListHandler::wildcardToRegEx("a+[b]?"), QStringLiteral("^a+[b].$"));
    }

    // The matchers read the lists only once the worker's result is applied.
    void buildAppliesAfterEventLoop()
    {
        TargetListHandler h;
        settleBuilds();
        QString reason;
        h.loadData(QStringLiteral("|A^S^D|1|A^S^D|0|A^S^D|URL|a^s^d|video.test|a^s^d|0|a^s^d||J^K^L||F^G^H||F^G^H|"
                                  "|A^S^D|"));
        QVERIFY(h.isWebsitePassed("video.test", "", false, reason));
        settleBuilds();
        QVERIFY(!h.isWebsitePassed("video.test", "", false, reason));

        h.removeTarget(true, 0);
        QVERIFY(!h.isWebsitePassed("video.test", "", false, reason));
        settleBuilds();
        QVERIFY(h.isWebsitePassed("video.test", "", false, reason));
    }

    void blockSideKeepsEveryRawValue()
    {
        TargetListHandler h;
        h.appendTarget(true, "Deep URL", "Secret", 0);
        h.appendTarget(false, "Title", "Allowed", 0);
        settleBuilds();
        QVERIFY(!h.isClipboardPassed("a secret text"));
        QVERIFY(h.isClipboardPassed("Allowed"));
        QString reason = QStringLiteral("kept");
        QVERIFY(h.isWebsitePassed("Secret", "Secret", false, reason)); // in no match list
        QCOMPARE(reason, QStringLiteral("kept"));
    }

    // A slow build of an old list finishing after a quick build of the new
    // list must not replace it.
    void staleBuildNeverReplacesNewerList()
    {
        const int oldThreads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(qMax(2, oldThreads));
        QString big = QStringLiteral("|A^S^D|1|A^S^D|0|A^S^D|");
        for (int i = 0; i < 40000; ++i)
            big += QStringLiteral("URL|a^s^d|site%1.test/p|a^s^d|0|a^s^d||J^K^L|").arg(i);
        big += QStringLiteral("URL|a^s^d|old.test|a^s^d|0|a^s^d||J^K^L||F^G^H||F^G^H||A^S^D|");
        for (int round = 0; round < 2; ++round) {
            TargetListHandler h;
            settleBuilds();
            h.loadData(big);
            QCoreApplication::processEvents(); // starts the slow build
            TargetListHandler small;
            small.setListEnabled(false, false);
            small.appendTarget(true, "URL", "new.test", 0);
            h.updateFrom(&small);
            QCoreApplication::processEvents(); // starts the quick build
            settleBuilds();
            QString reason;
            QVERIFY(h.isWebsitePassed("old.test", "", false, reason));
            QVERIFY(!h.isWebsitePassed("new.test", "", false, reason));
        }
        QThreadPool::globalInstance()->setMaxThreadCount(oldThreads);
    }

    // The automaton must name the same pattern the one-by-one scan names: the
    // first in list order, not the first found in the text.
    void containsIndexAgreesWithScan_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QStringList{"game", "chat"} << "read a book" << -1;
        QTest::newRow("list order wins over text order") << QStringList{"book", "read"} << "read a book" << 0;
        QTest::newRow("suffix of a longer miss") << QStringList{"abcd", "bce"} << "xabcex" << 1;
        QTest::newRow("pattern inside pattern") << QStringList{"level 12", "vel 1"} << "level 1 " << 1;
        QTest::newRow("repeated prefix") << QStringList{"aab"} << "aaaab" << 0;
        QTest::newRow("duplicates keep the first") << QStringList{"x", "ab", "ab"} << "zab" << 1;
        QTest::newRow("empty pattern matches nothing") << QStringList{"", "q"} << "abc" << -1;
        QTest::newRow("whole text") << QStringList{"abc"} << "abc" << 0;
        QTest::newRow("empty text") << QStringList{"a"} << "" << -1;
        QTest::newRow("beyond ascii") << QStringList{"spiel", "grüße"} << "viele grüße" << 1;
        QTest::newRow("surrogate pair") << QStringList{"\U0001F600"} << "smile \U0001F600!" << 0;
    }
    void containsIndexAgreesWithScan()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QString, text);
        QFETCH(int, expected);
        ContainsIndex index;
        index.build(patterns);
        QCOMPARE(index.patternCount(), patterns.size());
        QCOMPARE(int(index.firstMatch(text)), expected);
        QCOMPARE(index.matchesAny(text), expected >= 0);
        QCOMPARE(int(naiveFirstMatch(patterns, text)), expected);
    }
    void containsIndexAgreesWithScanOnRandomText()
    {
        // A small alphabet makes overlaps and failure moves common.
        QRandomGenerator rng(12345);
        const auto word = [&](int maxLength) {
            QString w;
            const int n = 1 + int(rng.bounded(maxLength));
            for (int i = 0; i < n; ++i)
                w += QChar(u"abcä"[rng.bounded(4)]);
            return w;
        };
        for (int round = 0; round < 200; ++round) {
            QStringList patterns;
            const int count = 1 + int(rng.bounded(12));
            for (int i = 0; i < count; ++i)
                patterns << word(5);
            ContainsIndex index;
            index.build(patterns);
            for (int t = 0; t < 20; ++t) {
                const QString text = word(30);
                QCOMPARE(index.firstMatch(text), naiveFirstMatch(patterns, text));
            }
        }
    }
    void builtListsCarryTheirIndex()
    {
        const ProcessedTargets p = buildProcessedTargets({"Window Title", "Window Title", "Window Title"},
                                                         {"Level", "Boss", "Game"}, {0, 0, 0});
        const TargetMatchLists &t = p[ProcessedTargets::WindowTitle];
        QCOMPARE(t.containsIndex.patternCount(), 3);
        QCOMPARE(firstContainsMatch(t, QStringLiteral("the game boss").toCaseFolded()), 1);
        QString reason;
        QVERIFY(matchListBlocks(t, QStringLiteral("THE GAME BOSS"), "Window Title", reason));
        QVERIFY(reason.contains(QStringLiteral("(contains Boss)")));
        QVERIFY(!matchListAllows(t, QStringLiteral("Editor")));
    }

    void handlerDestroyedDuringBuild()
    {
        auto *h = new TargetListHandler;
        QVariantList big;
        for (int i = 0; i < 20000; ++i)
            big << QVariantMap{{"type", "Window Title"}, {"value", QStringLiteral("t%1*").arg(i)}};
        h->appendTargets(true, big);
        QCoreApplication::processEvents();
        delete h;
        settleBuilds(); // the result is dropped without touching the handler
        auto *h2 = new TargetListHandler;
        h2->appendTarget(true, "URL", "a.test", 0);
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        delete h2; // result already posted
        QCoreApplication::processEvents();
    }
};

} // namespace tst_matchlists

QTEST_MAIN(tst_matchlists::TestMatchLists)
#include "tst_matchlists.moc"
