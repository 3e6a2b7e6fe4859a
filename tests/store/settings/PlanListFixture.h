#pragma once

#include <QString>
#include <QStringList>

// Plan lists that change with a generation number and can be checked for
// completeness: every entry carries the generation, its index, the list
// length and a payload derived from both, and ends with a fixed field.
namespace PlanListFixture {

inline int lengthOf(int generation) { return 3 + generation % 6; }

inline QString payload(int generation, int index)
{
    QString text;
    const QString piece = QString::number(generation * 31 + index, 36);
    while (text.size() < 400)
        text += piece;
    return text.left(400);
}

inline QStringList make(int generation)
{
    const QString sub = QStringLiteral("|R^T^Y|");
    QStringList list;
    const int n = lengthOf(generation);
    for (int i = 0; i < n; ++i)
        list << QStringLiteral("uuid-%1").arg(i) + sub + QString::number(generation) + sub + QString::number(i) + sub
                    + QString::number(n) + sub + payload(generation, i) + sub + QStringLiteral("end");
    return list;
}

// The generation of a complete list, or -1 with the reason in why.
inline int check(const QStringList &list, QString *why)
{
    if (list.isEmpty()) {
        *why = QStringLiteral("empty");
        return -1;
    }
    bool ok = false;
    const int generation = list.first().split(QStringLiteral("|R^T^Y|")).value(1).toInt(&ok);
    if (!ok) {
        *why = QStringLiteral("unreadable");
        return -1;
    }
    if (list != make(generation)) {
        *why = QStringLiteral("incomplete");
        return -1;
    }
    *why = QStringLiteral("ok");
    return generation;
}

} // namespace PlanListFixture
