#include "watcher/ProgramSignature.h"

#include <QCryptographicHash>
#include <QFile>

Q_LOGGING_CATEGORY(lcProgramSignature, "zelmora.watcher.programsignature")

namespace {
constexpr qint64 HashedBytes = 512;
constexpr int SignatureLength = 12;
} // namespace

QByteArray ProgramSignature::generateBinaryHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcProgramSignature) << "Unable to open file:" << path;
        return {};
    }
    const QByteArray head = file.read(HashedBytes);
    if (head.isEmpty()) {
        qCWarning(lcProgramSignature) << "Failed to read data from file:" << path;
        return {};
    }
    return QCryptographicHash::hash(head, QCryptographicHash::Sha256);
}

QString ProgramSignature::base32Encode(const QByteArray &bytes)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString out;
    out.reserve((bytes.size() * 8 + 4) / 5);
    quint32 buffer = 0;
    int pending = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | quint8(c);
        pending += 8;
        while (pending >= 5) {
            pending -= 5;
            out.append(QLatin1Char(alphabet[(buffer >> pending) & 0x1f]));
        }
    }
    if (pending > 0)
        out.append(QLatin1Char(alphabet[(buffer << (5 - pending)) & 0x1f]));
    return out;
}

QString ProgramSignature::getAppSignature(const QString &path)
{
    const QByteArray hash = generateBinaryHash(path);
    if (hash.isEmpty()) {
        qCWarning(lcProgramSignature) << "Binary hash failed to generate for:" << path;
        return QStringLiteral("");
    }
    return base32Encode(hash).toUpper().left(SignatureLength);
}
