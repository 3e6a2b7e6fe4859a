#include "app/ShadowImageProvider.h"

#include <QColor>
#include <QImage>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_shadowimage {

class TestShadowImage : public QObject
{
    Q_OBJECT

private slots:
    // The drawn shadow: the shape's size plus the blur's reach on each side,
    // the colour at full cover inside, nothing at the margin's edge, and the
    // same fall-off on all four sides.
    void shadowOfAShape_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("blur");
        QTest::newRow("sharp copy") << QStringLiteral("ff000000/0/0/40x30") << QSize(40, 30) << 0;
        QTest::newRow("blurred, square corners") << QStringLiteral("ff000000/12/0/60x50") << QSize(84, 74) << 12;
        QTest::newRow("blurred, round corners") << QStringLiteral("ff000000/23/10/96x96") << QSize(142, 142) << 23;
    }
    void shadowOfAShape()
    {
        QFETCH(QString, id);
        QFETCH(QSize, size);
        QFETCH(int, blur);
        ShadowImageProvider provider;
        QSize reported;
        const QImage image = provider.requestImage(id, &reported, QSize());
        QCOMPARE(image.size(), size);
        QCOMPARE(reported, size);
        const int cx = size.width() / 2;
        const int cy = size.height() / 2;
        QCOMPARE(qAlpha(image.pixel(cx, cy)), 255);
        QCOMPARE(qAlpha(image.pixel(0, cy)), blur > 0 ? 0 : 255);
        QCOMPARE(qAlpha(image.pixel(cx, 0)), blur > 0 ? 0 : 255);
        for (int d = 0; d < blur; ++d) {
            const int left = qAlpha(image.pixel(d, cy));
            QCOMPARE(qAlpha(image.pixel(size.width() - 1 - d, cy)), left);
            QCOMPARE(qAlpha(image.pixel(cx, d)), left);
            QVERIFY2(left <= qAlpha(image.pixel(d + 1, cy)), qPrintable(QString::number(d)));
        }
    }

    // A straight edge half covered, the pixels either side of it adding up
    // to one, and the colour's alpha over all of it.
    void coverFollowsTheColour()
    {
        const QImage solid = ShadowImageProvider::shadow(QSize(80, 80), 0, 10, QColor(0, 0, 255));
        QVERIFY(qAbs(qAlpha(solid.pixel(9, 50)) + qAlpha(solid.pixel(10, 50)) - 255) <= 1);
        QVERIFY(qAlpha(solid.pixel(9, 50)) > 60);
        const QImage faint = ShadowImageProvider::shadow(QSize(80, 80), 0, 10, QColor(0, 0, 255, 0x1A));
        QCOMPARE(faint.pixel(50, 50), qRgba(0, 0, 0x1A, 0x1A));
    }

    // The middle rows and columns of a shape larger than the blur's reach
    // are the same all along, which lets a panel stretch a small one.
    void middleIsTheSameAlong()
    {
        const int blur = 8;
        const int corner = 6;
        const QImage image = ShadowImageProvider::shadow(QSize(120, 120), corner, blur, Qt::black);
        const int from = corner + 2 * blur;
        const int to = image.width() - 1 - from;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = from; x <= to; ++x)
                QCOMPARE(image.pixel(x, y), image.pixel(from, y));
        }
    }

    // Ids a binding can build on the way, or that name no drawable shape,
    // give no image (the item then shows nothing) and draw nothing huge.
    void refusedIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("no size") << QStringLiteral("ff000000/4/0");
        QTest::newRow("negative height") << QStringLiteral("1a1e1e1e/25/0/0x-25");
        QTest::newRow("zero width") << QStringLiteral("1a1e1e1e/25/0/0x40");
        QTest::newRow("not a colour") << QStringLiteral("zz000000/4/0/40x40");
        QTest::newRow("negative blur") << QStringLiteral("ff000000/-3/0/40x40");
        QTest::newRow("huge blur") << QStringLiteral("ff000000/100000/0/40x40");
        QTest::newRow("huge shape") << QStringLiteral("ff000000/4/0/100000x100000");
        QTest::newRow("words") << QStringLiteral("ff000000/a/b/cxd");
    }
    void refusedIds()
    {
        QFETCH(QString, id);
        ShadowImageProvider provider;
        QSize reported(7, 7);
        QVERIFY(provider.requestImage(id, &reported, QSize()).isNull());
        QVERIFY(reported.isEmpty());
    }
};

} // namespace tst_shadowimage

QTEST_GUILESS_MAIN(tst_shadowimage::TestShadowImage)
#include "tst_shadowimage.moc"
