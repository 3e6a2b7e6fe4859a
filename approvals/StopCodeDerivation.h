#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How the year's one-time stop codes are made from the stop-code seed of the
// build. Support holds the seed and prints the same table with the
// zelmora-stopcodes tool; the program holds only salted hashes of the codes.
namespace StopCodeDerivation {

// 32 symbols: the digits 2 to 9 and the letters A to Z without I and O.
inline constexpr char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr int kCodeLength = 20;
inline constexpr int kCodesPerDay = 3;
// One entry per (month, day) of a leap year.
inline constexpr int kDays = 366;

// The index of (month, day) in calendar order of a leap year; -1 when there is no such day.
int dayIndex(int month, int day);
// The (month, day) of an index.
void dayOf(int index, int &month, int &day);

// The three codes of one day.
QStringList codes(const QByteArray &seed, int month, int day);
// The salt of one day's hashes.
QByteArray salt(const QByteArray &seed, int month, int day);
// The hex SHA-256 of the salt followed by the code's bytes.
QByteArray hash(const QByteArray &salt, const QString &code);

} // namespace StopCodeDerivation
