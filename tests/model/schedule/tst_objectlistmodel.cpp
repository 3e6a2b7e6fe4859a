#include "model/schedule/QQmlObjectListModel.h"
#include "model/schedule/TimeLine.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

// An item class with a property that cannot be a role, a unique id and a label.
class Tagged : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    using QObject::QObject;
    int id() const { return 7; }
    QString uid() const { return m_uid; }
    void setUid(const QString &v)
    {
        if (v != m_uid) {
            m_uid = v;
            emit uidChanged();
        }
    }
    QString label() const { return m_label; }
    void setLabel(const QString &v)
    {
        if (v != m_label) {
            m_label = v;
            emit labelChanged();
        }
    }

signals:
    void uidChanged();
    void labelChanged();

private:
    QString m_uid;
    QString m_label;
};

using IntervalModel = QQmlObjectListModel<TimeLineInterval>;

class TestObjectListModel : public QObject
{
    Q_OBJECT

    static QList<TimeLineInterval *> fill(IntervalModel &m, int n)
    {
        QList<TimeLineInterval *> out;
        for (int i = 0; i < n; ++i) {
            out.append(new TimeLineInterval(nullptr, i * 60, i * 60 + 600));
            m.append(out.last());
        }
        return out;
    }

private slots:
    void roles()
    {
        IntervalModel m;
        const QHash<int, QByteArray> roles = m.roleNames();
        QCOMPARE(roles.size(), 4);
        QCOMPARE(roles.value(256), QByteArray("qtObject"));
        QCOMPARE(roles.value(257), QByteArray("objectName"));
        QCOMPARE(roles.value(258), QByteArray("start"));
        QCOMPARE(roles.value(259), QByteArray("end"));
        QVERIFY(!roles.contains(0));
        QCOMPARE(m.roleForName("end"), 259);
        QCOMPARE(m.roleForName("display"), -1);
        QCOMPARE(QQmlObjectListModel<TimeLine>().roleNames().value(258), QByteArray("intervals"));
    }

    void reservedPropertyNameWarns()
    {
        QTest::ignoreMessage(QtWarningMsg, "Can't have \"id\" as a role name in QQmlObjectListModel<Tagged>");
        QQmlObjectListModel<Tagged> m;
        QVERIFY(!m.roleNames().contains(258)); // "id" would have been 258
        QCOMPARE(m.roleForName("uid"), 259);
    }

    void ignoredItems()
    {
        IntervalModel m;
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy counted(&m, &QQmlObjectListModelBase::countChanged);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        m.append(nullptr);
        Tagged other;
        m.append(&other);
        m.prepend(&other);
        m.remove(&other);
        m.clear();
        QCOMPARE(m.count(), 0);
        QCOMPARE(m.indexOf(&other), -1);
        QVERIFY(!m.contains(nullptr));
        QCOMPARE(inserted.count() + counted.count() + removed.count(), 0);
        QCOMPARE(m.toVarArray(), QVariantList());
        QCOMPARE(m.get(QStringLiteral("x")), nullptr);
    }

