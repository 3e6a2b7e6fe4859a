#include "model/targets/TargetFilterProxyModel.h"
#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <functional>

// One namespace per test file: several are built as one compile.
namespace tst_targetmodels {

class TestTargetModels : public QObject
{
    Q_OBJECT

    static void fill(TargetListHandler &h)
    {
        h.appendTarget(true, "URL", "social.test", 0);
        h.appendTarget(true, "Title", "Casino", 4);
        h.appendTarget(false, "URL", "docs.test", 2);
    }

private slots:
    void showsOneSide()
    {
        TargetListHandler h;
        fill(h);
        TargetListModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m.count(), 0);
        m.setHandler(&h);
        QVERIFY(m.isBlock());
        QCOMPARE(m.count(), 2);
        QCOMPARE(m.data(m.index(1), TargetListModel::TypeRole).toString(), QStringLiteral("Title"));
        QCOMPARE(m.data(m.index(1), TargetListModel::ValueRole).toString(), QStringLiteral("Casino"));
        const QVariant matchType = m.data(m.index(1), TargetListModel::MatchTypeRole);
        QCOMPARE(matchType.typeId(), QMetaType::QString);
        QCOMPARE(matchType.toString(), QStringLiteral("4"));
        QCOMPARE(m.data(m.index(0), TargetListModel::SearchTextRole).toString(), QStringLiteral("URL social.test"));
        QCOMPARE(m.data(m.index(0), TargetListModel::IconRole).toString(),
                 QStringLiteral("qrc:/resources/icons/list_entry_remove_icon.svg"));
        QVERIFY(!m.data(m.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!m.data(m.index(2), TargetListModel::TypeRole).isValid());
        QCOMPARE(m.roleNames().value(TargetListModel::SearchTextRole), QByteArray("searchText"));
        QCOMPARE(int(TargetListModel::TypeRole), 257);
        QCOMPARE(int(TargetListModel::IconRole), 261);

        QSignalSpy count(&m, &TargetListModel::countChanged);
        QSignalSpy side(&m, &TargetListModel::isBlockChanged);
        m.setIsBlock(false);
        m.setIsBlock(false);
        QCOMPARE(count.count(), 1);
        QCOMPARE(side.count(), 1);
        QCOMPARE(m.count(), 1);
        QCOMPARE(m.getValue(0), QStringLiteral("docs.test"));
        QCOMPARE(m.getMatchType(0), 2);
    }

    void outOfRangeRows()
    {
        TargetListHandler h;
        fill(h);
        TargetListModel m;
        QCOMPARE(m.getType(0), QString());
        m.setHandler(&h);
        for (int row : {-1, m.count()}) {
            QCOMPARE(m.getType(row), QString());
            QCOMPARE(m.getValue(row), QString());
            QCOMPARE(m.getMatchType(row), 0);
        }
        QSignalSpy changed(&h, &TargetListHandler::changed);
        m.removeTarget(2);
        m.updateTarget(-1, "URL", "x");
        m.setMatchType(5, 1);
        QCOMPARE(changed.count(), 0);
    }

    void editsChangeOnlyTheirRow()
    {
        TargetListHandler h;
        fill(h);
        TargetListModel m;
        m.setHandler(&h);
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        QSignalSpy dataChanged(&m, &QAbstractItemModel::dataChanged);
        QSignalSpy handlerChanged(&h, &TargetListHandler::changed);

        m.updateTarget(0, "URL", "social.test"); // unchanged
        m.setMatchType(0, 0);
        QCOMPARE(dataChanged.count(), 0);
        QCOMPARE(handlerChanged.count(), 0);

        m.updateTarget(0, "URL", "video.test");
        QCOMPARE(h.getTargetName(true, 0), QStringLiteral("video.test"));
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(),
                 (QList<int>{TargetListModel::TypeRole, TargetListModel::ValueRole, TargetListModel::SearchTextRole}));

        m.setMatchType(1, 3);
        QCOMPARE(h.getMatchType(true, 1), 3);
        QCOMPARE(dataChanged.count(), 2);
        QCOMPARE(dataChanged.at(1).at(2).value<QList<int>>(), QList<int>{TargetListModel::MatchTypeRole});

        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(&m, &TargetListModel::countChanged);
        m.removeTarget(0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(m.count(), 1);
        QCOMPARE(h.getTargetListCount(true), 1);

        QCOMPARE(reset.count(), 0);
        QCOMPARE(handlerChanged.count(), 3); // the match lists are still rebuilt
    }

