// Another local account and the real Zelmora's files: the data folder, what
// it holds and the log are the user's alone, also those an earlier version
// left readable by everyone. The second account is made with useradd and
// reads with runuser, which needs root.
#include "app/commands/CliProgram.h"
#include "model/PlanProtectionHandler.h"

#include <QDirIterator>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kOtherUser = QStringLiteral("zelmora-other");

int modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Whether the other account can read the file (or list the folder).
bool otherCanRead(const QString &path, bool folder = false)
{
    QProcess run;
    run.start(QStringLiteral("runuser"), {QStringLiteral("-u"), kOtherUser, QStringLiteral("--"),
                                          folder ? QStringLiteral("ls") : QStringLiteral("cat"), path});
    return run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}
} // namespace

class TestDataAccess : public QObject
{
    Q_OBJECT

    bool m_madeUser = false;

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("A second local account is made with useradd and reads with runuser: that needs root, and this run is not root.");
        QProcess lookUp;
        lookUp.setStandardErrorFile(QProcess::nullDevice());
        lookUp.start(QStringLiteral("id"), {QStringLiteral("-u"), kOtherUser});
        QVERIFY(lookUp.waitForFinished(30000));
        if (lookUp.exitCode() != 0) {
            QCOMPARE(QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                                                   QStringLiteral("/usr/sbin/nologin"), kOtherUser}),
                     0);
            m_madeUser = true;
        }
    }
    void cleanupTestCase()
    {
        if (m_madeUser)
            QProcess::execute(QStringLiteral("userdel"), {kOtherUser});
    }

    void filesAreTheUsersAlone()
    {
        ProgramFolder folder(QStringLiteral("tst_dataaccess"));
        QVERIFY(folder.isValid());
        // A home as the system makes one: others may pass through it.
        for (const QString &step : {QString(), QStringLiteral(".qttest"), QStringLiteral(".qttest/share"),
                                    QStringLiteral(".qttest/cache")})
            QVERIFY(setMode(folder.data.filePath(step), 0755));
        QVERIFY(setMode(folder.tmp, 01777));

        // What an earlier version left, and the log the user made.
        {
            QObject owner;
            Plan *plan = makeBlockingPlan(&owner, QStringLiteral("Work Block"), QStringLiteral("ZelmoraBlocked"));
            plan->protectionActive()->setType(protectionType::Enforced);
            QVERIFY(folder.writePlans({plan}));
        }
        const QString daily = folder.settingsDir + QStringLiteral("/backup/20260101/settings.ini");
        QVERIFY(QDir().mkpath(QFileInfo(daily).absolutePath()) && QFile::copy(folder.settingsFile, daily));
        const QString log = folder.data.filePath(QStringLiteral("Documents/Zelmora.log"));
        QVERIFY(QDir().mkpath(QFileInfo(log).absolutePath()) && setMode(QFileInfo(log).absolutePath(), 0755));
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString &path : {folder.settingsDir, folder.settingsDir + QStringLiteral("/backup"),
                                    QFileInfo(daily).absolutePath()})
            QVERIFY(setMode(path, 0755));
        for (const QString &path : {folder.settingsFile, daily, log})
            QVERIFY(setMode(path, 0644));
        QVERIFY(otherCanRead(folder.settingsFile));

        Run primary({}, folder.env);
        QVERIFY2(waitUntilListed(primary, folder.env, "Work Block"), primary.err().right(3000).constData());
        {
            // A save, a copy and their records.
            Run start({QStringLiteral("--start"), QStringLiteral("Work Block")}, folder.env);
            QVERIFY(start.finish());
            QCOMPARE(start.exitCode(), 0);
        }
        const QString cache = folder.data.filePath(QStringLiteral(".qttest/cache/Zelmora"));
        QVERIFY(primary.waitUntil([&] { return !QDir(cache).entryList({QStringLiteral("zms_*.bak")}).isEmpty(); }));

        // Everything the program keeps, whoever made it.
        QStringList seen;
        for (const QString &top : {folder.settingsDir, cache}) {
            QCOMPARE(modeOf(top), 0700);
            QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // The settings layer's short-lived lock files come and go.
                if (path.endsWith(QLatin1String(".lock")))
                    continue;
                const int mode = modeOf(path);
                if (mode < 0)
                    continue; // gone while the program runs
                QVERIFY2(mode == (it.fileInfo().isDir() ? 0700 : 0600),
                         qPrintable(QStringLiteral("%1 has mode %2").arg(path).arg(mode, 0, 8)));
                seen << QFileInfo(path).fileName();
            }
        }
        for (const char *name : {"settings.ini", "activity.db", "sync.ini", "plandigest.key", "20260101"})
            QVERIFY2(seen.contains(QString::fromLatin1(name)), qPrintable(seen.join(QLatin1Char(' '))));
        QCOMPARE(modeOf(log), 0600);

        for (const QString &path : {folder.settingsFile, folder.settingsDir + QStringLiteral("/activity.db"), daily, log})
            QVERIFY2(!otherCanRead(path), qPrintable(path));
        QVERIFY(!otherCanRead(folder.settingsDir, true));
        // The account can read what is open to it: the refusals above are the files' own.
        QVERIFY(otherCanRead(QFileInfo(log).absolutePath(), true));

        primary.signal(SIGKILL);
        QVERIFY(primary.finish());
        folder.removeInstanceMemory();
    }
};

QTEST_GUILESS_MAIN(TestDataAccess)
#include "tst_dataaccess.moc"
