#pragma once

#include <QByteArray>
#include <QString>

// The stop-code table: for each (month, day) of a leap year a salt and the
// salted hashes of that day's three codes, made at build time from the
// build's stop-code seed. No code is held in the clear. A build given no
// seed has no table: its stop codes are not set up and accept nothing.
namespace StopCodeTable {

// One entry: the salt, then the three hashes (hex text).
struct Entry
{
    const char *salt;
    const char *hashes[3];
};

// The build's 366 entries in calendar order, 29 February included
// (generated source); null when the build was given no seed.
extern const Entry *const kBuiltIn;

// Whether this installation has stop codes.
bool isSetUp();
// The entry of a day index of the table in use; null when not set up.
const Entry *entry(int index);
// Whether the text (compared exactly) is one of the codes of that day; never when not set up.
bool isCodeOf(int month, int day, const QString &code);

// For tests: a table made from this seed replaces the build's; an empty seed leaves none.
void useSeed(const QByteArray &seed);

} // namespace StopCodeTable
