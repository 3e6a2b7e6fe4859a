#include "store/base/SimpleCrypt.h"
#include "CryptKeys.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_simplecrypt {

namespace {

// Fixed key of the known-answer vectors below (not a key the program uses).
constexpr quint64 TestKey = 0x0F1E2D3C4B5A6978ULL;

// "Zelmora ✓ 1234" as UTF-8.
const QByteArray VectorPlain = QByteArray::fromHex("5a656c6d6f726120e29c932031323334");

// Known answers, worked out apart from this code from the cipher text layout:
// TestKey, VectorPlain (or "focus " x 40 compressed), and the random byte named.
const QString VectorChecksum = QStringLiteral("AwIiJkpbAkMwUFpSKIEhn6Gf1Y/h");            // random 0x5A
const QString VectorHash = QStringLiteral("AwS7SbH4uKbRnFsNE8Lj36Nrffx+UR1qEXJnYUljf7Ayrvauxr62"); // 0xC3
const QString VectorNone = QStringLiteral("AwB4S3RTAkAsQhqRV4+Tj6Of0w==");                // 0x00
const QString VectorCompressed = QStringLiteral("AwMGuDB7R2qE81Fz4ub09Lz7mMC+9bD7v7E=");  // 0x7E
const QString VectorEmpty = QStringLiteral("AwJpAFo=");                                   // 0x11

QByteArray longRepetitive()
{
    return QByteArrayLiteral("focus ").repeated(40);
}

QByteArray allByteValues()
{
    QByteArray b(256, '\0');
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}

// Builds a cipher text by hand from a plain body (random byte first), for
// inputs the cipher itself never writes.
QByteArray seal(quint64 key, quint8 flags, const QByteArray &body)
{
    QByteArray out;
    out.append(char(3));
    out.append(char(flags));
    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        last = char(body[i] ^ char((key >> (8 * (i % 8))) & 0xff) ^ last);
        out.append(last);
    }
    return out;
}

QByteArray checksumField(const QByteArray &payload)
{
    const quint16 c = qChecksum(payload);
    QByteArray field;
    field.append(char(c >> 8));
    field.append(char(c & 0xff));
    return field;
}