    void handlerChangesResetEveryModel()
    {
        TargetListHandler h;
        fill(h);
        TargetListModel block, allow;
        block.setHandler(&h);
        allow.setHandler(&h);
        allow.setIsBlock(false);
        QSignalSpy blockReset(&block, &QAbstractItemModel::modelReset);
        QSignalSpy allowReset(&allow, &QAbstractItemModel::modelReset);
        QSignalSpy allowCount(&allow, &TargetListModel::countChanged);
        h.appendTarget(true, "URL", "new.test", 0);
        QCOMPARE(blockReset.count(), 1);
        QCOMPARE(allowReset.count(), 1);
        QCOMPARE(allowCount.count(), 1);
        QCOMPARE(block.count(), 3);

        // An edit through one model resets the other one.
        block.updateTarget(0, "URL", "changed.test");
        QCOMPARE(blockReset.count(), 1);
        QCOMPARE(allowReset.count(), 2);
    }

    void switchingHandlers()
    {
        TargetListHandler a, b;
        fill(a);
        TargetListModel m;
        QSignalSpy handlerChanged(&m, &TargetListModel::handlerChanged);
        m.setHandler(&a);
        m.setHandler(&a);
        QCOMPARE(handlerChanged.count(), 1);
        m.setHandler(&b);
        QCOMPARE(m.count(), 0);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        a.appendTarget(true, "URL", "x.test", 0); // the old handler is disconnected
        QCOMPARE(reset.count(), 0);
        m.setHandler(nullptr);
        QCOMPARE(m.handler(), nullptr);
        QCOMPARE(m.count(), 0);
    }

    // A plan deleted by a sync takes its handlers with it.
    void handlerDestroyedEmptiesModel()
    {
        auto *h = new TargetListHandler;
        fill(*h);
        TargetListModel m;
        m.setHandler(h);
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&m, &TargetListModel::countChanged);
        QSignalSpy handlerChanged(&m, &TargetListModel::handlerChanged);
        delete h;
        QCOMPARE(m.handler(), nullptr);
        QCOMPARE(m.count(), 0);
        QCOMPARE(count.count(), 1);
        QCOMPARE(handlerChanged.count(), 1);
        QCOMPARE(m.getValue(0), QString());
        m.removeTarget(0);
    }