    // Out-of-range positions and an empty list answer null or do nothing, with a warning.
    void outOfRange()
    {
        IntervalModel m;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getFirst"));
        QCOMPARE(m.getFirst(), nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getLast"));
        QCOMPARE(m.getLast(), nullptr);
        fill(m, 2);
        QSignalSpy anyRow(&m, &QAbstractItemModel::layoutChanged);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&m, &QAbstractItemModel::rowsMoved);
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        for (int idx : {-1, 2}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("get: position"));
            QCOMPARE(m.get(idx), nullptr);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("remove: position"));
            m.remove(idx);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("move: position"));
            m.move(idx, 0);
        }
        auto *iv = new TimeLineInterval;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insert: position"));
        m.insert(3, iv);
        delete iv;
        QCOMPARE(m.count(), 2);
        QCOMPARE(removed.count() + moved.count() + inserted.count(), 0);
        QVERIFY(m.data(m.index(5, 0), 258).isNull());
        QVERIFY(!m.setData(m.index(5, 0), 1, 258));
    }

    void ownership()
    {
        QObject owner;
        auto *m = new IntervalModel(&owner);
        QPointer<TimeLineInterval> adopted = new TimeLineInterval;
        QPointer<TimeLineInterval> ownersChild = new TimeLineInterval(&owner);
        QObject elsewhere;
        QPointer<TimeLineInterval> foreign = new TimeLineInterval(&elsewhere);
        m->append(adopted);
        m->append(ownersChild);
        m->append(foreign);
        QCOMPARE(adopted->parent(), m);
        m->remove(adopted.data());
        m->remove(static_cast<QObject *>(ownersChild.data()));
        m->remove(0);
        QCOMPARE(m->count(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(adopted.isNull());
        QVERIFY(ownersChild.isNull());
        QVERIFY(!foreign.isNull());
        // Released: a later delete of the foreign item does not reach the model.
        QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
        delete foreign.data();
        QCOMPARE(removed.count(), 0);
    }

    void destroyedElsewhere()
    {
        IntervalModel m;
        QObject elsewhere;
        auto *iv = new TimeLineInterval(&elsewhere);
        fill(m, 2);
        m.insert(1, iv);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy counted(&m, &QQmlObjectListModelBase::countChanged);
        delete iv;
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(m.count(), 2);
        QCOMPARE(m.rowCount(), 2);
    }

    void destructionKeepsForeignItems()
    {
        QObject elsewhere;
        QPointer<TimeLineInterval> foreign = new TimeLineInterval(&elsewhere);
        QPointer<TimeLineInterval> adopted = new TimeLineInterval;
        {
            IntervalModel m;
            m.append(foreign);
            m.append(adopted);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(adopted.isNull());
        QVERIFY(!foreign.isNull());
    }

    void signalOrderOfInsertion()
    {
        QStringList events; // outlives the model, whose destructor still signals
        IntervalModel m;
        fill(m, 2);
        connect(&m, &QAbstractItemModel::rowsAboutToBeInserted, this, [&] { events << "about"; });
        connect(&m, &QQmlObjectListModelBase::itemAdded, this, [&] {
            events << QStringLiteral("added count=%1 rows=%2").arg(m.count()).arg(m.rowCount());
        });
        connect(&m, &QAbstractItemModel::rowsInserted, this, [&] { events << "inserted"; });
        connect(&m, &QQmlObjectListModelBase::countChanged, this, [&] { events << QStringLiteral("count=%1").arg(m.count()); });
        m.append(new TimeLineInterval);
        QCOMPARE(events, (QStringList{"about", "added count=2 rows=3", "inserted", "count=3"}));
    }

    void signalOrderOfRemoval()
    {
        QStringList events;
        IntervalModel m;
        const auto items = fill(m, 2);
        connect(&m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&] {
            events << QStringLiteral("about listed=%1").arg(m.indexOf(items.at(1)));
        });
        connect(&m, &QAbstractItemModel::rowsRemoved, this, [&] { events << "removed"; });
        connect(&m, &QQmlObjectListModelBase::countChanged, this, [&] { events << QStringLiteral("count=%1").arg(m.count()); });
        m.remove(1);
        QCOMPARE(events, (QStringList{"about listed=1", "removed", "count=1"}));
        events.clear();
        m.clear();
        QCOMPARE(events, (QStringList{"about listed=-1", "removed", "count=0"}));
    }

    void propertyChangeBecomesDataChanged()
    {
        IntervalModel m;
        const auto items = fill(m, 2);
        items.at(1)->setEnd(600);
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        items.at(1)->setEnd(660);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{259});
        items.at(1)->setEnd(660);
        QCOMPARE(changed.count(), 1);

        QVERIFY(!m.setData(m.index(0, 0), QVariant::fromValue<QObject *>(nullptr), 256));
        QCOMPARE(m.get(0), items.at(0));
        QVERIFY(m.setData(m.index(0, 0), 120, 258));
        QCOMPARE(items.at(0)->start(), 120);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>{258});
        QCOMPARE(m.data(m.index(0, 0), 258).toInt(), 120);
        QCOMPARE(m.data(m.index(0, 0), 256).value<QObject *>(), items.at(0));
        QVERIFY(!m.data(m.index(0, 0), 0).isValid());
    }

    void sameItemTwice()
    {
        IntervalModel m;
        auto *iv = new TimeLineInterval;
        m.append(iv);
        m.append(iv);
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        iv->setStart(60);
        QCOMPARE(changed.count(), 1); // one connection, first row
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        // The other row still shows it: it stays alive and connected.
        m.remove(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m.get(0), iv);
        iv->setStart(120);
        QCOMPARE(changed.count(), 2);
    }

    void move_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("0,3") << 0 << 3 << QList<int>{3, 0, 1, 2};
        QTest::newRow("3,0") << 3 << 0 << QList<int>{3, 0, 1, 2};
        QTest::newRow("1,1") << 1 << 1 << QList<int>{0, 1, 2, 3};
        QTest::newRow("2,1") << 2 << 1 << QList<int>{0, 2, 1, 3};
    }
    void move()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, order);
        IntervalModel m;
        const auto items = fill(m, 4);
        QSignalSpy moved(&m, &QAbstractItemModel::rowsMoved);
        QSignalSpy counted(&m, &QQmlObjectListModelBase::countChanged);
        m.move(from, to);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m.get(i), items.at(order.at(i)));
        QCOMPARE(moved.count(), from == to ? 0 : 1);
        QCOMPARE(counted.count(), 0);
    }

    void toVarArrayKeepsItemClass()
    {
        IntervalModel m;
        const auto items = fill(m, 2);
        const QVariantList list = m.toVarArray();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).value<TimeLineInterval *>(), items.at(1));
        QCOMPARE(m.getFirst(), items.at(0));
        QCOMPARE(m.getLast(), items.at(1));
    }

    // What a screen's script sees through the base: bad positions give null or nothing, with a warning.
    void fromQml()
    {
        QQmlEngine engine;
        TimeLine tl;
        engine.rootContext()->setContextProperty("tl", &tl);
        const auto eval = [&](const QString &js) {
            QQmlExpression expr(engine.rootContext(), nullptr, js);
            const QVariant v = expr.evaluate();
            if (expr.hasError())
                qWarning() << expr.error().toString();
            return v;
        };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getFirst"));
        QCOMPARE(eval("tl.intervals.getFirst() === null").toBool(), true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("get: position"));
        QCOMPARE(eval("tl.intervals.get(0) === null").toBool(), true);
        QCOMPARE(eval("tl.createInterval(61, 125); tl.intervals.count").toInt(), 1);
        QCOMPARE(eval("tl.intervals.get(0).end").toInt(), 120);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("remove: position"));
        eval("tl.intervals.remove(4)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("move: position"));
        eval("tl.intervals.move(0, 7)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insert: position"));
        eval("tl.intervals.insert(5, tl.intervals.get(0))");
        QCOMPARE(tl.intervalCount(), 1);
        QCOMPARE(eval("tl.intervals.toVarArray().length").toInt(), 1);
        QCOMPARE(eval("tl.intervals.get(0).start").toInt(), 60);
    }

    void displayAndUidRoles()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't have"));
        QQmlObjectListModel<Tagged> m(nullptr, "label", "uid");
        QCOMPARE(m.roleNames().value(0), QByteArray("display"));
        auto *t = new Tagged;
        t->setUid("a");
        t->setLabel("Alpha");
        m.append(t);
        QCOMPARE(m.get(QStringLiteral("a")), t);
        QCOMPARE(m.data(m.index(0, 0), 0).toString(), QStringLiteral("Alpha"));
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        t->setLabel("Beta");
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{m.roleForName("label"), 0}));
        t->setUid("b");
        QCOMPARE(m.get(QStringLiteral("a")), nullptr);
        QCOMPARE(m.get(QStringLiteral("b")), t);
        m.remove(t);
        QCOMPARE(m.get(QStringLiteral("b")), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestObjectListModel)
#include "tst_objectlistmodel.moc"
