#include "support/LogCapture.h"
#include "store/settings/StoreTestEnv.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <QDir>

// One namespace per test file: several are built as one compile.
namespace tst_plansasync {

namespace {
QStringList planList(int generation, int count = 5)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("uuid-%1|R^T^Y|gen %2, plan %1|R^T^Y|%3|R^T^Y|").arg(i).arg(generation).arg(QString(200, QLatin1Char('p')));
    return list;
}
} // namespace

class TestPlansAsync : public QObject
{
    Q_OBJECT

private:
    StoreTestEnv *m_env = nullptr;
    LogCapture *m_log = nullptr;
    SettingsManager *store() { return SettingsManager::instance(); }
    QStringList storedPlans()
    {
        QSettings settings(m_env->settingsFile(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Focus plan/Plans")).toStringList();
    }

private slots:
    void initTestCase()
    {
        m_env = new StoreTestEnv;
        m_log = new LogCapture;
        QThreadPool::globalInstance()->setMaxThreadCount(4);
        store()->load(SettingsManager::PLANS);
        writeSettingsFile(m_env->settingsFile(), 1000);
        store()->backupSettings();
    }
    void cleanupTestCase()
    {
        delete m_log;
        delete m_env;
    }
    void init() { m_log->clear(); }

    void jobsStartedInARowLeaveTheLastList()
    {
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        for (int round = 0; round < 10; ++round) {
            done.clear();
            const int jobs = 2 + round;
            for (int j = 0; j < jobs; ++j)
                store()->savePlansAsync(planList(round * 100 + j, 3 + j % 4));
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), jobs, 5000);
            for (const QList<QVariant> &args : std::as_const(done))
                QCOMPARE(args.value(0).toBool(), true);
            QCOMPARE(storedPlans(), planList(round * 100 + jobs - 1, 3 + (jobs - 1) % 4));
        }
    }

    void syncSaveIsNotOverwrittenByAnOlderJob()
    {
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        for (int round = 0; round < 10; ++round) {
            done.clear();
            store()->savePlansAsync(planList(1000 + round));
            store()->save(SettingsManager::PLANS, planList(2000 + round));
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
            QCOMPARE(storedPlans(), planList(2000 + round));
        }
    }

    void emptyListIsWritten()
    {
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        store()->savePlansAsync({});
        QVERIFY(done.wait(5000));
        QSettings settings(m_env->settingsFile(), QSettings::IniFormat);
        QVERIFY(settings.contains(QStringLiteral("Focus plan/Plans")));
        QCOMPARE(storedPlans(), QStringList());
    }

    void copiesFollowTheJobAndTheGuardLeavesItAlone()
    {
        SettingsManager::setProtectSettings(true);
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        // Saves keep coming for longer than a guard tick, as the two-second
        // save debounce of a busy plan list would make them.
        QElapsedTimer running;
        running.start();
        int generation = 0;
        while (running.elapsed() < 1500) {
            ++generation;
            store()->savePlansAsync(planList(3000 + generation, 2 + generation % 5));
            QTest::qWait(5);
        }
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), generation, 5000);
        QVERIFY(!m_log->contains(QStringLiteral("externally modified")));
        QVERIFY(!m_log->contains(QStringLiteral("Restored settings")));
        const QStringList last = planList(3000 + generation, 2 + generation % 5);
        QCOMPARE(storedPlans(), last);
        QSettings persistent(SettingsManager::persistentBackupPath(), QSettings::IniFormat);
        QCOMPARE(persistent.value(QStringLiteral("Focus plan/Plans")).toStringList(), last);
    }

    void failedWriteIsReported()
    {
        SettingsManager::setProtectSettings(false);
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        const QByteArray before = readAll(m_env->settingsFile());
        // A folder where the file should be: the write fails, also for root.
        QVERIFY(QFile::rename(m_env->settingsFile(), m_env->settingsFile() + ".aside"));
        QVERIFY(QDir().mkdir(m_env->settingsFile()));
        store()->savePlansAsync(planList(9999));
        const bool arrived = done.wait(5000);
        QDir().rmdir(m_env->settingsFile());
        QVERIFY(QFile::rename(m_env->settingsFile() + ".aside", m_env->settingsFile()));
        QVERIFY(arrived);
        QCOMPARE(done.first().value(0).toBool(), false);
        QCOMPARE(readAll(m_env->settingsFile()), before);

        // The next job writes again.
        done.clear();
        store()->savePlansAsync(planList(10000));
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().value(0).toBool(), true);
        QCOMPARE(storedPlans(), planList(10000));
    }
};

} // namespace tst_plansasync

QTEST_GUILESS_MAIN(tst_plansasync::TestPlansAsync)
#include "tst_plansasync.moc"
