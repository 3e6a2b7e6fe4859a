// The offline queue of failed activity uploads on a real cache.db: its one
// table and layout check, rows kept in order across a reopen, the NULL end
// and the booleans, the size cap, no file without a settings folder, and the
// set-aside file of rows the backend keeps refusing.
#include "cloud/ActivityQueue.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {
ActivityInfo row(const QString &app, int focused)
{
    ActivityInfo info;
    info.startedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5), Qt::UTC);
    info.endedAt = info.startedAt.addSecs(focused);
    info.appName = app;
    info.focusedTime = focused;
    info.visibleTime = focused + 1;
    info.typingTime = 2;
    info.meetingTime = 3;
    info.username = QStringLiteral("ann@example.com");
    info.identifiable = true;
    info.userObjectId = QStringLiteral("user000001");
    info.deviceObjectId = QStringLiteral("device0001");
    info.organizationObjectId = QStringLiteral("org0000001");
    info.timeOffset = QStringLiteral("+01:00");
    return info;
}

// A second connection on the same file, as a person with sqlite3 would look.
struct RawFile
{
    explicit RawFile(const QString &path) : name(QStringLiteral("raw-%1").arg(quintptr(this)))
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile() { QSqlDatabase::removeDatabase(name); }
    QVariant value(const QString &sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(name)).exec(sql); }
    QString name;
};
} // namespace

class TestActivityQueue : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    QString folder() const { return m_data->path(); }
    QString file() const { return QDir(folder()).filePath(QStringLiteral("cache.db")); }

