#include "plans/collection/CollectionFakes.h"
#include "plans/collection/CollectionTestEnv.h"

#include "plans/collection/PlanFiles.h"
#include "CryptKeys.h"
#include "store/base/SimpleCrypt.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_planfiles {

class TestPlanFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CollectionTestEnv> m_env;
    std::unique_ptr<FakePlanList> m_list;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<PlanFiles> m_files;
    std::unique_ptr<QTemporaryDir> m_dir;

    Plan *activePlan(const QString &name)
    {
        Plan *plan = m_list->add(name);
        plan->setDescription(QStringLiteral("kept-out-of-the-log"));
        plan->applicationsHandler()->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("game"));
        plan->updatePlanStatus(PlanStatusEnum::Active, true);
        return plan;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

private slots:
    void initTestCase() { m_env = std::make_unique<CollectionTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        m_env->log.clear();
        m_env->events.events.clear();
        m_list = std::make_unique<FakePlanList>(&m_env->owner);
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_files = std::make_unique<PlanFiles>(m_list.get(), m_dialogs.get());
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        m_files.reset();
        m_list.reset();
    }

    void proposedFileName_data()
    {
        QTest::addColumn<QString>("planName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Focus" << "Focus.zmp";
        QTest::newRow("slashes and backslashes") << "a/b\\c /d" << "a-b-c -d.zmp";
        QTest::newRow("other characters stay") << "Größe: *1*" << "Größe: *1*.zmp";
    }
    void proposedFileName()
    {
        QFETCH(QString, planName);
        QFETCH(QString, fileName);
        QCOMPARE(PlanFiles::fileNameFor(planName), fileName);
    }

    // One Base64 line without a line break; inside, the plan string with id
    // and a line feed. The log names the plan, never its content.
    void exportWritesOneEncipheredLine()
    {
        Plan *plan = activePlan(QStringLiteral("Deep/Work"));
        const QString target = m_dir->filePath(QStringLiteral("out.zmp"));
        m_dialogs->saveAnswer = target;
        m_files->exportPlan(0);

        QCOMPARE(m_dialogs->proposed,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Deep-Work.zmp"));
        QCOMPARE(m_dialogs->titles, QStringList{"Export plan as"});
        const QByteArray data = readFile(target);
        QVERIFY(!data.isEmpty());
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=*$")).match(QString::fromLatin1(data)).hasMatch());
        SimpleCrypt cipher(CryptKeys::planKey());
        QCOMPARE(cipher.decryptToString(QString::fromLatin1(data)), plan->planData(true) + QLatin1Char('\n'));

        QVERIFY(m_env->log.contains(QStringLiteral("Plan exported successfully to")));
        QVERIFY(m_env->log.contains(plan->uuid()));
        QVERIFY(!m_env->log.contains(QStringLiteral("kept-out-of-the-log")));
        QCOMPARE(m_env->events.events, QStringList{"Export plan||Deep/Work"});
    }

    void exportWritesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("index below 0") << -1 << "x" << "Invalid plan index: -1";
        QTest::newRow("index at the count") << 1 << "x" << "Invalid plan index: 1";
        QTest::newRow("dialog cancelled") << 0 << "" << "User canceled the save dialog or no path was selected";
        QTest::newRow("folder cannot be written") << 0 << "/nonexistent-folder/p.zmp" << "Cannot open file for writing:";
    }
    void exportWritesNothing()
    {
        QFETCH(int, index);
        QFETCH(QString, answer);
        QFETCH(QString, logged);
        activePlan(QStringLiteral("P"));
        m_dialogs->saveAnswer = answer;
        m_files->exportPlan(index);
        QVERIFY2(m_env->log.contains(logged), qPrintable(m_env->log.lines().join('\n')));
        QVERIFY(m_env->events.events.isEmpty());
        QCOMPARE(m_dialogs->titles.size(), index == 0 ? 1 : 0);
    }

    // Exported and imported on the same computer: a second, stopped plan with
    // a fresh uuid and the copy suffix; the exported plan stays as it is.
    void roundTripAddsAStoppedCopy()
    {
        Plan *plan = activePlan(QStringLiteral("Evening"));
        const QString original = plan->planData(true);
        const QString target = m_dir->filePath(QStringLiteral("evening.zmp"));
        m_dialogs->saveAnswer = target;
        m_files->exportPlan(0);
        m_dialogs->openAnswer = target;
        m_files->importPlan();

        QCOMPARE(m_list->planCount(), 2);
        QCOMPARE(plan->planData(true), original);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
        Plan *imported = m_list->getPlan(1);
        QCOMPARE(imported->name(), QStringLiteral("Evening (copy)"));
        QVERIFY(imported->uuid() != plan->uuid());
        QCOMPARE(imported->planStatus(), PlanStatusEnum::Disabled);
        QCOMPARE(imported->applicationsHandler()->getTargetName(true, 0), QStringLiteral("game"));
        QCOMPARE(imported->description(), QStringLiteral("kept-out-of-the-log"));
        QCOMPARE(m_env->events.events.last(), QStringLiteral("Import plan||Evening (copy)"));
    }

    // Lines are read one by one: a damaged line is skipped, and the plan
    // limit is checked once before the dialog, not per line.
    void linesAreImportedOneByOne()
    {
        auto *a = new Plan;
        a->setName(QStringLiteral("A"));
        auto *c = new Plan;
        c->setName(QStringLiteral("C"));
        const QByteArray damaged = PlanFiles::encodePlan(a).toLatin1().replace(10, 4, "AAAA");
        const QByteArray data = PlanFiles::encodePlan(a).toLatin1() + '\n' + damaged + '\n' + "\n"
            + PlanFiles::encodePlan(c).toLatin1() + '\n' + PlanFiles::encodePlan(a).toLatin1();
        delete a;
        delete c;
        const QString path = m_dir->filePath(QStringLiteral("three.zmp"));
        writeFile(path, data);

        m_list->maxPlans = 1;
        QCOMPARE(m_files->importPlanFile(path), 3);
        QCOMPARE(m_list->planCount(), 3);
        QCOMPARE(m_list->getPlan(0)->name(), QStringLiteral("A"));
        QCOMPARE(m_list->getPlan(1)->name(), QStringLiteral("C"));
        QCOMPARE(m_list->getPlan(2)->name(), QStringLiteral("A (copy)"));

        // The damaged line is told, naming the file.
        QCOMPARE(m_list->errors, QStringList{QStringLiteral("Import plan: 1 of the plans in %1 could not be read: that part of "
                                                            "the file is damaged. The other plans were imported.")
                                                 .arg(QDir::toNativeSeparators(path))});

        // Now the list is full: no dialog at all.
        m_dialogs->openAnswer = path;
        m_files->importPlan();
        QVERIFY(m_dialogs->titles.isEmpty());
        QCOMPARE(m_list->planCount(), 3);
        QCOMPARE(m_list->refusals, 1);
    }

    // A file that gives no plan says so in the main window, naming the file.
    void importOfNothingIsTold_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "%1 holds no plan: the file is empty.";
        QTest::newRow("blank lines") << QByteArray("\n  \n") << "%1 holds no plan: the file is empty.";
        QTest::newRow("damaged") << QByteArray("AAAAbm90IGEgcGxhbg==\n")
                                 << "No plan could be imported from %1: the file is damaged or is no Zelmora plan file.";
        QTest::newRow("another file") << QByteArray("[Common]\nNightMode=1\n")
                                      << "No plan could be imported from %1: the file is damaged or is no Zelmora plan file.";
    }
    void importOfNothingIsTold()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_dir->filePath(QStringLiteral("nothing.zmp"));
        writeFile(path, content);
        m_dialogs->openAnswer = path;
        m_files->importPlan();
        QCOMPARE(m_list->planCount(), 0);
        QCOMPARE(m_list->errors, QStringList{QStringLiteral("Import plan: ") + message.arg(QDir::toNativeSeparators(path))});
    }

    // The file holds the plan's protection passwords: for the user alone,
    // also when it replaces a file others could read.
    void exportIsTheUsersAlone()
    {
        activePlan(QStringLiteral("Private"));
        const QString target = m_dir->filePath(QStringLiteral("private.zmp"));
        writeFile(target, "old");
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
        m_dialogs->saveAnswer = target;
        m_files->exportPlan(0);
        QCOMPARE(QFile::permissions(target) & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QVERIFY(readFile(target) != "old");
    }

    void decodeLineRejects_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << "";
        QTest::newRow("not Base64") << "%%%% not a plan %%%%";
        QTest::newRow("other key") << SimpleCrypt(0x1234).encryptToString(QStringLiteral("x\n"));
    }
    void decodeLineRejects()
    {
        QFETCH(QString, line);
        QCOMPARE(PlanFiles::decodeLine(line), QString());
    }

    void importOfAFileThatDoesNotOpen()
    {
        m_dialogs->openAnswer = QString();
        m_files->importPlan();
        QCOMPARE(m_dialogs->titles, QStringList{"Import plan from"});
        QVERIFY(m_env->log.contains(QStringLiteral("Cannot open")));
        QCOMPARE(m_list->planCount(), 0);
        // A cancelled dialog is no error to show.
        QVERIFY(m_list->errors.isEmpty());
    }
};

} // namespace tst_planfiles

QTEST_GUILESS_MAIN(tst_planfiles::TestPlanFiles)
#include "tst_planfiles.moc"
