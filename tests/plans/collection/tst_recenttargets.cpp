#include "plans/collection/CollectionTestEnv.h"
#include "plans/collection/RecentTargetsKit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace RecentTargetsKit;

class TestRecentTargets : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CollectionTestEnv> m_env;
    std::unique_ptr<QTemporaryDir> m_home;
    RecentTargets *m_targets = nullptr;

    QString home(const QString &relative) const { return m_home->path() + QLatin1Char('/') + relative; }
    QString bin(const QString &name) const { return home(QStringLiteral("bin/") + name); }

    // Two entry folders and two icon folders of a fake desktop, and a
    // program folder: beta, Alpha, alpha2, editor, fallback and viewer have
    // icons, noicon has none and Zelmora.app is the program itself.
    void buildDesktop()
    {
        const QString local = home(QStringLiteral(".local/share/applications"));
        const QString system = home(QStringLiteral("sys/applications"));
        const QString localIcons = home(QStringLiteral(".local/share/icons"));
        const QString theme = home(QStringLiteral("sys/hicolor"));

        QVERIFY(writeEntry(local, "beta.desktop", "beta", "beta-icon"));
        QVERIFY(writeIcon(theme + "/48x48/apps/beta-icon.png", 48));
        QVERIFY(writeIcon(theme + "/256x256/apps/beta-icon.png", 256));
        // Matched by its own file name (any case); the icon is an absolute path.
        QVERIFY(writeEntry(local, "alpha.desktop", "env LANG=C run-alpha", home("abs/alpha.png")));
        QVERIFY(writeIcon(home("abs/alpha.png"), 20));
        // The last Exec line wins, whatever its section.
        QVERIFY(writeEntry(local, "multi.desktop", "wrong", "editor-icon",
                           "[Desktop Action New]\nExec=/usr/lib/editor --new-window %U\n"));
        QVERIFY(writeIcon(localIcons + "/64x64/apps/editor-icon.png", 64));
        // An absolute icon that does not load is looked up in the theme by that name.
        QVERIFY(writeEntry(local, "fb.desktop", "fallback", home("missing/fb")));
        QVERIFY(writeIcon(localIcons + "/48x48/apps/" + home("missing/fb") + ".png", 16));
        QVERIFY(writeEntry(local, "own.desktop", "Zelmora.app", "beta-icon"));
        // Without an icon an entry never matches; the next one does.
        QVERIFY(writeEntry(local, "viewer.desktop", "viewer", QString()));
        QVERIFY(writeText(local + "/notes.txt", "Exec=noicon\nIcon=beta-icon\n"));
        QVERIFY(writeEntry(system, "tools.desktop", "/opt/tools/bin/alpha2 --flag %U", "alpha2"));
        QVERIFY(writeIcon(localIcons + "/alpha2.png", 30));
        QVERIFY(writeEntry(system, "other.desktop", "viewer", "viewer-icon"));
        QVERIFY(writeIcon(theme + "/32x32/apps/viewer-icon.png", 40));

        for (const char *name : {"beta", "Alpha", "alpha2", "editor", "fallback", "viewer", "noicon", "Zelmora.app"})
            QVERIFY(writeText(bin(QString::fromLatin1(name)), "#!/bin/sh\n"));

        RecentTargets::Sources sources;
        sources.installedFolder = home("bin");
        sources.home = m_home->path();
        sources.entryFolders = {local, system};
        sources.iconFolders = {localIcons, theme};
        sources.ignoredProcessNames = {QStringLiteral("ignored-proc")};
        sources.processes = [] {
            return QMap<int, QString>{{5, "beta-low"}, {10, "beta-high"}, {7, "ignored-proc"}, {8, "nopath"}, {9, "plain"}};
        };
        sources.processPath = [this](int pid) {
            switch (pid) {
            case 5:
            case 10:
                return bin("beta");
            case 7:
                return bin("viewer");
            case 9:
                return bin("noicon");
            case 100:
                return bin("editor");
            case 200:
                return QStringLiteral("/opt/Zelmora/bin/Zelmora");
            default:
                return QString();
            }
        };
        sources.windowIds = [] { return QList<int>{1, 2, 3, 4, 5}; };
        sources.windowTitle = [](int id) {
            return QStringList{"", "Doc B", "Doc A", "", "Own window", "Orphan"}.value(id);
        };
        sources.windowProcessId = [](int id) { return QList<int>{0, 100, 100, 100, 200, 300}.value(id); };
        sources.windowClass = [](int) { return QStringLiteral("EditorClass"); };
        sources.processName = [](int pid) { return pid == 100 ? QStringLiteral("editor") : QStringLiteral("other"); };
        sources.appName = [](int) { return QStringLiteral("Text Editor"); };
        sources.recentWebsites = [] { return QStringList{"b.example", "a.example", "c.example"}; };
        m_targets->setSources(sources);
    }

