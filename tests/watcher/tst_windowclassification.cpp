#include "watcher/WebAddressFinder.h"
#include "watcher/WindowClassification.h"

#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_windowclassification {

class TestWindowClassification : public QObject
{
    Q_OBJECT

private:
    static WindowInfoData record(const QString &processName, int type = WindowInfoData::APPLICATION,
                                 const QString &appName = QString(), const QString &title = QString())
    {
        WindowInfoData w;
        w.processName = processName;
        w.processType = type;
        w.appName = appName;
        w.title = title;
        return w;
    }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("zelmora.watcher.*.debug=false")); }

    void processType_data()
    {
        QTest::addColumn<QString>("processName");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("type");
        const int B = WindowInfoData::BROWSER, A = WindowInfoData::APPLICATION;
        QTest::newRow("chrome, any case") << "Google-Chrome" << "" << B;
        QTest::newRow("FIREFOX") << "FIREFOX" << "" << B;
        QTest::newRow("brave browser") << "Brave Browser" << "" << B;
        QTest::newRow("duckduckgo") << "duckduckgo" << "" << B;
        QTest::newRow("whole name only") << "firefox-bin" << "" << A;
        QTest::newRow("class fragment") << "x" << "Navigator.Firefox" << B;
        QTest::newRow("class beta") << "x" << "Google-chrome-beta" << B;
        QTest::newRow("class is case-sensitive") << "x" << "google-chrome" << A;
        QTest::newRow("brave class") << "brave" << "brave-browser.Brave-browser" << B;
        QTest::newRow("Debian's chromium") << "chromium" << "Chromium" << B;
        QTest::newRow("editor") << "gedit" << "Gedit" << A;
    }
    void processType()
    {
        QFETCH(QString, processName);
        QFETCH(QString, windowClass);
        QFETCH(int, type);
        // The application name and the title never decide.
        QCOMPARE(int(WindowClassification::getProcessType(processName, "Firefox", windowClass, "Google Chrome")), type);
    }

    void processTypeLogsItsDecision()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelmora.watcher.*.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "Function called: getProcessType");
        QTest::ignoreMessage(QtDebugMsg, R"(Parameters - processName: "x" , appName: "a" , windowClass: "Google-chrome" , title: "t")");
        QTest::ignoreMessage(QtDebugMsg, R"(macOS/Linux detected. processNameLower: "x")");
        QTest::ignoreMessage(QtDebugMsg, R"(Matched browser window class: "Google-chrome". Returning: BROWSER)");
        WindowClassification::getProcessType("x", "a", "Google-chrome", "t");
        QLoggingCategory::setFilterRules(QStringLiteral("zelmora.watcher.*.debug=false"));
    }

    // The names Linux builds of the browsers run under: the window's type and
    // its browser family say the same, whichever name the window carries.
    void linuxBrowserNames_data()
    {
        QTest::addColumn<QString>("processName");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("firefox");
        QTest::newRow("Debian's Firefox ESR") << "firefox-esr" << "firefox-esr" << true;
        QTest::newRow("ESR by its class") << "" << "firefox-esr" << true;
        QTest::newRow("Mozilla's instance name") << "" << "Navigator" << true;
        QTest::newRow("Firefox's lower-case class") << "" << "firefox" << true;
        QTest::newRow("Firefox Flatpak") << "" << "org.mozilla.firefox" << true;
        QTest::newRow("Debian's Chromium") << "chromium" << "Chromium" << false;
        QTest::newRow("Chromium by its class") << "" << "Chromium" << false;
        QTest::newRow("chromium-browser") << "chromium-browser" << "chromium-browser" << false;
        QTest::newRow("Chromium Flatpak") << "" << "org.chromium.Chromium" << false;
        QTest::newRow("chrome process") << "chrome" << "" << false;
    }
    void linuxBrowserNames()
    {
        QFETCH(QString, processName);
        QFETCH(QString, windowClass);
        QFETCH(bool, firefox);
        QCOMPARE(int(WindowClassification::getProcessType(processName, "", windowClass, "")), int(WindowInfoData::BROWSER));
        // The family reads the process name, or an application name that is the class.
        const QString appName = processName.isEmpty() ? windowClass : QString();
        QCOMPARE(WebAddressFinder::isFirefoxBrowser(processName, appName), firefox);
        QCOMPARE(WebAddressFinder::isChromiumBrowser(processName, appName), !firefox);
        QVERIFY(WebAddressFinder::isAddonBrowser(processName, appName));
    }

    void terminal_data()
    {
        QTest::addColumn<QString>("processName");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("withIde");
        const int A = WindowInfoData::APPLICATION, B = WindowInfoData::BROWSER;
        QTest::newRow("gnome-terminal") << "gnome-terminal" << "" << A << true << true;
        QTest::newRow("Terminal") << "Terminal" << "" << A << true << true;
        QTest::newRow("iTerm2") << "iTerm2" << "" << A << true << true;
        QTest::newRow("terminal server") << "gnome-terminal-server" << "" << A << false << false;
        QTest::newRow("capital Gnome") << "Gnome-terminal" << "" << A << false << false;
        QTest::newRow("browser never") << "gnome-terminal" << "" << B << false << false;
        QTest::newRow("pycharm.sh") << "pycharm.sh" << "" << A << false << true;
        QTest::newRow("ideaIU") << "ideaIU" << "" << A << false << true;
        QTest::newRow("ideaserver") << "ideaserver" << "" << A << false << true;
        QTest::newRow("PyCharm") << "PyCharm" << "" << A << false << true;
        QTest::newRow("Code") << "Code" << "" << A << false << true;
        QTest::newRow("VS Code by app name") << "electron" << "Visual Studio Code" << A << false << true;
        QTest::newRow("IDEA is case-sensitive") << "IDEA" << "" << A << false << false;
    }
    void terminal()
    {
        QFETCH(QString, processName);
        QFETCH(QString, appName);
        QFETCH(int, type);
        QFETCH(bool, plain);
        QFETCH(bool, withIde);
        const WindowInfoData w = record(processName, type, appName);
        QCOMPARE(WindowClassification::isTerminal(w, false), plain);
        QCOMPARE(WindowClassification::isTerminal(w, true), withIde);
    }

    void taskManagerFileManagerUninstaller()
    {
        QVERIFY(WindowClassification::isTaskManagerApp(record("gnome-system-monitor", 0, "", "System Monitor")));
        QVERIFY(!WindowClassification::isTaskManagerApp(record("gnome-system-monitor", 0, "", "System Monitor - Processes")));
        QVERIFY(WindowClassification::isLocation(record("Nautilus")));
        QVERIFY(WindowClassification::isLocation(record("NAUTILUS")));
        QVERIFY(!WindowClassification::isLocation(record("nautilus", WindowInfoData::BROWSER)));
        QVERIFY(!WindowClassification::isLocation(record("nemo")));
        QVERIFY(!WindowClassification::isUninstaller(record("uninstall")));
        WindowInfoData folder = record("nautilus", 0, "Files", "Home");
        folder.folderLocation = "/home/me";
        QTest::ignoreMessage(QtInfoMsg, R"(Found new folder location: "Files" "Home" "")");
        const QString location = WindowClassification::getFolderLocation(folder);
        QVERIFY(location.isEmpty() && !location.isNull());
        QVERIFY(WindowClassification::getFolderLocation(record("firefox", WindowInfoData::BROWSER)).isEmpty());
    }

    void statsBrowser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("browser");
        QTest::newRow("Min") << "Min" << true;
        QTest::newRow("firefox") << "firefox" << true;
        QTest::newRow("FlashPeak Slimjet") << "FlashPeak Slimjet" << true;
        QTest::newRow("Opera Internet Browser") << "Opera Internet Browser" << true;
        QTest::newRow("google chrome") << "google chrome" << false;
        QTest::newRow("Brave") << "Brave" << false;
        // The names the watcher records Debian's browsers under, by their
        // desktop entries or, without one, their window classes.
        QTest::newRow("Firefox ESR") << "Firefox ESR" << true;
        QTest::newRow("Chromium Web Browser") << "Chromium Web Browser" << true;
        QTest::newRow("Chromium") << "Chromium" << true;
        QTest::newRow("firefox-esr") << "firefox-esr" << true;
        QTest::newRow("case counts") << "firefox esr" << false;
        QTest::newRow("a site") << "youtube.com" << false;
    }
    void statsBrowser()
    {
        QFETCH(QString, name);
        QFETCH(bool, browser);
        QCOMPARE(WindowClassification::isStatsAppBrowser(name), browser);
    }
};

} // namespace tst_windowclassification

QTEST_GUILESS_MAIN(tst_windowclassification::TestWindowClassification)
#include "tst_windowclassification.moc"
