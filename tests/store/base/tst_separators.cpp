#include "store/base/Separators.h"

#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_separators {

class TestSeparators : public QObject
{
    Q_OBJECT

private slots:
    void values()
    {
        QCOMPARE(Separators::SUB, QStringLiteral("|R^T^Y|"));
        QCOMPARE(Separators::LVL_1, QStringLiteral("|A^S^D|"));
        QCOMPARE(Separators::LVL_4, QStringLiteral("|a^s^d|"));
        QCOMPARE(Separators::LVL_PROTECTION.size(), 9);
        for (const QString &s : Separators::all()) {
            QVERIFY(s.startsWith(QLatin1Char('|')) && s.endsWith(QLatin1Char('|')));
            if (s != Separators::LVL_PROTECTION)
                QCOMPARE(s.size(), 7);
        }
    }

    void splitting()
    {
        QCOMPARE(Separators::split(QString(), Separators::LVL_1), QStringList{QString()});
        const QString joined = Separators::joinBetween({"a", "", "c"}, Separators::LVL_1);
        QCOMPARE(Separators::split(joined, Separators::LVL_1), (QStringList{"a", "", "c"}));
        const QString terminated = Separators::joinTerminated({"x", "y"}, Separators::SUB);
        QCOMPARE(terminated, QStringLiteral("x|R^T^Y|y|R^T^Y|"));
        QCOMPARE(Separators::split(terminated, Separators::SUB), (QStringList{"x", "y", ""}));
        // Case matters: level 1 and level 4 never cut each other.
        QCOMPARE(Separators::split(QStringLiteral("a|a^s^d|b"), Separators::LVL_1).size(), 1);
        QCOMPARE(Separators::split(QStringLiteral("a|A^S^D|b"), Separators::LVL_4).size(), 1);
    }

    void strip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("plain") << "Focus time" << "Focus time";
        QTest::newRow("a bar alone") << "a | b" << "a | b";
        QTest::newRow("sub") << "x|R^T^Y|y" << "xy";
        QTest::newRow("protection") << "|M^ZZ^XX|" << "";
        QTest::newRow("nested") << "|R^|A^S^D|T^Y|" << "";
    }
    void strip()
    {
        QFETCH(QString, value);
        QFETCH(QString, stripped);
        QCOMPARE(Separators::strip(value), stripped);
        QVERIFY(!Separators::containsSeparator(Separators::strip(value)));
    }
};

} // namespace tst_separators

QTEST_GUILESS_MAIN(tst_separators::TestSeparators)
#include "tst_separators.moc"
