// What a screen reader hears of the real program: the root window and main
// controller on a private X server, a session bus of the test's own with the
// accessibility bus launcher and registry on it, and the program's objects
// read back over that bus as an assistive technology reads them (names and
// roles of the main window, the plan wizard and the protection challenge).
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/ProgramInProcess.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerUI.h"
#include "wizard/ControllerPlanWizard.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

XvfbSession *g_display = nullptr;

SettingsManager *store() { return SettingsManager::instance(); }

// A session bus that starts nothing on its own, and the accessibility bus
// launcher on it, which brings up the accessibility bus and its registry.
class AccessibilityBus
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString config = m_dir.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        // The launcher would write the bus address on the X root window.
        env.remove(QStringLiteral("DISPLAY"));
        // Its socket goes in the runtime folder under a fixed name: a shared
        // one (or none, which means /tmp/runtime-<user>) would let another
        // run's launcher take it.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_launcher.setProcessEnvironment(env);
        m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
        return m_launcher.waitForStarted(5000);
    }

    QString address() const { return m_address; }

    // The session bus goes first: the launcher sees it go and takes the
    // accessibility bus, and with it the registry, down with it.
    ~AccessibilityBus()
    {
        for (QProcess *p : {&m_bus, &m_launcher}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(1000);
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_launcher;
    QString m_address;
};

AccessibilityBus *g_bus = nullptr;

struct Node
{
    QString service;
    QString path;
    QString role;
    QString name;
    QString window; // the name of the window it lies in
    bool focusable = false; // Tab can give it the focus
    bool showing = false;
};

QString planString(const QString &name)
{
    Plan plan;
    plan.setName(name);
    plan.rule()->setType(RuleTypeEnum::JustBlock);
    plan.schedule()->setStyle(scheduleStyle::Quick);
    plan.schedule()->setQuickTimeTotal(20 * 60);
    return plan.planData(true);
}

// Roles of the controls a user works: each of them must say what it is.
const QStringList kControlRoles = {QStringLiteral("push button"), QStringLiteral("check box"),
                                   QStringLiteral("radio button"), QStringLiteral("toggle button"),
                                   QStringLiteral("page tab"), QStringLiteral("link"), QStringLiteral("combo box"),
                                   QStringLiteral("spin button"), QStringLiteral("password text")};
// Roles of the places that take typed text or a choice of rows.
const QStringList kFieldRoles = {QStringLiteral("text"), QStringLiteral("entry"), QStringLiteral("list"),
                                 QStringLiteral("spin box"), QStringLiteral("list item"), QStringLiteral("scroll bar")};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mainWindowWizardAndChallengeReadByName();

private:
    // A call answered by this process itself: waited for with the event
    // loop running, so that the program can answer it.
    QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                      const QVariantList &args = {});
    QList<QPair<QString, QString>> children(const QString &service, const QString &path);
    QString name(const QString &service, const QString &path);
    // Every object below the program's root, the windows' names with them.
    QList<Node> tree();
    static QStringList controls(const QList<Node> &nodes, const QString &window, const QString &role);

    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<ProgramInProcess> m_program;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
    QDBusConnection m_a11y{QString()};
};

void TestAccessibility::initTestCase()
{
    QVERIFY2(m_server.load(), qPrintable(m_server.error()));
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_accessibility"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    // The program talks to the test's own session bus, where no secret
    // service runs.
    qputenv("DBUS_SESSION_BUS_ADDRESS", g_bus->address().toUtf8());
    store()->load(SettingsManager::TOOLS);
    pointCloudAccountAt(m_server);

    QDBusConnection session = QDBusConnection::connectToBus(g_bus->address(), QStringLiteral("test-session"));
    QVERIFY(session.isConnected());
    QString address;
    QVERIFY(QTest::qWaitFor([&] {
        const QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        address = reply.arguments().value(0).toString();
        return !address.isEmpty();
    }, 10000));
    m_a11y = QDBusConnection::connectToBus(address, QStringLiteral("test-a11y"));
    QVERIFY(m_a11y.isConnected());
}

