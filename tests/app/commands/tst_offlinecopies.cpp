// The copy of the settings that outlives the program, tried with the real
// Zelmora: killed, then the temporary folder cleared (a reboot) and the
// settings file deleted, or started on another data folder of the same user.
#include "app/commands/CliProgram.h"
#include "model/PlanProtectionHandler.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestOfflineCopies : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    bool listed(const QProcessEnvironment &env, const QByteArray &name)
    {
        Run list({QStringLiteral("--list")}, env);
        return list.finish() && list.exitCode() == 0 && list.out().contains(name);
    }
    // Runs the program on the folder until its plans are listed, then kills it.
    void runAndKill()
    {
        Run primary({}, m_folder->env);
        QVERIFY2(waitUntilListed(primary, m_folder->env, "Work Block"), primary.err().right(3000).constData());
        primary.signal(SIGKILL);
        QVERIFY(primary.finish());
        m_folder->removeInstanceMemory();
    }

    // The persistent copies and what lies beside them.
    QStringList copyFiles() const
    {
        const QDir cache(m_folder->data.filePath(QStringLiteral(".qttest/cache/Zelmora")));
        QStringList files;
        for (const QString &name : cache.entryList({QStringLiteral("zms_*")}, QDir::Files))
            files << cache.filePath(name);
        return files;
    }
    QString persistentCopy() const { return copyFiles().filter(QRegularExpression(QStringLiteral("\\.bak$"))).value(0); }
    static bool run(const QString &program, const QStringList &args)
    {
        return QProcess::execute(program, args) == 0;
    }
    // The plan started from the command line, once it is saved and the copy has followed.
    void startPlan(Run &primary)
    {
        Run start({QStringLiteral("--start"), QStringLiteral("Work Block"), QStringLiteral("--time"), QStringLiteral("10")},
                  m_folder->env);
        QVERIFY(start.finish());
        QCOMPARE(start.exitCode(), 0);
        QVERIFY(primary.waitUntil([&] {
            const QString copy = persistentCopy();
            return storedPlanNames(m_folder->settingsFile) == QStringList{"Work Block=Active"} && !copy.isEmpty()
                && storedPlanNames(copy) == QStringList{"Work Block=Active"};
        }));
    }
    void protectPlan(protectionType::Type type)
    {
        QObject owner;
        Plan *plan = makeBlockingPlan(&owner, QStringLiteral("Work Block"), QStringLiteral("ZelmoraBlocked"));
        plan->protectionActive()->setType(type);
        if (type == protectionType::Password)
            plan->protectionActive()->setPassword(QStringLiteral("let-me-out"));
        QVERIFY(m_folder->writePlans({plan}));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>(QStringLiteral("tst_offlinecopies"));
        QVERIFY(m_folder->isValid());
        QObject owner;
        Plan *plan = makeBlockingPlan(&owner, QStringLiteral("Work Block"), QStringLiteral("ZelmoraBlocked"));
        QVERIFY(m_folder->writePlans({plan}));
    }

    // A running protected plan stopped with sed while the program is off, and
    // the traces covered as a user would: the file's time set to the copy's,
    // the copy deleted, an older settings file of the program put back. The
    // next start finds the plan by its content and keeps it running.
    void offlineEditOfAProtectedPlan_data()
    {
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("line");
        const QByteArray fromCopy = "Restored settings from backup after external modification.";
        const QByteArray held = "was changed outside the program and its backup copy is gone";
        QTest::newRow("enforced, the time put back") << int(protectionType::Enforced) << "time" << fromCopy;
        QTest::newRow("enforced, the copy deleted") << int(protectionType::Enforced) << "copy" << held;
        QTest::newRow("password, the copy deleted") << int(protectionType::Password) << "copy" << held;
        QTest::newRow("enforced, an older file put back") << int(protectionType::Enforced) << "older" << fromCopy;
    }
    void offlineEditOfAProtectedPlan()
    {
        QFETCH(int, protection);
        QFETCH(QString, route);
        QFETCH(QByteArray, line);
        protectPlan(protectionType::Type(protection));
        if (QTest::currentTestFailed())
            return;
        const QString older = m_folder->data.filePath(QStringLiteral("settings.older"));
        {
            Run primary({}, m_folder->env);
            QVERIFY2(waitUntilListed(primary, m_folder->env, "Work Block"), primary.err().right(3000).constData());
            // The program's own file of the stopped plan, kept for later.
            QVERIFY(QFile::copy(m_folder->settingsFile, older));
            startPlan(primary);
            if (QTest::currentTestFailed())
                return;
            primary.signal(SIGKILL);
            QVERIFY(primary.finish());
            m_folder->removeInstanceMemory();
        }
        const QString copy = persistentCopy();
        QVERIFY(!copy.isEmpty());
        if (route == QLatin1String("older")) {
            QVERIFY(QFile::remove(m_folder->settingsFile) && QFile::copy(older, m_folder->settingsFile));
        } else {
            QVERIFY(run(QStringLiteral("sed"), {QStringLiteral("-i"), QStringLiteral("s/|R^T^Y|Active|R^T^Y|/|R^T^Y|Stopped|R^T^Y|/"),
                                                m_folder->settingsFile}));
        }
        if (route == QLatin1String("copy")) {
            for (const QString &file : copyFiles())
                QVERIFY(QFile::remove(file));
        } else {
            QVERIFY(run(QStringLiteral("touch"), {QStringLiteral("-r"), copy, m_folder->settingsFile}));
        }
        QCOMPARE(storedPlanNames(m_folder->settingsFile), QStringList{"Work Block=Disabled"});

        Run primary({}, m_folder->env);
        QVERIFY2(waitUntilListed(primary, m_folder->env, "Work Block"), primary.err().right(3000).constData());
        QCOMPARE(storedPlanNames(m_folder->settingsFile), QStringList{"Work Block=Active"});
        QVERIFY2(primary.err().contains(line), primary.err().right(5000).constData());
        QVERIFY(primary.waitUntil([&] { return listed(m_folder->env, "Active"); }));
        primary.signal(SIGKILL);
        QVERIFY(primary.finish());
        m_folder->removeInstanceMemory();
    }

    // The same edit while the program runs: the guard sees the write though
    // the file's time says otherwise.
    void editWhileRunningWithTheTimePutBack()
    {
        protectPlan(protectionType::Enforced);
        if (QTest::currentTestFailed())
            return;
        Run primary({}, m_folder->env);
        QVERIFY2(waitUntilListed(primary, m_folder->env, "Work Block"), primary.err().right(3000).constData());
        startPlan(primary);
        if (QTest::currentTestFailed())
            return;
        // An edit within half a second of the program's own write counts as
        // that write: the edit comes once the file has been left alone.
        QVERIFY(primary.waitUntil([&] {
            return QFileInfo(m_folder->settingsFile).lastModified().msecsTo(QDateTime::currentDateTime()) > 1500;
        }));
        const QString copy = persistentCopy();
        QVERIFY(run(QStringLiteral("sed"), {QStringLiteral("-i"), QStringLiteral("s/|R^T^Y|Active|R^T^Y|/|R^T^Y|Stopped|R^T^Y|/"),
                                            m_folder->settingsFile}));
        QVERIFY(run(QStringLiteral("touch"), {QStringLiteral("-r"), copy, m_folder->settingsFile}));
        QVERIFY2(primary.waitForOutput("Settings file has been externally modified:"), primary.err().right(5000).constData());
        QVERIFY(primary.waitUntil([&] { return storedPlanNames(m_folder->settingsFile) == QStringList{"Work Block=Active"}; }));
        primary.signal(SIGKILL);
        QVERIFY(primary.finish());
        m_folder->removeInstanceMemory();
    }
    void cleanup() { m_folder.reset(); }

    // A reboot empties the temporary folder; the copy is elsewhere and
    // brings the deleted settings file back.
    void copySurvivesAClearedTemporaryFolder()
    {
        runAndKill();
        QDir tmp(m_folder->tmp);
        QVERIFY(tmp.removeRecursively());
        QVERIFY(QDir().mkpath(m_folder->tmp));
        QVERIFY(QFile::remove(m_folder->settingsFile));

        Run primary({}, m_folder->env);
        QVERIFY2(waitUntilListed(primary, m_folder->env, "Work Block"), primary.err().right(3000).constData());
        QVERIFY(primary.err().contains("Successfully restored settings to user-specific path."));
        ProgramRun::quitPrimary(primary);
        QCOMPARE(storedPlanNames(m_folder->settingsFile), QStringList{"Work Block=Disabled"});
    }

    // Another data folder of the same user, same temporary and cache folders:
    // it starts empty, and the first folder's copy stays its own.
    void anotherDataFolderGetsNoPlans()
    {
        runAndKill();
        QProcessEnvironment other = m_folder->env;
        other.insert(QStringLiteral("XDG_DATA_HOME"), m_folder->data.filePath(QStringLiteral("other-data")));
        Run second({}, other);
        QVERIFY2(second.waitForPrimary(), second.err().right(3000).constData());
        QVERIFY(!listed(other, "Work Block"));
        ProgramRun::quitPrimary(second);
        QVERIFY(!second.err().contains("Successfully restored settings"));
        QVERIFY(second.err().contains("No existing settings or backups found. New installation."));

        // The first folder, its settings file gone, still comes back whole.
        QVERIFY(QFile::remove(m_folder->settingsFile));
        Run first({}, m_folder->env);
        QVERIFY2(waitUntilListed(first, m_folder->env, "Work Block"), first.err().right(3000).constData());
        ProgramRun::quitPrimary(first);
    }
};

QTEST_GUILESS_MAIN(TestOfflineCopies)
#include "tst_offlinecopies.moc"
