// The main window's state: loading and saving it, the position checks on
// given screens, and the badged icons.
#include "platform/geometry/WindowGeometry.h"
#include "support/TestDataDir.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_windowgeometry {

using Area = WindowGeometry::ScreenArea;
} // namespace tst_windowgeometry
Q_DECLARE_METATYPE(QList<WindowGeometry::ScreenArea>)
namespace tst_windowgeometry {

namespace {
// Two screens side by side, the right one shorter: 1920x1080 and 1280x720.
const QList<Area> kSideBySide{{QStringLiteral("A"), QRect(0, 0, 1920, 1080)},
                              {QStringLiteral("B"), QRect(1920, 0, 1280, 720)}};
} // namespace

class TestWindowGeometry : public QObject
{
    Q_OBJECT

    QMap<int, QVariant> m_stored;
    QList<int> m_saveOrder;

    WindowGeometry::SettingsAccess access()
    {
        return {[this](int type, const QVariant &def) { return m_stored.value(type, def); },
                [this](int type, const QVariant &value) {
                    m_saveOrder << type;
                    m_stored[type] = value;
                    return true;
                }};
    }

private slots:
    void init()
    {
        m_stored.clear();
        m_saveOrder.clear();
    }

    void validate_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<Area>>("screens");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fully on screen") << QRect(100, 100, 800, 600) << kSideBySide << 0 << QPoint(100, 100);
        QTest::newRow("edges touching") << QRect(0, 0, 3200, 1080) << kSideBySide << 0 << QPoint(0, 0);
        QTest::newRow("corner below the shorter screen") << QRect(2000, 800, 400, 200) << kSideBySide << 0
                                                         << QPoint(2000, 800);
        QTest::newRow("off screen: centred on primary, not the larger") << QRect(5000, 0, 400, 200)
                                                                        << kSideBySide << 1 << QPoint(2360, 260);
        QTest::newRow("no primary: the first screen") << QRect(-500, 0, 400, 200) << kSideBySide << -1
                                                      << QPoint(760, 440);
        QTest::newRow("no screens") << QRect(10, 10, 400, 200) << QList<Area>() << -1 << QPoint(312, 284);
    }
    void validate()
    {
        QFETCH(QRect, window);
        QFETCH(QList<Area>, screens);
        QFETCH(int, primary);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowGeometry::validatePosition(window, screens, primary), expected);
    }

    void nudge_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<Area>>("screens");
        QTest::addColumn<QPoint>("expected");
        const QList<Area> one{{QStringLiteral("A"), QRect(0, 0, 1920, 1080)}};
        QTest::newRow("on screen") << QRect(10, 10, 400, 300) << one << QPoint(10, 10);
        QTest::newRow("3000 wide goes to the left edge") << QRect(300, 100, 3000, 500) << one << QPoint(0, 100);
        QTest::newRow("200 off the right edge") << QRect(1720, 50, 400, 300) << one << QPoint(1520, 50);
        QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << one << QPoint(0, 0);
        QTest::newRow("below the shorter screen stays") << QRect(2000, 800, 400, 200) << kSideBySide
                                                        << QPoint(2000, 800);
        QTest::newRow("taller than the desktop: top edge") << QRect(10, 300, 400, 2000) << one << QPoint(10, 0);
        QTest::newRow("no screens") << QRect(10, 10, 400, 200) << QList<Area>() << QPoint(312, 284);
    }
    void nudge()
    {
        QFETCH(QRect, window);
        QFETCH(QList<Area>, screens);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowGeometry::nudgePosition(window, screens), expected);
    }

    // A window that belongs to another: centred over it, then moved as
    // little as needed into the available area.
    void centredOver_data()
    {
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("centred") << QRect(40, 30, 1000, 700) << QSize(700, 520) << screen << QPoint(190, 120);
        QTest::newRow("odd sizes round to the same centre") << QRect(0, 0, 101, 101) << QSize(51, 51) << screen
                                                           << QPoint(25, 25);
        QTest::newRow("parent low: kept above the bottom") << QRect(200, 500, 1000, 600) << QSize(700, 600) << screen
                                                           << QPoint(350, 200);
        QTest::newRow("parent off the left: kept inside") << QRect(-900, 100, 1000, 600) << QSize(700, 300) << screen
                                                          << QPoint(0, 250);
        QTest::newRow("larger than the area: its top left inside") << QRect(0, 0, 1280, 800) << QSize(2000, 1000)
                                                                   << screen << QPoint(0, 0);
        QTest::newRow("the area of a second screen, with a panel")
            << QRect(1400, 0, 600, 400) << QSize(500, 500) << QRect(1280, 30, 1024, 738) << QPoint(1450, 30);
        QTest::newRow("no area: centred only") << QRect(0, 0, 100, 100) << QSize(300, 300) << QRect() << QPoint(-100, -100);
    }
    void centredOver()
    {
        QFETCH(QRect, parent);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowGeometry::centredOver(parent, size, available), expected);
    }

    void fallbackHeight_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("expected");
        QTest::newRow("1080") << 1080 << 800;
        QTest::newRow("1079") << 1079 << 700;
        QTest::newRow("900") << 900 << 700;
        QTest::newRow("899") << 899 << 600;
        QTest::newRow("no primary screen") << -1 << 600;
    }
    void fallbackHeight()
    {
        QFETCH(int, available);
        QFETCH(int, expected);
        const QRect area(0, 0, 1920, available);
        QCOMPARE(WindowGeometry::fallbackHeight(available < 0 ? nullptr : &area), expected);
    }

    void loadWindowState_data()
    {
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("point");
        QTest::addColumn<QVariant>("maximized");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<QPoint>("expectedPoint");
        QTest::addColumn<bool>("expectedMaximized");
        // The offscreen platform's screen is 800x600: fallback height 600.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint centre((screen.left() + screen.right()) / 2 - 500, (screen.top() + screen.bottom()) / 2 - 300);
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << QSize(1000, 600) << centre << false;
        QTest::newRow("0 x 0 is a size") << QVariant(QSize(0, 0)) << QVariant(QPoint(5, 6)) << QVariant(true)
                                         << QSize(0, 0) << QPoint(5, 6) << true;
        QTest::newRow("-1 x 500 falls back") << QVariant(QSize(-1, 500)) << QVariant(QPoint(-3000, 9000))
                                             << QVariant(false) << QSize(1000, 600) << QPoint(-3000, 9000) << false;
        QTest::newRow("not a size, not a point") << QVariant(QStringLiteral("big")) << QVariant(QStringLiteral("left"))
                                                 << QVariant(QStringLiteral("true")) << QSize(1000, 600) << QPoint(0, 0)
                                                 << true;
    }
    void loadWindowState()
    {
        QFETCH(QVariant, size);
        QFETCH(QVariant, point);
        QFETCH(QVariant, maximized);
        QFETCH(QSize, expectedSize);
        QFETCH(QPoint, expectedPoint);
        QFETCH(bool, expectedMaximized);
        if (!size.isNull())
            m_stored[13] = size;
        if (!point.isNull())
            m_stored[14] = point;
        if (!maximized.isNull())
            m_stored[15] = maximized;
        m_stored[17] = true;
        CommonSettings common;
        QCOMPARE(common.mainWindowSize(), QSize(-1, -1));
        QCOMPARE(common.mainWindowPoint(), QPoint(0, 0));
        QSignalSpy loaded(&common, &CommonSettings::loadedChanged);
        WindowGeometry geometry(&common);
        geometry.setSettingsAccess(access());
        geometry.loadWindowState();
        QCOMPARE(common.mainWindowSize(), expectedSize);
        QCOMPARE(common.mainWindowPoint(), expectedPoint);
        QCOMPARE(common.mainWindowMaximized(), expectedMaximized);
        QVERIFY(common.shouldShowWatcherInfo());
        QVERIFY(common.loaded());
        QCOMPARE(loaded.size(), 1);
    }

    void saveWindowStateWritesThreeTypes()
    {
        CommonSettings common;
        common.setMainWindowSize(QSize(900, 700));
        common.setMainWindowPoint(QPoint(40, 50));
        common.setMainWindowMaximized(true);
        common.setShouldShowWatcherInfo(true);
        WindowGeometry geometry(&common);
        geometry.setSettingsAccess(access());
        geometry.saveWindowState();
        QCOMPARE(m_saveOrder, (QList<int>{13, 14, 15}));
        QCOMPARE(m_stored.value(13).toSize(), QSize(900, 700));
        QCOMPARE(m_stored.value(14).toPoint(), QPoint(40, 50));
        QCOMPARE(m_stored.value(15).toBool(), true);
        // Without a store nothing is written and nothing fails.
        WindowGeometry bare(&common);
        bare.saveWindowState();
    }

    void settersEmitOnlyOnChange()
    {
        CommonSettings common;
        QSignalSpy spy(&common, &CommonSettings::mainWindowPointChanged);
        common.setMainWindowPoint(QPoint(0, 0));
        common.setMainWindowPoint(QPoint(1, 2));
        common.setMainWindowPoint(QPoint(1, 2));
        QCOMPARE(spy.size(), 1);
    }

    void startMinimized()
    {
        CommonSettings common;
        WindowGeometry geometry(&common);
        QVERIFY(!geometry.shouldStartMinimized());
        geometry.setStartMinimizedSetting([] { return true; });
        QVERIFY(geometry.shouldStartMinimized());
    }

    void showWithoutMainWindow()
    {
        CommonSettings common;
        WindowGeometry geometry(&common);
        QTest::ignoreMessage(QtWarningMsg, "[show and position window] ERROR: m_mainWindow is null! Cannot position window.");
        geometry.showAndPositionWindow();
        geometry.onScreenConfigurationChanged();
        geometry.setWindowIcon(nullptr, QStringLiteral("x.png"));
    }

    void iconSources()
    {
        QCOMPARE(WindowGeometry::iconPath(QStringLiteral("qrc:/icons/app.png")), QStringLiteral(":/icons/app.png"));
        QCOMPARE(WindowGeometry::iconPath(QStringLiteral("QRC:/icons/app.png")), QStringLiteral("QRC:/icons/app.png"));
        QCOMPARE(WindowGeometry::iconPath(QStringLiteral("/usr/share/app.png")), QStringLiteral("/usr/share/app.png"));
    }

    void badgeCoversTheBottomRightQuarter()
    {
        TestDataDir dir;
        QImage blue(256, 256, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        const QString basePath = dir.filePath(QStringLiteral("base.png"));
        QVERIFY(blue.save(basePath));
        const QString svgPath = dir.filePath(QStringLiteral("badge.svg"));
        QFile svg(svgPath);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                  "<rect width='10' height='10' fill='#ff0000'/></svg>");
        svg.close();

        const QIcon icon = WindowGeometry::badgedIcon(QIcon(basePath), svgPath);
        QCOMPARE(icon.availableSizes().size(), 7);
        for (const int s : {16, 24, 256}) {
            const QImage image = icon.pixmap(QSize(s, s)).toImage();
            QCOMPARE(image.size(), QSize(s, s));
            const int half = s / 2;
            QCOMPARE(QColor(image.pixel(s - half + 1, s - half + 1)), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(s - 1, s - 1)), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(s - half - 2, s - 1)), QColor(Qt::blue));
            QCOMPARE(QColor(image.pixel(s - 1, s - half - 2)), QColor(Qt::blue));
        }

        // An overlay that does not load leaves the icon unbadged; a missing
        // base gives transparent pixmaps.
        const QImage plain = WindowGeometry::badgedIcon(QIcon(basePath), dir.filePath(QStringLiteral("none.svg")))
                                 .pixmap(QSize(16, 16))
                                 .toImage();
        QCOMPARE(QColor(plain.pixel(15, 15)), QColor(Qt::blue));
        const QImage empty = WindowGeometry::badgedIcon(QIcon(), svgPath).pixmap(QSize(16, 16)).toImage();
        QCOMPARE(qAlpha(empty.pixel(2, 2)), 0);
        QCOMPARE(QColor(empty.pixel(12, 12)), QColor(Qt::red));
    }
};

} // namespace tst_windowgeometry

QTEST_MAIN(tst_windowgeometry::TestWindowGeometry)
#include "tst_windowgeometry.moc"
