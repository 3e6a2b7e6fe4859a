#include "watcher/ProgramSignature.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_programsignature {

class TestProgramSignature : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QByteArray counting(int size)
    {
        QByteArray b(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            b[i] = char(i & 0xff);
        return b;
    }

private slots:
    void base32_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // RFC 4648 test vectors, padding removed.
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("f") << QByteArray("f") << "MY";
        QTest::newRow("fo") << QByteArray("fo") << "MZXQ";
        QTest::newRow("foo") << QByteArray("foo") << "MZXW6";
        QTest::newRow("foob") << QByteArray("foob") << "MZXW6YQ";
        QTest::newRow("fooba") << QByteArray("fooba") << "MZXW6YTB";
        QTest::newRow("foobar") << QByteArray("foobar") << "MZXW6YTBOI";
        QTest::newRow("high bits") << QByteArray("\xff\xff\xff\xff\xff", 5) << "77777777";
    }
    void base32()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(ProgramSignature::base32Encode(bytes), text);
    }

    void base32OfADigest() { QCOMPARE(ProgramSignature::base32Encode(QByteArray(32, '\x5a')).size(), 52); }

    void signatureOfKnownContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("signature");
        QTest::newRow("short file hashed whole") << QByteArray("hello") << "FTZE3OS7WCRQ";
        QTest::newRow("exactly 512 bytes") << counting(512) << "CEAATXHOEFRA";
        QTest::newRow("rest after 512 ignored") << counting(4096) << "CEAATXHOEFRA";
    }
    void signatureOfKnownContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, signature);
        QTest::failOnWarning(QRegularExpression(".*"));
        const QString path = write(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'), content);
        const QString s = ProgramSignature::getAppSignature(path);
        QCOMPARE(s, signature);
        QVERIFY(QRegularExpression("^[A-Z2-7]{12}$").match(s).hasMatch());
    }

    void sameHeadSameSignature()
    {
        QByteArray a = counting(2000);
        QByteArray b = a;
        b[1500] = 'x';
        b.append("more");
        const QString sa = ProgramSignature::getAppSignature(write("one", a));
        QCOMPARE(ProgramSignature::getAppSignature(write("other-name", b)), sa);
        b[511] = 'x';
        QVERIFY(ProgramSignature::getAppSignature(write("changed-head", b)) != sa);
    }

    void unreadableFiles()
    {
        const QString missing = m_dir.filePath("missing");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Unable to open file: \"%1\"").arg(missing)));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Binary hash failed to generate for: \"%1\"").arg(missing)));
        const QString none = ProgramSignature::getAppSignature(missing);
        QVERIFY(none.isEmpty());

        const QString empty = write("empty", QByteArray());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Failed to read data from file: \"%1\"").arg(empty)));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Binary hash failed to generate for: \"%1\"").arg(empty)));
        QVERIFY(ProgramSignature::getAppSignature(empty).isEmpty());

        // A folder opens but reads nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(Unable to open file|Failed to read data from file): "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Binary hash failed to generate for: "));
        QVERIFY(ProgramSignature::getAppSignature(m_dir.path()).isEmpty());
    }
};

} // namespace tst_programsignature

QTEST_GUILESS_MAIN(tst_programsignature::TestProgramSignature)
#include "tst_programsignature.moc"