    void options()
    {
        TargetListModel m;
        QCOMPARE(m.matchTypeOptions(),
                 (QStringList{"Contains", "Exact", "Starts With", "Ends With", "Regex"}));
        QSignalSpy spy(&m, &TargetListModel::typeOptionsChanged);
        m.setTypeOptions({"URL", "Title"});
        m.setTypeOptions({"URL", "Title"});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m.typeOptions(), (QStringList{"URL", "Title"}));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("empty") << "" << QStringList{"social.test", "Casino", "socks"};
        QTest::newRow("type and value, any case") << "url soc" << QStringList{"social.test"};
        QTest::newRow("two blanks") << "url  soc" << QStringList();
        QTest::newRow("value only") << "SOC" << QStringList{"social.test", "socks"};
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, values);
        TargetListHandler h;
        fill(h);
        h.appendTarget(true, "Process Name", "socks", 2);
        TargetListModel m;
        m.setHandler(&h);
        TargetFilterProxyModel proxy;
        proxy.setSourceModel(&m);
        QSignalSpy spy(&proxy, &TargetFilterProxyModel::filterTextChanged);
        proxy.setFilterText(filter);
        QCOMPARE(spy.count(), filter.isEmpty() ? 0 : 1);
        QStringList got;
        for (int r = 0; r < proxy.rowCount(); ++r) {
            got << proxy.data(proxy.index(r, 0), TargetListModel::ValueRole).toString();
            QCOMPARE(m.getValue(proxy.sourceIndex(r)), got.last());
        }
        QCOMPARE(got, values);
        QCOMPARE(proxy.sourceIndex(proxy.rowCount()), -1);
    }

    void filterFollowsEdits()
    {
        TargetListHandler h;
        fill(h);
        TargetListModel m;
        m.setHandler(&h);
        TargetFilterProxyModel proxy;
        proxy.setSourceModel(&m);
        proxy.setFilterText("casino");
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.sourceIndex(0), 1);
        m.updateTarget(0, "Title", "Casino royale");
        QCOMPARE(proxy.rowCount(), 2);
        h.appendTarget(true, "URL", "casino.test", 0);
        QCOMPARE(proxy.rowCount(), 3);
    }

    // Typed a key at a time, with edits of the list between keys: after each
    // step the rows are those a fresh filter with the same text keeps.
    void typedFilterMatchesAFreshOne()
    {
        TargetListHandler h;
        fill(h);
        h.appendTarget(true, "Process Name", "socks", 2);
        TargetListModel m;
        m.setHandler(&h);
        TargetFilterProxyModel typed;
        typed.setSourceModel(&m);
        QAbstractItemModelTester tester(&typed, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto rows = [](const TargetFilterProxyModel &proxy) {
            QList<int> out;
            for (int r = 0; r < proxy.rowCount(); ++r)
                out << proxy.sourceIndex(r);
            return out;
        };
        const QList<std::pair<QString, std::function<void()>>> steps = {
            {"s", {}},
            {"so", {}},
            {"soc", [&] { m.updateTarget(1, "Title", "Social casino"); }}, // a refused row comes to match
            {"soci", [&] { h.appendTarget(true, "URL", "associates.test", 0); }}, // a row above the others
            {"socia", [&] { m.removeTarget(0); }},
            {"SOCIAL", {}},
            {"soc", {}}, // wider again
            {"socks", {}},
            {"", {}},
        };
        for (const auto &[text, edit] : steps) {
            if (edit)
                edit();
            typed.setFilterText(text);
            TargetFilterProxyModel fresh;
            fresh.setSourceModel(&m);
            fresh.setFilterText(text);
            QCOMPARE(rows(typed), rows(fresh));
        }
    }

    // A keystroke over a long list keeps or drops rows all over it; the view
    // hears of that in a few ranges, not in one per run of rows, and the rows
    // are those a fresh filter keeps.
    void keystrokeTellsFewRanges_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("first key") << "" << "7";
        QTest::newRow("narrowing") << "1" << "17";
        QTest::newRow("taken back") << "7" << "";
        QTest::newRow("another key") << "7" << "8";
    }
    void keystrokeTellsFewRanges()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TargetListHandler h;
        QVariantList targets;
        for (int i = 0; i < 300; ++i)
            targets.append(QVariantMap{{"type", "URL"}, {"value", QStringLiteral("site-%1.test").arg(i)}, {"matchType", 0}});
        h.appendTargets(true, targets);
        TargetListModel m;
        m.setHandler(&h);
        TargetFilterProxyModel typed;
        typed.setSourceModel(&m);
        typed.setFilterText(before);
        QAbstractItemModelTester tester(&typed, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&typed, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&typed, &QAbstractItemModel::rowsInserted);
        QSignalSpy resets(&typed, &QAbstractItemModel::modelReset);
        typed.setFilterText(after);
        QVERIFY2(removed.count() + inserted.count() <= 66, qPrintable(QString::number(removed.count() + inserted.count())));
        QCOMPARE(resets.count(), 0);
        TargetFilterProxyModel fresh;
        fresh.setSourceModel(&m);
        fresh.setFilterText(after);
        QVERIFY(fresh.rowCount() > 0);
        QCOMPARE(typed.rowCount(), fresh.rowCount());
        for (int r = 0; r < fresh.rowCount(); ++r)
            QCOMPARE(typed.sourceIndex(r), fresh.sourceIndex(r));
    }

    void filterNeedsSearchRole()
    {
        QStringListModel plain({"social.test"});
        TargetFilterProxyModel proxy;
        proxy.setSourceModel(&plain);
        QCOMPARE(proxy.rowCount(), 1);
        proxy.setFilterText("soc");
        QCOMPARE(proxy.rowCount(), 0);
    }

    // The search role is the current source's: a new source with or without
    // one filters by its own roles.
    void filterFollowsTheSource()
    {
        TargetListHandler h;
        fill(h);
        TargetListModel m;
        m.setHandler(&h);
        QStringListModel plain({"social.test"});
        TargetFilterProxyModel proxy;
        proxy.setFilterText("soc");
        proxy.setSourceModel(&plain);
        QCOMPARE(proxy.rowCount(), 0);
        proxy.setSourceModel(&m);
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.sourceIndex(0), 0);
        proxy.setSourceModel(&plain);
        QCOMPARE(proxy.rowCount(), 0);
    }
};

} // namespace tst_targetmodels

QTEST_MAIN(tst_targetmodels::TestTargetModels)
#include "tst_targetmodels.moc"