QByteArray flipBit(QByteArray data, qsizetype bit)
{
    data[bit / 8] = char(data[bit / 8] ^ (1 << (bit % 8)));
    return data;
}

} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("integrity");
        QTest::addColumn<int>("flags");

        const int autoC = SimpleCrypt::CompressionAuto;
        const int always = SimpleCrypt::CompressionAlways;
        const int never = SimpleCrypt::CompressionNever;
        const int sum = SimpleCrypt::IntegrityChecksum;
        const int hash = SimpleCrypt::IntegrityHash;
        const int none = SimpleCrypt::IntegrityNone;

        QTest::newRow("empty") << QByteArray() << autoC << sum << 0x02;
        QTest::newRow("short text stays plain") << QByteArray("hunter2") << autoC << sum << 0x02;
        QTest::newRow("long repetitive compressed") << longRepetitive() << autoC << sum << 0x03;
        QTest::newRow("all byte values") << allByteValues() << autoC << sum << 0x02;
        QTest::newRow("never compress") << longRepetitive() << never << sum << 0x02;
        QTest::newRow("always compress") << QByteArray("hunter2") << always << sum << 0x03;
        QTest::newRow("always compress, empty") << QByteArray() << always << sum << 0x03;
        QTest::newRow("hash") << QByteArray("hunter2") << autoC << hash << 0x04;
        QTest::newRow("hash, compressed") << longRepetitive() << autoC << hash << 0x05;
        QTest::newRow("no integrity") << QByteArray("hunter2") << autoC << none << 0x00;
        QTest::newRow("no integrity, empty") << QByteArray() << never << none << 0x00;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        QFETCH(int, compression);
        QFETCH(int, integrity);
        QFETCH(int, flags);

        SimpleCrypt crypt(TestKey);
        crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
        crypt.setIntegrityMode(SimpleCrypt::IntegrityMode(integrity));

        const QByteArray cipher = crypt.encryptToByteArray(plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);
        QVERIFY(cipher.size() >= 3);
        QCOMPARE(quint8(cipher[0]), quint8(3));
        QCOMPARE(quint8(cipher[1]), quint8(flags));
        if (plain.size() >= 4)
            QVERIFY(!cipher.contains(plain));

        QCOMPARE(crypt.decryptToByteArray(cipher), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);

        // The text form carries the same bytes.
        const QString text = crypt.encryptToString(plain);
        QCOMPARE(QByteArray::fromBase64(text.toLatin1()).size(), cipher.size());
        QCOMPARE(crypt.decryptToByteArray(text), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);

        // Decrypting goes by the flags, not by the reader's own modes.
        SimpleCrypt reader(TestKey);
        reader.setCompressionMode(SimpleCrypt::CompressionNever);
        reader.setIntegrityMode(SimpleCrypt::IntegrityNone);
        QCOMPARE(reader.decryptToByteArray(cipher), plain);
    }

    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("correct horse battery staple");
        QTest::newRow("utf-8") << QStringLiteral("Grüße ✓ 日本語 🔒");
        QTest::newRow("long") << QStringLiteral("Pause für 10 Minuten. ").repeated(30);
    }
    void textRoundTrip()
    {
        QFETCH(QString, plain);
        SimpleCrypt crypt(TestKey);

        const QString text = crypt.encryptToString(plain);
        QVERIFY(!text.isEmpty());
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$")).match(text).hasMatch());
        QCOMPARE(text.size() % 4, 0);
        QCOMPARE(crypt.decryptToString(text), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);

        const QByteArray bytes = crypt.encryptToByteArray(plain);
        QCOMPARE(crypt.decryptToString(bytes), plain);
        QCOMPARE(crypt.decryptToByteArray(bytes), plain.toUtf8());
    }

    void emptyTextForm()
    {
        SimpleCrypt crypt(TestKey);
        const QByteArray bytes = crypt.encryptToByteArray(QString());
        QCOMPARE(bytes.size(), 5);
        QCOMPARE(crypt.encryptToString(QString()).size(), 8);
    }

    void randomByteVaries()
    {
        SimpleCrypt crypt(TestKey);
        QSet<QString> seen;
        for (int i = 0; i < 16; ++i)
            seen.insert(crypt.encryptToString(QStringLiteral("same text")));
        // 16 equal random bytes in a row would be a broken generator.
        QVERIFY(seen.size() > 1);
    }

    void knownAnswer_data()
    {
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("checksum") << VectorChecksum << VectorPlain;
        QTest::newRow("hash") << VectorHash << VectorPlain;
        QTest::newRow("no integrity") << VectorNone << VectorPlain;
        QTest::newRow("compressed") << VectorCompressed << longRepetitive();
        QTest::newRow("empty") << VectorEmpty << QByteArray();
    }
    void knownAnswer()
    {
        QFETCH(QString, cipher);
        QFETCH(QByteArray, plain);
        SimpleCrypt crypt(TestKey);
        QCOMPARE(crypt.decryptToByteArray(cipher), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);
    }

    void knownAnswerEncrypt()
    {
        // The random byte runs through the whole chain: a fresh cipher text
        // differs from the vector by one constant byte over the whole body.
        SimpleCrypt crypt(TestKey);
        const QByteArray vector = QByteArray::fromBase64(VectorChecksum.toLatin1());
        const QByteArray cipher = crypt.encryptToByteArray(QString::fromUtf8(VectorPlain));
        QCOMPARE(cipher.size(), vector.size());
        QCOMPARE(cipher.left(2), vector.left(2));
        const char delta = char(cipher[2] ^ vector[2]);
        for (qsizetype i = 3; i < cipher.size(); ++i)
            QCOMPARE(char(cipher[i] ^ vector[i]), delta);
    }

    void flippedBit_data()
    {
        QTest::addColumn<int>("integrity");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("checksum") << int(SimpleCrypt::IntegrityChecksum) << QByteArray("my protection password");
        QTest::newRow("checksum, compressed") << int(SimpleCrypt::IntegrityChecksum) << longRepetitive();
        QTest::newRow("hash") << int(SimpleCrypt::IntegrityHash) << QByteArray("my protection password");
    }
    void flippedBit()
    {
        QFETCH(int, integrity);
        QFETCH(QByteArray, plain);
        SimpleCrypt crypt(TestKey);
        crypt.setIntegrityMode(SimpleCrypt::IntegrityMode(integrity));
        const QByteArray cipher = crypt.encryptToByteArray(plain);

        // Every single bit of the body; an integrity failure logs nothing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        for (qsizetype bit = 16; bit < cipher.size() * 8; ++bit) {
            const QByteArray damaged = flipBit(cipher, bit);
            QVERIFY2(crypt.decryptToByteArray(damaged).isEmpty(), qPrintable(QString::number(bit)));
            QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        }

        // The same through the text form.
        const QString text = QString::fromLatin1(flipBit(cipher, cipher.size() * 8 - 1).toBase64());
        QVERIFY(crypt.decryptToString(text).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void wrongVersion_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QByteArray valid = QByteArray::fromBase64(VectorChecksum.toLatin1());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("version 2") << valid.replace(0, 1, "\x02");
        QTest::newRow("version 4") << valid.replace(0, 1, "\x04");
        QTest::newRow("zero") << QByteArray(1, '\0');
        QTest::newRow("plain text") << QByteArray("hunter2");
        QTest::newRow("not base64") << QByteArray::fromBase64("this is not a cipher text!");
    }
    void wrongVersion()
    {
        QFETCH(QByteArray, cipher);
        SimpleCrypt crypt(TestKey);
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorWrongVersion);

        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QVERIFY(crypt.decryptToString(QString::fromLatin1(cipher.toBase64())).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorWrongVersion);
    }

    void noKey()
    {
        SimpleCrypt crypt;
        QVERIFY(!crypt.hasKey());
        QCOMPARE(crypt.key(), quint64(0));
        QCOMPARE(crypt.compressionMode(), SimpleCrypt::CompressionAuto);
        QCOMPARE(crypt.integrityMode(), SimpleCrypt::IntegrityChecksum);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);

        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.encryptToString(QStringLiteral("secret")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.decryptToByteArray(VectorChecksum).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);

        // Zero is a key like any other once set.
        crypt.setKey(0);
        QVERIFY(crypt.hasKey());
        QCOMPARE(crypt.decryptToString(crypt.encryptToString(QStringLiteral("secret"))), QStringLiteral("secret"));
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);

        crypt.setKey(TestKey);
        QCOMPARE(crypt.key(), TestKey);
        QCOMPARE(crypt.decryptToByteArray(VectorChecksum), VectorPlain);
    }

    void craftedInput_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("error");

        const int ok = SimpleCrypt::ErrorNone;
        const int failed = SimpleCrypt::ErrorIntegrityFailed;
        const QByteArray payload("payload");
        const QByteArray r(1, '\x42');
        const QByteArray sha = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);

        QTest::newRow("version byte only") << QByteArray(1, '\x03') << QByteArray() << ok;
        QTest::newRow("no body, no flags") << QByteArray("\x03\x00", 2) << QByteArray() << ok;
        QTest::newRow("checksum flag, no body") << QByteArray("\x03\x02", 2) << QByteArray() << failed;
        QTest::newRow("checksum flag, 1 byte field") << seal(TestKey, 0x02, r + "x") << QByteArray() << failed;
        QTest::newRow("hash flag, 19 byte field") << seal(TestKey, 0x04, r + sha.left(19)) << QByteArray() << failed;
        QTest::newRow("hash of empty payload")
            << seal(TestKey, 0x04, r + QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1))
            << QByteArray() << ok;
        // With both flags only the checksum counts.
        QTest::newRow("both flags, checksum right")
            << seal(TestKey, 0x06, r + checksumField(payload) + payload) << payload << ok;
        QTest::newRow("both flags, only a hash")
            << seal(TestKey, 0x06, r + sha + payload) << QByteArray() << failed;
        QTest::newRow("wrong key")
            << seal(TestKey ^ 1, 0x02, r + checksumField(payload) + payload) << QByteArray() << failed;
    }
    void craftedInput()
    {
        QFETCH(QByteArray, cipher);
        QFETCH(QByteArray, plain);
        QFETCH(int, error);
        SimpleCrypt crypt(TestKey);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(crypt.decryptToByteArray(cipher), plain);
        QCOMPARE(int(crypt.lastError()), error);
    }

    void brokenCompressedPayload()
    {
        // Without an integrity field nothing but the stream itself shows the
        // damage; an empty result then is a failure, not an empty secret.
        SimpleCrypt crypt(TestKey);
        crypt.setIntegrityMode(SimpleCrypt::IntegrityNone);
        const QByteArray cipher = crypt.encryptToByteArray(longRepetitive());
        QCOMPARE(quint8(cipher[1]), quint8(0x01));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^qUncompress")));
        QVERIFY(crypt.decryptToByteArray(flipBit(cipher, cipher.size() * 4)).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void errorClearsOnSuccess()
    {
        SimpleCrypt crypt(TestKey);
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        crypt.decryptToByteArray(QByteArray("x"));
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorWrongVersion);
        crypt.encryptToByteArray(QByteArray("x"));
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);
        crypt.decryptToByteArray(seal(TestKey, 0x02, "\x01"));
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        crypt.decryptToByteArray(VectorChecksum);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNone);
    }

    void buildKeys()
    {
        // The program's two ciphers: keys from the build, one of their own each.
        QVERIFY(CryptKeys::planKey() != CryptKeys::accountKey());
        SimpleCrypt plan(CryptKeys::planKey());
        SimpleCrypt account(CryptKeys::accountKey());
        QCOMPARE(plan.key(), CryptKeys::planKey());
        QCOMPARE(account.key(), CryptKeys::accountKey());
        const QString secret = QStringLiteral("Passwort ✓");
        QCOMPARE(plan.decryptToString(plan.encryptToString(secret)), secret);
        QCOMPARE(account.decryptToString(account.encryptToString(secret)), secret);
    }
};

} // namespace tst_simplecrypt

QTEST_GUILESS_MAIN(tst_simplecrypt::TestSimpleCrypt)
#include "tst_simplecrypt.moc"
