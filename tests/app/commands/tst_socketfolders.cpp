// Where the real program's two sockets live, as a user meets it: another
// local user's file at the old shared path, a second data folder started
// beside the first (with a temporary folder too long for a socket path), a
// real navbridge host that finds the instance of its data folder, and a
// socket that cannot be listened on, told in the main window on a private
// Xvfb.
#include "app/commands/CliProgram.h"
#include "app/commands/DisplayProgram.h"
#include "app/commands/ScreenProbe.h"
#include "bridge/BridgeProtocol.h"
#include "host/HostProcess.h"

#include <QScopeGuard>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {
// This process's environment for the hosts it starts: the runtime folder of that run.
void useRuntimeOf(const ProgramFolder &folder)
{
    qputenv("XDG_RUNTIME_DIR", folder.env.value(QStringLiteral("XDG_RUNTIME_DIR")).toLocal8Bit());
}

QByteArray addonSocket(const ProgramFolder &folder)
{
    return QByteArray::fromStdString(BridgeProtocol::socketPathFor(
        BridgeProtocol::kAddonSocket, QFile::encodeName(folder.settingsDir).toStdString(), true));
}

bool runAs(const QString &user, const QString &script)
{
    return QProcess::execute(QStringLiteral("runuser"), {QStringLiteral("-u"), user, QStringLiteral("--"), QStringLiteral("sh"),
                                                          QStringLiteral("-c"), script}) == 0;
}
} // namespace

class TestSocketFolders : public QObject
{
    Q_OBJECT

    std::unique_ptr<XvfbSession> m_session;

