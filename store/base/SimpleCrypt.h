#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

Q_DECLARE_LOGGING_CATEGORY(lcSimpleCrypt)

// Short printable cipher text for stored secrets: a 64-bit key, chained XOR,
// an integrity field and optional compression. Every result is empty on
// failure; lastError() says why. Not for use from two threads at once.
//
// The keys the program uses come from CryptKeys.h (build settings), e.g.
// SimpleCrypt(CryptKeys::planKey()).
class SimpleCrypt
{
public:
    enum CompressionMode {
        CompressionAuto = 0,   // compress when that makes the payload shorter
        CompressionAlways = 1,
        CompressionNever = 2,
    };

    enum IntegrityMode {
        IntegrityNone = 0,
        IntegrityChecksum = 1, // 16-bit CRC
        IntegrityHash = 2,     // SHA-1
    };

    enum Error {
        ErrorNone = 0,
        ErrorNoKeySet = 1,
        ErrorWrongVersion = 2,
        ErrorIntegrityFailed = 3,
    };

    enum Flag : quint8 {
        FlagCompressed = 0x01,
        FlagChecksum = 0x02,
        FlagHash = 0x04,
    };

    static constexpr quint8 Version = 3;

    SimpleCrypt() = default;
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    quint64 key() const { return m_key; }
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    CompressionMode compressionMode() const { return m_compressionMode; }
    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    IntegrityMode integrityMode() const { return m_integrityMode; }
    void setIntegrityMode(IntegrityMode mode) { m_integrityMode = mode; }

    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(const QByteArray &plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(const QString &plain);
    QString encryptToString(const QByteArray &plain);

    QByteArray decryptToByteArray(const QByteArray &cipher);
    QByteArray decryptToByteArray(const QString &cipher);
    QString decryptToString(const QString &cipher);
    QString decryptToString(const QByteArray &cipher);

private:
    quint64 m_key = 0;
    QByteArray m_keyParts; // 8 bytes once a key is set, least significant first
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityMode m_integrityMode = IntegrityChecksum;
    Error m_lastError = ErrorNone;
};
