// The active-window walk of a Wayland session: a private D-Bus session bus
// with the real bus daemon, and stand-in accessibility applications and
// registry of our own.
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// No X11 answer, as on a Wayland desktop; or an X11 client in front.
class WaylandDesktop : public DesktopBackend
{
public:
    ActiveWindow x11;
    ActiveWindow activeWindow() override { return x11; }
    int activeWindowId() override { return x11.windowId; }
    std::optional<int> windowProcessId(int) override { return std::nullopt; }
    std::optional<QString> windowTitle(int) override { return std::nullopt; }
    std::optional<QString> windowClass(int) override { return std::nullopt; }
    QList<int> clientWindows() override { return {}; }
    QList<int> windowsOfProcess(int) override { return {}; }
    bool isMinimized(int) override { return false; }
    void activate(int) override {}
    void close(int) override {}
    void minimize(int) override {}
    void sendKeyChord(KeyChord) override {}
};

QString standInPath()
{
    return qEnvironmentVariable("ZELMORA_TEST_BIN_DIR") + QStringLiteral("/zelmora_a11y_standin");
}

class StandIn
{
public:
    bool start(const QStringList &args)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(standInPath(), args);
        if (!m_process.waitForStarted(5000))
            return false;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        m_line = QString::fromUtf8(m_process.readLine()).trimmed();
        return !m_line.isEmpty();
    }
    ~StandIn()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    QString line() const { return m_line; } // the unique bus name of an application
    QString entry() const { return m_line + QStringLiteral("|/org/a11y/atspi/accessible/root"); }
    int pid() const { return int(m_process.processId()); }

private:
    QProcess m_process;
    QString m_line;
};

const char *kUnavailable = "Wayland: AT-SPI2 active window detection unavailable on this session";

} // namespace

class TestWaylandActiveWindow : public QObject
{
    Q_OBJECT

    std::shared_ptr<WaylandDesktop> m_desktop;

    void query(int &pid, QString &title, int &window)
    {
        pid = 42;
        title = QStringLiteral("old");
        window = 77;
        UtilsLinux::getActiveWindowInfo(pid, title, window);
    }

    static QStringList logLines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void init()
    {
        m_desktop = std::make_shared<WaylandDesktop>();
        UtilsLinux::setBackend(m_desktop);
        UtilsLinux::detail::resetRunState();
        qputenv("WAYLAND_DISPLAY", "wayland-zelmora-test");
    }
    void cleanup() { UtilsLinux::setBackend(nullptr); }

    void noRegistryWarnsOncePerRun()
    {
        int pid, window;
        QString title;
        QTest::ignoreMessage(QtInfoMsg, "Wayland session detected. Using AT-SPI2 fallback for active window detection.");
        QTest::ignoreMessage(QtWarningMsg, kUnavailable);
        query(pid, title, window);
        QCOMPARE(pid, -1);
        QCOMPARE(title, QString());
        QCOMPARE(window, 0);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        query(pid, title, window);
        QCOMPARE(pid, -1);
        QCOMPARE(window, 0);
    }

