#pragma once

#include <QString>

// The built-in stop-code table: for each (month, day) of a leap year a salt
// and the salted hashes of that day's three codes, made at build time from
// the build's stop-code seed. No code is held in the clear.
namespace StopCodeTable {

// One entry: the salt, then the three hashes (hex text).
struct Entry
{
    const char *salt;
    const char *hashes[3];
};

// 366 entries in calendar order, 29 February included (generated source).
extern const Entry kEntries[366];

// Whether the text (compared exactly) is one of the codes of that day.
bool isCodeOf(int month, int day, const QString &code);

} // namespace StopCodeTable
