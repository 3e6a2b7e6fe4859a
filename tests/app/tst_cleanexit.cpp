// A clean exit of the real program leaves nothing behind: no socket files of
// its instance channel and instance signal, and, on a desktop without a
// session bus, neither the bus nor the secret service it had for the run.
// This test adopts every orphan of its children, so that a daemon that went
// its own way is still found among them.
#include "app/ProgramRun.h"
#include "support/ChildEnvironment.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

using ProgramRun::Run;

namespace {
struct Process
{
    pid_t pid;
    QString name;
};

// The live descendants of this process, by name ("comm").
QList<Process> descendants()
{
    QHash<pid_t, pid_t> parents;
    QHash<pid_t, QString> names;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (open < 0 || close < 0 || rest.size() < 2 || rest.at(0) == "Z")
            continue; // a zombie has ended
        parents.insert(pid, pid_t(rest.at(1).toInt()));
        names.insert(pid, QString::fromUtf8(line.mid(open + 1, close - open - 1)));
    }
    QList<Process> found;
    const pid_t self = ::getpid();
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        for (pid_t up = it.value(); up > 1; up = parents.value(up, 0)) {
            if (up == self) {
                found.append({it.key(), names.value(it.key())});
                break;
            }
        }
    }
    return found;
}

QList<Process> busDaemons()
{
    QList<Process> daemons;
    for (const Process &p : descendants()) {
        if (p.name.startsWith(QLatin1String("dbus-")) || p.name.startsWith(QLatin1String("gnome-keyring")))
            daemons.append(p);
    }
    return daemons;
}

QString describe(const QList<Process> &processes)
{
    QStringList text;
    for (const Process &p : processes)
        text << QStringLiteral("%1 %2").arg(p.pid).arg(p.name);
    return text.join(QLatin1String(", "));
}

void reapZombies()
{
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

QStringList socketFiles(const QString &folder)
{
    QStringList sockets;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::System | QDir::Hidden | QDir::Files)) {
        struct stat info;
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &info) == 0 && S_ISSOCK(info.st_mode))
            sockets << name;
    }
    return sockets;
}
} // namespace

class TestCleanExit : public QObject
{
    Q_OBJECT

    std::unique_ptr<XvfbSession> m_session;
    std::unique_ptr<TestDataDir> m_data;
    QString m_tmp;
    QProcessEnvironment m_env;

private slots:
    void initTestCase()
    {
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_cleanexit"));
        QVERIFY(m_data->isValid());
        m_session = std::make_unique<XvfbSession>();
        QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));
        m_env = childEnvironment(*m_session, *m_data, QStringLiteral("zelmora-exit-test"));
        QVERIFY(!m_env.isEmpty());
        m_tmp = m_env.value(QStringLiteral("TMPDIR"));
        // A bare X server: no session bus is given.
        m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QVERIFY2(busDaemons().isEmpty(), qPrintable(describe(busDaemons())));
    }
    void cleanupTestCase()
    {
        // Whatever a failed run left is this test's own.
        for (const Process &p : busDaemons())
            ::kill(p.pid, SIGKILL);
        reapZombies();
        m_session.reset();
        ProgramRun::removeInstanceMemory(m_tmp);
        m_data.reset();
    }

    void nothingOutlivesACleanExit()
    {
        Run program({}, m_env);
        QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
        QVERIFY(program.waitForOutput("parsePlansFromStringList completed"));
        // The cloud login asks the secret service at start: a daemon runs for it now.
        QVERIFY2(QTest::qWaitFor([] { return !busDaemons().isEmpty(); }, scaledTimeout(10000)), "no bus was used");
        QVERIFY(!socketFiles(m_tmp).isEmpty());

        ProgramRun::quitPrimary(program);
        QVERIFY(program.err().contains("Application shutdown complete"));
        const bool gone = QTest::qWaitFor(
            [] {
                reapZombies();
                return busDaemons().isEmpty();
            },
            scaledTimeout(5000));
        QVERIFY2(gone, qPrintable(describe(busDaemons())));
        QCOMPARE(socketFiles(m_tmp), QStringList());
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    QCoreApplication app(argc, argv);
    TestCleanExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cleanexit.moc"
