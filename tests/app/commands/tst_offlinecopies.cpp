// The copy of the settings that outlives the program, tried with the real
// Zelmora: killed, then the temporary folder cleared (a reboot) and the
// settings file deleted, or started on another data folder of the same user.
#include "app/commands/CliProgram.h"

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

private slots:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>(QStringLiteral("tst_offlinecopies"));
        QVERIFY(m_folder->isValid());
        QObject owner;
        Plan *plan = makeBlockingPlan(&owner, QStringLiteral("Work Block"), QStringLiteral("ZelmoraBlocked"));
        QVERIFY(m_folder->writePlans({plan}));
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
