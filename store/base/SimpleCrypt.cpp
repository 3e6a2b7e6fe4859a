#include "SimpleCrypt.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcSimpleCrypt, "zelmora.store.base.simplecrypt")

namespace {

constexpr qsizetype ChecksumSize = 2;
constexpr qsizetype HashSize = 20;

QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

} // namespace

SimpleCrypt::SimpleCrypt(quint64 key)
{
    setKey(key);
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    m_keyParts.resize(8);
    for (int j = 0; j < 8; ++j)
        m_keyParts[j] = char((key >> (8 * j)) & 0xff);
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plain)
{
    if (m_keyParts.isEmpty()) {
        qCWarning(lcSimpleCrypt) << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    quint8 flags = 0;
    QByteArray payload = plain;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(plain, 9);
        flags |= FlagCompressed;
    } else if (m_compressionMode == CompressionAuto) {
        QByteArray compressed = qCompress(plain, 9);
        if (compressed.size() < plain.size()) {
            payload = std::move(compressed);
            flags |= FlagCompressed;
        }
    }

    QByteArray integrity;
    if (m_integrityMode == IntegrityChecksum) {
        flags |= FlagChecksum;
        integrity.resize(ChecksumSize);
        qToBigEndian<quint16>(qChecksum(payload), integrity.data());
    } else if (m_integrityMode == IntegrityHash) {
        flags |= FlagHash;
        integrity = sha1(payload);
    }

    // The random first byte runs through the whole chain, so equal texts
    // give different cipher texts.
    QByteArray out;
    out.reserve(2 + 1 + integrity.size() + payload.size());
    out.append(char(Version));
    out.append(char(flags));
    out.append(char(QRandomGenerator::system()->generate() & 0xff));
    out.append(integrity);
    out.append(payload);

    char last = 0;
    for (qsizetype i = 2; i < out.size(); ++i) {
        out[i] = char(out[i] ^ m_keyParts[(i - 2) % 8] ^ last);
        last = out[i];
    }

    m_lastError = ErrorNone;
    return out;
}

QByteArray SimpleCrypt::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QByteArray &plain)
{
    const QByteArray cipher = encryptToByteArray(plain);
    if (cipher.isEmpty())
        return QString();
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray &cipher)
{
    if (m_keyParts.isEmpty()) {
        qCWarning(lcSimpleCrypt) << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.isEmpty() || quint8(cipher.at(0)) != Version) {
        qCWarning(lcSimpleCrypt) << "Invalid version or not a cyphertext.";
        m_lastError = ErrorWrongVersion;
        return QByteArray();
    }

    const quint8 flags = cipher.size() > 1 ? quint8(cipher.at(1)) : 0;
    QByteArray body = cipher.size() > 2 ? cipher.mid(2) : QByteArray();

    // The chain runs on the cipher bytes, so keep the previous one before overwriting.
    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        body[i] = char(c ^ m_keyParts[i % 8] ^ last);
        last = c;
    }
    if (!body.isEmpty())
        body.remove(0, 1); // the random byte

    if (flags & FlagChecksum) {
        if (body.size() < ChecksumSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = qFromBigEndian<quint16>(body.constData());
        body.remove(0, ChecksumSize);
        if (stored != qChecksum(body)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & FlagHash) {
        if (body.size() < HashSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(HashSize);
        body.remove(0, HashSize);
        if (stored != sha1(body)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    if (flags & FlagCompressed) {
        QByteArray plain = qUncompress(body);
        // qUncompress gives empty for a broken stream too; only a stored
        // length of 0 means the plain text really was empty.
        const bool claimsEmpty = body.size() >= 4 && qFromBigEndian<quint32>(body.constData()) == 0;
        if (plain.isEmpty() && !claimsEmpty) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        body = std::move(plain);
    }

    m_lastError = ErrorNone;
    return body;
}

QByteArray SimpleCrypt::decryptToByteArray(const QString &cipher)
{
    return decryptToByteArray(QByteArray::fromBase64(cipher.toLatin1()));
}

QString SimpleCrypt::decryptToString(const QString &cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}

QString SimpleCrypt::decryptToString(const QByteArray &cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}