private slots:
    void init() { m_data = std::make_unique<TestDataDir>(QStringLiteral("activityqueue")); }
    void cleanup() { m_data.reset(); }

    void createsExactlyTheOneTable()
    {
        {
            ActivityQueue queue;
            QVERIFY(queue.open(folder()));
            QCOMPARE(queue.filePath(), file());
            QCOMPARE(queue.count(), 0);
        }
        RawFile raw(file());
        QCOMPARE(raw.value(QStringLiteral("select count(*) from sqlite_master")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("select sql from sqlite_master where name='cachedActivity'")).toString().toLower(),
                 QString::fromLatin1(ActivityQueue::kCreateStatement).toLower());
    }

    void rowsComeBackInOrderAfterAReopen()
    {
        {
            ActivityQueue queue;
            QVERIFY(queue.open(folder()));
            for (int i = 1; i <= 3; ++i)
                QVERIFY(queue.push(row(QStringLiteral("app%1").arg(i), i * 10)));
        }
        ActivityQueue queue;
        QVERIFY(queue.open(folder()));
        QCOMPARE(queue.count(), 3);
        const ActivityInfo expected = row(QStringLiteral("app1"), 10);
        ActivityInfo head;
        qint64 rowId = -1;
        QVERIFY(queue.peek(head, &rowId));
        QCOMPARE(rowId, 1);
        QCOMPARE(head.appName, expected.appName);
        QCOMPARE(head.startedAt, expected.startedAt);
        QCOMPARE(head.startedAt.timeSpec(), Qt::UTC);
        QCOMPARE(head.endedAt, expected.endedAt);
        QCOMPARE(head.focusedTime, 10);
        QCOMPARE(head.visibleTime, 11);
        QCOMPARE(head.typingTime, 2);
        QCOMPARE(head.meetingTime, 3);
        QCOMPARE(head.username, expected.username);
        QCOMPARE(head.identifiable, true);
        QCOMPARE(head.userObjectId, expected.userObjectId);
        QCOMPARE(head.deviceObjectId, expected.deviceObjectId);
        QCOMPARE(head.organizationObjectId, expected.organizationObjectId);
        QCOMPARE(head.timeOffset, expected.timeOffset);
        QCOMPARE(head.timeout, 0);
        QVERIFY(head.urls.isEmpty());

        QVERIFY(queue.pop());
        QVERIFY(queue.peek(head));
        QCOMPARE(head.appName, QStringLiteral("app2"));
        // A drain removes the row it sent, wherever it stands.
        QVERIFY(queue.remove(3));
        QCOMPARE(queue.count(), 1);
        QVERIFY(queue.peek(head, &rowId));
        QCOMPARE(rowId, 2);
        QVERIFY(queue.pop());
        QCOMPARE(queue.count(), 0);
        QVERIFY(!queue.peek(head));
    }

    void storedFormsOfTimesAndFlags()
    {
        ActivityInfo open = row(QStringLiteral("editor"), 5);
        open.endedAt = QDateTime();
        open.identifiable = false;
        open.incognito = true;
        {
            ActivityQueue queue;
            QVERIFY(queue.open(folder()));
            QVERIFY(queue.push(open));
            ActivityInfo back;
            QVERIFY(queue.peek(back));
            QVERIFY(!back.endedAt.isValid());
            QVERIFY(back.incognito);
            QVERIFY(!back.identifiable);
        }
        RawFile raw(file());
        QVERIFY(raw.value(QStringLiteral("select endedAt from cachedActivity")).isNull());
        QCOMPARE(raw.value(QStringLiteral("select startedAt from cachedActivity")).toString(),
                 QStringLiteral("2026-12-15T09:30:05Z"));
        QCOMPARE(raw.value(QStringLiteral("select typeof(incognito) || incognito || identifiable from cachedActivity")).toString(),
                 QStringLiteral("integer10"));
    }

    void layoutCheck_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same statement in capitals")
            << QString::fromLatin1(ActivityQueue::kCreateStatement).toUpper().replace(QStringLiteral("CACHEDACTIVITY"),
                                                                                    QStringLiteral("cachedActivity"))
            << true;
        QTest::newRow("one column fewer")
            << QString::fromLatin1(ActivityQueue::kCreateStatement).replace(QStringLiteral(", endedAt text"), QString())
            << false;
    }

    void layoutCheck()
    {
        QFETCH(QString, existing);
        QFETCH(bool, kept);
        {
            RawFile raw(file());
            QVERIFY(raw.exec(existing));
            QVERIFY(raw.exec(QStringLiteral("insert into cachedActivity (appName) values ('old')")));
        }
        ActivityQueue queue;
        QVERIFY(queue.open(folder()));
        QCOMPARE(queue.count(), kept ? 1 : 0);
        QVERIFY(queue.push(row(QStringLiteral("new"), 7)));
    }

    void noFileWithoutASettingsFolder()
    {
        const QString missing = QDir(folder()).filePath(QStringLiteral("not-there"));
        ActivityQueue queue;
        QVERIFY(!queue.open(missing));
        QVERIFY(!queue.isOpen());
        QVERIFY(!QFileInfo::exists(missing));
        ActivityQueue none;
        QVERIFY(!none.open(QString()));
    }

    void twoQueuesHaveConnectionsOfTheirOwn()
    {
        ActivityQueue first;
        ActivityQueue second;
        QVERIFY(first.open(folder()));
        QVERIFY(second.open(folder()));
        QVERIFY(first.connectionName() != second.connectionName());
        QVERIFY(first.push(row(QStringLiteral("a"), 4)));
        QCOMPARE(second.count(), 1);
    }

    // The table holds at most one row over the cap: the oldest goes first.
    void sizeCap()
    {
        {
            ActivityQueue queue;
            QVERIFY(queue.open(folder()));
        }
        {
            RawFile raw(file());
            QVERIFY(raw.exec(QStringLiteral("insert into cachedActivity (appName) with recursive n(x) as (select 1 union "
                                            "all select x + 1 from n limit %1) select 'bulk' || x from n")
                                 .arg(ActivityQueue::kMaxRows + 1)));
        }
        ActivityQueue queue;
        QVERIFY(queue.open(folder()));
        QCOMPARE(queue.count(), ActivityQueue::kMaxRows + 1);
        QVERIFY(queue.push(row(QStringLiteral("newest"), 9)));
        QCOMPARE(queue.count(), ActivityQueue::kMaxRows + 1);
        ActivityInfo head;
        QVERIFY(queue.peek(head));
        QCOMPARE(head.appName, QStringLiteral("bulk2"));
        RawFile raw(file());
        QCOMPARE(raw.value(QStringLiteral("select appName from cachedActivity order by rowid desc limit 1")).toString(),
                 QStringLiteral("newest"));
    }

    void refusedRowsAreSetAsideNotLost()
    {
        ActivityQueue queue;
        QVERIFY(queue.open(folder()));
        QVERIFY(queue.push(row(QStringLiteral("refused"), 12)));
        QVERIFY(queue.push(row(QStringLiteral("next"), 13)));
        QVERIFY(!queue.refused(1));
        QVERIFY(!queue.refused(1));
        QVERIFY(queue.refused(1));
        QVERIFY(queue.setAside(1, QStringLiteral("refused 3 times")));
        QCOMPARE(queue.count(), 1);
        ActivityInfo head;
        QVERIFY(queue.peek(head));
        QCOMPARE(head.appName, QStringLiteral("next"));

        QFile aside(queue.setAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = aside.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        const QJsonObject kept = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(kept.value(QStringLiteral("appName")).toString(), QStringLiteral("refused"));
        QCOMPARE(kept.value(QStringLiteral("focusedTime")).toInt(), 12);
        QCOMPARE(kept.value(QStringLiteral("startedAt")).toString(), QStringLiteral("2026-12-15T09:30:05Z"));
        QCOMPARE(kept.value(QStringLiteral("reason")).toString(), QStringLiteral("refused 3 times"));
    }
};

QTEST_GUILESS_MAIN(TestActivityQueue)
#include "tst_activityqueue.moc"
