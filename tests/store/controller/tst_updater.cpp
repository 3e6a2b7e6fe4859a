#include "store/controller/ControllerTestEnv.h"
#include "support/OpenRequests.h"
#include "support/StandInHttpServer.h"
#include "support/TestSteadyClock.h"
#include "support/TestTimeScale.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <sys/stat.h>

// One namespace per test file: several are built as one compile.
namespace tst_updater {

namespace {
const QString kVersion = QStringLiteral("/download/version_linux.txt");
const QString kNotes = QStringLiteral("/download/WhatsNew.txt");
const QString kInstaller = QStringLiteral("/files/Zelmora.bin");
const QString kDigest = QStringLiteral("/files/Zelmora.bin.sha256");

QByteArray sha256Hex(const QByteArray &data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

    ControllerTestEnv *m_env = nullptr;
    StandInHttpServer *m_server = nullptr;
    LogCapture *m_log = nullptr;
    QTemporaryDir m_tools;
    QByteArray m_path;
    SettingsManager *store() { return SettingsManager::instance(); }

    // The installer stand-in runs this long: a start that waits for it shows.
    static constexpr int installerMs = 1000 * testTimeScale;
    // The installer stand-in: records its arguments, prints to the log.
    QByteArray installerScript() const
    {
        return "#!/bin/sh\necho \"installer output $*\"\necho \"$@\" > \"" + QFile::encodeName(marker()) + "\"\nsleep "
               + QByteArray::number(installerMs / 1000.0) + "\ntouch \"" + QFile::encodeName(finishedMarker()) + "\"\n";
    }
    QString marker() const { return m_tools.filePath(QStringLiteral("installer-ran")); }
    QString finishedMarker() const { return m_tools.filePath(QStringLiteral("installer-finished")); }
    QString pkexecLog() const { return m_tools.filePath(QStringLiteral("pkexec-calls")); }

    void serveRelease(const QByteArray &version, const QByteArray &installer, const QByteArray &digest)
    {
        m_server->serve(kVersion, version);
        m_server->serve(kNotes, "  What is new in " + version.trimmed() + "\n");
        m_server->serve(kInstaller, installer);
        m_server->serve(kDigest, digest);
    }

private slots:
    void initTestCase()
    {
        m_env = new ControllerTestEnv;
        m_server = new StandInHttpServer;
        m_log = new LogCapture;
        ControllerSettings::setUpdateAddresses(QUrl(m_server->base()), QUrl(m_server->base() + QStringLiteral("/files/")));
        // A stand-in pkexec first on PATH: waits for the answer to its prompt
        // when there is one, refuses when asked to, else runs its arguments
        // as they are.
        QVERIFY(writeScript(m_tools.filePath(QStringLiteral("pkexec")),
                            "#!/bin/sh\necho \"$@\" >> \"" + QFile::encodeName(pkexecLog())
                                + "\"\n[ -n \"$ZELMORA_TEST_PROMPT\" ] && read answer < \"$ZELMORA_TEST_PROMPT\""
                                  "\n[ -n \"$ZELMORA_TEST_REFUSE\" ] && exit 126\nexec \"$@\"\n"));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_tools.path()) + ":" + m_path);
    }
    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        delete m_log;
        delete m_server;
        delete m_env;
    }
    void init()
    {
        m_server->clear();
        m_log->clear();
        QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));
        store()->save(SettingsManager::PENDING_UPDATE_VERSION, QVariant());
        store()->save(SettingsManager::SKIPPED_UPDATE_VERSION, QVariant());
        store()->save(SettingsManager::UPDATE_CHANNEL, 0);
        QFile::remove(marker());
        QFile::remove(finishedMarker());
        QFile::remove(pkexecLog());
        qunsetenv("ZELMORA_TEST_REFUSE");
    }

    void versionsCompareByComponent_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("offered");
        QTest::newRow("one step newer") << "7.7.2.3" << QByteArray("7.7.2.4") << true;
        QTest::newRow("same") << "7.7.2.3" << QByteArray("7.7.2.3") << false;
        QTest::newRow("10 is older than 8.0") << "7.8.0.0" << QByteArray("7.7.10.0") << false;
        QTest::newRow("fewer components, newer") << "7.7.2.3" << QByteArray("8.0.0") << true;
        QTest::newRow("white space around") << "7.7.2.3" << QByteArray(" \n7.7.3.0\r\n") << true;
        QTest::newRow("not a version") << "7.7.2.3" << QByteArray("<html>oops</html>") << false;
    }
    void versionsCompareByComponent()
    {
        QFETCH(QString, running);
        QFETCH(QByteArray, served);
        QFETCH(bool, offered);
        QCoreApplication::setApplicationVersion(running);
        serveRelease(served, "x", "y");
        ControllerSettings c;
        QSignalSpy latest(&c, &ControllerSettings::latestVersionChanged);
        c.checkUpdates(false);
        QVERIFY(c.isCheckingUpdate());
        QTRY_VERIFY(!c.isCheckingUpdate());
        const QString text = QString::fromUtf8(served).trimmed();
        QCOMPARE(c.latestVersion(), offered ? text : QString());
        QCOMPARE(store()->load(SettingsManager::PENDING_UPDATE_VERSION).toString(), offered ? text : QString());
        if (offered) {
            QTRY_COMPARE(c.whatsNew(), QStringLiteral("What is new in ") + text);
            QCOMPARE(latest.count(), 1);
            // The found version is written into the settings string (field 4).
            QCOMPARE(fieldsOf(m_env->tools()).at(4), text);
        } else {
            QCOMPARE(openRequests(c), QStringList());
            QCOMPARE(m_server->count(kNotes), 0);
        }
    }

    void forcedCheckOffersTheRunningVersionOnce()
    {
        serveRelease("7.7.2.3", "x", "y");
        ScopedSteadyClock steady;
        ControllerSettings c;
        c.checkForUpdate();
        c.checkUpdates(true);
        QTRY_COMPARE(c.latestVersion(), QStringLiteral("7.7.2.3"));

        // The user skips it; the next timed check is not forced.
        c.setLatestVersion(QString());
        steady->advance(ControllerSettings::kFirstCheckAfterMs - 1);
        QCOMPARE(m_server->count(kVersion), 1);
        steady->advance(1);
        QTRY_COMPARE(m_server->count(kVersion), 2);
        QTRY_VERIFY(!c.isCheckingUpdate());
        QVERIFY(c.latestVersion().isEmpty());
        QVERIFY(m_log->contains(QStringLiteral("requestFinished. Forced: false")));
    }

    void skippedVersionIsNotOfferedAgain()
    {
        serveRelease("7.7.2.4", "x", "y");
        store()->save(SettingsManager::SKIPPED_UPDATE_VERSION, QStringLiteral("7.7.2.4"));
        ControllerSettings c;
        c.checkUpdates(false);
        QTRY_VERIFY(!c.isCheckingUpdate());
        QVERIFY(c.latestVersion().isEmpty());

        m_server->serve(kVersion, "7.7.2.5"); // a newer one is offered
        c.checkUpdates(false);
        QTRY_COMPARE(c.latestVersion(), QStringLiteral("7.7.2.5"));
    }

    void redirectedRepliesAreStillHandled()
    {
        serveRelease("7.7.2.4", "x", "y");
        m_server->redirect(kVersion, m_server->base() + QStringLiteral("/mirror/v.txt"));
        m_server->serve(QStringLiteral("/mirror/v.txt"), "7.7.2.4");
        m_server->redirect(kNotes, QStringLiteral("/mirror/notes"));
        m_server->serve(QStringLiteral("/mirror/notes"), "Notes from the mirror");
        ControllerSettings c;
        c.checkUpdates(false);
        QTRY_COMPARE(c.latestVersion(), QStringLiteral("7.7.2.4"));
        QTRY_COMPARE(c.whatsNew(), QStringLiteral("Notes from the mirror"));
        QVERIFY(!c.isCheckingUpdate());
    }

    void errorClearsTheFlagSoTheNextCheckRuns()
    {
        m_server->set(kVersion, {500, "broken", 0, {}});
        ControllerSettings c;
        c.checkUpdates(false);
        QTRY_VERIFY(!c.isCheckingUpdate());
        QVERIFY(c.latestVersion().isEmpty());
        QVERIFY(m_log->contains(QStringLiteral("Network error for")));
        m_server->serve(kVersion, "7.7.2.4");
        c.checkUpdates(false);
        QTRY_COMPARE(c.latestVersion(), QStringLiteral("7.7.2.4"));
    }

    void slowCheckBlocksOthersAndCanBeAborted()
    {
        m_server->serve(kVersion, "7.7.2.4", 5000);
        ControllerSettings c;
        c.abortRequest(); // nothing running: nothing happens
        c.checkUpdates(false);
        QTRY_COMPARE(m_server->count(kVersion), 1);
        c.checkUpdates(false);
        QVERIFY(m_log->contains(QStringLiteral("Already checking for update.")));
        c.downloadUpdate();
        QVERIFY(m_log->contains(QStringLiteral("still checking update")));
        c.abortRequest();
        QVERIFY(!c.isCheckingUpdate());
        QCOMPARE(openRequests(c), QStringList());
        QCOMPARE(m_server->count(kVersion), 1);
        QCOMPARE(m_server->count(kInstaller), 0);
        QVERIFY(c.latestVersion().isEmpty());
    }

    void pendingVersionStopsFurtherChecks()
    {
        serveRelease("7.7.2.4", "x", "y");
        ControllerSettings c;
        c.setLatestVersion(QStringLiteral("7.7.2.4"));
        c.checkUpdates(false);
        QVERIFY(!c.isCheckingUpdate());
        QCOMPARE(openRequests(c), QStringList());
        QCOMPARE(m_server->count(kVersion), 0);
    }

    void notesReplyLeavesTheDownloadRunning()
    {
        const QByteArray installer = installerScript();
        serveRelease("7.7.2.4", installer, sha256Hex(installer) + "  Zelmora.bin\n");
        m_server->serve(kNotes, "late notes", 600);
        m_server->serve(kInstaller, installer, 1200);
        ControllerSettings c;
        QSignalSpy start(&c, &ControllerSettings::startUpdate);
        c.checkUpdates(false);
        QTRY_VERIFY(!c.isCheckingUpdate());
        c.downloadUpdate();
        QVERIFY(c.isUpdateDownloading());
        QTRY_COMPARE(c.whatsNew(), QStringLiteral("late notes"));
        QVERIFY(c.isUpdateDownloading());
        QTRY_COMPARE(start.count(), 1);
        QVERIFY(!c.isUpdateDownloading());
        QVERIFY(c.isUpdateReady());
        QVERIFY(c.isUpdateInstalling());
    }

    void downloadVerifyAndStart_data()
    {
        QTest::addColumn<bool>("goodDigest");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("pkexecOnPath");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("errorPart");
        QTest::addColumn<bool>("runnable");
        QTest::newRow("verified and started") << true << false << true << true << QString() << true;
        QTest::newRow("digest mismatch") << false << false << true << false << "failed verification" << true;
        QTest::newRow("authentication refused") << true << true << true << false << "Update cancelled by user or failed to authenticate." << true;
        QTest::newRow("no pkexec") << true << false << false << false << "pkexec is not installed" << true;
        QTest::newRow("installer cannot start") << true << false << true << false << "could not be started" << false;
    }
    void downloadVerifyAndStart()
    {
        QFETCH(bool, goodDigest);
        QFETCH(bool, refuse);
        QFETCH(bool, pkexecOnPath);
        QFETCH(bool, started);
        QFETCH(QString, errorPart);
        QFETCH(bool, runnable);
        const QByteArray installer = runnable ? installerScript() : QByteArray("\x7f" "ELF not really a program");
        serveRelease("7.7.2.4", installer, goodDigest ? sha256Hex(installer) : sha256Hex("something else"));
        if (refuse)
            qputenv("ZELMORA_TEST_REFUSE", "1");
        if (!pkexecOnPath)
            qputenv("PATH", m_path);

        ControllerSettings c;
        QSignalSpy start(&c, &ControllerSettings::startUpdate);
        c.downloadUpdate();
        QTRY_COMPARE(start.count(), 1);
        const QString target = SettingsManager::updatePath();
        QCOMPARE(readAll(target), installer);

        std::optional<std::pair<bool, QString>> result;
        QElapsedTimer took;
        took.start();
        c.installUpdate([&result](bool ok, const QString &error) { result = {ok, error}; });
        qputenv("PATH", QFile::encodeName(m_tools.path()) + ":" + m_path);
        QVERIFY(!result.has_value());
        QTRY_VERIFY(result.has_value());
        const auto &[ok, error] = *result;
        QCOMPARE(ok, started);
        if (started) {
            QVERIFY(error.isEmpty());
            QVERIFY2(took.elapsed() < installerMs * 9 / 10, "the installer is not waited for");
            QCOMPARE(QFileInfo(target).permissions() & 0x7077,
                     QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                         | QFileDevice::ReadOther | QFileDevice::ExeOther);
            // One argument list: the path as it is, then the option.
            QCOMPARE(QString::fromUtf8(readAll(pkexecLog())).trimmed(), target + QStringLiteral(" -s"));
            QTRY_COMPARE(QString::fromUtf8(readAll(marker())).trimmed(), QStringLiteral("-s"));
            const QString log = ControllerSettings::updateLogPath();
            QVERIFY(log.startsWith(SettingsManager::appDataPath()));
            QTRY_VERIFY(readAll(log).contains("installer output -s"));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(finishedMarker()), scaledTimeout(10000)); // the stand-in ends before the next row
        } else {
            QVERIFY2(error.contains(errorPart), qPrintable(error));
            // The error is told once the started pkexec has ended (or when
            // none was started): an installer it ran would have left its
            // marker by now.
            QVERIFY(!QFile::exists(marker()));
            if (!goodDigest) {
                QVERIFY(!QFile::exists(target));
                QVERIFY(!QFile::exists(pkexecLog()));
            }
        }
    }

    // The administrator prompt stays open until the test answers it: the
    // event loop and every tick go on meanwhile, and a second start asks
    // nothing more. Unanswered, it is given up on after its time.
    void ticksGoOnWhileThePromptIsOpen_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered") << true;
        QTest::newRow("never answered") << false;
    }
    void ticksGoOnWhileThePromptIsOpen()
    {
        QFETCH(bool, answered);
        const QByteArray installer = installerScript();
        serveRelease("7.7.2.4", installer, sha256Hex(installer));
        const QString prompt = m_tools.filePath(QStringLiteral("prompt"));
        QFile::remove(prompt);
        QVERIFY(::mkfifo(QFile::encodeName(prompt).constData(), 0600) == 0);
        qputenv("ZELMORA_TEST_PROMPT", QFile::encodeName(prompt));
        const auto cleanPrompt = qScopeGuard([&prompt] {
            qunsetenv("ZELMORA_TEST_PROMPT");
            QFile::remove(prompt);
        });

        ScopedSteadyClock steady; // the prompt's time limit runs on it
        ControllerSettings c;
        QSignalSpy start(&c, &ControllerSettings::startUpdate);
        c.downloadUpdate();
        QTRY_COMPARE(start.count(), 1);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(10);

        std::optional<std::pair<bool, QString>> result;
        int results = 0;
        c.installUpdate([&](bool started, const QString &error) {
            result = {started, error};
            ++results;
        });
        QVERIFY(c.isUpdatePromptOpen());
        c.installUpdate([&](bool, const QString &) { ++results; });
        QTRY_VERIFY(QFile::exists(pkexecLog()));
        const int before = ticks;
        QTRY_VERIFY(ticks >= before + 5);
        QVERIFY(!result.has_value());
        QVERIFY(!QFile::exists(marker()));

        if (answered) {
            QFile pipe(prompt);
            QVERIFY(pipe.open(QIODevice::WriteOnly) && pipe.write("yes\n") == 4);
            pipe.close();
            QTRY_VERIFY(result.has_value());
            QVERIFY2(result->first, qPrintable(result->second));
            QTRY_COMPARE(QString::fromUtf8(readAll(marker())).trimmed(), QStringLiteral("-s"));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(finishedMarker()), scaledTimeout(10000)); // the stand-in ends before the next row
        } else {
            // Open up to its limit: still waited for, through a few more looks.
            steady->advance(PkexecLauncher::kAuthenticationTimeoutMs - 1);
            const int atLimit = ticks;
            QTRY_VERIFY(ticks >= atLimit + 10);
            QVERIFY(!result.has_value());
            steady->advance(2);
            QTRY_VERIFY(result.has_value());
            QVERIFY(!result->first);
            QVERIFY2(result->second.contains(QLatin1String("No answer to the authentication prompt")), qPrintable(result->second));
            QVERIFY(!QFile::exists(marker()));
        }
        QVERIFY(!c.isUpdatePromptOpen());
        QCOMPARE(results, 1);
        QCOMPARE(readAll(pkexecLog()).count('\n'), 1);
    }

    void missingInstallerIsReported()
    {
        ControllerSettings c;
        QSignalSpy error(&c, &ControllerSettings::error);
        QSignalSpy start(&c, &ControllerSettings::startUpdate);
        QFile::remove(SettingsManager::updatePath());
        c.attemptUpdate();
        QCOMPARE(start.count(), 0);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("Update file was removed. Restart the application for update."));
        QVERIFY(!c.isUpdateInstalling());
    }

    void failedInstallerDownloadLeavesNothing()
    {
        m_server->serve(kVersion, "7.7.2.4");
        m_server->set(kInstaller, {404, "gone", 0, {}});
        ControllerSettings c;
        QSignalSpy start(&c, &ControllerSettings::startUpdate);
        c.downloadUpdate();
        QTRY_VERIFY(!c.isUpdateDownloading());
        QCOMPARE(start.count(), 0);
        QVERIFY(!QFile::exists(SettingsManager::updatePath()));
        QVERIFY(!c.isUpdateReady());
    }

    void timedCheckStopsOnceReady()
    {
        const QByteArray installer = installerScript();
        serveRelease("7.7.2.4", installer, sha256Hex(installer));
        ScopedSteadyClock steady;
        ControllerSettings c;
        QSignalSpy start(&c, &ControllerSettings::startUpdate);
        c.downloadUpdate();
        QTRY_COMPARE(start.count(), 1);
        QVERIFY(c.isUpdateReady());
        c.setUpdateInstalling(false);
        c.checkForUpdate();
        steady->advance(ControllerSettings::kFirstCheckAfterMs);
        QVERIFY(m_log->contains(QStringLiteral("Update file already ready.")));
        QCOMPARE(m_server->count(kVersion), 0);
        c.checkUpdates(true); // from the settings page: passes that step
        QTRY_COMPARE(m_server->count(kVersion), 1);
    }

    void fastChannelStartsAfresh()
    {
        m_server->serve(QStringLiteral("/download/fast/version_linux.txt"), "7.7.2.4");
        m_server->serve(QStringLiteral("/download/fast/WhatsNew.txt"), "fast notes");
        store()->save(SettingsManager::PENDING_UPDATE_VERSION, QStringLiteral("7.7.2.9"));
        ControllerSettings c;
        c.setLatestVersion(QStringLiteral("7.7.2.9"));
        c.setWhatsNew(QStringLiteral("old"));
        c.setUpdateChannel(1);
        QCOMPARE(store()->load(SettingsManager::UPDATE_CHANNEL).toInt(), 1);
        QVERIFY(c.whatsNew().isEmpty() || c.whatsNew() == QStringLiteral("fast notes"));
        QVERIFY(c.versionUrl().path().endsWith(QStringLiteral("/download/fast/version_linux.txt")));
        QVERIFY(c.installerUrl().path().endsWith(QStringLiteral("/files/fast/Zelmora.bin")));
        QTRY_COMPARE(c.latestVersion(), QStringLiteral("7.7.2.4"));
        QTRY_COMPARE(c.whatsNew(), QStringLiteral("fast notes"));
        QCOMPARE(m_server->count(QStringLiteral("/download/fast/version_linux.txt")), 1);
    }

    void pendingNoticeAtStart_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<QString>("pendingAfter");
        QTest::newRow("not newer: cleared") << "7.7.2.3" << "" << "";
        QTest::newRow("skipped: no notice") << "7.7.2.9" << "7.7.2.9" << "7.7.2.9";
    }
    void pendingNoticeAtStart()
    {
        QFETCH(QString, pending);
        QFETCH(QString, skipped);
        QFETCH(QString, pendingAfter);
        store()->save(SettingsManager::PENDING_UPDATE_VERSION, pending);
        store()->save(SettingsManager::SKIPPED_UPDATE_VERSION, skipped);
        ControllerSettings c;
        QCOMPARE(store()->load(SettingsManager::PENDING_UPDATE_VERSION).toString(), pendingAfter);
        QVERIFY(!m_log->contains(QStringLiteral("Restoring pending update notification:")));
    }

    void pendingNewerVersionIsOfferedAfterFiveSeconds()
    {
        m_server->serve(kNotes, "pending notes");
        store()->save(SettingsManager::PENDING_UPDATE_VERSION, QStringLiteral("7.7.2.9"));
        ScopedSteadyClock steady;
        ControllerSettings c;
        QVERIFY(m_log->contains(QStringLiteral("Restoring pending update notification: 7.7.2.9")));
        steady->advance(ControllerSettings::kPendingNoticeDelayMs - 1);
        QVERIFY(c.latestVersion().isEmpty());
        QCOMPARE(m_server->count(kNotes), 0);
        steady->advance(1);
        QCOMPARE(c.latestVersion(), QStringLiteral("7.7.2.9"));
        QTRY_COMPARE(c.whatsNew(), QStringLiteral("pending notes"));
    }
};

} // namespace tst_updater

QTEST_GUILESS_MAIN(tst_updater::TestUpdater)
#include "tst_updater.moc"
