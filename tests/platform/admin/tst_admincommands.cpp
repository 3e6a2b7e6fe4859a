// Uninstall protection and the process runners, with stand-in pkexec,
// chattr and lsattr on PATH that record their arguments, and the real
// lsattr and chattr on a real folder where the system allows it.
#include "platform/admin/AdminCommands.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

#include <unistd.h>

// One namespace per test file: several are built as one compile.
namespace tst_admincommands {

namespace {

void writeScript(const QString &path, const QByteArray &body)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
}

} // namespace

class TestAdminCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_dir;
    QString m_bin;
    QString m_log;
    QString m_state;
    QByteArray m_oldPath;

    // One line per call: the program's name, then each argument between
    // brackets.
    QStringList calls() const
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Runs an administrator operation and waits for its result; false also
    // when none came.
    template <typename Start>
    static bool finished(Start start)
    {
        std::optional<bool> result;
        start([&result](bool ok) { result = ok; });
        return QTest::qWaitFor([&result] { return result.has_value(); }, 15000) && *result;
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<TestDataDir>();
        m_bin = m_dir->filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(m_bin));
        m_log = m_dir->filePath(QStringLiteral("calls.log"));
        m_state = m_dir->filePath(QStringLiteral("immutable"));
        qputenv("STANDIN_LOG", m_log.toUtf8());
        qputenv("STANDIN_STATE", m_state.toUtf8());
        const QByteArray record = "line=\"$(basename \"$0\")\"; for a in \"$@\"; do line=\"$line [$a]\"; done; "
                                  "printf '%s\\n' \"$line\" >> \"$STANDIN_LOG\"\n";
        // pkexec: the prompt answered with STANDIN_PKEXEC_EXIT, or the
        // program run as asked.
        writeScript(m_bin + QStringLiteral("/pkexec"),
                    record + "if [ -n \"$STANDIN_PROMPT\" ]; then timeout 10 sh -c 'read answer < \"$0\"' \"$STANDIN_PROMPT\" || exit 126; fi\n"
                             "if [ -n \"$STANDIN_PKEXEC_EXIT\" ]; then echo 'Not authorized' >&2; exit \"$STANDIN_PKEXEC_EXIT\"; fi\n"
                             "exec \"$@\"\n");
        writeScript(m_bin + QStringLiteral("/chattr"),
                    record + "case \"$2\" in +i) touch \"$STANDIN_STATE\";; -i) rm -f \"$STANDIN_STATE\";; esac\n"
                             "exit \"${STANDIN_CHATTR_EXIT:-0}\"\n");
        writeScript(m_bin + QStringLiteral("/lsattr"),
                    record + "if [ -n \"$STANDIN_LSATTR_OUTPUT\" ]; then printf '%s\\n' \"$STANDIN_LSATTR_OUTPUT\"; exit 0; fi\n"
                             "if [ -e \"$STANDIN_STATE\" ]; then printf -- '----i---------e------- %s\\n' \"$2\"; "
                             "else printf -- '--------------e------- %s\\n' \"$2\"; fi\n");
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", m_bin.toUtf8() + ':' + m_oldPath);
    }
    void cleanupTestCase() { qputenv("PATH", m_oldPath); }

    void init()
    {
        QFile::remove(m_log);
        QFile::remove(m_state);
        qunsetenv("STANDIN_PKEXEC_EXIT");
        qunsetenv("STANDIN_CHATTR_EXIT");
        qunsetenv("STANDIN_LSATTR_OUTPUT");
        qunsetenv("STANDIN_PROMPT");
    }

    void attributeField_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("immutable");
        QTest::newRow("immutable folder") << "----i---------e------- /opt/Zelmora" << true;
        QTest::newRow("mutable folder") << "--------------e------- /opt/Zelmora" << false;
        QTest::newRow("i only in the path") << "--------------e------- /opt/zelmora-bin" << false;
        QTest::newRow("no output") << "" << false;
    }
    void attributeField()
    {
        QFETCH(QString, output);
        QFETCH(bool, immutable);
        qputenv("STANDIN_LSATTR_OUTPUT", output.toUtf8());
        if (output.isEmpty())
            qputenv("STANDIN_LSATTR_OUTPUT", " ");
        AdminCommands admin;
        QCOMPARE(admin.isAppImmutableLinux(m_dir->path()), immutable);
        QCOMPARE(calls(), QStringList{QStringLiteral("lsattr [-d] [%1]").arg(m_dir->path())});
    }

    void missingPathAsksNothing()
    {
        AdminCommands admin;
        QVERIFY(!admin.isAppImmutableLinux(QString()));
        QVERIFY(!admin.isAppImmutableLinux(m_dir->filePath(QStringLiteral("nowhere"))));
        QVERIFY(calls().isEmpty());
    }

    void protectAndUnprotectAsRoot()
    {
        // A folder name with a space and a single quote stays one argument.
        const QString folder = m_dir->filePath(QStringLiteral("Zel mora's app"));
        QVERIFY(QDir().mkpath(folder));
        AdminCommands admin;
        admin.setInstallationFolder(folder);
        const QString chattr = m_bin + QStringLiteral("/chattr");

        QVERIFY(finished([&](auto done) { admin.protectUninstall(done); }));
        QCOMPARE(calls(), (QStringList{QStringLiteral("lsattr [-d] [%1]").arg(folder),
                                       QStringLiteral("pkexec [%1] [-R] [+i] [--] [%2]").arg(chattr, folder),
                                       QStringLiteral("chattr [-R] [+i] [--] [%1]").arg(folder)}));
        QVERIFY(QFile::exists(m_state));

        // Already protected: no prompt.
        QFile::remove(m_log);
        QVERIFY(finished([&](auto done) { admin.protectUninstall(done); }));
        QCOMPARE(calls(), QStringList{QStringLiteral("lsattr [-d] [%1]").arg(folder)});

        QFile::remove(m_log);
        QVERIFY(finished([&](auto done) { admin.unprotectUninstall(done); }));
        QCOMPARE(calls().at(1), QStringLiteral("pkexec [%1] [-R] [-i] [--] [%2]").arg(chattr, folder));
        QVERIFY(!QFile::exists(m_state));

        // Already unprotected: no prompt.
        QFile::remove(m_log);
        QVERIFY(finished([&](auto done) { admin.unprotectUninstall(done); }));
        QCOMPARE(calls().size(), 1);
    }

    void refusedPromptOrFailingChattr()
    {
        AdminCommands admin;
        admin.setInstallationFolder(m_dir->path());
        qputenv("STANDIN_PKEXEC_EXIT", "126");
        QTest::ignoreMessage(QtWarningMsg, "runPkexecWithGuiPrompt: Stderr: Not authorized");
        QVERIFY(!finished([&](auto done) { admin.protectUninstall(done); }));
        QVERIFY(!QFile::exists(m_state));
        qunsetenv("STANDIN_PKEXEC_EXIT");
        qputenv("STANDIN_CHATTR_EXIT", "1");
        QVERIFY(!finished([&](auto done) { admin.protectUninstall(done); }));
    }

    void settingPathAndScreensSwitch()
    {
        bool setting = true;
        AdminCommands admin;
        admin.setInstallationFolder(m_dir->path());
        admin.setProtectUninstallSetting([&] { return setting; });
        admin.onProtectUninstallChanged();
        QTRY_VERIFY(QFile::exists(m_state));
        setting = false;
        admin.onProtectUninstallChanged();
        QTRY_VERIFY(!QFile::exists(m_state));

        // A development run: the switch leaves the folder alone.
        admin.setInstallationFolder(m_dir->filePath(QStringLiteral("build/bin")));
        QTest::ignoreMessage(QtInfoMsg, "isDevelopmentRun: YES -> Reason: Path contains '/build/'.");
        QFile::remove(m_log);
        QVERIFY(finished([&](auto done) { admin.setUninstallProtectionState(true, done); }));
        QVERIFY(calls().isEmpty());
        admin.setInstallationFolder(m_dir->path());
        admin.setArguments({QStringLiteral("Zelmora"), QStringLiteral("-qmljsdebugger=port:3768")});
        QTest::ignoreMessage(QtInfoMsg, "isDevelopmentRun: YES -> Reason: QML debugger argument found.");
        QVERIFY(finished([&](auto done) { admin.setUninstallProtectionState(true, done); }));
        QVERIFY(calls().isEmpty());

        admin.setArguments({QStringLiteral("Zelmora")});
        QVERIFY(!admin.isDevelopmentRun() || m_dir->path().contains(QLatin1String("/build/")));
        if (!m_dir->path().contains(QLatin1String("/build/"))) {
            // The screens' form reports by signal.
            QSignalSpy done(&admin, &AdminCommands::uninstallProtectionStateDone);
            admin.setUninstallProtectionState(true);
            QTRY_COMPARE(done.count(), 1);
            QCOMPARE(done.first(), (QVariantList{true, true}));
            QVERIFY(QFile::exists(m_state));
            QVERIFY(finished([&](auto done) { admin.setUninstallProtectionState(false, done); }));
            QVERIFY(!QFile::exists(m_state));
        }
    }

    void commandAsRoot()
    {
        const QString marker = m_dir->filePath(QStringLiteral("updated"));
        const QString command = QStringLiteral("touch '%1'").arg(marker);
        QVERIFY(finished([&](auto done) { AdminCommands::runCommandAsRoot(command, this, done); }));
        QVERIFY(QFile::exists(marker));
        QCOMPARE(calls(), QStringList{QStringLiteral("pkexec [/bin/sh] [-c] [%1]").arg(command)});
        qputenv("STANDIN_PKEXEC_EXIT", "126");
        QTest::ignoreMessage(QtWarningMsg, "Linux command failed or was cancelled by user. Exit code: 126");
        QTest::ignoreMessage(QtWarningMsg, "Stderr: \"Not authorized\\n\"");
        QVERIFY(!finished([&](auto done) { AdminCommands::runCommandAsRoot(command, this, done); }));
    }

    void ticksGoOnWhileThePromptIsOpen()
    {
        // The prompt stays open until the test answers it.
        const QString prompt = m_dir->filePath(QStringLiteral("prompt"));
        QFile::remove(prompt);
        QVERIFY(::mkfifo(QFile::encodeName(prompt).constData(), 0600) == 0);
        qputenv("STANDIN_PROMPT", prompt.toUtf8());
        const auto prompts = [this] {
            int n = 0;
            for (const QString &call : calls())
                n += call.startsWith(QLatin1String("pkexec ")) ? 1 : 0;
            return n;
        };
        const auto answer = [&prompt] {
            QFile pipe(prompt);
            return pipe.open(QIODevice::WriteOnly) && pipe.write("yes\n") == 4;
        };
        AdminCommands admin;
        admin.setInstallationFolder(m_dir->path());
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(10);

        std::optional<bool> protectedNow;
        admin.protectUninstall([&](bool ok) { protectedNow = ok; });
        // A second change waits for the first and finds the folder protected.
        std::optional<bool> unprotectedNow;
        admin.unprotectUninstall([&](bool ok) { unprotectedNow = ok; });
        QTRY_COMPARE(prompts(), 1);
        const int before = ticks;
        QTRY_VERIFY(ticks >= before + 5);
        QVERIFY(!protectedNow.has_value());
        QVERIFY(!QFile::exists(m_state));

        QVERIFY(answer());
        QTRY_VERIFY(protectedNow.has_value());
        QVERIFY(*protectedNow);
        QVERIFY(QFile::exists(m_state));
        QTRY_COMPARE(prompts(), 2);
        QVERIFY(!unprotectedNow.has_value());
        QVERIFY(answer());
        QTRY_VERIFY(unprotectedNow.has_value());
        QVERIFY(*unprotectedNow);
        QVERIFY(!QFile::exists(m_state));
        QFile::remove(prompt);
    }

    void runProcessResults()
    {
        QCOMPARE(AdminCommands::runProcess(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf ok")}),
                 QStringLiteral("ok"));
        QTest::ignoreMessage(QtCriticalMsg, "careful\n");
        QCOMPARE(AdminCommands::runProcess(QStringLiteral("sh"),
                                           {QStringLiteral("-c"), QStringLiteral("printf out; echo careful >&2")}),
                 QStringLiteral("runProcess error: careful\nout"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^runProcess: cannot start")));
        QVERIFY(AdminCommands::runProcess(QStringLiteral("/nonexistent/browser"), {})
                    .startsWith(QLatin1String("runProcess error: ")));
    }

    void runCommandResults()
    {
        AdminCommands admin;
        QTest::ignoreMessage(QtWarningMsg, "Standard error: broken\n");
        QVERIFY(!admin.runCommand(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo broken >&2; exit 1")}));
        QVERIFY(admin.runCommand(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo noise >&2; exit 0")}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Standard error: ")));
        QVERIFY(!admin.runCommand(QStringLiteral("/nonexistent/pkill"), {QStringLiteral("-x"), QStringLiteral("a")}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Standard error: ")));
        QVERIFY(!admin.runCommand(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}));
    }

    void realAttributesOnARealFolder()
    {
        // The real tools, without the stand-ins.
        qputenv("PATH", m_oldPath);
        TestDataDir dir;
        const QString folder = dir.filePath(QStringLiteral("app dir"));
        QVERIFY(QDir().mkpath(folder));
        AdminCommands admin;
        const bool readable = !QProcess::execute(QStringLiteral("lsattr"), {QStringLiteral("-d"), folder});
        if (!readable) {
            qputenv("PATH", m_bin.toUtf8() + ':' + m_oldPath);
            QSKIP("this file system has no attributes");
        }
        QVERIFY(!admin.isAppImmutableLinux(folder));
        if (geteuid() == 0 && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0) {
            const bool immutable = admin.isAppImmutableLinux(folder);
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
            QVERIFY(immutable);
            QVERIFY(!admin.isAppImmutableLinux(folder));
        }
        qputenv("PATH", m_bin.toUtf8() + ':' + m_oldPath);
    }
};

} // namespace tst_admincommands

QTEST_GUILESS_MAIN(tst_admincommands::TestAdminCommands)
#include "tst_admincommands.moc"
