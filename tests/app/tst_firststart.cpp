// The first start of a fresh installation, as a new user meets it: the real
// Zelmora binary on a private X server with an empty data folder, no cloud
// address and no sound server. The terminal shows no critical line and no
// warning but the one for the missing sound server, and the settings and
// sync files are not rewritten while nothing in them changes.
#include "app/ProgramRun.h"
#include "support/ChildEnvironment.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using ProgramRun::Run;

class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_firststart"));
        QVERIFY(m_data->isValid());
        m_session = std::make_unique<XvfbSession>();
        QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));
        m_env = childEnvironment(*m_session, *m_data, QStringLiteral("zelmora-firststart-test"));
        QVERIFY(!m_env.isEmpty());
        // Every line with its level and source, so that the test can follow
        // the start and pick out what a user's terminal shows (warnings and above).
        m_env.insert(QStringLiteral("ZELMORA_CONSOLE_LOG"), QStringLiteral("info"));
        m_env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("[%{type}] %{category}: %{message} (%{file}:%{line})"));
    }

    void quietFirstStart()
    {
        const QString folder = m_data->dataHome() + QStringLiteral("/Zelmora");
        QVERIFY(!QFileInfo::exists(folder));
        Run program({}, m_env);
        QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());

        // Watched for a while once both files are there (the first plan tick
        // writes the clock's file): the cloud and the secret service answer
        // late, and the clock keys would be written on every tick. A file may
        // be written when its content changes, never rewritten as it was.
        const QString sync = folder + QStringLiteral("/sync.ini");
        const QString settings = folder + QStringLiteral("/settings.ini");
        struct Watch
        {
            QString path;
            qint64 modified = -1;
            ino_t inode = 0;
            QByteArray content {};
            int rewrites = 0;
            QStringList unchanged {};
        };
        Watch watches[] = {{sync}, {settings}};
        QElapsedTimer watched;
        watched.start();
        qint64 bothThere = -1;
        while (bothThere < 0 ? watched.elapsed() < scaledTimeout(90000) : watched.elapsed() - bothThere < scaledTimeout(16000)) {
            program.waitUntil([] { return false; }, 200);
            if (bothThere < 0 && QFileInfo::exists(sync) && QFileInfo::exists(settings))
                bothThere = watched.elapsed();
            for (Watch &watch : watches) {
                const QFileInfo info(watch.path);
                const qint64 modified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
                if (modified == watch.modified)
                    continue;
                QFile file(watch.path);
                const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                struct stat st = {};
                const ino_t inode = ::stat(QFile::encodeName(watch.path).constData(), &st) == 0 ? st.st_ino : 0;
                if (watch.modified >= 0) {
                    // A whole-file write replaces the file; the clock's instant is written over in place.
                    watch.rewrites += inode != watch.inode;
                    if (content == watch.content)
                        watch.unchanged << QDateTime::fromMSecsSinceEpoch(modified).toString(QStringLiteral("hh:mm:ss.zzz"));
                }
                watch.modified = modified;
                watch.inode = inode;
                watch.content = content;
            }
        }
        QVERIFY(QFileInfo::exists(sync) && QFileInfo::exists(settings));
        for (const Watch &watch : watches)
            QVERIFY2(watch.unchanged.isEmpty(), qPrintable(watch.path + QLatin1Char(' ') + watch.unchanged.join(QLatin1Char(' '))));
        // The clock's file is written whole at most on the first tick and once a minute, not on
        // every tick: a watch longer than a minute (a sanitizer build's) may see one more minute turn.
        const qint64 minuteTurns = 1 + scaledTimeout(16000) / 60000;
        QVERIFY2(watches[0].rewrites <= 1 + minuteTurns, qPrintable(QString::number(watches[0].rewrites)));

        ProgramRun::quitPrimary(program);
        const QByteArray err = program.err();
        QVERIFY(err.contains("Application shutdown complete"));
        QCOMPARE(err.count("The cloud is not set up (no server address): nothing is sent to it."), 1);
        QCOMPARE(err.count("Skipping backups."), 1);

        QStringList shown;
        for (const QByteArray &line : err.split('\n')) {
            if (!line.startsWith("[info]") && !line.startsWith("[debug]") && !line.trimmed().isEmpty())
                shown << QString::fromLocal8Bit(line);
        }
        QVERIFY2(shown.size() == 1 && shown.first().contains(QLatin1String("pa_context_connect() failed")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY(program.out().isEmpty());
    }

    void cleanupTestCase()
    {
        m_session.reset();
        m_data.reset();
    }

private:
    std::unique_ptr<XvfbSession> m_session;
    std::unique_ptr<TestDataDir> m_data;
    QProcessEnvironment m_env;
};

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_firststart.moc"
