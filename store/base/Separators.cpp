#include "Separators.h"

namespace Separators {

const QStringList &all()
{
    static const QStringList list{MAIN, SUB, LVL_1, LVL_2, LVL_3, LVL_4, LVL_TIMELINE, LVL_STATISTIC, LVL_PROTECTION};
    return list;
}

QStringList split(const QString &text, const QString &separator)
{
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString joinTerminated(const QStringList &fields, const QString &separator)
{
    QString out;
    qsizetype size = 0;
    for (const QString &f : fields)
        size += f.size() + separator.size();
    out.reserve(size);
    for (const QString &f : fields) {
        out += f;
        out += separator;
    }
    return out;
}

QString joinBetween(const QStringList &fields, const QString &separator)
{
    return fields.join(separator);
}

bool containsSeparator(const QString &value)
{
    if (!value.contains(QLatin1Char('|')))
        return false;
    for (const QString &sep : all()) {
        if (value.contains(sep))
            return true;
    }
    return false;
}

QString strip(QString value)
{
    // Repeat: removing one separator can join the halves of another.
    while (containsSeparator(value)) {
        for (const QString &sep : all())
            value.remove(sep);
    }
    return value;
}

} // namespace Separators
