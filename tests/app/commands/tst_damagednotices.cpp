// Damaged files the user meets in the real program, on a private Xvfb with
// openbox: an activity history that is no longer a database, and plan files
// that hold nothing or cannot be read, imported by a right click on the empty
// plans page and the file typed into the file dialog. Each is told in the
// main window's error dialog, and nothing of the user's is lost. One run of
// the program serves the whole fixture.
#include "app/commands/ProbedScreens.h"
#include "plans/collection/PlanFiles.h"

#include <QTest>

#include <memory>

class TestDamagedNotices : public QObject
{
    Q_OBJECT

    ProbedScreens m_rig;
    QByteArray m_damagedHistory;

    QByteArray err() { return m_rig.err(); }
    // The error dialog once it is open: its title and text.
    QStringList shownError()
    {
        if (!QTest::qWaitFor([&] { return m_rig.probe->get(QStringLiteral("errorDialog"), QStringLiteral("opened")) == QLatin1String("true"); },
                             scaledTimeout(30000)))
            return {};
        return {m_rig.probe->get(QStringLiteral("errorDialog"), QStringLiteral("errorTitle")),
                m_rig.probe->get(QStringLiteral("errorDialog"), QStringLiteral("errorMessage"))};
    }
    bool closeError()
    {
        return m_rig.probe->clickButton(QStringLiteral("OK"))
            && QTest::qWaitFor([&] { return m_rig.probe->get(QStringLiteral("errorDialog"), QStringLiteral("opened")) == QLatin1String("false"); },
                               scaledTimeout(10000));
    }
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.start(QStringLiteral("tst_damagednotices")));
        {
            // No plans, the first-run setup done: the empty plans page.
            QSettings settings(m_rig.folder->settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
            settings.setValue(QStringLiteral("Onboarding/completed"), true);
            settings.setValue(QStringLiteral("Migration/ShortUrlMatch"), true);
        }
        m_damagedHistory = QByteArray("SQLite format 3");
        m_damagedHistory.append('\0');
        m_damagedHistory.append(QByteArray(8192, '\xff'));
        QVERIFY(writeFile(m_rig.folder->settingsDir + QStringLiteral("/activity.db"), m_damagedHistory));

        QVERIFY2(m_rig.startPrimary(), m_rig.err().constData());
    }
    void cleanupTestCase() { m_rig.stop(); }

    // The history is put aside under a name of its own, a new one is started,
    // and the start says where the old one went.
    void aDamagedHistoryIsTold()
    {
        const QStringList error = shownError();
        QVERIFY2(error.size() == 2, err().constData());
        QCOMPARE(error.at(0), QStringLiteral("Damaged activity history"));
        const QStringList kept = QDir(m_rig.folder->settingsDir).entryList({QStringLiteral("activity.db.damaged-*")});
        QCOMPARE(kept.size(), 1);
        const QString keptPath = m_rig.folder->settingsDir + QLatin1Char('/') + kept.first();
        QVERIFY2(error.at(1).contains(keptPath), qPrintable(error.at(1)));
        QCOMPARE(readFile(keptPath), m_damagedHistory);
        QVERIFY(QFileInfo(m_rig.folder->settingsDir + QStringLiteral("/activity.db")).size() > 0);
        QVERIFY2(closeError(), err().constData());
    }

    // The import of a file that yields no plan, or not all of its plans. The
    // rows run in this order: the last one imports a plan, and with it the
    // empty page that the right click needs is gone.
    void anImportThatFailsIsTold_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("imported");
        QTest::newRow("an empty file") << QByteArray() << QStringLiteral("%1 holds no plan: the file is empty.") << QStringList();
        QTest::newRow("a damaged file") << QByteArray("\x01\x02 not a plan\n\xfe\xff also not\n")
                                        << QStringLiteral("No plan could be imported from %1: the file is damaged or is no Zelmora plan file.")
                                        << QStringList();
        QTest::newRow("one of two damaged") << QByteArray("@GOOD@\nZZZZ broken line ZZZZ\n")
                                            << QStringLiteral("1 of the plans in %1 could not be read: that part of the file is damaged. "
                                                              "The other plans were imported.")
                                            << QStringList{QStringLiteral("Reading Time=Disabled")};
    }
    void anImportThatFailsIsTold()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QStringList, imported);
        if (content.contains("@GOOD@")) {
            QObject owner;
            const Plan *good = makeBlockingPlan(&owner, QStringLiteral("Reading Time"), QStringLiteral("ZelmoraBlocked"));
            content.replace("@GOOD@", PlanFiles::encodePlan(good).trimmed().toUtf8());
        }
        const QString planFile = m_rig.folder->data.filePath(QStringLiteral("shared-%1.zmp").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(writeFile(planFile, content));

        QVERIFY2(m_rig.probe->rightClick(QStringLiteral("noPlanText")), err().constData());
        // The file dialog takes the typed name.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return runOnDisplay(*m_rig.session, QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")})
                             .contains(QLatin1String("Import plan from"));
                     },
                     scaledTimeout(20000)),
                 err().constData());
        m_rig.probe->type(planFile);
        m_rig.probe->key(QStringLiteral("Return"));

        const QStringList error = shownError();
        QVERIFY2(error.size() == 2, err().constData());
        QCOMPARE(error.at(0), QStringLiteral("Import plan"));
        QCOMPARE(error.at(1), message.arg(planFile));
        QVERIFY2(closeError(), err().constData());
        QVERIFY2(m_rig.primary->waitUntil([&] { return storedPlanNames(m_rig.folder->settingsFile) == imported; }),
                 qPrintable(storedPlanNames(m_rig.folder->settingsFile).join(QLatin1Char(' '))));
        QCOMPARE(readFile(planFile), content); // the user's file, as it was
    }
};

QTEST_GUILESS_MAIN(TestDamagedNotices)
#include "tst_damagednotices.moc"
