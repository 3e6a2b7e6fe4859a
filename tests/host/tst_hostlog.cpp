#include "HostLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

#include <sys/stat.h>

// The host's log in a temporary data folder (XDG_DATA_HOME).
class TestHostLog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_data;

    QString logPath() const { return m_data + "/navbridge.log"; }
    QByteArray read(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void fill(qint64 bytes)
    {
        QVERIFY(QDir().mkpath(m_data));
        QFile f(logPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(f.resize(bytes));
    }

private slots:
    void init()
    {
        static int n = 0;
        m_data = m_tmp.path() + QStringLiteral("/case%1/share").arg(++n);
        qputenv("XDG_DATA_HOME", m_data.toLocal8Bit());
    }

    void dataFolder()
    {
        QCOMPARE(QString::fromStdString(appDataPath()), m_data);
        qputenv("XDG_DATA_HOME", "relative/path"); // not absolute: the home default
        const QByteArray home = qgetenv("HOME");
        QCOMPARE(QString::fromStdString(appDataPath()), QString::fromLocal8Bit(home) + "/.local/share");
        qputenv("XDG_DATA_HOME", m_data.toLocal8Bit());
    }

    void firstLineOnAFreshAccount()
    {
        QVERIFY(!QFileInfo::exists(m_data));
        // A log of earlier releases one folder up goes with the process's first line.
        const QString parentLog = QFileInfo(m_data).path() + "/navbridge.log";
        QVERIFY(QDir().mkpath(QFileInfo(m_data).path()));
        QFile stale(parentLog);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        log("hello %d %s", 42, "world");
        QVERIFY(!QFileInfo::exists(parentLog));
        log("second");
        const QList<QByteArray> lines = read(logPath()).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(QRegularExpression("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] navbridge hello 42 world$")
                    .match(QString::fromUtf8(lines[0]))
                    .hasMatch());
        QVERIFY(lines[1].endsWith("] navbridge second"));
        QVERIFY(QFileInfo::exists(logPath() + ".lock"));
        QCOMPARE(QFileInfo(logPath() + ".lock").size(), 0);
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");
        QTest::newRow("exactly 5 MiB") << qint64(5242880) << false;
        QTest::newRow("one byte more") << qint64(5242881) << true;
    }
    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);
        fill(size);
        QFile old(logPath() + ".old");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous rotation");
        old.close();
        log("after");
        const QList<QByteArray> lines = read(logPath()).split('\n');
        if (rotates) {
            QCOMPARE(QFileInfo(logPath() + ".old").size(), size); // the old rotated copy is replaced
            QCOMPARE(lines.size(), 3);
            QVERIFY(lines[0].endsWith("] navbridge Log file rotated successfully."));
            QVERIFY(lines[1].endsWith("] navbridge after"));
        } else {
            QCOMPARE(QFileInfo(logPath()).size(), size + qint64(getCurrentDateTime().size() + 17));
            QCOMPARE(read(logPath() + ".old"), QByteArray("previous rotation"));
        }
    }

    void longMessageIsCut()
    {
        const std::string text(40000, 'm');
        log("%s", text.c_str());
        const QByteArray line = read(logPath()).split('\n').first();
        const QByteArray message = line.mid(line.indexOf("] navbridge ") + 12);
        QCOMPARE(message.size(), HostLog::kMaxMessageBytes);
    }

    void logInTheParentFolderIsRemovedOnce()
    {
        // Only the first line of a process removes it.
        const QString parentLog = QFileInfo(m_data).path() + "/navbridge.log";
        QVERIFY(QDir().mkpath(QFileInfo(m_data).path()));
        QFile f(parentLog);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        log("line");
        QVERIFY(QFileInfo::exists(parentLog));
    }

    void linesFromManyThreadsStayWhole()
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 200; ++i)
                    log("thread %d line %d %s", t, i, "payload-payload-payload");
            });
        }
        for (auto &th : threads)
            th.join();
        const QList<QByteArray> lines = read(logPath()).split('\n');
        QCOMPARE(lines.size(), 801);
        const QRegularExpression whole("^\\[[^]]+\\] navbridge thread \\d line \\d+ payload-payload-payload$");
        for (int i = 0; i < 800; ++i)
            QVERIFY2(whole.match(QString::fromUtf8(lines[i])).hasMatch(), lines[i].constData());
    }
};

QTEST_GUILESS_MAIN(TestHostLog)
#include "tst_hostlog.moc"