private slots:
    void initTestCase() { m_env = std::make_unique<CollectionTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        // Not named after the application: the program's own windows are told by that name in their path.
        m_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/fakehome-XXXXXX"));
        m_targets = new RecentTargets(&m_env->owner);
        buildDesktop();
    }

    void cleanup() { delete m_targets; }

    // Sorted by lower-case name; a program without an icon is left out, the
    // program itself too; every desktop entry is read once per scan.
    void installedApplications()
    {
        m_targets->updateHistoryTargets(true, RecentTargets::INSTALLED);
        const QList<HistoryTarget *> &rows = m_targets->recentTargetsStartMenu();
        QCOMPARE(names(rows), (QStringList{"Alpha", "alpha2", "beta", "editor", "fallback", "viewer"}));
        QCOMPARE(m_targets->lastScanEntriesRead(), 8);

        const QList<int> sizes{20, 30, 256, 64, 16, 40};
        for (int i = 0; i < rows.size(); ++i) {
            const HistoryTarget *row = rows.at(i);
            QCOMPARE(rowImage(row->icon()).width(), sizes.at(i));
            QCOMPARE(row->path(), bin(row->name()));
            QCOMPARE(row->process(), row->name());
            QVERIFY(row->className().isEmpty() && row->title().isEmpty());
            QCOMPARE(row->parent(), &m_env->owner);
        }
    }

    // Found icons keep their pixmap id for the run; a miss is searched again.
    void iconsAreKeptAndMissesSearchedAgain()
    {
        m_targets->updateHistoryTargets(true, RecentTargets::INSTALLED);
        const QString betaIcon = rowNamed(m_targets->recentTargetsStartMenu(), "beta")->icon();
        QVERIFY(!rowNamed(m_targets->recentTargetsStartMenu(), "noicon"));

        QVERIFY(writeEntry(home(".local/share/applications"), "noicon.desktop", "noicon", "beta-icon"));
        m_targets->updateHistoryTargets(true, RecentTargets::INSTALLED);
        const QList<HistoryTarget *> &rows = m_targets->recentTargetsStartMenu();
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rowNamed(rows, "beta")->icon(), betaIcon);
        QVERIFY(!rowNamed(rows, "noicon")->icon().isEmpty());
        QVERIFY(rowNamed(rows, "noicon")->icon() != betaIcon);
        // Only the one miss needed the entries this time.
        QCOMPARE(m_targets->lastScanEntriesRead(), 9);
    }

    // One row per executable file name, for the lowest process id; a process
    // without an icon still has its row.
    void runningProcesses()
    {
        m_targets->updateHistoryTargets(true, RecentTargets::CURRENT);
        const QList<HistoryTarget *> &rows = m_targets->recentTargetsCurrent();
        QCOMPARE(names(rows), (QStringList{"beta", "noicon"}));
        QCOMPARE(rows.at(0)->process(), QStringLiteral("beta-low"));
        QCOMPARE(rows.at(0)->path(), bin("beta"));
        QVERIFY(!rowImage(rows.at(0)->icon()).isNull());
        QCOMPARE(rows.at(1)->icon(), QString());
        QCOMPARE(rows.at(1)->process(), QStringLiteral("plain"));
    }

    // Every window of an application is a row; untitled windows, windows
    // without a path and the program's own windows are left out.
    void openWindows()
    {
        m_targets->updateHistoryTargets(true, RecentTargets::WINDOWS);
        const QList<HistoryTarget *> &rows = m_targets->recentTargetsActive();
        QCOMPARE(rows.size(), 2);
        QStringList titles;
        for (const HistoryTarget *row : rows) {
            QCOMPARE(row->name(), QStringLiteral("Text Editor"));
            QCOMPARE(row->process(), QStringLiteral("editor"));
            QCOMPARE(row->className(), QStringLiteral("EditorClass"));
            QCOMPARE(row->path(), QString());
            QCOMPARE(rowImage(row->icon()).width(), 64);
            titles << row->title();
        }
        titles.sort();
        QCOMPARE(titles, (QStringList{"Doc A", "Doc B"}));
    }

    // Websites keep the store's order and replace the open-window rows.
    void websitesShareTheActiveList()
    {
        m_targets->updateHistoryTargets(true, RecentTargets::WINDOWS);
        m_targets->updateHistoryTargets(false, RecentTargets::WEBSITES);
        const QList<HistoryTarget *> &rows = m_targets->recentTargetsActive();
        QCOMPARE(names(rows), (QStringList{"b.example", "a.example", "c.example"}));
        for (const HistoryTarget *row : rows)
            QVERIFY(row->icon().isEmpty() && row->path().isEmpty() && row->process().isEmpty());
    }

    // Each rebuild announces its own list once, and only that one.
    void eachRebuildAnnouncesItsList_data()
    {
        QTest::addColumn<bool>("isApp");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("announced"); // start menu, current, active
        QTest::newRow("installed") << true << int(RecentTargets::INSTALLED) << QList<int>{1, 0, 0};
        QTest::newRow("running") << true << int(RecentTargets::CURRENT) << QList<int>{0, 1, 0};
        QTest::newRow("windows") << true << int(RecentTargets::WINDOWS) << QList<int>{0, 0, 1};
        QTest::newRow("websites") << false << int(RecentTargets::WEBSITES) << QList<int>{0, 0, 1};
        QTest::newRow("mismatched") << false << int(RecentTargets::CURRENT) << QList<int>{0, 0, 0};
    }
    void eachRebuildAnnouncesItsList()
    {
        QFETCH(bool, isApp);
        QFETCH(int, type);
        QFETCH(QList<int>, announced);
        QSignalSpy startMenu(m_targets, &RecentTargets::recentTargetsStartMenuChanged);
        QSignalSpy current(m_targets, &RecentTargets::recentTargetsCurrentChanged);
        QSignalSpy active(m_targets, &RecentTargets::recentTargetsActiveChanged);
        m_targets->updateHistoryTargets(isApp, type);
        QCOMPARE((QList<int>{int(startMenu.count()), int(current.count()), int(active.count())}), announced);
    }

    void mismatchedCallsChangeNothing_data()
    {
        QTest::addColumn<bool>("isApp");
        QTest::addColumn<int>("type");
        QTest::newRow("websites as applications") << true << int(RecentTargets::WEBSITES);
        QTest::newRow("processes as websites") << false << int(RecentTargets::CURRENT);
        QTest::newRow("windows as websites") << false << int(RecentTargets::WINDOWS);
        QTest::newRow("unknown type") << true << 9;
    }
    void mismatchedCallsChangeNothing()
    {
        QFETCH(bool, isApp);
        QFETCH(int, type);
        m_targets->updateHistoryTargets(true, RecentTargets::CURRENT);
        m_targets->updateHistoryTargets(true, RecentTargets::WINDOWS);
        const QList<HistoryTarget *> current = m_targets->recentTargetsCurrent();
        const QList<HistoryTarget *> active = m_targets->recentTargetsActive();
        m_targets->updateHistoryTargets(isApp, type);
        QCOMPARE(m_targets->recentTargetsCurrent(), current);
        QCOMPARE(m_targets->recentTargetsActive(), active);
        QVERIFY(m_targets->recentTargetsStartMenu().isEmpty());
    }

    // A caller that sets only some queries keeps the desktop's for the rest.
    void partlySetSourcesKeepTheDesktopQueries()
    {
        RecentTargets::Sources sources;
        sources.windowIds = [] { return QList<int>{0}; };
        sources.recentWebsites = [] { return QStringList{"only.example"}; };
        m_targets->setSources(sources);
        m_targets->updateHistoryTargets(true, RecentTargets::WINDOWS);
        QVERIFY(m_targets->recentTargetsActive().isEmpty());
        m_targets->updateHistoryTargets(false, RecentTargets::WEBSITES);
        QCOMPARE(names(m_targets->recentTargetsActive()), QStringList{"only.example"});
    }

    void desktopFolders()
    {
        QCOMPARE(DesktopIconFinder::defaultEntryFolders("/h"),
                 (QStringList{"/h/.local/share/applications", "/usr/share/applications", "/usr/local/share/applications",
                              "/var/lib/snapd/desktop/applications", "/h/snap/firefox/current/usr/share/applications"}));
        QCOMPARE(DesktopIconFinder::defaultIconFolders("/h"),
                 (QStringList{"/h/.local/share/icons", "/usr/share/icons/hicolor", "/usr/share/icons/Adwaita",
                              "/usr/share/pixmaps"}));
    }

    // The free function looks in the user's own folders first.
    void extractIconsFromTheHomeFolder()
    {
        const QString homeFolder = QDir::homePath();
        QVERIFY(writeEntry(homeFolder + "/.local/share/applications", "probe.desktop", "/opt/zelmora-probe-tool",
                           "zelmora-probe-icon"));
        QVERIFY(writeIcon(homeFolder + "/.local/share/icons/128x128/apps/zelmora-probe-icon.png", 128));
        const QList<QImage> icons = extractIcons(QStringLiteral("/somewhere/zelmora-probe-tool"));
        QCOMPARE(icons.size(), 1);
        QCOMPARE(icons.first().width(), 128);
        QVERIFY(extractIcons(QStringLiteral("/somewhere/zelmora-no-such-tool")).isEmpty());
    }

    void pixmapTableIds()
    {
        QImage image(3, 3, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const int first = PixmapTable::insert(image);
        const int second = PixmapTable::insert(image);
        QVERIFY(first > 0);
        QVERIFY(second > first);
        QCOMPARE(PixmapTable::image(QString::number(second)).width(), 3);
        QVERIFY(PixmapTable::image(second + 1000).isNull());
        QVERIFY(PixmapTable::image(QStringLiteral("not a number")).isNull());
    }
};

QTEST_MAIN(TestRecentTargets)
#include "tst_recenttargets.moc"
