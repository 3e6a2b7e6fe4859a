#pragma once

#include <QString>
#include <QStringList>

// The fixed separators of the serialised strings, one per nesting level.
// SettingsManager exposes them under its own names.
namespace Separators {

inline const QString MAIN = QStringLiteral("|Q^W^E|");            // reserved
inline const QString SUB = QStringLiteral("|R^T^Y|");             // plan string fields
inline const QString LVL_1 = QStringLiteral("|A^S^D|");           // rule, schedule, target-list, settings strings
inline const QString LVL_2 = QStringLiteral("|F^G^H|");           // target sub-lists, lists of time lines
inline const QString LVL_3 = QStringLiteral("|J^K^L|");           // one target entry in a sub-list
inline const QString LVL_4 = QStringLiteral("|a^s^d|");           // fields of one target entry
inline const QString LVL_TIMELINE = QStringLiteral("|Z^X^C|");    // intervals of a time line
inline const QString LVL_STATISTIC = QStringLiteral("|V^B^N|");   // reserved
inline const QString LVL_PROTECTION = QStringLiteral("|M^ZZ^XX|"); // parts of a protection string

// Every separator, the reserved ones included.
const QStringList &all();

// Splits on the whole separator text, keeping empty parts so that a field's
// position never moves.
QStringList split(const QString &text, const QString &separator);

// Every field followed by the separator, the last one included.
QString joinTerminated(const QStringList &fields, const QString &separator);

// The separator only between fields.
QString joinBetween(const QStringList &fields, const QString &separator);

// Nothing escapes a separator inside a value, so a value that carried one
// would shift every later field on reload: values entering a serialised
// string have separator texts removed.
QString strip(QString value);
bool containsSeparator(const QString &value);

} // namespace Separators
