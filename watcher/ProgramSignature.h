#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcProgramSignature)

// Identifies an executable by its content, whatever its name or path: the
// first 12 base32 characters of the SHA-256 of its first 512 bytes.
class ProgramSignature
{
public:
    // SHA-256 of the file's first 512 bytes; empty when the file cannot be read or is empty.
    static QByteArray generateBinaryHash(const QString &path);
    // The 12-character signature, or empty text.
    static QString getAppSignature(const QString &path);
    // RFC 4648 base32 without padding.
    static QString base32Encode(const QByteArray &bytes);
};