    void brokenRegistry_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("GetChildren answers an error") << "--fail";
        QTest::newRow("GetChildren answers another type") << "--wrong-type";
    }
    void brokenRegistry()
    {
        QFETCH(QString, flag);
        StandIn app;
        QVERIFY(app.start({QStringLiteral("--app"), QStringLiteral("Editor"), QStringLiteral("--state"), QStringLiteral("2")}));
        StandIn registry;
        QVERIFY(registry.start({QStringLiteral("--registry"), flag, app.entry()}));
        if (flag == QLatin1String("--wrong-type"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Wayland: unexpected accessibility children ")));
        QTest::ignoreMessage(QtWarningMsg, kUnavailable);
        int pid, window;
        QString title;
        query(pid, title, window);
        QCOMPARE(pid, -1);
        QCOMPARE(title, QString());
        QCOMPARE(window, 0);
    }

    void findsTheFirstActiveApplication()
    {
        TestDataDir dir;
        const QString laterLog = dir.filePath(QStringLiteral("later.log"));
        StandIn idle, broken, active, later;
        QVERIFY(idle.start({QStringLiteral("--app"), QStringLiteral("Idle"), QStringLiteral("--state"), QStringLiteral("1")}));
        QVERIFY(broken.start({QStringLiteral("--app"), QStringLiteral("Broken"), QStringLiteral("--state"),
                              QStringLiteral("2"), QStringLiteral("--fail-state")}));
        QVERIFY(active.start({QStringLiteral("--app"), QStringLiteral("Editor — Übung ✓"), QStringLiteral("--state"),
                              QStringLiteral("6")}));
        QVERIFY(later.start({QStringLiteral("--app"), QStringLiteral("Later"), QStringLiteral("--state"), QStringLiteral("2"),
                             QStringLiteral("--log"), laterLog}));
        StandIn registry;
        QVERIFY(registry.start({QStringLiteral("--registry"), QStringLiteral("|/org/a11y/atspi/accessible/root"),
                                idle.entry(), broken.entry(), active.entry(), later.entry()}));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        int pid, window;
        QString title;
        query(pid, title, window);
        QCOMPARE(pid, active.pid());
        QCOMPARE(title, QStringLiteral("Editor — Übung ✓"));
        QCOMPARE(window, 0);
        QVERIFY(logLines(laterLog).isEmpty());
    }

    void activeApplicationWithoutName()
    {
        StandIn active;
        QVERIFY(active.start({QStringLiteral("--app"), QStringLiteral("x"), QStringLiteral("--state"), QStringLiteral("2"),
                              QStringLiteral("--no-name")}));
        StandIn registry;
        QVERIFY(registry.start({QStringLiteral("--registry"), active.entry()}));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        int pid, window;
        QString title;
        query(pid, title, window);
        QCOMPARE(pid, active.pid());
        QCOMPARE(title, QString());
        QCOMPARE(window, 0);
    }

    void noActiveApplication()
    {
        StandIn idle;
        QVERIFY(idle.start({QStringLiteral("--app"), QStringLiteral("Idle"), QStringLiteral("--state"), QStringLiteral("0")}));
        StandIn registry;
        QVERIFY(registry.start({QStringLiteral("--registry"), idle.entry()}));
        QTest::ignoreMessage(QtWarningMsg, kUnavailable);
        int pid, window;
        QString title;
        query(pid, title, window);
        QCOMPARE(pid, -1);
        QCOMPARE(title, QString());
    }

    void x11ClientInFrontNeverAsksTheBus()
    {
        TestDataDir dir;
        const QString log = dir.filePath(QStringLiteral("calls.log"));
        StandIn active;
        QVERIFY(active.start({QStringLiteral("--app"), QStringLiteral("Wayland app"), QStringLiteral("--state"),
                              QStringLiteral("2"), QStringLiteral("--log"), log}));
        StandIn registry;
        QVERIFY(registry.start({QStringLiteral("--registry"), active.entry()}));
        m_desktop->x11 = {4194305, 1234, QStringLiteral(" XWayland client ")};
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        int pid, window;
        QString title;
        UtilsLinux::detail::resetRunState();
        query(pid, title, window);
        QCOMPARE(pid, 1234);
        QCOMPARE(title, QStringLiteral("XWayland client"));
        QCOMPARE(window, 4194305);
        QVERIFY(logLines(log).isEmpty());
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    // A private session bus for this run; the program finds it as its own.
    QCoreApplication app(argc, argv);
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!daemon.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start dbus-daemon\n");
        return 1;
    }
    while (!daemon.canReadLine() && daemon.waitForReadyRead(5000)) {
    }
    const QByteArray address = daemon.readLine().trimmed();
    if (address.isEmpty()) {
        std::fprintf(stderr, "dbus-daemon gave no address\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    TestWaylandActiveWindow test;
    const int result = QTest::qExec(&test, argc, argv);
    daemon.terminate();
    if (!daemon.waitForFinished(3000)) {
        daemon.kill();
        daemon.waitForFinished(3000);
    }
    return result;
}

#include "tst_waylandactivewindow.moc"
