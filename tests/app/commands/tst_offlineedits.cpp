// Plans edited while the program is off, tried with the real Zelmora on a
// private Xvfb with openbox: a plan blocking a test window's class runs, the
// program is killed, settings.ini is edited with sed as a user would, and the
// next start decides whether the window is still blocked.
#include "app/commands/CliProgram.h"
#include "app/commands/DisplayProgram.h"
#include "model/PlanProtectionHandler.h"
#include "support/TestWindow.h"

#include <QTest>

#include <memory>

namespace {
const QString kBlockedWindowClass = QStringLiteral("ZelmoraBlocked");
} // namespace

class TestOfflineEdits : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<XvfbSession> m_session;
    QProcessEnvironment m_env;

    // Whether the window, brought to the front, is minimised within a few ticks.
    bool blocked(TestWindow &window)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            runOnDisplay(*m_session, QStringLiteral("xdotool"), {QStringLiteral("windowmap"), QString::number(window.windowId())});
            bringWindowToFront(*m_session, window.windowId());
            if (QTest::qWaitFor([&] { return windowIconic(*m_session, window.windowId()); }, 2500))
                return true;
        }
        return false;
    }
    QString listed(const QString &name)
    {
        Run list({QStringLiteral("--list")}, m_env);
        list.finish();
        for (const QString &line : QString::fromUtf8(list.out()).split(QLatin1Char('\n')))
            if (line.startsWith(name + QLatin1Char(' ')))
                return line.mid(41, 10).trimmed();
        return QString();
    }
    // The plans of the program's persistent copies.
    QStringList copiedPlanNames() const
    {
        const QDir cache(m_folder->data.filePath(QStringLiteral(".qttest/cache/Zelmora")));
        QStringList copied;
        for (const QString &name : cache.entryList({QStringLiteral("zms_*.bak")}))
            copied << storedPlanNames(cache.filePath(name));
        return copied;
    }
    static bool sed(const QString &expression, const QString &file)
    {
        return QProcess::execute(QStringLiteral("sed"), {QStringLiteral("-i"), expression, file}) == 0;
    }

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<XvfbSession>();
        QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));
    }
    void cleanupTestCase() { m_session.reset(); }
    void cleanup() { m_folder.reset(); }

    // The plan runs, the program is killed and the plan's string is edited:
    // its status word changed, or one field taken out.
    void editWhileOff_data()
    {
        QTest::addColumn<bool>("enforced");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QByteArray>("logLine");
        QTest::newRow("enforced plan stopped") << true << QStringLiteral("s/|R^T^Y|Active|R^T^Y|/|R^T^Y|Stopped|R^T^Y|/")
                                               << QByteArray("Settings file has been externally modified:");
        QTest::newRow("a field taken out") << false << QStringLiteral("s/|R^T^Y|Active|R^T^Y|/|R^T^Y|/")
                                           << QByteArray("Stored plan \"Work Block\" (");
    }
    void editWhileOff()
    {
        QFETCH(bool, enforced);
        QFETCH(QString, expression);
        QFETCH(QByteArray, logLine);
        m_folder = std::make_unique<ProgramFolder>(QStringLiteral("tst_offlineedits"));
        QVERIFY(m_folder->isValid());
        m_env = onDisplay(m_folder->env, *m_session);
        {
            QObject owner;
            Plan *plan = makeBlockingPlan(&owner, QStringLiteral("Work Block"), kBlockedWindowClass);
            plan->protectionActive()->setType(enforced ? protectionType::Enforced : protectionType::Unprotected);
            QVERIFY(m_folder->writePlans({plan}));
        }
        TestWindow window;
        TestWindow::Options options;
        options.title = QStringLiteral("Blocked test window");
        options.windowClass = kBlockedWindowClass;
        options.instance = QStringLiteral("zelmorablocked");
        QVERIFY(window.start(*m_session, options));

        {
            Run primary({}, m_env);
            QVERIFY2(waitUntilListed(primary, m_env, "Work Block"), primary.err().right(3000).constData());
            Run start({QStringLiteral("--start"), QStringLiteral("Work Block"), QStringLiteral("--time"), QStringLiteral("10")}, m_env);
            QVERIFY(start.finish());
            QCOMPARE(start.exitCode(), 0);
            QVERIFY2(blocked(window), primary.err().right(3000).constData());
            // Saved as running, and the copy has followed.
            QVERIFY(primary.waitUntil([&] { return storedPlanNames(m_folder->settingsFile) == QStringList{"Work Block=Active"}; }));
            QVERIFY(primary.waitUntil([&] { return copiedPlanNames() == QStringList{"Work Block=Active"}; }));
            primary.signal(SIGKILL);
            QVERIFY(primary.finish());
            m_folder->removeInstanceMemory();
        }
        const QByteArray before = readFile(m_folder->settingsFile);
        QVERIFY(sed(expression, m_folder->settingsFile));
        QVERIFY(readFile(m_folder->settingsFile) != before);
        // Changed later than the program's own last write, as by hand a
        // while after: the edit's time is put past that write's.
        {
            QFile edited(m_folder->settingsFile);
            QVERIFY(edited.open(QIODevice::ReadWrite));
            QVERIFY(edited.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime));
        }
        QVERIFY(!storedPlanNames(m_folder->settingsFile).contains(QStringLiteral("Work Block=Active")));

        runOnDisplay(*m_session, QStringLiteral("xdotool"), {QStringLiteral("windowmap"), QString::number(window.windowId())});
        Run primary({}, m_env);
        QVERIFY2(waitUntilListed(primary, m_env, "Work Block"), primary.err().right(3000).constData());
        QCOMPARE(listed(QStringLiteral("Work Block")), QStringLiteral("Active"));
        QVERIFY2(primary.err().contains(logLine), primary.err().right(5000).constData());
        QVERIFY2(blocked(window), primary.err().right(3000).constData());
        primary.signal(SIGKILL);
        QVERIFY(primary.finish());
        m_folder->removeInstanceMemory();
        // The copy that read the plan still reads it.
        QCOMPARE(copiedPlanNames(), QStringList{"Work Block=Active"});
    }

private:
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_GUILESS_MAIN(TestOfflineEdits)
#include "tst_offlineedits.moc"
