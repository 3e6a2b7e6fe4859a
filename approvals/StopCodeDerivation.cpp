#include "approvals/StopCodeDerivation.h"

#include <QCryptographicHash>
#include <QDate>
#include <QMessageAuthenticationCode>

namespace StopCodeDerivation {

int dayIndex(int month, int day)
{
    // 2024 is a leap year: its days are the table's days.
    const QDate date(2024, month, day);
    return date.isValid() ? date.dayOfYear() - 1 : -1;
}

void dayOf(int index, int &month, int &day)
{
    const QDate date = QDate(2024, 1, 1).addDays(index);
    month = date.month();
    day = date.day();
}

static QByteArray mac(const QByteArray &seed, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, seed, QCryptographicHash::Sha256);
}

static QByteArray dayKey(int month, int day)
{
    return QByteArray::number(month).rightJustified(2, '0') + '-' + QByteArray::number(day).rightJustified(2, '0');
}

QStringList codes(const QByteArray &seed, int month, int day)
{
    QStringList result;
    for (int i = 0; i < kCodesPerDay; ++i) {
        const QByteArray digest = mac(seed, "code " + dayKey(month, day) + ' ' + QByteArray::number(i));
        // 5 bits of the digest per symbol.
        QString code;
        for (int symbol = 0; symbol < kCodeLength; ++symbol) {
            const int bit = symbol * 5;
            const int pair = (quint8(digest[bit / 8]) << 8) | quint8(digest[bit / 8 + 1]);
            code.append(QLatin1Char(kAlphabet[(pair >> (11 - bit % 8)) & 0x1f]));
        }
        result << code;
    }
    return result;
}

QByteArray salt(const QByteArray &seed, int month, int day)
{
    return mac(seed, "salt " + dayKey(month, day)).left(16).toHex();
}

QByteArray hash(const QByteArray &salt, const QString &code)
{
    return QCryptographicHash::hash(salt + code.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace StopCodeDerivation