void TestAccessibility::cleanupTestCase()
{
    if (m_program)
        m_program->waitForSecrets();
    m_program.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("test-a11y"));
    QDBusConnection::disconnectFromBus(QStringLiteral("test-session"));
}

QDBusMessage TestAccessibility::call(const QString &service, const QString &path, const QString &interface,
                                     const QString &method, const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    QDBusPendingCall pending = m_a11y.asyncCall(message, 5000);
    QDBusPendingCallWatcher watcher(pending);
    // The bridge answering is this process: its events run until the reply
    // comes, and no poll's sleep is added to each of the tree's many calls.
    if (!watcher.isFinished()) {
        QEventLoop loop;
        connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(6000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return watcher.reply();
}

QList<QPair<QString, QString>> TestAccessibility::children(const QString &service, const QString &path)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
    QList<QPair<QString, QString>> found;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return found;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString child;
        QDBusObjectPath childPath;
        list.beginStructure();
        list >> child >> childPath;
        list.endStructure();
        found.append({child, childPath.path()});
    }
    list.endArray();
    return found;
}

QString TestAccessibility::name(const QString &service, const QString &path)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

QList<Node> TestAccessibility::tree()
{
    QList<Node> nodes;
    QString service;
    QString root;
    for (const auto &app : children(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"))) {
        if (name(app.first, app.second) == QCoreApplication::applicationName()) {
            service = app.first;
            root = app.second;
        }
    }
    if (service.isEmpty())
        return nodes;
    QList<Node> pending;
    for (const auto &window : children(service, root))
        pending.append({window.first, window.second, QString(), QString(), name(window.first, window.second)});
    while (!pending.isEmpty() && nodes.size() < 5000) {
        Node node = pending.takeFirst();
        node.role = call(node.service, node.path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"))
                        .arguments()
                        .value(0)
                        .toString();
        node.name = name(node.service, node.path);
        const QDBusMessage states = call(node.service, node.path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        const QDBusArgument words = states.arguments().value(0).value<QDBusArgument>();
        QList<uint> bits;
        words >> bits;
        // The state set's bits: focusable is 11, showing 25.
        node.focusable = !bits.isEmpty() && (bits.first() & (1u << 11));
        node.showing = !bits.isEmpty() && (bits.first() & (1u << 25));
        for (const auto &child : children(node.service, node.path))
            pending.append({child.first, child.second, QString(), QString(), node.window});
        nodes.append(node);
    }
    return nodes;
}

QStringList TestAccessibility::controls(const QList<Node> &nodes, const QString &window, const QString &role)
{
    QStringList names;
    for (const Node &node : nodes)
        if (node.window == window && node.role == role)
            names << node.name;
    return names;
}

// The sidebar, the plans list and its rows' buttons, the wizard's steps and
// buttons and the challenge's field and buttons each say what they are and
// what they do; no control of theirs is left without a name.
void TestAccessibility::mainWindowWizardAndChallengeReadByName()
{
    store()->save(SettingsManager::COMMON_SIGN_ON_MODE, -1);
    store()->save(SettingsManager::ONBOARDING_COMPLETED, true);
    store()->save(SettingsManager::PLANS, QStringList{planString(QStringLiteral("Alpha"))});
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    m_main->getControllerUI()->setNightMode(0);
    m_main->controllerSettings()->setStartMinimized(false);
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isExposed(), 10000);
    const QString mainTitle = m_window->title();

    QList<Node> nodes;
    QVERIFY(QTest::qWaitFor([&] {
        nodes = tree();
        return controls(nodes, mainTitle, QStringLiteral("list")).contains(QStringLiteral("Plans"));
    }, 20000));
    // A control without a name, or a place Tab stops at that reads as no
    // control at all.
    const auto unnamed = [](const QList<Node> &all) {
        QStringList missing;
        for (const Node &node : all) {
            const bool control = kControlRoles.contains(node.role);
            const bool field = kFieldRoles.contains(node.role);
            // Qt reports its labels as focusable: they are no place Tab stops at.
            const bool tabStop = node.focusable && node.showing && node.role != QLatin1String("label");
            if ((control && node.name.trimmed().isEmpty()) || (tabStop && !control && !field))
                missing << node.window + QLatin1String(": ") + node.role + QLatin1String(" \"") + node.name
                               + QLatin1String("\" ") + node.path;
        }
        return missing;
    };
    const QStringList tabs = controls(nodes, mainTitle, QStringLiteral("page tab"));
    for (const char *tab : {"Plans", "Activity", "Settings"})
        QVERIFY2(tabs.contains(QLatin1String(tab)), qPrintable(tabs.join(QLatin1String(", "))));
    QVERIFY(controls(nodes, mainTitle, QStringLiteral("push button")).contains(QStringLiteral("Edit plan")));
    QVERIFY2(unnamed(nodes).isEmpty(), qPrintable(unnamed(nodes).join(QLatin1Char('\n'))));

    // The wizard of a new plan, over the main window.
    ControllerPlanWizard *wizard = m_main->getControllerPlanWizard();
    QMetaObject::invokeMethod(m_main, "createPlan");
    QTRY_VERIFY(!wizard->isHidden());
    QVERIFY(QTest::qWaitFor([&] {
        nodes = tree();
        return controls(nodes, mainTitle, QStringLiteral("push button")).contains(QStringLiteral("Next"));
    }, 20000));
    const QStringList buttons = controls(nodes, mainTitle, QStringLiteral("push button"));
    for (const char *button : {"Back", "Next", "Done", "Close"})
        QVERIFY2(buttons.contains(QLatin1String(button)), qPrintable(buttons.join(QLatin1String(", "))));
    QVERIFY2(unnamed(nodes).isEmpty(), qPrintable(unnamed(nodes).join(QLatin1Char('\n'))));
    wizard->revertPlan();
    QTRY_VERIFY(wizard->isHidden());

    // The challenge, a window of its own.
    auto *challenge = qobject_cast<QQuickWindow *>(m_window->findChild<QObject *>(QStringLiteral("passwordRectangle")));
    QVERIFY(challenge);
    QVERIFY(QMetaObject::invokeMethod(challenge, "show", Q_ARG(QVariant, false), Q_ARG(QVariant, QStringLiteral("protectionActive")),
                                      Q_ARG(QVariant, false), Q_ARG(QVariant, 0), Q_ARG(QVariant, QVariant())));
    QTRY_VERIFY_WITH_TIMEOUT(challenge->isExposed(), 10000);
    const QString challengeTitle = challenge->title();
    QVERIFY(QTest::qWaitFor([&] {
        nodes = tree();
        return controls(nodes, challengeTitle, QStringLiteral("push button")).contains(QStringLiteral("Cancel"));
    }, 20000));
    const QStringList challengeButtons = controls(nodes, challengeTitle, QStringLiteral("push button"));
    for (const char *button : {"Accept", "Cancel"})
        QVERIFY2(challengeButtons.contains(QLatin1String(button)), qPrintable(challengeButtons.join(QLatin1String(", "))));
    QStringList fields;
    for (const Node &node : std::as_const(nodes))
        if (node.window == challengeTitle && (node.role == QLatin1String("text") || node.role == QLatin1String("entry")))
            fields << node.name;
    QVERIFY2(fields.contains(QStringLiteral("Enter password:")), qPrintable(fields.join(QLatin1String(", "))));
    QVERIFY2(unnamed(nodes).isEmpty(), qPrintable(unnamed(nodes).join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    // Before the application: the bridge asks the session bus for the
    // accessibility bus as the application starts.
    AccessibilityBus bus;
    if (!bus.start()) {
        std::fprintf(stderr, "cannot start the accessibility bus (at-spi2-core and dbus-daemon are needed)\n");
        return 1;
    }
    g_bus = &bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const int result = execOnXvfb<TestAccessibility, QApplication>(argc, argv, g_display);
    g_bus = nullptr;
    return result;
}

#include "tst_accessibility.moc"
