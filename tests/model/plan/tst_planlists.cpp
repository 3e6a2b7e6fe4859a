#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "store/base/Separators.h"
#include "support/TestClock.h"

#include <QRegularExpression>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_planlists {

namespace {

QList<QVariant> variants(const QStringList &texts)
{
    QList<QVariant> items;
    for (const QString &t : texts)
        items.append(t);
    return items;
}

QStringList namesOf(const QList<QPointer<Plan>> &plans)
{
    QStringList names;
    for (const QPointer<Plan> &p : plans)
        names << (p ? p->name() : QStringLiteral("<gone>"));
    return names;
}

} // namespace

class TestPlanLists : public QObject
{
    Q_OBJECT

public:
    // The zone is pinned before the application starts: times are read and written in UTC.
    static void initMain() { qputenv("TZ", "UTC"); }

private slots:
    void init() { TestClock::install(); }
    void cleanup() { TestClock::uninstall(); }

    void plansInOrder()
    {
        QObject owner;
        QList<Plan *> plans;
        for (const char *name : {"one", "two", "three"}) {
            auto *plan = new Plan(&owner);
            plan->setName(QString::fromLatin1(name));
            plans << plan;
        }
        const QStringList stored = PlanStrings::parsePlansToStringList(plans);
        QCOMPARE(stored.size(), 3);
        // The full form, uuid first (no passwords here, so the text is stable).
        QCOMPARE(stored.at(1), plans.at(1)->planData(true));
        QVERIFY(stored.at(0).startsWith(plans.at(0)->uuid()));

        QObject parent;
        bool imported = true;
        const QList<QPointer<Plan>> read = PlanStrings::parsePlansFromStringList(variants(stored), &parent, true, imported);
        QVERIFY(!imported);
        QCOMPARE(namesOf(read), (QStringList{"one", "two", "three"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(read.at(i)->uuid(), plans.at(i)->uuid());
            QCOMPARE(read.at(i)->parent(), &parent);
        }
    }

    void duplicatesAndBadItems()
    {
        QObject owner;
        Plan first(&owner);
        first.setName(QStringLiteral("first"));
        Plan again(&owner);
        again.setName(QStringLiteral("again"));
        again.setUuid(first.uuid());
        Plan other(&owner);
        other.setName(QStringLiteral("other"));
        Plan upper(&owner);
        upper.setName(QStringLiteral("upper"));
        upper.setUuid(first.uuid().toUpper());

        const QString shortItem = Separators::joinTerminated(QStringList(23, QStringLiteral("x")), Separators::SUB);
        const QList<QVariant> items{first.planData(true), QString(), again.planData(true), shortItem,
                                    other.planData(true), upper.planData(true)};

        QObject parent;
        bool imported = true;
        QTest::ignoreMessage(QtWarningMsg, "Invalid plan data");
        // The dropped plan is named by name and uuid, never by its string.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Duplicate UUID found\\. Skipping plan\\. name: again uuid: ")
                                                + QRegularExpression::escape(first.uuid()) + QStringLiteral("$")));
        const QList<QPointer<Plan>> read = PlanStrings::parsePlansFromStringList(items, &parent, false, imported);
        QVERIFY(!imported);
        // Uuids are compared with regard to case.
        QCOMPARE(namesOf(read), (QStringList{"first", "other", "upper"}));
        QCOMPARE(parent.findChildren<Plan *>(Qt::FindDirectChildrenOnly).size(), 3);
    }

    void emptyList()
    {
        QObject parent;
        bool imported = true;
        QVERIFY(PlanStrings::parsePlansFromStringList({}, &parent, false, imported).isEmpty());
        QVERIFY(!imported);
        QVERIFY(PlanStrings::parsePlansToStringList({}).isEmpty());
    }

    void groups()
    {
        QObject owner;
        QList<TargetListHandler *> groups;
        for (const char *name : {"Games", "Social", "News"}) {
            auto *group = new TargetListHandler(QString::fromLatin1(name), &owner);
            group->appendTarget(true, QStringLiteral("URL"), QString::fromLatin1(name).toLower() + QStringLiteral(".example"));
            groups << group;
        }
        const QStringList stored = PlanStrings::parsePredefinedGroupsToStringList(groups);
        QCOMPARE(stored.size(), 3);

        QList<QVariant> items = variants(stored);
        items.insert(1, QStringLiteral("not|A^S^Da target list"));
        QObject parent;
        const QList<TargetListHandler *> read = PlanStrings::parsePredefinedGroupsFromStringList(items, &parent);
        QCOMPARE(read.size(), 4);
        QCOMPARE(read.at(0)->getName(), QStringLiteral("Games"));
        QCOMPARE(read.at(2)->getName(), QStringLiteral("Social"));
        QCOMPARE(read.at(3)->getName(), QStringLiteral("News"));
        QCOMPARE(read.at(3)->saveData(), groups.at(2)->saveData());
        for (TargetListHandler *group : read)
            QCOMPARE(group->parent(), &parent);
    }
};

} // namespace tst_planlists

QTEST_GUILESS_MAIN(tst_planlists::TestPlanLists)
#include "tst_planlists.moc"
