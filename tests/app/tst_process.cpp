// The real Zelmora binary as a process: help, hand-over to the primary, one
// primary per user, stale blocks, the opt-in log with rotation, the crash
// report and the orderly quit on SIGTERM and SIGINT.
#include "app/ProgramRun.h"
#include "app/SingleInstanceGuard.h"
#include "bridge/BridgeProtocol.h"
#include "store/settings/SettingsFiles.h"
#include "model/Plan.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <tuple>

#include <grp.h>
#include <pwd.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// One namespace per test file: several are built as one compile.
namespace tst_process {

namespace {
const QString lockKey = QStringLiteral("com.zelmora.lock");

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString &path, qint64 size = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.resize(size)); // sparse: large sizes cost nothing
}

} // namespace

using ProgramRun::binary;
using ProgramRun::quitPrimary;
using ProgramRun::Run;

class TestProcess : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        // A row run on its own leaves the primary it started.
        if (m_sharedPrimary)
            endSharedPrimary();
    }

    void init()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_process"));
        m_shared = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_shared->isValid());
        // Every test has its own temporary folder for the instance channel's
        // files, so tests running side by side never meet.
        QFile::setPermissions(m_shared->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther);
        m_tmp = m_shared->filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_tmp));
        QVERIFY(::chmod(QFile::encodeName(m_tmp).constData(), 01777) == 0);
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
        const QString runtime = m_data->filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // This process finds the instance socket in the same runtime folder.
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("TMPDIR"), m_tmp);
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.remove(QStringLiteral("QT_LOGGING_RULES"));
        // The add-on socket is named after the user: this test's own, never
        // the path of an unnamed user that other tests probe.
        m_env.insert(QStringLiteral("USER"),
                     QStringLiteral("zelmora-process-test-%1").arg(QCoreApplication::applicationPid()));
        m_log = m_data->filePath(QStringLiteral("Documents/Zelmora.log"));
    }

    void cleanup()
    {
        // The rows that share a primary end it after the last of them.
        if (m_sharedPrimary && (m_sharedPrimaryRows <= 0 || QTest::currentTestFailed()))
            endSharedPrimary();
        ProgramRun::removeInstanceMemory(m_tmp);
        qputenv("TMPDIR", m_oldTmp);
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        m_data.reset();
        m_shared.reset();
    }

    void helpPrintsOptions()
    {
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        Run help({QStringLiteral("--help"), QStringLiteral("--list")}, m_env);
        QVERIFY(help.finish());
        QCOMPARE(help.exitCode(), 0);
        const QByteArray text = help.out();
        QVERIFY(text.contains("Zelmora - Stay focused and productive"));
        for (const char *option : {"--start <name>", "--stop <name>", "--restart <name>", "--time <minutes>", "--list",
                                   "--password <password>", "--from-updater", "-h, --help"})
            QVERIFY2(text.contains(option), option);
        QVERIFY(text.contains("List all plans with their status"));
        QVERIFY(!text.contains("Plan Name")); // no command was carried out
        quitPrimary(primary);
        QVERIFY(!primary.err().contains("IPC: Received message"));
    }

    // The help speaks the language stored in Settings, else the system's.
    void helpSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("description");
        QTest::newRow("German stored") << "de" << "C" << "Zelmora - Konzentriert und produktiv bleiben";
        QTest::newRow("Japanese stored") << "ja" << "de_DE.UTF-8" << "Zelmora - 集中して生産的に";
        QTest::newRow("English stored") << "en" << "de_DE.UTF-8" << "Zelmora - Stay focused and productive";
        QTest::newRow("the system's") << "" << "de_DE.UTF-8" << "Zelmora - Konzentriert und produktiv bleiben";
        QTest::newRow("a code that names no file") << "../de" << "C" << "Zelmora - Stay focused and productive";
    }
    void helpSpeaksTheChosenLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, description);
        if (!stored.isEmpty()) {
            const QString folder = m_data->dataHome() + QStringLiteral("/Zelmora");
            QVERIFY(QDir().mkpath(folder));
            QSettings settings(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Common/Locale"), stored);
        }
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("LC_ALL"), system);
        Run help({QStringLiteral("--help")}, env);
        QVERIFY(help.finish());
        QCOMPARE(help.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(help.out()).contains(description), help.out().constData());
    }

    // A mistyped option, or one without the command it goes with, is refused
    // with what is wrong and the usage, before anything starts.
    void wrongArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("wrong");
        const QList<std::tuple<const char *, QStringList, QByteArray>> rows{
            {"--lsit", {QStringLiteral("--lsit")}, "Error: Unknown option 'lsit'."},
            {"--bogus", {QStringLiteral("--bogus")}, "Error: Unknown option 'bogus'."},
            {"lone --time", {QStringLiteral("--time"), QStringLiteral("5")}, "Error: --time goes with --start or --restart."},
            {"--time with --list", {QStringLiteral("--list"), QStringLiteral("--time"), QStringLiteral("5")},
             "Error: --time goes with --start or --restart."},
            {"lone --password", {QStringLiteral("--password"), QStringLiteral("x")},
             "Error: --password goes with --start, --stop or --restart."},
            {"--start without a name", {QStringLiteral("--start")}, "Error: Missing value after '--start'."},
        };
        for (const auto &[tag, args, wrong] : rows)
            QTest::newRow(tag) << args << wrong;
        m_sharedPrimaryRows = int(rows.size());
    }
    void wrongArgumentsAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, wrong);
        --m_sharedPrimaryRows;
        QProcessEnvironment quiet = m_env;
        quiet.insert(QStringLiteral("ZELMORA_CONSOLE_LOG"), QString());
        for (const bool withPrimary : {false, true}) {
            QProcessEnvironment env = quiet;
            if (withPrimary) {
                QVERIFY(startSharedPrimary());
                env = m_sharedPrimary->env;
                env.insert(QStringLiteral("ZELMORA_CONSOLE_LOG"), QString());
            }
            Run run(args, env);
            QVERIFY(run.finish(scaledTimeout(10000)));
            QCOMPARE(run.exitStatus(), QProcess::NormalExit);
            QCOMPARE(run.exitCode(), 2);
            QVERIFY2(run.err().startsWith(wrong + '\n'), run.err().constData());
            QVERIFY(run.err().contains("Usage: "));
            QVERIFY(run.err().contains("--start <name>"));
            QVERIFY(run.out().isEmpty());
            if (withPrimary)
                m_sharedPrimary->run->poll();
        }
        // Without a display the same.
        QProcessEnvironment headless = quiet;
        headless.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        headless.remove(QStringLiteral("DISPLAY"));
        headless.remove(QStringLiteral("WAYLAND_DISPLAY"));
        Run run(args, headless);
        QVERIFY(run.finish(scaledTimeout(10000)));
        QCOMPARE(run.exitCode(), 2);
        QVERIFY2(run.err().startsWith(wrong + '\n'), run.err().constData());
    }

    void secondStartHandsOver()
    {
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        for (int i = 0; i < 2; ++i) {
            Run second({QStringLiteral("some"), QStringLiteral("argument")}, m_env);
            QVERIFY(second.finish());
            QCOMPARE(second.exitCode(), 0);
            QVERIFY(!second.err().contains("Initialization complete"));
            QVERIFY(second.err().contains("Secondary instance detected. Sending message to primary and quitting."));
        }
        const QByteArray received = "IPC: Received message from secondary instance: "
            + QByteArray::number(binary().toUtf8().size() + int(qstrlen(" some argument")));
        QVERIFY(primary.waitForOutput(received));
        quitPrimary(primary);
        QCOMPARE(primary.err().count(received), 2);
    }

    void commandReachesThePrimary()
    {
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        Run list({QStringLiteral("--list")}, m_env);
        QVERIFY(list.finish());
        QCOMPARE(list.exitCode(), 0);
        QVERIFY(list.out() == "There are no plans.\n");
        Run stop({QStringLiteral("--stop"), QStringLiteral("Work")}, m_env);
        QVERIFY(stop.finish());
        QCOMPARE(stop.exitCode(), 1);
        QVERIFY(stop.err().contains("Error: Plan not found: Work"));
        quitPrimary(primary);
        QVERIFY(primary.err().contains("CLI command received from secondary instance: \"stop\""));
    }

    // --list prints one table, whether the start becomes the primary or asks
    // a running one, and nothing else on standard output.
    void listPrintsOneTable_data()
    {
        QTest::addColumn<bool>("withPlan");
        QTest::newRow("no plans") << false;
        QTest::newRow("one plan") << true;
    }
    void listPrintsOneTable()
    {
        QFETCH(bool, withPlan);
        QByteArray expected = "There are no plans.\n";
        if (withPlan) {
            Plan plan;
            plan.setName(QStringLiteral("Fixture plan"));
            // Stored as the first plan tick finds it, so that both tables show
            // the same status however late the second start asks.
            plan.startDisabled();
            const QString folder = m_data->dataHome() + QStringLiteral("/Zelmora");
            QVERIFY(QDir().mkpath(folder));
            QSettings settings(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Focus plan/Plans"), QStringList{plan.planData(true)});
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
            expected = QStringLiteral("%1 %2 UUID\n%3\n%4 %5 %6\n")
                           .arg(QStringLiteral("Plan Name"), -40)
                           .arg(QStringLiteral("Status"), -10)
                           .arg(QString(80, QLatin1Char('-')))
                           .arg(QStringLiteral("Fixture plan"), -40)
                           .arg(QStringLiteral("Disabled"), -10)
                           .arg(plan.uuid())
                           .toUtf8();
        }
        // Started with the command, it starts the instance in the background
        // and prints its answer; the instance answers the next command too.
        Run own({QStringLiteral("--list")}, m_env);
        QVERIFY2(own.finish(scaledTimeout(90000)), own.err().right(3000).constData());
        QCOMPARE(own.exitCode(), 0);
        QFile lock(m_data->dataHome() + QStringLiteral("/Zelmora/") + lockKey + QStringLiteral(".instance"));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        const pid_t instance = pid_t(lock.readLine().trimmed().toLongLong());
        QVERIFY(instance > 0);
        Run asked({QStringLiteral("--list")}, m_env);
        QVERIFY(asked.finish());
        QCOMPARE(asked.exitCode(), 0);
        ::kill(instance, SIGTERM);
        QVERIFY(QTest::qWaitFor([&] { return ::kill(instance, 0) != 0; }, scaledTimeout(30000)));
        QCOMPARE(own.out(), expected);
        QCOMPARE(asked.out(), expected);
    }

    // The instance keys live in the temporary folder, which a start may have
    // of its own: the lock in the data folder still finds the primary.
    void oneDataFolderHasOnePrimary()
    {
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        QTemporaryDir otherTmp;
        QVERIFY(otherTmp.isValid());
        QProcessEnvironment other = m_env;
        other.insert(QStringLiteral("TMPDIR"), otherTmp.path());
        const auto cleanOther = qScopeGuard([&] { ProgramRun::removeInstanceMemory(otherTmp.path()); });

        Run second({QStringLiteral("some")}, other);
        QVERIFY(second.finish());
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(!second.err().contains("Initialization complete"), second.err().constData());
        QVERIFY(second.err().contains("Another instance (PID " + QByteArray::number(primary.pid()) + ") runs on the data folder"));
        // Its hand-over and commands reach the primary through the socket the lock names.
        QVERIFY(primary.waitForOutput("IPC: Received message from secondary instance: "));
        Run list({QStringLiteral("--list")}, other);
        QVERIFY(list.finish());
        QCOMPARE(list.exitCode(), 0);
        QVERIFY(list.out() == "There are no plans.\n");
        quitPrimary(primary);

        // Once the primary has gone the folder is free again.
        Run next({}, other);
        QVERIFY2(next.waitForPrimary(), next.err().constData());
        quitPrimary(next);
    }

    // Another data folder of the same user (another HOME, same temporary
    // folder) runs an instance of its own, and each command reaches its own.
    void twoDataFoldersRunTwoInstances()
    {
        QTemporaryDir otherHome;
        QVERIFY(otherHome.isValid());
        QProcessEnvironment other = m_env;
        other.insert(QStringLiteral("HOME"), otherHome.path());
        other.insert(QStringLiteral("XDG_DATA_HOME"), otherHome.filePath(QStringLiteral(".local/share")));
        other.insert(QStringLiteral("XDG_CONFIG_HOME"), otherHome.filePath(QStringLiteral(".config")));
        other.insert(QStringLiteral("XDG_CACHE_HOME"), otherHome.filePath(QStringLiteral(".cache")));

        Run first({}, m_env);
        QVERIFY(first.waitForPrimary());
        Run second({}, other);
        QVERIFY2(second.waitForPrimary(), second.err().constData());
        QVERIFY(!second.err().contains("Secondary instance detected"));

        const QByteArray received = "CLI command received from secondary instance: \"stop\"";
        Run stopSecond({QStringLiteral("--stop"), QStringLiteral("Work")}, other);
        QVERIFY(stopSecond.finish());
        QVERIFY(stopSecond.err().contains("Error: Plan not found: Work"));
        QVERIFY(second.waitForOutput(received));
        Run stopFirst({QStringLiteral("--stop"), QStringLiteral("Work")}, m_env);
        QVERIFY(stopFirst.finish());
        QVERIFY(first.waitForOutput(received));
        quitPrimary(second);
        quitPrimary(first);
        QCOMPARE(first.err().count(received), 1);
        QCOMPARE(second.err().count(received), 1);
    }

    // A terminal without a display: a command to the running instance needs
    // none; where one is truly needed the error says so, and nothing aborts.
    void commandsWithoutADisplay()
    {
        QProcessEnvironment headless = m_env;
        headless.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        headless.remove(QStringLiteral("DISPLAY"));
        headless.remove(QStringLiteral("WAYLAND_DISPLAY"));

        Run help({QStringLiteral("--help")}, headless);
        QVERIFY(help.finish());
        QCOMPARE(help.exitStatus(), QProcess::NormalExit);
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.out().contains("Zelmora - Stay focused and productive"));

        Run alone({QStringLiteral("--list")}, headless);
        QVERIFY(alone.finish());
        QCOMPARE(alone.exitStatus(), QProcess::NormalExit);
        QCOMPARE(alone.exitCode(), 3);
        QVERIFY2(alone.err().contains("Error: Zelmora is not running, and it cannot be started for this command without "
                                      "a display (neither DISPLAY nor WAYLAND_DISPLAY is set)."),
                 alone.err().constData());
        QVERIFY(!alone.err().contains("[CRASH]"));

        Run start({}, headless);
        QVERIFY(start.finish());
        QCOMPARE(start.exitStatus(), QProcess::NormalExit);
        QCOMPARE(start.exitCode(), 1);
        QVERIFY(start.err().contains("Error: Zelmora needs a display to run, and none is available"));

        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        Run list({QStringLiteral("--list")}, headless);
        QVERIFY(list.finish());
        QCOMPARE(list.exitStatus(), QProcess::NormalExit);
        QCOMPARE(list.exitCode(), 0);
        QVERIFY2(list.out() == "There are no plans.\n", list.err().constData());
        Run stop({QStringLiteral("--stop"), QStringLiteral("Work")}, headless);
        QVERIFY(stop.finish());
        QCOMPARE(stop.exitCode(), 1);
        QVERIFY(stop.err().contains("Error: Plan not found: Work"));
        quitPrimary(primary);
    }

    // The terminal gets warnings and above; the log file still gets the info lines.
    void consoleShowsWarningsUnlessRaised()
    {
        writeFile(m_log);
        QProcessEnvironment quiet = m_env;
        quiet.insert(QStringLiteral("ZELMORA_CONSOLE_LOG"), QString());
        Run primary({}, quiet);
        // Its console says nothing: it is the primary once its socket is
        // there, and ready when it answers a terminal.
        const QString socket = SingleInstanceGuard(lockKey).serverName();
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, scaledTimeout(15000)));
        QByteArray listErr;
        const bool answered = QTest::qWaitFor(
            [&] {
                Run list({QStringLiteral("--list")}, quiet);
                list.finish();
                listErr = list.err();
                return list.exitCode() == 0 && list.out() == "There are no plans.\n";
            },
            scaledTimeout(15000));
        QVERIFY(answered);
        quitPrimary(primary);
        for (const QByteArray &output : {primary.out(), primary.err(), listErr}) {
            QVERIFY2(!output.contains("[info]") && !output.contains("[debug]"), output.left(2000).constData());
            QVERIFY(!output.contains("Initialization complete"));
        }
        const QString log = readFile(m_log);
        QVERIFY2(log.contains(QLatin1String("Info: Initialization complete, entering main event loop")), qPrintable(log.right(3000)));
        QVERIFY(log.contains(QLatin1String("Info: Application shutdown complete")));
    }

    void secondUserIsNotBlocked()
    {
        const struct passwd *nobody = getpwnam("nobody");
        if (!nobody || geteuid() != 0)
            QSKIP("needs root and the user nobody");
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        // The other user gets a copy of the program and a home of its own.
        const QString bin = m_shared->filePath(QStringLiteral("bin/Zelmora"));
        QVERIFY(QDir().mkpath(QFileInfo(bin).absolutePath()));
        QVERIFY(QFile::copy(binary(), bin));
        QVERIFY(::chmod(QFile::encodeName(bin).constData(), 0755) == 0);
        const QString home = m_shared->filePath(QStringLiteral("nobody"));
        for (const QString &folder : {home, home + QStringLiteral("/runtime")}) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chown(QFile::encodeName(folder).constData(), uid, gid) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        }
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
        // Nor does it share the test run's caches, which are the first user's.
        for (const char *cache : {"QML_DISK_CACHE_PATH", "MESA_SHADER_CACHE_DIR", "GST_REGISTRY"})
            env.remove(QString::fromLatin1(cache));

        Run mine({}, m_env);
        QVERIFY(mine.waitForPrimary());
        Run theirs({}, env, uid, gid, bin);
        QVERIFY2(theirs.waitForPrimary(), theirs.err().constData());

        // Their instance only talks to its own user.
        QLocalSocket socket;
        socket.connectToServer(home + QStringLiteral("/runtime/zelmora/instance-")
                               + QString::fromStdString(BridgeProtocol::folderKey(QFile::encodeName(home + QStringLiteral("/.local/share/Zelmora")).toStdString()))
                               + QStringLiteral(".sock"));
        QVERIFY(socket.waitForConnected(scaledTimeout(2000)));
        socket.write("intruder");
        socket.waitForBytesWritten(scaledTimeout(2000));
        QVERIFY(theirs.waitForOutput("IPC: Refused a connection from another user, uid 0"));

        quitPrimary(theirs);
        QVERIFY(!theirs.err().contains("IPC: Received message"));
        quitPrimary(mine);
    }

    void staleBlockIsTakenOver_data()
    {
        QTest::addColumn<bool>("pidAlive");
        QTest::addColumn<bool>("foreignServer");
        QTest::newRow("primary killed") << false << false;
        QTest::newRow("pid alive, no server") << true << false;
        QTest::newRow("pid alive, another user's server") << true << true;
    }
    void staleBlockIsTakenOver()
    {
        QFETCH(bool, pidAlive);
        QFETCH(bool, foreignServer);
        pid_t squatter = 0;
        if (foreignServer) {
            const struct passwd *nobody = getpwnam("nobody");
            if (!nobody || geteuid() != 0)
                QSKIP("needs root and the user nobody");
            // Another user listens under our server name. Our runtime folder
            // is closed to it: it binds in an open folder, and the socket is
            // moved in, as only root could.
            const QByteArray path = QFile::encodeName(SingleInstanceGuard(lockKey).serverName());
            const QByteArray open = QFile::encodeName(m_shared->filePath(QStringLiteral("open")));
            QVERIFY(::mkdir(open.constData(), 0777) == 0 && ::chmod(open.constData(), 0777) == 0);
            const QByteArray bindPath = open + "/squat.sock";
            int ready[2];
            QVERIFY(pipe(ready) == 0);
            squatter = fork();
            if (squatter == 0) {
                if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                    _exit(1);
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                struct sockaddr_un address;
                std::memset(&address, 0, sizeof address);
                address.sun_family = AF_UNIX;
                std::strncpy(address.sun_path, bindPath.constData(), sizeof address.sun_path - 1);
                if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(fd, 8) != 0)
                    _exit(1);
                if (write(ready[1], "1", 1) != 1)
                    _exit(1);
                for (;;)
                    pause();
            }
            ::close(ready[1]);
            char byte = 0;
            const bool listening = read(ready[0], &byte, 1) == 1;
            ::close(ready[0]);
            QVERIFY(listening);
            QCOMPARE(::rename(bindPath.constData(), path.constData()), 0);
        }
        const auto endSquatter = qScopeGuard([squatter] {
            if (squatter > 0) {
                ::kill(squatter, SIGKILL);
                waitpid(squatter, nullptr, 0);
            }
        });
        qint64 stalePid = 0;
        if (pidAlive) {
            // A block whose writer is gone and whose pid now names another
            // live process: this test.
            stalePid = qint64(getpid());
            const QString key = SingleInstanceGuard(lockKey).memoryKey();
            const pid_t child = fork();
            if (child == 0) {
                QSharedMemory block(key);
                if (!block.create(sizeof(qint64)))
                    _exit(1);
                block.lock();
                std::memcpy(block.data(), &stalePid, sizeof stalePid);
                block.unlock();
                _exit(0);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            Run crashed({}, m_env);
            QVERIFY(crashed.waitForPrimary());
            stalePid = crashed.pid();
            crashed.signal(SIGKILL);
            QVERIFY(crashed.finish());
        }
        Run next({}, m_env);
        QVERIFY2(next.waitForPrimary(), next.err().constData());
        QVERIFY(next.err().contains("Detected a stale lock from a crashed instance (PID " + QByteArray::number(stalePid)));
        // And it is a working primary.
        Run second({}, m_env);
        QVERIFY(second.finish());
        QVERIFY(next.waitForOutput("IPC: Received message from secondary instance: "));
        quitPrimary(next);
    }

    void logOnlyWhenItExists_data()
    {
        QTest::addColumn<bool>("logExists");
        QTest::addColumn<bool>("marker");
        QTest::newRow("no log file") << false << false;
        QTest::newRow("log file created by hand") << true << false;
        QTest::newRow("marker beside it") << true << true;
    }
    void logOnlyWhenItExists()
    {
        QFETCH(bool, logExists);
        QFETCH(bool, marker);
        const QString markerPath = m_data->filePath(QStringLiteral("Documents/.Zelmora.nolog"));
        QVERIFY(QDir().mkpath(QFileInfo(m_log).absolutePath()));
        if (logExists)
            writeFile(m_log);
        if (marker)
            writeFile(markerPath);
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        quitPrimary(primary);
        const bool logged = logExists && !marker;
        QCOMPARE(QFile::exists(m_log), logged);
        QVERIFY(!QFile::exists(markerPath));
        QCOMPARE(QDir(QFileInfo(m_log).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), logged ? 1 : 0);
        if (!logged)
            return;
        // The crash report of SIGTERM goes straight to the file, ahead of buffered lines.
        const QStringList lines = readFile(m_log)
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .filter(QRegularExpression(QStringLiteral("^\\[\\d{4}-")));
        QVERIFY(!lines.isEmpty());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] Info: Config file not "
                                                   "found\\. Using Qt Default \\(Metal on macOS\\)\\.$"))
                     .match(lines.first())
                     .hasMatch(),
                 qPrintable(lines.first()));
        QVERIFY(lines.last().endsWith(QLatin1String("] Info: Application shutdown complete")));
        QVERIFY(!readFile(m_log).contains(QLatin1String("[debug]")));
    }

    void logRotatesKeepingThree_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");
        QTest::newRow("exactly 10 MiB") << qint64(10485760) << false;
        QTest::newRow("above 10 MiB") << qint64(10485761) << true;
    }
    void logRotatesKeepingThree()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);
        const QDir folder(QFileInfo(m_log).absolutePath());
        const QStringList old{"Zelmora_20200101000000.log", "Zelmora_20210101000000.log", "Zelmora_20220101000000.log"};
        writeFile(m_log, size);
        for (const QString &name : old)
            writeFile(folder.filePath(name), 10);
        Run help({QStringLiteral("--help")}, m_env); // writes a line and ends
        QVERIFY(help.finish());
        QCOMPARE(help.exitCode(), 0);
        const QStringList rotated = folder.entryList({QStringLiteral("Zelmora_*.log")}, QDir::Files, QDir::Name);
        QCOMPARE(rotated.size(), 3);
        if (!rotates) {
            QCOMPARE(rotated, old);
            QVERIFY(QFileInfo(m_log).size() > size);
            return;
        }
        QCOMPARE(rotated.mid(0, 2), old.mid(1));
        QVERIFY(QRegularExpression(QStringLiteral("^Zelmora_\\d{14}\\.log$")).match(rotated.last()).hasMatch());
        QVERIFY(rotated.last() > old.last());
        QCOMPARE(QFileInfo(folder.filePath(rotated.last())).size(), size);
        QVERIFY(readFile(m_log).startsWith(QLatin1Char('[')));
        QVERIFY(QFileInfo(m_log).size() < 4096);
    }

    void crashWritesReport_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("SIGSEGV") << int(SIGSEGV) << QByteArray("SIGSEGV (segfault)");
        QTest::newRow("SIGABRT") << int(SIGABRT) << QByteArray("SIGABRT (abort)");
    }
    void crashWritesReport()
    {
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, name);
        writeFile(m_log);
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        primary.signal(signalNumber);
        QVERIFY(primary.finish());
        QCOMPARE(primary.exitStatus(), QProcess::CrashExit);
        QCOMPARE(primary.exitCode(), signalNumber);
        const QString report = readFile(m_log);
        QVERIFY2(QRegularExpression(QStringLiteral("\n\\[CRASH\\] Signal %1 \\(%2\\) received on thread 0x[0-9a-f]+\\. "
                                                   "Application is crashing\\.\n\\[CRASH\\] Stack trace:\n")
                                        .arg(QRegularExpression::escape(QString::fromLatin1(name)))
                                        .arg(signalNumber))
                     .match(report)
                     .hasMatch(),
                 qPrintable(report));
        QVERIFY(report.contains(QLatin1String("[CRASH] End of crash report.\n")));
        QVERIFY(primary.err().contains("\n[CRASH] Zelmora caught signal " + name + " (" + QByteArray::number(signalNumber)
                                       + ")\n"));
    }

    void crashWithoutLogTouchesNoFile()
    {
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        primary.signal(SIGSEGV);
        QVERIFY(primary.finish());
        QCOMPARE(primary.exitStatus(), QProcess::CrashExit);
        QVERIFY(primary.err().contains("[CRASH] Zelmora caught signal SIGSEGV (segfault) (11)"));
        QVERIFY(!QFile::exists(m_log));
    }

    void terminationQuitsInOrder_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("word");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
    }
    void terminationQuitsInOrder()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, word);
        writeFile(m_log);
        Run primary({}, m_env);
        QVERIFY(primary.waitForPrimary());
        primary.signal(signalNumber);
        QVERIFY(primary.finish());
        QCOMPARE(primary.exitStatus(), QProcess::NormalExit);
        QCOMPARE(primary.exitCode(), 0);
        // A quit asked for is no crash.
        const QString log = readFile(m_log);
        QVERIFY2(!log.contains(QLatin1String("[CRASH]")), qPrintable(log));
        QVERIFY2(!primary.err().contains("[CRASH]"), primary.err().right(2000).constData());
        QVERIFY(!log.contains(QLatin1String("ended by signal")));
        const qsizetype quit = log.indexOf(QStringLiteral("Info: Forced quit requested by signal %1").arg(word));
        const qsizetype loopEnd = log.indexOf(QLatin1String("Info: Main event loop exited with code 0"));
        const qsizetype done = log.indexOf(QLatin1String("Info: Application shutdown complete"));
        QVERIFY(quit > 0 && loopEnd > quit && done > loopEnd);
        // The block went with the orderly end: the next start finds nothing stale.
        Run next({}, m_env);
        QVERIFY(next.waitForPrimary());
        quitPrimary(next);
        QVERIFY(!next.err().contains("stale lock"));
    }