    static bool writeOnePlan(const ProgramFolder &folder)
    {
        QObject owner;
        return folder.writePlans({makeBlockingPlan(&owner, QStringLiteral("Quiet Hours"), QStringLiteral("ZelmoraBlocked"))});
    }

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<XvfbSession>();
        QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));
    }
    void cleanupTestCase() { m_session.reset(); }

    // A's browser link holds while B runs on another data folder and after B
    // has quit; each host reaches the instance of its own data folder. A
    // file another user left at the old shared path changes nothing, and a
    // temporary folder too long for a socket path leaves B's command line.
    void twoDataFoldersKeepTheirOwnLinks()
    {
        ProgramFolder first(QStringLiteral("tst_socketfolders_a"));
        ProgramFolder second(QStringLiteral("tst_socketfolders_b"));
        QVERIFY(first.isValid() && second.isValid());
        // One user's session: one runtime folder for both.
        second.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), first.env.value(QStringLiteral("XDG_RUNTIME_DIR")));
        const QString longTmp = second.tmp + QLatin1Char('/') + QString(90, QLatin1Char('t'));
        QVERIFY(QDir().mkpath(longTmp));
        second.env.insert(QStringLiteral("TMPDIR"), longTmp);
        QVERIFY(writeOnePlan(first) && writeOnePlan(second));
        useRuntimeOf(first);

        // Another local user's file where the socket used to be.
        QString squatter;
        QByteArray squat;
        const auto cleanUp = qScopeGuard([&] {
            if (!squat.isEmpty())
                ::unlink(squat.constData());
            if (!squatter.isEmpty())
                QProcess::execute(QStringLiteral("userdel"), {squatter});
            ProgramRun::removeInstanceMemory(longTmp);
        });
        if (::geteuid() == 0) {
            squatter = QStringLiteral("zmsq%1").arg(QCoreApplication::applicationPid() % 100000);
            QCOMPARE(QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-s"),
                                                                   QStringLiteral("/bin/sh"), squatter}),
                     0);
            const QByteArray user = first.env.value(QStringLiteral("USER")).toLocal8Bit();
            squat = "/tmp/zelmora-" + QByteArray::number(BridgeProtocol::hashBytes(user.constData(), size_t(user.size()))) + ".sock";
            QVERIFY(runAs(squatter, QStringLiteral("touch '%1'").arg(QString::fromLatin1(squat))));
            // The runtime folder is closed to it.
            QVERIFY(!runAs(squatter, QStringLiteral("ls '%1'").arg(first.env.value(QStringLiteral("XDG_RUNTIME_DIR")))));
        } else {
            qInfo() << "Not root: no second user is made, so the file of another user is not tried.";
        }

        Run a({}, first.env);
        QVERIFY2(waitUntilListed(a, first.env, "Quiet Hours"), a.err().right(3000).constData());
        const QByteArray aSocket = addonSocket(first);
        QVERIFY2(a.waitForOutput("Addon controller listening on " + aSocket), a.err().right(3000).constData());
        struct stat st;
        QVERIFY(::lstat(aSocket.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid());

        {
            Run b({}, second.env);
            QVERIFY2(waitUntilListed(b, second.env, "Quiet Hours"), b.err().right(3000).constData());
            QVERIFY(instanceSocketPath(second.settingsDir).size() <= qsizetype(BridgeProtocol::kMaxSocketPath));
            const QByteArray bSocket = addonSocket(second);
            QVERIFY(bSocket != aSocket);
            QVERIFY2(b.waitForOutput("Addon controller listening on " + bSocket), b.err().right(3000).constData());
            HostProcess host(second.data.dataHome());
            QVERIFY(host.start());
            QVERIFY2(b.waitForOutput("Addon connected"), qPrintable(host.logText()));
            host.closeStdin();
            QVERIFY(host.waitForExit(scaledTimeout(10000)));
            ProgramRun::quitPrimary(b);
        }

        // B has gone: A's socket is still there, and A's host reaches A.
        QVERIFY(::lstat(aSocket.constData(), &st) == 0 && S_ISSOCK(st.st_mode));
        HostProcess host(first.data.dataHome());
        QVERIFY(host.start());
        QVERIFY2(a.waitForOutput("Addon connected"), qPrintable(host.logText()));
        host.sendFrame("{\"id\":\"currentUrl\",\"url\":\"https://reached.example/\",\"title\":\"Reached\"}");
        QVERIFY2(a.waitForOutput("reached.example"), a.err().right(2000).constData());
        host.closeStdin();
        QVERIFY(host.waitForExit(scaledTimeout(10000)));
        ProgramRun::quitPrimary(a);
    }

    // The socket of a live instance is never taken: the start that cannot
    // listen says so in the main window, with the path it tried.
    void aRefusedBrowserLinkIsToldInTheMainWindow()
    {
        ProgramFolder folder(QStringLiteral("tst_socketfolders_c"));
        QVERIFY(folder.isValid());
        {
            QSettings settings(folder.settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
            settings.setValue(QStringLiteral("Onboarding/completed"), true);
            settings.setValue(QStringLiteral("Migration/ShortUrlMatch"), true);
        }
        useRuntimeOf(folder);
        const QByteArray path = addonSocket(folder);
        BridgeTestKit::RawServer other;
        QVERIFY(other.listen(path.constData()));

        QProcessEnvironment env = onDisplay(folder.env, *m_session);
        ScreenProbe probe(*m_session, folder.tmp + QStringLiteral("/probe"));
        probe.addTo(env);
        Run primary({}, env);
        QVERIFY2(primary.waitForPrimary(), primary.err().right(3000).constData());
        QVERIFY(QTest::qWaitFor([&] { return probe.get(QStringLiteral("errorDialog"), QStringLiteral("opened")) == QLatin1String("true"); },
                                scaledTimeout(30000)));
        QCOMPARE(probe.get(QStringLiteral("errorDialog"), QStringLiteral("errorTitle")), QStringLiteral("Browser link unavailable"));
        const QString message = probe.get(QStringLiteral("errorDialog"), QStringLiteral("errorMessage"));
        QVERIFY2(message.contains(QString::fromLocal8Bit(path) + QStringLiteral(" is in use by another running instance")),
                 qPrintable(message));
        QVERIFY(primary.waitForOutput("Addon controller cannot listen " + path + " is in use by another running instance"));
        // The other instance keeps its socket and its hosts.
        BridgeTestKit::RawClient client;
        QVERIFY(client.connectTo(path.constData()));
        QVERIFY(other.accept(5000));
        ProgramRun::quitPrimary(primary);
    }
};

QTEST_GUILESS_MAIN(TestSocketFolders)
#include "tst_socketfolders.moc"