private:
    // A primary in a data folder of its own that the rows of one test ask in
    // turn: its start is most of a row's time. It ends after the last row
    // with the check that none of them reached it.
    struct SharedPrimary {
        // Beside the rows' folders, not in the temporary folder of the row that starts it.
        explicit SharedPrimary(const QString &base)
            : folder(base + QStringLiteral("/tst_process-primary-XXXXXX"))
        {
        }
        QTemporaryDir folder;
        QString tmp;
        QProcessEnvironment env;
        std::unique_ptr<Run> run;
    };
    bool startSharedPrimary()
    {
        if (m_sharedPrimary)
            return m_sharedPrimary->run->pid() > 0;
        auto shared = std::make_unique<SharedPrimary>(m_oldTmp.isEmpty() ? QStringLiteral("/tmp") : QFile::decodeName(m_oldTmp));
        if (!shared->folder.isValid())
            return false;
        const QDir root(shared->folder.path());
        shared->tmp = root.filePath(QStringLiteral("tmp"));
        const QString runtime = root.filePath(QStringLiteral("runtime"));
        for (const char *folder : {".qttest/share", ".qttest/config", ".qttest/cache", "tmp", "runtime"})
            if (!root.mkpath(QLatin1String(folder)))
                return false;
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        shared->env = m_env;
        shared->env.insert(QStringLiteral("HOME"), root.path());
        shared->env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral(".qttest/share")));
        shared->env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral(".qttest/config")));
        shared->env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral(".qttest/cache")));
        shared->env.insert(QStringLiteral("TMPDIR"), shared->tmp);
        shared->env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Its info lines hold what the rows check; its debug lines would fill the pipe.
        QProcessEnvironment primaryEnv = shared->env;
        primaryEnv.insert(QStringLiteral("ZELMORA_CONSOLE_LOG"), QStringLiteral("info"));
        shared->run = std::make_unique<Run>(QStringList(), primaryEnv);
        m_sharedPrimary = std::move(shared);
        return m_sharedPrimary->run->waitForPrimary();
    }
    void endSharedPrimary()
    {
        const std::unique_ptr<SharedPrimary> shared = std::move(m_sharedPrimary);
        const auto removeMemory = qScopeGuard([&] { ProgramRun::removeInstanceMemory(shared->tmp); });
        quitPrimary(*shared->run);
        QVERIFY(!shared->run->err().contains("IPC: Received message"));
        QVERIFY(!shared->run->err().contains("CLI command received"));
    }

    std::unique_ptr<SharedPrimary> m_sharedPrimary;
    int m_sharedPrimaryRows = 0;
    std::unique_ptr<TestDataDir> m_data;
    QByteArray m_oldRuntime;
    std::unique_ptr<QTemporaryDir> m_shared;
    QString m_tmp;
    QString m_log;
    QByteArray m_oldTmp;
    QProcessEnvironment m_env;
};

} // namespace tst_process

QTEST_GUILESS_MAIN(tst_process::TestProcess)
#include "tst_process.moc"
